#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "session/identity.h"
#include "session/module1.h"
#include "windows/application.h"
#include "windows/frmmain.h"

int main(int argc, char **argv)
{
    rosary::RosaryApplication qapp(argc, argv);
    try {
        rosary::Module1::StartLibrary(std::make_shared<vexl::Application>(rosary::programIdentity(), true));
        rosary::Module1::LoadSettings();

        rosary::frmMain main;
        // Logging out or a kill ends the program as closing its window does: the session is saved.
        qapp.handleTerminationSignals([&main] { main.close(); });
        QObject::connect(&qapp, &QGuiApplication::commitDataRequest, &main, [&main] { main.close(); });
        main.show();
        const int code = qapp.exec();
        rosary::Module1::ReleaseLibraryObjects();
        return code;
    } catch (const vexl::Error &e) {
        vexl::setCurrentError(e);
        rosary::reportFatalError(QStringLiteral("RAZIVIRI60"), e.number(), e.description());
    }
}
