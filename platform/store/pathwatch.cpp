#include "platform/store/pathwatch.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace vexl::store {

PathWatch::PathWatch(const QString &file)
{
    const QFileInfo info(file);
    m_name = QFile::encodeName(info.fileName());
    m_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) return;
    const uint32_t mask = IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                          IN_MOVE_SELF | IN_ONLYDIR;
    if (inotify_add_watch(m_fd, QFile::encodeName(info.absolutePath()).constData(), mask) < 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

PathWatch::~PathWatch()
{
    if (m_fd >= 0) ::close(m_fd);
}

bool takeNotes(int fd, const std::function<void(const inotify_event &)> &take)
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

bool PathWatch::changed()
{
    if (m_fd < 0 || m_lost) return true;
    bool concerned = false;
    const bool read = takeNotes(m_fd, [&](const inotify_event &event) {
        if (event.mask & (IN_Q_OVERFLOW | IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT))
            m_lost = true;
        else if (event.len > 0 && std::strncmp(event.name, m_name.constData(), size_t(m_name.size())) == 0)
            concerned = true;
    });
    if (!read) m_lost = true;
    return concerned || m_lost;
}

} // namespace vexl::store
