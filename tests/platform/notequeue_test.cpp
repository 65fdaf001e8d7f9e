// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/store/notequeue.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <thread>

using vexl::store::NoteQueue;

namespace {

// A queue watching a new folder for files made in it.
class NoteQueueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(queue.valid());
        ASSERT_GE(inotify_add_watch(queue.fd(), QFile::encodeName(dir.path()).constData(), IN_CREATE), 0);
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
        if (!queue.take([&](const inotify_event &event) {
                names << (event.len ? QString::fromUtf8(event.name) : QStringLiteral("?"));
            }))
            names << QStringLiteral("unread");
        return names;
    }

    QTemporaryDir dir;
    NoteQueue queue;
};

TEST_F(NoteQueueTest, EveryNoteIsTakenOnceAndOnlyAfterItWasQueued)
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

// More notes than one read of the queue holds are all taken in one take.
TEST_F(NoteQueueTest, AFullQueueIsTakenToItsEnd)
{
    QStringList made;
    for (int i = 0; i < 300; ++i) {
        made << QStringLiteral("file-with-a-long-name-%1").arg(i);
        make(made.last());
    }
    EXPECT_EQ(take(), made);
    EXPECT_EQ(take(), QStringList());
}

TEST_F(NoteQueueTest, ANoteQueuedByAnotherThreadIsSeenOnceThatThreadIsDone)
{
    EXPECT_EQ(take(), QStringList());
    for (const QString &name : {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}) {
        std::thread([&] { make(name); }).join();
        EXPECT_EQ(take(), QStringList{name});
    }
}

} // namespace
