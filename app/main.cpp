#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "session/identity.h"
#include "session/module1.h"
#include "windows/application.h"
#include "windows/frmmain.h"

int main(int argc, char **argv)
{
    // A session without a runtime folder gets a private one, instead of Qt's warning at every start.
    vexl::Application::provideRuntimeFolder();
    rosary::RosaryApplication qapp(argc, argv);
    try {
        auto application = std::make_shared<vexl::Application>(rosary::programIdentity(), true);
        // One rosary per user: a second start brings the running one to the front and ends before it
        // reads or writes the session, which the running one owns.
        const QString socketPath = rosary::instanceSocketPath(*application);
        if (application->prevInstance() && rosary::handOverToRunningInstance(socketPath)) return 0;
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
        rosary::Module1::StartLibrary(application);
        rosary::Module1::LoadSettings();

        rosary::frmMain main;
        // Logging out or a kill ends the program as closing its window does: the session is saved.
        qapp.handleTerminationSignals([&main] { main.close(); });
        QObject::connect(&qapp, &QGuiApplication::commitDataRequest, &main, [&main] { main.close(); });
        mainWindow = &main;
        main.show();
        const int code = qapp.exec();
        rosary::Module1::ReleaseLibraryObjects();
        return code;
    } catch (const vexl::Error &e) {
        vexl::setCurrentError(e);
        rosary::reportFatalError(QStringLiteral("RAZIVIRI60"), e.number(), e.description());
    }
}
