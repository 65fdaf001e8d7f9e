// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace rosary {

// Keeps the window above all windows that are not top-most themselves, without moving or resizing it.
void SetTopMost(QWidget &window);

} // namespace rosary
