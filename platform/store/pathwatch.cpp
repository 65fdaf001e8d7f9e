// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/store/pathwatch.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <sys/inotify.h>

namespace vexl::store {

PathWatch::PathWatch(const QString &file)
{
    const QFileInfo info(file);
    m_name = QFile::encodeName(info.fileName());
    // The watch is on the folder, not the file, so that a file created, renamed or deleted under
    // the name is noted too; IN_ONLYDIR makes the watch fail when the folder path is not a
    // directory.
    const uint32_t mask = IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                          IN_MOVE_SELF | IN_ONLYDIR;
    m_watching =
        m_queue.valid() &&
        inotify_add_watch(m_queue.fd(), QFile::encodeName(info.absolutePath()).constData(), mask) >= 0;
}

PathWatch::~PathWatch() = default;

bool PathWatch::changed()
{
    if (!m_watching || m_lost) return true;
    bool concerned = false;
    const bool read = m_queue.take([&](const inotify_event &event) {
        // These mean the queue no longer covers the folder (notes dropped, folder gone or moved,
        // watch removed), so m_lost stays set and every later call answers true.
        if (event.mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT))
            m_lost = true;
        else if (event.len > 0 && std::strncmp(event.name, m_name.constData(), size_t(m_name.size())) == 0)
            concerned = true;
    });
    // A queue not read to its end proves nothing.
    if (!read) m_lost = true;
    return concerned || m_lost;
}

} // namespace vexl::store
