// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <functional>
#include <memory>

struct inotify_event;

namespace vexl::store {

// An inotify queue that can tell it is still empty without a system call.
//
// A poll of the queue is kept armed in an io_uring. The kernel marks the ring's shared memory
// while it queues a note, before the call that caused the note returns, so a ring found unmarked
// proves that nothing was queued since the queue was last read: asking costs two loads from
// memory instead of a read of the queue. Where the system has no io_uring, on a thread other than
// the one that armed the poll, and in a child process after fork, every take reads the queue.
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

    // Whether the poll in the ring is used at all (the system has io_uring and it was allowed).
    bool ringed() const { return m_ring != nullptr; }
    // For tests of the plain way: queues made after this call read their queue at every take.
    static void allowRing(bool allow);

private:
    struct Ring;
    int m_fd = -1;
    std::unique_ptr<Ring> m_ring;
};

} // namespace vexl::store
