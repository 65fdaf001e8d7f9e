// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ui/qtdialogs.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace vexl;

namespace {

// Acts on the modal box as soon as it is up.
void whenBoxShows(std::function<void(QMessageBox *)> act)
{
    // The zero-delay timer runs once the modal box's own event loop is going, so by then
    // activeModalWidget is the box.
    QTimer::singleShot(0, [act] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(box);
    });
}

TEST(QtDialogs, ShowsTextTitleIconAndButtonsAndAnswersTheChoice)
{
    QtDialogs dialogs;
    MessageBoxRequest r{QStringLiteral("Sure?"), QStringLiteral("Title"), MsgIcon::Exclamation,
                        MsgButtons::YesNoCancel, 1};
    QString seenText, seenTitle;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    int buttons = 0;
    QString defaultText;
    whenBoxShows([&](QMessageBox *box) {
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenIcon = box->icon();
        buttons = box->buttons().size();
        // A box may have no default button, so the text is read only when there is one.
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        box->button(QMessageBox::No)->click();
    });
    // Clicking No answers MsgAnswer::No. Exclamation shows as QMessageBox::Warning, YesNoCancel
    // gives three buttons, and the default is Yes.
    EXPECT_EQ(dialogs.messageBox(r), MsgAnswer::No);
    EXPECT_EQ(seenText, QStringLiteral("Sure?"));
    EXPECT_EQ(seenTitle, QStringLiteral("Title"));
    EXPECT_EQ(seenIcon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 3);
    // Yes is compared by the text of a standard Yes button, so the check holds under any
    // translation.
    EXPECT_EQ(defaultText, QMessageBox().addButton(QMessageBox::Yes)->text());
}

// Rejecting a box is what closing it does. With a Cancel button present the answer is Cancel; with
// only OK it is OK.
TEST(QtDialogs, ClosingTheBoxAnswersCancelOrTheOnlyButton)
{
    QtDialogs dialogs;
    const struct
    {
        MsgButtons buttons;
        MsgAnswer answer;
    } cases[] = {{MsgButtons::YesNoCancel, MsgAnswer::Cancel},
                 {MsgButtons::Ok, MsgAnswer::Ok},
                 {MsgButtons::OkCancel, MsgAnswer::Cancel}};
    for (const auto &c : cases) {
        whenBoxShows([](QMessageBox *box) { box->reject(); });
        EXPECT_EQ(dialogs.messageBox(MessageBoxRequest{QStringLiteral("x"), {}, MsgIcon::None, c.buttons, 1}),
                  c.answer);
    }
}

// A box opens centred on the window that asked, in front of it, not in the middle of the screen;
// a window that never takes the focus asks through its owner.
TEST(QtDialogs, OpensCentredOnTheWindowThatAsks)
{
    QWidget owner;
    owner.setGeometry(40, 60, 500, 400);
    owner.show();
    QApplication::setActiveWindow(&owner);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    QDialog beside(&owner);
    // Because this dialog never takes the focus, a box it asks for should open over its owner, not
    // over the dialog.
    beside.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    beside.setGeometry(560, 60, 200, 200);
    QDialog asking(&owner);
    asking.setGeometry(100, 300, 420, 300);

    const struct
    {
        const char *what;
        QWidget *active;
        bool modal;
        QWidget *expected;
    } cases[] = {
        {"the active window", &owner, false, &owner},
        {"a modal dialog", &asking, true, &asking},
        {"a window beside its owner", &beside, false, &owner},
    };
    QtDialogs dialogs;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget *parent = nullptr;
        QPoint centre;
        const auto ask = [&] {
            whenBoxShows([&](QMessageBox *box) {
                parent = box->parentWidget();
                centre = box->frameGeometry().center();
                box->accept();
            });
            dialogs.messageBox(
                MessageBoxRequest{QStringLiteral("Asked"), {}, MsgIcon::None, MsgButtons::Ok, 1});
        };
        // A modal dialog can only be active inside its own exec loop. So the question is queued on
        // a timer that fires once exec has started, and the dialog is then accepted so that exec
        // returns.
        if (c.modal) {
            auto *dialog = static_cast<QDialog *>(c.active);
            QTimer::singleShot(0, dialog, [&] {
                ask();
                dialog->accept();
            });
            dialog->exec();
        } else {
            c.active->show();
            QApplication::setActiveWindow(c.active);
            ask();
        }
        EXPECT_EQ(parent, c.expected);
        const QPoint want = c.expected->frameGeometry().center();
        // Up to 4 pixels of Manhattan distance are allowed for rounding between the frames'
        // centres.
        EXPECT_LE((centre - want).manhattanLength(), 4) << centre.x() << "," << centre.y();
    }
}

TEST(ScriptedDialogs, RecordsRequestsAndAnswersInOrderThenTheDefault)
{
    ScriptedDialogs d;
    d.push(MsgAnswer::Cancel);
    MessageBoxRequest r{QStringLiteral("q"), QStringLiteral("t"), MsgIcon::Question, MsgButtons::YesNo, 2};
    EXPECT_EQ(d.messageBox(r), MsgAnswer::Cancel);
    // With the one pushed answer used up, the next call answers No for this YesNo request.
    EXPECT_EQ(d.messageBox(r), MsgAnswer::No);
    // Both requests are recorded, in the order they were made.
    ASSERT_EQ(d.requests().size(), 2u);
    EXPECT_EQ(d.requests()[0].title, QStringLiteral("t"));
}

} // namespace
