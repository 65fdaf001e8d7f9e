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

// The message database that comes with this installation: the one installed beside the program
// (../share/vexl/messages.mdb from its folder), else the installation's or the build's own; empty
// when none of them is there.
VEXL_EXPORT QString installedMessageDatabase();

} // namespace vexl
