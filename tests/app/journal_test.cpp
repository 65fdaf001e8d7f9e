// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The prayer journal: what whole rosaries prayed through the session write into it, and that what
// is written stays whole through a kill at any moment, a full disk and a damaged file.

#include "engine/beadtable.h"
#include "engine/session.h"
#include "journal/journal.h"
#include "platform/clock/clock.h"
#include "support/recording.h"
#include "support/storeprocess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

namespace rosary {
namespace {

#define SMALL_FS_OR_SKIP(result)                                                                             \
    if (!(result)) GTEST_SKIP() << "no private tmpfs can be mounted here (user namespaces disabled)"

const QDateTime kMorning(QDate(2026, 3, 10), QTime(7, 0));

double dateValue(const QDate &date)
{
    return double(QDate(1899, 12, 30).daysTo(date));
}

JournalEntry entry(const QDateTime &at, RosaryKind mode, qint16 set, qint32 minutes, const QDate &novena = {},
                   qint16 day = 0)
{
    return {at, mode, set, minutes, novena, day};
}

// What SQLite itself says of the file: "ok" for a sound one.
std::string integrity(const QString &path)
{
    sqlite3 *db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
        answer = sqlite3_step(stmt) == SQLITE_ROW
                     ? reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))
                     : sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return answer;
}

struct NovenaWindowStub : NovenaWindow
{
    void showNovena(const QString &, const QString &) override {}
    void hideNovena() override {}
    bool novenaShown() const override { return false; }
};

// A main window without a display, its session writing to a journal; the clock moves half a minute
// with every step, as a person praying would.
struct PrayingSession
{
    std::shared_ptr<vexl::FixedClock> clock = std::make_shared<vexl::FixedClock>(kMorning);
    SessionSettings settings;
    SessionSettings start;
    recorder::RecordingView view;
    NovenaWindowStub novenaWindow;
    Session session{view, novenaWindow, settings, start};

    // Begins at `at`: each session of a test at an hour of its own, so the journal's order (by time)
    // is the order they were prayed in.
    explicit PrayingSession(Journal &journal, const QDateTime &at = kMorning)
    {
        clock->setNow(at);
        vexl::Clock::set(clock);
        session.setJournal([&journal] { return &journal; });
        session.Load(1, dateValue(kMorning.date()));
    }
    ~PrayingSession() { vexl::Clock::set(nullptr); }
    void next()
    {
        clock->advanceSecs(30);
        session.NextPrayer();
    }
    void previous()
    {
        clock->advanceSecs(30);
        session.PreviousPrayer();
    }
    // Steps on until a rosary is prayed to its end (once finished, the steps begin another).
    void prayToTheEnd()
    {
        const int before = session.engine().completions();
        do
            next();
        while (session.engine().completions() == before);
    }
};

class JournalTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("journal/journal.sqlite3")); }
    QTemporaryDir m_dir;
};

// Entries come back as written, oldest first, and the file is one a person reads with the sqlite3
// shell as it is: dates, names and numbers in plain columns.
TEST_F(JournalTest, EntriesReadBackAndTheShellReadsThemPlainly)
{
    {
        Journal journal(path());
        ASSERT_TRUE(journal.isOpen()) << journal.lastFailure().toStdString();
        EXPECT_TRUE(journal.add(entry(kMorning.addDays(1), RosaryKind::Chaplet, 0, 15)));
        EXPECT_TRUE(journal.add(entry(kMorning, RosaryKind::Normal, 2, 21, QDate(2026, 3, 8), 3)));
        EXPECT_TRUE(journal.add(entry(kMorning.addSecs(3600), RosaryKind::Prolife, 4, 30)));
        EXPECT_EQ(journal.entries(), (QList<JournalEntry>{
                                         entry(kMorning, RosaryKind::Normal, 2, 21, QDate(2026, 3, 8), 3),
                                         entry(kMorning.addSecs(3600), RosaryKind::Prolife, 4, 30),
                                         entry(kMorning.addDays(1), RosaryKind::Chaplet, 0, 15),
                                     }));
        EXPECT_TRUE(journal.prayedOn(kMorning.date()));
        EXPECT_TRUE(journal.prayedOn(kMorning.date().addDays(1)));
        EXPECT_FALSE(journal.prayedOn(kMorning.date().addDays(-1)));
    }
    const QString shell = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (shell.isEmpty()) GTEST_SKIP() << "the sqlite3 shell is not installed";
    QProcess sqlite;
    sqlite.start(shell,
                 {QStringLiteral("-csv"), path(),
                  QStringLiteral("SELECT prayed_at, mode, mysteries, minutes, novena_start, novena_day "
                                 "FROM entries ORDER BY prayed_at")});
    ASSERT_TRUE(sqlite.waitForFinished());
    EXPECT_EQ(sqlite.readAllStandardError().toStdString(), "");
    EXPECT_EQ(sqlite.readAllStandardOutput().toStdString(),
              "2026-03-10T07:00:00,Normal,Sorrowful,21,2026-03-08,3\n"
              "2026-03-10T08:00:00,Prolife,Luminous,30,,\n"
              "2026-03-11T07:00:00,Chaplet,,15,,\n");
}

// A rosary prayed to its end, as the novena counts it done, is one entry with its mode, its set,
// the minutes from entering it and the novena day; one stopped halfway, or reaching only the
// concluding prayer, is none.
TEST_F(JournalTest, WholeRosariesPrayedThroughTheSessionAreRecorded)
{
    Journal journal(path());
    {
        SCOPED_TRACE("Normal, Sorrowful, to its end");
        PrayingSession s(journal);
        s.session.SetMysteries(2);
        s.session.EnterMode(RosaryKind::Normal);
        s.prayToTheEnd();
        // 65 steps of half a minute from position 1 to the closing step.
        ASSERT_EQ(journal.entries().size(), 1);
        EXPECT_EQ(journal.entries().last(), entry(kMorning.addSecs(65 * 30), RosaryKind::Normal, 2, 33));

        SCOPED_TRACE("stepping on while finished, a whole rosary again");
        s.prayToTheEnd();
        EXPECT_EQ(journal.entries().size(), 2);
    }
    {
        SCOPED_TRACE("Chaplet: no mysteries");
        PrayingSession s(journal, kMorning.addSecs(2 * 3600));
        s.session.EnterMode(RosaryKind::Chaplet);
        s.prayToTheEnd();
        ASSERT_EQ(journal.entries().size(), 3);
        EXPECT_EQ(journal.entries().last().mode, RosaryKind::Chaplet);
        EXPECT_EQ(journal.entries().last().mysteries, 0);
    }
    {
        SCOPED_TRACE("stopped at the fourth decade, then entered again");
        PrayingSession s(journal, kMorning.addSecs(3 * 3600));
        s.session.EnterMode(RosaryKind::Prolife);
        while (s.session.engine().BeadNo() < 44)
            s.next();
        s.session.EnterMode(RosaryKind::Normal);
        s.session.SaveSession();
        EXPECT_EQ(journal.entries().size(), 3);
    }
    {
        SCOPED_TRACE("a damaged position between the closing prayers reaches the concluding prayer only");
        PrayingSession s(journal, kMorning.addSecs(4 * 3600));
        s.session.EnterMode(RosaryKind::Normal);
        s.settings.LastBead.BeadNo = 80;
        s.start = s.settings;
        s.session.Resume();
        s.next(); // 80 -> 100: the concluding prayer without Hail, Holy Queen
        EXPECT_TRUE(s.session.engine().Finished());
        EXPECT_FALSE(s.session.engine().Completed());
        EXPECT_EQ(journal.entries().size(), 3);
    }
    {
        SCOPED_TRACE("back from the first bead runs the closing prayers, which the novena counts as done");
        PrayingSession s(journal, kMorning.addSecs(5 * 3600));
        s.session.EnterMode(RosaryKind::Normal);
        s.previous();
        EXPECT_TRUE(s.session.engine().Completed());
        ASSERT_EQ(journal.entries().size(), 4);
        EXPECT_EQ(journal.entries().last().minutes, 1) << "entered, then half a minute";
    }
}

// A rosary of a running novena records the novena's first day and today's day of it; the ninth,
// which ends the novena, too.
TEST_F(JournalTest, ARosaryOfANovenaRecordsItsDay)
{
    Journal journal(path());
    const struct
    {
        int startedDaysAgo;
        qint16 day; // 0: past the novena, no day
    } cases[] = {{0, 1}, {2, 3}, {8, 9}, {10, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.startedDaysAgo);
        PrayingSession s(journal);
        const QDate start = kMorning.date().addDays(-c.startedDaysAgo);
        s.settings.State.NovenaActive = kTrue;
        s.settings.State.NovenaStart = dateValue(start);
        for (int d = 1; d < 9; ++d)
            s.settings.State.DayDone[d] = kTrue;
        s.settings.State.NovenaDay = c.day;
        s.session.EnterMode(RosaryKind::Normal);
        s.prayToTheEnd();
        const JournalEntry last = journal.entries().last();
        EXPECT_EQ(last.novenaDay, c.day);
        EXPECT_EQ(last.novenaStart, c.day ? start : QDate());
        if (c.day == 9) {
            EXPECT_EQ(s.settings.State.NovenaActive, kFalse) << "the ninth day ended it";
        }
    }
    // Without a novena no day is recorded, whatever the stored record says.
    PrayingSession s(journal);
    s.settings.State.NovenaDay = 4;
    s.session.EnterMode(RosaryKind::Normal);
    s.prayToTheEnd();
    EXPECT_FALSE(journal.entries().last().novenaStart.isValid());
}

// Killed at any moment, between the steps of a rosary or in the middle of writing an entry, the
// journal holds every entry written before, each whole, and SQLite finds the file sound.
TEST_F(JournalTest, AKillAtAnyMomentKeepsEveryEntryWrittenBefore)
{
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        QFile::remove(path());
        const int rounds = 3;
        const bool killed = vexl::testing::killMidRun(rounds, [this](int tick) {
            Journal journal(path());
            PrayingSession s(journal);
            s.session.EnterMode(RosaryKind::Normal);
            for (;;) {
                s.prayToTheEnd();
                const char one = 1;
                if (::write(tick, &one, 1) != 1) ::_exit(4);
            }
        });
        ASSERT_TRUE(killed);
        EXPECT_EQ(integrity(path()), "ok");
        Journal journal(path());
        EXPECT_TRUE(journal.lastFailure().isEmpty()) << journal.lastFailure().toStdString();
        const QList<JournalEntry> entries = journal.entries();
        EXPECT_GE(entries.size(), rounds);
        for (const JournalEntry &e : entries) {
            EXPECT_EQ(e.mode, RosaryKind::Normal);
            EXPECT_EQ(e.mysteries, 1);
            EXPECT_TRUE(e.prayedAt.isValid());
        }
        // And it goes on being written.
        EXPECT_TRUE(journal.add(entry(kMorning, RosaryKind::Chaplet, 0, 12)));
    }
}

// A full disk: the rosary that cannot be written is reported with the file and the reason, the
// entries before it stay, and once there is room again the user's Retry writes it.
TEST_F(JournalTest, AFullDiskIsReportedAndKeepsTheEntriesBefore)
{
    const auto result = vexl::testing::inSmallFileSystem(512 * 1024, [](const QString &dir) {
        std::string failures;
        const auto expect = [&failures](bool ok, const std::string &what) {
            if (!ok) failures += what + "; ";
        };
        const QString path = dir + QStringLiteral("/journal.sqlite3");
        Journal journal(path);
        PrayingSession s(journal);
        s.session.EnterMode(RosaryKind::Normal);
        for (int i = 0; i < 3; ++i)
            s.prayToTheEnd();
        expect(journal.entries().size() == 3, "three entries before the disk fills");

        const QString filler = vexl::testing::fillFileSystem(dir);
        QStringList questions;
        bool retry = false;
        s.view.yesNo = [&](const QString &message, const QString &title) {
            questions << title + QStringLiteral(": ") + message;
            if (retry) QFile::remove(filler);
            return retry;
        };
        s.prayToTheEnd();
        expect(questions.size() == 1, "one question, No to it");
        expect(!questions.isEmpty() && questions[0].contains(path) &&
                   questions[0].contains(QStringLiteral("disk is full")) &&
                   questions[0].startsWith(QStringLiteral("Prayer Journal: ")),
               "the question names the file and the reason: " + questions.value(0).toStdString());
        expect(journal.entries().size() == 3,
               "the entries before are kept, the one refused is not half there");
        expect(integrity(path) == "ok", "sound file on a full disk: " + integrity(path));

        retry = true;
        s.prayToTheEnd();
        expect(questions.size() == 2, "asked again, Retry once there is room");
        expect(journal.entries().size() == 4, "written on Retry");
        return failures;
    });
    SMALL_FS_OR_SKIP(result);
    EXPECT_EQ(*result, "");
}

// A file at the journal's place that is no journal is kept aside and a fresh journal started; a
// folder that cannot be made is reported and nothing is written anywhere else.
TEST_F(JournalTest, AFileThatIsNoJournalIsKeptAside)
{
    const struct
    {
        const char *what;
        QByteArray content;
    } cases[] = {
        {"text", QByteArray("not a database at all, but long enough to be looked at as one\n").repeated(20)},
        {"another database", QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QDir(m_dir.path()).removeRecursively();
        QDir().mkpath(QFileInfo(path()).absolutePath());
        if (c.content.isEmpty()) {
            sqlite3 *db = nullptr;
            sqlite3_open(QFile::encodeName(path()).constData(), &db);
            sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')", nullptr,
                         nullptr, nullptr);
            sqlite3_close(db);
        } else {
            QFile file(path());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.content);
        }
        const QByteArray before = [&] {
            QFile f(path());
            f.open(QIODevice::ReadOnly);
            return f.readAll();
        }();
        testing::internal::CaptureStderr();
        Journal journal(path());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("kept it as"), std::string::npos) << said;
        EXPECT_TRUE(journal.add(entry(kMorning, RosaryKind::Normal, 1, 20)));
        EXPECT_EQ(journal.entries().size(), 1);
        const QStringList aside = QDir(QFileInfo(path()).absolutePath())
                                      .entryList({QStringLiteral("journal.sqlite3.corrupt-*")}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        QFile kept(QFileInfo(path()).absolutePath() + u'/' + aside[0]);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), before) << "kept byte for byte";
    }

    // A plain file where the journal's folder would be.
    QFile blocker(m_dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    testing::internal::CaptureStderr();
    Journal journal(m_dir.filePath(QStringLiteral("blocked/journal.sqlite3")));
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(journal.isOpen());
    EXPECT_FALSE(journal.add(entry(kMorning, RosaryKind::Normal, 1, 20)));
    EXPECT_FALSE(journal.lastFailure().isEmpty());
}

TEST(JournalPath, LivesInTheUsersDataFolder)
{
    QTemporaryDir data;
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    EXPECT_EQ(Journal::defaultPath(), data.path() + QStringLiteral("/rosary/journal.sqlite3"));
    qputenv("XDG_DATA_HOME", saved);
}

} // namespace
} // namespace rosary
