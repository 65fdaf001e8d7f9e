// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace vexl {

// Window states of a started program, as the launch members number them: 0 hidden, 1 normal and
// active, 2 minimized and active, 3 maximized and active, 4 normal and not active, 6 minimized and
// not active.
bool isValidShowState(qint32 state);

// The top-level windows of the desktop's programs, which the launch members find, title and close.
// The run-time's core reaches no window system itself, so a program without windows loads no X
// library: the one that reaches X11 lives in the widget part (useX11Windows). Until one is set, and
// wherever it cannot reach a display, there are no windows: every query answers 0, empty or false,
// and nothing fails.
class WindowSystem
{
public:
    virtual ~WindowSystem();

    virtual bool available() = 0;
    // Whether a window manager that follows the desktop's window-manager hints runs on the display.
    virtual bool hasWindowManager() = 0;
    // The top-level client windows front to back.
    virtual QList<quint32> topLevelWindows() = 0;
    virtual qint32 processOf(quint32 window) = 0; // 0 when the window does not say
    virtual bool hasOwner(quint32 window) = 0;    // another window owns it (a dialog, say)
    virtual bool isVisible(quint32 window) = 0;   // mapped and viewable
    virtual bool exists(quint32 window) = 0;
    virtual QString title(quint32 window) = 0;
    virtual void setTitle(quint32 window, const QString &text) = 0;
    // Asks the window to close, without waiting; false when the window does not take that request.
    virtual bool requestClose(quint32 window) = 0;
    // Gives the window a state isValidShowState accepts.
    virtual void applyShowState(quint32 window, qint32 state) = 0;

    // The window system in use. Set once at start, before any thread asks.
    static WindowSystem &instance();
    static void set(std::shared_ptr<WindowSystem> system); // nullptr: no windows
};

} // namespace vexl
