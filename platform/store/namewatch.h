// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

namespace vexl {

namespace store {
class NoteQueue;
}

// Notes whatever may part a name from the file opened through it: a rename or deletion of the file
// or of its folder, a new file or folder put in its place, a change of permissions. The kernel
// queues the note before the changing call returns, so a watch that has seen nothing proves the
// name still leads to the file held. Made before the name is opened, so nothing done to the name
// after the open goes unnoticed; the file itself is added once it is open.
class NameWatch
{
public:
    // Watches the folder of `path`.
    explicit NameWatch(const QString &path);
    ~NameWatch();
    NameWatch(const NameWatch &) = delete;
    NameWatch &operator=(const NameWatch &) = delete;

    // False when the system will not watch (no inotify, its limits reached, no folder).
    bool active() const { return m_active; }
    // Watches the file at the path too (through a symbolic link, the file it leads to), for changes
    // made to it through another of its names. False, and the watch no longer active, when it cannot.
    bool watchFile();
    // True when something noted since the last call concerns the name or its folder, and whenever
    // that cannot be told (the watch is not active, or its notes could not be read).
    bool changed();

private:
    std::unique_ptr<store::NoteQueue> m_queue;
    QByteArray m_path;
    QByteArray m_base; // the name within its folder
    bool m_active = false;
};

} // namespace vexl
