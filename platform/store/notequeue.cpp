// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/store/notequeue.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <linux/io_uring.h>
#include <poll.h>
#include <pthread.h>
#include <sys/inotify.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace vexl::store {

namespace {

std::atomic<bool> g_ringAllowed{true};

// Counts the forks of this process: a child shares its parent's ring, whose wake-ups go to the
// parent's thread, so a ring made before the last fork is never used again.
std::atomic<unsigned> g_forks{0};

void countFork()
{
    g_forks.fetch_add(1, std::memory_order_relaxed);
}

// False when forks cannot be counted: then no ring is used at all.
bool forksCounted()
{
    static const bool registered = pthread_atfork(nullptr, nullptr, &countFork) == 0;
    return registered;
}

unsigned forks()
{
    return g_forks.load(std::memory_order_relaxed);
}

int ringSetup(unsigned entries, io_uring_params *params)
{
    return int(::syscall(__NR_io_uring_setup, entries, params));
}

int ringEnter(int fd, unsigned submit, unsigned complete, unsigned flags)
{
    return int(::syscall(__NR_io_uring_enter, fd, submit, complete, flags, nullptr, 0));
}

// Takes every note queued on a non-blocking inotify descriptor. False when the queue could not be
// read to its end.
bool readNotes(int fd, const std::function<void(const inotify_event &)> &take)
{
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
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

} // namespace

// A ring of two entries with one poll of the inotify descriptor in flight. The ring is set up so
// that the kernel only marks work for this thread (IORING_SQ_TASKRUN) when a wake-up comes and runs
// that work when the thread next enters the kernel, posting the poll's completion; either sign
// means the queue may hold notes.
struct NoteQueue::Ring
{
    int fd = -1;
    void *rings = MAP_FAILED;
    size_t ringsSize = 0;
    void *entries = MAP_FAILED;
    size_t entriesSize = 0;

    std::atomic<unsigned> *sqTail = nullptr;
    unsigned sqMask = 0;
    unsigned *sqArray = nullptr;
    std::atomic<unsigned> *sqFlags = nullptr;
    std::atomic<unsigned> *cqHead = nullptr;
    std::atomic<unsigned> *cqTail = nullptr;
    unsigned cqMask = 0;
    io_uring_cqe *cqes = nullptr;

    std::thread::id owner;
    unsigned forkCount = 0;
    bool armed = false;
    __u64 armNumber = 0;

    ~Ring()
    {
        if (entries != MAP_FAILED) ::munmap(entries, entriesSize);
        if (rings != MAP_FAILED) ::munmap(rings, ringsSize);
        if (fd >= 0) ::close(fd);
    }

    template <typename T> T *at(unsigned offset) const
    {
        return reinterpret_cast<T *>(static_cast<char *>(rings) + offset);
    }

    bool setUp()
    {
        if (!forksCounted()) return false;
        io_uring_params params{};
        params.flags = IORING_SETUP_TASKRUN_FLAG | IORING_SETUP_COOP_TASKRUN;
        fd = ringSetup(2, &params);
        if (fd < 0 || !(params.features & IORING_FEAT_SINGLE_MMAP)) return false;
        const size_t sqSize = params.sq_off.array + params.sq_entries * sizeof(unsigned);
        const size_t cqSize = params.cq_off.cqes + params.cq_entries * sizeof(io_uring_cqe);
        ringsSize = std::max(sqSize, cqSize);
        rings = ::mmap(nullptr, ringsSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd,
                       IORING_OFF_SQ_RING);
        if (rings == MAP_FAILED) return false;
        entriesSize = params.sq_entries * sizeof(io_uring_sqe);
        entries = ::mmap(nullptr, entriesSize, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, fd,
                         IORING_OFF_SQES);
        if (entries == MAP_FAILED) return false;
        sqTail = at<std::atomic<unsigned>>(params.sq_off.tail);
        sqMask = *at<unsigned>(params.sq_off.ring_mask);
        sqArray = at<unsigned>(params.sq_off.array);
        sqFlags = at<std::atomic<unsigned>>(params.sq_off.flags);
        cqHead = at<std::atomic<unsigned>>(params.cq_off.head);
        cqTail = at<std::atomic<unsigned>>(params.cq_off.tail);
        cqMask = *at<unsigned>(params.cq_off.ring_mask);
        cqes = at<io_uring_cqe>(params.cq_off.cqes);
        owner = std::this_thread::get_id();
        forkCount = forks();
        return true;
    }

    // True when this thread may use the ring: the one that set it up, in the process that did.
    bool mine() const { return owner == std::this_thread::get_id() && forkCount == forks(); }

    // Nothing woke the poll since it was armed.
    bool quiet() const
    {
        constexpr unsigned signs = IORING_SQ_TASKRUN | IORING_SQ_CQ_OVERFLOW;
        return armed && !(sqFlags->load(std::memory_order_acquire) & signs) &&
               cqTail->load(std::memory_order_acquire) == cqHead->load(std::memory_order_relaxed);
    }

    // Collects the completion of a poll that woke. False when the ring failed: then it is given up.
    // The poll stays armed when the queue was emptied by another thread before the wake-up's work
    // ran here (the kernel then waits on the queue again).
    bool reap()
    {
        if (!armed) return true;
        // Runs the work the wake-up left for this thread, which posts the completion.
        if (ringEnter(fd, 0, 0, IORING_ENTER_GETEVENTS) < 0 && errno != EINTR) return false;
        unsigned head = cqHead->load(std::memory_order_relaxed);
        const unsigned tail = cqTail->load(std::memory_order_acquire);
        for (; head != tail; ++head) {
            const io_uring_cqe &cqe = cqes[head & cqMask];
            if (cqe.user_data == armNumber) {
                if (cqe.res < 0) return false;
                armed = false;
            }
        }
        cqHead->store(head, std::memory_order_release);
        return true;
    }

    // Arms a poll of the queue: it completes at once when the queue already holds a note.
    bool arm(int queue)
    {
        const unsigned tail = sqTail->load(std::memory_order_relaxed);
        const unsigned index = tail & sqMask;
        io_uring_sqe &sqe = static_cast<io_uring_sqe *>(entries)[index];
        std::memset(&sqe, 0, sizeof sqe);
        sqe.opcode = IORING_OP_POLL_ADD;
        sqe.fd = queue;
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
        sqe.poll32_events = unsigned(POLLIN) << 16; // the kernel reads the mask's halves swapped there
#else
        sqe.poll32_events = POLLIN;
#endif
        sqe.user_data = ++armNumber;
        sqArray[index] = index;
        sqTail->store(tail + 1, std::memory_order_release);
        int submitted;
        do
            submitted = ringEnter(fd, 1, 0, 0);
        while (submitted < 0 && errno == EINTR);
        if (submitted != 1) return false;
        armed = true;
        return true;
    }
};

NoteQueue::NoteQueue()
{
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0 || !g_ringAllowed.load(std::memory_order_relaxed)) return;
    auto ring = std::make_unique<Ring>();
    if (ring->setUp()) m_ring = std::move(ring);
}

NoteQueue::~NoteQueue()
{
    // The ring goes first: closing it cancels the poll of the queue.
    m_ring.reset();
    if (m_fd >= 0) ::close(m_fd);
}

void NoteQueue::allowRing(bool allow)
{
    g_ringAllowed.store(allow, std::memory_order_relaxed);
}

bool NoteQueue::take(const std::function<void(const inotify_event &)> &take)
{
    if (m_fd < 0) return false;
    if (!m_ring || !m_ring->mine()) return readNotes(m_fd, take);
    if (m_ring->quiet()) return true;
    if (!m_ring->reap()) {
        m_ring.reset();
        return readNotes(m_fd, take);
    }
    // The queue is read before the poll is armed again; a note queued in between completes the
    // new poll at once, so it is seen at the next take.
    const bool read = readNotes(m_fd, take);
    if (!m_ring->armed && !m_ring->arm(m_fd)) m_ring.reset();
    return read;
}

} // namespace vexl::store
