// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/helpfiles.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QtEndian>
#include <sqlite3.h>
#include <zlib.h>

namespace vexl::testing {

bool copyHelpFixture(const QString &path)
{
    // Any earlier file is removed first because QFile::copy fails when the target exists; the copy
    // is then made owner read-write so that later SQL can change it.
    QFile::remove(path);
    return QFile::copy(QStringLiteral(VEXL_HELP_FIXTURE), path) &&
           QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool alterHelpFile(const QString &path, const char *sql, const QList<QByteArray> &blobs)
{
    sqlite3 *db = nullptr;
    // Opened read-write without create, so a missing file fails here instead of becoming an empty
    // database.
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
              SQLITE_OK;
    sqlite3_stmt *stmt = nullptr;
    ok = ok && sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK;
    // Each step runs only while every earlier one succeeded; SQLite numbers parameters from 1, so
    // blobs.at(0) binds to ?1, and SQLITE_TRANSIENT has SQLite copy the bytes.
    for (int i = 0; ok && i < blobs.size(); ++i)
        ok = sqlite3_bind_blob64(stmt, i + 1, blobs.at(i).constData(), sqlite3_uint64(blobs.at(i).size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    // One step must finish the statement: a statement that yields a row answers SQLITE_ROW and
    // counts as a failure.
    ok = ok && sqlite3_step(stmt) == SQLITE_DONE;
    // Finalising and closing run on every path, including when the open or the prepare failed.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return ok;
}

QByteArray contentsData(const std::vector<std::pair<qint32, QString>> &entries)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    for (const auto &[depth, title] : entries)
        s << depth << title << title;
    return out;
}

QByteArray storedFile(qint64 size, char fill, std::optional<quint32> claimed)
{
    QByteArray out(4, '\0');
    // The first four bytes are the claimed size in big-endian: size 5 with no claim gives 00 00 00
    // 05.
    qToBigEndian<quint32>(claimed.value_or(quint32(size)), out.data());
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return {};
    // One 1 MiB block of fill is fed again and again: 3 MiB takes three passes, and only the last
    // of them finishes the stream.
    const QByteArray piece(qint64(1) << 20, fill);
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (qint64 left = size;;) {
        const qint64 now = std::min<qint64>(left, piece.size());
        left -= now;
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.constData()));
        z.avail_in = uInt(now);
        // With size 0 the first pass has no input and already finishes, which still gives a
        // complete empty stream.
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        int rc = Z_OK;
        do {
            z.next_out = reinterpret_cast<Bytef *>(buffer.data());
            z.avail_out = uInt(buffer.size());
            rc = deflate(&z, flush);
            out.append(buffer.constData(), buffer.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
        if (left == 0) break;
    }
    deflateEnd(&z);
    return out;
}

} // namespace vexl::testing
