// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/store/notequeue.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using vexl::store::NoteQueue;

namespace {

// A queue watching a new folder for files made in it, in the way (with or without the ring) the
// test's parameter names.
class NoteQueueTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        NoteQueue::allowRing(GetParam());
        queue = std::make_unique<NoteQueue>();
        NoteQueue::allowRing(true);
        ASSERT_TRUE(queue->valid());
        ASSERT_GE(inotify_add_watch(queue->fd(), QFile::encodeName(dir.path()).constData(), IN_CREATE), 0);
        if (!GetParam()) {
            ASSERT_FALSE(queue->ringed());
        } else if (!queue->ringed()) {
            std::printf("this system has no io_uring: the ring's row tests the plain way again\n");
        }
    }

    void make(const QString &name)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // The names of the files made since the last take; "unread" when the queue could not be read.
    QStringList take()
    {
        QStringList names;
        if (!queue->take([&](const inotify_event &event) {
                names << (event.len ? QString::fromUtf8(event.name) : QStringLiteral("?"));
            }))
            names << QStringLiteral("unread");
        return names;
    }

    // Nothing is left to take, and a file made now is the next note.
    void expectStillWatching(const QString &name)
    {
        EXPECT_EQ(take(), QStringList());
        make(name);
        EXPECT_EQ(take(), QStringList{name});
    }

    QTemporaryDir dir;
    std::unique_ptr<NoteQueue> queue;
};

// Read system calls made by this process so far, from the kernel's own count.
long readCalls()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("syscr:")) return line.mid(6).trimmed().toLong();
    return -1;
}

TEST_P(NoteQueueTest, EveryNoteIsTakenOnceAndOnlyAfterItWasQueued)
{
    EXPECT_EQ(take(), QStringList());
    // Quiet takes in a row leave the queue watched: the next note is still seen.
    EXPECT_EQ(take(), QStringList());
    make(QStringLiteral("a"));
    EXPECT_EQ(take(), QStringList{QStringLiteral("a")});
    EXPECT_EQ(take(), QStringList());
    make(QStringLiteral("b"));
    make(QStringLiteral("c"));
    EXPECT_EQ(take(), (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(take(), QStringList());
    make(QStringLiteral("d"));
    EXPECT_EQ(take(), QStringList{QStringLiteral("d")});
}

TEST_P(NoteQueueTest, ANoteQueuedByAnotherThreadIsSeenOnceThatThreadIsDone)
{
    EXPECT_EQ(take(), QStringList());
    for (const QString &name : {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}) {
        std::thread([&] { make(name); }).join();
        EXPECT_EQ(take(), QStringList{name});
    }
}

TEST_P(NoteQueueTest, ATakeOnAnotherThreadReadsTheQueueAndLeavesTheWatchWhole)
{
    EXPECT_EQ(take(), QStringList());
    make(QStringLiteral("a"));
    QStringList there;
    std::thread([&] { there = take(); }).join();
    EXPECT_EQ(there, QStringList{QStringLiteral("a")});
    // The note was taken there; here it is not seen again, and the next one is.
    expectStillWatching(QStringLiteral("b"));
}

TEST_P(NoteQueueTest, AChildProcessAfterForkTakesItsNotesTheOrdinaryWay)
{
    EXPECT_EQ(take(), QStringList());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No gtest assertions here: the child answers by its status.
        const bool quiet = take().isEmpty();
        make(QStringLiteral("child"));
        const bool seen = take() == QStringList{QStringLiteral("child")};
        _exit(quiet && seen ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The parent shares the queue: the child took the note, and the parent's watch still works.
    expectStillWatching(QStringLiteral("parent"));
}

TEST_P(NoteQueueTest, AQuietQueueIsKnownWithoutReadingItOnlyThroughTheRing)
{
    EXPECT_EQ(take(), QStringList());
    const long before = readCalls();
    ASSERT_GE(before, 0);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(take(), QStringList());
    const long reads = readCalls() - before;
    if (queue->ringed())
        EXPECT_LT(reads, 10);
    else
        EXPECT_GE(reads, 1000);
}

INSTANTIATE_TEST_SUITE_P(Ways, NoteQueueTest, ::testing::Values(true, false),
                         [](const auto &info) { return info.param ? "Ring" : "Plain"; });

} // namespace
