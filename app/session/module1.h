// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session/records.h"

#include <QList>
#include <QRect>
#include <QString>
#include <memory>

namespace vexl {
class Application;
class CApp;
class CHelp;
class CShell1;
class CVEXL;
class CReg;
class CUtil;
} // namespace vexl

namespace rosary {

// The in-memory form of the five settings values: the three stored images, the intention, the
// set of mysteries, and the two decoded records.
struct SessionSettings
{
    QString windowstates;
    QString rosarystate;
    QString lastbead;
    QString Intention;
    qint16 whichmystery = 1;
    BeadRecord LastBead;
    RosaryStateRecord State;

    friend bool operator==(const SessionSettings &, const SessionSettings &) = default;
};

// The user's choices kept beside the five session values, each a value of its own under
// ".Defaults": they belong to the user rather than to a session, so Resume leaves them as they are,
// and a version of the program that does not know them ignores them.
struct Preferences
{
    // "Weekly Schedule with Luminous Mysteries": the mystery of the day follows that schedule.
    bool luminousSchedule = false;
    // The size of the windows in percent: 100 is their design size, up to 300 in steps of 25.
    qint16 zoom = 100;
    // "Fit to Window": the main window's content scales to fill the window.
    bool fitToWindow = false;
    // "High Contrast": the main window in black on white (white on black on a dark desktop).
    bool highContrast = false;
    // "Pray Aloud": each prayer shown is read by the desktop's speech engine.
    bool prayAloud = false;
    // "Advance Automatically": once a prayer has been read, the rosary steps on by itself after
    // speechPause.
    bool advanceAutomatically = false;
    // The engine's voice by name; empty for the engine's own choice.
    QString speechVoice = QString();
    // The pace of reading, from -10 (slowest) through 0 (the engine's normal pace) to 10 (fastest).
    qint16 speechRate = 0;
    // Milliseconds between the end of a prayer read aloud and the next step.
    qint32 speechPause = DefaultPause;
    // "Show Progress": a line under the picture names the prayer's place, and the current bead is
    // ringed.
    bool showProgress = false;
    // "Prayer Language": the code of the language the prayers and mysteries are shown in; empty for
    // Automatic (the desktop's). Kept as read, so a value a later version wrote survives this one,
    // which takes a code it does not know as Automatic (prayerlanguage::Choice).
    QString prayerLanguage = QString();

    static constexpr qint16 SlowestRate = -10;
    static constexpr qint16 FastestRate = 10;
    static constexpr qint32 DefaultPause = 2000;
    static constexpr qint32 LongestPause = 30000;

    static constexpr qint16 NormalZoom = 100;
    static constexpr qint16 LargestZoom = 300;
    static constexpr qint16 ZoomStep = 25;
    // Whether `zoom` is one of the steps.
    static constexpr bool isZoomStep(qint16 zoom)
    {
        return zoom >= NormalZoom && zoom <= LargestZoom && (zoom - NormalZoom) % ZoomStep == 0;
    }
    // The zoom one step larger (direction 1) or smaller (-1), kept within 100 to 300.
    static constexpr qint16 nextZoom(qint16 zoom, int direction)
    {
        const int next = (isZoomStep(zoom) ? zoom : NormalZoom) + direction * ZoomStep;
        return static_cast<qint16>(next < NormalZoom ? NormalZoom : next > LargestZoom ? LargestZoom : next);
    }

    friend bool operator==(const Preferences &, const Preferences &) = default;
};

// A window placement in pixels, ready for the toolkit.
struct WindowPlacement
{
    QRect geometry; // the frame's top-left corner and outer size, title bar and borders included
    bool maximized = false;

    friend bool operator==(const WindowPlacement &, const WindowPlacement &) = default;
};

enum class WindowShowState { Normal, Minimized, Maximized };

// The program's shared module: its library objects, its settings and the start-up steps.
namespace Module1 {

// The live session the whole program reads and changes, and the copy taken right after loading
// that Resume returns to.
extern SessionSettings Settings;
extern SessionSettings StartSettings;
// The user's choices beside the session, read by LoadSettings and written by SaveSettings.
extern Preferences Options;
// Whether LoadSettings found "High Contrast" stored. Until it is, the program follows the desktop's
// theme.
extern bool HighContrastChosen;

// Start-up: creates the library's main object, the application object and the help object, and
// calls Init with the program's application object (also made the current one).
void StartLibrary(const std::shared_ptr<vexl::Application> &app);
// The objects created at start-up; a clear error when start-up has not run.
vexl::CVEXL &VEXL();
vexl::CApp &App();
vexl::CHelp &Help();
// Init again with the current application object, as the main window does when it loads.
void InitLibrary();
// Library objects created on first use; they live until the program ends.
vexl::CReg &Reg();
vexl::CUtil &Util();
vexl::CShell1 &Shell();
// The help file "rosary.hlp" in the program's folder becomes the application's help file and the
// help object's; a missing one raises the library's error 107, which ends the program's start.
void WireHelpFile();
// Drops every library object the module holds (at the very end, and between tests).
void ReleaseLibraryObjects();

// Reads the five values under ".Defaults" into Settings, decodes the records and copies the
// result into StartSettings; then reads Options. Damaged values never stop the program: a value of
// the wrong kind or one the store's reader cannot take reads as its default, a short binary value
// as if zero-filled, numbers out of their range as their defaults, and a running novena that
// started before 1995 or more than a year before today ends; the last two say so in a line on
// standard error.
void LoadSettings();
// Encodes both records and writes the five values in their order and types, then the values of
// Options, in one transaction of the settings store: all reach it or none does. Raises the registry write
// error when the store refuses; the store's lastFailure() says why.
void SaveSettings();

// Today's date as a date value (whole days since 30 December 1899), from the program's clock.
double Today();

// The prayer position the main window starts from: a running novena resumes at the stored bead
// and pointer; otherwise the novena record restarts today and the first bead is taken (and
// copied into settings.LastBead).
BeadRecord RestorePrayerPosition(SessionSettings &settings, double today);

// Twips and pixels: pixels = twips x logical DPI / 1440, rounded halves to even.
// Every window converts through these, so a measure designed in twips comes out the same
// everywhere; the ...F forms are the exact values, for positions that need no whole pixel.
constexpr double TwipsPerInch = 1440.0;
double TwipsToPixelsF(double twips, double dpi);
double PixelsToTwipsF(double pixels, double dpi);
int TwipsToPixels(double twips, double dpi);
// Pixels to twips, clamped into the signed 16-bit range a record can hold.
qint16 PixelsToTwips(double pixels, double dpi);

// Where a stored record puts the window, given the free areas of the screens (without panels). A
// record with no size (a window closed maximized or minimized stores zeros) or lying wholly outside
// every screen gets the default placement, keeping its maximized flag, so the window never comes
// back invisible; any placement is then brought whole inside the free area of the screen that holds
// most of it, made smaller where that screen is smaller.
WindowPlacement PlacementFromRecord(const WindowRecord &record, double dpiX, double dpiY,
                                    const QList<QRect> &screens);
// The record a window's placement saves as: zeros with Maximized -1 when maximized, all zeros when
// minimized, else the geometry in twips.
WindowRecord RecordFromPlacement(const QRect &geometry, WindowShowState state, double dpiX, double dpiY);

} // namespace Module1

} // namespace rosary
