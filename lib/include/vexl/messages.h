// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "vexl/vexl_export.h"

#include <QString>

namespace vexl {

// The message database's location as the settings store names it (the default value of
// "Software\VEXL" under the current user's root), or empty.
VEXL_EXPORT QString registeredMessageDatabase();

// Names path as the message database when the store names none yet; a location already stored is
// the user's choice and stays, unless replace says to write over it. True when it wrote the
// location.
VEXL_EXPORT bool registerMessageDatabase(const QString &path, bool replace = false);

// The message database that comes with this library, found from the library's own resolved location
// (share/vexl/messages.mdb of its installation, or of the build tree it was built in), so a moved
// installation finds its own; empty when it is not there.
VEXL_EXPORT QString installedMessageDatabase();

} // namespace vexl
