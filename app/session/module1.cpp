// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/module1.h"

#include "platform/app/application.h"
#include "platform/clock/clock.h"
#include "platform/errors/errors.h"
#include "platform/shell/paths.h"
#include "platform/store/store.h"
#include "platform/variant/variant.h"
#include "session/identity.h"
#include "vexl/capp.h"
#include "vexl/cerr.h"
#include "vexl/chelp.h"
#include "vexl/creg.h"
#include "vexl/cshell1.h"
#include "vexl/cutil.h"
#include "vexl/cvexl.h"

#include <QDate>
#include <algorithm>
#include <cmath>
#include <limits>

namespace rosary::Module1 {

SessionSettings Settings;
SessionSettings StartSettings;
Preferences Options;
bool HighContrastChosen = false;

namespace {

const QString kSection = QStringLiteral(".Defaults");

std::shared_ptr<vexl::CVEXL> g_vexl;
std::shared_ptr<vexl::CReg> g_reg;
std::shared_ptr<vexl::CUtil> g_util;
std::shared_ptr<vexl::CApp> g_app;
std::shared_ptr<vexl::CHelp> g_help;
std::shared_ptr<vexl::CShell1> g_shell;

// The range of dates the calendar knows: 1 January 100 to 31 December 9999.
constexpr double kFirstDate = -657434.0;
constexpr double kLastDate = 2958465.0;

// The first day this program can have started a novena on: it was written for Windows 95. A stored
// start before it, or more than a year before today, comes only from damaged settings (an all-zero
// record starts on 30 December 1899).
const QDate kFirstNovenaDate(1995, 1, 1);

// A stored value as the reader can take it, or the default. A value stored with a type the reader
// does not expect (a number of the wrong width, for one) makes ReadReg raise; the program must
// still start, so that value starts from its default and is written back clean on exit.
vexl::Variant readValue(const QString &name, const QString &fallback)
{
    try {
        // A number of another length than four bytes makes the library's reader show its box and
        // answer 0; at start no one may be there to answer the box, and 0 is not the default.
        const std::optional<vexl::store::Value> raw = vexl::store::Store::instance().queryValue(
            vexl::store::Root::CurrentUser, vexl::CReg::programKey(kSection, QString()), name);
        if (raw &&
            (raw->type == vexl::store::ValueType::Number ||
             raw->type == vexl::store::ValueType::NumberBigEndian) &&
            !raw->data.isEmpty() && raw->data.size() != 4) {
            SayOnStandardError(
                QStringLiteral(
                    "the stored value \"%1\" is a number of %2 bytes instead of 4; its default is used")
                    .arg(name)
                    .arg(raw->data.size()));
            return vexl::Variant(fallback);
        }
        return Reg().ReadReg(kSection, QString(), name, fallback);
    } catch (const vexl::Error &e) {
        vexl::clearError();
        SayOnStandardError(QStringLiteral("the stored value \"%1\" cannot be read (%2); its default is used")
                               .arg(name, e.description()));
        return vexl::Variant(fallback);
    }
}

bool isByteString(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
}

// A binary value as the records need it. Anything that is not a byte string (a number, or text
// with characters beyond one byte, stored by hand or by another program) reads as the default:
// it could neither be decoded nor written back. A short value is filled with zero bytes.
QString readBinary(const QString &name, const QString &fallback, qsizetype size)
{
    const vexl::Variant value = readValue(name, fallback);
    QString text = value.isString() || value.isEmpty() ? value.toString() : fallback;
    if (!isByteString(text)) text = fallback;
    if (text.size() < size) text.append(QString(size - text.size(), QChar(u'\0')));
    return text;
}

qint16 readWhichMystery()
{
    const vexl::Variant value = readValue(QStringLiteral("whichmystery"), QStringLiteral("1"));
    // Text that is no number, or a number beyond 16 bits, would stop the program before its window
    // shows; only 1 to 4 name a set of mysteries.
    qint16 which = 1;
    try {
        which = value.toInteger();
    } catch (const vexl::Error &) {
        vexl::clearError();
        return 1;
    }
    return which >= 1 && which <= 4 ? which : 1;
}

// A yes-or-no choice stored as a Boolean word, -1 or 0. Anything else was not written by the
// program and reads as the default, off.
bool readFlag(const QString &name)
{
    const vexl::Variant value = readValue(name, QStringLiteral("0"));
    try {
        return value.toInteger() == kTrue;
    } catch (const vexl::Error &) {
        vexl::clearError();
        return false;
    }
}

// The zoom in percent; a number that is none of the steps (or no number) reads as 100.
qint16 readZoom()
{
    const vexl::Variant value = readValue(QStringLiteral("zoom"), QStringLiteral("100"));
    try {
        const qint16 zoom = value.toInteger();
        return Preferences::isZoomStep(zoom) ? zoom : Preferences::NormalZoom;
    } catch (const vexl::Error &) {
        vexl::clearError();
        return Preferences::NormalZoom;
    }
}

// A whole number stored by the program, within [lowest, highest]; anything else (no number, out
// of range) reads as `fallback`.
qint32 readNumber(const QString &name, qint32 lowest, qint32 highest, qint32 fallback)
{
    const vexl::Variant value = readValue(name, QString::number(fallback));
    try {
        const qint32 number = value.toLong();
        return number >= lowest && number <= highest ? number : fallback;
    } catch (const vexl::Error &) {
        vexl::clearError();
        return fallback;
    }
}

// A text stored by the program; a value of another kind reads as empty.
QString readText(const QString &name)
{
    const vexl::Variant value = readValue(name, QString());
    return value.isString() ? value.toString() : QString();
}

void writeFlag(vexl::CReg &reg, const QString &name, bool value)
{
    reg.WriteReg(kSection, QString(), name, vexl::Variant(static_cast<qint32>(value ? kTrue : kFalse)), 4);
}

// Values the decoded state may carry only when damaged: an unknown mode falls back to the Normal
// rosary, and a novena whose start is no date cannot be continued, so it ends and forgets the date.
// A running novena that started before the program could have started it, or more than a year
// before `today`, would show a day in the thousands at every start: it ends too, and the record is
// repaired when the session is saved.
void repairState(RosaryStateRecord &state, double today)
{
    state.LastMode = StoredKind(KindFromStored(state.LastMode));
    if (!std::isfinite(state.NovenaStart) || state.NovenaStart < kFirstDate ||
        state.NovenaStart > kLastDate) {
        state.NovenaActive = kFalse;
        state.NovenaStart = 0;
        return;
    }
    if (state.NovenaActive == kFalse) return;
    const QDate zero(1899, 12, 30);
    const QDate start = zero.addDays(static_cast<qint64>(std::trunc(state.NovenaStart)));
    const QDate yearAgo = zero.addDays(static_cast<qint64>(std::trunc(today))).addYears(-1);
    if (start >= kFirstNovenaDate && start >= yearAgo) return;
    state.NovenaActive = kFalse;
    SayOnStandardError(
        QStringLiteral("the stored novena started on %1 cannot still be running; it has been ended")
            .arg(start.toString(Qt::ISODate)));
}

} // namespace

void StartLibrary(const std::shared_ptr<vexl::Application> &app)
{
    vexl::Application::setCurrent(app);
    g_vexl = std::make_shared<vexl::CVEXL>();
    g_app = std::make_shared<vexl::CApp>();
    g_help = std::make_shared<vexl::CHelp>();
    g_vexl->Init(app);
}

vexl::CVEXL &VEXL()
{
    if (!g_vexl) vexl::raiseStandard(vexl::err::ObjectNotSet);
    return *g_vexl;
}

void InitLibrary()
{
    VEXL().Init(vexl::Application::current());
}

vexl::CApp &App()
{
    if (!g_app) vexl::raiseStandard(vexl::err::ObjectNotSet);
    return *g_app;
}

vexl::CHelp &Help()
{
    if (!g_help) vexl::raiseStandard(vexl::err::ObjectNotSet);
    return *g_help;
}

vexl::CReg &Reg()
{
    if (!g_reg) g_reg = std::make_shared<vexl::CReg>();
    return *g_reg;
}

vexl::CUtil &Util()
{
    if (!g_util) g_util = std::make_shared<vexl::CUtil>();
    return *g_util;
}

vexl::CShell1 &Shell()
{
    if (!g_shell) g_shell = std::make_shared<vexl::CShell1>();
    return *g_shell;
}

void WireHelpFile()
{
    // The shell joins in the library's interface form ("folder\rosary.hlp"); the application object
    // and the help window take the name in this system's own form, which every file call opens.
    const QString file = vexl::paths::nativePath(
        Shell().AddPath(vexl::Variant(App().Path()), vexl::Variant(QStringLiteral("rosary.hlp"))));
    const auto app = vexl::Application::current();
    if (!app) vexl::raiseStandard(vexl::err::ObjectNotSet);
    app->setHelpFile(file);
    // Read back from the application object, which holds the program's help file for everyone.
    Help().setHelpfile(app->helpFile());
}

void ReleaseLibraryObjects()
{
    // The help object first: letting it go closes the help windows it opened.
    g_help.reset();
    g_shell.reset();
    g_app.reset();
    g_util.reset();
    g_reg.reset();
    g_vexl.reset();
}

void LoadSettings()
{
    Settings.windowstates =
        readBinary(QStringLiteral("windowstates"), DefaultWindowStates(), kWindowStatesSize);
    Settings.rosarystate =
        readBinary(QStringLiteral("rosarystate"), QString(kStateRecordSize, QChar(u'\0')), kStateRecordSize);
    Settings.lastbead =
        readBinary(QStringLiteral("lastbead"), QString(kBeadRecordSize, QChar(u'\0')), kBeadRecordSize);
    Settings.Intention = readValue(QStringLiteral("Intention"), QString()).toString();
    Settings.whichmystery = readWhichMystery();
    Settings.LastBead = DecodeBeadRecord(Settings.lastbead);
    Settings.State = DecodeStateRecord(Settings.rosarystate);
    repairState(Settings.State, Today());
    StartSettings = Settings;
    Options.luminousSchedule = readFlag(QStringLiteral("luminousschedule"));
    Options.zoom = readZoom();
    Options.fitToWindow = readFlag(QStringLiteral("fittowindow"));
    Options.highContrast = readFlag(QStringLiteral("highcontrast"));
    // A stored flag is a number; the empty text comes back only where none is stored.
    HighContrastChosen = !readValue(QStringLiteral("highcontrast"), QString()).toString().isEmpty();
    Options.prayAloud = readFlag(QStringLiteral("prayaloud"));
    Options.advanceAutomatically = readFlag(QStringLiteral("advanceautomatically"));
    Options.speechVoice = readText(QStringLiteral("speechvoice"));
    Options.speechRate = static_cast<qint16>(
        readNumber(QStringLiteral("speechrate"), Preferences::SlowestRate, Preferences::FastestRate, 0));
    Options.speechPause =
        readNumber(QStringLiteral("speechpause"), 0, Preferences::LongestPause, Preferences::DefaultPause);
    Options.showProgress = readFlag(QStringLiteral("showprogress"));
    Options.prayerLanguage = readText(QStringLiteral("prayerlanguage"));
}

void SaveSettings()
{
    Settings.lastbead = EncodeBeadRecord(Settings.LastBead);
    Settings.rosarystate = EncodeStateRecord(Settings.State);
    vexl::CReg &reg = Reg();
    // The five values belong together: a disk that fills or a kill halfway must leave the
    // previous session whole rather than half of each.
    vexl::store::Store::Transaction session(vexl::store::Store::instance());
    reg.WriteReg(kSection, QString(), QStringLiteral("windowstates"), vexl::Variant(Settings.windowstates),
                 3);
    reg.WriteReg(kSection, QString(), QStringLiteral("rosarystate"), vexl::Variant(Settings.rosarystate), 3);
    reg.WriteReg(kSection, QString(), QStringLiteral("lastbead"), vexl::Variant(Settings.lastbead), 3);
    reg.WriteReg(kSection, QString(), QStringLiteral("Intention"), vexl::Variant(Settings.Intention), 1);
    reg.WriteReg(kSection, QString(), QStringLiteral("whichmystery"),
                 vexl::Variant(static_cast<qint32>(Settings.whichmystery)), 4);
    writeFlag(reg, QStringLiteral("luminousschedule"), Options.luminousSchedule);
    reg.WriteReg(kSection, QString(), QStringLiteral("zoom"),
                 vexl::Variant(static_cast<qint32>(Options.zoom)), 4);
    writeFlag(reg, QStringLiteral("fittowindow"), Options.fitToWindow);
    writeFlag(reg, QStringLiteral("highcontrast"), Options.highContrast);
    writeFlag(reg, QStringLiteral("prayaloud"), Options.prayAloud);
    writeFlag(reg, QStringLiteral("advanceautomatically"), Options.advanceAutomatically);
    reg.WriteReg(kSection, QString(), QStringLiteral("speechvoice"), vexl::Variant(Options.speechVoice), 1);
    reg.WriteReg(kSection, QString(), QStringLiteral("speechrate"),
                 vexl::Variant(static_cast<qint32>(Options.speechRate)), 4);
    reg.WriteReg(kSection, QString(), QStringLiteral("speechpause"), vexl::Variant(Options.speechPause), 4);
    writeFlag(reg, QStringLiteral("showprogress"), Options.showProgress);
    reg.WriteReg(kSection, QString(), QStringLiteral("prayerlanguage"), vexl::Variant(Options.prayerLanguage),
                 1);
    if (!session.commit())
        vexl::CErr().RaiseUDErr(vexl::VEXL_ERR_REG_WRITE_ERROR,
                                QStringLiteral("ZODO_Dirivir.RegEdit.WriteReg"));
}

double Today()
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(vexl::Clock::instance().now().date()));
}

BeadRecord RestorePrayerPosition(SessionSettings &settings, double today)
{
    if (settings.State.NovenaActive != kFalse) return settings.LastBead;
    settings.State.NovenaStart = today;
    std::fill(settings.State.DayDone.begin() + 1, settings.State.DayDone.end(), kFalse);
    settings.State.LastMode = StoredKind(RosaryKind::Normal);
    BeadRecord first;
    first.BeadNo = 1;
    first.BeadIndex = 1;
    settings.LastBead = first;
    return first;
}

double TwipsToPixelsF(double twips, double dpi)
{
    return twips * dpi / TwipsPerInch;
}

double PixelsToTwipsF(double pixels, double dpi)
{
    return pixels * TwipsPerInch / dpi;
}

int TwipsToPixels(double twips, double dpi)
{
    return static_cast<int>(vexl::roundEven(TwipsToPixelsF(twips, dpi)));
}

qint16 PixelsToTwips(double pixels, double dpi)
{
    // A window larger than about 22 inches, or placed far off, cannot be stored in a 16-bit word;
    // the nearest value that fits keeps it on the same side instead of wrapping around.
    const double twips = vexl::roundEven(PixelsToTwipsF(pixels, dpi));
    return static_cast<qint16>(std::clamp(twips, double(std::numeric_limits<qint16>::min()),
                                          double(std::numeric_limits<qint16>::max())));
}

WindowPlacement PlacementFromRecord(const WindowRecord &record, double dpiX, double dpiY,
                                    const QList<QRect> &screens)
{
    const auto toRect = [dpiX, dpiY](const WindowRecord &r) {
        return QRect(TwipsToPixels(r.Left, dpiX), TwipsToPixels(r.Top, dpiY), TwipsToPixels(r.Width, dpiX),
                     TwipsToPixels(r.Height, dpiY));
    };
    QRect geometry = toRect(record);
    const bool visible =
        screens.isEmpty() ||
        std::any_of(screens.cbegin(), screens.cend(), [&](const QRect &s) { return s.intersects(geometry); });
    if (geometry.width() <= 0 || geometry.height() <= 0 || !visible)
        geometry = toRect(DecodeWindowRecord(DefaultWindowRecord(0)));
    if (screens.isEmpty()) return WindowPlacement{geometry, record.Maximized != kFalse};
    // The screen holding most of the window keeps all of it: a window stored larger than this screen
    // (a zoom chosen on a larger one) or partly off it (a position stored where the window system
    // does not tell it, as under Wayland) comes back whole inside the screen's free area.
    const auto shared = [&](const QRect &s) {
        const QRect common = s.intersected(geometry);
        return qint64(common.width()) * common.height();
    };
    const QRect area =
        *std::max_element(screens.cbegin(), screens.cend(),
                          [&](const QRect &a, const QRect &b) { return shared(a) < shared(b); });
    geometry.setSize(geometry.size().boundedTo(area.size()));
    geometry.moveLeft(std::clamp(geometry.left(), area.left(), area.right() + 1 - geometry.width()));
    geometry.moveTop(std::clamp(geometry.top(), area.top(), area.bottom() + 1 - geometry.height()));
    return WindowPlacement{geometry, record.Maximized != kFalse};
}

WindowRecord RecordFromPlacement(const QRect &geometry, WindowShowState state, double dpiX, double dpiY)
{
    WindowRecord record;
    if (state == WindowShowState::Maximized) {
        record.Maximized = kTrue;
    } else if (state == WindowShowState::Normal) {
        record.Left = PixelsToTwips(geometry.x(), dpiX);
        record.Top = PixelsToTwips(geometry.y(), dpiY);
        record.Width = PixelsToTwips(geometry.width(), dpiX);
        record.Height = PixelsToTwips(geometry.height(), dpiY);
    }
    return record;
}

} // namespace rosary::Module1
