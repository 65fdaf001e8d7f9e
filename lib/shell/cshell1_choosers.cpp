// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

// File and folder choosers and special folders.
#include "core/modmain.h"
#include "platform/dialogs/dialogs.h"
#include "platform/errors/errors.h"
#include "shell/shellshared.h"
#include "vexl/commondialog.h"
#include "vexl/cshell1.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

namespace vexl {

using namespace modMain;

// One file-dialog control for the process, shared by the four choosers and frmDummy::CmDialog1;
// its fields keep whatever the last caller left in them.
CommonDialog &commonDialog()
{
    static CommonDialog control;
    return control;
}

void CommonDialog::ShowOpen()
{
    show(false);
}

void CommonDialog::ShowSave()
{
    show(true);
}

// Copies the control's fields into a request and runs the platform dialog; an answer writes back
// FileName and Flags, so a caller reads both from the control afterwards.
void CommonDialog::show(bool save)
{
    FileDialogRequest request;
    request.kind = save ? FileDialogRequest::Kind::Save : FileDialogRequest::Kind::Open;
    request.title = DialogTitle;
    request.fileName = FileName;
    request.initialFolder = InitDir;
    request.filter = Filter;
    request.defaultExt = DefaultExt;
    request.filterIndex = FilterIndex;
    request.flags = Flags;
    request.maxFileNameLength = MaxFileSize;
    const std::optional<FileDialogAnswer> answer = Dialogs::instance().fileDialog(request);
    // No answer means Cancel or a failure; with CancelError set it is raised as CancelSelected,
    // and FileName is emptied so the name passed in is not read back as the choice.
    if (!answer) {
        if (CancelError) raise(err::CancelSelected, kLibraryTitle, QStringLiteral("Cancel was selected."));
        FileName.clear();
        return;
    }
    FileName = answer->fileName;
    Flags = answer->flags;
}

namespace {

enum class Kind { Open, Save };

// The folder part of a chosen path; for several files, the folder that comes first.
QString folderOf(CShell1 &shell, const QString &path)
{
    // A selection of several files comes back as names split by NUL with the folder first, so the
    // folder /data, a NUL, then a.txt and b.txt gives /data.
    if (path.contains(QChar(u'\0'))) return path.section(QChar(u'\0'), 0, 0);
    QString folder, name;
    // A single path is split by ParsePath, which writes the folder and the name into its output
    // arguments.
    shell.ParsePath(path, folder, name);
    return folder;
}

// The sequence the four file choosers share: settings on the control, the dialog, its file name;
// a folder argument that was not empty then names the folder of the choice. nullopt for Cancel and
// every other failure, which leave the folder argument as it was.
std::optional<QString> choose(CShell1 &shell, Kind kind, const QString &title, const QString &filter,
                              const QString &defaultExt, QString &initDir, const QString &initFile,
                              qint32 flags, bool manyFiles)
{
    CommonDialog &dialog = commonDialog();
    try {
        dialog.FileName = initFile;
        dialog.DialogTitle = title;
        dialog.InitDir = initDir;
        // CancelError makes a cancel raise an error, which the catch below turns into nullopt.
        dialog.CancelError = true;
        dialog.Filter = filter;
        dialog.DefaultExt = defaultExt;
        dialog.FilterIndex = 1;
        dialog.Flags = flags;
        // MaxFileSize is set only here, for many files; a later single-file call still finds the
        // 32000 on the shared control.
        if (manyFiles) dialog.MaxFileSize = 32000;
        if (kind == Kind::Save)
            dialog.ShowSave();
        else
            dialog.ShowOpen();
        const QString chosen = dialog.FileName;
        // An empty folder argument stays empty; a filled one is overwritten with the folder of the
        // choice.
        if (!initDir.isEmpty()) initDir = folderOf(shell, chosen);
        return chosen;
    } catch (const Error &) {
        // Clears the caught error so it is not left pending for the caller.
        clearError();
        return std::nullopt;
    }
}

QString allFilesWhenEmpty(const QString &filter)
{
    // The three Open choosers use this, while SaveFileName passes its Filter on unchanged.
    return filter.isEmpty() ? QStringLiteral("All files (*.*)|*.*") : filter;
}

// A user folder named in $XDG_CONFIG_HOME/user-dirs.dirs, for those QStandardPaths has no name for.
QString userDir(const QString &key)
{
    // Reads lines such as XDG_TEMPLATES_DIR="$HOME/Templates": the quotes are dropped and $HOME is
    // replaced, giving /home/u/Templates for a home of /home/u. A missing file or key gives an
    // empty string.
    QFile f(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/user-dirs.dirs"));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Matching the key plus '=' keeps a key that is only the start of a longer one from
        // matching, and comment lines never start with a key.
        if (!line.startsWith(key + u'=')) continue;
        QString value = line.mid(key.size() + 1);
        if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
            value = value.mid(1, value.size() - 2);
        value.replace(QStringLiteral("$HOME"), QDir::homePath());
        return value;
    }
    return {};
}

QString location(QStandardPaths::StandardLocation where, const QString &below = {})
{
    const QString base = QStandardPaths::writableLocation(where);
    // An empty base stays empty instead of becoming a root path such as /applications.
    return base.isEmpty() ? base : base + below;
}

} // namespace

QString CShell1::FindFileExist(const QString &Title, const QString &Filter, const QString &DefaultExt,
                               QString &initDir, const QString &initFile, Variant &vReadOnly,
                               const Variant &vCDLflags)
{
    using namespace filedialog;
    qint32 flags = PathMustExist | FileMustExist;
    // With no vReadOnly the read-only box is hidden, and a vReadOnly that is true starts it
    // checked; vCDLflags adds the caller's own flags on top.
    if (vReadOnly.isMissing())
        flags |= HideReadOnly;
    else if (vReadOnly.toBool())
        flags |= ReadOnly;
    if (!vCDLflags.isMissing()) flags |= vCDLflags.toLong();
    const std::optional<QString> chosen = choose(*this, Kind::Open, Title, allFilesWhenEmpty(Filter),
                                                 DefaultExt, initDir, initFile, flags, false);
    // On Cancel, vReadOnly keeps its value and the result is empty.
    if (!chosen) return {};
    // show wrote the dialog's final flags to the control, so a vReadOnly that was passed receives
    // whether the box ended up checked.
    if (!vReadOnly.isMissing()) vReadOnly = Variant((commonDialog().Flags & ReadOnly) != 0);
    return *chosen;
}

QString CShell1::FindFile(const QString &Title, const QString &Filter, const QString &DefaultExt,
                          QString &initDir, const QString &initFile)
{
    using namespace filedialog;
    // Cancel and every other failure give an empty string.
    return choose(*this, Kind::Open, Title, allFilesWhenEmpty(Filter), DefaultExt, initDir, initFile,
                  LongNames | Explorer | PathMustExist | HideReadOnly, false)
        .value_or(QString());
}

QString CShell1::FindFilesExist(const QString &Title, const QString &Filter, const QString &DefaultExt,
                                QString &initDir, const QString &initFile)
{
    using namespace filedialog;
    // The folder argument becomes the folder where the choice was made (this system's dialogs leave
    // the current folder alone, so it is not read from there).
    return choose(*this, Kind::Open, Title, allFilesWhenEmpty(Filter), DefaultExt, initDir, initFile,
                  Explorer | FileMustExist | PathMustExist | AllowMultiSelect, true)
        .value_or(QString());
}

QString CShell1::SaveFileName(const QString &Title, const QString &Filter, const QString &DefaultExt,
                              QString &DefaultDir, const QString &InitFileName)
{
    using namespace filedialog;
    // An empty Filter is passed on as it is here, with no all-files default.
    return choose(*this, Kind::Save, Title, Filter, DefaultExt, DefaultDir, InitFileName,
                  LongNames | Explorer | PathMustExist | HideReadOnly | OverwritePrompt, false)
        .value_or(QString());
}

QString CShell1::FindDir(qint32 hWnd, const QString &initPath, const QString &prompt, bool FileSystemOnly,
                         Variant &vIDListPtr)
{
    // The request is built in place from the prompt, the starting folder and FileSystemOnly.
    const std::optional<QString> chosen =
        Dialogs::instance().folderDialog({prompt, initPath, FileSystemOnly});
    // This platform has no item identifier lists: the caller's variable receives 0.
    if (!vIDListPtr.isMissing()) vIDListPtr = Variant(qint32(0));
    // Cancel, and any folder of 512 characters or more, give an empty string.
    if (!chosen || chosen->size() >= 512) return {};
    const qsizetype nul = chosen->indexOf(QChar(u'\0'));
    // Everything from the first NUL onward is dropped.
    return nul < 0 ? *chosen : chosen->left(nul);
}

// dwFolder is matched against numeric folder codes; a code with no counterpart here, or a location
// the platform does not report, gives an empty string and leaves vItemIDList untouched.
QString CShell1::GetSpecialFolder(qint32 hWnd, qint32 dwFolder, Variant &vItemIDList)
{
    using SP = QStandardPaths;
    QString path;
    switch (dwFolder) {
    case 0x00: // desktop
    case 0x10: // desktop folder
        path = location(SP::DesktopLocation);
        break;
    case 0x02: // programs
    case 0x0b: // start menu
        // This is under the generic data location, for example ~/.local/share/applications.
        path = location(SP::GenericDataLocation, QStringLiteral("/applications"));
        break;
    case 0x05: // documents
        path = location(SP::DocumentsLocation);
        break;
    case 0x07: // start-up programs
        // This is under the generic config location, for example ~/.config/autostart.
        path = location(SP::GenericConfigLocation, QStringLiteral("/autostart"));
        break;
    case 0x0d: // music
        path = location(SP::MusicLocation);
        break;
    case 0x0e: // videos
        path = location(SP::MoviesLocation);
        break;
    case 0x14: // fonts
        path = location(SP::GenericDataLocation, QStringLiteral("/fonts"));
        break;
    case 0x15: // templates
        path = userDir(QStringLiteral("XDG_TEMPLATES_DIR"));
        break;
    case 0x1a: // application data
        path = location(SP::GenericConfigLocation);
        break;
    case 0x1c: // local application data
        path = location(SP::GenericDataLocation);
        break;
    case 0x20: // internet cache
        path = location(SP::GenericCacheLocation);
        break;
    case 0x27: // pictures
        path = location(SP::PicturesLocation);
        break;
    case 0x28: // the user's profile
        path = QDir::homePath();
        break;
    default: // no counterpart here
        break;
    }
    if (path.isEmpty()) return {};
    if (!vItemIDList.isMissing()) vItemIDList = Variant(qint32(0));
    // The same 512-character limit as FindDir applies; vItemIDList has already been set to 0 even
    // when this returns empty.
    return path.size() >= 512 ? QString() : path;
}

} // namespace vexl
