#include "vexl/messages.h"

#include "platform/errors/errors.h"
#include "vexl/creg.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

QString installedMessageDatabase()
{
    QStringList candidates;
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath())
                          .filePath(QStringLiteral("../share/vexl/messages.mdb"));
    candidates << QStringLiteral(VEXL_MESSAGES_INSTALLED) << QStringLiteral(VEXL_MESSAGES_BUILT);
    for (const QString &candidate : candidates) {
        const QFileInfo file(candidate);
        if (file.isFile()) return file.canonicalFilePath();
    }
    return {};
}

} // namespace vexl
