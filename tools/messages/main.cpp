// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the message database: table "Messages" with the system's error numbers and their texts
// (this platform's errno catalogue, in the program's language, English), keyed by the index
// "PrimaryKey". With --register it records a database's location in the settings store of the
// user running it, unless the store names one already; --replace writes over one.

#include "platform/database/database.h"
#include "platform/errors/errors.h"
#include "vexl/cutil.h"
#include "vexl/messages.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: make_messages OUTPUT.mdb\n"
                         "       make_messages --register PATH.mdb   (where the store names none)\n"
                         "       make_messages --replace PATH.mdb    (over any location stored)\n");
    return 2;
}

void build(const QString &output)
{
    using namespace vexl;
    // Made beside the target and renamed over it at the end, so a reader never sees half a file.
    const QString scratch = output + QStringLiteral(".new");
    QFile::remove(scratch);
    QFile::remove(scratch + QStringLiteral("-journal"));
    auto database = db::Database::Create(scratch, QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0"));
    auto table = database->CreateTableDef(QStringLiteral("Messages"));
    CUtil util;
    if (!util.AddField(table, QStringLiteral("Number"), db::dbLong) ||
        !util.AddField(table, QStringLiteral("Value"), db::dbText, 255) ||
        !util.AddIndex(table, QStringLiteral("PrimaryKey"), QStringLiteral("Number"), true, true))
        raise(err::InternalError, QStringLiteral("make_messages"),
              QStringLiteral("the table could not be defined"));
    database->AppendTableDef(table);
    util.AddDescription(table, QStringLiteral("Number"), QStringLiteral("System error number"));
    util.AddDescription(table, QStringLiteral("Value"), QStringLiteral("Message for the number"));
    auto rs = database->OpenRecordset(QStringLiteral("Messages"));
    database->BeginTrans();
    // strerrordesc_np gives the untranslated text and nothing for a number without one.
    for (qint32 number = 0; number < 4096; ++number) {
        const char *text = strerrordesc_np(number);
        if (!text) continue;
        rs->AddNew();
        rs->setValue(QStringLiteral("Number"), Variant(number));
        rs->setValue(QStringLiteral("Value"), Variant(QString::fromUtf8(text)));
        rs->Update();
    }
    database->CommitTrans();
    rs->Close();
    database->Close();
    if (std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(output).constData()) != 0)
        raise(err::PathFileAccess, QStringLiteral("make_messages"),
              QStringLiteral("%1 could not be written: %2")
                  .arg(output, QString::fromLocal8Bit(std::strerror(errno))));
}

} // namespace

int main(int argc, char **argv)
{
    try {
        const bool replace = argc == 3 && std::strcmp(argv[1], "--replace") == 0;
        if (argc == 3 && (replace || std::strcmp(argv[1], "--register") == 0)) {
            const QString path = QFileInfo(QFile::decodeName(argv[2])).absoluteFilePath();
            if (vexl::registerMessageDatabase(path, replace))
                std::printf("message database registered: %s\n", qPrintable(path));
            else
                std::printf("message database already registered: %s\n",
                            qPrintable(vexl::registeredMessageDatabase()));
            return 0;
        }
        if (argc != 2 || argv[1][0] == '-') return usage();
        build(QFile::decodeName(argv[1]));
        return 0;
    } catch (const vexl::Error &e) {
        std::fprintf(stderr, "make_messages: %s\n", qPrintable(e.description()));
        return 1;
    }
}
