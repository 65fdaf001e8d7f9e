// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vexl::process {

// The exit code of a process that is still running.
constexpr qint32 kStillActive = 259;

// Splits a command line into its arguments by the quoting rules of a desktop entry's Exec key:
// arguments are separated by blanks; a double-quoted argument may hold blanks, and inside it a
// backslash makes the next `"`, `` ` ``, `$` or `\` literal (any other backslash stays as written,
// so a folder path with backslashes survives). nullopt for an unterminated quote. With `quoted`,
// it also says for each argument whether any part of it stood in quotes.
std::optional<QStringList> splitArguments(const QString &commandLine, QList<bool> *quoted = nullptr);

struct Started
{
    qint32 pid = 0;
    int handle = -1; // a pidfd, owned by this module until released
    int error = 0;   // errno of a start that failed
};

// Starts argv[0] (looked up in PATH when it names no folder) with the rest of argv as its
// arguments, never through a shell, in the current folder. The process is watched: when it ends it
// is reaped at once (while an event loop runs, else at the next question about it), and its exit
// code stays readable through the handle until the handle is released.
Started start(const QStringList &argv);

// The exit code of the process behind a handle: kStillActive while it runs; for a process ended by
// a signal, 128 plus the signal number. nullopt for a handle that is not one of ours.
std::optional<qint32> exitCode(int handle);

// Gives a handle up. A process still running is reaped the moment it ends, event loop or not (a
// thread of ours waits for it), so a program started and let go never stays behind as a zombie.
void release(int handle);

// The exit code once the process has ended, waiting at most `milliseconds` for that; kStillActive
// when it still runs then. Handles no events meanwhile. nullopt for a handle that is not ours.
std::optional<qint32> exitCodeWithin(int handle, int milliseconds);

// Sleeps until the process behind the handle ends or `cancelled` answers true. While a Qt event
// loop can run in this thread, events are handled during the wait (so a handler may cancel it
// through cancelWaits()); otherwise the thread sleeps on the pidfd.
void waitForExit(int handle, const std::function<bool()> &cancelled);
// Wakes every waitForExit running in this thread so it asks `cancelled` again.
void cancelWaits();

} // namespace vexl::process
