#include "session/identity.h"
#include "windows/application.h"
#include "windows/frmmain.h"

#include "vexl/vexl.h"

#include "platform/app/application.h"
#include "platform/errors/errors.h"

int main(int argc, char **argv)
{
    rosary::RosaryApplication qapp(argc, argv);
    try {
        auto app = std::make_shared<vexl::Application>(rosary::programIdentity(), true);
        vexl::Application::setCurrent(app);
        vexl::CVEXL vexlMain;
        vexlMain.Init(app);

        rosary::frmMain main;
        main.show();
        return qapp.exec();
    } catch (const vexl::Error &e) {
        vexl::setCurrentError(e);
        rosary::reportFatalError(QStringLiteral("RAZIVIRI60"), e.number(), e.description());
    }
}
