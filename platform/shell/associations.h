// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

namespace vexl::associations {

// The command the desktop's association data (freedesktop mimeapps.list and desktop entries)
// names for opening `file`: for an address with `scheme`, the handler of x-scheme-handler/<scheme>;
// else the default application of the file's MIME type (by its name), or of a type it derives from.
// The default application's Exec line comes back with its file and address field codes (%f %F %u
// %U) as "%1", its other field codes resolved or dropped; empty when nothing is associated.
QString desktopCommand(const QString &file, const QString &scheme);

// `xdg-open "%1"` when xdg-open is installed, else empty.
QString openerCommand();

} // namespace vexl::associations
