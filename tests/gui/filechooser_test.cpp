// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ui/qtdialogs.h"
#include "support/fixtures.h"
#include "vexl/commondialog.h"
#include "vexl/cshell1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vexl;

namespace {

TEST(FileChooser, ControlFiltersBecomeNameFilters)
{
    // A control filter alternates descriptions and pattern lists, separated by '|', and the
    // semicolons inside a pattern list become spaces. An empty filter gives no name filters. So
    // does one with no '|' at all, since it has a description but no patterns.
    struct Case
    {
        QString filter;
        QStringList names;
    } cases[] = {
        // A description that names its patterns already shows them once, in Qt's form.
        {QStringLiteral("All files (*.*)|*.*"), {QStringLiteral("All files (*.*)")}},
        {QStringLiteral("Pictures (*.png;*.jpg)|*.png;*.jpg"), {QStringLiteral("Pictures (*.png *.jpg)")}},
        {QStringLiteral("Text|*.txt;*.text|Logs|*.log"),
         {QStringLiteral("Text (*.txt *.text)"), QStringLiteral("Logs (*.log)")}},
        // Other patterns than the description names: the ones that filter are added.
        {QStringLiteral("Text (*.txt)|*.txt;*.text"), {QStringLiteral("Text (*.txt) (*.txt *.text)")}},
        {QString(), {}},
        {QStringLiteral("Unpaired"), {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(nameFiltersOf(c.filter), c.names) << c.filter.toStdString();
}

// Answers the dialog that opens next through `answer`, once it is up.
void whenShown(const std::function<void(QFileDialog &)> &answer)
{
    // As with the message boxes, the timer runs once the dialog's modal loop is going.
    QTimer::singleShot(0, [answer] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

TEST(FileChooser, TheWindowDialogReturnsTheChoiceOrNothingForCancel)
{
    QTemporaryDir dir;
    // Two empty files exist, so FileMustExist can be met and the multi-select case has two files
    // to pick.
    for (const char *name : {"a.txt", "b.txt"}) {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QtDialogs dialogs;
    FileDialogRequest request;
    request.title = QStringLiteral("Pick");
    request.initialFolder = dir.path();
    request.filter = QStringLiteral("Text|*.txt");
    // FileMustExist on its own gives ExistingFile mode, and the answer hands these flags back
    // unchanged.
    request.flags = filedialog::FileMustExist | filedialog::ReadOnly;
    whenShown([&](QFileDialog &d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Pick"));
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("Text (*.txt)")});
        d.selectFile(dir.filePath(QStringLiteral("a.txt")));
        static_cast<QDialog &>(d).accept(); // the file dialog keeps its own accept protected
    });
    const std::optional<FileDialogAnswer> one = dialogs.fileDialog(request);
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->fileName, dir.filePath(QStringLiteral("a.txt")));
    EXPECT_EQ(one->flags, request.flags);

    request.flags = filedialog::AllowMultiSelect | filedialog::FileMustExist;
    whenShown([&](QFileDialog &d) {
        EXPECT_EQ(d.fileMode(), QFileDialog::ExistingFiles);
        // Several names are given quoted and separated by spaces, the form the dialog's file name
        // field accepts.
        d.selectFile(QStringLiteral("\"a.txt\" \"b.txt\""));
        static_cast<QDialog &>(d).accept(); // the file dialog keeps its own accept protected
    });
    const std::optional<FileDialogAnswer> two = dialogs.fileDialog(request);
    ASSERT_TRUE(two.has_value());
    // A multi-select answer is the folder followed by each name, all separated by NUL characters.
    // For example, the folder /d with a.txt and b.txt gives "/d\0a.txt\0b.txt".
    EXPECT_EQ(two->fileName,
              dir.path() + QChar(u'\0') + QStringLiteral("a.txt") + QChar(u'\0') + QStringLiteral("b.txt"));

    // Cancelling either dialog gives an empty optional rather than an empty answer.
    whenShown([](QFileDialog &d) { d.reject(); });
    EXPECT_FALSE(dialogs.fileDialog(request).has_value());
    whenShown([](QFileDialog &d) { d.reject(); });
    EXPECT_FALSE(dialogs.folderDialog({QStringLiteral("Folder"), dir.path(), true}).has_value());
}

// Through the library member: the box shows as the caller asks, and its state at OK comes back.
TEST(FileChooser, FindFileExistShowsTheReadOnlyBoxAndAnswersItsState)
{
    vexl::testing::TempStore store;
    vexl::testing::initLibrary();
    // The shared common dialog is reset, so nothing set by an earlier test carries into these
    // cases.
    commonDialog() = CommonDialog{};
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // When readOnly is omitted, no box is shown and the argument stays missing. When it is given,
    // the box starts ticked as the value says, and after OK the argument takes whatever state the
    // box was left in.
    const struct
    {
        const char *what;
        Variant readOnly;
        bool shown;
        bool shownTicked;
        bool tick; // what the user leaves the box at
        Variant after;
    } cases[] = {
        {"omitted: no box", Variant::missing(), false, false, false, Variant::missing()},
        {"false, ticked", Variant(false), true, false, true, Variant(true)},
        {"true, unticked", Variant(true), true, true, false, Variant(false)},
        {"true, left ticked", Variant(true), true, true, true, Variant(true)},
    };
    CShell1 shell;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bool shown = false, shownTicked = false;
        QStringList filters;
        whenShown([&](QFileDialog &d) {
            filters = d.nameFilters();
            auto *box = d.findChild<QCheckBox *>(QStringLiteral("readOnly"));
            // The box is found by its object name. A box that is absent and one that exists but is
            // hidden both count as not shown.
            shown = box && box->isVisible();
            if (box) {
                shownTicked = box->isChecked();
                box->setChecked(c.tick);
            }
            d.selectFile(file);
            static_cast<QDialog &>(d).accept();
        });
        Variant readOnly = c.readOnly;
        QString folder;
        EXPECT_EQ(shell.FindFileExist(QStringLiteral("Open"), QString(), QString(), folder, QString(),
                                      readOnly, Variant::missing()),
                  file);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(shownTicked, c.shownTicked);
        // No filter was passed, so the dialog offers the single "All files (*.*)" filter.
        EXPECT_EQ(filters, QStringList{QStringLiteral("All files (*.*)")});
        // Whether the value is missing is checked first; the values themselves are compared only
        // when one is present.
        ASSERT_EQ(readOnly.isMissing(), c.after.isMissing());
        if (!c.after.isMissing()) {
            EXPECT_EQ(readOnly, c.after);
        }
    }
    // Cancelled after ticking: the argument keeps its value.
    whenShown([](QFileDialog &d) {
        if (auto *box = d.findChild<QCheckBox *>(QStringLiteral("readOnly"))) box->setChecked(true);
        d.reject();
    });
    // On cancel, FindFileExist returns an empty name and leaves readOnly at false, even though the
    // box was ticked.
    Variant readOnly(false);
    QString folder;
    EXPECT_EQ(shell.FindFileExist(QStringLiteral("Open"), QString(), QString(), folder, QString(), readOnly,
                                  Variant::missing()),
              QString());
    EXPECT_EQ(readOnly, Variant(false));
}

} // namespace
