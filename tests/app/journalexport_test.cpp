// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The journal's exports read back by other programs: the CSV by Python's csv module, the
// iCalendar file by a strict reader of RFC 5545's line rules and by the icalendar package.
#include "journal/journalexport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace rosary {
namespace {

const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kChecker = QStringLiteral(VEXL_SOURCE_DIR "/tests/app/journalexport_check.py");

const QList<JournalEntry> kEntries{
    {QDateTime(QDate(2026, 3, 8), QTime(7, 30, 5)), RosaryKind::Normal, 1, 21, QDate(2026, 3, 8), 1},
    {QDateTime(QDate(2026, 3, 8), QTime(7, 30, 5)), RosaryKind::Chaplet, 0, 1, {}, 0}, // the same second
    {QDateTime(QDate(2026, 3, 9), QTime(21, 0)), RosaryKind::Prolife, 4, 34, QDate(2026, 3, 8), 2},
    {QDateTime(QDate(2026, 3, 10), QTime(0, 10)), RosaryKind::Normal, 2, 25, {}, 0}, // begun the day before
};

// What the checker reads from `data` as `kind`; fails the test when it refuses the file.
QJsonArray checked(const QString &kind, const QByteArray &data)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export"));
    QString error;
    EXPECT_TRUE(WriteExport(path, data, &error)) << error.toStdString();
    QProcess python;
    python.start(kPython, {kChecker, kind, path});
    if (!python.waitForFinished(60000)) ADD_FAILURE() << "python did not finish";
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
}

TEST(JournalExport, CsvReadsBackRowForRow)
{
    if (!QFile::exists(kPython)) GTEST_SKIP() << "no /usr/bin/python3";
    const QJsonArray rows = checked(QStringLiteral("csv"), JournalCsv(kEntries));
    const QJsonArray expected = QJsonDocument::fromJson(R"([
        ["date", "time", "mode", "mysteries", "minutes", "novena_start", "novena_day"],
        ["2026-03-08", "07:30:05", "Normal", "Joyful", "21", "2026-03-08", "1"],
        ["2026-03-08", "07:30:05", "Chaplet", "", "1", "", ""],
        ["2026-03-09", "21:00:00", "Prolife", "Luminous", "34", "2026-03-08", "2"],
        ["2026-03-10", "00:10:00", "Normal", "Sorrowful", "25", "", ""]
    ])")
                                    .array();
    EXPECT_EQ(rows, expected);
    // Nothing but the header for an empty journal.
    EXPECT_EQ(checked(QStringLiteral("csv"), JournalCsv({})).size(), 1);
}

TEST(JournalExport, ICalendarHasOneStrictEventPerEntry)
{
    if (!QFile::exists(kPython)) GTEST_SKIP() << "no /usr/bin/python3";
    const QDateTime stamp(QDate(2026, 3, 10), QTime(9, 15), QTimeZone::utc());
    const QByteArray ics = JournalICalendar(kEntries, stamp);
    const QJsonArray events = checked(QStringLiteral("ics"), ics);
    ASSERT_EQ(events.size(), kEntries.size());

    const struct
    {
        const char *start;
        const char *end;
        const char *summary;
        const char *description;
    } expected[] = {
        {"20260308T070905", "20260308T073005", "Normal rosary: Joyful Mysteries (novena day 1)",
         "Normal rosary, Joyful Mysteries, 21 minutes; novena begun 2026-03-08, day 1 of 9"},
        {"20260308T072905", "20260308T073005", "Chaplet of Divine Mercy",
         "Chaplet of Divine Mercy, 1 minute"},
        {"20260309T202600", "20260309T210000", "Prolife rosary: Luminous Mysteries (novena day 2)",
         "Prolife rosary, Luminous Mysteries, 34 minutes; novena begun 2026-03-08, day 2 of 9"},
        {"20260309T234500", "20260310T001000", "Normal rosary: Sorrowful Mysteries",
         "Normal rosary, Sorrowful Mysteries, 25 minutes"},
    };
    for (int i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        const QJsonObject e = events[i].toObject();
        EXPECT_EQ(e[QStringLiteral("DTSTART")].toString().toStdString(), expected[i].start);
        EXPECT_EQ(e[QStringLiteral("DTEND")].toString().toStdString(), expected[i].end);
        EXPECT_EQ(e[QStringLiteral("SUMMARY")].toString().toStdString(), expected[i].summary);
        EXPECT_EQ(e[QStringLiteral("DESCRIPTION")].toString().toStdString(), expected[i].description);
        EXPECT_EQ(e[QStringLiteral("DTSTAMP")].toString(), QStringLiteral("20260310T091500Z"));
    }
    // The descriptions are longer than a line may be: the file folds them, and the checker read
    // them whole again.
    EXPECT_TRUE(ics.contains("\r\n ")) << "folded";
    // The same entries give the same identifiers, so importing again updates the events.
    EXPECT_EQ(JournalICalendar(kEntries, stamp.addDays(1)).count("UID:"), ics.count("UID:"));
    EXPECT_EQ(checked(QStringLiteral("ics"), JournalICalendar(kEntries, stamp.addDays(1)))[2]
                  .toObject()[QStringLiteral("UID")],
              events[2].toObject()[QStringLiteral("UID")]);
}

// A file that cannot be written is reported, and one that is there stays whole.
TEST(JournalExport, AFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_FALSE(WriteExport(dir.filePath(QStringLiteral("missing/folder/journal.csv")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace rosary
