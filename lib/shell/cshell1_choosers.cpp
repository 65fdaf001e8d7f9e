// File and folder choosers and special folders.
#include "vexl/cshell1.h"

#include "core/modmain.h"

namespace vexl {

using namespace modMain;

QString CShell1::GetSpecialFolder(qint32, qint32, Variant &) { notAvailable(QStringLiteral("Shell.GetSpecialFolder")); }
QString CShell1::FindFileExist(const QString &, const QString &, const QString &, QString &, const QString &, Variant &,
                               const Variant &)
{
    notAvailable(QStringLiteral("Shell.FindFileExist"));
}
QString CShell1::FindFile(const QString &, const QString &, const QString &, QString &, const QString &)
{
    notAvailable(QStringLiteral("Shell.FindFile"));
}
QString CShell1::FindFilesExist(const QString &, const QString &, const QString &, QString &, const QString &)
{
    notAvailable(QStringLiteral("Shell.FindFilesExist"));
}
QString CShell1::SaveFileName(const QString &, const QString &, const QString &, QString &, const QString &)
{
    notAvailable(QStringLiteral("Shell.SaveFileName"));
}
QString CShell1::FindDir(qint32, const QString &, const QString &, bool, Variant &) { notAvailable(QStringLiteral("Shell.FindDir")); }

} // namespace vexl
