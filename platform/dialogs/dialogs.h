// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vexl {

// Message box layout and answers, with the values the original message box takes and returns.
enum class MsgButtons {
    Ok = 0,
    OkCancel = 1,
    AbortRetryIgnore = 2,
    YesNoCancel = 3,
    YesNo = 4,
    RetryCancel = 5
};
enum class MsgIcon { None = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64 };
enum class MsgAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxRequest
{
    QString text;
    QString title;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    int defaultButton = 1; // 1-based position among the buttons
};

// The answers the buttons of a layout give, in the order they are shown.
std::vector<MsgAnswer> answersOf(MsgButtons buttons);
// What closing the box without choosing a button answers (Cancel where there is one).
MsgAnswer closeAnswerOf(MsgButtons buttons);
// What the box answers when its default button is taken (Enter, or no one there to ask).
MsgAnswer defaultAnswer(const MessageBoxRequest &request);

// A file chooser: an "open" or "save" dialog with the settings of the file-dialog control.
struct FileDialogRequest
{
    enum class Kind { Open, Save };
    Kind kind = Kind::Open;
    QString title;
    QString fileName; // suggested name
    QString initialFolder;
    QString filter; // pairs of description and pattern joined by "|": "Text (*.txt)|*.txt"
    QString defaultExt;
    qint32 filterIndex = 1;
    qint32 flags = 0; // the file dialog's flags (FileDialogFlag)
    qint32 maxFileNameLength = 260;
};

// The file dialog's flags, with the common dialog's published values.
namespace filedialog {
constexpr qint32 ReadOnly = 1;
constexpr qint32 OverwritePrompt = 2;
constexpr qint32 HideReadOnly = 4;
constexpr qint32 AllowMultiSelect = 512;
constexpr qint32 PathMustExist = 2048;
constexpr qint32 FileMustExist = 4096;
constexpr qint32 Explorer = 524288;
constexpr qint32 LongNames = 2097152;
} // namespace filedialog

struct FileDialogAnswer
{
    // The chosen path; for several files, the folder and then each name, separated by NULs.
    QString fileName;
    qint32 flags = 0; // the flags on return (ReadOnly: the user ticked the read-only box)
};

// A folder browser.
struct FolderDialogRequest
{
    QString title;
    QString initialPath; // preselected when not empty
    bool fileSystemOnly = true;
};

// The font chooser's option bits, with the common dialog's published values.
namespace fontdialog {
constexpr qint32 ScreenFonts = 1;
constexpr qint32 Effects = 256; // underline, strikeout and the text colour
constexpr qint32 Apply = 512;   // an Apply button
constexpr qint32 ExistingFontsOnly = 65536;
} // namespace fontdialog

// What the user chose in the font chooser. Colours are 24-bit &HBBGGRR values.
struct FontChoice
{
    QString name;
    double size = 0;
    bool underline = false;
    qint32 color = 0;
};

// What the font chooser starts from; flags are the chooser's option bits as callers pass them.
struct FontRequest
{
    QString name;
    double size = 0;
    bool underline = false;
    qint32 color = 0;
    qint32 flags = 0;
    // With the Apply bit: called with the choice as it stands each time the user presses Apply,
    // while the chooser stays open.
    std::function<void(const FontChoice &)> apply;
};

// Every dialog the library and the program show goes through this seam, so tests can answer.
// The seam itself needs no widgets; the Qt message boxes live in the run-time's widget part
// (platform/ui), which programs with windows link.
class Dialogs
{
public:
    virtual ~Dialogs();
    virtual MsgAnswer messageBox(const MessageBoxRequest &request) = 0;
    // The choosers answer nullopt when the user cancels, or when no one can be asked (these
    // defaults).
    virtual std::optional<FileDialogAnswer> fileDialog(const FileDialogRequest &request);
    virtual std::optional<QString> folderDialog(const FolderDialogRequest &request);
    // The modal font chooser: no value when the user cancels. Without windows there is no chooser
    // to show, which answers as a cancel does.
    virtual std::optional<FontChoice> chooseFont(const FontRequest &request);

    // The dialogs in use: those set, else the window dialogs when they were made the default and
    // a QApplication runs, else the console ones.
    static Dialogs &instance();
    static void set(std::shared_ptr<Dialogs> dialogs); // nullptr restores the default
    // Makes the given maker's dialogs the default whenever a QApplication runs (see useQtDialogs).
    static void setWindowDialogs(std::function<std::shared_ptr<Dialogs>()> make);
};

// For programs without windows (the `vexl` command): the box is written to standard error and,
// when standard input is a terminal, the answer is read from it; otherwise the default button.
class ConsoleDialogs : public Dialogs
{
public:
    MsgAnswer messageBox(const MessageBoxRequest &request) override;
    // On a terminal, the path is typed (an empty line cancels); otherwise nothing is chosen.
    std::optional<FileDialogAnswer> fileDialog(const FileDialogRequest &request) override;
    std::optional<QString> folderDialog(const FolderDialogRequest &request) override;
};

} // namespace vexl
