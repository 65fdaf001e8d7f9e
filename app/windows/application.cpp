// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/application.h"

#include "platform/app/application.h"
#include "platform/dialogs/dialogs.h"
#include "platform/errors/errors.h"
#include "platform/ui/uiruntime.h"
#include "session/identity.h"
#include "session/module1.h"
#include "vexl/enums.h"
#include "windows/accessible.h"
#include "windows/programstyle.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string_view>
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

void onTerminationSignal(int signal)
{
    const char byte = static_cast<char>(signal);
    // Nothing else is safe in a signal handler; the event loop reads the byte.
    [[maybe_unused]] const ssize_t written = ::write(g_signalWriteEnd, &byte, 1);
}
} // namespace

void RosaryApplication::endProgram(int status)
{
    // The session is saved by now (or, after a fatal error, must not be). Tearing down the windows
    // and Qt could only delay the end (and an exit() asked inside a nested loop would leave the
    // outer one running), so the process ends here. A start that failed may have left the library
    // objects half made: they are let go of only after a run that went well.
    if (status == 0) Module1::ReleaseLibraryObjects();
    // The socket before the lock: a start that finds the lock free finds no socket left to try.
    if (!m_socketPath.isEmpty()) ::unlink(QFile::encodeName(m_socketPath).constData());
    if (const auto app = vexl::Application::current()) app->releaseInstanceLock();
    // Only our own streams: flushing all of them waits for the lock of any stream another
    // library's thread holds while it blocks reading (the speech service's reader does).
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(status);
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
    m_socketPath = socketPath;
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

bool canAskTheUser()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) return false;
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void reportFatalError(const QString &title, qint32 number, const QString &description)
{
    // Standard error always has it, so a start from a terminal or a script says why it ended. The box
    // keeps the library's words; the line also names the file a missing help file is looked for at.
    QString line = QStringLiteral("Run-time error '%1': %2").arg(number).arg(description);
    const auto current = vexl::Application::current();
    if (number == vexl::VEXL_OBJECT_ERROR_BASE + vexl::VEXL_HELP_MISSING && current &&
        !current->helpFile().isEmpty())
        line += QStringLiteral(": %1").arg(current->helpFile());
    SayOnStandardError(line);

    auto *app = dynamic_cast<RosaryApplication *>(QCoreApplication::instance());
    // Without a display nobody can answer a box: the program ends at once.
    if (app && canAskTheUser()) {
        // The report's text needs the fonts.
        app->awaitFontDatabase();
        // Logging out or a kill while the report is up ends the program as the report's OK does:
        // with the error's status and nothing saved. The main window may be gone already, and a
        // session that failed to load must not be written back.
        app->setTerminationRequest([app] { app->endProgram(1); });
        vexl::MessageBoxRequest box;
        box.title = title;
        // The frame in the windows' language; the description is the library's, as it gave it.
        box.text = QCoreApplication::translate("rosary::RosaryApplication", "Run-time error '%1':\n\n%2")
                       .arg(number)
                       .arg(description);
        box.icon = vexl::MsgIcon::Critical;
        vexl::Dialogs::instance().messageBox(box);
    }
    if (app) app->endProgram(1);
    std::_Exit(1);
}

std::optional<int> answerCommandLine(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            std::fputs("Usage: rosary [--help] [--version] [--remind [--days=DAYS] [--after=HH:MM]]\n"
                       "\n"
                       "A prayer aid: draws a rosary and leads through its prayers, shows the mysteries of\n"
                       "the day, keeps a nine-day novena and the session between runs.\n"
                       "\n"
                       "  -h, --help  show this text and end\n"
                       "  --version   show the program's version and end\n"
                       "  --remind    show the daily reminder's notification, if today's rosary is\n"
                       "              not yet prayed (run by the timer the Prayer Journal sets)\n"
                       "\n"
                       "Qt's own options (-platform, -display, ...) are taken as Qt documents them.\n"
                       "A second start brings the running program to the front.\n",
                       stdout);
            return 0;
        }
        if (argument == "--version") {
            const vexl::Application::Identity id = programIdentity();
            std::printf("rosary %d.%d.%d\n", id.major, id.minor, id.revision);
            return 0;
        }
    }
    return std::nullopt;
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
