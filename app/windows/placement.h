// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QMargins;
class QPoint;
class QRect;
class QSize;
class QWidget;

namespace rosary {

// The window-facing procedures of Module1. The only slot the program passes is 0, with frmMain.

// Applies slot `slot` of Settings.windowstates to the window: the frame's position and outer size
// in one move, then maximized when the record says so.
void RestoreWindow(QWidget &window, int slot);
// Writes the window's placement into slot `slot` of Settings.windowstates: the frame's position and
// outer size, title bar and borders included.
void SaveWindow(const QWidget &window, int slot);
// The part of the screen the window is on that windows may take: without panels and docks.
QRect FreeArea(const QWidget &window);
// The window's frame as the window system reports it once the window is framed; before that, room
// for a title bar and borders.
QMargins FrameAllowance(const QWidget &window);
// The place nearest `at` for a frame of `size` to lie inside `area`; a frame larger than the area
// keeps to its left or top edge.
QPoint InsideArea(const QRect &area, const QPoint &at, const QSize &size);
// Moves the window's frame inside the free area of its screen, as far as it fits.
void KeepInside(QWidget &window);

// Closes every top-level window except the main one.
void UnloadOtherForms(const QWidget &mainWindow);

// Sizes the window so that its frame (title bar and borders included) is `outer`; with `fixed` the
// user cannot resize it. The window system tells the frame's margins only once the window is on
// screen, so the size is applied again when they arrive or change: the outer size read back is
// the size asked for, on every window manager.
void SetFrameSize(QWidget &window, const QSize &outer, bool fixed = false);

} // namespace rosary
