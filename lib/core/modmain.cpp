// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "core/modmain.h"

#include "platform/database/database.h"
#include "platform/errors/errors.h"
#include "vexl/cerr.h"
#include "vexl/creg.h"
#include "vexl/cshell1.h"
#include "vexl/cutil.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace vexl::modMain {

namespace {
struct LoadState
{
    qint32 dlgBaseX = 8;
    qint32 dlgBaseY = 16;
    double twipsPerDlgUnitX = 30;
    double twipsPerDlgUnitY = 30;
};

LoadState measure();

// Measured at the first use rather than when the library starts: the measure waits for the
// font database, which start-up has better things to do than wait for.
const LoadState &loadState()
{
    static const LoadState s = measure();
    return s;
}

struct Shared
{
    std::shared_ptr<CUtil> util;
    std::shared_ptr<CErr> err;
    std::shared_ptr<CReg> reg;
    std::shared_ptr<CShell1> shell;
};

Shared &shared()
{
    static Shared s;
    return s;
}

// The system's dialog base units, packed as the original's call answers them: the average
// character width in the low 16 bits and the character height in the high 16 bits.
qint32 dialogBaseUnits()
{
    qint32 x = 8, y = 16;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        const QFontMetrics fm(QGuiApplication::font());
        x = qMax(1, fm.averageCharWidth());
        y = qMax(1, fm.height());
    }
    return (y << 16) | (x & 0xFFFF);
}

LoadState measure()
{
    LoadState s;
    const qint32 units = dialogBaseUnits();
    s.dlgBaseX = units & 0xFFFF;
    s.dlgBaseY = (units >> 16) & 0xFFFF;
    double dpiX = 96, dpiY = 96;
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (QScreen *screen = gui->primaryScreen()) {
            dpiX = screen->logicalDotsPerInchX();
            dpiY = screen->logicalDotsPerInchY();
        }
    }
    s.twipsPerDlgUnitX = (1440.0 / dpiX) * (s.dlgBaseX / 4.0);
    s.twipsPerDlgUnitY = (1440.0 / dpiY) * (s.dlgBaseY / 8.0);
    return s;
}
} // namespace

std::shared_ptr<Application> &gApp()
{
    static std::shared_ptr<Application> app;
    return app;
}

QString &gProgramID()
{
    static QString id;
    return id;
}

bool &gInDesign()
{
    static bool inDesign = false;
    return inDesign;
}

CUtil &gUtil()
{
    if (!shared().util) shared().util = std::make_shared<CUtil>();
    return *shared().util;
}

CErr &gErr()
{
    if (!shared().err) shared().err = std::make_shared<CErr>();
    return *shared().err;
}

CReg &gReg()
{
    if (!shared().reg) shared().reg = std::make_shared<CReg>();
    return *shared().reg;
}

CShell1 &gShell()
{
    if (!shared().shell) shared().shell = std::make_shared<CShell1>();
    return *shared().shell;
}

void releaseSharedInstances()
{
    // Moved out first so that an instance's end-of-life steps see the slots already empty.
    Shared old = std::move(shared());
    shared() = Shared{};
}

std::shared_ptr<db::Database> &gMsgDb()
{
    static std::shared_ptr<db::Database> database;
    return database;
}

std::shared_ptr<db::Recordset> &gMsgRs()
{
    static std::shared_ptr<db::Recordset> cursor;
    return cursor;
}

std::optional<QHash<qint32, QString>> &gMsgTexts()
{
    static std::optional<QHash<qint32, QString>> texts;
    return texts;
}

qint32 gDlgBaseX()
{
    return loadState().dlgBaseX;
}

qint32 gDlgBaseY()
{
    return loadState().dlgBaseY;
}

double gTwipsPerDlgUnitX()
{
    return loadState().twipsPerDlgUnitX;
}

double gTwipsPerDlgUnitY()
{
    return loadState().twipsPerDlgUnitY;
}

LastErrorRecord &lastErrorRecord()
{
    static LastErrorRecord record;
    return record;
}

bool &gAutoLog()
{
    static bool autoLog = false;
    return autoLog;
}

const StringTable &strings()
{
    static const StringTable table(QStringLiteral(":/vexl10/strings.txt"));
    return table;
}

void fail(qint32 number)
{
    raiseStandard(number);
}

void notAvailable(const QString &member)
{
    gErr().RaiseUDErr(101, kLibraryTitle + u'.' + member);
}

} // namespace vexl::modMain
