// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/shell/paths.h"

#include "platform/errors/errors.h"

#include <cerrno>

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

qint32 fileErrorNumber(int errnoValue, bool forFolder)
{
    switch (errnoValue) {
    case ENOENT:
        return forFolder ? err::PathNotFound : err::FileNotFound;
    case ENOTDIR:
        return err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return err::PermissionDenied;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ:
        return err::BadFileName;
    case EIO:
        return err::DeviceIO;
    case ENOSPC:
    case EDQUOT:
        return err::DiskFull;
    case EMFILE:
    case ENFILE:
        return 67;
    case ENOMEM:
        return err::OutOfMemory;
    case ENXIO:
    case ENODEV:
        return 68;
    default:
        return err::PathFileAccess;
    }
}

} // namespace vexl::paths
