// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/application.h"

#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "platform/ui/qtdialogs.h"
#include "session/module1.h"
#include "windows/accessible.h"
#include "windows/programstyle.h"

#include <QDir>
#include <QFontDatabase>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace rosary {

RosaryApplication::RosaryApplication(int &argc, char **argv)
    : QApplication(argc, argv), m_fontDatabaseReader([] { QFontDatabase::families(); })
{
    ProgramStyle::useWhereFusion();
    vexl::useQtDialogs();
    installAccessibility();
    // A Wayland compositor knows a window's program only by this id: with it the dock finds the
    // desktop entry, its name and its icon.
    setDesktopFileName(QStringLiteral(ROSARY_APP_ID));
}

void RosaryApplication::awaitFontDatabase()
{
    if (m_fontDatabaseReader.joinable()) m_fontDatabaseReader.join();
}

namespace {
int g_signalWriteEnd = -1;

// Only the program's own output: flushing every stream would wait for each one's lock, and a
// library's reader thread (the speech service's) holds the lock of its socket's stream while it
// waits for a message, so the end would wait for ever.
void flushOwnStreams()
{
    std::fflush(stdout);
    std::fflush(stderr);
}

void onTerminationSignal(int signal)
{
    const char byte = static_cast<char>(signal);
    // Nothing else is safe in a signal handler; the event loop reads the byte.
    [[maybe_unused]] const ssize_t written = ::write(g_signalWriteEnd, &byte, 1);
}
} // namespace

void RosaryApplication::endProgram()
{
    // The session is saved by now. Tearing down the windows and Qt could only delay the end (and
    // an exit() asked inside a nested loop would leave the outer one running), so the process ends
    // here, once the store and the instance lock are let go.
    Module1::ReleaseLibraryObjects();
    if (const auto app = vexl::Application::current()) app->releaseInstanceLock();
    flushOwnStreams();
    std::_Exit(0);
}

namespace {
const QByteArray ShowRequest = "show\n";
}

QString instanceSocketPath(const vexl::Application &app)
{
    QString folder = vexl::Application::runtimeFolder();
    if (folder.isEmpty()) folder = QDir::tempPath();
    return folder + QStringLiteral("/%1-%2.socket").arg(app.exeName(), QString::number(::getuid()));
}

bool handOverToRunningInstance(const QString &socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(2000)) return false;
    socket.write(ShowRequest);
    if (!socket.waitForBytesWritten(2000)) return false;
    // The running instance answers once it has taken the request.
    return socket.waitForReadyRead(5000) && socket.readAll().startsWith("ok");
}

void RosaryApplication::listenForLaterStarts(const QString &socketPath, std::function<void()> onShow)
{
    m_onLaterStart = std::move(onShow);
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket file still there was left by an instance that died.
    if (!server->listen(socketPath)) {
        QLocalServer::removeServer(socketPath);
        if (!server->listen(socketPath)) return;
    }
    connect(server, &QLocalServer::newConnection, this, [this, server] {
        while (QLocalSocket *peer = server->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (!peer->readAll().startsWith(ShowRequest.trimmed())) return;
                peer->write("ok\n");
                peer->flush();
                if (m_onLaterStart) m_onLaterStart();
            });
        }
    });
}

void RosaryApplication::handleTerminationSignals(std::function<void()> onRequest)
{
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return;
    g_signalWriteEnd = fds[0];
    m_onTermination = std::move(onRequest);
    auto *notifier = new QSocketNotifier(fds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, fd = fds[1]] {
        char byte = 0;
        if (::read(fd, &byte, 1) == 1 && m_onTermination) m_onTermination();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGHUP, SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

void reportFatalError(const QString &title, qint32 number, const QString &description)
{
    // Logging out or a kill while the report is up ends the program as the report's OK does: with
    // the error's status and nothing saved. The main window may be gone already, and a session
    // that failed to load must not be written back.
    if (auto *app = dynamic_cast<RosaryApplication *>(QCoreApplication::instance())) {
        // The report's text needs the fonts, and the end below must not find the reader running.
        app->awaitFontDatabase();
        app->setTerminationRequest([] {
            // At once, as the program ends after a save: the windows and Qt are not torn down from
            // inside the report's loop.
            if (const auto current = vexl::Application::current()) current->releaseInstanceLock();
            flushOwnStreams();
            std::_Exit(1);
        });
    }
    vexl::MessageBoxRequest box;
    box.title = title;
    box.text = QStringLiteral("Run-time error '%1':\n\n%2").arg(number).arg(description);
    box.icon = vexl::MsgIcon::Critical;
    vexl::Dialogs::instance().messageBox(box);
    std::exit(1);
}

bool RosaryApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const vexl::Error &e) {
        vexl::setCurrentError(e);
        const auto app = vexl::Application::current();
        reportFatalError(app ? app->title() : QString(), e.number(), e.description());
    } catch (const std::exception &e) {
        const auto app = vexl::Application::current();
        reportFatalError(app ? app->title() : QString(), vexl::err::InternalError,
                         QString::fromLocal8Bit(e.what()));
    }
}

} // namespace rosary
