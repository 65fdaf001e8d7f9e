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

// The platform file-error number for a failed system call's errno: 53 file not found, 76 path not
// found, 70 permission denied, 75 path/file access error, 52 bad file name, 57 device I/O, 61 disk
// full, 67 too many files, 7 out of memory; 75 for anything else. `forFolder` says the call
// concerned a folder, so a missing entry is a missing path.
qint32 fileErrorNumber(int errnoValue, bool forFolder = false);

} // namespace vexl::paths
