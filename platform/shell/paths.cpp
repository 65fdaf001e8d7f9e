// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/shell/paths.h"

namespace vexl::paths {

QString nativePath(const QString &path)
{
    QString out = path;
    out.replace(u'\\', u'/');
    if (out.size() >= 2 && out.at(1) == u':' && out.at(0).isLetter()) {
        if (out.size() == 2) return QStringLiteral(".");
        out.remove(0, 2); // "C:/a" is "/a", "C:a" stays relative
    }
    return out;
}

} // namespace vexl::paths
