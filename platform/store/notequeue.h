// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <functional>

struct inotify_event;

namespace vexl::store {

// A non-blocking inotify queue. The kernel queues a note before the call that caused it returns,
// so a take that finds the queue empty proves that nothing watched changed since the last take.
class NoteQueue
{
public:
    NoteQueue();
    ~NoteQueue();
    NoteQueue(const NoteQueue &) = delete;
    NoteQueue &operator=(const NoteQueue &) = delete;

    // False when the system gave no inotify descriptor (none, or its limits reached).
    bool valid() const { return m_fd >= 0; }
    // The descriptor to add watches to.
    int fd() const { return m_fd; }

    // Hands every note queued since the last take to `take`. False when the queue could not be read
    // to its end: then nothing is proven about what happened.
    bool take(const std::function<void(const inotify_event &)> &take);

private:
    int m_fd = -1;
};

} // namespace vexl::store
