// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "support/fixtures.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>

namespace vexl::testing {

// Runs body in a child process on a file system of its own, `bytes` large: a tmpfs mounted in a
// private mount namespace, so running out of room is a real ENOSPC from the kernel, as on a full
// disk. body gets the folder and answers what went wrong (empty when all was as expected); that
// answer comes back. nullopt when this machine cannot make such a file system.
std::optional<std::string> inSmallFileSystem(qint64 bytes,
                                             const std::function<std::string(const QString &dir)> &body);

// Fills the file system that holds dir until not one more byte fits; answers the filler's path.
QString fillFileSystem(const QString &dir);
// Gives back `bytes` of the room the filler took.
void freeRoom(const QString &filler, qint64 bytes);

// Starts a child that takes the write lock of the store at path (as another program would) and
// holds it for the given time; answers its process id once the lock is held, or -1. No
// connection to the store may be open in this process while it forks.
pid_t holdWriteLock(const QString &path, int milliseconds);

// Starts a child that runs `run` forever, `run` writing a byte to the descriptor it gets after
// each round; kills it with SIGKILL after `rounds` rounds and a random moment more. Answers true
// when the child was killed that way (false when it stopped by itself). No connection to the store
// may be open in this process while it forks.
bool killMidRun(int rounds, const std::function<void(int tick)> &run);

// The settings store pointed at a path whose folder cannot be made, because a plain file is where
// it would be (whoever runs the test), until unblock().
class BlockedStore
{
public:
    BlockedStore();
    void unblock();
    QString path() const { return m_store.path(); }

private:
    QTemporaryDir m_dir;
    QString m_blocker;
    TempStore m_store;
};

} // namespace vexl::testing
