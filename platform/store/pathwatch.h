#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

struct inotify_event;

namespace vexl::store {

// Takes every note queued on a non-blocking inotify descriptor, handing each to `take`. False when
// the queue could not be read to its end (then nothing is proven about what happened).
bool takeNotes(int fd, const std::function<void(const inotify_event &)> &take);

// Tells cheaply whether a file, or the files beside it that share its name as a prefix (SQLite's
// "-wal" and "-journal"), may have changed since it was last asked. The kernel queues a note of
// every write, creation, rename and deletion in the file's folder while the writer's call is still
// running, so a queue found empty proves that no one has written since: the answer costs one
// system call instead of a look at the file and a read of its version.
class PathWatch
{
public:
    explicit PathWatch(const QString &file);
    ~PathWatch();
    PathWatch(const PathWatch &) = delete;
    PathWatch &operator=(const PathWatch &) = delete;

    // False when the system would not watch (no inotify, its limits reached, no folder).
    bool active() const { return m_fd >= 0; }
    // Takes the queued notes; true when one concerns the file, when notes were lost, or when the
    // folder itself went away (then every later call says true: the watch follows the old folder).
    bool changed();

private:
    int m_fd = -1;
    bool m_lost = false;
    QByteArray m_name;
};

} // namespace vexl::store
