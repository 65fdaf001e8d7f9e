// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// Starting programs by association or command line, waiting for them, their windows.
#include "core/modmain.h"
#include "platform/clock/clock.h"
#include "platform/process/process.h"
#include "platform/shell/associations.h"
#include "platform/shell/paths.h"
#include "platform/x11/windows.h"
#include "vexl/creg.h"
#include "vexl/cshell1.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <cmath>
#include <time.h>

namespace vexl {

using namespace modMain;

namespace {

// The arguments of the last command line built, for a start that reuses it.
QStringList &lastArguments()
{
    static QStringList args;
    return args;
}

qint32 secondsSinceMidnight()
{
    return static_cast<qint32>(std::nearbyint(Clock::instance().timer()));
}

QString classesRootDefault(const QString &key)
{
    return gReg().Value(HKEY_CLASSES_ROOT, key, QString(), Variant(QString())).toString();
}

// The scheme of an address, when the text before its first colon is one. The list is searched as
// text, pieces of it count too; https is today's web and counts as well, as itself only.
QString addressScheme(const QString &file)
{
    const qsizetype colon = file.indexOf(u':');
    if (colon < 0) return {};
    const QString scheme = file.left(colon);
    const QString lower = scheme.toLower();
    return (scheme.size() >= 3 && QStringLiteral("http file ftp gopher news mailto ").contains(lower)) ||
                   lower == u"https"
               ? scheme
               : QString();
}

// How long the desktop's opener may take to say that nothing can open an address or file. It
// usually hands over and ends at once; one that runs the program itself is still running then,
// and that program has started.
constexpr int kOpenerVerdictMs = 2000;

// The arguments to start for a registered command and a file or address: the command split into
// its arguments first, then the file put into each argument that holds "%1" (or added as the last
// argument when none does), so no name can add an argument or run a command of its own.
std::optional<QStringList> argumentsFor(const QString &command, const QString &file)
{
    std::optional<QStringList> args = process::splitArguments(command);
    if (!args || args->isEmpty()) return std::nullopt;
    bool placed = false;
    for (QString &a : *args) {
        if (a.contains(QStringLiteral("%1"))) {
            a.replace(QStringLiteral("%1"), file);
            placed = true;
        }
    }
    if (!placed) args->append(file);
    return args;
}

// A program is started by the name its command gives; a name in the interface's path form is
// made this system's own.
void nativeProgram(QStringList &args)
{
    QString &program = args.first();
    if (program.contains(u'\\') || (program.size() > 2 && program.at(1) == u':'))
        program = paths::nativePath(program);
}

// The first top-level window of a process, front to back, that has no owner and is visible.
qint32 mainWindowOf(qint32 pid)
{
    for (quint32 window : x11::topLevelWindows())
        if (x11::processOf(window) == pid && !x11::hasOwner(window) && x11::isVisible(window))
            return static_cast<qint32>(window);
    return 0;
}

// The window of a started program usually appears after the start returns: look again for a
// while on the event loop, record it when the launch state still describes that start, and give
// it the window state asked for.
void watchForWindow(qint32 pid, qint32 focus)
{
    if (!x11::available() || !QCoreApplication::instance() ||
        QCoreApplication::instance()->thread() != QThread::currentThread())
        return;
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(50);
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pid, focus, tries] {
        LaunchState &s = launchState();
        if (s.processId != pid || ++*tries > 400) {
            timer->deleteLater();
            return;
        }
        // Not through a new shell object: creating one clears the launched flag.
        const qint32 window = mainWindowOf(pid);
        if (window == 0) return;
        if (s.window == 0) s.window = window;
        x11::applyShowState(static_cast<quint32>(window), focus);
        timer->deleteLater();
    });
    timer->start();
}

} // namespace

QString CShell1::AssociatedRunCommand(const QString &lpFile, const QString &lpOperation)
{
    const QString scheme = addressScheme(lpFile);
    QString cls;
    if (!scheme.isEmpty()) {
        if (!classesRootDefault(scheme).isEmpty()) cls = scheme;
    } else {
        const qsizetype dot = lpFile.lastIndexOf(u'.');
        cls = classesRootDefault(dot < 0 ? lpFile : lpFile.mid(dot));
    }
    if (!cls.isEmpty())
        return classesRootDefault(cls + QStringLiteral("\\shell\\") + lpOperation +
                                  QStringLiteral("\\command"));
    // Nothing in the store: the desktop's own associations open files and addresses.
    if (lpOperation.compare(QStringLiteral("open"), Qt::CaseInsensitive) != 0) return {};
    const QString fromDesktop = associations::desktopCommand(lpFile, scheme.isEmpty() ? QString() : scheme);
    return fromDesktop.isEmpty() ? associations::openerCommand() : fromDesktop;
}

bool CShell1::Execute(qint32 dwMethod, const QString &lpOperation, const QString &lpFile,
                      const QString &lpDirectory, qint32 dwFocus)
{
    LaunchState &s = launchState();
    s.cancel = false;
    std::optional<QStringList> args;
    bool throughOpener = false;
    try {
        if (dwMethod == EXECUTE_BY_ASSOCIATION) {
            const QString command = AssociatedRunCommand(lpFile, lpOperation);
            throughOpener = !command.isEmpty() && command == associations::openerCommand();
            s.commandLine = command;
            if (!command.isEmpty()) {
                // The recorded line reads as the command with the name in place; what starts is
                // the argument list built from the command, not this text.
                if (command.contains(QStringLiteral("%1")))
                    s.commandLine.replace(QStringLiteral("%1"), lpFile);
                else
                    s.commandLine += QStringLiteral(" \"") + lpFile + u'"';
                args = argumentsFor(command, lpFile);
            }
        } else if (dwMethod == EXECUTE_BY_COMMAND_LINE) {
            s.commandLine = lpFile;
            args = process::splitArguments(lpFile);
        } else {
            // The previous command again, as the arguments it was started with: the recorded line
            // has the name pasted in and cannot be split back safely.
            args = lastArguments();
        }
    } catch (const Error &) {
        s.launched = false;
        return false;
    }
    s.launched = false;
    lastArguments() = args.value_or(QStringList());
    if (s.commandLine.isEmpty()) return false;
    if (!lpDirectory.isEmpty() && !QDir::setCurrent(paths::nativePath(lpDirectory))) return false;
    s.startTime = secondsSinceMidnight();
    if (!args || args->isEmpty() || !x11::isValidShowState(dwFocus)) return false;
    nativeProgram(*args);
    const process::Started started = process::start(*args);
    if (started.pid == 0) return false;
    s.processId = started.pid;
    if (started.handle < 0) return false;
    // The previous start's handle is overwritten here; give it up so it does not stay open.
    if (s.processHandle > 0 && s.processHandle != started.handle) process::release(s.processHandle);
    s.processHandle = started.handle;
    // The opener ends with a status of its own when nothing could open the name (xdg-open: 3 no
    // tool, 4 the action failed): then nothing was started for the caller.
    if (throughOpener) {
        const std::optional<qint32> code = process::exitCodeWithin(started.handle, kOpenerVerdictMs);
        if (code && *code != process::kStillActive && *code != 0) return false;
    }
    s.window = HwndFromShell(started.pid);
    if (s.window != 0)
        x11::applyShowState(static_cast<quint32>(s.window), dwFocus);
    else
        watchForWindow(started.pid, dwFocus);
    s.launched = true;
    return true;
}

void CShell1::WaitUntilAppCloses()
{
    LaunchState &s = launchState();
    if (!s.launched) return;
    if (s.processHandle >= 1 && !s.cancel) process::waitForExit(s.processHandle, [&s] { return s.cancel; });
    s.endTime = secondsSinceMidnight();
}

void CShell1::CloseApp()
{
    LaunchState &s = launchState();
    if (!s.launched) return;
    if (s.window != 0 && x11::exists(static_cast<quint32>(s.window))) {
        s.endTime = secondsSinceMidnight();
        x11::requestClose(static_cast<quint32>(s.window));
        process::release(s.processHandle);
    }
    s.launched = false;
}

qint32 CShell1::AppTime()
{
    return launchState().endTime - launchState().startTime;
}

qint32 CShell1::hWnd() const
{
    return launchState().window;
}

qint32 CShell1::hProcess() const
{
    return launchState().processId;
}

qint32 CShell1::hProcessId() const
{
    return launchState().processHandle;
}

QString CShell1::CommandLine() const
{
    return launchState().commandLine;
}

bool CShell1::AppWasInstanced() const
{
    return launchState().launched;
}

void CShell1::Cancel()
{
    launchState().cancel = true;
    process::cancelWaits();
}

Variant CShell1::ShellExecuteEx(qint32 Method, QString lpFilename, qint32 dwFocus, bool bWaitFlag)
{
    if (launchState().launched) CloseApp();
    bool started = Execute(Method, QStringLiteral("open"), lpFilename, QString(), dwFocus);
    if (!started) started = Execute(Method, QStringLiteral("play"), lpFilename, QString(), dwFocus);
    if (!started) return Variant(false);
    if (bWaitFlag) WaitUntilAppCloses();
    return Variant(true);
}

QString CShell1::GetTitle()
{
    const LaunchState &s = launchState();
    if (!s.launched) return {};
    QString text = x11::title(static_cast<quint32>(s.window)).left(254);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0) text.truncate(nul);
    return text.toUpper();
}

void CShell1::SetTitle(const QString &newtitle)
{
    x11::setTitle(static_cast<quint32>(launchState().window), newtitle);
}

void CShell1::Sleep(qint32 dwMilliseconds)
{
    if (dwMilliseconds <= 0) return;
    timespec t{dwMilliseconds / 1000, static_cast<long>(dwMilliseconds % 1000) * 1000000L};
    while (::nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

qint32 CShell1::HwndFromShell(qint32 ProcessX)
{
    LaunchState &s = launchState();
    s.foundWindow = 0;
    s.foundWindow = mainWindowOf(ProcessX);
    return s.foundWindow;
}

} // namespace vexl
