#include "windows/application.h"

#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "platform/ui/qtdialogs.h"

#include <cstdlib>

namespace rosary {

RosaryApplication::RosaryApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    vexl::useQtDialogs();
}

void RosaryApplication::endProgram()
{
    exit(0);
}

void reportFatalError(const QString &title, qint32 number, const QString &description)
{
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
