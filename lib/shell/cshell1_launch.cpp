// Starting programs, waiting for them, their windows.
#include "vexl/cshell1.h"

#include "core/modmain.h"

namespace vexl {

using namespace modMain;

void CShell1::CloseApp() { notAvailable(QStringLiteral("Shell.CloseApp")); }
bool CShell1::Execute(qint32, const QString &, const QString &, const QString &, qint32)
{
    notAvailable(QStringLiteral("Shell.Execute"));
}
void CShell1::WaitUntilAppCloses() { notAvailable(QStringLiteral("Shell.WaitUntilAppCloses")); }
qint32 CShell1::AppTime() { return launchState().endTime - launchState().startTime; }
qint32 CShell1::hWnd() const { return launchState().window; }
qint32 CShell1::hProcess() const { return launchState().processId; }
qint32 CShell1::hProcessId() const { return launchState().processHandle; }
QString CShell1::CommandLine() const { return launchState().commandLine; }
bool CShell1::AppWasInstanced() const { return launchState().launched; }
void CShell1::Cancel() { launchState().cancel = true; }
Variant CShell1::ShellExecuteEx(qint32, QString, qint32, bool) { notAvailable(QStringLiteral("Shell.ShellExecuteEx")); }
QString CShell1::AssociatedRunCommand(const QString &, const QString &) { notAvailable(QStringLiteral("Shell.AssociatedRunCommand")); }
QString CShell1::GetTitle() { notAvailable(QStringLiteral("Shell.GetTitle")); }
void CShell1::SetTitle(const QString &) { notAvailable(QStringLiteral("Shell.SetTitle")); }
void CShell1::Sleep(qint32) { notAvailable(QStringLiteral("Shell.Sleep")); }
qint32 CShell1::HwndFromShell(qint32) { notAvailable(QStringLiteral("Shell.HwndFromShell")); }

} // namespace vexl
