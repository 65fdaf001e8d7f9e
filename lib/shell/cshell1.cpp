// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "vexl/cshell1.h"

#include "core/modmain.h"

namespace vexl {

using namespace modMain;

// A function-local static gives one LaunchState for the whole process, made on the first call and
// shared by every CShell1.
LaunchState &launchState()
{
    // The language initialises this static once, even when it is first reached from several
    // threads.
    static LaunchState state;
    return state;
}

CShell1::CShell1()
{
    // Creating any CShell1 clears launched, so a new object starts as not launched even though
    // every CShell1 shares this state.
    launchState().launched = false;
}

// Maps the names callers use from outside to CShell1's members; get entries are read-only
// properties, and some of them take an argument such as a file name.
const DispatchTable &CShell1::dispatchTable() const
{
    using S = CShell1;
    // Built once on the first call and shared by all instances. ref marks an argument whose
    // changes reach the caller's variable, as the non-const references of FindFileExist or FindDir
    // need. opt gives a default for an argument that is left out, and opt with no default leaves
    // it missing, which is how FindFileExist can tell that vReadOnly and vCDLflags were not
    // passed; ref(opt(...)) does both. VarType::Date marks FileDate's double as a date for the
    // caller.
    static const DispatchTable table =
        Members<S>(QStringLiteral("CShell1"))
            .method("CloseApp", &S::CloseApp)
            .method("Execute", &S::Execute,
                    {ref("dwMethod"), ref("lpOperation"), ref("lpFile"), ref("lpDirectory"), ref("dwFocus")})
            .method("WaitUntilAppCloses", &S::WaitUntilAppCloses)
            .method("AppTime", &S::AppTime)
            .get("hWnd", &S::hWnd)
            .get("hProcess", &S::hProcess)
            .get("hProcessId", &S::hProcessId)
            .get("CommandLine", &S::CommandLine)
            .get("AppWasInstanced", &S::AppWasInstanced)
            .method("Cancel", &S::Cancel)
            .method("ShellExecuteEx", &S::ShellExecuteEx,
                    {"Method", "lpFilename", opt("dwFocus", 0), opt("bWaitFlag", false)})
            .method("AssociatedRunCommand", &S::AssociatedRunCommand, {ref("lpFile"), ref("lpOperation")})
            .method("GetTitle", &S::GetTitle)
            .method("SetTitle", &S::SetTitle, {ref("newtitle")})
            .method("Sleep", &S::Sleep, {ref("dwMilliseconds")})
            .method("HwndFromShell", &S::HwndFromShell, {ref("ProcessX")})
            .method("GetSpecialFolder", &S::GetSpecialFolder,
                    {ref("hWnd"), ref("dwFolder"), opt("vItemIDList")})
            .method("Exists", &S::Exists, {ref("File")})
            .method("AddPath", &S::AddPath, {ref("Path"), ref("File")})
            .method("Ext", &S::Ext, {ref("filename")})
            .method("NewExt", &S::NewExt, {ref("filename"), ref("Extn")})
            .method("ParsePath", &S::ParsePath, {ref("PathSpec"), "Path", "File"})
            .method("FileSize", &S::FileSize, {ref("filename")})
            .method("FileSizeKB", &S::FileSizeKB, {ref("filename")})
            .method("VolumeId", &S::VolumeId, {ref("drive")})
            .method("FindFileExist", &S::FindFileExist,
                    {ref("Title"), ref(opt("Filter", QString())), ref(opt("DefaultExt", QString())),
                     opt("initDir", QString()), ref(opt("initFile", QString())), opt("vReadOnly"),
                     ref(opt("vCDLflags"))})
            .method("FindFile", &S::FindFile,
                    {ref("Title"), ref(opt("Filter", QString())), ref(opt("DefaultExt", QString())),
                     opt("initDir", QString()), ref(opt("initFile", QString()))})
            .method("FindFilesExist", &S::FindFilesExist,
                    {ref("Title"), ref(opt("Filter", QString())), ref(opt("DefaultExt", QString())),
                     opt("initDir", QString()), ref(opt("initFile", QString()))})
            .method("SaveFileName", &S::SaveFileName,
                    {ref("Title"), ref("Filter"), ref(opt("DefaultExt", QString())),
                     opt("DefaultDir", QString()), ref(opt("InitFileName", QString()))})
            .method("LongFilename", &S::LongFilename, {"sDOSfilename", opt("sDir", QString())})
            .method("LongFilespec", &S::LongFilespec, {"sDOSfilename", opt("vLvl")})
            .method("ShortFilename", &S::ShortFilename, {ref("filename")})
            .method("FindDir", &S::FindDir,
                    {ref("hWnd"), ref("initPath"), ref(opt("prompt", QStringLiteral("Select a folder"))),
                     ref(opt("FileSystemOnly", true)), opt("vIDListPtr")})
            .method("AddToRecentDocs", &S::AddToRecentDocs, {ref("filename")})
            .get("FileTypeName", &S::FileTypeName, {ref("szFilename")})
            .get("FileWIN95Attributes", &S::FileWIN95Attributes, {ref("szFilename")})
            .get("FileDOSAttributes", &S::FileDOSAttributes, {ref("szFilename")})
            .get("FileIcon", &S::FileIcon, {ref("szFilename")})
            .get("FileDate", &S::FileDate, {ref("szFilename")}, VarType::Date)
            .get("FileIconName", &S::FileIconName, {ref("szFilename")})
            .get("FileIconIndex", &S::FileIconIndex, {ref("szFilename")})
            .method("DrawIcon", &S::DrawIcon,
                    {ref("PicControl"), ref("x"), ref("y"), ref("hIcon"), ref(opt("Center", false))})
            .table();
    // A reference to the static, valid for the life of the program.
    return table;
}

} // namespace vexl
