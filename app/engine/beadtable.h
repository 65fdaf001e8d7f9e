// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "picture/rosarydrawing.h"

#include <QtGlobal>

namespace rosary {

// A companion action of the Prolife and Chaplet columns: hide frmExtra, or show this text in it.
constexpr qint16 kHideExtra = 0;

// One prayer position of the rosary.
struct BeadStep
{
    qint16 prayer;  // text of txtPray
    qint16 prolife; // companion text in the Prolife rosary, or kHideExtra
    qint16 chaplet; // companion text in the Chaplet, or kHideExtra
    qint16 Decade;
    qint16 BeadIndex; // the bead or chain point in BeadX/BeadY
    PointerShape shape;
    TipGap gap;
};

constexpr qint16 kFirstBead = 1;
constexpr qint16 kLastBead = 65;    // the last Hail Mary
constexpr qint16 kClosingBead = 66; // Hail, Holy Queen, then the concluding prayer
constexpr qint16 kConcludingBead = 100;

// The row of position 1 to 65; null for any other position (the closing steps and damaged values).
const BeadStep *BeadTableRow(qint16 position);

// The text number of the Hail Mary in the table's prayer column.
constexpr qint16 kHailMaryPrayer = 103;

// A Hail Mary's place among the Hail Marys of its group (the three before the first decade, the ten
// of a decade): "3 of 10" is {3, 10}.
struct HailMaryCount
{
    int number;
    int of;
};
// Counted in the table itself; {0, 0} for a position that is no Hail Mary.
HailMaryCount HailMaryPlace(qint16 position);

} // namespace rosary
