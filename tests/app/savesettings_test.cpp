// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exit save of the session: the five values reach the store together or not at all.
#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "platform/store/store.h"
#include "session/identity.h"
#include "session/module1.h"
#include "session/records.h"
#include "support/fixtures.h"
#include "support/storeprocess.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace rosary;

namespace {

const char *const kNames[] = {"windowstates", "rosarystate", "lastbead", "Intention", "whichmystery"};

// A session whose five values all carry the round they were saved in.
void setRound(int round)
{
    SessionSettings &s = Module1::Settings;
    s.windowstates = QString(kWindowStatesSize, QChar(char16_t(round % 251)));
    s.LastBead = BeadRecord{};
    s.LastBead.BeadNo = qint16(round);
    s.State = RosaryStateRecord{};
    s.State.NovenaDay = qint16(round);
    // Long enough to need pages of its own, so the five values are not all written at once.
    s.Intention = QStringLiteral("round %1 ").arg(round).repeated(2000);
    s.whichmystery = qint16(1 + round % 3);
}

// The stored bytes of the five values, in their order (empty for a value not stored).
std::vector<QByteArray> storedValues()
{
    std::vector<QByteArray> values;
    for (const char *name : kNames)
        values.push_back(
            vexl::testing::storedDefault(QString::fromLatin1(name)).value_or(vexl::store::Value{}).data);
    return values;
}

// What a save of the given round stores.
std::vector<QByteArray> roundValues(int round)
{
    const SessionSettings kept = Module1::Settings;
    setRound(round);
    const SessionSettings &s = Module1::Settings;
    const qint32 which = s.whichmystery;
    std::vector<QByteArray> values{s.windowstates.toLatin1(), EncodeStateRecord(s.State).toLatin1(),
                                   EncodeBeadRecord(s.LastBead).toLatin1(), s.Intention.toUtf8(),
                                   QByteArray(reinterpret_cast<const char *>(&which), 4)};
    Module1::Settings = kept;
    return values;
}

// The round of the stored session, read from its bead number, when all five values are of it.
int storedRound()
{
    const std::vector<QByteArray> values = storedValues();
    const int round = DecodeBeadRecord(QString::fromLatin1(values[2])).BeadNo;
    return values == roundValues(round) ? round : -1;
}

void startProgram()
{
    Module1::StartLibrary(std::make_shared<vexl::Application>(programIdentity()));
    Module1::Settings = {};
    Module1::LoadSettings();
}

TEST(SaveSettings, OnAFullDiskKeepsThePreviousSessionWholeAndRaises)
{
    const auto result = vexl::testing::inSmallFileSystem(1024 * 1024, [](const QString &dir) {
        std::string failures;
        vexl::testing::TempStore store(dir + QStringLiteral("/registry.sqlite3"));
        startProgram();
        setRound(1);
        Module1::SaveSettings();
        vexl::store::Store::reset(); // the program ended; the next run finds a full disk

        const QString filler = vexl::testing::fillFileSystem(dir);
        vexl::testing::freeRoom(filler, 44 * 1024);
        startProgram();
        setRound(2);
        const qint32 error = vexl::testing::errorOf([] { Module1::SaveSettings(); });
        if (error != -2147221398) failures += "the save raised " + std::to_string(error) + "; ";
        if (vexl::store::Store::instance().lastFailure().problem != vexl::store::Problem::DiskFull)
            failures += "the store does not say the disk is full; ";
        if (storedRound() != 1) failures += "the stored session is not the whole previous one; ";

        QFile::remove(filler);
        Module1::SaveSettings();
        if (storedRound() != 2) failures += "once there was room, the stored session is not the new one; ";
        Module1::ReleaseLibraryObjects();
        return failures;
    });
    if (!result) GTEST_SKIP() << "no private tmpfs can be mounted here (user namespaces disabled)";
    EXPECT_EQ(*result, "");
}

TEST(SaveSettings, AKillDuringTheSaveLeavesAllFiveValuesOfOneSession)
{
    vexl::testing::TempStore store;
    startProgram();
    setRound(0);
    Module1::SaveSettings();
    Module1::ReleaseLibraryObjects();
    vexl::store::Store::reset(); // no connection may cross fork()

    for (int attempt = 1; attempt <= 6; ++attempt) {
        SCOPED_TRACE(attempt);
        ASSERT_TRUE(vexl::testing::killMidRun(attempt, [attempt](int tick) {
            startProgram();
            for (int round = 1;; ++round) {
                setRound(attempt * 1000 + round);
                Module1::SaveSettings();
                const char done = 1;
                if (write(tick, &done, 1) != 1) return;
            }
        })) << "the saving child stopped by itself";
        EXPECT_GE(storedRound(), 0) << "the five stored values are not of one session";
        vexl::store::Store::reset();
    }
}

// What becomes of the store's file while the program runs, between its start and its exit save.
struct AwayCase
{
    const char *label;
    bool moved;     // the file goes to "<path>.moved"; else it is deleted
    bool sideFiles; // its -wal and -shm go with it
    bool replaced;  // another program's store is then put at the path
};

// The round of the session in the store at path, read through a connection of its own.
int roundIn(const QString &path)
{
    vexl::store::Store store(path);
    std::vector<QByteArray> values;
    for (const char *name : kNames)
        values.push_back(store
                             .queryValue(vexl::store::Root::CurrentUser, vexl::testing::kProgramDefaults,
                                         QString::fromLatin1(name))
                             .value_or(vexl::store::Value{})
                             .data);
    const int round = DecodeBeadRecord(QString::fromLatin1(values[2])).BeadNo;
    return values == roundValues(round) ? round : -1;
}

TEST(SaveSettings, TheExitSaveReachesTheStoreAtThePathWhateverBecameOfTheFileOpenedAtStart)
{
    const AwayCase cases[] = {
        {"moved", true, false, false},
        {"moved with its side files", true, true, false},
        {"deleted", false, false, false},
        {"replaced", false, false, true},
    };
    for (const AwayCase &c : cases) {
        SCOPED_TRACE(c.label);
        vexl::testing::TempStore temp;
        const QString path = temp.path();
        const QString moved = path + QStringLiteral(".moved");
        startProgram();
        setRound(1);
        Module1::SaveSettings();
        // The first session sits in the log beside the file, as between two saves of a run.
        ASSERT_GT(QFileInfo(path + QStringLiteral("-wal")).size(), 0);
        for (const char *suffix : {"", "-wal", "-shm"}) {
            if (*suffix && !c.sideFiles) continue;
            const QString from = path + QLatin1String(suffix);
            if (c.moved)
                ASSERT_TRUE(QFile::rename(from, moved + QLatin1String(suffix)));
            else
                ASSERT_TRUE(QFile::remove(from));
        }
        if (c.replaced) {
            const QString other = path + QStringLiteral(".other");
            {
                vexl::store::Store theirs(other);
                ASSERT_TRUE(theirs.createKey(vexl::store::Root::CurrentUser, QStringLiteral("Theirs")));
                ASSERT_TRUE(theirs.setValue(vexl::store::Root::CurrentUser, QStringLiteral("Theirs"),
                                            QStringLiteral("Own"), vexl::store::ValueType::Text, "kept"));
            }
            ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()),
                      0);
        }

        setRound(2);
        EXPECT_EQ(vexl::testing::errorOf([] { Module1::SaveSettings(); }), 0);
        Module1::ReleaseLibraryObjects();
        vexl::store::Store::reset(); // the program ended

        EXPECT_EQ(roundIn(path), 2);
        if (c.replaced) {
            vexl::store::Store theirs(path);
            EXPECT_EQ(theirs
                          .queryValue(vexl::store::Root::CurrentUser, QStringLiteral("Theirs"),
                                      QStringLiteral("Own"))
                          .value_or(vexl::store::Value{})
                          .data,
                      QByteArray("kept"));
        }
        // The moved file is whole on its own: nothing of it stayed behind in a log at the path.
        if (c.moved) {
            EXPECT_EQ(roundIn(moved), 1);
        }
    }
}

TEST(SaveSettings, AStoreThatCannotBeWrittenRaisesTheRegistryWriteError)
{
    vexl::testing::BlockedStore blocked;
    testing::internal::CaptureStderr();
    startProgram();
    EXPECT_EQ(vexl::testing::errorOf([] { Module1::SaveSettings(); }), -2147221398);
    EXPECT_NE(vexl::store::Store::instance().lastFailure().problem, vexl::store::Problem::None);
    testing::internal::GetCapturedStderr();
    Module1::ReleaseLibraryObjects();
}

} // namespace
