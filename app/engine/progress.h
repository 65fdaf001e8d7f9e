// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session/records.h"

#include <QString>

namespace rosary {

// Where the current prayer stands in the rosary, in words, for the line under the picture:
// "Second Sorrowful Mystery - Hail Mary 7 of 10". The Prolife rosary names each decade by what it
// is prayed for, the Chaplet counts its decades and its own prayers. `whichmystery` is the set
// shown (1-4; any other number names no set), `position` the bead number; a position that shows no
// prayer (the closing steps, damaged values) has no text.
QString ProgressText(RosaryKind mode, qint16 whichmystery, qint16 position);

} // namespace rosary
