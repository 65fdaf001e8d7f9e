// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace rosary {

// Where the pointer stands, in words a screen reader says at each step: the prayer shown, its place
// among the Hail Marys of its group and the decade's mystery, e.g. "Hail Mary, 3 of 10, second
// Joyful Mystery". Empty for a position outside the bead table (the closing prayers, which speak
// for themselves in their own window). `whichmystery` outside 1-4 names no mystery.
QString BeadPlace(qint16 beadNo, qint16 whichmystery);

} // namespace rosary
