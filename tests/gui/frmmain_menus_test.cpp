// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's menus, keys, timer, load order and first activation, driven as a user would:
// keys into the active window, menu items triggered, modal windows answered as they come up.

#include "engine/beadplace.h"
#include "engine/beadtable.h"
#include "platform/clock/clock.h"
#include "platform/store/store.h"
#include "session/module1.h"
#include "support/fake_speech.h"
#include "support/fixtures.h"
#include "support/mainwindow.h"
#include "support/recording_help.h"
#include "texts/prayertexts.h"
#include "vexl/chelp.h"
#include "vexl/cshell1.h"
#include "windows/accessible.h"
#include "windows/companionlayout.h"
#include "windows/frmextra.h"
#include "windows/frmintention.h"
#include "windows/frmmain.h"
#include "windows/frmnovena.h"
#include "windows/frmpic.h"
#include "windows/frmpromises.h"
#include "windows/frmspeech.h"
#include "windows/frmstate.h"
#include "windows/rosarypicture.h"
#include "windows/vxlabel.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

using namespace rosary;
using vexl::testing::hex;

namespace {

// 15 March 2023, a Wednesday: the mysteries of the day are the Glorious ones.
const QDateTime kNow(QDate(2023, 3, 15), QTime(9, 30));
constexpr double kToday = 45000; // its date value

const QString kHint =
    QStringLiteral("You are at the first prayer of the Rosary.  Press ENTER (or Ctrl-N) to go "
                   "to the next prayer.   Press ESC to exit this program.");

QString oneLine(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified();
}

// A display of the extra-prayer window.
struct Shown
{
    qint16 position; // the bead the engine stood at
    QString title;
    QString text; // the printed lines joined into one
};

// Answers every modal window as soon as it is up (a zero-delay timer that keeps running through the
// nested loops), noting what the extra-prayer window showed; other windows are dismissed.
class ModalAnswerer
{
public:
    explicit ModalAnswerer(const frmMain &window) : m_window(window)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { answer(); });
        m_timer.start();
    }
    const std::vector<Shown> &shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    void answer()
    {
        auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!modal || !modal->isVisible()) return;
        auto *extra = qobject_cast<frmExtra *>(modal);
        if (!extra) {
            modal->reject();
            return;
        }
        m_shown.push_back({m_window.engine().BeadNo(), extra->windowTitle(),
                           extra->Picture1()->printedTexts().join(u' ').simplified()});
        extra->Command1()->click();
    }

    const frmMain &m_window;
    QTimer m_timer;
    std::vector<Shown> m_shown;
};

class FrmMainMenusTest : public vexl::testing::ProgramTest
{
protected:
    FrmMainMenusTest() : ProgramTest(kNow) {}

    void store(const QString &name, qint32 type, const QByteArray &data)
    {
        ASSERT_TRUE(vexl::testing::storeDefault(name, vexl::store::ValueType(type), data));
    }
    std::optional<vexl::store::Value> stored(const QString &name) const
    {
        return vexl::testing::storedDefault(name);
    }
    // A running novena of `kind` started `daysAgo` days before today, with the given days prayed,
    // and the bead record of the previous run.
    void storeNovena(double start, qint16 kind, std::initializer_list<int> daysDone, const BeadRecord &bead)
    {
        RosaryStateRecord state;
        state.NovenaActive = kTrue;
        state.NovenaStart = start;
        for (int d : daysDone)
            state.DayDone[d] = kTrue;
        state.LastMode = kind;
        store(QStringLiteral("rosarystate"), 3, EncodeStateRecord(state).toLatin1());
        store(QStringLiteral("lastbead"), 3, EncodeBeadRecord(bead).toLatin1());
    }

    // Loads the window as the start-up does and makes it the active window so that its shortcuts
    // work. The offscreen platform leaves a closed modal window active, where a desktop's window
    // manager activates the main window when it appears; and the first activation may itself bring
    // up a modal window, so the main window is activated again once it has run.
    static void open(frmMain &window)
    {
        ASSERT_NO_FATAL_FAILURE(vexl::testing::openMainWindow(window));
        activate(window);
    }

    // A modal window closed on the offscreen platform stays the active one; a desktop gives the
    // activation back to the main window.
    static void activate(frmMain &window)
    {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isActiveWindow(); }));
    }

    static void key(QWidget *target, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(target, k, modifiers);
    }
};

// What a user sees on the menus does what it says: each item is found by its menu and caption as
// shown, and run by its shortcut where it has one (else clicked); its effect is checked. The
// prayers, Resume, the novena, help and speech items have tests of their own below.
TEST_F(FrmMainMenusTest, EachItemDoesWhatItsCaptionSays)
{
    frmMain window;
    open(window);
    // Companion windows that come up on the way are closed as a user would.
    ModalAnswerer answerer(window);
    const BeadEngine &engine = window.engine();
    const Preferences &options = Module1::Options;
    const RosaryStateRecord &state = Module1::Settings.State;
    const auto item = [&](const QString &menuTitle, const QString &caption) -> QAction * {
        for (QAction *top : window.menuBar()->actions()) {
            if (top->text().remove(u'&') != menuTitle || !top->menu()) continue;
            for (QAction *entry : top->menu()->actions())
                if (entry->text() == caption) return entry;
        }
        return nullptr;
    };
    const struct
    {
        const char *menu;
        const char *caption;
        QKeySequence shortcut; // empty: clicked
        std::function<bool()> done;
    } items[] = {
        // Nothing of the rosary shows until a mode is entered.
        {"Rosary", "&Normal Rosary", Qt::Key_F2,
         [&] { return window.picture()->isVisible() && engine.RosaryMode() == RosaryKind::Normal; }},
        {"Prayer", "Next prayer", Qt::CTRL | Qt::Key_N, [&] { return engine.BeadNo() == 2; }},
        {"Prayer", "Previous Prayer", Qt::CTRL | Qt::Key_P, [&] { return engine.BeadNo() == 1; }},
        // The Normal rosary starts with both windows off.
        {"Windows", "Enable Window 1", Qt::CTRL | Qt::Key_F1, [&] { return state.Window1Enabled == kTrue; }},
        {"Windows", "Enable Window 2", Qt::CTRL | Qt::Key_F2, [&] { return state.Window2Enabled == kTrue; }},
        {"Rosary", "&Prolife Rosary", Qt::Key_F3, [&] { return engine.RosaryMode() == RosaryKind::Prolife; }},
        {"Rosary", "&Chaplet of Divine Mercy", Qt::Key_F4,
         [&] { return engine.RosaryMode() == RosaryKind::Chaplet; }},
        {"Rosary", "Joyful Mysteries", {}, [&] { return engine.whichmystery() == mysteries::Joyful; }},
        {"Rosary", "Sorrowful Mysteries", {}, [&] { return engine.whichmystery() == mysteries::Sorrowful; }},
        {"Rosary", "Luminous Mysteries", {}, [&] { return engine.whichmystery() == mysteries::Luminous; }},
        {"Rosary", "Glorious Mysteries", {}, [&] { return engine.whichmystery() == mysteries::Glorious; }},
        // A Wednesday: Glorious under either rule, so only the option shows the change.
        {"Rosary", "Weekly Schedule with Luminous Mysteries", {}, [&] { return options.luminousSchedule; }},
        {"Windows", "Larger", Qt::CTRL | Qt::Key_Equal, [&] { return options.zoom == 125; }},
        {"Windows", "Larger", Qt::CTRL | Qt::Key_Plus, [&] { return options.zoom == 150; }},
        {"Windows", "Smaller", Qt::CTRL | Qt::Key_Minus, [&] { return options.zoom == 125; }},
        {"Windows", "Normal Size", Qt::CTRL | Qt::Key_0, [&] { return options.zoom == 100; }},
        {"Windows", "Fit to Window", {}, [&] { return options.fitToWindow; }},
        {"Windows", "High Contrast", {}, [&] { return options.highContrast; }},
        {"Windows", "Show Progress", {}, [&] { return options.showProgress; }},
        {"File", "E&xit", Qt::CTRL | Qt::Key_X, [&] { return !window.isVisible(); }},
    };
    for (const auto &entry : items) {
        const QString caption = QString::fromUtf8(entry.caption);
        SCOPED_TRACE(caption.toStdString() + " " + entry.shortcut.toString().toStdString());
        QAction *action = item(QString::fromUtf8(entry.menu), caption);
        ASSERT_NE(action, nullptr);
        ASSERT_FALSE(entry.done()) << "done before it ran";
        if (entry.shortcut.isEmpty()) {
            action->trigger();
        } else {
            EXPECT_TRUE(action->shortcuts().contains(entry.shortcut));
            activate(window);
            QTest::keySequence(&window, entry.shortcut);
        }
        EXPECT_TRUE(entry.done());
        // A checkable item shows its option's new state.
        if (action->isCheckable()) {
            EXPECT_TRUE(action->isChecked());
        }
    }
    // Items added later go at a menu's end.
    QList<QAction *> lastItems;
    for (const char *menu : {"Rosary", "Windows"}) {
        for (QAction *top : window.menuBar()->actions())
            if (top->text().remove(u'&') == QString::fromUtf8(menu))
                lastItems << top->menu()->actions().last();
    }
    EXPECT_EQ(lastItems, (QList<QAction *>{window.mnuBegin(MenuState::JournalItem),
                                           window.mnuWindow(MenuState::ShowProgressItem)}));
}

// The check marks come from the stored state and the day; the mysteries items check one set at a
// time, and the Windows items flip their flags into the settings.
TEST_F(FrmMainMenusTest, CheckMarks)
{
    const struct
    {
        const char *what;
        qint16 lastMode;
        bool novena;
        bool window1, window2;
    } cases[] = {
        {"first run", 0, false, false, false},
        {"last Prolife", 1, false, true, false},
        {"last Chaplet, novena running", 2, true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RosaryStateRecord state;
        state.LastMode = c.lastMode;
        state.NovenaActive = c.novena ? kTrue : kFalse;
        state.NovenaStart = kToday;
        state.DayDone[1] = kTrue; // today's rosary done: the first activation starts nothing
        store(QStringLiteral("rosarystate"), 3, EncodeStateRecord(state).toLatin1());
        frmMain window;
        open(window);
        EXPECT_FALSE(window.mnuBegin(MenuState::MysteryItem(mysteries::Joyful))->isChecked());
        EXPECT_FALSE(window.mnuBegin(MenuState::MysteryItem(mysteries::Sorrowful))->isChecked());
        EXPECT_TRUE(window.mnuBegin(MenuState::MysteryItem(mysteries::Glorious))->isChecked())
            << "Wednesday: Glorious";
        EXPECT_EQ(window.mnuWindow(MenuState::Window1Item)->isChecked(), c.window1);
        // Today's novena rosary is prayed, so the first activation took "Enable Window 2" off.
        EXPECT_FALSE(window.mnuWindow(MenuState::Window2Item)->isChecked());
        EXPECT_FALSE(window.mnuBegin(MenuState::NovenaItem)->isChecked());
        window.close();
    }

    // A window of its own: Chaplet last, so "Enable Window 1" starts checked; no novena.
    RosaryStateRecord last;
    last.LastMode = 2;
    store(QStringLiteral("rosarystate"), 3, EncodeStateRecord(last).toLatin1());
    Module1::Settings = {};
    frmMain window;
    open(window);
    QAction *joyful = window.mnuBegin(MenuState::MysteryItem(mysteries::Joyful));
    joyful->trigger();
    EXPECT_EQ(window.engine().whichmystery(), mysteries::Joyful);
    const bool marks[] = {joyful->isChecked(),
                          window.mnuBegin(MenuState::MysteryItem(mysteries::Sorrowful))->isChecked(),
                          window.mnuBegin(MenuState::MysteryItem(mysteries::Glorious))->isChecked()};
    EXPECT_EQ(std::vector<bool>(std::begin(marks), std::end(marks)), (std::vector<bool>{true, false, false}));
    // Choosing the set already chosen keeps its mark rather than letting the click clear it.
    joyful->trigger();
    EXPECT_TRUE(joyful->isChecked());

    ASSERT_TRUE(window.mnuWindow(MenuState::Window1Item)->isChecked());
    key(&window, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_FALSE(window.mnuWindow(MenuState::Window1Item)->isChecked());
    EXPECT_EQ(Module1::Settings.State.Window1Enabled, kFalse);
    key(&window, Qt::Key_F2, Qt::ControlModifier);
    EXPECT_TRUE(window.mnuWindow(MenuState::Window2Item)->isChecked());
    EXPECT_EQ(Module1::Settings.State.Window2Enabled, kTrue);
    key(&window, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(window.mnuWindow(MenuState::Window1Item)->isChecked());
    EXPECT_EQ(Module1::Settings.State.Window1Enabled, kTrue);
    window.close();
}

// The Luminous Mysteries chosen from the keyboard as a user does (Alt+R, down to the item after
// "Glorious Mysteries"): decades 1 to 5 show their texts, the set is stored as 4 on exit, and after
// a restart Resume brings it back.
TEST_F(FrmMainMenusTest, LuminousMysteriesChosenStoredAndResumed)
{
    {
        frmMain window;
        open(window);
        QTest::keyClick(window.windowHandle(), Qt::Key_R, Qt::AltModifier);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->setActiveAction(window.mnuBegin(8));
        QTest::keyClick(window.windowHandle(), Qt::Key_Down);
        QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        EXPECT_EQ(window.engine().whichmystery(), 4);
        EXPECT_TRUE(window.mnuBegin(12)->isChecked());
        EXPECT_FALSE(window.mnuBegin(8)->isChecked());
        activate(window);

        key(&window, Qt::Key_F2);
        QStringList decades;
        for (int step = 0; step < 64; ++step) {
            key(window.picture(), Qt::Key_Return);
            const QString text = window.txtMystery()->text();
            if (window.engine().Decade() > 0 && (decades.isEmpty() || decades.last() != text))
                decades << text;
        }
        ASSERT_EQ(decades.size(), 5);
        for (int decade = 1; decade <= 5; ++decade) {
            EXPECT_EQ(decades[decade - 1], GetPrayerText(qint16(prayer::FirstLuminous + decade - 1)));
            EXPECT_TRUE(decades[decade - 1].startsWith(QString::number(decade) + QStringLiteral(". ")));
        }
        // Back to the third decade.
        ASSERT_EQ(window.engine().BeadNo(), 65);
        while (window.engine().BeadNo() > 35)
            key(&window, Qt::Key_P, Qt::ControlModifier);
        key(window.picture(), Qt::Key_Escape);
        ASSERT_FALSE(window.isVisible());
    }
    EXPECT_EQ(stored(QStringLiteral("whichmystery"))->data, hex("04 00 00 00"));

    // The next run starts with the set of the day; Resume returns to the stored one.
    Module1::Settings = {};
    frmMain window;
    open(window);
    EXPECT_EQ(window.engine().whichmystery(), 3) << "a Wednesday";
    window.mnuBegin(4)->trigger();
    EXPECT_EQ(window.engine().whichmystery(), 4);
    EXPECT_TRUE(window.mnuBegin(12)->isChecked());
    EXPECT_FALSE(window.mnuBegin(8)->isChecked());
    EXPECT_EQ(window.engine().BeadNo(), 35);
    EXPECT_EQ(window.txtMystery()->text(), GetPrayerText(qint16(prayer::FirstLuminous + 2)));
    window.close();
}

// The weekly schedule with the Luminous Mysteries: off by default; turned on, the set of the day
// follows it at once (a Thursday gives the Luminous Mysteries) and the choice is kept for the next
// run; turned off, the program's own rule returns.
TEST_F(FrmMainMenusTest, LuminousScheduleFollowsTheDayAndIsKept)
{
    vexl::Clock::set(std::make_shared<vexl::FixedClock>(QDateTime(QDate(2023, 3, 16), QTime(9, 30))));
    {
        frmMain window;
        open(window);
        EXPECT_FALSE(window.mnuBegin(13)->isChecked());
        EXPECT_EQ(window.engine().whichmystery(), 1) << "a Thursday without the schedule";
        window.mnuBegin(13)->trigger();
        EXPECT_TRUE(window.mnuBegin(13)->isChecked());
        EXPECT_EQ(window.engine().whichmystery(), 4);
        EXPECT_TRUE(window.mnuBegin(12)->isChecked());
        EXPECT_FALSE(window.mnuBegin(6)->isChecked());
        window.close();
    }
    EXPECT_EQ(stored(QStringLiteral("luminousschedule"))->data, hex("ff ff ff ff"));
    {
        Module1::Settings = {};
        frmMain window;
        open(window);
        EXPECT_TRUE(window.mnuBegin(13)->isChecked());
        EXPECT_EQ(window.engine().whichmystery(), 4);
        // While `which` is set the item does nothing.
        window.engine().setWhich(true);
        window.mnuBegin(13)->trigger();
        EXPECT_TRUE(window.mnuBegin(13)->isChecked());
        window.engine().setWhich(false);
        window.mnuBegin(13)->trigger();
        EXPECT_FALSE(window.mnuBegin(13)->isChecked());
        EXPECT_EQ(window.engine().whichmystery(), 1);
        EXPECT_TRUE(window.mnuBegin(6)->isChecked());
        window.close();
    }
    EXPECT_EQ(stored(QStringLiteral("luminousschedule"))->data, hex("00 00 00 00"));
}

// The Windows menu's zoom: Ctrl+= and Ctrl++ one step larger, Ctrl+- smaller, Ctrl+0 the normal size,
// from 100% to 300%. The window, the picture and the labels and their fonts take the size together;
// back at 100% the window is what it was, pixel for pixel.
TEST_F(FrmMainMenusTest, ZoomScalesTheWindowAndComesBackPixelForPixel)
{
    frmMain window;
    open(window);
    key(&window, Qt::Key_F2);
    key(window.picture(), Qt::Key_Return);
    QApplication::processEvents();
    const QSize windowBefore = window.size();
    const QRect picBefore = window.picture()->geometry();
    const QImage before = window.centralWidget()->grab().toImage();
    const double dpiX = window.logicalDpiX();
    const double dpiY = window.logicalDpiY();

    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        qint16 zoom;
    } steps[] = {
        {Qt::Key_Equal, Qt::ControlModifier, 125}, {Qt::Key_Plus, Qt::ControlModifier, 150},
        {Qt::Key_Equal, Qt::ControlModifier, 175}, {Qt::Key_Equal, Qt::ControlModifier, 200},
        {Qt::Key_Minus, Qt::ControlModifier, 175}, {Qt::Key_0, Qt::ControlModifier, 100},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.zoom);
        const QSize least = window.centralWidget()->minimumSize();
        const QSize size = window.size();
        key(&window, step.key, step.modifiers);
        ASSERT_EQ(Module1::Options.zoom, step.zoom);
        const double zoom = step.zoom / 100.0;
        EXPECT_EQ(window.picture()->geometry(),
                  QRect(Module1::TwipsToPixels(24 * zoom, dpiX), Module1::TwipsToPixels(60 * zoom, dpiY),
                        Module1::TwipsToPixels(4296 * zoom, dpiX),
                        Module1::TwipsToPixels(4488 * zoom, dpiY)));
        EXPECT_EQ(window.txtMystery()->geometry().left(), Module1::TwipsToPixels(4368 * zoom, dpiX));
        EXPECT_DOUBLE_EQ(window.txtPray()->font().pointSizeF(), 8 * zoom);
        EXPECT_EQ(window.size() - size, window.centralWidget()->minimumSize() - least)
            << "the window grows by what its content grew";
    }
    EXPECT_EQ(window.size(), windowBefore);
    EXPECT_EQ(window.picture()->geometry(), picBefore);
    QApplication::processEvents();
    EXPECT_EQ(window.centralWidget()->grab().toImage(), before);

    // The steps stop at 300% and at 100%.
    for (int i = 0; i < 12; ++i)
        window.mnuWindow(MenuState::LargerItem)->trigger();
    EXPECT_EQ(Module1::Options.zoom, 300);
    // Screen readers still hear each step.
    key(window.picture(), Qt::Key_Return);
    EXPECT_EQ(window.picture()->accessibleName(),
              BeadPlace(window.engine().BeadNo(), window.engine().whichmystery()));
    EXPECT_FALSE(window.txtPray()->shownText().isEmpty());
    for (int i = 0; i < 12; ++i)
        window.mnuWindow(MenuState::SmallerItem)->trigger();
    EXPECT_EQ(Module1::Options.zoom, 100);
    window.close();
}

// The companion windows take the zoom too: the extra-prayer window is laid out in fonts twice as
// large in a window twice as wide, with the same lines, and the picture window doubles.
TEST_F(FrmMainMenusTest, CompanionWindowsFollowTheZoom)
{
    frmMain window;
    open(window);
    const QString text = GetPrayerText(142);
    frmExtra &extra = *window.extraWindow();
    FillCompanionWindow(extra, text);
    const QStringList lines = extra.Picture1()->printedTexts();
    const QSize extraAt100 = extra.Picture1()->size();
    const QSize picAt100 = window.pictureWindow()->size();

    window.setZoom(200);
    FillCompanionWindow(extra, text);
    EXPECT_DOUBLE_EQ(extra.Picture1()->font().pointSizeF(), 18);
    // Glyphs do not grow exactly in step with their size, so a break may move by a word; nothing
    // of the text is lost.
    const QStringList zoomed = extra.Picture1()->printedTexts();
    EXPECT_EQ(zoomed.join(u' ').simplified(), lines.join(u' ').simplified());
    EXPECT_LE(std::abs(zoomed.size() - lines.size()), 1);
    EXPECT_NEAR(extra.Picture1()->width(), 2 * extraAt100.width(), 4);
    EXPECT_NEAR(window.pictureWindow()->width(), 2 * picAt100.width(), 2);
    EXPECT_NEAR(window.pictureWindow()->height(), 2 * picAt100.height(), 2);

    window.setZoom(100);
    FillCompanionWindow(extra, text);
    EXPECT_EQ(extra.Picture1()->size(), extraAt100);
    EXPECT_EQ(window.pictureWindow()->size(), picAt100);

    // The promises, made fresh for each display: twice the window, every size in the document
    // doubled (the last promise keeps the document's own size; the heading is fitted to its width).
    const auto promisesAt = [&](qint16 zoom) {
        window.setZoom(zoom);
        frmPromises promises(&window);
        const QTextBlock last = promises.rtbPromises()->document()->lastBlock();
        return std::pair(promises.size(), last.begin().fragment().charFormat().fontPointSize());
    };
    const auto [promisesSize, promiseText] = promisesAt(100);
    const auto [doubledSize, doubledText] = promisesAt(200);
    EXPECT_NEAR(doubledSize.width(), 2 * promisesSize.width(), 2);
    EXPECT_NEAR(doubledSize.height(), 2 * promisesSize.height(), 2);
    ASSERT_GT(promiseText, 0);
    EXPECT_DOUBLE_EQ(doubledText, 2 * promiseText);
    window.setZoom(100);
    EXPECT_EQ(extra.Picture1()->printedTexts(), lines);
    window.close();
}

// "Fit to Window": the content fills the window as it is resized, keeping its proportions and
// centred; unchecked, it goes back to its design place in the corner.
TEST_F(FrmMainMenusTest, FitToWindowFillsAndCentresTheContent)
{
    frmMain window;
    open(window);
    key(&window, Qt::Key_F2);
    const QRect design = window.picture()->geometry();
    const QSize client = window.centralWidget()->size();
    const QSize designClient = window.centralWidget()->minimumSize();
    window.mnuWindow(MenuState::FitItem)->trigger();
    EXPECT_TRUE(window.mnuWindow(MenuState::FitItem)->isChecked());
    EXPECT_TRUE(Module1::Options.fitToWindow);

    window.resize(window.size() + QSize(client.width() * 2, client.height()));
    QApplication::processEvents();
    const QSize area = window.centralWidget()->size();
    ASSERT_GT(area.width(), client.width() * 2);
    const double scale = window.contentScale();
    EXPECT_NEAR(scale, double(area.height()) / designClient.height(), 0.01) << "the height decides";
    const QRect pic = window.picture()->geometry();
    EXPECT_NEAR(pic.width(), design.width() * scale, 2);
    EXPECT_NEAR(pic.height(), design.height() * scale, 2);
    // Centred: the content's left edge lies half the spare width in.
    EXPECT_NEAR(pic.left() - design.left() * scale, (area.width() - designClient.width() * scale) / 2, 2);
    EXPECT_NEAR(pic.top() - design.top() * scale, 0, 2);
    EXPECT_GT(window.txtPray()->font().pointSizeF(), 8 * 1.5);

    window.mnuWindow(MenuState::FitItem)->trigger();
    EXPECT_FALSE(Module1::Options.fitToWindow);
    EXPECT_EQ(window.picture()->geometry(), design);
    EXPECT_DOUBLE_EQ(window.txtPray()->font().pointSizeF(), 8);
    window.close();
}

// "High Contrast": black on white labels and a white picture with dark beads; unchecked, the cyan
// window and the black picture come back.
TEST_F(FrmMainMenusTest, HighContrastDrawsBlackOnWhite)
{
    frmMain window;
    open(window);
    key(&window, Qt::Key_F2);
    const auto ground = [&] { return window.centralWidget()->palette().color(QPalette::Window); };
    const auto pictureCorner = [&] { return window.picture()->grab().toImage().pixelColor(2, 2); };
    ASSERT_EQ(ground(), QColor(0, 255, 255));
    ASSERT_EQ(pictureCorner(), QColor(0, 0, 0));

    window.mnuWindow(MenuState::ContrastItem)->trigger();
    ASSERT_EQ(window.contrast(), Contrast::Light) << "the test platform's palette is light";
    EXPECT_TRUE(window.mnuWindow(MenuState::ContrastItem)->isChecked());
    EXPECT_EQ(ground(), QColor(Qt::white));
    EXPECT_EQ(window.txtPray()->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(pictureCorner(), QColor(Qt::white));
    // The rosary entered again keeps the look.
    key(&window, Qt::Key_F2);
    EXPECT_EQ(ground(), QColor(Qt::white));
    EXPECT_EQ(pictureCorner(), QColor(Qt::white));

    window.mnuWindow(MenuState::ContrastItem)->trigger();
    EXPECT_EQ(ground(), QColor(0, 255, 255));
    EXPECT_EQ(pictureCorner(), QColor(0, 0, 0));
    EXPECT_EQ(window.txtPray()->palette().color(QPalette::WindowText),
              QApplication::palette().color(QPalette::WindowText));
    window.close();
}

// Zoom, fit and contrast chosen in one run are there in the next; damaged values of them start at
// 100%, no fit, normal colours.
TEST_F(FrmMainMenusTest, ZoomFitAndContrastAreKeptAndDamagedOnesStartNormal)
{
    {
        frmMain window;
        open(window);
        window.setZoom(200);
        window.mnuWindow(MenuState::FitItem)->trigger();
        window.mnuWindow(MenuState::ContrastItem)->trigger();
        window.close();
    }
    EXPECT_EQ(stored(QStringLiteral("zoom"))->data, hex("c8 00 00 00"));
    EXPECT_EQ(stored(QStringLiteral("fittowindow"))->data, hex("ff ff ff ff"));
    EXPECT_EQ(stored(QStringLiteral("highcontrast"))->data, hex("ff ff ff ff"));
    const auto nextRunStarts = [&](qint16 zoom, bool fit, Contrast look) {
        Module1::Options = {};
        frmMain window;
        open(window);
        EXPECT_EQ(Module1::Options.zoom, zoom);
        if (fit)
            EXPECT_GE(window.contentScale(), zoom / 100.0);
        else
            EXPECT_DOUBLE_EQ(window.contentScale(), zoom / 100.0);
        EXPECT_EQ(window.mnuWindow(MenuState::FitItem)->isChecked(), fit);
        EXPECT_EQ(window.mnuWindow(MenuState::ContrastItem)->isChecked(), look != Contrast::Normal);
        EXPECT_EQ(window.contrast(), look);
        window.close();
    };
    nextRunStarts(200, true, Contrast::Light);

    store(QStringLiteral("zoom"), 4, hex("90 01 00 00")); // 400
    store(QStringLiteral("fittowindow"), 1, QByteArray("on"));
    store(QStringLiteral("highcontrast"), 4, hex("01 00 00 00"));
    nextRunStarts(100, false, Contrast::Normal);
}

// Without a speech engine that can read, the speech items are disabled and say why; a choice stored
// in an earlier run keeps its mark and is written back unchanged, and the rosary is prayed by hand.
TEST_F(FrmMainMenusTest, SpeechItemsWithoutAnEngineAreDisabledAndSayWhy)
{
    store(QStringLiteral("prayaloud"), 4, hex("ff ff ff ff"));
    vexl::speech::FakeSpeech mute;
    mute.reason = QStringLiteral("flite: No audio device available");
    for (vexl::speech::Speech *engine :
         {static_cast<vexl::speech::Speech *>(nullptr), static_cast<vexl::speech::Speech *>(&mute)}) {
        SCOPED_TRACE(engine ? "an engine without sound" : "no engine");
        frmMain window;
        window.setSpeech(engine);
        open(window);
        for (int index : {MenuState::PrayAloudItem, MenuState::AdvanceItem, MenuState::SpeechSettingsItem}) {
            QAction *item = window.mnuPrayer(index);
            EXPECT_FALSE(item->isEnabled()) << index;
            EXPECT_TRUE(item->toolTip().contains(engine ? mute.reason : QStringLiteral("No speech engine")))
                << item->toolTip().toStdString();
            EXPECT_EQ(item->statusTip(), item->toolTip());
        }
        EXPECT_TRUE(window.mnuPrayer(MenuState::PrayAloudItem)->isChecked());
        key(&window, Qt::Key_F2);
        key(window.picture(), Qt::Key_Return);
        EXPECT_EQ(window.engine().BeadNo(), 2);
        EXPECT_TRUE(mute.said.isEmpty());
        window.close();
        EXPECT_EQ(stored(QStringLiteral("prayaloud"))->data, hex("ff ff ff ff"));
    }
}

// With an engine: Pray Aloud reads the prayer shown; Advance Automatically works only while it is
// on; Enter during a reading stops it and steps once, a click on the picture stops it; an engine
// that fails disables the items; both choices are kept.
TEST_F(FrmMainMenusTest, PrayAloudReadsStepsAndIsKept)
{
    vexl::speech::FakeSpeech speech;
    {
        frmMain window;
        window.setSpeech(&speech);
        open(window);
        QAction *aloud = window.mnuPrayer(MenuState::PrayAloudItem);
        QAction *advance = window.mnuPrayer(MenuState::AdvanceItem);
        EXPECT_TRUE(aloud->isEnabled());
        EXPECT_FALSE(aloud->isChecked()) << "off by default";
        EXPECT_FALSE(advance->isEnabled()) << "only while Pray Aloud is on";
        EXPECT_TRUE(window.mnuPrayer(MenuState::SpeechSettingsItem)->isEnabled());

        key(&window, Qt::Key_F2);
        QCoreApplication::processEvents();
        EXPECT_TRUE(speech.said.isEmpty());
        aloud->trigger();
        EXPECT_TRUE(aloud->isChecked());
        EXPECT_TRUE(advance->isEnabled());
        EXPECT_EQ(speech.reading, GetPrayerText(101));

        advance->trigger();
        EXPECT_TRUE(advance->isChecked());
        key(window.picture(), Qt::Key_Return);
        EXPECT_EQ(speech.stopped, QStringList{GetPrayerText(101)});
        EXPECT_EQ(window.engine().BeadNo(), 2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return speech.reading == GetPrayerText(102); }));

        QTest::mouseClick(window.picture(), Qt::LeftButton);
        EXPECT_TRUE(speech.reading.isEmpty());
        EXPECT_FALSE(window.prayAloud().leading());
        EXPECT_EQ(window.engine().BeadNo(), 2);

        key(window.picture(), Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return speech.reading == GetPrayerText(103); }));
        speech.fail(QStringLiteral("No audio device available"));
        EXPECT_FALSE(aloud->isEnabled());
        EXPECT_TRUE(aloud->toolTip().contains(QStringLiteral("No audio device available")));
        EXPECT_EQ(window.engine().BeadNo(), 3);
        window.close();
    }
    EXPECT_EQ(stored(QStringLiteral("prayaloud"))->data, hex("ff ff ff ff"));
    EXPECT_EQ(stored(QStringLiteral("advanceautomatically"))->data, hex("ff ff ff ff"));
}

// "Speech Settings...": the engine's voices to choose from, the pace and the pause; OK keeps and
// applies them, Cancel changes nothing.
TEST_F(FrmMainMenusTest, SpeechSettingsChooseVoicePaceAndPause)
{
    vexl::speech::FakeSpeech speech;
    {
        frmMain window;
        window.setSpeech(&speech);
        open(window);
        const auto answer = [](bool ok) {
            QTimer::singleShot(0, [ok] {
                auto *dialog = qobject_cast<frmSpeech *>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                QStringList voices;
                for (int i = 0; i < dialog->cboVoice()->count(); ++i)
                    voices << dialog->cboVoice()->itemData(i).toString();
                EXPECT_EQ(voices, (QStringList{QString(), QStringLiteral("alto"), QStringLiteral("bass")}));
                dialog->cboVoice()->setCurrentIndex(2);
                dialog->sldRate()->setValue(-4);
                dialog->txtPause()->setValue(1.5);
                ok ? dialog->accept() : dialog->reject();
            });
        };
        answer(false);
        window.mnuPrayer(MenuState::SpeechSettingsItem)->trigger();
        EXPECT_EQ(Module1::Options, Preferences{});
        answer(true);
        window.mnuPrayer(MenuState::SpeechSettingsItem)->trigger();
        EXPECT_EQ(Module1::Options.speechVoice, QStringLiteral("bass"));
        EXPECT_EQ(Module1::Options.speechRate, -4);
        EXPECT_EQ(Module1::Options.speechPause, 1500);
        EXPECT_EQ(speech.voice(), QStringLiteral("bass"));
        EXPECT_DOUBLE_EQ(speech.rate, -0.4);
        window.close();
    }
    EXPECT_EQ(stored(QStringLiteral("speechvoice"))->data, QByteArray("bass"));
    EXPECT_EQ(stored(QStringLiteral("speechrate"))->data, hex("fc ff ff ff"));
    EXPECT_EQ(stored(QStringLiteral("speechpause"))->data, hex("dc 05 00 00"));
}

// While `which` is set the Rosary and Windows menus do nothing, not even flip a check mark.
TEST_F(FrmMainMenusTest, BusyFlagIgnoresRosaryAndWindowsClicks)
{
    frmMain window;
    open(window);
    window.engine().setWhich(true);
    window.mnuBegin(0)->trigger();
    window.mnuBegin(6)->trigger();
    window.mnuWindow(0)->trigger();
    EXPECT_FALSE(window.picture()->isVisible());
    EXPECT_EQ(window.engine().whichmystery(), 3);
    EXPECT_FALSE(window.mnuBegin(6)->isChecked());
    EXPECT_TRUE(window.mnuBegin(8)->isChecked());
    EXPECT_FALSE(window.mnuWindow(0)->isChecked());
    EXPECT_EQ(Module1::Settings.State.Window1Enabled, kFalse);
    // The Prayer menu is not guarded.
    window.mnuPrayer(0)->trigger();
    EXPECT_EQ(window.engine().BeadNo(), 2);
    window.close();
}

// F2, then Enter on the picture through the whole rosary: each step shows its prayer and tells
// screen readers; the 66th position brings the two closing prayers, answered one after the other,
// and the rosary ends back at the first bead with the picture hidden.
TEST_F(FrmMainMenusTest, NormalRosaryToItsEnd)
{
    // As the program does before its first window.
    installAccessibility();
    frmMain window;
    open(window);
    key(&window, Qt::Key_F2);
    ASSERT_TRUE(window.picture()->isVisible());
    EXPECT_TRUE(window.txtPray()->isVisible());
    EXPECT_TRUE(window.txtMystery()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), window.picture());
    EXPECT_EQ(window.centralWidget()->palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_EQ(window.engine().BeadNo(), 1);
    EXPECT_EQ(window.txtPray()->text(), GetPrayerText(101));

    // What a screen reader reads out with each step: the place as the focused picture's name, the
    // prayer as the label's text.
    QAccessibleInterface *prayerLabel = QAccessible::queryAccessibleInterface(window.txtPray());
    ASSERT_NE(prayerLabel, nullptr);
    ASSERT_NE(prayerLabel->textInterface(), nullptr);
    EXPECT_EQ(prayerLabel->text(QAccessible::Name), QStringLiteral("Prayer"));

    ModalAnswerer answerer(window);
    for (qint16 position = 2; position <= 65; ++position) {
        key(window.picture(), Qt::Key_Return);
        ASSERT_EQ(window.engine().BeadNo(), position);
        EXPECT_EQ(window.txtPray()->text(), GetPrayerText(BeadTableRow(position)->prayer)) << position;
        EXPECT_EQ(prayerLabel->textInterface()->text(0, -1), window.txtPray()->shownText()) << position;
        EXPECT_EQ(window.picture()->accessibleName(), BeadPlace(position, window.engine().whichmystery()))
            << position;
    }
    EXPECT_TRUE(answerer.shown().empty()) << "the Normal rosary shows no companion texts";
    EXPECT_EQ(window.txtMystery()->text(), GetMysteryText(3, 5));

    key(window.picture(), Qt::Key_Return);

    ASSERT_EQ(answerer.shown().size(), 2u);
    const qint16 closing[] = {105, 106};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(answerer.shown()[i].title, QStringLiteral("Rosary prayer"));
        EXPECT_EQ(answerer.shown()[i].text, oneLine(GetPrayerText(closing[i])));
    }
    EXPECT_EQ(window.engine().BeadNo(), 1);
    EXPECT_TRUE(window.engine().Finished());
    EXPECT_TRUE(window.engine().Completed());
    EXPECT_FALSE(window.picture()->isVisible());
    EXPECT_FALSE(window.txtPray()->isVisible());
    EXPECT_FALSE(window.txtMystery()->isVisible());
    EXPECT_EQ(window.centralWidget()->palette().color(QPalette::Window),
              window.palette().color(QPalette::Button));
    EXPECT_EQ(Module1::Settings.LastBead.BeadNo, 1);
    window.close();
}

// The companion texts of the Prolife rosary (F3) and the Chaplet (F4), on their positions only,
// captioned by the mode; the Chaplet ends with text 110 after the closing prayers.
TEST_F(FrmMainMenusTest, CompanionTextsOnTheirPositions)
{
    struct Expected
    {
        qint16 position;
        qint16 text;
    };
    std::vector<Expected> chaplet{{1, 107}};
    for (qint16 p = 2; p <= 65; ++p) {
        if (p == 6 || p == 18 || p == 30 || p == 42 || p == 54) continue;
        const bool ourFather = p == 2 || p == 7 || p == 19 || p == 31 || p == 43 || p == 55;
        chaplet.push_back({p, qint16(ourFather ? 108 : 109)});
    }
    const struct
    {
        Qt::Key key;
        const char *title;
        std::vector<Expected> texts;
    } modes[] = {
        {Qt::Key_F3,
         "Prolife Rosary",
         {{1, 111}, {3, 112}, {8, 113}, {20, 114}, {32, 115}, {44, 116}, {56, 117}}},
        {Qt::Key_F4, "Chaplet of Divine Mercy", chaplet},
    };
    for (const auto &mode : modes) {
        SCOPED_TRACE(mode.title);
        frmMain window;
        open(window);
        ModalAnswerer answerer(window);
        key(&window, mode.key);
        EXPECT_TRUE(window.mnuWindow(0)->isChecked());
        for (int step = 2; step <= 66; ++step)
            key(window.picture(), Qt::Key_Return);
        ASSERT_EQ(window.engine().BeadNo(), 1);

        const std::vector<Shown> &shown = answerer.shown();
        ASSERT_GE(shown.size(), mode.texts.size() + 2);
        for (size_t i = 0; i < mode.texts.size(); ++i) {
            SCOPED_TRACE(mode.texts[i].position);
            EXPECT_EQ(shown[i].position, mode.texts[i].position);
            EXPECT_EQ(shown[i].title, QString::fromLatin1(mode.title));
            EXPECT_EQ(shown[i].text, oneLine(GetPrayerText(mode.texts[i].text)));
        }
        const size_t closing = mode.texts.size();
        EXPECT_EQ(shown[closing].text, oneLine(GetPrayerText(105)));
        EXPECT_EQ(shown[closing + 1].text, oneLine(GetPrayerText(106)));
        const bool isChaplet = mode.key == Qt::Key_F4;
        ASSERT_EQ(shown.size(), closing + (isChaplet ? 3 : 2));
        if (isChaplet) {
            EXPECT_EQ(shown.back().text, oneLine(GetPrayerText(110)));
        }
        // The Prolife companion closes with the rosary; nothing is left on screen.
        EXPECT_FALSE(window.extraWindow()->isVisible());
        window.close();
    }
}

// "Enable Window 1" taken off in the middle of a Chaplet stops its texts from the next position on;
// entering a mode checks it again.
TEST_F(FrmMainMenusTest, WindowOneOffStopsCompanionTexts)
{
    frmMain window;
    open(window);
    ModalAnswerer answerer(window);
    key(&window, Qt::Key_F4);
    key(window.picture(), Qt::Key_Return);
    ASSERT_EQ(answerer.shown().size(), 2u); // positions 1 and 2
    activate(window);
    key(&window, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_FALSE(window.mnuWindow(0)->isChecked());
    key(window.picture(), Qt::Key_Return);
    key(window.picture(), Qt::Key_Return);
    EXPECT_EQ(window.engine().BeadNo(), 4);
    EXPECT_EQ(answerer.shown().size(), 2u);
    activate(window);
    key(&window, Qt::Key_F4);
    EXPECT_TRUE(window.mnuWindow(0)->isChecked());
    EXPECT_EQ(answerer.shown().size(), 3u) << "position 4 again, with its text";
    window.close();
}

// Enter and Ctrl+N step forward, Ctrl+P back, from the window before a mode is entered as well as
// from the picture; a mode entered later continues at the position reached.
TEST_F(FrmMainMenusTest, StepKeys)
{
    frmMain window;
    open(window);
    key(&window, Qt::Key_Return);
    EXPECT_EQ(window.engine().BeadNo(), 2);
    EXPECT_FALSE(window.picture()->isVisible());
    EXPECT_EQ(window.txtPray()->text(), GetPrayerText(102));
    key(&window, Qt::Key_Enter);
    key(&window, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window.engine().BeadNo(), 4);
    key(&window, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(window.engine().BeadNo(), 3);
    EXPECT_TRUE(window.moved());

    key(&window, Qt::Key_F2);
    EXPECT_TRUE(window.picture()->isVisible());
    EXPECT_EQ(window.engine().BeadNo(), 3);
    key(window.picture(), Qt::Key_N, Qt::ControlModifier);
    key(window.picture(), Qt::Key_Enter);
    EXPECT_EQ(window.engine().BeadNo(), 5);
    key(window.picture(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(window.engine().BeadNo(), 4);
    // F3 switches the mode at the current position.
    ModalAnswerer answerer(window);
    key(&window, Qt::Key_F3);
    EXPECT_EQ(window.engine().RosaryMode(), RosaryKind::Prolife);
    EXPECT_EQ(window.engine().BeadNo(), 4);
    window.close();
}

// ESC closes the program from the window and from the picture, and Exit (Ctrl+X) does too; each
// way saves the session.
TEST_F(FrmMainMenusTest, EscapeAndExitCloseWithTheSessionSaved)
{
    const struct
    {
        const char *what;
        bool fromPicture;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {"Esc on the window", false, Qt::Key_Escape, Qt::NoModifier},
        {"Esc on the picture", true, Qt::Key_Escape, Qt::NoModifier},
        {"Ctrl+X", true, Qt::Key_X, Qt::ControlModifier},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        frmMain window;
        open(window);
        if (c.fromPicture) key(&window, Qt::Key_F2);
        key(&window, Qt::Key_Return);
        key(&window, Qt::Key_Return);
        key(c.fromPicture ? static_cast<QWidget *>(window.picture()) : &window, c.key, c.modifiers);
        EXPECT_FALSE(window.isVisible());
        const auto lastbead = stored(QStringLiteral("lastbead"));
        ASSERT_TRUE(lastbead.has_value());
        EXPECT_EQ(DecodeBeadRecord(QString::fromLatin1(lastbead->data)).BeadNo, 3);
        EXPECT_EQ(DecodeStateRecord(QString::fromLatin1(stored(QStringLiteral("rosarystate"))->data)).moved,
                  kTrue);
    }
}

// Keys typed as the window system delivers them: to the open menu, else to the focused widget of
// the active window.
void type(frmMain &window, Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(window.windowHandle(), k, modifiers);
}

// The menus used from the keyboard while no rosary is shown leave Esc ending the program: once the
// menu is closed, Esc reaches the window again.
TEST_F(FrmMainMenusTest, EscapeEndsTheProgramAfterTheMenusWereUsedFromTheKeyboard)
{
    const auto chooseFromRosaryMenu = [](frmMain &window, int index) {
        type(window, Qt::Key_R, Qt::AltModifier);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        menu->setActiveAction(window.mnuBegin(index));
        type(window, Qt::Key_Return);
    };
    const struct
    {
        const char *what;
        bool novenaPrayedToday;
        std::function<void(frmMain &)> use;
    } cases[] = {
        {"Alt+R, Esc, Esc", false,
         [](frmMain &window) {
             type(window, Qt::Key_R, Qt::AltModifier);
             EXPECT_NE(QApplication::activePopupWidget(), nullptr);
             type(window, Qt::Key_Escape);
             type(window, Qt::Key_Escape);
         }},
        {"Sorrowful Mysteries chosen", false,
         [&](frmMain &window) {
             chooseFromRosaryMenu(window, 7);
             EXPECT_EQ(window.engine().whichmystery(), 2);
         }},
        {"No to Deactivate Novena", true,
         [&](frmMain &window) {
             bool asked = false;
             QTimer answer;
             answer.setInterval(0);
             QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
                 if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                     asked = true;
                     box->button(QMessageBox::No)->click();
                 }
             });
             answer.start();
             chooseFromRosaryMenu(window, 10);
             EXPECT_TRUE(asked);
             EXPECT_EQ(Module1::Settings.State.NovenaActive, kTrue);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        BeadRecord bead;
        bead.BeadNo = 1;
        bead.BeadIndex = 1;
        if (c.novenaPrayedToday) storeNovena(kToday - 1, 0, {1, 2}, bead);
        frmMain window;
        open(window);
        ASSERT_FALSE(window.picture()->isVisible());
        c.use(window);
        activate(window);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        type(window, Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        window.close();
    }
}

// The hint goes into the mystery label once, and only while the rosary stands at its first bead.
TEST_F(FrmMainMenusTest, Timer1PlacesTheFirstPrayerHintOnce)
{
    frmMain window;
    open(window);
    EXPECT_TRUE(window.Timer1()->isActive());
    EXPECT_EQ(window.Timer1()->interval(), 10000);

    key(&window, Qt::Key_Return);
    window.Timer1_Timer();
    EXPECT_FALSE(window.HintShown()) << "not beyond the first bead";
    EXPECT_TRUE(window.txtMystery()->text().isEmpty());

    key(&window, Qt::Key_P, Qt::ControlModifier);
    window.Timer1_Timer();
    EXPECT_TRUE(window.HintShown());
    EXPECT_EQ(window.txtMystery()->text(), kHint);

    // Position 1 leaves the label alone, so the hint shows when the rosary starts there.
    key(&window, Qt::Key_F2);
    EXPECT_TRUE(window.txtMystery()->isVisible());
    EXPECT_EQ(window.txtMystery()->text(), kHint);
    key(window.picture(), Qt::Key_Return);
    EXPECT_TRUE(window.txtMystery()->text().isEmpty());
    key(window.picture(), Qt::Key_P, Qt::ControlModifier);
    window.Timer1_Timer();
    EXPECT_TRUE(window.txtMystery()->text().isEmpty()) << "never twice in a run";
    window.close();
}

// What the load has done by the time the devotional picture is up (step 12), and the window only
// after it.
TEST_F(FrmMainMenusTest, LoadOrder)
{
    store(QStringLiteral("windowstates"), 3, hex("94 11 b8 0b 28 23 70 17 00 00") + QByteArray(40, '\0'));
    RosaryStateRecord state;
    state.LastMode = 2;
    store(QStringLiteral("rosarystate"), 3, EncodeStateRecord(state).toLatin1());
    Module1::LoadSettings();

    frmMain window;
    struct
    {
        bool pictureModal = false, mainVisible = true, rosaryHidden = false, timerActive = false;
        bool glorious = false, window1 = false, which = true, finished = true;
        qint16 bead = 0;
        qint16 textMargin = 0;
        QPoint pos;
        QColor backdrop;
    } atPicture;
    QTimer::singleShot(0, &window, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        atPicture.pictureModal = modal && modal == window.pictureWindow();
        atPicture.mainVisible = window.isVisible();
        atPicture.rosaryHidden =
            window.picture()->isHidden() && window.txtPray()->isHidden() && window.txtMystery()->isHidden();
        atPicture.timerActive = window.Timer1()->isActive();
        atPicture.glorious = window.mnuBegin(8)->isChecked();
        atPicture.window1 = window.mnuWindow(0)->isChecked();
        atPicture.which = window.engine().which();
        atPicture.finished = window.engine().Finished();
        atPicture.bead = window.engine().BeadNo();
        atPicture.textMargin = window.textMargin();
        atPicture.pos = window.pos();
        atPicture.backdrop = window.centralWidget()->palette().color(QPalette::Window);
        if (modal) modal->close();
    });
    window.show();

    EXPECT_TRUE(atPicture.pictureModal);
    EXPECT_FALSE(atPicture.mainVisible);
    EXPECT_TRUE(atPicture.rosaryHidden);
    EXPECT_TRUE(atPicture.timerActive);
    EXPECT_TRUE(atPicture.glorious);
    EXPECT_TRUE(atPicture.window1) << "the last run ended in the Chaplet";
    EXPECT_FALSE(atPicture.which);
    EXPECT_FALSE(atPicture.finished);
    EXPECT_EQ(atPicture.bead, 1);
    EXPECT_GT(atPicture.textMargin, 0);
    EXPECT_EQ(atPicture.pos, QPoint(Module1::TwipsToPixels(4500, window.logicalDpiX()),
                                    Module1::TwipsToPixels(3000, window.logicalDpiY())));
    EXPECT_EQ(atPicture.backdrop, window.palette().color(QPalette::Button));
    EXPECT_EQ(window.dayVariables().whichmystery, 3);
    EXPECT_TRUE(window.isVisible());
    window.close();
}

// The first activation starts today's novena rosary at the stored bead, or, with today's rosary
// prayed, only takes the novena marks off. A start so long ago that the day count does not fit its
// 16 bits counts as a novena long over rather than stopping the program at every start.
TEST_F(FrmMainMenusTest, FirstActivationWithARunningNovena)
{
    BeadRecord bead;
    bead.BeadNo = 23;
    bead.BeadIndex = 23;
    const struct
    {
        const char *what;
        double start;
        std::initializer_list<int> done;
        bool entersMode;
        qint16 novenaDay;
    } cases[] = {
        {"day 2, not yet prayed", kToday - 1, {1}, true, 2},
        {"day 2, prayed", kToday - 1, {1, 2}, false, 0},
        {"started twelve days ago", kToday - 11, {1, 2, 3}, true, 12},
        {"started three hundred days ago", kToday - 299, {1, 2, 3}, true, 300},
        // A start long before the program existed ends the novena when the settings load.
        {"started in the year 101", -657000, {}, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        storeNovena(c.start, 2, c.done, bead);
        frmMain window;
        ModalAnswerer answerer(window);
        open(window);
        EXPECT_TRUE(window.Activated());
        EXPECT_EQ(window.picture()->isVisible(), c.entersMode);
        if (c.entersMode) {
            EXPECT_EQ(window.engine().RosaryMode(), RosaryKind::Chaplet);
            EXPECT_EQ(window.engine().BeadNo(), 23);
            EXPECT_EQ(window.engine().CurrentNovenaDay(), c.novenaDay);
            ASSERT_FALSE(answerer.shown().empty());
            EXPECT_EQ(answerer.shown().back().text, oneLine(GetPrayerText(109)));
        } else {
            EXPECT_FALSE(window.mnuWindow(1)->isChecked());
            EXPECT_FALSE(window.mnuBegin(10)->isChecked());
            EXPECT_TRUE(answerer.shown().empty());
        }
        // Later activations do nothing more.
        const size_t shownBefore = answerer.shown().size();
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
        EXPECT_EQ(answerer.shown().size(), shownBefore);
        window.close();
    }
}

// "Novena" starts a novena from today in the kind chosen in "Novena Type" and shows the day's texts
// (the novena window, the intention editor); chosen again, it asks before it ends the novena.
TEST_F(FrmMainMenusTest, NovenaCommands)
{
    vexl::testing::ScriptedDialogsScope dialogs;
    frmMain window;
    open(window);
    QStringList seen;
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        seen << QString::fromLatin1(modal->metaObject()->className());
        if (auto *type = qobject_cast<frmState *>(modal)) {
            type->optType(1)->setChecked(true);
            type->cmdBegin()->click();
        } else if (auto *intention = qobject_cast<frmIntention *>(modal)) {
            intention->Text1()->setPlainText(QStringLiteral("For peace"));
            intention->setChanged(true);
            intention->cmdApply()->click();
        } else if (auto *extra = qobject_cast<frmExtra *>(modal)) {
            extra->Command1()->click();
        }
    });
    answer.start();

    window.mnuBegin(10)->trigger();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("rosary::frmState"), QStringLiteral("rosary::frmIntention"),
                                 QStringLiteral("rosary::frmExtra")}));
    const RosaryStateRecord &state = Module1::Settings.State;
    EXPECT_EQ(state.NovenaActive, kTrue);
    EXPECT_EQ(state.NovenaStart, kToday);
    EXPECT_EQ(Module1::Settings.Intention, QStringLiteral("For peace"));
    EXPECT_TRUE(window.mnuBegin(10)->isChecked());
    EXPECT_TRUE(window.mnuWindow(0)->isChecked());
    EXPECT_TRUE(window.mnuWindow(1)->isChecked());
    EXPECT_EQ(window.engine().RosaryMode(), RosaryKind::Prolife);
    EXPECT_TRUE(window.picture()->isVisible());
    EXPECT_TRUE(window.novenaWindow()->isVisible());

    // Enter on the picture takes the same route as every other step: the novena window follows,
    // and shows today's day prayed once the rosary has ended.
    const auto novenaShows = [&window](const char *line) {
        return window.novenaWindow()->Picture1()->printedTexts().contains(QString::fromLatin1(line));
    };
    EXPECT_TRUE(novenaShows("Day 1: to pray today"));
    while (!window.engine().Finished())
        key(window.picture(), Qt::Key_Return);
    EXPECT_EQ(state.DayDone[1], kTrue);
    EXPECT_TRUE(novenaShows("Day 1: prayed"));

    // Closed with Ok, it comes back from the Windows menu's item after High Contrast, as it was.
    QAction *showAgain = window.mnuWindow(MenuState::NovenaWindowItem);
    const auto *windowsMenu = window.menuBar()->findChild<QMenu *>(QStringLiteral("mnuWindowRoot"));
    ASSERT_TRUE(windowsMenu);
    const QList<QAction *> windowItems = windowsMenu->actions();
    const qsizetype contrastAt = windowItems.indexOf(window.mnuWindow(MenuState::ContrastItem));
    ASSERT_GE(contrastAt, 0);
    ASSERT_LT(contrastAt + 1, windowItems.size());
    EXPECT_EQ(windowItems[contrastAt + 1], showAgain);
    window.novenaWindow()->Command1()->click();
    ASSERT_FALSE(window.novenaWindow()->isVisible());
    EXPECT_TRUE(showAgain->isEnabled());
    showAgain->trigger();
    EXPECT_TRUE(window.novenaWindow()->isVisible());
    EXPECT_TRUE(novenaShows("Day 1: prayed"));
    EXPECT_EQ(window.engine().RosaryMode(), RosaryKind::Prolife) << "no mode entered for it";

    dialogs.dialogs().push(vexl::MsgAnswer::Yes);
    window.mnuBegin(10)->trigger();
    ASSERT_EQ(dialogs.dialogs().requests().size(), 1u);
    EXPECT_EQ(dialogs.dialogs().requests()[0].title, QStringLiteral("Deactivate Novena"));
    EXPECT_EQ(state.NovenaActive, kFalse);
    EXPECT_FALSE(window.mnuBegin(10)->isChecked());
    EXPECT_FALSE(window.mnuWindow(1)->isChecked());
    EXPECT_FALSE(window.picture()->isVisible());
    EXPECT_FALSE(window.novenaWindow()->isVisible());
    EXPECT_FALSE(showAgain->isEnabled()) << "no novena to show";
    window.close();
}

// The Prayer menu's three prayers in the extra-prayer window, each titled with its name.
TEST_F(FrmMainMenusTest, PrayerMenuSaysItsPrayers)
{
    frmMain window;
    open(window);
    ModalAnswerer answerer(window);
    const struct
    {
        int index;
        qint16 id;
        const char *title;
    } prayers[] = {{3, 142, "Fatima Prayer I"}, {4, 143, "Fatima Prayer II"}, {5, 144, "The Memorare"}};
    for (const auto &p : prayers) {
        answerer.clear();
        window.mnuPrayer(p.index)->trigger();
        ASSERT_EQ(answerer.shown().size(), 1u) << p.title;
        EXPECT_EQ(answerer.shown()[0].title, QString::fromLatin1(p.title));
        EXPECT_EQ(answerer.shown()[0].text, oneLine(GetPrayerText(p.id)));
    }
    EXPECT_EQ(window.engine().BeadNo(), 1) << "the position stays";
    window.close();
}

// Promises: a fresh window each time, discarded when closed. Images: the picture window loaded at
// start-up, shown again where it was left.
TEST_F(FrmMainMenusTest, PromisesAndImagesWindows)
{
    frmMain window;
    open(window);
    std::vector<QPointer<QWidget>> promises;
    for (int i = 0; i < 2; ++i) {
        QTimer::singleShot(0, &window, [&] {
            auto *modal = QApplication::activeModalWidget();
            promises.emplace_back(modal);
            EXPECT_NE(qobject_cast<frmPromises *>(modal), nullptr);
            static_cast<frmPromises *>(modal)->cmdOkay()->click();
        });
        window.mnuPromises()->trigger();
    }
    ASSERT_EQ(promises.size(), 2u);
    EXPECT_TRUE(promises[0].isNull());
    EXPECT_TRUE(promises[1].isNull());

    frmPic *pictures = window.pictureWindow();
    pictures->cmdNext()->click();
    const qint32 picNo = pictures->PicNo();
    QWidget *shown = nullptr;
    QTimer::singleShot(0, &window, [&] {
        shown = QApplication::activeModalWidget();
        if (shown) shown->close();
    });
    window.mnuImages()->trigger();
    EXPECT_EQ(shown, pictures);
    EXPECT_EQ(window.pictureWindow(), pictures);
    EXPECT_EQ(pictures->PicNo(), picNo);
    window.close();
}

TEST_F(FrmMainMenusTest, AccessibleNames)
{
    frmMain window;
    open(window);
    const std::pair<QWidget *, const char *> names[] = {
        {window.picture(), "Rosary"}, {window.txtPray(), "Prayer"}, {window.txtMystery(), "Mystery"}};
    for (const auto &[widget, name] : names) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromLatin1(name));
    }
    window.close();
}

// At load the help file beside the program (here the test's own folder) becomes the application's
// and the help object's; Contents, Index and About all go to that one file.
TEST_F(FrmMainMenusTest, HelpCommandsOpenTheHelpFileBesideTheProgram)
{
    vexl::testing::RecordingHelpScope help;
    frmMain window;
    open(window);
    const QString file = QStringLiteral(VEXL_TEST_BINARY_DIR "/tests/rosary.hlp");
    EXPECT_EQ(vexl::Application::current()->helpFile(), file);
    EXPECT_EQ(Module1::Help().Helpfile(), file);
    EXPECT_TRUE(help.engine().requests.empty()) << "loading asks the help window for nothing";

    const struct
    {
        int index;
        quint32 command;
        vexl::HelpData data;
    } commands[] = {
        {0, vexl::HELP_FINDER, vexl::HelpData::number(0)},
        {1, vexl::HELP_PARTIALKEY, vexl::HelpData::text(QString())},
        {6, vexl::HELP_CONTEXT, vexl::HelpData::number(1)},
    };
    for (const auto &c : commands) {
        SCOPED_TRACE(c.index);
        help.engine().requests.clear();
        window.mnuHelp(c.index)->trigger();
        ASSERT_EQ(help.engine().requests.size(), 1u);
        const vexl::testing::HelpRequest &request = help.engine().requests.front();
        EXPECT_EQ(request.helpFile, file);
        EXPECT_EQ(request.command, c.command);
        EXPECT_TRUE(request.data == c.data);
    }
    // A refused request is silent: no message, the window goes on.
    vexl::testing::ScriptedDialogsScope dialogs;
    help.engine().answer = false;
    window.mnuHelp(0)->trigger();
    EXPECT_TRUE(dialogs.dialogs().requests().empty());
    EXPECT_TRUE(window.isVisible());
    window.close();
}

// Email and Web start the user's own programs by association (here the handlers a private
// mimeapps.list names), with the build's address and page, and do not wait for them; when nothing
// can open them, a message titled with the program's title says so, names the address, and the
// program goes on. The desktop's opener counts as nothing when it says it could not open it.
TEST_F(FrmMainMenusTest, EmailAndWebStartTheUsersProgramsOrSaySoAndGoOn)
{
    vexl::testing::IsolatedDesktop desktop;
    vexl::testing::ScriptedDialogsScope dialogs;
    frmMain window;
    open(window);

    const struct
    {
        int index;
        const char *scheme;
        QString target;
        QString failure;
    } links[] = {
        {3, "mailto", QStringLiteral("mailto:" ROSARY_AUTHOR_EMAIL "?subject=Ruvovodi%20v6.0"),
         QStringLiteral("Unable to launch Email application\n\n" ROSARY_AUTHOR_EMAIL)},
        {4, "https", QStringLiteral(ROSARY_WEB_PAGE),
         QStringLiteral("Unable to launch Web Browser application\n\n" ROSARY_WEB_PAGE)},
    };
    const auto writeScript = [&](const QString &relative, const QByteArray &body) {
        QFile script(desktop.path(relative));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write("#!/bin/sh\n" + body);
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    const auto expectMessage = [&](const auto &link, const char *why) {
        const std::size_t before = dialogs.dialogs().requests().size();
        window.mnuHelp(link.index)->trigger();
        ASSERT_EQ(dialogs.dialogs().requests().size(), before + 1) << why;
        const vexl::MessageBoxRequest &box = dialogs.dialogs().requests().back();
        EXPECT_EQ(box.text, link.failure) << why;
        EXPECT_EQ(box.title, QStringLiteral("RAZIVIRI60"));
        EXPECT_EQ(box.buttons, vexl::MsgButtons::Ok);
        EXPECT_TRUE(window.isVisible());
    };
    QDir().mkpath(desktop.path(QStringLiteral("data/applications")));
    const QString args = desktop.path(QStringLiteral("args"));
    const QByteArray recordArgs = "printf '%s\\0' \"$@\" > \"" + QFile::encodeName(args) + "\"\n";

    for (const auto &link : links) {
        SCOPED_TRACE(link.scheme);
        expectMessage(link, "nothing associated, no opener");
        writeScript(QStringLiteral("bin/xdg-open"), recordArgs + "exit 3\n");
        expectMessage(link, "the opener found nothing to open it with");
        QFile::remove(desktop.path(QStringLiteral("bin/xdg-open")));

        // The handler the desktop names: it gets the whole target as its one argument and is still
        // running when the command is back, so nothing waited for it.
        const QString handler = desktop.path(QStringLiteral("bin/handler-") + QLatin1String(link.scheme));
        writeScript(QStringLiteral("bin/handler-") + QLatin1String(link.scheme),
                    recordArgs + "exec /bin/sleep 60\n");
        QFile entry(desktop.path(QStringLiteral("data/applications/handler-") + QLatin1String(link.scheme) +
                                 QStringLiteral(".desktop")));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Handler\nExec=\"" + QFile::encodeName(handler) +
                    "\" %u\n");
        entry.close();
        QFile list(desktop.path(QStringLiteral("config/mimeapps.list")));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Append));
        list.write(QByteArray(list.size() == 0 ? "[Default Applications]\n" : "") + "x-scheme-handler/" +
                   link.scheme + "=handler-" + link.scheme + ".desktop\n");
        list.close();
        QFile::remove(args);

        const std::size_t before = dialogs.dialogs().requests().size();
        window.mnuHelp(link.index)->trigger();
        EXPECT_EQ(dialogs.dialogs().requests().size(), before) << "no message when the program starts";
        const pid_t pid = static_cast<pid_t>(Module1::Shell().hProcess());
        ASSERT_GT(pid, 0);
        EXPECT_EQ(::kill(pid, 0), 0) << "the program is still running";
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(args).size() > 0; }, 30000));
        QFile recorded(args);
        ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
        EXPECT_EQ(recorded.readAll(), link.target.toUtf8() + '\0');
        ::kill(pid, SIGKILL);
    }
    window.close();
}

} // namespace
