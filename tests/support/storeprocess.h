#pragma once

#include <QString>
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

} // namespace vexl::testing
