// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/topmost.h"

#include <QWidget>

namespace rosary {

void SetTopMost(QWidget &window)
{
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return;
    // Changing the flags of a shown window hides it and may let the window manager place it
    // anew: put it back where it was and show it again.
    const bool wasVisible = window.isVisible();
    const QRect geometry = window.geometry();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (wasVisible) {
        window.setGeometry(geometry);
        window.show();
    }
}

} // namespace rosary
