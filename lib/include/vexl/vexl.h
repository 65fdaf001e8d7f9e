// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

// Everything a program needs to use the library.
#include "vexl/capp.h"
#include "vexl/cerr.h"
#include "vexl/chelp.h"
#include "vexl/creg.h"
#include "vexl/cshell1.h"
#include "vexl/cutil.h"
#include "vexl/cvexl.h"
#include "vexl/enums.h"

namespace vexl {
// Makes the library's creatable classes known by name (for calls from outside by name).
VEXL_EXPORT void registerClasses();
} // namespace vexl
