// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/process/process.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

#ifndef P_PIDFD
#define P_PIDFD 3
#endif

namespace vexl::process {

namespace {

struct Child
{
    qint32 pid = 0;
    bool ended = false;
    qint32 code = kStillActive;
    bool released = false;
    // waitForExit calls running on this handle (nested through event handlers): while any runs,
    // the handle stays open even when released, so the wait sees the end it is waiting for.
    int waiters = 0;
    std::unique_ptr<QSocketNotifier> notifier;
};

std::map<int, Child> &children()
{
    static std::map<int, Child> table;
    return table;
}

QList<QPointer<QEventLoop>> &waits()
{
    static QList<QPointer<QEventLoop>> loops;
    return loops;
}

bool canUseEventLoop()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread();
}

void forget(int handle)
{
    auto it = children().find(handle);
    if (it == children().end()) return;
    // The notifier may be the one calling us: let it go once control is back in the event loop.
    if (it->second.notifier) {
        it->second.notifier->setEnabled(false);
        it->second.notifier.release()->deleteLater();
    }
    ::close(handle);
    children().erase(it);
}

// Collects the exit status when the process has ended; true once it has.
bool reap(int handle)
{
    auto it = children().find(handle);
    if (it == children().end()) return false;
    if (it->second.ended) return true;
    siginfo_t info{};
    if (::waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(handle), &info, WEXITED | WNOHANG) != 0 ||
        info.si_pid == 0)
        return false;
    it->second.ended = true;
    it->second.code = info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
    if (it->second.notifier) it->second.notifier->setEnabled(false);
    if (it->second.released && it->second.waiters == 0) forget(handle);
    return true;
}

void waitWhileRunning(int handle, const std::function<bool()> &cancelled)
{
    while (!cancelled()) {
        if (reap(handle)) return;
        if (canUseEventLoop()) {
            QEventLoop loop;
            QSocketNotifier ended(handle, QSocketNotifier::Read);
            QObject::connect(&ended, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
            waits().append(&loop);
            loop.exec();
            waits().removeAll(&loop);
        } else {
            pollfd p{handle, POLLIN, 0};
            while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
            }
        }
    }
}

QByteArray programPath(const QString &program)
{
    return QFile::encodeName(program);
}

} // namespace

std::optional<QStringList> splitArguments(const QString &commandLine, QList<bool> *quotedArguments)
{
    QStringList args;
    QString current;
    bool inArgument = false, quoted = false, wasQuoted = false;
    if (quotedArguments) quotedArguments->clear();
    const auto finish = [&] {
        args.append(current);
        if (quotedArguments) quotedArguments->append(wasQuoted);
        current.clear();
        wasQuoted = false;
    };
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QChar c = commandLine.at(i);
        if (quoted) {
            if (c == u'\\' && i + 1 < commandLine.size()) {
                const QChar next = commandLine.at(i + 1);
                if (next == u'"' || next == u'`' || next == u'$' || next == u'\\') {
                    current += next;
                    ++i;
                    continue;
                }
            }
            if (c == u'"')
                quoted = false;
            else
                current += c;
        } else if (c == u' ' || c == u'\t' || c == u'\n' || c == u'\r') {
            if (inArgument) finish();
            inArgument = false;
        } else if (c == u'"') {
            quoted = true;
            wasQuoted = true;
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (quoted) return std::nullopt;
    if (inArgument) finish();
    return args;
}

Started start(const QStringList &argv)
{
    Started result;
    if (argv.isEmpty() || argv.first().isEmpty()) {
        result.error = ENOENT;
        return result;
    }
    std::vector<QByteArray> encoded;
    encoded.reserve(argv.size());
    for (const QString &a : argv) {
        if (a.contains(QChar(u'\0'))) {
            result.error = EINVAL; // an argument cannot carry a NUL: refuse rather than cut it
            return result;
        }
        encoded.push_back(QFile::encodeName(a));
    }
    std::vector<char *> raw;
    for (QByteArray &a : encoded)
        raw.push_back(a.data());
    raw.push_back(nullptr);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The child starts with the default signal handling and no blocked signals, whatever ours are.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const QByteArray program = programPath(argv.first());
    const int rc = program.contains('/')
                       ? ::posix_spawn(&pid, program.constData(), nullptr, &attr, raw.data(), environ)
                       : ::posix_spawnp(&pid, program.constData(), nullptr, &attr, raw.data(), environ);
    posix_spawnattr_destroy(&attr);
    if (rc != 0) {
        result.error = rc;
        return result;
    }
    // Our own child, not yet waited for: its identifier cannot have been reused.
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0) {
        result.error = errno;
        ::waitpid(pid, nullptr, WNOHANG);
        result.pid = pid;
        return result;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    Child &child = children()[fd];
    child.pid = pid;
    if (canUseEventLoop()) {
        child.notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(child.notifier.get(), &QSocketNotifier::activated, child.notifier.get(),
                         [fd] { reap(fd); });
    }
    result.pid = pid;
    result.handle = fd;
    return result;
}

std::optional<qint32> exitCode(int handle)
{
    auto it = children().find(handle);
    if (it == children().end() || it->second.released) return std::nullopt;
    reap(handle);
    return children().at(handle).code;
}

void release(int handle)
{
    auto it = children().find(handle);
    if (it == children().end()) return;
    it->second.released = true;
    if (it->second.ended || reap(handle)) {
        const auto still = children().find(handle); // reap may have let go of it already
        if (still != children().end() && still->second.waiters == 0) forget(handle);
        return;
    }
    // A handler let it go inside a wait on it (the close of a program someone waits for): the
    // wait ends the release once the program ends or the wait is cancelled.
    if (it->second.waiters > 0) return;
    // Still running, and nobody will ask about it again: no event loop may ever run here (a
    // script), so a thread of its own waits for its end, reaps it and closes its pidfd. The
    // table lets go of the handle first; from now on only that thread touches it.
    if (it->second.notifier) {
        it->second.notifier->setEnabled(false);
        it->second.notifier.release()->deleteLater();
    }
    children().erase(it);
    std::thread([handle] {
        siginfo_t info{};
        while (::waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(handle), &info, WEXITED) != 0 &&
               errno == EINTR) {
        }
        ::close(handle);
    }).detach();
}

std::optional<qint32> exitCodeWithin(int handle, int milliseconds)
{
    const std::optional<qint32> now = exitCode(handle);
    if (!now || *now != kStillActive) return now;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                .count();
        if (left <= 0) break;
        pollfd p{handle, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready > 0 || (ready < 0 && errno != EINTR)) break;
    }
    return exitCode(handle);
}

void waitForExit(int handle, const std::function<bool()> &cancelled)
{
    auto entry = children().find(handle);
    if (entry == children().end() || entry->second.released) return;
    ++entry->second.waiters;
    waitWhileRunning(handle, cancelled);
    // The handle cannot have left the table while a wait was counted on it.
    Child &child = children().at(handle);
    if (--child.waiters == 0 && child.released) {
        child.released = false;
        release(handle);
    }
}

void cancelWaits()
{
    for (const QPointer<QEventLoop> &loop : std::as_const(waits()))
        if (loop) loop->quit();
}

} // namespace vexl::process
