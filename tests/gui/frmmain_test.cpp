// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/app/application.h"
#include "platform/clock/clock.h"
#include "platform/store/store.h"
#include "session/identity.h"
#include "session/module1.h"
#include "support/fixtures.h"
#include "windows/frmmain.h"
#include "windows/frmpic.h"
#include "windows/placement.h"
#include "windows/rosarypicture.h"
#include "windows/vxlabel.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rosary;
using vexl::store::ValueType;
using vexl::testing::hex;

namespace {

class FrmMainTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is fixed before the library starts, so every date the window works out comes
        // from this moment. The expected values below depend on it, such as NovenaStart 45000 and
        // the mysteries of a Wednesday.
        vexl::Clock::set(std::make_shared<vexl::FixedClock>(QDateTime(QDate(2023, 3, 15), QTime(9, 30))));
        Module1::StartLibrary(std::make_shared<vexl::Application>(rosary::programIdentity()));
        // Module1::Settings is shared static state, so it is emptied here. Otherwise one test's
        // loaded settings would carry into the next.
        Module1::Settings = {};
    }
    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the library objects are released first,
        // then the fixed clock is removed.
        Module1::ReleaseLibraryObjects();
        vexl::Clock::set(nullptr);
    }

    // Writes a raw value into this test's store before LoadSettings reads it, and stops the helper
    // at once if the write fails. In the expected values written on close, a value stored as type
    // 1 comes back as Text, 3 as Binary and 4 as Number.
    void store(const QString &name, qint32 type, const QByteArray &data)
    {
        ASSERT_TRUE(vexl::testing::storeDefault(name, vexl::store::ValueType(type), data));
    }
    std::optional<vexl::store::Value> stored(const QString &name) const
    {
        return vexl::testing::storedDefault(name);
    }

    // Shows the window as the start-up does, closing the devotional picture as soon as it is up;
    // the window was still hidden while the picture was open.
    void showAnsweringPicture(frmMain &window)
    {
        // Both are filled in by the timer below and checked only after show() has returned.
        QWidget *modal = nullptr;
        bool mainVisibleDuringPicture = true;
        // A zero single shot runs only once an event loop turns. Because show() opens the
        // devotional picture modally, that is the picture's own loop. The lambda records which
        // modal widget is up and whether the main window was visible yet, then closes the modal so
        // show() can return.
        QTimer::singleShot(0, &window, [&] {
            modal = QApplication::activeModalWidget();
            mainVisibleDuringPicture = window.isVisible();
            if (modal) modal->close();
        });
        window.show();
        // The helper's ASSERTs return only from the helper, so the calling test goes on past a
        // failure here.
        ASSERT_NE(window.pictureWindow(), nullptr);
        EXPECT_EQ(modal, window.pictureWindow());
        EXPECT_FALSE(mainVisibleDuringPicture);
        EXPECT_FALSE(window.pictureWindow()->isVisible());
        EXPECT_TRUE(window.isVisible());
    }

    // Converts a design rectangle in twips into pixels. Horizontal values use the widget's X DPI
    // and vertical values its Y DPI, the same conversion the window uses for its controls.
    static QRect twipsRect(const QWidget &w, int left, int top, int width, int height)
    {
        const double x = w.logicalDpiX();
        const double y = w.logicalDpiY();
        return QRect(Module1::TwipsToPixels(left, x), Module1::TwipsToPixels(top, y),
                     Module1::TwipsToPixels(width, x), Module1::TwipsToPixels(height, y));
    }

    vexl::testing::TempStore m_store;
};

TEST_F(FrmMainTest, LoadsWithItsCaptionFixedLayoutAndHiddenRosary)
{
    Module1::LoadSettings();
    frmMain window;
    showAnsweringPicture(window);

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ruvovodi For Windows 95/98, v.6.0"));
    const struct
    {
        QWidget *control;
        QRect design;
    } controls[] = {
        {window.picture(), twipsRect(window, 24, 60, 4296, 4488)},
        {window.txtPray(), twipsRect(window, 4356, 48, 3600, 2796)},
        {window.txtMystery(), twipsRect(window, 4368, 2856, 3600, 1704)},
    };
    // Each control must sit exactly at its design rectangle and stay hidden, since no rosary has
    // begun yet.
    for (const auto &c : controls) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->geometry(), c.design);
        EXPECT_FALSE(c.control->isVisible());
    }
    // The text margin is twice a line of frmExtra's font, so it is positive and even.
    EXPECT_GT(window.textMargin(), 0);
    EXPECT_EQ(window.textMargin() % 2, 0);
    // A first run starts at the first bead with a fresh novena record dated today.
    EXPECT_EQ(window.bead().BeadNo, 1);
    EXPECT_EQ(window.bead().BeadIndex, 1);
    EXPECT_EQ(Module1::Settings.State.NovenaStart, 45000.0);
    window.close();
}

TEST_F(FrmMainTest, RestoresTheStoredPlacement)
{
    const struct
    {
        const char *what;
        QByteArray record;
        WindowRecord expected; // in twips; converted at the window's DPI
        bool maximized;
    } cases[] = {
        {"first run", QByteArray(), {1000, 1000, 8076, 5184, 0}, false},
        {"stored normal", hex("94 11 b8 0b 28 23 70 17 00 00"), {4500, 3000, 9000, 6000, 0}, false},
        {"closed maximized", hex("00 00 00 00 00 00 00 00 ff ff"), {1000, 1000, 8076, 5184, 0}, true},
        {"closed minimized", QByteArray(10, '\0'), {1000, 1000, 8076, 5184, 0}, false},
        {"off every screen", hex("30 75 30 75 28 23 70 17 00 00"), {1000, 1000, 8076, 5184, 0}, false},
        {"short", hex("94 11 b8 0b"), {1000, 1000, 8076, 5184, 0}, false},
    };
    // The cases share one store in order: a case with an empty record stores nothing, so the first
    // case must be the one that runs on an empty store.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Whole records come with the four reserved slots; the short one is stored as it is.
        if (!c.record.isEmpty())
            store(QStringLiteral("windowstates"), 3,
                  c.record.size() == 10 ? c.record + QByteArray(40, '\0') : c.record);
        // The record is read at LoadSettings, so it must be stored before that call and before the
        // window is built.
        Module1::LoadSettings();
        frmMain window;
        showAnsweringPicture(window);
        const WindowRecord &e = c.expected;
        const QRect expected = twipsRect(window, e.Left, e.Top, e.Width, e.Height);
        EXPECT_EQ(window.isMaximized(), c.maximized);
        // A maximized window's geometry belongs to the screen, so only a window restored to normal
        // is checked for place and size.
        if (!c.maximized) {
            // The stored size is the frame's, title bar and borders included, so a window with a
            // frame does not grow by it from run to run.
            EXPECT_EQ(window.pos(), expected.topLeft());
            EXPECT_EQ(window.frameGeometry().size(), expected.size());
            EXPECT_LT(window.size().height(), expected.height()) << "the frame takes its share";
            // Saving slot 0 at once must give back the record for the expected rectangle as a
            // normal window. This proves the placement survives a round trip.
            SaveWindow(window, 0);
            EXPECT_EQ(WindowSlot(Module1::Settings.windowstates, 0),
                      Module1::RecordFromPlacement(expected, WindowShowState::Normal, window.logicalDpiX(),
                                                   window.logicalDpiY()))
                << "saved as restored";
        }
        window.close();
    }
}

TEST_F(FrmMainTest, ClosingWritesTheFiveValuesAndTheReservedBytesAsRead)
{
    // The reserved tail is filled with bytes that are not zero, 39 of 0x33 and a last 0x44.
    // Writing them back unchanged can then be told apart from writing zeros.
    store(QStringLiteral("windowstates"), 3,
          hex("e8 03 e8 03 8c 1f 40 14 00 00") + QByteArray(39, '\x33') + '\x44');
    store(QStringLiteral("rosarystate"), 3, hex("00 00 07 08") + QByteArray(38, '\0'));
    store(QStringLiteral("Intention"), 1, QStringLiteral("F\u00fcr den Frieden").toUtf8());
    store(QStringLiteral("whichmystery"), 4, hex("02 00 00 00"));
    Module1::LoadSettings();
    frmMain window;
    showAnsweringPicture(window);
    // Placed at 1500 by 750 twips with a frame of 9000 by 6000 twips, which is the record checked
    // at the end.
    window.move(Module1::TwipsToPixels(1500, window.logicalDpiX()),
                Module1::TwipsToPixels(750, window.logicalDpiY()));
    SetFrameSize(window, QSize(Module1::TwipsToPixels(9000, window.logicalDpiX()),
                               Module1::TwipsToPixels(6000, window.logicalDpiY())));
    // close() returns true only if the window accepted the close; the stored values are compared
    // only after that.
    ASSERT_TRUE(window.close());

    // Built from the frame at the same DPI as the save, so this is the record the window must have
    // written.
    const WindowRecord saved = Module1::RecordFromPlacement(window.frameGeometry(), WindowShowState::Normal,
                                                            window.logicalDpiX(), window.logicalDpiY());
    vexl::testing::expectStoredDefaults({
        {"windowstates", ValueType::Binary,
         EncodeWindowRecord(saved).toLatin1() + QByteArray(39, '\x33') + '\x44'},
        // No novena: restarted today (45000), reserved bytes kept, position at the first bead.
        {"rosarystate", ValueType::Binary, hex("00 00 07 08 00 00 00 00 00 f9 e5 40") + QByteArray(30, '\0')},
        {"lastbead", ValueType::Binary, hex("01 00") + QByteArray(22, '\0') + hex("01 00 00 00 00 00")},
        {"Intention", ValueType::Text, QStringLiteral("F\u00fcr den Frieden").toUtf8()},
        // The stored set (2) gives way to the mysteries of the day: 15 March 2023 is a Wednesday.
        {"whichmystery", ValueType::Number, hex("03 00 00 00")},
    });
    // The move from twips to pixels and back must land on the exact twips, with no drift from
    // rounding.
    EXPECT_EQ(saved, (WindowRecord{1500, 750, 9000, 6000, 0}));
}

TEST_F(FrmMainTest, ClosingMaximizedOrMinimizedStoresTheStateOnly)
{
    const struct
    {
        Qt::WindowState state;
        const char *bytes;
    } cases[] = {
        {Qt::WindowMaximized, "00 00 00 00 00 00 00 00 ff ff"},
        {Qt::WindowMinimized, "00 00 00 00 00 00 00 00 00 00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        Module1::LoadSettings();
        frmMain window;
        showAnsweringPicture(window);
        window.setWindowState(c.state);
        window.close();
        // Only the first ten bytes, the placement part, are compared. They are compared as spaced
        // hex text so that a failure prints readable bytes.
        EXPECT_EQ(stored(QStringLiteral("windowstates"))->data.left(10).toHex(' '), hex(c.bytes).toHex(' '));
    }
}

TEST_F(FrmMainTest, ARunningNovenaResumesAndSavesTheExactBead)
{
    // A 42-byte state record, zero except for the fields set below.
    QByteArray state(42, '\0');
    state.replace(0, 2, hex("ff ff"));
    state.replace(4, 8, hex("00 00 00 00 e0 f8 e5 40")); // 44999: started yesterday
    state.replace(14, 2, hex("ff ff"));                  // day 1 prayed
    state.replace(32, 2, hex("01 00"));                  // Prolife
    // A stored bead record of 30 bytes that the window must take up as it is.
    const QByteArray bead =
        hex("17 00 65 00 cd 00 00 00 00 00 00 00 00 00 65 00 2c 01 ff ff 28 00 2c 01 17 00 05 00 00 00");
    store(QStringLiteral("rosarystate"), 3, state);
    store(QStringLiteral("lastbead"), 3, bead);
    Module1::LoadSettings();
    frmMain window;
    showAnsweringPicture(window);
    // The restored bead must be exactly the decoded stored record, not a bead recomputed from the
    // novena.
    EXPECT_EQ(window.bead(), DecodeBeadRecord(QString::fromLatin1(bead)));
    window.close();
    // Closing writes both records back byte for byte, so resuming a running novena changes
    // neither.
    EXPECT_EQ(stored(QStringLiteral("lastbead"))->data.toHex(' '), bead.toHex(' '));
    EXPECT_EQ(stored(QStringLiteral("rosarystate"))->data.toHex(' '), state.toHex(' '));
}

TEST_F(FrmMainTest, ClosingUnloadsTheOtherWindows)
{
    Module1::LoadSettings();
    frmMain window;
    showAnsweringPicture(window);
    // A separate top-level dialog, not owned by the main window, which closing the main window
    // must still hide.
    QDialog other;
    other.show();
    ASSERT_TRUE(other.isVisible());
    window.close();
    EXPECT_FALSE(other.isVisible());
    EXPECT_FALSE(window.isVisible());
}

} // namespace
