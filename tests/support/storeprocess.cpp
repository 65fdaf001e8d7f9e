// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/storeprocess.h"

#include <QFile>
#include <QRandomGenerator>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vexl::testing {

namespace {

// Exit status the forked child of inSmallFileSystem uses when it cannot set up the file system;
// the parent turns it into nullopt rather than a report.
constexpr int kUnavailable = 77;

// Succeeds only when the whole text goes out in a single write to a file that already exists; a
// short write counts as failure.
bool writeAll(const char *path, const std::string &text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}

// A mount namespace of our own, where mounting a tmpfs needs no privilege outside it.
bool privateMountNamespace()
{
    // As root a new mount namespace is enough; otherwise a user namespace is needed too, in which
    // this process becomes root.
    if (geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0) return true;
    const uid_t uid = geteuid();
    const gid_t gid = getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    // The kernel refuses an unprivileged gid_map until setgroups is denied.
    writeAll("/proc/self/setgroups", "deny");
    // Maps just one id each way: uid 1000 outside gives the line "0 1000 1".
    return writeAll("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") &&
           writeAll("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1");
}

} // namespace

std::optional<std::string> inSmallFileSystem(qint64 bytes,
                                             const std::function<std::string(const QString &dir)> &body)
{
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        ::close(fds[0]);
        char dir[] = "/tmp/vexl-smallfs-XXXXXX";
        // Making / recursively private keeps the tmpfs mount from propagating back into the
        // parent's namespace.
        if (!privateMountNamespace() || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            !::mkdtemp(dir))
            ::_exit(kUnavailable);
        // With bytes 65536 this gives "size=65536,mode=0777"; the mode lets the mapped user write
        // there.
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        if (::mount("tmpfs", dir, "tmpfs", 0, options.c_str()) != 0) ::_exit(kUnavailable);
        const std::string report = body(QString::fromLocal8Bit(dir));
        ::umount(dir);
        ::rmdir(dir);
        const bool sent = ::write(fds[1], report.data(), report.size()) == ssize_t(report.size());
        ::_exit(sent ? 0 : 1);
    }
    ::close(fds[1]);
    std::string report;
    char buffer[4096];
    // Reads until end of file, which comes only after the child exits, since the parent has
    // already closed its own write end.
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kUnavailable) return std::nullopt;
    // A child that died by a signal or failed to send its report still answers, with the raw wait
    // status appended.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        report += " (the child ended with status " + std::to_string(status) + ")";
    return report;
}

QString fillFileSystem(const QString &dir)
{
    const QString filler = dir + QStringLiteral("/filler");
    const int fd = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Zeroed 4096-byte block: full blocks are written until one is short or refused, then single
    // bytes until none fits.
    static const char block[4096] = {};
    // Big writes first, then single bytes, until the last one is refused.
    for (size_t size : {sizeof block, size_t(1)})
        while (::write(fd, block, size) == ssize_t(size)) {
        }
    ::close(fd);
    return filler;
}

void freeRoom(const QString &filler, qint64 bytes)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(filler);
    if (::stat(name.constData(), &st) == 0)
        ::truncate(name.constData(), st.st_size > bytes ? st.st_size - bytes : 0);
}

pid_t holdWriteLock(const QString &path, int milliseconds)
{
    int fds[2];
    if (::pipe(fds) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        sqlite3 *db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        // BEGIN IMMEDIATE takes the write lock at once instead of at the first write.
        const bool locked = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        const char ready = locked ? 1 : 0;
        if (::write(fds[1], &ready, 1) != 1) ::_exit(2);
        ::usleep(useconds_t(milliseconds) * 1000);
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        ::_exit(0);
    }
    ::close(fds[1]);
    char ready = 0;
    // The pid is returned only when the child reports a held lock; a failed fork or a 0 byte gives
    // -1.
    const bool locked = child > 0 && ::read(fds[0], &ready, 1) == 1 && ready == 1;
    ::close(fds[0]);
    return locked ? child : -1;
}

bool killMidRun(int rounds, const std::function<void(int tick)> &run)
{
    int fds[2];
    if (::pipe(fds) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(fds[0]);
        run(fds[1]);
        ::_exit(3);
    }
    ::close(fds[1]);
    char tick;
    // A child that stops by itself closes the pipe, so read returns 0 and the wait ends early.
    for (int seen = 0; seen < rounds && ::read(fds[0], &tick, 1) == 1; ++seen) {
    }
    ::usleep(useconds_t(QRandomGenerator::global()->bounded(4000)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    // If run returns, the child exits with status 3, so this answers false.
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Members are initialised in declaration order, so m_dir already exists when m_blocker is built
// from it.
BlockedStore::BlockedStore()
    : m_blocker(m_dir.filePath(QStringLiteral("config"))),
      m_store(m_blocker + QStringLiteral("/registry.sqlite3"))
{
    QFile blocker(m_blocker);
    // Opening for writing creates an empty plain file where the store's folder would go.
    blocker.open(QIODevice::WriteOnly);
}

void BlockedStore::unblock()
{
    // Once the file is removed, the store can create its folder.
    QFile::remove(m_blocker);
}

} // namespace vexl::testing
