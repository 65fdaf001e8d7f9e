// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bead engine without a window: whole rosaries prayed step by step in every mode through a
// recording view and canvas, the wrap rules, Resume, the session copied into the settings and the
// novena day marked, and damaged settings that must not stop the program.

#include "engine/beadengine.h"
#include "engine/mysteryofday.h"
#include "platform/errors/errors.h"
#include "support/fixtures.h"
#include "support/recording.h"
#include "texts/prayertexts.h"

#include <QHash>
#include <QLineF>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using vexl::testing::errorOf;

namespace rosary {
namespace {

using recorder::Event;
using recorder::RecordingView;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGray(128, 128, 128);
const QString kClosingTitle = QStringLiteral("Rosary prayer");

// The text id a shown text came from, so that expectations read as ids.
qint16 textId(const QString &text)
{
    static const QHash<QString, qint16> ids = [] {
        QHash<QString, qint16> map;
        for (qint16 id = prayer::FirstText; id <= prayer::LastText; ++id)
            map.insert(GetPrayerText(id), id);
        return map;
    }();
    return ids.value(text, 0);
}

// The ids of the extra prayers shown, in order.
std::vector<qint16> extraIds(const RecordingView &view)
{
    std::vector<qint16> ids;
    for (const Event &e : view.of(Event::Extra))
        ids.push_back(textId(e.text));
    return ids;
}

// The pointer segments drawn in one colour, in order.
std::vector<QLineF> pointer(const RecordingView &view, const QColor &colour)
{
    std::vector<QLineF> lines;
    for (const Event &e : view.of(Event::PointerLine))
        if (e.colour == colour) lines.push_back(e.line);
    return lines;
}

// A fresh run without a novena, "Enable Window 1" as given, at the first bead.
struct Session
{
    SessionSettings settings;
    SessionSettings start;
    RecordingView view;
    BeadEngine engine{view, settings, start};
    int novenaLoads = 0;

    Session()
    {
        engine.setLoadNovena([this] { ++novenaLoads; });
        engine.RestorePrayerPosition(45000);
        engine.setWhichmystery(1);
    }
    // Starts at `position` as a running novena's stored bead does.
    void resumeAt(qint16 position)
    {
        settings.State.NovenaActive = kTrue;
        settings.LastBead.BeadNo = position;
        engine.RestorePrayerPosition(45000);
    }
    void step(bool forward)
    {
        view.events.clear();
        forward ? engine.NextPrayer() : engine.PreviousPrayer();
    }
};

// What a position shows, told from the prayers of the rosary rather than from the engine's table.
const qint16 kOurFathers[] = {2, 7, 19, 31, 43, 55};
const qint16 kGloryBes[] = {6, 18, 30, 42, 54};

bool among(qint16 position, const auto &positions)
{
    return std::find(std::begin(positions), std::end(positions), position) != std::end(positions);
}

qint16 expectedPrayer(qint16 position)
{
    if (position == 1) return 101;
    if (among(position, kOurFathers)) return 102;
    if (among(position, kGloryBes)) return 104;
    return 103;
}

qint16 expectedDecade(qint16 position)
{
    qint16 decade = 0;
    for (qint16 gloryBe : kGloryBes)
        if (position >= gloryBe) ++decade;
    return decade;
}

// The companion text of a position, 0 when the window is hidden there.
qint16 expectedCompanion(qint16 mode, qint16 position)
{
    if (mode == 2) {
        if (position == 1) return 107;
        if (among(position, kOurFathers)) return 108;
        if (among(position, kGloryBes)) return 0;
        return 109;
    }
    static const QHash<qint16, qint16> prolife{{1, 111},  {3, 112},  {8, 113}, {20, 114},
                                               {32, 115}, {44, 116}, {56, 117}};
    return prolife.value(position, 0);
}

// The bead (or chain point) the pointer leads to: the Hail Marys of decade d are beads 10d to
// 10d + 9 in order, the pendant runs up from 65 to 61, the Our Fathers sit on the corners, the
// Glory Bes on the chain before them.
qint16 expectedBeadIndex(qint16 position)
{
    static const QHash<qint16, qint16> fixed{{1, 66}, {2, 65},  {3, 64},  {4, 63},  {5, 62},
                                             {6, 75}, {7, 61},  {18, 68}, {19, 3},  {30, 69},
                                             {31, 2}, {42, 70}, {43, 1},  {54, 71}, {55, 5}};
    if (fixed.contains(position)) return fixed.value(position);
    const qint16 decade = expectedDecade(position);
    const qint16 firstHailMary = static_cast<qint16>(kOurFathers[decade] + 1);
    return static_cast<qint16>(10 * decade + (position - firstHailMary));
}

// The distance of the pointer's tip from the bead centre.
double expectedGap(qint16 position)
{
    if (position == 30) return 2;
    if (among(position, kGloryBes) || position == 1) return 1;
    if (position == 31 || (position >= 32 && position <= 41)) return 4;
    return 5;
}

// Checks the pointer drawn at one position: white segments from the anchor through the corners to
// the elbow, then tip to elbow, the tip beside the position's bead.
void checkPointer(const Session &s, qint16 position)
{
    const std::vector<QLineF> drawn = pointer(s.view, kWhite);
    const BeadRecord &bead = s.engine.bead();
    ASSERT_GE(drawn.size(), 2u);
    ASSERT_EQ(drawn.size(), static_cast<size_t>(s.engine.numPoints()));
    EXPECT_EQ(drawn.front().p1(), QPointF(300, 149));
    for (size_t k = 1; k + 1 < drawn.size(); ++k)
        EXPECT_EQ(drawn[k].p1(), drawn[k - 1].p2()) << k;
    const QPointF elbow(bead.ElbowCol, bead.ElbowRow);
    EXPECT_EQ(drawn[drawn.size() - 2].p2(), elbow);
    EXPECT_EQ(drawn.back(), QLineF(QPointF(bead.TipCol, bead.TipRow), elbow));
    EXPECT_EQ(bead.BeadIndex, expectedBeadIndex(position));
    const QPointF centre = s.engine.geometry().point(bead.BeadIndex);
    const double gap = QLineF(centre, QPointF(bead.TipCol, bead.TipRow)).length();
    EXPECT_NEAR(gap, expectedGap(position), 0.71); // the tip is rounded to whole pixels
    EXPECT_EQ(bead.Drawn, kTrue);
}

struct ModeCase
{
    qint16 mode;
    bool window1;
    const char *name;
    qint16 set = mysteries::Joyful;
};

void PrintTo(const ModeCase &c, std::ostream *os)
{
    *os << c.name;
}

class WholeRosary : public ::testing::TestWithParam<ModeCase>
{
};

// Every position from 1 through the closing prayers and back at 1, in each mode with "Enable
// Window 1" on and off.
TEST_P(WholeRosary, EveryPositionShowsItsPrayerMysteryCompanionAndPointer)
{
    const ModeCase c = GetParam();
    Session s;
    s.engine.setWhichmystery(c.set);
    s.view.setMysteryText(QStringLiteral("hint"));
    s.engine.InitRosaryMode(KindFromStored(c.mode));
    if (s.view.menus.windowChecked[MenuState::Window1Item] != c.window1) {
        // Entering the mode checks the item; unchecked now, position 1 is shown again without it.
        s.engine.ToggleWindow(MenuState::Window1Item);
        s.view.events.clear();
        s.engine.PointAtBead();
    }
    ASSERT_EQ(s.settings.State.Window1Enabled, c.window1 ? kTrue : kFalse);

    EXPECT_TRUE(s.view.rosaryVisible);
    EXPECT_EQ(s.view.mystery, QStringLiteral("hint")) << "position 1 leaves the mystery label alone";
    const QColor background = c.mode == 1 ? kGray : kBlack;

    for (qint16 position = 1; position <= 65; ++position) {
        SCOPED_TRACE(testing::Message() << "position " << position);
        std::optional<BeadEngine::LabelTexts> ahead;
        if (position > 1) {
            const std::vector<QLineF> before = pointer(s.view, kWhite);
            ahead = s.engine.textsAhead();
            ASSERT_TRUE(ahead.has_value());
            s.step(true);
            EXPECT_EQ(pointer(s.view, background), before) << "the old pointer is erased first";
        }
        EXPECT_EQ(s.engine.BeadNo(), position);
        const auto prayers = s.view.of(Event::Prayer);
        ASSERT_EQ(prayers.size(), 1u);
        EXPECT_EQ(textId(prayers[0].text), expectedPrayer(position));
        // What the window laid out ahead is what the step showed.
        if (ahead) {
            EXPECT_EQ(ahead->prayer, prayers[0].text);
            EXPECT_EQ(ahead->mystery, s.view.mystery);
        }

        const qint16 companion = c.mode == 0 ? 0 : expectedCompanion(c.mode, position);
        const auto extras = s.view.of(Event::Extra);
        if (companion != 0 && c.window1) {
            ASSERT_EQ(extras.size(), 1u);
            EXPECT_EQ(textId(extras[0].text), companion);
            EXPECT_EQ(extras[0].title, c.mode == 2 ? QStringLiteral("Chaplet of Divine Mercy")
                                                   : QStringLiteral("Prolife Rosary"));
        } else {
            EXPECT_TRUE(extras.empty());
        }
        // Normal hides the window only where neither other mode shows a text.
        const bool hides = c.mode == 0
                               ? expectedCompanion(1, position) == 0 && expectedCompanion(2, position) == 0
                               : companion == 0;
        // Entering the Normal rosary hides the window once more.
        const size_t entryHides = position == 1 && c.mode == 0 ? 1 : 0;
        EXPECT_EQ(s.view.of(Event::HideExtra).size(), (hides ? 1u : 0u) + entryHides);

        EXPECT_EQ(s.engine.Decade(), expectedDecade(position));
        if (position > 1) {
            const qint16 decade = expectedDecade(position);
            EXPECT_EQ(s.view.mystery, decade == 0 ? QString() : GetMysteryText(c.set, decade));
            if (c.set == mysteries::Luminous && decade > 0) {
                // The fourth set's own texts, numbered after the prayers of the Prayer menu.
                EXPECT_EQ(textId(s.view.mystery), prayer::FirstLuminous + decade - 1);
                EXPECT_TRUE(s.view.mystery.startsWith(QString::number(decade) + QStringLiteral(". ")));
            }
        }
        checkPointer(s, position);
        EXPECT_EQ(s.settings.LastBead, s.engine.bead()) << "every shown position is saved at once";
    }

    // From 65 the closing prayers, one after the other, end the rosary.
    EXPECT_FALSE(s.engine.textsAhead().has_value()) << "the closing prayers open in their own window";
    const std::vector<QLineF> last = pointer(s.view, kWhite);
    s.step(true);
    const auto extras = s.view.of(Event::Extra);
    std::vector<qint16> expected{105, 106};
    if (c.mode == 2 && c.window1) expected.push_back(110);
    EXPECT_EQ(extraIds(s.view), expected);
    EXPECT_EQ(extras[0].title, kClosingTitle);
    EXPECT_EQ(extras[1].title, kClosingTitle);
    EXPECT_EQ(s.view.of(Event::HideExtra).size(), c.mode == 1 ? 1u : 0u);
    EXPECT_EQ(pointer(s.view, background), last);
    EXPECT_TRUE(pointer(s.view, kWhite).empty()) << "no pointer after the end";
    EXPECT_TRUE(s.view.of(Event::Prayer).empty());
    EXPECT_EQ(s.engine.BeadNo(), 1);
    EXPECT_TRUE(s.engine.Finished());
    EXPECT_TRUE(s.engine.Completed());
    EXPECT_FALSE(s.engine.Closing());
    EXPECT_FALSE(s.view.rosaryVisible);
    EXPECT_FALSE(s.view.rosaryBackdrop);
    EXPECT_EQ(s.settings.LastBead.BeadNo, 1);
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeRosary,
                         ::testing::Values(ModeCase{0, false, "Normal"}, ModeCase{1, true, "Prolife"},
                                           ModeCase{1, false, "ProlifeWindow1Off"},
                                           ModeCase{2, true, "Chaplet"},
                                           ModeCase{2, false, "ChapletWindow1Off"},
                                           ModeCase{0, false, "NormalLuminous", mysteries::Luminous},
                                           ModeCase{1, true, "ProlifeLuminous", mysteries::Luminous},
                                           ModeCase{2, true, "ChapletLuminous", mysteries::Luminous}),
                         [](const auto &info) { return std::string(info.param.name); });

// The three pointer shapes at one bead each, worked out by hand from the drawing's coordinates.
TEST(BeadEnginePointer, ShapesLeadRoundTheMarginsToTheBead)
{
    struct Case
    {
        qint16 position;
        std::vector<QLineF> segments;
    };
    const Case cases[] = {
        // Right, gap 1, chain point 66 at (184, 327.05).
        {1, {QLineF(300, 149, 300, 327), QLineF(185, 327, 300, 327)}},
        // Top, gap 4, bead 30 at (210, 25): up the right margin, along 20 above the bead, down to it.
        {32, {QLineF(300, 149, 300, 5), QLineF(300, 5, 210, 5), QLineF(210, 21, 210, 5)}},
        // Left, gap 5, bead 40 at (93.82, 44.02): round the top and down the left margin.
        {44,
         {QLineF(300, 149, 300, 5), QLineF(300, 5, 25, 5), QLineF(25, 5, 25, 44), QLineF(89, 44, 25, 44)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        Session s;
        s.resumeAt(c.position);
        s.view.events.clear();
        s.engine.InitRosaryMode(RosaryKind::Normal);
        EXPECT_EQ(pointer(s.view, kWhite), c.segments);
    }
}

// Stepping back shows each earlier prayer; back from 1 runs the closing prayers at once.
TEST(BeadEngineNavigation, PreviousPrayerStepsBackAndWrapsIntoTheEnd)
{
    Session s;
    s.resumeAt(10);
    s.engine.InitRosaryMode(RosaryKind::Normal);
    for (qint16 position = 9; position >= 1; --position) {
        s.step(false);
        ASSERT_EQ(s.engine.BeadNo(), position);
        EXPECT_EQ(textId(s.view.of(Event::Prayer).at(0).text), expectedPrayer(position));
        checkPointer(s, position);
    }
    EXPECT_EQ(s.view.mystery, QString()) << "position 1 keeps what positions 2-5 left";
    s.step(false);
    EXPECT_EQ(extraIds(s.view), (std::vector<qint16>{105, 106}));
    EXPECT_EQ(s.engine.BeadNo(), 1);
    EXPECT_TRUE(s.engine.Finished());
    EXPECT_TRUE(s.engine.Completed());
    EXPECT_TRUE(s.engine.moved());
}

// Where each step lands from any start, damaged starts included, and what the closing step shows.
TEST(BeadEngineNavigation, WrapRules)
{
    struct Case
    {
        qint16 from;
        bool forward;
        qint16 to;
        std::vector<qint16> closing; // closing prayers shown on the way
        bool finished;
        bool completed;
    };
    const Case cases[] = {
        {1, true, 2, {}, false, false},
        {2, false, 1, {}, false, false},
        {65, true, 1, {105, 106}, true, true},
        {1, false, 1, {105, 106}, true, true},
        // A stored 66 or 100 (never a resting place) goes on past the closing sequence.
        {66, true, 1, {106}, true, false},
        {100, true, 1, {}, false, false},
        {100, false, 1, {105, 106}, true, true},
        // 67-99 only come from damaged settings: the next step reaches only the concluding prayer.
        {70, true, 1, {106}, true, false},
        {80, false, 1, {105, 106}, true, true},
        {150, true, 1, {}, false, false},
        {32767, true, 1, {}, false, false},
        {-32768, false, 1, {105, 106}, true, true},
        {-5, true, -4, {}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << (c.forward ? " forward" : " back"));
        Session s;
        s.resumeAt(c.from);
        s.step(c.forward);
        EXPECT_EQ(s.engine.BeadNo(), c.to);
        EXPECT_EQ(extraIds(s.view), c.closing);
        EXPECT_EQ(s.engine.Finished(), c.finished);
        EXPECT_EQ(s.engine.Completed(), c.completed);
    }
}

// A damaged stored position shows nothing and leaves the pointer alone; a stored pointer outside
// the coordinate table draws none instead of stopping the program.
TEST(BeadEngineNavigation, DamagedPositionShowsNothing)
{
    Session s;
    s.settings.LastBead.BeadIndex = 500;
    s.settings.LastBead.TipRow = 77;
    s.resumeAt(80);
    s.view.events.clear();
    EXPECT_EQ(errorOf([&] { s.engine.InitRosaryMode(RosaryKind::Normal); }), 0);
    EXPECT_TRUE(s.view.of(Event::Prayer).empty());
    EXPECT_TRUE(pointer(s.view, kWhite).empty());
    EXPECT_EQ(s.engine.bead().BeadIndex, 500);
    EXPECT_EQ(s.engine.bead().TipRow, 77);
}

// Entering a mode keeps the position; the picture is drawn again for the new mode.
TEST(BeadEngineModes, SwitchingModeContinuesAtTheSameBead)
{
    Session s;
    s.resumeAt(30);
    s.engine.InitRosaryMode(RosaryKind::Normal);
    s.view.events.clear();
    s.engine.InitRosaryMode(RosaryKind::Chaplet);
    EXPECT_EQ(s.view.of(Event::Clear).size(), 1u) << "the picture is redrawn";
    EXPECT_EQ(s.engine.BeadNo(), 30);
    EXPECT_EQ(s.engine.RosaryMode(), RosaryKind::Chaplet);
    EXPECT_EQ(textId(s.view.of(Event::Prayer).at(0).text), 104);
    EXPECT_EQ(s.view.of(Event::HideExtra).size(), 1u);
    s.step(true);
    EXPECT_EQ(extraIds(s.view), std::vector<qint16>{108});
}

// The check marks and window flags each mode sets, with and without a novena whose day is done.
TEST(BeadEngineModes, EnteringAModeSetsTheWindowChecks)
{
    struct Case
    {
        qint16 mode;
        bool novena;
        bool todayDone;
        bool window1;
        bool window2;
    };
    const Case cases[] = {
        {0, false, false, false, false}, {1, false, false, true, false}, {2, false, false, true, false},
        {0, true, false, false, true},   {1, true, false, true, true},   {2, true, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " novena " << c.novena << " done " << c.todayDone);
        Session s;
        s.settings.State.NovenaActive = c.novena ? kTrue : kFalse;
        s.settings.State.DayDone[3] = c.todayDone ? kTrue : kFalse;
        s.engine.setCurrentNovenaDay(3);
        s.engine.InitRosaryMode(KindFromStored(c.mode));
        EXPECT_EQ(s.view.menus.windowChecked[0], c.window1);
        EXPECT_EQ(s.view.menus.windowChecked[1], c.window2);
        EXPECT_EQ(s.settings.State.Window1Enabled, c.window1 ? kTrue : kFalse);
        EXPECT_EQ(s.settings.State.Window2Enabled, c.window2 ? kTrue : kFalse);
        EXPECT_EQ(s.settings.State.LastMode, c.mode);
        EXPECT_EQ(s.view.of(Event::HideExtra).empty(), c.mode != 0);
        EXPECT_EQ(s.novenaLoads, c.novena && c.window2 ? 1 : 0);
        EXPECT_TRUE(s.view.rosaryBackdrop);
    }
}

// A novena day the record has no entry for counts as not yet prayed, whatever the entries hold.
TEST(BeadEngineModes, NovenaDayOutsideTheNineIsNotYetPrayed)
{
    for (qint16 day : {qint16(0), qint16(10), qint16(-3), qint16(400)}) {
        SCOPED_TRACE(day);
        Session s;
        s.settings.State.NovenaActive = kTrue;
        s.settings.State.DayDone.fill(kTrue);
        s.engine.FirstActivation(day);
        EXPECT_EQ(s.engine.CurrentNovenaDay(), day);
        EXPECT_TRUE(s.view.rosaryVisible) << "the novena's rosary starts";
        EXPECT_TRUE(s.view.menus.windowChecked[1]);
    }
}

TEST(BeadEngineModes, FirstActivationStartsTheNovenaUnlessTodayIsDone)
{
    struct Case
    {
        bool novena;
        bool done;
        qint16 lastMode;
        bool starts;
        qint16 mode;
    };
    const Case cases[] = {
        {false, false, 1, false, 0}, {true, false, 1, true, 1}, {true, false, 2, true, 2},
        {true, true, 2, false, 0},   {true, false, 3, true, 0}, {true, false, -7, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.novena << c.done << c.lastMode);
        Session s;
        s.settings.State.NovenaActive = c.novena ? kTrue : kFalse;
        s.settings.State.LastMode = c.lastMode;
        s.settings.State.DayDone[4] = c.done ? kTrue : kFalse;
        s.engine.RestoreMenuChecks();
        s.engine.FirstActivation(4);
        EXPECT_EQ(s.view.rosaryVisible, c.starts);
        EXPECT_EQ(StoredKind(s.engine.RosaryMode()), c.mode);
        if (c.novena && c.done) {
            EXPECT_FALSE(s.view.menus.windowChecked[1]);
            EXPECT_FALSE(s.view.menus.beginChecked[MenuState::NovenaItem]);
        }
    }
}

// Resume returns to the session as read at start-up, in its stored mode, once.
TEST(BeadEngineResume, RestoresTheStartSessionInItsMode)
{
    Session s;
    s.start.Intention = QStringLiteral("for peace");
    s.start.whichmystery = 2;
    s.start.State.NovenaActive = kTrue;
    s.start.State.LastMode = 2;
    s.start.State.DayDone[1] = kTrue;
    s.start.State.NovenaDay = 2;
    s.start.LastBead.BeadNo = 21;
    s.start.LastBead.TipRow = 9;
    s.settings.Intention = QStringLiteral("changed since");
    s.engine.setCurrentNovenaDay(2);
    s.engine.InitRosaryMode(RosaryKind::Normal);
    for (int k = 0; k < 5; ++k)
        s.engine.NextPrayer();

    s.view.events.clear();
    s.engine.Resume();
    EXPECT_EQ(s.engine.RosaryMode(), RosaryKind::Chaplet);
    EXPECT_EQ(s.engine.BeadNo(), 21);
    EXPECT_EQ(s.engine.whichmystery(), 2);
    EXPECT_EQ(s.settings.Intention, QStringLiteral("for peace"));
    EXPECT_EQ(s.settings.State.DayDone, s.start.State.DayDone);
    EXPECT_EQ(s.settings.State.NovenaDay, 2);
    EXPECT_EQ(s.settings.State.LastMode, 2);
    EXPECT_EQ(s.settings.State.Window1Enabled, kTrue);
    EXPECT_EQ(s.settings.State.Window2Enabled, kTrue);
    EXPECT_EQ(textId(s.view.of(Event::Prayer).at(0).text), 103);
    EXPECT_EQ(extraIds(s.view), std::vector<qint16>{109});
    EXPECT_EQ(s.view.mystery, GetMysteryText(2, 2));
    EXPECT_EQ(s.novenaLoads, 1);
    const MenuState &menus = s.view.menus;
    EXPECT_FALSE(menus.resumeEnabled);
    EXPECT_EQ(menus.resumeCaption, QStringLiteral("Can't resume"));
    EXPECT_FALSE(menus.beginChecked[6]);
    EXPECT_TRUE(menus.beginChecked[7]);
    EXPECT_EQ(s.settings.LastBead, s.engine.bead());
    EXPECT_EQ(s.start.LastBead.TipRow, 9) << "the start copy stays as read";
}

// A stored mode of 3 or more (or below 0) would resume for ever; it is taken as the Normal rosary.
TEST(BeadEngineResume, DamagedStoredModeIsTheNormalRosary)
{
    for (qint16 stored : {qint16(3), qint16(4), qint16(32767), qint16(-1)}) {
        SCOPED_TRACE(stored);
        Session s;
        s.start.State.LastMode = stored;
        s.start.LastBead.BeadNo = 8;
        s.engine.Resume();
        EXPECT_EQ(s.engine.RosaryMode(), RosaryKind::Normal);
        EXPECT_EQ(s.settings.State.LastMode, 0);
        EXPECT_FALSE(s.view.menus.windowChecked[0]);
        EXPECT_EQ(s.engine.BeadNo(), 8);
        EXPECT_TRUE(s.view.rosaryVisible);
    }
}

// The set of mysteries: its check mark and the mystery shown; values with no menu item (damaged
// settings) check nothing and show no mystery, without failing.
TEST(BeadEngineMysteries, CheckMarkAndMysteryFollowTheSet)
{
    struct Case
    {
        qint16 value;
        int checkedItem; // -1: none of 6-8 and 12
        QString mystery;
    };
    const Case cases[] = {
        {1, 6, GetMysteryText(1, 2)},  {2, 7, GetMysteryText(2, 2)}, {3, 8, GetMysteryText(3, 2)},
        {4, 12, GetMysteryText(4, 2)}, {0, -1, QString()},           {5, -1, QString()},
        {-1, -1, QString()},           {200, -1, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        Session s;
        s.resumeAt(20);
        s.engine.RestoreMenuChecks();
        s.engine.InitRosaryMode(RosaryKind::Normal);
        ASSERT_EQ(errorOf([&] { s.engine.setWhichmystery(c.value); }), 0);
        for (int item = 0; item < int(s.view.menus.beginChecked.size()); ++item)
            EXPECT_EQ(s.view.menus.beginChecked[item], item == c.checkedItem || item == MenuState::NovenaItem)
                << item;
        EXPECT_EQ(s.view.mystery, c.mystery);
        EXPECT_EQ(errorOf([&] { s.engine.NextPrayer(); }), 0);
        EXPECT_EQ(s.settings.whichmystery, c.value);
    }
}

// Stored damaged at start-up, the set goes through Resume as well.
TEST(BeadEngineMysteries, DamagedStoredSetResumesWithoutMystery)
{
    Session s;
    s.start.whichmystery = 9;
    s.start.LastBead.BeadNo = 40;
    EXPECT_EQ(errorOf([&] { s.engine.Resume(); }), 0);
    EXPECT_EQ(s.view.mystery, QString());
    EXPECT_FALSE(s.view.menus.beginChecked[6] || s.view.menus.beginChecked[7] ||
                 s.view.menus.beginChecked[8] || s.view.menus.beginChecked[MenuState::LuminousItem]);
}

// The end of a rosary marks the running novena's day; nine days done and this one completed end
// the novena.
TEST(BeadEngineSession, EndOfRosaryMarksTheNovenaDay)
{
    struct Case
    {
        qint16 novenaDay;
        int otherDaysDone; // days 1.. done before, not counting novenaDay
        qint16 from;       // 65: the closing prayers in order; 70: only the concluding prayer
        qint16 dayMark;    // the entry of novenaDay afterwards (when it has one)
        bool stillActive;
    };
    const Case cases[] = {
        {4, 0, 65, kTrue, true},
        {9, 8, 65, kTrue, false},
        {9, 7, 65, kTrue, true},
        {5, 8, 70, kFalse, true},
        {0, 8, 65, 0, true},
        // Nine days done end the novena only with a completed rosary.
        {0, 9, 70, 0, true},
        {0, 9, 65, 0, false},
        {10, 8, 65, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.novenaDay << " from " << c.from);
        Session s;
        s.resumeAt(c.from);
        s.settings.State.NovenaDay = c.novenaDay;
        int marked = 0;
        for (int d = 1; d <= 9 && marked < c.otherDaysDone; ++d)
            if (d != c.novenaDay) {
                s.settings.State.DayDone[d] = kTrue;
                ++marked;
            }
        const auto before = s.settings.State.DayDone;
        s.step(true);
        ASSERT_TRUE(s.engine.Finished());
        auto expected = before;
        if (c.novenaDay >= 1 && c.novenaDay <= 9) expected[c.novenaDay] = c.dayMark;
        EXPECT_EQ(s.settings.State.DayDone, expected);
        EXPECT_EQ(s.settings.State.NovenaActive, c.stillActive ? kTrue : kFalse);
    }
}

// SaveSession copies the bead, the moved flag and the set; before the end it marks nothing.
TEST(BeadEngineSession, SaveSessionCopiesIntoSettings)
{
    Session s;
    s.settings.State.NovenaActive = kTrue;
    s.settings.State.NovenaDay = 3;
    s.engine.setWhichmystery(3);
    s.engine.InitRosaryMode(RosaryKind::Prolife);
    EXPECT_EQ(s.settings.State.moved, kFalse);
    s.engine.NextPrayer();
    EXPECT_EQ(s.settings.LastBead, s.engine.bead());
    EXPECT_EQ(s.settings.LastBead.BeadNo, 2);
    EXPECT_EQ(s.settings.State.moved, kTrue);
    EXPECT_EQ(s.settings.whichmystery, 3);
    EXPECT_EQ(s.settings.State.DayDone[3], kFalse);

    // While finished, steps still show texts and mark the day again.
    s.resumeAt(65);
    s.engine.NextPrayer();
    ASSERT_EQ(s.settings.State.DayDone[3], kTrue);
    s.settings.State.DayDone[3] = kFalse;
    s.view.events.clear();
    s.engine.NextPrayer();
    EXPECT_EQ(textId(s.view.of(Event::Prayer).at(0).text), 102);
    EXPECT_FALSE(s.view.rosaryVisible);
    EXPECT_EQ(s.settings.State.DayDone[3], kTrue);
}

// Clicking the window items flips them and stores both flags; with "Enable Window 1" off from the
// middle of a Chaplet the companion texts stop at the next position.
TEST(BeadEngineMenus, WindowItemsFlipAndStoreTheFlags)
{
    Session s;
    s.resumeAt(9);
    s.engine.InitRosaryMode(RosaryKind::Chaplet);
    ASSERT_TRUE(s.view.menus.windowChecked[1]) << "a running novena whose day is not done";
    s.engine.ToggleWindow(MenuState::Window2Item);
    EXPECT_FALSE(s.view.menus.windowChecked[1]);
    EXPECT_EQ(s.settings.State.Window2Enabled, kFalse);
    EXPECT_EQ(s.settings.State.Window1Enabled, kTrue);
    s.engine.ToggleWindow(MenuState::Window2Item);
    EXPECT_EQ(s.settings.State.Window2Enabled, kTrue);
    s.engine.ToggleWindow(MenuState::Window1Item);
    EXPECT_EQ(s.settings.State.Window1Enabled, kFalse);
    s.step(true);
    EXPECT_TRUE(extraIds(s.view).empty());
    EXPECT_EQ(errorOf([&] { s.engine.ToggleWindow(2); }), vexl::err::InvalidCall);
}

TEST(BeadEngineMenus, RestoredChecksFollowTheStoredState)
{
    struct Case
    {
        qint16 lastMode;
        bool novena;
        bool window1;
    };
    const Case cases[] = {{0, false, false}, {1, true, true}, {2, false, true}, {3, true, false}};
    for (const Case &c : cases) {
        Session s;
        s.settings.State.LastMode = c.lastMode;
        s.settings.State.NovenaActive = c.novena ? kTrue : kFalse;
        s.engine.RestoreMenuChecks();
        EXPECT_EQ(s.view.menus.windowChecked[0], c.window1) << c.lastMode;
        EXPECT_EQ(s.view.menus.windowChecked[1], c.novena);
        EXPECT_EQ(s.view.menus.beginChecked[MenuState::NovenaItem], c.novena);
    }
}

} // namespace
} // namespace rosary
