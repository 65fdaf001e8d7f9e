// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace vexl::testing {

// Reads a lower-case numeral back by the usual rule: a letter before a larger one is subtracted.
// A letter that is no numeral makes the total far negative, so no check can mistake it.
int parseRoman(const QString &numeral);

} // namespace vexl::testing
