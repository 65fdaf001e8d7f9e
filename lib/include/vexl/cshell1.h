// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/variant/dispatch.h"
#include "vexl/enums.h"
#include "vexl/vexl_export.h"

#include <QString>

namespace vexl {

// The shell object: starting programs by association or command line, waiting for them, asking
// them to close; paths and file information; file and folder choosers. Members in interface order;
// arguments the interface changes are non-const references.
//
// Paths: the interface's form is a drive ("C:"), folders separated by backslashes and a name. This
// system has one file tree, so any drive names its root, and "/" is accepted as a separator as well:
// "C:\home\ann\x.txt", "\home\ann\x.txt" and "/home/ann/x.txt" name the same file.
class VEXL_EXPORT CShell1 : public Object
{
public:
    CShell1();
    const DispatchTable &dispatchTable() const override;

    void CloseApp();
    bool Execute(qint32 dwMethod, const QString &lpOperation, const QString &lpFile,
                 const QString &lpDirectory, qint32 dwFocus);
    void WaitUntilAppCloses();
    qint32 AppTime();
    qint32 hWnd() const;
    qint32 hProcess() const;
    qint32 hProcessId() const;
    QString CommandLine() const;
    bool AppWasInstanced() const;
    void Cancel();
    Variant ShellExecuteEx(qint32 Method, QString lpFilename, qint32 dwFocus = 0, bool bWaitFlag = false);
    QString AssociatedRunCommand(const QString &lpFile, const QString &lpOperation);
    QString GetTitle();
    void SetTitle(const QString &newtitle);
    void Sleep(qint32 dwMilliseconds);
    qint32 HwndFromShell(qint32 ProcessX);
    QString GetSpecialFolder(qint32 hWnd, qint32 dwFolder, Variant &vItemIDList);
    bool Exists(const QString &File);
    QString AddPath(const Variant &Path, const Variant &File);
    QString Ext(const QString &filename);
    Variant NewExt(const QString &filename, const QString &Extn);
    void ParsePath(const QString &PathSpec, QString &Path, QString &File);
    qint32 FileSize(const QString &filename);
    qint32 FileSizeKB(const QString &filename);
    QString VolumeId(const QString &drive);
    QString FindFileExist(const QString &Title, const QString &Filter, const QString &DefaultExt,
                          QString &initDir, const QString &initFile, Variant &vReadOnly,
                          const Variant &vCDLflags);
    QString FindFile(const QString &Title, const QString &Filter, const QString &DefaultExt, QString &initDir,
                     const QString &initFile);
    QString FindFilesExist(const QString &Title, const QString &Filter, const QString &DefaultExt,
                           QString &initDir, const QString &initFile);
    QString SaveFileName(const QString &Title, const QString &Filter, const QString &DefaultExt,
                         QString &DefaultDir, const QString &InitFileName);
    QString LongFilename(QString sDOSfilename, QString sDir = {});
    QString LongFilespec(QString sDOSfilename, const Variant &vLvl = Variant::missing());
    QString ShortFilename(const QString &filename);
    QString FindDir(qint32 hWnd, const QString &initPath, const QString &prompt, bool FileSystemOnly,
                    Variant &vIDListPtr);
    void AddToRecentDocs(const QString &filename);
    QString FileTypeName(const QString &szFilename);
    qint32 FileWIN95Attributes(const QString &szFilename);
    qint32 FileDOSAttributes(const QString &szFilename);
    qint32 FileIcon(const QString &szFilename);
    double FileDate(const QString &szFilename);
    QString FileIconName(const QString &szFilename);
    qint32 FileIconIndex(const QString &szFilename);
    bool DrawIcon(const std::shared_ptr<Object> &PicControl, qint16 x, qint16 y, qint32 hIcon,
                  bool Center = false);
};

// The launch state every CShell1 object shares: one record per process.
struct LaunchState
{
    QString commandLine;
    bool launched = false;
    qint32 processId = 0;     // read through hProcess
    qint32 processHandle = 0; // read through hProcessId
    qint32 window = 0;
    bool cancel = false;
    qint32 startTime = 0;
    qint32 endTime = 0;
    qint32 foundWindow = 0;
};
VEXL_EXPORT LaunchState &launchState();

// The file-information record every CShell1 object shares: a one-entry cache keyed by the exact
// name last asked about. Times are 100-nanosecond intervals since 1601-01-01 UTC.
struct FileInformation
{
    QString cachedName;
    bool cached = false;
    qint32 icon = 0;
    qint32 iconIndex = 0;
    qint32 shellAttributes = 0;
    QString displayName;
    QString typeName;
    qint32 fileAttributes = 0;
    quint64 creationTime = 0;
    quint64 lastAccessTime = 0;
    quint64 lastWriteTime = 0;
    quint64 size = 0;
    QString fileName;
    QString alternateName;
};
VEXL_EXPORT FileInformation &fileInformation();

} // namespace vexl
