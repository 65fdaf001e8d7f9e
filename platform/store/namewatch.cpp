// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/store/namewatch.h"

#include "platform/store/notequeue.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <sys/inotify.h>

namespace vexl {

NameWatch::NameWatch(const QString &path)
    : m_queue(std::make_unique<store::NoteQueue>()), m_path(QFile::encodeName(path))
{
    const QFileInfo info(path);
    m_base = QFile::encodeName(info.fileName());
    m_active = m_queue->valid() &&
               inotify_add_watch(m_queue->fd(), QFile::encodeName(info.absolutePath()).constData(),
                                 IN_ATTRIB | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO |
                                     IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR) >= 0;
}

NameWatch::~NameWatch() = default;

bool NameWatch::watchFile()
{
    if (m_active)
        m_active = inotify_add_watch(m_queue->fd(), m_path.constData(),
                                     IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF) >= 0;
    return m_active;
}

bool NameWatch::changed()
{
    if (!m_active) return true;
    bool changed = false;
    const bool read = m_queue->take([&](const inotify_event &event) {
        // Notes about other files of the folder are no concern; all else is (the file itself, the
        // folder moved or gone, a lost queue).
        if (event.len == 0 || std::strcmp(event.name, m_base.constData()) == 0) changed = true;
    });
    return changed || !read;
}

} // namespace vexl
