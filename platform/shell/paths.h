// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

namespace vexl::paths {

// The interface's paths name folders with backslashes after an optional drive ("C:\a\b.txt"); this
// system has one file tree, so a drive names its root ("C:\a" is "/a") and a drive-relative name
// ("C:b.txt") is relative to the current directory. "/" is a separator too. Returns the path in the
// system's own form; a path already in that form comes back unchanged.
QString nativePath(const QString &path);

// True for the separators an interface path may use.
inline bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

} // namespace vexl::paths
