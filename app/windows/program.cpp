// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/program.h"

#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "session/identity.h"
#include "session/module1.h"
#include "vexl/messages.h"
#include "windows/application.h"
#include "windows/frmmain.h"
#include "windows/frmpic.h"
#include "windows/translations.h"

#include <QFileInfo>
#include <QTimer>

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

} // namespace

int runRosary(RosaryApplication &qapp, const std::function<void(QWidget &mainWindow)> &shown,
              const std::function<std::unique_ptr<vexl::speech::Speech>()> &speech)
{
    try {
        auto application = std::make_shared<vexl::Application>(programIdentity(), true);
        // One rosary per user: a second start brings the running one to the front and ends before it
        // reads or writes the session, which the running one owns.
        const QString socketPath = instanceSocketPath(*application);
        if (application->prevInstance() && handOverToRunningInstance(socketPath)) return 0;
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

        // Declared before the window, which reads through it, and so released after it.
        std::unique_ptr<vexl::speech::Speech> engine;
        // The greeting picture is decoded here, while the font database is still being read.
        frmPic::prepareFirstPicture();
        qapp.awaitFontDatabase();
        frmMain main;
        // Logging out or a kill ends the program as closing its window does: the session is saved.
        qapp.handleTerminationSignals([&main] { main.close(); });
        QObject::connect(&qapp, &QGuiApplication::commitDataRequest, &main, [&main] { main.close(); });
        mainWindow = &main;
        main.show();
        // A speech engine takes a tenth of a second or more to come up (its plug-in, the speech
        // service): the window is on the screen first, and a session that prays aloud starts
        // reading as soon as the engine is there.
        if (speech) {
            QTimer::singleShot(0, &main, [&engine, &main, &speech] {
                engine = speech();
                main.setSpeech(engine.get());
            });
        }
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
