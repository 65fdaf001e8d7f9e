// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>

// Helpers the parts of the shell object share.
namespace vexl::shell {

// The calling program's folder, from the application object Init keeps; error 91 before Init.
QString programFolder();

// Fails with the overflow error when a text is too long for the interface's 16-bit positions.
void check16(const QString &text);

// The folder and name of an interface path, split at its last separator; `separator` is the
// position of that separator, -1 when there is none.
struct Split
{
    qsizetype separator = -1;
    QString folder;
    QString name;
};
Split splitLast(const QString &path);

// Whether the last component of a native path has wildcards.
bool hasWildcards(const QString &name);

// 100-nanosecond intervals since 1601-01-01 UTC for a time in seconds and nanoseconds since 1970.
quint64 fileTimeOf(qint64 seconds, qint64 nanoseconds);

} // namespace vexl::shell
