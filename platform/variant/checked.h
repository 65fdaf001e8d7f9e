// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/errors/errors.h"

#include <QtGlobal>

namespace vexl {

// 16-bit counters and positions: any result outside -32768..32767 fails with the overflow error,
// as the original's Integer arithmetic did.
inline qint16 checked16(qint64 value)
{
    if (value < -32768 || value > 32767) raiseStandard(err::Overflow);
    return static_cast<qint16>(value);
}

inline qint32 checked32(qint64 value)
{
    if (value < -2147483648LL || value > 2147483647LL) raiseStandard(err::Overflow);
    return static_cast<qint32>(value);
}

} // namespace vexl
