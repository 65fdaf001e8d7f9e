// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "vexl/messages.h"

#include "platform/errors/errors.h"
#include "vexl/creg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace vexl {

namespace {
const QString kKey = QStringLiteral("Software\\VEXL");
} // namespace

QString registeredMessageDatabase()
{
    CReg reg;
    return reg.Value(HKEY_CURRENT_USER, kKey, QString(), Variant(QString())).toString();
}

bool registerMessageDatabase(const QString &path, bool replace)
{
    // A store that cannot be read or written keeps the program from nothing: the lookup then
    // answers that the database cannot be opened.
    try {
        if (path.isEmpty() || (!replace && !registeredMessageDatabase().isEmpty())) return false;
        // Stored as an installer stores a text, with its terminating zero, which the lookup's
        // read takes off again.
        CReg reg;
        return reg.Save(HKEY_CURRENT_USER, kKey, QString(), QString(), Variant(path + QChar(u'\0')), 1);
    } catch (const Error &) {
        clearError();
        return false;
    }
}

namespace {
QString libraryFolder()
{
    // The file the loader mapped this library from, with the links of a relative run path resolved.
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void *>(&libraryFolder), &info) == 0 || !info.dli_fname) return {};
    return QFileInfo(QFile::decodeName(info.dli_fname)).canonicalPath();
}
} // namespace

QString installedMessageDatabase()
{
    const QString folder = libraryFolder();
    if (folder.isEmpty()) return {};
    const QDir here(folder);
    for (const char *relative : {VEXL_MESSAGES_FROM_LIBRARY, VEXL_MESSAGES_FROM_BUILT_LIBRARY}) {
        const QFileInfo file(here.filePath(QString::fromUtf8(relative)));
        if (file.isFile()) return file.canonicalFilePath();
    }
    return {};
}

} // namespace vexl
