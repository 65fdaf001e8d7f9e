// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The novena without a window: day numbers, marking and the texts as plain functions, and whole
// novenas prayed over several program runs at fixed dates, each run loading the settings from a
// temporary store and saving them when it ends, as the program does.
#include "engine/beadengine.h"
#include "engine/novena.h"
#include "engine/session.h"
#include "platform/app/application.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "platform/variant/variant.h"
#include "session/identity.h"
#include "session/module1.h"
#include "support/fixtures.h"
#include "support/recording.h"
#include "texts/prayertexts.h"
#include "vexl/cutil.h"

#include <QDate>
#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <vector>

namespace rosary {
namespace {

using vexl::MsgAnswer;

constexpr RosaryKind kNormal = RosaryKind::Normal;
constexpr RosaryKind kProlife = RosaryKind::Prolife;
constexpr RosaryKind kChaplet = RosaryKind::Chaplet;

// Date value of a calendar date.
double dateValue(const QDate &date)
{
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

const QString kReportStart =
    QStringLiteral("Today is past the end of the novena...you missed the following days:");

// ---- plain functions ----------------------------------------------------------------------------

TEST(NovenaDayNumber, CountsCalendarDaysFromTheStartAsDayOne)
{
    const QDate start(2026, 12, 27);
    const struct
    {
        double today;
        double start;
        qint16 day;
    } cases[] = {
        {dateValue(start), dateValue(start), 1},
        {dateValue(start) + 0.99, dateValue(start), 1}, // late in the evening of the same day
        {dateValue(start.addDays(8)), dateValue(start), 9},
        {dateValue(start.addDays(9)), dateValue(start), 10},              // across the turn of the year
        {dateValue(start.addDays(9)) + 0.5, dateValue(start) + 0.75, 10}, // times of day dropped
        {dateValue(start.addDays(-1)), dateValue(start), 0},              // a clock set back
        {dateValue(start.addDays(-5)), dateValue(start), -4},
        {dateValue(QDate(2000, 3, 1)), dateValue(QDate(2000, 2, 28)), 3}, // 29 February counts
        // Damaged start dates count as a novena long over.
        {dateValue(start), std::numeric_limits<double>::quiet_NaN(), 32767},
        {dateValue(start), 1e300, 32767},
        {dateValue(start), -1e300, 32767},
        // A start so long ago that the count leaves 16 bits.
        {dateValue(start), dateValue(QDate(1800, 1, 1)), 32767},
        {dateValue(QDate(1800, 1, 1)), dateValue(start), -32768},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.today << " from " << c.start);
        EXPECT_EQ(NovenaDayNumber(c.today, c.start), c.day);
    }
}

TEST(NovenaDayDone, OnlyTheNineDaysHaveAnEntry)
{
    RosaryStateRecord state;
    state.DayDone.fill(kTrue); // entry 0 too: it must never count
    state.DayDone[5] = kFalse;
    for (qint16 day : {-32768, -1, 0, 1, 4, 5, 9, 10, 11, 32767}) {
        SCOPED_TRACE(day);
        EXPECT_EQ(NovenaDayDone(state, day), day >= 1 && day <= 9 && day != 5);
    }
}

TEST(MarkNovenaDay, SetsTodayFromCompletedAndEndsTheNovenaWhenAllNineAreDone)
{
    const struct
    {
        const char *name;
        qint16 novenaDay;
        bool completed;
        const char *before; // DayDone 1-9, '1' true
        const char *after;
        bool activeAfter;
    } cases[] = {
        {"first day", 1, true, "000000000", "100000000", true},
        {"last day with all others done ends it", 9, true, "111111110", "111111111", false},
        {"last day with a missed day keeps it running", 9, true, "101111110", "101111111", true},
        {"a missed day made up later ends it", 2, true, "101111111", "111111111", false},
        {"an incomplete rosary clears the day", 4, false, "111111111", "111011111", true},
        {"all nine but not completed keeps it running", 10, false, "111111111", "111111111", true},
        {"day 10 marks nothing", 10, true, "101111111", "101111111", true},
        {"day 10 with all nine done ends it", 10, true, "111111111", "111111111", false},
        {"day 0 marks nothing", 0, true, "000000000", "000000000", true},
        {"a day before the start marks nothing", -3, true, "000000000", "000000000", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RosaryStateRecord state;
        state.NovenaActive = kTrue;
        state.NovenaDay = c.novenaDay;
        for (int d = 1; d <= 9; ++d)
            state.DayDone[d] = c.before[d - 1] == '1' ? kTrue : kFalse;
        MarkNovenaDay(state, c.completed);
        for (int d = 1; d <= 9; ++d)
            EXPECT_EQ(state.DayDone[d], c.after[d - 1] == '1' ? kTrue : kFalse) << "day " << d;
        EXPECT_EQ(state.DayDone[0], kFalse);
        EXPECT_EQ(state.NovenaActive, c.activeAfter ? kTrue : kFalse);
    }
}

TEST(NovenaTexts, HeadingsCaptionsAndTheMissedDays)
{
    EXPECT_EQ(NovenaHeading(4), QStringLiteral("Novena, Day 4 of 9"));
    EXPECT_EQ(NovenaHeading(11), QStringLiteral("Novena, Day 11 of 9"));
    EXPECT_EQ(IntentionCaption(11), QStringLiteral("Novena intention, day 11 of 9"));
    EXPECT_EQ(NovenaCaption(kChaplet), QStringLiteral("Chaplet of Divine Mercy Novena"));
    EXPECT_EQ(NovenaCaption(kProlife), QStringLiteral("Prolife Rosary Novena"));
    for (qint16 other : {StoredKind(kNormal), qint16(3), qint16(-1)})
        EXPECT_EQ(NovenaCaption(KindFromStored(other)), QStringLiteral("Novena"));

    RosaryStateRecord state;
    state.DayDone.fill(kTrue);
    state.DayDone[3] = state.DayDone[7] = kFalse;
    EXPECT_EQ(MissedDaysReport(state), kReportStart + QStringLiteral("\r\n    Day 3\r\n    Day 7"));
    state.DayDone.fill(kFalse);
    state.DayDone[0] = kTrue;
    QString all = kReportStart;
    for (int d = 1; d <= 9; ++d)
        all += QStringLiteral("\r\n    Day %1").arg(d);
    EXPECT_EQ(MissedDaysReport(state), all);
}

TEST(NovenaTexts, EachDaySeenFromToday)
{
    using S = NovenaDayState;
    RosaryStateRecord state;
    for (int d : {1, 3, 6})
        state.DayDone[d] = kTrue;
    const struct
    {
        qint16 today;
        std::array<S, 9> days;
    } cases[] = {
        {4,
         {S::Prayed, S::Missed, S::Prayed, S::Today, S::ToCome, S::Prayed, S::ToCome, S::ToCome, S::ToCome}},
        {1,
         {S::Prayed, S::ToCome, S::Prayed, S::ToCome, S::ToCome, S::Prayed, S::ToCome, S::ToCome, S::ToCome}},
        {10,
         {S::Prayed, S::Missed, S::Prayed, S::Missed, S::Missed, S::Prayed, S::Missed, S::Missed, S::Missed}},
        {0,
         {S::Prayed, S::ToCome, S::Prayed, S::ToCome, S::ToCome, S::Prayed, S::ToCome, S::ToCome, S::ToCome}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.today);
        EXPECT_EQ(NovenaDays(state, c.today), c.days);
    }
}

TEST(NovenaTexts, WindowTextHasHeadingIntentionDaysAndForAChapletPastTheEndTheReport)
{
    RosaryStateRecord state;
    state.DayDone[1] = kTrue;
    state.NovenaDay = 3;
    const QString text = NovenaWindowText(state, QStringLiteral("For my mother\r\nand my father"), kNormal);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines.front(), QStringLiteral("Novena, Day 3 of 9"));
    EXPECT_TRUE(text.contains(QStringLiteral("For my mother\r\nand my father")));
    const char *days[] = {"Day 1: prayed",        "Day 2: missed",        "Day 3: to pray today",
                          "Day 4: still to come", "Day 5: still to come", "Day 6: still to come",
                          "Day 7: still to come", "Day 8: still to come", "Day 9: still to come"};
    for (int d = 0; d < 9; ++d)
        EXPECT_EQ(lines[lines.size() - 9 + d], QString::fromLatin1(days[d]));
    EXPECT_FALSE(text.contains(kReportStart));

    state.NovenaDay = 10;
    for (RosaryKind mode : {kNormal, kProlife, kChaplet}) {
        SCOPED_TRACE(StoredKind(mode));
        const QString past = NovenaWindowText(state, {}, mode);
        EXPECT_EQ(past.contains(QStringLiteral("Novena, Day 10 of 9\r\n\r\n") + MissedDaysReport(state)),
                  mode == kChaplet);
    }
}

// However long the intention the user typed or pasted, the window shows a part of it and still all
// nine days; the text itself is left whole.
TEST(NovenaTexts, ALongIntentionIsShortenedInTheWindowText)
{
    RosaryStateRecord state;
    state.NovenaDay = 2;
    const QString word = QStringLiteral("Lord, hear our prayer \u00e9\U0001F54A ");
    const struct
    {
        const char *what;
        QString intention;
        bool shortened;
    } cases[] = {
        {"short", QStringLiteral("For peace"), false},
        {"pasted pages", word.repeated(1000), true},
        {"one endless word", QString(25000, u'x'), true},
        {"many lines", QStringLiteral("a\r\n").repeated(5000), true},
        {"just within the window", QString(600, u'y'), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString before = c.intention;
        const QString text = NovenaWindowText(state, c.intention, kNormal);
        EXPECT_EQ(c.intention, before);
        EXPECT_EQ(text.contains(c.intention), !c.shortened);
        EXPECT_EQ(text.contains(QChar(0x2026)), c.shortened);
        EXPECT_LT(text.size(), 1000);
        EXPECT_LT(text.count(u'\n'), 30);
        EXPECT_TRUE(text.endsWith(QStringLiteral("Day 9: still to come")));
        // No half of a character pair is left at the cut.
        const qsizetype cut = text.indexOf(QChar(0x2026));
        if (cut > 0) {
            EXPECT_FALSE(text.at(cut - 1).isHighSurrogate());
            EXPECT_NE(text.at(cut - 1), u'\r');
        }
    }
}

// ---- whole novenas over program runs ------------------------------------------------------------

using recorder::Event;

// The main window as the novena sees it. The confirmation goes through the library's AreYouSure,
// as the main window's does, so the message box itself is answered by scripted dialogs.
struct NovenaView : recorder::RecordingView
{
    NovenaView()
    {
        yesNo = [](const QString &message, const QString &title) {
            return Module1::Util().AreYouSure(message, vexl::Variant(title));
        };
    }
};

// The novena window: what it was last told, and how often it was laid out.
class NovenaRecorder : public NovenaWindow
{
public:
    void showNovena(const QString &c, const QString &t) override
    {
        caption = c;
        text = t;
        visible = true;
        ++layouts;
    }
    void hideNovena() override { visible = false; }
    bool novenaShown() const override { return visible; }

    QString caption;
    QString text;
    bool visible = false;
    int layouts = 0;
};

// One run of the program: the settings loaded from the store, the load steps of the main window,
// its first activation, and at the end the session saved back to the store.
struct ProgramRun
{
    NovenaView view;
    NovenaRecorder window;
    Session session{view, window};
    BeadEngine &engine = session.engine();
    Novena &novena = session.novena();

    ProgramRun()
    {
        Module1::LoadSettings();
        session.Load(1, Module1::Today());
    }
    RosaryStateRecord &state() { return Module1::Settings.State; }
    void activate() { session.FirstActivation(); }
    // The "Novena" command, frmState answering with `kind` (nothing: Cancel).
    void novenaCommand(std::optional<RosaryKind> kind)
    {
        view.kinds.push_back(kind);
        session.NovenaCommand();
    }
    // Enter to the end of the rosary, the novena window following each step.
    void prayToTheEnd()
    {
        do {
            session.NextPrayer();
        } while (!engine.Finished());
    }
    void close()
    {
        session.SaveSession();
        Module1::SaveSettings();
    }
};

class NovenaRuns : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Module1::StartLibrary(std::make_shared<vexl::Application>(rosary::programIdentity()));
        Module1::Settings = {};
        Module1::StartSettings = {};
        vexl::Clock::set(m_clock);
    }
    void TearDown() override
    {
        vexl::Clock::set(nullptr);
        Module1::ReleaseLibraryObjects();
    }
    // The clock stands at nine in the morning of `date`.
    void on(const QDate &date) { m_clock->setNow(QDateTime(date, QTime(9, 0))); }
    // A run on `date` that starts a novena of `kind` with the novena command.
    void startNovena(const QDate &date, RosaryKind kind,
                     const QString &intention = QStringLiteral("For peace"))
    {
        on(date);
        ProgramRun run;
        run.activate();
        run.view.intentions.push_back(intention);
        run.novenaCommand(kind);
        run.prayToTheEnd();
        run.close();
    }
    // A run on `date` that prays today's rosary of the running novena, started by the first
    // activation.
    void prayNovenaDay(const QDate &date)
    {
        on(date);
        ProgramRun run;
        run.activate();
        ASSERT_TRUE(run.view.rosaryVisible) << "the novena's rosary starts by itself";
        run.prayToTheEnd();
        run.close();
    }

    // Forgets every stored value, for a table that starts each case from a first run.
    void freshStore()
    {
        m_store.reset();
        m_store.emplace();
        Module1::Settings = {};
    }

    std::optional<vexl::testing::TempStore> m_store{std::in_place};
    vexl::testing::ScriptedDialogsScope m_dialogs;
    std::shared_ptr<vexl::FixedClock> m_clock = std::make_shared<vexl::FixedClock>(QDateTime());
    const QDate m_start{2026, 12, 13};
};

TEST_F(NovenaRuns, NovenaCommandStartsFromTodayInTheChosenKind)
{
    on(m_start);
    ProgramRun run;
    run.state().DayDone.fill(kTrue);
    run.state().LastMode = StoredKind(kProlife);
    run.activate();
    EXPECT_FALSE(run.view.rosaryVisible) << "no novena runs yet, so nothing starts";

    run.novenaCommand(kChaplet);
    const RosaryStateRecord &state = run.state();
    EXPECT_EQ(state.NovenaActive, kTrue);
    EXPECT_EQ(state.NovenaStart, dateValue(m_start));
    EXPECT_EQ(state.DayDone[0], kTrue) << "entry 0 is never touched";
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(state.DayDone[d], kFalse) << d;
    ASSERT_FALSE(run.view.of(Event::KindChooser).empty());
    EXPECT_EQ(run.view.of(Event::KindChooser).front().text, QStringLiteral("1"))
        << "the chooser is offered the mode entered last";
    EXPECT_TRUE(run.view.rosaryVisible);
    EXPECT_EQ(run.engine.RosaryMode(), kChaplet);
    EXPECT_EQ(state.LastMode, StoredKind(kChaplet));
    EXPECT_EQ(state.NovenaDay, 1);
    EXPECT_TRUE(run.view.menus.beginChecked[MenuState::NovenaItem]);
    EXPECT_TRUE(run.view.menus.windowChecked[MenuState::Window1Item]);
    EXPECT_TRUE(run.view.menus.windowChecked[MenuState::Window2Item]);
    EXPECT_TRUE(run.window.visible);
    EXPECT_EQ(run.window.caption, QStringLiteral("Chaplet of Divine Mercy Novena"));
    EXPECT_TRUE(run.window.text.startsWith(QStringLiteral("Novena, Day 1 of 9")));
}

TEST_F(NovenaRuns, CancelInTheTypeChooserLeavesTheNovenaActiveWithNoRosary)
{
    on(m_start);
    {
        ProgramRun run;
        run.activate();
        run.novenaCommand(std::nullopt);
        EXPECT_EQ(run.state().NovenaActive, kTrue);
        EXPECT_EQ(run.state().NovenaStart, dateValue(m_start));
        EXPECT_TRUE(run.view.menus.windowChecked[MenuState::Window1Item]);
        EXPECT_TRUE(run.view.menus.windowChecked[MenuState::Window2Item]);
        EXPECT_TRUE(run.view.menus.beginChecked[MenuState::NovenaItem]);
        EXPECT_FALSE(run.view.rosaryVisible);
        EXPECT_TRUE(run.view.prayer.isEmpty());
        EXPECT_FALSE(run.window.visible);
        EXPECT_TRUE(run.view.of(Event::Intention).empty());
        run.close();
    }
    // The next day the novena (day 2) starts by itself in the Normal rosary.
    on(m_start.addDays(1));
    ProgramRun next;
    next.activate();
    EXPECT_TRUE(next.view.rosaryVisible);
    EXPECT_EQ(next.engine.RosaryMode(), kNormal);
    EXPECT_EQ(next.state().NovenaDay, 2);
    EXPECT_EQ(next.window.caption, QStringLiteral("Novena"));
}

TEST_F(NovenaRuns, DeactivationAsksAndOnlyYesEndsTheNovena)
{
    const struct
    {
        MsgAnswer answer;
        bool ends;
    } cases[] = {{MsgAnswer::Yes, true}, {MsgAnswer::No, false}, {MsgAnswer::Cancel, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        freshStore();
        startNovena(m_start, kProlife);
        on(m_start.addDays(1));
        ProgramRun run;
        run.activate();
        ASSERT_TRUE(run.window.visible);
        const SessionSettings before = Module1::Settings;
        const MenuState menusBefore = run.view.menus;
        const auto asked = m_dialogs.dialogs().requests().size();
        m_dialogs.dialogs().push(c.answer);
        run.novena.NovenaCommand();

        ASSERT_EQ(m_dialogs.dialogs().requests().size(), asked + 1);
        const vexl::MessageBoxRequest &box = m_dialogs.dialogs().requests().back();
        EXPECT_EQ(box.text,
                  QStringLiteral("Novena is active...do you\r\nwish to deactivate it? - Are you sure?"));
        EXPECT_EQ(box.title, QStringLiteral("Deactivate Novena"));
        EXPECT_EQ(box.buttons, vexl::MsgButtons::YesNoCancel);
        EXPECT_TRUE(run.view.of(Event::KindChooser).empty());
        if (c.ends) {
            EXPECT_EQ(run.state().NovenaActive, kFalse);
            EXPECT_FALSE(run.window.visible);
            EXPECT_FALSE(run.view.menus.windowChecked[MenuState::Window2Item]);
            EXPECT_FALSE(run.view.menus.beginChecked[MenuState::NovenaItem]);
            EXPECT_FALSE(run.view.rosaryVisible);
        } else {
            EXPECT_EQ(Module1::Settings, before);
            EXPECT_EQ(run.view.menus, menusBefore);
            EXPECT_TRUE(run.window.visible);
            EXPECT_TRUE(run.view.rosaryVisible);
        }
    }
}

// A Chaplet novena begun on a Sunday: day 1 prayed, day 2 only opened, days 3-9 prayed; on day 10
// the report lists day 2, and the novena keeps running past its ninth day.
TEST_F(NovenaRuns, ChapletNovenaWithAMissedDayReportsItPastTheEnd)
{
    startNovena(m_start, kChaplet, QStringLiteral("For my sister"));
    {
        on(m_start.addDays(1));
        ProgramRun run;
        run.activate();
        ASSERT_TRUE(run.view.rosaryVisible);
        run.engine.NextPrayer();
        run.close(); // day 2 not prayed to its end
    }
    for (int d = 3; d <= 9; ++d)
        prayNovenaDay(m_start.addDays(d - 1));

    on(m_start.addDays(9));
    ProgramRun run;
    EXPECT_EQ(run.state().NovenaActive, kTrue);
    run.activate();
    EXPECT_TRUE(run.view.rosaryVisible) << "day 10 has no entry: the novena resumes";
    EXPECT_EQ(run.engine.CurrentNovenaDay(), 10);
    EXPECT_EQ(run.state().NovenaDay, 10);
    ASSERT_EQ(run.view.dialogs().size(), 3u);
    EXPECT_EQ(run.view.dialogs()[0].kind, Event::Message);
    EXPECT_EQ(run.view.dialogs()[0].text, kReportStart + QStringLiteral("\r\n    Day 2"));
    EXPECT_EQ(run.view.dialogs()[1].kind, Event::Intention);
    EXPECT_EQ(run.view.dialogs()[1].title, QStringLiteral("Novena intention, day 10 of 9"));
    EXPECT_EQ(run.view.dialogs()[1].text, QStringLiteral("For my sister"));
    EXPECT_EQ(run.view.dialogs()[2].kind, Event::Extra) << "then the Chaplet's own text of the first bead";
    EXPECT_EQ(run.view.dialogs()[2].text, GetPrayerText(107));
    EXPECT_TRUE(run.window.text.contains(kReportStart + QStringLiteral("\r\n    Day 2")));
    EXPECT_TRUE(run.window.text.contains(QStringLiteral("Day 2: missed")));

    run.prayToTheEnd();
    run.close();
    EXPECT_EQ(run.state().NovenaActive, kTrue) << "day 10 marks nothing";
    EXPECT_EQ(run.state().DayDone[2], kFalse);
}

TEST_F(NovenaRuns, ChapletShowsTheDivineMercyPrayerOfTheDayBeforeTheIntention)
{
    startNovena(m_start, kChaplet);
    const struct
    {
        int day;
        qint16 text;
    } days[] = {{2, 119}, {4, 121}, {9, 126}};
    for (const auto &d : days) {
        SCOPED_TRACE(d.day);
        on(m_start.addDays(d.day - 1));
        ProgramRun run;
        run.activate();
        ASSERT_GE(run.view.dialogs().size(), 2u);
        EXPECT_EQ(run.view.dialogs()[0].kind, Event::Extra);
        EXPECT_EQ(run.view.dialogs()[0].title, QStringLiteral("Divine Mercy Novena, Day %1 of 9").arg(d.day));
        EXPECT_EQ(run.view.dialogs()[0].text, GetPrayerText(d.text));
        EXPECT_EQ(run.view.dialogs()[1].kind, Event::Intention);
        EXPECT_EQ(run.view.dialogs()[1].title, QStringLiteral("Novena intention, day %1 of 9").arg(d.day));
        // The bead engine's own companion text of position 1 follows the novena's texts.
        EXPECT_EQ(run.view.of(Event::Extra).size(), 2u);
        EXPECT_EQ(run.view.of(Event::Extra).back().text, GetPrayerText(107));
    }
}

TEST_F(NovenaRuns, NormalAndProlifeNovenasShowNoPrayerAndNoReport)
{
    for (RosaryKind kind : {kNormal, kProlife}) {
        SCOPED_TRACE(StoredKind(kind));
        freshStore();
        startNovena(m_start, kind);
        for (int day : {4, 11}) {
            on(m_start.addDays(day - 1));
            ProgramRun run;
            run.activate();
            ASSERT_TRUE(run.view.rosaryVisible);
            ASSERT_FALSE(run.view.dialogs().empty());
            EXPECT_EQ(run.view.dialogs().front().kind, Event::Intention);
            EXPECT_EQ(run.view.dialogs().front().title, IntentionCaption(static_cast<qint16>(day)));
            EXPECT_TRUE(run.view.of(Event::Message).empty());
            for (const Event &extra : run.view.of(Event::Extra))
                EXPECT_FALSE(extra.title.startsWith(QStringLiteral("Divine Mercy"))) << day;
            EXPECT_EQ(run.window.caption, NovenaCaption(kind));
        }
    }
}

TEST_F(NovenaRuns, NormalNovenaPrayedNineDaysEndsByItself)
{
    startNovena(m_start, kNormal);
    for (int d = 2; d <= 8; ++d)
        prayNovenaDay(m_start.addDays(d - 1));
    {
        on(m_start.addDays(8));
        ProgramRun run;
        run.activate();
        ASSERT_TRUE(run.window.visible);
        run.prayToTheEnd();
        EXPECT_EQ(run.state().NovenaActive, kFalse);
        EXPECT_FALSE(run.window.visible) << "the novena window goes with the novena";
        run.close();
    }
    on(m_start.addDays(9));
    ProgramRun run;
    EXPECT_EQ(run.state().NovenaActive, kFalse);
    EXPECT_EQ(run.state().NovenaStart, dateValue(m_start.addDays(9))) << "a clean record for a new novena";
    for (int d = 1; d <= 9; ++d)
        EXPECT_EQ(run.state().DayDone[d], kFalse) << d;
    EXPECT_EQ(run.engine.BeadNo(), 1);
    run.activate();
    EXPECT_FALSE(run.view.rosaryVisible);
    EXPECT_TRUE(run.view.dialogs().empty());
}

TEST_F(NovenaRuns, ARunningNovenaResumesAtTheStoredBead)
{
    on(m_start);
    {
        ProgramRun run;
        run.activate();
        run.novenaCommand(kProlife);
        for (int i = 0; i < 24; ++i)
            run.engine.NextPrayer();
        run.close();
    }
    on(m_start.addDays(1));
    ProgramRun run;
    const BeadRecord stored = Module1::Settings.LastBead;
    EXPECT_EQ(run.engine.BeadNo(), 25);
    run.activate();
    EXPECT_EQ(run.engine.RosaryMode(), kProlife);
    EXPECT_EQ(run.engine.bead(), stored);
}

// The day found at start-up is already done: the novena display stays off for the rest of the run,
// and the day kept in NovenaDay is the one a rosary prayed now marks.
TEST_F(NovenaRuns, TodayAlreadyDoneSwitchesTheNovenaDisplayOff)
{
    startNovena(m_start, kChaplet);
    prayNovenaDay(m_start.addDays(1));
    prayNovenaDay(m_start.addDays(2));
    on(m_start.addDays(2));
    ProgramRun run;
    run.state().DayDone[3] = kFalse; // as if today's first rosary ended incomplete ...
    run.state().NovenaDay = 3;
    run.state().DayDone[3] = kTrue; // ... and a second one completed it
    run.activate();
    EXPECT_FALSE(run.view.rosaryVisible);
    EXPECT_FALSE(run.view.menus.windowChecked[MenuState::Window2Item]);
    EXPECT_FALSE(run.view.menus.beginChecked[MenuState::NovenaItem]);

    run.engine.InitRosaryMode(kChaplet); // F4
    EXPECT_TRUE(run.view.rosaryVisible);
    EXPECT_TRUE(run.view.of(Event::Intention).empty());
    for (const Event &extra : run.view.of(Event::Extra))
        EXPECT_FALSE(extra.title.startsWith(QStringLiteral("Divine Mercy")));
    EXPECT_FALSE(run.window.visible);
    EXPECT_EQ(run.state().NovenaDay, 3);
    run.prayToTheEnd();
    EXPECT_EQ(run.state().DayDone[3], kTrue);
    EXPECT_EQ(run.state().DayDone[4], kFalse);
}

// A start date ahead of today (a clock set back) or long past: today has no entry, so the novena
// resumes (within a year of its start); a day before the start shows no Divine Mercy prayer, since
// 117 + day is some other text.
TEST_F(NovenaRuns, DaysOutsideTheNineResumeTheNovenaWithoutAForeignPrayer)
{
    const struct
    {
        int offset; // days from the start to today
        qint16 day;
        bool report;
    } cases[] = {{-1, 0, false}, {-30, -29, false}, {9, 10, true}, {300, 301, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.day);
        freshStore();
        startNovena(m_start, kChaplet);
        on(m_start.addDays(c.offset));
        ProgramRun run;
        ASSERT_NO_THROW(run.activate());
        EXPECT_TRUE(run.view.rosaryVisible);
        EXPECT_EQ(run.state().NovenaDay, c.day);
        EXPECT_EQ(run.view.of(Event::Message).size(), c.report ? 1u : 0u);
        for (const Event &extra : run.view.of(Event::Extra))
            EXPECT_FALSE(extra.title.startsWith(QStringLiteral("Divine Mercy")));
        ASSERT_EQ(run.view.of(Event::Intention).size(), 1u);
        EXPECT_EQ(run.view.of(Event::Intention).front().title, IntentionCaption(c.day));
    }
}

// A start date that is no date cannot be continued and is forgotten when the settings load, and so
// is one long before the program or more than a year ago; a novena of eleven months is long over,
// reported with its missed days.
TEST_F(NovenaRuns, DamagedStartDateNeverStopsTheProgram)
{
    const struct
    {
        double start;
        bool continues;
        qint16 day;
    } cases[] = {
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {std::numeric_limits<double>::infinity(), false, 0},
        {-1e300, false, 0},
        {dateValue(QDate(1800, 1, 1)), false, 0},
        {dateValue(QDate(1899, 12, 30)), false, 0},
        {dateValue(m_start.addYears(-1).addDays(-1)), false, 0},
        {dateValue(m_start.addMonths(-11)), true, qint16(m_start.addMonths(-11).daysTo(m_start) + 1)},
    };
    on(m_start);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        freshStore();
        Module1::Settings.State.NovenaActive = kTrue;
        Module1::Settings.State.LastMode = StoredKind(kChaplet);
        Module1::Settings.State.NovenaStart = c.start;
        Module1::SaveSettings();
        ProgramRun run;
        ASSERT_NO_THROW(run.activate());
        EXPECT_EQ(run.view.rosaryVisible, c.continues);
        EXPECT_EQ(run.view.of(Event::Message).size(), c.continues ? 1u : 0u);
        if (c.continues) {
            EXPECT_EQ(run.state().NovenaDay, c.day);
            EXPECT_TRUE(run.view.of(Event::Message).front().text.startsWith(kReportStart));
        } else {
            EXPECT_EQ(run.state().NovenaActive, kFalse);
            // A new novena starts cleanly from today.
            run.novenaCommand(kChaplet);
            EXPECT_EQ(run.state().NovenaDay, 1);
            EXPECT_EQ(run.view.of(Event::Extra).front().title,
                      QStringLiteral("Divine Mercy Novena, Day 1 of 9"));
        }
    }
}

TEST_F(NovenaRuns, IntentionEditorCancelKeepsApplyStoresEvenEmpty)
{
    const struct
    {
        const char *name;
        std::optional<QString> answer;
        QString stored;
    } cases[] = {
        {"cancel", std::nullopt, QStringLiteral("For peace")},
        {"apply", QStringLiteral("For the sick\r\nand the dying"),
         QStringLiteral("For the sick\r\nand the dying")},
        {"apply emptied", QString(), QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        freshStore();
        startNovena(m_start, kNormal, QStringLiteral("For peace"));
        on(m_start.addDays(3));
        {
            ProgramRun run;
            run.activate();
            run.view.intentions.push_back(c.answer);
            run.novena.EditIntention();
            ASSERT_EQ(run.view.of(Event::Intention).size(), 2u);
            const Event asked = run.view.of(Event::Intention).back(); // a copy: of() answers a new list
            EXPECT_EQ(asked.title, QStringLiteral("Novena intention, day 4 of 9"));
            EXPECT_EQ(asked.text, QStringLiteral("For peace"));
            EXPECT_TRUE(run.window.text.contains(c.stored.isEmpty() ? QStringLiteral("(none)") : c.stored))
                << "the novena window shows the intention as it now is";
            run.close();
        }
        ProgramRun next;
        EXPECT_EQ(Module1::Settings.Intention, c.stored) << "the intention reaches the store at the end";
    }
}

TEST_F(NovenaRuns, NovenaWindowFollowsTheDaysWithoutLayingOutEveryStep)
{
    startNovena(m_start, kProlife);
    on(m_start.addDays(2));
    ProgramRun run;
    run.activate();
    ASSERT_TRUE(run.window.visible);
    EXPECT_EQ(run.window.caption, QStringLiteral("Prolife Rosary Novena"));
    EXPECT_TRUE(run.window.text.contains(QStringLiteral("Day 1: prayed")));
    EXPECT_TRUE(run.window.text.contains(QStringLiteral("Day 2: missed")));
    EXPECT_TRUE(run.window.text.contains(QStringLiteral("Day 3: to pray today")));
    const int layouts = run.window.layouts;
    run.prayToTheEnd();
    EXPECT_TRUE(run.window.text.contains(QStringLiteral("Day 3: prayed")));
    EXPECT_EQ(run.window.layouts, layouts + 1) << "laid out again only when the day was marked";
}

TEST_F(NovenaRuns, NovenaItemLeftCheckedAfterTheNovenaEndedIsOnlyUnchecked)
{
    on(m_start);
    ProgramRun run;
    run.activate();
    run.novenaCommand(kNormal);
    // The novena ended in this run (all nine days marked) while its item stays checked.
    run.state().NovenaActive = kFalse;
    const SessionSettings before = Module1::Settings;
    run.novena.NovenaCommand();
    EXPECT_FALSE(run.view.menus.beginChecked[MenuState::NovenaItem]);
    EXPECT_EQ(Module1::Settings, before);
    EXPECT_EQ(run.view.of(Event::KindChooser).size(), 1u);
    EXPECT_TRUE(m_dialogs.dialogs().requests().empty());
}

} // namespace
} // namespace rosary
