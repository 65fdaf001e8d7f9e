// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The novena's windows offscreen: the type chooser and its remembered options, the intention editor
// with its greyed Apply, and the novena window beside the main window that never takes its keyboard.
#include "windows/frmextra.h"
#include "windows/frmintention.h"
#include "windows/frmnovena.h"
#include "windows/frmstate.h"

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

namespace rosary {
namespace {

// Runs `act` on the dialog once its modal loop runs, then `show` (which opens it modally).
template <typename Result>
Result whileModal(QDialog &dialog, const std::function<void(QDialog &)> &act,
                  const std::function<Result()> &show, bool *wasModal = nullptr)
{
    // The call is queued before `show` runs, so it fires only once an event loop turns, which is
    // the dialog's modal loop started by `show`. With `&dialog` as context, the call is dropped if
    // the dialog is destroyed first. `show` has to block in that loop until `act` ends the dialog;
    // otherwise `act` would run too late to matter.
    QTimer::singleShot(0, &dialog, [&] {
        // Checked before `act` runs, because `act` usually closes the dialog. After that the
        // dialog would no longer be the active modal widget.
        if (wasModal) *wasModal = QApplication::activeModalWidget() == &dialog;
        act(dialog);
    });
    // What `show` returns (for example `Choose` or `Edit`) is the result of the whole exchange,
    // after `act` has clicked or cancelled inside the loop.
    return show();
}

// Sends only a KeyPress with no release, synchronously and straight to the given widget, so
// keyboard focus plays no part in where it lands.
void pressKey(QWidget &widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

// ---- frmState -----------------------------------------------------------------------------------

TEST(TypeChooser, CaptionsAndButtons)
{
    // A fresh chooser, checked for its captions before any `Choose` call.
    frmState state;
    EXPECT_EQ(state.windowTitle(), QStringLiteral("Novena Type"));
    const char *captions[] = {"Normal", "Prolife", "Chaplet of Divine Mercy"};
    // Option index i carries `captions[i]`: 0 Normal, 1 Prolife, 2 Chaplet of Divine Mercy.
    for (int i = 0; i < frmState::TypeCount; ++i)
        EXPECT_EQ(state.optType(i)->text(), QString::fromLatin1(captions[i]));
    // Asking for an option past the last one returns null.
    EXPECT_EQ(state.optType(3), nullptr);
    EXPECT_EQ(state.cmdBegin()->text(), QStringLiteral("&Begin"));
    EXPECT_TRUE(state.cmdBegin()->isDefault());
    EXPECT_EQ(state.cmdCancel()->text(), QStringLiteral("&Cancel"));
}

// Each case gives the mode passed to `Choose` and the option expected checked. Modes 0 to 2 pick
// their own option; 3, 7 and -1 fall back to option 0.
TEST(TypeChooser, FirstShowingSelectsTheModeEnteredLast)
{
    const struct
    {
        qint16 lastMode;
        qint16 selected;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {7, 0}, {-1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lastMode);
        // A new dialog for each case, so no selection carries over from the one before.
        frmState state;
        bool modal = false;
        // Begin is clicked inside the modal loop, so the checked option comes back as the chosen
        // kind.
        const auto kind = whileModal<std::optional<qint16>>(
            state, [](QDialog &d) { static_cast<frmState &>(d).cmdBegin()->click(); },
            [&] { return state.Choose(c.lastMode); }, &modal);
        // `modal` proves that `Choose` opened the dialog as the active modal widget instead of
        // just showing it.
        EXPECT_TRUE(modal);
        EXPECT_EQ(kind, c.selected);
        // Begin leaves the tag "Select"; the cancel cases leave "Cancel".
        EXPECT_EQ(state.Tag(), QStringLiteral("Select"));
        EXPECT_FALSE(state.isVisible());
    }
}

TEST(TypeChooser, CancelEscAndTheCloseBoxChooseNothing)
{
    // Three ways out: the Cancel button, Esc sent to the dialog itself, and `close()`, which acts
    // like the title bar's close box.
    const std::function<void(QDialog &)> cancels[] = {
        [](QDialog &d) { static_cast<frmState &>(d).cmdCancel()->click(); },
        [](QDialog &d) { pressKey(d, Qt::Key_Escape); },
        [](QDialog &d) { d.close(); },
    };
    for (size_t i = 0; i < std::size(cancels); ++i) {
        SCOPED_TRACE(i);
        frmState state;
        const auto kind =
            whileModal<std::optional<qint16>>(state, cancels[i], [&] { return state.Choose(2); });
        EXPECT_EQ(kind, std::nullopt);
        EXPECT_EQ(state.Tag(), QStringLiteral("Cancel"));
        EXPECT_FALSE(state.isVisible());
    }
}

TEST(TypeChooser, RemembersTheOptionsAsLastLeft)
{
    // A single dialog is reused for all three `Choose` calls, so whatever it keeps between
    // showings is exercised.
    frmState state;
    const auto pick = [](int option) {
        return [option](QDialog &d) {
            auto &chooser = static_cast<frmState &>(d);
            chooser.optType(option)->click();
            chooser.cmdBegin()->click();
        };
    };
    // Starts at mode 0, clicks option 2, then Begin; the result is 2.
    EXPECT_EQ(whileModal<std::optional<qint16>>(state, pick(2), [&] { return state.Choose(0); }), 2);
    // The stored mode no longer decides: the dialog was only hidden and shows option 2 again.
    qint16 shownSelected = -1;
    // The second showing is asked for mode 1, yet the callback finds option 2 still checked and
    // then cancels.
    const auto kind = whileModal<std::optional<qint16>>(
        state,
        [&](QDialog &d) {
            auto &chooser = static_cast<frmState &>(d);
            for (int i = 0; i < frmState::TypeCount; ++i)
                if (chooser.optType(i)->isChecked()) shownSelected = static_cast<qint16>(i);
            chooser.cmdCancel()->click();
        },
        [&] { return state.Choose(1); });
    EXPECT_EQ(shownSelected, 2);
    EXPECT_EQ(kind, std::nullopt);
    // A third showing asked for mode 0 still returns 2, so Cancel did not reset the checked option
    // either.
    EXPECT_EQ(whileModal<std::optional<qint16>>(
                  state, [](QDialog &d) { static_cast<frmState &>(d).cmdBegin()->click(); },
                  [&] { return state.Choose(0); }),
              2)
        << "Cancel keeps the selection too";
}

// ---- frmIntention -------------------------------------------------------------------------------

TEST(IntentionEditor, ApplyIsGreyedUntilTheTextIsEdited)
{
    frmIntention editor;
    EXPECT_EQ(editor.cmdApply()->text(), QStringLiteral("&Apply"));
    EXPECT_EQ(editor.cmdCancel()->text(), QStringLiteral("&Cancel"));
    // The scroll bar is always shown, even for a one-line intention.
    EXPECT_EQ(editor.Text1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

    // Each flag starts opposite to what is expected, so if the callback never runs, the checks
    // below fail rather than pass by default.
    struct Seen
    {
        QString caption, text;
        bool changed = true, applyEnabled = true, changedAfterTyping = false, applyAfterTyping = false;
    } seen;
    const auto result = whileModal<std::optional<QString>>(
        editor,
        [&](QDialog &d) {
            auto &e = static_cast<frmIntention &>(d);
            seen.caption = e.windowTitle();
            seen.text = e.Text1()->toPlainText();
            seen.changed = e.Changed();
            seen.applyEnabled = e.cmdApply()->isEnabled();
            // Moving the cursor to the end makes the typed words append. That is how "For my
            // family" becomes "For my family and peace".
            e.Text1()->moveCursor(QTextCursor::End);
            QTest::keyClicks(e.Text1(), QStringLiteral(" and peace"));
            seen.changedAfterTyping = e.Changed();
            seen.applyAfterTyping = e.cmdApply()->isEnabled();
            e.cmdApply()->click();
        },
        [&] {
            // The first argument is the caption and the second the starting text. The result is
            // the applied text, or empty when cancelled.
            return editor.Edit(QStringLiteral("Novena intention, day 4 of 9"),
                               QStringLiteral("For my family"));
        });
    EXPECT_EQ(seen.caption, QStringLiteral("Novena intention, day 4 of 9"));
    EXPECT_EQ(seen.text, QStringLiteral("For my family"));
    EXPECT_FALSE(seen.changed) << "filling the text is no change";
    EXPECT_FALSE(seen.applyEnabled);
    EXPECT_TRUE(seen.changedAfterTyping);
    EXPECT_TRUE(seen.applyAfterTyping);
    EXPECT_EQ(result, QStringLiteral("For my family and peace"));

    // Toggling true, false, true checks that Apply follows `setChanged` in both directions, not
    // just once.
    for (bool changed : {true, false, true}) {
        editor.setChanged(changed);
        EXPECT_EQ(editor.Changed(), changed);
        EXPECT_EQ(editor.cmdApply()->isEnabled(), changed);
    }
}

TEST(IntentionEditor, CancelEscAndTheCloseBoxKeepTheIntention)
{
    // Unlike in the type chooser, Esc goes to the text box here, so an Esc typed while editing
    // must still cancel.
    const std::function<void(QDialog &)> cancels[] = {
        [](QDialog &d) { static_cast<frmIntention &>(d).cmdCancel()->click(); },
        [](QDialog &d) { pressKey(*static_cast<frmIntention &>(d).Text1(), Qt::Key_Escape); },
        [](QDialog &d) { d.close(); },
    };
    for (size_t i = 0; i < std::size(cancels); ++i) {
        SCOPED_TRACE(i);
        frmIntention editor;
        const auto result = whileModal<std::optional<QString>>(
            editor,
            [&](QDialog &d) {
                // Something is typed first, so each way out throws away a real change made while
                // Apply was enabled.
                QTest::keyClicks(static_cast<frmIntention &>(d).Text1(), QStringLiteral("edited"));
                cancels[i](d);
            },
            [&] {
                return editor.Edit(QStringLiteral("Novena intention, day 1 of 9"), QStringLiteral("Kept"));
            });
        EXPECT_EQ(result, std::nullopt);
        EXPECT_FALSE(editor.isVisible());
    }
}

TEST(IntentionEditor, LineBreaksAndAnEmptiedText)
{
    // `applied` is the result expected. The emptied case expects an empty text applied, not a
    // cancel.
    const struct
    {
        const char *name;
        QString intention;
        std::function<void(QPlainTextEdit &)> edit;
        QString applied;
    } cases[] = {
        {"emptied", QStringLiteral("For peace"), [](QPlainTextEdit &t) { t.clear(); }, QString()},
        {"lines kept as CR LF", QStringLiteral("For the sick\r\nand the dying"),
         [](QPlainTextEdit &t) {
             // The intention arrives with CR LF. The box shows it as two lines, and the new line
             // typed here must come back joined with CR LF too.
             t.moveCursor(QTextCursor::End);
             QTest::keyClick(&t, Qt::Key_Return);
             QTest::keyClicks(&t, QStringLiteral("and the poor"));
         },
         QStringLiteral("For the sick\r\nand the dying\r\nand the poor")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        frmIntention editor;
        QString shown;
        const auto result = whileModal<std::optional<QString>>(
            editor,
            [&](QDialog &d) {
                auto &e = static_cast<frmIntention &>(d);
                shown = e.Text1()->toPlainText();
                c.edit(*e.Text1());
                EXPECT_TRUE(e.isVisible()) << "Enter in the text box breaks the line, it does not apply";
                e.cmdApply()->click();
            },
            [&] { return editor.Edit(QStringLiteral("Novena intention, day 2 of 9"), c.intention); });
        // With both cases, no carriage return may reach the box: "For the sick\r\nand the dying"
        // is shown with a plain line break.
        EXPECT_EQ(shown.count(u'\r'), 0) << "the text box shows lines, not carriage returns";
        EXPECT_EQ(result, c.applied);
    }
}

// Enter starts a new line; Ctrl+Enter (either Enter key) applies, as a click on Apply does: not
// before the text is edited.
TEST(IntentionEditor, ControlEnterApplies)
{
    // Covers both the main Return key and the keypad Enter.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(enter);
        frmIntention editor;
        bool openWhileUnchanged = false;
        const auto result = whileModal<std::optional<QString>>(
            editor,
            [&](QDialog &d) {
                auto &e = static_cast<frmIntention &>(d);
                // The editor is activated and the text box focused because key clicks sent to the
                // window go to its focus widget.
                e.activateWindow();
                e.Text1()->setFocus();
                // The first Ctrl+Enter comes before any edit, so the dialog must stay open.
                QTest::keyClick(e.windowHandle(), enter, Qt::ControlModifier);
                openWhileUnchanged = e.isVisible();
                e.Text1()->moveCursor(QTextCursor::End);
                // Without Ctrl, Enter adds a line break after "For peace".
                QTest::keyClick(e.windowHandle(), enter);
                // A `string_view` of the literal leaves out the closing NUL, so exactly the ten
                // characters of "and health" are typed.
                for (const char c : std::string_view("and health"))
                    QTest::keyClick(e.windowHandle(), c);
                QTest::keyClick(e.windowHandle(), enter, Qt::ControlModifier);
                // If Ctrl+Enter failed to apply, the dialog is rejected so that the modal loop
                // ends. The result is then empty and the check below fails instead of hanging.
                if (e.isVisible()) e.reject();
            },
            [&] {
                return editor.Edit(QStringLiteral("Novena intention, day 3 of 9"),
                                   QStringLiteral("For peace"));
            });
        EXPECT_TRUE(openWhileUnchanged);
        EXPECT_EQ(result, std::optional<QString>(QStringLiteral("For peace\r\nand health")));
    }
}

// ---- frmNovena ----------------------------------------------------------------------------------

const QString kNovenaText = QStringLiteral("Novena, Day 4 of 9\r\n\r\nIntention:\r\nFor peace\r\n\r\n"
                                           "Day 1: prayed\r\nDay 2: missed\r\nDay 3: prayed\r\n"
                                           "Day 4: to pray today");

// The rosary picture of the main window: counts the keys it receives.
class KeyCounter : public QWidget
{
public:
    using QWidget::QWidget;
    // Every key code that reaches this widget, in order.
    QList<int> keys;

protected:
    // The event is neither ignored nor passed to the base class, so it is taken here and goes no
    // further.
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

// A main window that holds the keyboard, as frmMain does while a rosary is shown.
struct MainWithFocus
{
    QMainWindow main;
    // Created with `main` as its parent, so `main` owns and deletes it; it is declared after
    // `main`, so `main` already exists.
    KeyCounter *pic = new KeyCounter(&main);

    // Places the 240 by 160 window at `at`, shows it and gives the key counter focus.
    explicit MainWithFocus(QPoint at)
    {
        pic->setFocusPolicy(Qt::StrongFocus);
        main.setCentralWidget(pic);
        main.setGeometry(QRect(at, QSize(240, 160)));
        main.show();
        QApplication::setActiveWindow(&main);
        pic->setFocus();
        // A constructor cannot use ASSERT, which needs a void function, so a window that never
        // becomes active is only reported here.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
    }
};

TEST(NovenaWindow, AppearsBesideTheMainWindowWithoutTakingItsKeyboard)
{
    MainWithFocus m(QPoint(20, 20));
    // Precondition: unless the counter has focus, the checks of focus kept below prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), m.pic);
    frmNovena novena(&m.main);
    novena.showNovena(QStringLiteral("Chaplet of Divine Mercy Novena"), kNovenaText);
    // Lets the show and any placing that follows it take effect before geometry and focus are
    // read.
    QApplication::processEvents();

    EXPECT_TRUE(novena.novenaShown());
    EXPECT_FALSE(novena.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(novena.windowTitle(), QStringLiteral("Chaplet of Divine Mercy Novena"));
    EXPECT_EQ(QApplication::activeWindow(), &m.main);
    EXPECT_EQ(QApplication::focusWidget(), m.pic);
    // `WA_ShowWithoutActivating` and the unfocusable Ok button are the two settings that keep
    // focus on the main window.
    EXPECT_TRUE(novena.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(novena.Command1()->focusPolicy(), Qt::NoFocus);
    const QStringList lines = novena.Picture1()->printedTexts();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.front(), QStringLiteral("Novena, Day 4 of 9"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Day 2: missed")));
    EXPECT_GT(novena.frameGeometry().left(), m.main.frameGeometry().right()) << "on the main window's right";
    EXPECT_EQ(novena.frameGeometry().top(), m.main.frameGeometry().top());

    // Laid out again for a changed text, still without taking the keyboard.
    novena.showNovena(QStringLiteral("Chaplet of Divine Mercy Novena"),
                      kNovenaText + QStringLiteral("\r\nDay 5: still to come"));
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), m.pic);
    EXPECT_EQ(novena.Picture1()->printedTexts().back(), QStringLiteral("Day 5: still to come"));

    novena.hideNovena();
    EXPECT_FALSE(novena.novenaShown());
    // A second hide of a window already hidden leaves it hidden and raises nothing.
    novena.hideNovena();
    EXPECT_FALSE(novena.novenaShown());
}

// The novena window is owned by the main window and kept above it only: never a window that stays
// above all others, which would cover the program's message boxes and other programs. It is beside
// the main window from the moment it shows, not moved there after, and its Ok button has the face
// of the extra-prayer window's.
TEST(NovenaWindow, StaysAboveItsOwnerOnlyPlacedBeforeItShows)
{
    MainWithFocus m(QPoint(20, 20));
    frmNovena novena(&m.main);
    QPoint shownAt;
    // Records the position at the moment of the Show event, to compare with where the window sits
    // afterwards.
    struct ShowWatcher : QObject
    {
        QPoint *at;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Returning false lets the Show event go on to the window unchanged.
            if (event->type() == QEvent::Show) *at = static_cast<QWidget *>(watched)->pos();
            return false;
        }
    } watcher;
    watcher.at = &shownAt;
    novena.installEventFilter(&watcher);
    novena.showNovena(QStringLiteral("Chaplet of Divine Mercy Novena"), kNovenaText);
    QApplication::processEvents();

    EXPECT_FALSE(novena.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_NE(novena.windowHandle(), nullptr);
    EXPECT_EQ(novena.windowHandle()->transientParent(), m.main.windowHandle());
    // A position equal at Show time and after means the window was not moved once it was visible.
    EXPECT_EQ(shownAt, novena.pos());
    EXPECT_EQ(shownAt.y(), m.main.frameGeometry().top());

    frmExtra extra;
    EXPECT_EQ(QFontInfo(novena.Command1()->font()).family().toStdString(),
              QFontInfo(extra.Command1()->font()).family().toStdString());
    EXPECT_EQ(novena.Command1()->font(), extra.Command1()->font());
}

TEST(NovenaWindow, SizedLikeTheExtraPrayerWindow)
{
    MainWithFocus m(QPoint(20, 20));
    frmNovena novena(&m.main);
    novena.showNovena(QStringLiteral("Novena"), kNovenaText);
    frmExtra extra;
    // Queued so that Ok is clicked once `ResizeForm` waits in a loop; otherwise the call would not
    // return.
    QTimer::singleShot(0, &extra, [&extra] { extra.Command1()->click(); });
    ResizeForm(extra, kNovenaText, true);
    // Same text, same layout, so window size and picture geometry must match exactly.
    EXPECT_EQ(novena.size(), extra.size());
    EXPECT_EQ(novena.Picture1()->geometry(), extra.Picture1()->geometry());
}

// A text far longer than any prayer (an intention of pages pasted by the user) is wrapped within
// the screen's width and cut after the lines the screen holds, in both windows that lay text out.
TEST(NovenaWindow, ATextOfPagesStaysWithinTheScreen)
{
    MainWithFocus m(QPoint(20, 20));
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // The sentence has 49 characters, so 500 copies make 24,500 characters.
    const QString pages = QStringLiteral("For all the intentions of my family and friends. ").repeated(500);
    frmNovena novena(&m.main);
    ASSERT_NO_THROW(novena.showNovena(QStringLiteral("Novena"), pages));
    QApplication::processEvents();
    EXPECT_TRUE(novena.novenaShown());
    EXPECT_LE(novena.width(), screen.width());
    const QStringList lines = novena.Picture1()->printedTexts();
    ASSERT_GT(lines.size(), 2);
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("For all the intentions")));
    // The lines are joined with no separator, so fewer than 24,500 characters means that text was
    // dropped, not just wrapped.
    EXPECT_LT(lines.join(QString()).size(), pages.size()) << "cut after the lines the screen holds";

    frmExtra extra;
    QTimer::singleShot(0, &extra, [&extra] { extra.Command1()->click(); });
    ASSERT_NO_THROW(ResizeForm(extra, pages, true));
    EXPECT_LE(extra.width(), screen.width());
}

TEST(NovenaWindow, GoesLeftWhenTheRightSideHasNoRoom)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // A 240-pixel-wide window whose left edge is 260 pixels from the screen's right leaves only
    // about 20 pixels to its right.
    MainWithFocus m(QPoint(screen.right() - 260, 40));
    frmNovena novena(&m.main);
    novena.showNovena(QStringLiteral("Novena"), kNovenaText);
    QApplication::processEvents();
    const QRect at = novena.frameGeometry();
    EXPECT_LT(at.right(), m.main.frameGeometry().left()) << "on the main window's left";
    EXPECT_TRUE(screen.contains(at)) << "wholly on the screen";
}

// Moved with the main window, it keeps its place beside it; where the user puts it becomes its
// place, also for the next display.
TEST(NovenaWindow, MovesWithTheMainWindowKeepingItsPlace)
{
    MainWithFocus m(QPoint(20, 20));
    frmNovena novena(&m.main);
    novena.showNovena(QStringLiteral("Novena"), kNovenaText);
    QApplication::processEvents();
    // The novena's offset from the main window, frame to frame, read again at each call.
    const auto offset = [&] { return novena.frameGeometry().topLeft() - m.main.frameGeometry().topLeft(); };
    const QPoint beside = offset();
    ASSERT_GT(beside.x(), 0) << "on the main window's right";

    // Moving the main window by (60, 40) must leave the offset as it was.
    m.main.move(m.main.pos() + QPoint(60, 40));
    QApplication::processEvents();
    EXPECT_EQ(offset(), beside);

    // A move by the user shifts the offset by (30, 50). From then on that is the place kept when
    // the main window moves again by (-40, 10).
    novena.move(novena.pos() + QPoint(30, 50));
    QApplication::processEvents();
    const QPoint put = beside + QPoint(30, 50);
    ASSERT_EQ(offset(), put);
    m.main.move(m.main.pos() + QPoint(-40, 10));
    QApplication::processEvents();
    EXPECT_EQ(offset(), put);

    // After Ok hides it, the next `showNovena` reuses the place the user gave it.
    novena.Command1()->click();
    ASSERT_FALSE(novena.isVisible());
    novena.showNovena(QStringLiteral("Novena"), kNovenaText);
    QApplication::processEvents();
    EXPECT_EQ(offset(), put);
}

// Following the main window to a screen edge, it stops at the edge instead of running off the
// screen, and takes its place beside the main window again once there is room.
TEST(NovenaWindow, FollowingTheMainWindowItStaysOnTheScreen)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    MainWithFocus m(area.topLeft() + QPoint(20, 20));
    frmNovena novena(&m.main);
    novena.showNovena(QStringLiteral("Novena"), kNovenaText);
    QApplication::processEvents();
    // The main window's starting place, with room on the right, returned to at the end.
    const QPoint home = m.main.pos();
    const auto offset = [&] { return novena.frameGeometry().topLeft() - m.main.frameGeometry().topLeft(); };
    const QPoint beside = offset();
    ASSERT_GT(beside.x(), 0) << "on the main window's right";

    // Each move leaves no room for the novena window beside the main window on one side.
    const QSize mainSize = m.main.frameGeometry().size();
    const struct
    {
        const char *edge;
        QPoint mainAt;
        // Each flag is true when the novena's frame should end exactly at that edge of the
        // available area.
        bool atRight, atBottom; // the screen edges it is expected to stop at
    } cases[] = {
        {"right", QPoint(area.right() + 1 - mainSize.width(), area.top() + 200), true, false},
        {"bottom, the main window partly below it", QPoint(area.left() + 20, area.bottom() + 1 - 100), false,
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edge);
        m.main.move(c.mainAt);
        QApplication::processEvents();
        const QRect frame = novena.frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        // The bool comparison also checks that the novena does not reach an edge it should not.
        EXPECT_EQ(frame.right() == area.right(), c.atRight);
        EXPECT_EQ(frame.bottom() == area.bottom(), c.atBottom);
    }

    m.main.move(home);
    QApplication::processEvents();
    // Back at `home`, the offset must be the same as before the moves, not one left over from the
    // edge cases.
    EXPECT_EQ(offset(), beside) << "back in its place beside the main window";
}

// With no room beside the main window it lies over it, but below its menu bar: the Rosary and
// Prayer menus stay in reach, also as the main window moves.
TEST(NovenaWindow, NeverCoversTheMenuBar)
{
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    MainWithFocus m(screen.topLeft() + QPoint(0, 100));
    m.main.menuBar()->addMenu(QStringLiteral("&Rosary"));
    m.main.resize(screen.width() - 40, 400);
    QApplication::processEvents();
    frmNovena novena(&m.main);
    // The menu bar's bottom in screen coordinates, read again after the main window moves.
    const auto menuBottom = [&] {
        return m.main.menuBar()->mapToGlobal(QPoint(0, m.main.menuBar()->height())).y();
    };
    novena.showNovena(QStringLiteral("Novena"), kNovenaText);
    QApplication::processEvents();
    // Precondition: the novena must have fallen back to lying over the main window; otherwise the
    // menu check proves nothing.
    ASSERT_TRUE(novena.frameGeometry().intersects(m.main.frameGeometry()));
    EXPECT_GE(novena.frameGeometry().top(), menuBottom());

    // Moving the main window down 80 pixels must take the novena down with it, still below the
    // menu bar.
    m.main.move(m.main.pos() + QPoint(0, 80));
    QApplication::processEvents();
    EXPECT_GE(novena.frameGeometry().top(), menuBottom());
}

TEST(NovenaWindow, KeysThatReachItGoToTheMainWindow)
{
    MainWithFocus m(QPoint(20, 20));
    frmNovena novena(&m.main);
    novena.showNovena(QStringLiteral("Novena"), kNovenaText);
    // The keys are sent to the novena window itself, not to its focus widget.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_N})
        pressKey(novena, key);
    // All three reach the counter in the order sent, so the novena passes on each key, Esc
    // included.
    EXPECT_EQ(m.pic->keys, QList<int>({Qt::Key_Return, Qt::Key_Escape, Qt::Key_N}));
    EXPECT_TRUE(novena.novenaShown()) << "Esc was the main window's, not this window's";
}

TEST(NovenaWindow, OkHidesItAndTheNextShowBringsItBack)
{
    MainWithFocus m(QPoint(20, 20));
    frmNovena novena(&m.main);
    novena.showNovena(QStringLiteral("Prolife Rosary Novena"), kNovenaText);
    // Ok hides the window, and focus stays on the main window's picture instead of moving
    // elsewhere.
    novena.Command1()->click();
    EXPECT_FALSE(novena.novenaShown());
    EXPECT_EQ(QApplication::focusWidget(), m.pic);
    novena.showNovena(QStringLiteral("Prolife Rosary Novena"), kNovenaText);
    EXPECT_TRUE(novena.novenaShown());
}

} // namespace
} // namespace rosary
