// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/store/notequeue.h"

#include <cerrno>
#include <sys/inotify.h>
#include <unistd.h>

namespace vexl::store {

NoteQueue::NoteQueue()
{
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
}

NoteQueue::~NoteQueue()
{
    if (m_fd >= 0) ::close(m_fd);
}

bool NoteQueue::take(const std::function<void(const inotify_event &)> &take)
{
    if (m_fd < 0) return false;
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // EAGAIN: the queue is empty. Any other failure leaves nothing proven.
        if (n <= 0) return n < 0 && errno == EAGAIN;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            take(*event);
        }
    }
}

} // namespace vexl::store
