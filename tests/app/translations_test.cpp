// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fixtures.h"
// The windows' translations are complete: lupdate, run over the program's sources into a copy of
// each language's .ts file, finds every text translated and none left over. A text added or changed
// in the sources without its translations fails here, before a user meets it in English.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace rosary {
namespace {

// The paths of a list file the build writes, one a line.
QStringList listFrom(const char *listFile)
{
    QFile file(QString::fromUtf8(listFile));
    if (!file.open(QIODevice::ReadOnly)) return {QStringLiteral("missing list ") + file.fileName()};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

struct Finding
{
    int messages = 0;
    QString language;
    QStringList faults; // "unfinished: &File", "vanished: Old text", ...
};

Finding readCatalogue(const QString &path)
{
    Finding found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        found.faults << QStringLiteral("cannot read ") + path;
        return found;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"TS")
            found.language = xml.attributes().value(QStringLiteral("language")).toString();
        if (xml.name() == u"name") context = xml.readElementText();
        if (xml.name() == u"message") ++found.messages;
        if (xml.name() == u"source") source = xml.readElementText();
        if (xml.name() == u"translation") {
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!type.isEmpty())
                found.faults << QStringLiteral("%1 in %2: %3").arg(type, context, source);
            else if (text.trimmed().isEmpty())
                found.faults << QStringLiteral("empty in %1: %2").arg(context, source);
        }
    }
    if (xml.hasError()) found.faults << QStringLiteral("%1: %2").arg(path, xml.errorString());
    return found;
}

// The .ts files by language: rosary_es.ts is "es".
QString languageOf(const QString &tsFile)
{
    return QFileInfo(tsFile).completeBaseName().section(u'_', 1);
}

std::vector<std::string> languages()
{
    std::vector<std::string> list;
    for (const QString &file : listFrom(ROSARY_TS_LIST))
        list.push_back(languageOf(file).toStdString());
    return list;
}

class TranslationCatalogueTest : public ::testing::TestWithParam<std::string>
{
};

TEST_P(TranslationCatalogueTest, EveryTextOfTheSourcesIsTranslatedAndNoneLeftOver)
{
    QString original;
    for (const QString &file : listFrom(ROSARY_TS_LIST))
        if (languageOf(file).toStdString() == GetParam()) original = file;
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QString copy = work.filePath(QFileInfo(original).fileName());
    ASSERT_TRUE(QFile::copy(original, copy)) << original.toStdString();

    QProcess lupdate;
    // The include root lets lupdate see each class's namespace, which is part of its texts' context.
    QStringList arguments{QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-I"),
                          QStringLiteral(VEXL_SOURCE_DIR "/app")};
    arguments << listFrom(ROSARY_SOURCE_LIST) << QStringLiteral("-ts") << copy;
    lupdate.start(QStringLiteral(LUPDATE_PROGRAM), arguments);
    ASSERT_TRUE(lupdate.waitForFinished(-1));
    ASSERT_EQ(lupdate.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();

    const Finding found = readCatalogue(copy);
    // The file's name says its language; lupdate keeps what the file says.
    EXPECT_EQ(found.language, languageOf(original));
    EXPECT_TRUE(found.faults.isEmpty())
        << found.faults.size() << " texts to see to in " << original.toStdString() << ":\n"
        << found.faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationCatalogueTest, ::testing::ValuesIn(languages()),
                         [](const auto &info) { return info.param; });

} // namespace
} // namespace rosary
