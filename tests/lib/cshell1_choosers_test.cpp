// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fixtures.h"
#include "support/scripted_dialogs.h"
#include "vexl/commondialog.h"
#include "vexl/cshell1.h"

#include <QDir>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace vexl;
using namespace vexl::filedialog;

namespace {

// Fixture shared by the chooser tests. Members are built in the order listed and torn down in
// reverse, so `shell` goes first and the scripted dialogs and the temporary store outlive it.
class ShellChoosers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vexl::testing::initLibrary();
        // Resets the shared common dialog to its defaults, so settings an earlier test changed
        // (`CancelError`, `Filter`, `FileName`) do not carry into this one.
        commonDialog() = CommonDialog{};
    }

    ScriptedDialogs &dialogs() { return m_dialogs.dialogs(); }
    // Reads the back of the request list, so it may only be called after at least one file dialog
    // was requested.
    const FileDialogRequest &lastFileRequest() { return dialogs().fileRequests().back(); }

    vexl::testing::TempStore m_store;
    vexl::testing::ScriptedDialogsScope m_dialogs;
    CShell1 shell;
};

TEST_F(ShellChoosers, EachFileChooserSetsItsDialogAndReturnsTheChoice)
{
    const QString chosen = QStringLiteral("C:\\Data\\Letters\\ann.txt");
    struct Case
    {
        const char *what;
        // Takes the folder by reference because every chooser rewrites it after a choice, and the
        // cancel check needs a fresh variable.
        std::function<QString(QString &)> call;
        FileDialogRequest::Kind kind;
        qint32 flags;
        QString filter;
        qint32 maxLength;
    } cases[] = {
        {"FindFile",
         [&](QString &dir) {
             return shell.FindFile(QStringLiteral("Pick"), QString(), QStringLiteral("txt"), dir,
                                   QStringLiteral("a.txt"));
         },
         FileDialogRequest::Kind::Open, 2623492, QStringLiteral("All files (*.*)|*.*"), 260},
        {"SaveFileName",
         [&](QString &dir) {
             return shell.SaveFileName(QStringLiteral("Pick"), QString(), QStringLiteral("txt"), dir,
                                       QStringLiteral("a.txt"));
         },
         FileDialogRequest::Kind::Save, 2623494, QString(), 260},
        {"FindFilesExist",
         [&](QString &dir) {
             return shell.FindFilesExist(QStringLiteral("Pick"), QStringLiteral("Text|*.txt"),
                                         QStringLiteral("txt"), dir, QStringLiteral("a.txt"));
         },
         FileDialogRequest::Kind::Open, 530944, QStringLiteral("Text|*.txt"), 32000},
        // The length FindFilesExist set stays for later dialogs.
        {"FindFile after FindFilesExist",
         [&](QString &dir) {
             return shell.FindFile(QStringLiteral("Pick"), QString(), QStringLiteral("txt"), dir,
                                   QStringLiteral("a.txt"));
         },
         FileDialogRequest::Kind::Open, 2623492, QStringLiteral("All files (*.*)|*.*"), 32000},
    };
    // The cases must run in this order: the fourth expects the 32000 length left behind by the
    // third.
    for (const Case &c : cases) {
        // Only one answer is queued per case, so the second call below finds nothing queued; that
        // second call is the cancel check.
        dialogs().pushFile(FileDialogAnswer{chosen, 0});
        QString dir = QStringLiteral("C:\\Start");
        EXPECT_EQ(c.call(dir), chosen) << c.what;
        // The folder argument becomes the chosen file's folder, e.g. "C:\Data\Letters\ann.txt"
        // gives "C:\Data\Letters".
        EXPECT_EQ(dir, QStringLiteral("C:\\Data\\Letters")) << c.what;
        const FileDialogRequest &r = lastFileRequest();
        EXPECT_EQ(r.kind, c.kind) << c.what;
        EXPECT_EQ(r.flags, c.flags) << c.what;
        EXPECT_EQ(r.filter, c.filter) << c.what;
        EXPECT_EQ(r.maxFileNameLength, c.maxLength) << c.what;
        EXPECT_EQ(r.title, QStringLiteral("Pick"));
        EXPECT_EQ(r.fileName, QStringLiteral("a.txt"));
        // The dialog was asked with the folder as passed in, before the call rewrote it.
        EXPECT_EQ(r.initialFolder, QStringLiteral("C:\\Start"));
        EXPECT_EQ(r.defaultExt, QStringLiteral("txt"));
        // Each chooser starts the dialog on the first filter entry.
        EXPECT_EQ(r.filterIndex, 1);
        // Cancel: the empty text, and the folder argument stays as it was.
        QString kept = QStringLiteral("C:\\Kept");
        EXPECT_EQ(c.call(kept), QString()) << c.what;
        EXPECT_EQ(kept, QStringLiteral("C:\\Kept")) << c.what;
    }
    // An empty folder argument stays empty after a choice.
    dialogs().pushFile(FileDialogAnswer{chosen, 0});
    QString empty;
    // A file is chosen, yet the empty folder is not filled in from it.
    EXPECT_EQ(shell.FindFile(QStringLiteral("Pick"), QString(), QString(), empty, QString()), chosen);
    EXPECT_EQ(empty, QString());
}

TEST_F(ShellChoosers, SeveralFilesComeBackAsTheFolderAndTheirNames)
{
    // Several names come back as one NUL-separated text: the folder first, then each file name.
    const QString several = QStringLiteral("C:\\Data") + QChar(u'\0') + QStringLiteral("a.txt") +
                            QChar(u'\0') + QStringLiteral("b.txt");
    dialogs().pushFile(FileDialogAnswer{several, 0});
    QString dir = QStringLiteral("C:\\Start");
    // The joined text is returned as it came, and only its leading folder part is written to
    // `dir`.
    EXPECT_EQ(shell.FindFilesExist(QStringLiteral("Pick"), QString(), QString(), dir, QString()), several);
    EXPECT_EQ(dir, QStringLiteral("C:\\Data"));
}

TEST_F(ShellChoosers, FindFileExistShowsAndReportsTheReadOnlyBox)
{
    struct Case
    {
        const char *what;
        // Omitted (missing), false or true: the missing case also decides whether the box is
        // shown.
        Variant readOnly;
        Variant extraFlags;
        // Flags the scripted user leaves in the dialog; 1 marks the box as ticked, as the second
        // case shows by turning false into true.
        qint32 answeredFlags;
        // Traced from the cases: omitted asks 2048|4096|4, false asks 2048|4096, true adds 1, and
        // the caller's 512 is added in.
        qint32 askedFlags;
        Variant readOnlyAfter;
    } cases[] = {
        {"omitted: the box is hidden", Variant::missing(), Variant::missing(), 0, 2048 | 4096 | 4,
         Variant::missing()},
        {"false, ticked by the user", Variant(false), Variant::missing(), 1, 2048 | 4096, Variant(true)},
        {"true, unticked by the user", Variant(true), Variant::missing(), 0, 2048 | 4096 | 1, Variant(false)},
        {"with flags of the caller", Variant(false), Variant(qint32(512)), 0, 2048 | 4096 | 512,
         Variant(false)},
    };
    for (const Case &c : cases) {
        dialogs().pushFile(FileDialogAnswer{QStringLiteral("/home/ann/x.txt"), c.answeredFlags});
        // Copied because `FindFileExist` writes the box's final state back through this argument.
        Variant readOnly = c.readOnly;
        QString dir;
        EXPECT_EQ(shell.FindFileExist(QStringLiteral("Open"), QString(), QString(), dir, QString(), readOnly,
                                      c.extraFlags),
                  QStringLiteral("/home/ann/x.txt"))
            << c.what;
        EXPECT_EQ(lastFileRequest().flags, c.askedFlags) << c.what;
        EXPECT_EQ(readOnly.isMissing(), c.readOnlyAfter.isMissing()) << c.what;
        if (!c.readOnlyAfter.isMissing()) {
            // A value that was supplied is written back as a Boolean.
            EXPECT_EQ(readOnly.type(), VarType::Boolean);
            EXPECT_EQ(readOnly.toBool(), c.readOnlyAfter.toBool()) << c.what;
        }
    }
    // Cancelled: the read-only argument keeps its value.
    Variant readOnly(true);
    QString dir;
    // No answer is queued, so this dialog is cancelled and `readOnly` must keep its true.
    EXPECT_EQ(shell.FindFileExist(QStringLiteral("Open"), QString(), QString(), dir, QString(), readOnly,
                                  Variant::missing()),
              QString());
    EXPECT_TRUE(readOnly.toBool());
}

TEST_F(ShellChoosers, FindDirAsksForAFolderAndCancelGivesTheEmptyText)
{
    dialogs().pushFolder(QStringLiteral("/home/ann/Letters"));
    // Answers are used in call order: the first call gets the folder, the second gets the cancel.
    dialogs().pushFolder(std::nullopt);
    Variant idList = Variant(qint32(77));
    EXPECT_EQ(shell.FindDir(0, QStringLiteral("/home/ann"), QStringLiteral("Where?"), true, idList),
              QStringLiteral("/home/ann/Letters"));
    // A choice overwrites the id argument (77 here) with 0.
    EXPECT_EQ(idList.toLong(), 0);
    Variant omitted = Variant::missing();
    EXPECT_EQ(shell.FindDir(0, QString(), QStringLiteral("Select a folder"), false, omitted), QString());
    ASSERT_EQ(dialogs().folderRequests().size(), 2u);
    EXPECT_EQ(dialogs().folderRequests()[0].initialPath, QStringLiteral("/home/ann"));
    EXPECT_EQ(dialogs().folderRequests()[0].title, QStringLiteral("Where?"));
    EXPECT_TRUE(dialogs().folderRequests()[0].fileSystemOnly);
    EXPECT_EQ(dialogs().folderRequests()[1].initialPath, QString());
    EXPECT_FALSE(dialogs().folderRequests()[1].fileSystemOnly);
    // On cancel, an omitted id argument stays missing.
    EXPECT_TRUE(omitted.isMissing());
}

TEST_F(ShellChoosers, SpecialFoldersMapToTheUsersFoldersAndTheRestAreEmpty)
{
    // `HOME` and `XDG_CONFIG_HOME` point into a temporary folder, so only the user-dirs file
    // written below decides where the user's folders are.
    QTemporaryDir home;
    const QByteArray previous = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
    QDir().mkpath(home.filePath(QStringLiteral(".config")));
    QFile dirs(home.filePath(QStringLiteral(".config/user-dirs.dirs")));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // Both entries are relative to `$HOME`, so they resolve under the temporary home.
    dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\nXDG_TEMPLATES_DIR=\"$HOME/Vorlagen\"\n");
    dirs.close();
    struct Case
    {
        qint32 id;
        QString path;
    } cases[] = {
        {0x05, home.filePath(QStringLiteral("Dokumente"))},
        {0x15, home.filePath(QStringLiteral("Vorlagen"))},
        {0x28, home.path()},
        {0x1a, home.filePath(QStringLiteral(".config"))},
        {0x24, QString()}, // the system's own folder has no counterpart
        {0x06, QString()},
        {-1, QString()},
    };
    for (const Case &c : cases) {
        // Starts at 9 so the test can see whether the call overwrote it.
        Variant idList = Variant(qint32(9));
        EXPECT_EQ(shell.GetSpecialFolder(0, c.id, idList), c.path) << c.id;
        // The id argument is set to 0 only when a folder was found; an empty result leaves the 9.
        EXPECT_EQ(idList.toLong(), c.path.isEmpty() ? 9 : 0) << c.id;
    }
    // Puts the saved environment back so later tests see the real folders.
    qputenv("HOME", previous);
    qputenv("XDG_CONFIG_HOME", config);
}

TEST_F(ShellChoosers, TheControlKeepsItsSettingsAndRaisesOnCancelWhenAsked)
{
    CommonDialog &control = commonDialog();
    // With `CancelError` set, a cancelled dialog raises an error instead of returning quietly.
    control.CancelError = true;
    control.Filter = QStringLiteral("Text|*.txt");
    Error caught(0, {}, {});
    // No answer is queued, so `ShowOpen` is cancelled and must raise error number 32755.
    EXPECT_EQ(vexl::testing::errorOf([&] { control.ShowOpen(); }, &caught), 32755);
    control.CancelError = false;
    control.FileName = QStringLiteral("x");
    // Cancelled again, now without raising, and the earlier `FileName` is cleared to the empty
    // text.
    control.ShowSave();
    EXPECT_EQ(control.FileName, QString());
    // The filter set on the control before the first dialog is still used by the save dialog.
    EXPECT_EQ(lastFileRequest().filter, QStringLiteral("Text|*.txt"));
    EXPECT_EQ(lastFileRequest().kind, FileDialogRequest::Kind::Save);
}

} // namespace
