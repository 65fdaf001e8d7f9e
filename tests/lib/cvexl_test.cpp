#include "support/fixtures.h"

#include "vexl/cerr.h"
#include "vexl/creg.h"
#include "vexl/cvexl.h"

#include "platform/app/application.h"
#include "platform/errors/errors.h"

#include <gtest/gtest.h>

using namespace vexl;

namespace {

std::shared_ptr<Application> makeApp(const QString &title, qint16 major, qint16 minor)
{
    return std::make_shared<Application>(Application::Identity{title, major, minor, 0, {}, {}});
}

TEST(CVEXLInit, ProgramIdentityIsTitleBlankMajorDotMinor)
{
    vexl::testing::TempStore store;
    const struct
    {
        QString title;
        qint16 major, minor;
        QString key;
    } cases[] = {
        {QStringLiteral("RAZIVIRI60"), 6, 0, QStringLiteral("Software\\VEXL\\RAZIVIRI60 6.0")},
        {QStringLiteral("RAZIVIRI60"), 6, 12, QStringLiteral("Software\\VEXL\\RAZIVIRI60 6.12")},
        {QString(), 1, 0, QStringLiteral("Software\\VEXL\\ 1.0")},
    };
    for (const auto &c : cases) {
        CVEXL main;
        main.Init(makeApp(c.title, c.major, c.minor));
        EXPECT_EQ(CReg::programKey({}, {}), c.key);
    }
}

TEST(CVEXLInit, EachInitReplacesTheApplicationAndAForeignObjectIsRefused)
{
    CVEXL main;
    main.Init(makeApp(QStringLiteral("First"), 1, 0));
    main.Init(makeApp(QStringLiteral("Second"), 2, 5));
    EXPECT_EQ(CReg::programKey(QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("Software\\VEXL\\Second 2.5\\S\\K"));

    try {
        main.Init(std::make_shared<CErr>());
        ADD_FAILURE() << "a non-application object was taken";
    } catch (const Error &e) {
        EXPECT_EQ(e.number(), err::TypeMismatch);
    }
    EXPECT_EQ(CReg::programKey({}, {}), QStringLiteral("Software\\VEXL\\Second 2.5"));
    // The raised default source follows the application kept by Init.
    CErr err;
    try {
        err.Raise(5);
    } catch (const Error &e) {
        EXPECT_EQ(e.source(), QStringLiteral("Second"));
    }
}

TEST(CVEXLMessages, WithoutAMessageDatabaseEveryNumberAnswersTheSameText)
{
    vexl::testing::TempStore store;
    auto first = std::make_unique<CVEXL>();
    first->Init(makeApp(QStringLiteral("RAZIVIRI60"), 6, 0));
    auto second = std::make_unique<CVEXL>();
    first.reset();
    for (qint32 n : {0, 2, 5, 1000, -1})
        EXPECT_EQ(second->WindowsErrorMessage(n), QStringLiteral("* Unable to open ZARE_Rir *"));
}

} // namespace
