// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QList>
#include <QString>

namespace vexl::x11 {

// Top-level windows of the X display named by DISPLAY, through one connection per process opened
// on first use. Without a display (or a Wayland-only session) there are no windows: every query
// answers 0, empty or false, and nothing fails.
bool available();
// Whether a window manager that follows the desktop's window-manager hints runs on the display.
bool hasWindowManager();

// The top-level client windows front to back: the window manager's stacking list when one runs,
// else the children of the root window.
QList<quint32> topLevelWindows();

qint32 processOf(quint32 window); // _NET_WM_PID, 0 when the window does not say
bool hasOwner(quint32 window);    // WM_TRANSIENT_FOR names another window
bool isVisible(quint32 window);   // mapped and viewable
bool exists(quint32 window);

// _NET_WM_NAME, else WM_NAME.
QString title(quint32 window);
// Sets both _NET_WM_NAME and WM_NAME.
void setTitle(quint32 window, const QString &text);

// Asks the window to close through WM_DELETE_WINDOW, without waiting; false when the window does
// not take that request.
bool requestClose(quint32 window);

// Window states of a started program, as the launch members number them: 0 hidden, 1 normal and
// active, 2 minimized and active, 3 maximized and active, 4 normal and not active, 6 minimized and
// not active.
bool isValidShowState(qint32 state);
void applyShowState(quint32 window, qint32 state);

} // namespace vexl::x11
