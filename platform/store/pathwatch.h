// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/store/notequeue.h"

#include <QByteArray>
#include <QString>

namespace vexl::store {

// Tells cheaply whether a file, or the files beside it that share its name as a prefix (SQLite's
// "-wal" and "-journal"), may have changed since it was last asked. The kernel queues a note of
// every write, creation, rename and deletion in the file's folder while the writer's call is still
// running, so a queue found empty proves that no one has written since: the answer costs a look
// at the queue (see NoteQueue) instead of a look at the file and a read of its version.
class PathWatch
{
public:
    explicit PathWatch(const QString &file);
    ~PathWatch();
    PathWatch(const PathWatch &) = delete;
    PathWatch &operator=(const PathWatch &) = delete;

    // False when the system would not watch (no inotify, its limits reached, no folder).
    bool active() const { return m_watching; }
    // Takes the queued notes; true when one concerns the file, when notes were lost, or when the
    // folder itself went away (then every later call says true: the watch follows the old folder).
    bool changed();

private:
    NoteQueue m_queue;
    bool m_watching = false;
    bool m_lost = false;
    QByteArray m_name;
};

} // namespace vexl::store
