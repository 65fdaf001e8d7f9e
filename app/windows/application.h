// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <functional>
#include <optional>
#include <thread>

namespace vexl {
class Application;
}

namespace rosary {

// The program's QApplication: an error that an event handler lets through is shown in a message
// box titled with the program's title, and the program ends, as the original did.
class RosaryApplication : public QApplication
{
public:
    RosaryApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
    // Ends the program at once, in whatever event loop it runs: the library objects, the
    // instance's socket and lock are released and the process exits with `status` without running
    // what is still queued. Nothing that is not the program's own is flushed or joined: a library's
    // thread may hold its stream while it waits on a service that never answers.
    [[noreturn]] void endProgram(int status = 0);
    // Logging out (SIGHUP, SIGTERM) and Ctrl+C (SIGINT) run `onRequest` on the event loop, where it
    // may save the session; the signal handler only writes one byte to a socket pair.
    void handleTerminationSignals(std::function<void()> onRequest);
    // What a termination request does from now on (the handlers stay installed).
    void setTerminationRequest(std::function<void()> onRequest) { m_onTermination = std::move(onRequest); }

    // One program per user: the instance that holds the per-user lock listens at `socketPath`, and
    // each later start that finds it there asks it to come to the front (`onShow`).
    void listenForLaterStarts(const QString &socketPath, std::function<void()> onShow);

    // Waits until the system's font database has been read (see below). The first window waits
    // here: fontconfig reads its configuration once per caller that finds none yet, so text
    // measured before the reader is done would read it all a second time.
    void awaitFontDatabase();

private:
    std::function<void()> m_onTermination;
    // Where this instance listens for later starts; removed when it ends.
    QString m_socketPath;
    std::function<void()> m_onLaterStart;
    // Reads the system's font database while the settings, the message database and the windows
    // are opened: reading it is the longest single step of start-up. Joined before the application
    // object goes.
    std::jthread m_fontDatabaseReader;
};

// Asks the instance listening at `socketPath` to come to the front; true when it took the request,
// so this start can end without touching the settings store.
bool handOverToRunningInstance(const QString &socketPath);

// Where the instance holding the per-user lock listens: beside the lock, in the runtime folder.
QString instanceSocketPath(const vexl::Application &app);

// Whether a message box can be answered here: not without a display (offscreen, minimal), where
// a box would wait for ever.
bool canAskTheUser();

// Shows a raised error to the user, also on standard error, and ends the program with status 1.
[[noreturn]] void reportFatalError(const QString &title, qint32 number, const QString &description);

// `rosary --help` and `rosary --version`: the answer on standard output, and the exit status; no
// answer for a command line that starts the program.
std::optional<int> answerCommandLine(int argc, char **argv);

} // namespace rosary
