// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/beadtable.h"

#include <array>

namespace rosary {

namespace {

// One row per position 1 to 65: txtPray, Prolife companion, Chaplet companion, Decade, BeadIndex,
// pointer shape and tip gap. Position n is row n - 1.
constexpr std::array<BeadStep, kLastBead> kBeadTable{{
    {101, 111, 107, 0, 66, PointerShape::Right, TipGap::One},                   // 1
    {102, kHideExtra, 108, 0, 65, PointerShape::Right, TipGap::BeadGapPlusOne}, // 2
    {103, 112, 109, 0, 64, PointerShape::Right, TipGap::BeadGapPlusOne},        // 3
    {103, kHideExtra, 109, 0, 63, PointerShape::Right, TipGap::BeadGapPlusOne}, // 4
    {103, kHideExtra, 109, 0, 62, PointerShape::Right, TipGap::BeadGapPlusOne}, // 5
    {104, kHideExtra, kHideExtra, 1, 75, PointerShape::Right, TipGap::One},     // 6
    {102, kHideExtra, 108, 1, 61, PointerShape::Right, TipGap::BeadGapPlusOne}, // 7
    {103, 113, 109, 1, 10, PointerShape::Right, TipGap::BeadGapPlusOne},        // 8
    {103, kHideExtra, 109, 1, 11, PointerShape::Right, TipGap::BeadGapPlusOne}, // 9
    {103, kHideExtra, 109, 1, 12, PointerShape::Right, TipGap::BeadGapPlusOne}, // 10
    {103, kHideExtra, 109, 1, 13, PointerShape::Right, TipGap::BeadGapPlusOne}, // 11
    {103, kHideExtra, 109, 1, 14, PointerShape::Right, TipGap::BeadGapPlusOne}, // 12
    {103, kHideExtra, 109, 1, 15, PointerShape::Right, TipGap::BeadGapPlusOne}, // 13
    {103, kHideExtra, 109, 1, 16, PointerShape::Right, TipGap::BeadGapPlusOne}, // 14
    {103, kHideExtra, 109, 1, 17, PointerShape::Right, TipGap::BeadGapPlusOne}, // 15
    {103, kHideExtra, 109, 1, 18, PointerShape::Right, TipGap::BeadGapPlusOne}, // 16
    {103, kHideExtra, 109, 1, 19, PointerShape::Right, TipGap::BeadGapPlusOne}, // 17
    {104, kHideExtra, kHideExtra, 2, 68, PointerShape::Right, TipGap::One},     // 18
    {102, kHideExtra, 108, 2, 3, PointerShape::Right, TipGap::BeadGapPlusOne},  // 19
    {103, 114, 109, 2, 20, PointerShape::Right, TipGap::BeadGapPlusOne},        // 20
    {103, kHideExtra, 109, 2, 21, PointerShape::Right, TipGap::BeadGapPlusOne}, // 21
    {103, kHideExtra, 109, 2, 22, PointerShape::Right, TipGap::BeadGapPlusOne}, // 22
    {103, kHideExtra, 109, 2, 23, PointerShape::Right, TipGap::BeadGapPlusOne}, // 23
    {103, kHideExtra, 109, 2, 24, PointerShape::Right, TipGap::BeadGapPlusOne}, // 24
    {103, kHideExtra, 109, 2, 25, PointerShape::Right, TipGap::BeadGapPlusOne}, // 25
    {103, kHideExtra, 109, 2, 26, PointerShape::Right, TipGap::BeadGapPlusOne}, // 26
    {103, kHideExtra, 109, 2, 27, PointerShape::Right, TipGap::BeadGapPlusOne}, // 27
    {103, kHideExtra, 109, 2, 28, PointerShape::Right, TipGap::BeadGapPlusOne}, // 28
    {103, kHideExtra, 109, 2, 29, PointerShape::Right, TipGap::BeadGapPlusOne}, // 29
    {104, kHideExtra, kHideExtra, 3, 69, PointerShape::Right, TipGap::Two},     // 30
    {102, kHideExtra, 108, 3, 2, PointerShape::Right, TipGap::BeadGap},         // 31
    {103, 115, 109, 3, 30, PointerShape::Top, TipGap::BeadGap},                 // 32
    {103, kHideExtra, 109, 3, 31, PointerShape::Top, TipGap::BeadGap},          // 33
    {103, kHideExtra, 109, 3, 32, PointerShape::Top, TipGap::BeadGap},          // 34
    {103, kHideExtra, 109, 3, 33, PointerShape::Top, TipGap::BeadGap},          // 35
    {103, kHideExtra, 109, 3, 34, PointerShape::Top, TipGap::BeadGap},          // 36
    {103, kHideExtra, 109, 3, 35, PointerShape::Top, TipGap::BeadGap},          // 37
    {103, kHideExtra, 109, 3, 36, PointerShape::Top, TipGap::BeadGap},          // 38
    {103, kHideExtra, 109, 3, 37, PointerShape::Top, TipGap::BeadGap},          // 39
    {103, kHideExtra, 109, 3, 38, PointerShape::Top, TipGap::BeadGap},          // 40
    {103, kHideExtra, 109, 3, 39, PointerShape::Top, TipGap::BeadGap},          // 41
    {104, kHideExtra, kHideExtra, 4, 70, PointerShape::Top, TipGap::One},       // 42
    {102, kHideExtra, 108, 4, 1, PointerShape::Left, TipGap::BeadGapPlusOne},   // 43
    {103, 116, 109, 4, 40, PointerShape::Left, TipGap::BeadGapPlusOne},         // 44
    {103, kHideExtra, 109, 4, 41, PointerShape::Left, TipGap::BeadGapPlusOne},  // 45
    {103, kHideExtra, 109, 4, 42, PointerShape::Left, TipGap::BeadGapPlusOne},  // 46
    {103, kHideExtra, 109, 4, 43, PointerShape::Left, TipGap::BeadGapPlusOne},  // 47
    {103, kHideExtra, 109, 4, 44, PointerShape::Left, TipGap::BeadGapPlusOne},  // 48
    {103, kHideExtra, 109, 4, 45, PointerShape::Left, TipGap::BeadGapPlusOne},  // 49
    {103, kHideExtra, 109, 4, 46, PointerShape::Left, TipGap::BeadGapPlusOne},  // 50
    {103, kHideExtra, 109, 4, 47, PointerShape::Left, TipGap::BeadGapPlusOne},  // 51
    {103, kHideExtra, 109, 4, 48, PointerShape::Left, TipGap::BeadGapPlusOne},  // 52
    {103, kHideExtra, 109, 4, 49, PointerShape::Left, TipGap::BeadGapPlusOne},  // 53
    {104, kHideExtra, kHideExtra, 5, 71, PointerShape::Left, TipGap::One},      // 54
    {102, kHideExtra, 108, 5, 5, PointerShape::Left, TipGap::BeadGapPlusOne},   // 55
    {103, 117, 109, 5, 50, PointerShape::Left, TipGap::BeadGapPlusOne},         // 56
    {103, kHideExtra, 109, 5, 51, PointerShape::Left, TipGap::BeadGapPlusOne},  // 57
    {103, kHideExtra, 109, 5, 52, PointerShape::Left, TipGap::BeadGapPlusOne},  // 58
    {103, kHideExtra, 109, 5, 53, PointerShape::Left, TipGap::BeadGapPlusOne},  // 59
    {103, kHideExtra, 109, 5, 54, PointerShape::Left, TipGap::BeadGapPlusOne},  // 60
    {103, kHideExtra, 109, 5, 55, PointerShape::Left, TipGap::BeadGapPlusOne},  // 61
    {103, kHideExtra, 109, 5, 56, PointerShape::Left, TipGap::BeadGapPlusOne},  // 62
    {103, kHideExtra, 109, 5, 57, PointerShape::Left, TipGap::BeadGapPlusOne},  // 63
    {103, kHideExtra, 109, 5, 58, PointerShape::Left, TipGap::BeadGapPlusOne},  // 64
    {103, kHideExtra, 109, 5, 59, PointerShape::Left, TipGap::BeadGapPlusOne},  // 65
}};

} // namespace

const BeadStep *BeadTableRow(qint16 position)
{
    // Positions 0, 66 and 100 all fall outside the table and get null, as does any damaged value.
    if (position < kFirstBead || position > kLastBead) return nullptr;
    // Position n is array entry n - 1; for example, position 1 is entry 0 and position 65 is entry
    // 64.
    return &kBeadTable[position - kFirstBead];
}

HailMaryCount HailMaryPlace(qint16 position)
{
    const BeadStep *step = BeadTableRow(position);
    // Our Fathers, Glory Bes and the first position get {0, 0}.
    if (!step || step->prayer != kHailMaryPrayer) return {0, 0};
    const auto inGroup = [step](qint16 p) {
        const BeadStep *row = BeadTableRow(p);
        // Only Hail Marys of the same decade belong together, so groups in different decades never
        // merge. A null row at either end of the table stops the walk.
        return row && row->prayer == kHailMaryPrayer && row->Decade == step->Decade;
    };
    qint16 first = position;
    // The group is widened one row at a time in both directions. For example, position 4 (decade
    // 0) reaches back to 3, because 2 is an Our Father, and forward to 5, because 6 is a Glory Be.
    while (inGroup(qint16(first - 1)))
        --first;
    qint16 last = position;
    while (inGroup(qint16(last + 1)))
        ++last;
    // Continuing the example, first is 3 and last is 5, so position 4 gives {2, 3}. Position 20
    // gives first 20 and last 29, so it gives {1, 10}.
    return {position - first + 1, last - first + 1};
}

} // namespace rosary
