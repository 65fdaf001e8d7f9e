#include "vexl/cvexl.h"

#include "core/modmain.h"
#include "vexl/capp.h"
#include "vexl/cerr.h"
#include "vexl/creg.h"
#include "vexl/cutil.h"
#include "vexl/vexl.h"

#include "platform/errors/errors.h"

namespace vexl {

using namespace modMain;

namespace {
// The original's development environment has no counterpart on this platform, so the test for
// it always answers false.
bool runningInDevelopmentEnvironment()
{
    return false;
}
} // namespace

CVEXL::CVEXL()
{
    ensureLoaded();
    releaseSharedInstances();
}

CVEXL::~CVEXL() = default;

void CVEXL::Init(const std::shared_ptr<Object> &pApp)
{
    auto app = std::dynamic_pointer_cast<Application>(pApp);
    if (!app) fail(err::TypeMismatch);
    gApp() = app;
    // The kept application names the source of every error raised without one, whether the
    // library's own code or the platform's conversions inside a member raise it.
    Application::setCurrent(app);
    gProgramID() = app->title() + u' ' + QString::number(app->major()) + u'.' + QString::number(app->minor());
    gInDesign() = runningInDevelopmentEnvironment();
}

QString CVEXL::WindowsErrorMessage(qint32) const
{
    // The message database opens with the database layer; until one is open every number
    // answers this.
    return QStringLiteral("* Unable to open ZARE_Rir *");
}

const DispatchTable &CVEXL::dispatchTable() const
{
    static const DispatchTable table =
        Members<CVEXL>(QStringLiteral("CVEXL"))
            .method("Init", &CVEXL::Init, {ref("pApp")})
            .get("WindowsErrorMessage", &CVEXL::WindowsErrorMessage, {ref("lErrNo")})
            .table();
    return table;
}

void registerClasses()
{
    ClassRegistry::add(QStringLiteral("CVEXL"), [] { return std::make_shared<CVEXL>(); });
    ClassRegistry::add(QStringLiteral("CApp"), [] { return std::make_shared<CApp>(); });
    ClassRegistry::add(QStringLiteral("CErr"), [] { return std::make_shared<CErr>(); });
    ClassRegistry::add(QStringLiteral("CReg"), [] { return std::make_shared<CReg>(); });
    ClassRegistry::add(QStringLiteral("CShell1"), [] { return std::make_shared<CShell1>(); });
    ClassRegistry::add(QStringLiteral("CUtil"), [] { return std::make_shared<CUtil>(); });
}

} // namespace vexl
