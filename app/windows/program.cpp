// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/program.h"

#include "platform/app/application.h"
#include "platform/dialogs/dialogs.h"
#include "platform/errors/errors.h"
#include "session/identity.h"
#include "session/module1.h"
#include "vexl/messages.h"
#include "windows/application.h"
#include "windows/frmmain.h"
#include "windows/frmpic.h"
#include "windows/translations.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>
#include <chrono>

namespace rosary {

namespace {

// A fresh machine needs no set-up: the message database that comes with the program is named in
// the store unless the user named one there already. A named file that is gone (an installation
// moved or removed) is replaced, or the messages would stay lost. A store that cannot be read keeps
// the program from nothing: the messages are then missing, as with no database at all.
void registerOwnMessageDatabase()
{
    try {
        const QString registered = vexl::registeredMessageDatabase();
        vexl::registerMessageDatabase(vexl::installedMessageDatabase(),
                                      !registered.isEmpty() && !QFileInfo(registered).isFile());
    } catch (const vexl::Error &) {
        vexl::clearError();
    }
}

// How long a start that finds another instance keeps trying to hand over to it.
constexpr std::chrono::seconds kHandOverTime{10};

void tellAnotherRunsWithoutAnswer()
{
    const QString text = QStringLiteral("rosary is already running but does not answer; this start ends.");
    SayOnStandardError(text);
    if (!canAskTheUser()) return;
    // The box in the desktop's language; standard error keeps the words scripts look for.
    InstallTranslations(QLocale::system());
    vexl::MessageBoxRequest box;
    box.title = programIdentity().title;
    box.text = QCoreApplication::translate("rosary::Program",
                                           "rosary is already running but does not answer; this start ends.");
    box.icon = vexl::MsgIcon::Exclamation;
    vexl::Dialogs::instance().messageBox(box);
}

} // namespace

int runRosary(RosaryApplication &qapp, const std::function<void(QWidget &mainWindow)> &shown,
              const std::function<std::unique_ptr<vexl::speech::Speech>()> &speech)
{
    try {
        auto application = std::make_shared<vexl::Application>(programIdentity(), true);
        // One rosary per user: a second start brings the running one to the front and ends before it
        // reads or writes the session, which the holder of the lock owns.
        const QString socketPath = instanceSocketPath(*application);
        if (application->prevInstance()) {
            // The holder may not listen yet (it started a moment ago) or be ending: this start asks
            // again, or takes the lock once it is free, for a while; then it gives up rather than run
            // beside the holder.
            const QDeadlineTimer deadline(kHandOverTime);
            for (;;) {
                if (handOverToRunningInstance(socketPath)) return 0;
                if (deadline.hasExpired()) {
                    tellAnotherRunsWithoutAnswer();
                    return 1;
                }
                QThread::msleep(100);
                application = std::make_shared<vexl::Application>(programIdentity(), true);
                if (!application->prevInstance()) break;
            }
        }
        // Listening from here on, so a start while this one is still loading finds it too.
        QWidget *mainWindow = nullptr;
        qapp.listenForLaterStarts(socketPath, [&mainWindow] {
            QWidget *front = QApplication::activeModalWidget();
            if (!front) front = mainWindow;
            if (!front) return;
            if (front->isMinimized()) front->showNormal();
            front->raise();
            front->activateWindow();
        });
        // Before any window: each takes its texts in the desktop's language as it is made.
        InstallTranslations(QLocale::system());
        registerOwnMessageDatabase();
        Module1::StartLibrary(application);
        Module1::LoadSettings();

        // The greeting picture is decoded here, while the font database is still being read.
        frmPic::prepareFirstPicture();
        qapp.awaitFontDatabase();
        frmMain main;
        // No engine is made until someone asks for speech; then it comes up off this thread.
        if (speech) main.setSpeechMaker(speech);
        // Logging out or a kill ends the program as closing its window does: the session is saved.
        qapp.handleTerminationSignals([&main] { main.close(); });
        QObject::connect(&qapp, &QGuiApplication::commitDataRequest, &main, [&main] { main.close(); });
        mainWindow = &main;
        main.show();
        if (shown) shown(main);
        const int code = qapp.exec();
        Module1::ReleaseLibraryObjects();
        return code;
    } catch (const vexl::Error &e) {
        vexl::setCurrentError(e);
        reportFatalError(QStringLiteral("RAZIVIRI60"), e.number(), e.description());
    }
}

} // namespace rosary
