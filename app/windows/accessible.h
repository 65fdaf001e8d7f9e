// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace rosary {

// What screen readers are given of the program's own widgets: the prayer and mystery labels and a
// companion window's text as read-only text that can be read by line and word, the rosary picture
// as a picture named after the pointer's place. Installed once, before the first window.
void installAccessibility();

// Names the rosary picture after the pointer's place and describes it with the decade's mystery
// (none before the first decade). A reader announces a change of either on the focused picture,
// so each is set only when its words change: once per step, never the same words twice.
void describePointer(QWidget &picture, qint16 beadNo, qint16 whichmystery, const QString &mysteryShown);

// Gives the rosary picture the focus. While a reader is active, only once the step that shows the
// rosary has named it: a reader that found the focus on a picture still named for the last place,
// and then heard it renamed, would say the new place twice.
void focusPicture(QWidget &picture);

// Tells a reader that a label's text went from `before` to `after`.
void announceTextChange(QWidget &label, const QString &before, const QString &after);

// While a screen reader is active, `window` opens with the focus on `text`, so its prayer is what
// is read first; without one the focus stays where it always was.
void focusTextWhenRead(QWidget &window, QWidget &text);

} // namespace rosary
