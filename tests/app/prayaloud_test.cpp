// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Praying aloud without a window or a sound device: a speech engine that records what it was asked
// to read drives whole rosaries that step on by themselves, a step or a click during a reading, a
// novena day prayed hands-free, and engines that cannot read.

#include "engine/mysteryofday.h"
#include "engine/prayaloud.h"
#include "engine/session.h"
#include "platform/clock/clock.h"
#include "session/module1.h"
#include "support/fake_speech.h"
#include "support/recording.h"
#include "texts/prayertexts.h"

#include <QCoreApplication>
#include <QDate>
#include <QTimer>
#include <gtest/gtest.h>

// Texts in failure messages as text.
void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.left(50).toStdString() << (text.size() > 50 ? "...\"" : "\"");
}

namespace rosary {
namespace {

using recorder::Event;
using recorder::RecordingView;
using vexl::speech::FakeSpeech;

// A novena window that is only shown or hidden.
struct NovenaWindowRecorder : NovenaWindow
{
    void showNovena(const QString &, const QString &text) override
    {
        shown = true;
        this->text = text;
    }
    void hideNovena() override { shown = false; }
    bool novenaShown() const override { return shown; }
    bool shown = false;
    QString text;
};

constexpr double kToday = 45000; // 15 March 2023
constexpr qint16 kGloryBes[] = {6, 18, 30, 42, 54};
constexpr qint16 kOurFathers[] = {2, 7, 19, 31, 43, 55};

bool among(qint16 position, const auto &positions)
{
    return std::find(std::begin(positions), std::end(positions), position) != std::end(positions);
}

// The texts of a whole rosary in the order a person praying it meets them, told from the prayers
// of the rosary: on each bead the companion text that opens in front of the window, then at the
// start of a decade its mystery's title, then the bead's prayer; at the end the closing prayers.
QStringList wholeRosary(RosaryKind mode, qint16 set)
{
    static const QHash<qint16, qint16> prolife{{1, 111},  {3, 112},  {8, 113}, {20, 114},
                                               {32, 115}, {44, 116}, {56, 117}};
    QStringList texts;
    qint16 decade = 0;
    for (qint16 position = 1; position <= 65; ++position) {
        qint16 companion = 0;
        if (mode == RosaryKind::Prolife) companion = prolife.value(position, 0);
        if (mode == RosaryKind::Chaplet && !among(position, kGloryBes))
            companion = position == 1 ? 107 : among(position, kOurFathers) ? 108 : 109;
        if (companion) texts << GetPrayerText(companion);
        if (among(position, kGloryBes)) texts << PrayAloud::MysteryTitle(GetMysteryText(set, ++decade));
        const qint16 prayer = position == 1                  ? 101
                              : among(position, kOurFathers) ? 102
                              : among(position, kGloryBes)   ? 104
                                                             : 103;
        texts << GetPrayerText(prayer);
    }
    texts << GetPrayerText(105) << GetPrayerText(106);
    if (mode == RosaryKind::Chaplet) texts << GetPrayerText(110);
    return texts;
}

// A session that prays aloud through the fake engine, its companion windows modal as in the
// program.
struct AloudSession
{
    FakeSpeech speech; // outlives the reading that uses it
    SessionSettings settings;
    SessionSettings start;
    RecordingView view;
    NovenaWindowRecorder novenaWindow;
    PrayAloud aloud{view, novenaWindow};
    Session session{aloud, aloud, settings, start};

    explicit AloudSession(bool advance = true, qint32 pause = 0)
    {
        view.modalExtras = true;
        aloud.attach(session);
        aloud.setSpeech(&speech);
        aloud.setChoices({true, advance, QString(), 0, pause});
        session.Load(mysteries::Joyful, kToday);
    }
    BeadEngine &engine() { return session.engine(); }
    // The user enters a rosary of `kind` (F2, F3, F4).
    void enter(RosaryKind kind)
    {
        aloud.userStep();
        session.EnterMode(kind);
    }
    // The user's step key.
    void step()
    {
        aloud.userStep();
        session.NextPrayer();
    }
    // Lets the program go on until the rosary ends; a bound on the rounds instead of a clock, so a
    // rosary that stalls fails rather than hangs.
    void runToTheEnd()
    {
        for (int round = 0; round < 10000 && !engine().Finished(); ++round)
            QCoreApplication::processEvents();
    }
    // Lets the program read what the step showed.
    static void settle()
    {
        for (int round = 0; round < 5; ++round)
            QCoreApplication::processEvents();
    }
};

TEST(PrayAloudTitle, TheMysteryTitleWithoutItsReferences)
{
    const struct
    {
        qint16 set, decade;
        const char16_t *title;
    } cases[] = {
        {mysteries::Joyful, 1, u"1. The Annunciation"},
        {mysteries::Sorrowful, 3, u"3. The Crowning with Thorns"},
        {mysteries::Glorious, 5, u"5. The Crowning of the Blessed Virgin"},
        {mysteries::Luminous, 5, u"5. The Institution of the Eucharist"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PrayAloud::MysteryTitle(GetMysteryText(c.set, c.decade)), QString::fromUtf16(c.title));
    EXPECT_EQ(PrayAloud::MysteryTitle(QStringLiteral("A title (with) a bracket inside\r\n\r\nText")),
              QStringLiteral("A title (with) a bracket inside"));
}

struct ModeCase
{
    RosaryKind mode;
    const char *name;
};

void PrintTo(const ModeCase &c, std::ostream *os)
{
    *os << c.name;
}

class WholeRosaryAloud : public ::testing::TestWithParam<ModeCase>
{
};

// From the first bead through the closing prayers with nobody touching a key: every text read in
// the order shown, each companion window closed by itself once read, the rosary ended and
// completed as if stepped by hand.
TEST_P(WholeRosaryAloud, AdvancesByItselfFromTheFirstBeadToTheEnd)
{
    AloudSession s;
    s.speech.finishByItself = true;
    s.enter(GetParam().mode);
    s.runToTheEnd();

    ASSERT_TRUE(s.engine().Finished()) << "stalled at bead " << s.engine().BeadNo();
    EXPECT_EQ(s.speech.said, wholeRosary(GetParam().mode, mysteries::Joyful));
    EXPECT_TRUE(s.speech.stopped.isEmpty()) << s.speech.stopped.join(u'|').toStdString();
    EXPECT_TRUE(s.engine().Completed());
    EXPECT_EQ(s.engine().BeadNo(), 1);
    EXPECT_FALSE(s.view.rosaryVisible);
    EXPECT_FALSE(s.view.extraOpen());
    // 65 beads shown, each once: nothing stepped twice.
    EXPECT_EQ(s.view.of(Event::Prayer).size(), 65u);

    // The end is the end: nothing more is read and nothing steps on.
    const qsizetype read = s.speech.said.size();
    AloudSession::settle();
    EXPECT_EQ(s.speech.said.size(), read);
    EXPECT_EQ(s.engine().BeadNo(), 1);
    EXPECT_FALSE(s.aloud.advancePending());
}

INSTANTIATE_TEST_SUITE_P(Modes, WholeRosaryAloud,
                         ::testing::Values(ModeCase{RosaryKind::Normal, "Normal"},
                                           ModeCase{RosaryKind::Prolife, "Prolife"},
                                           ModeCase{RosaryKind::Chaplet, "Chaplet"}),
                         [](const auto &info) { return std::string(info.param.name); });

// Praying aloud without advancing: each prayer is read as it is shown and the user steps.
TEST(PrayAloud, WithoutAdvancingTheUserSteps)
{
    AloudSession s(false);
    s.enter(RosaryKind::Normal);
    AloudSession::settle();
    EXPECT_EQ(s.speech.reading, GetPrayerText(101));
    s.speech.finish();
    AloudSession::settle();
    EXPECT_EQ(s.engine().BeadNo(), 1);
    EXPECT_FALSE(s.aloud.advancePending());
    s.step();
    AloudSession::settle();
    EXPECT_EQ(s.speech.reading, GetPrayerText(102));
}

// A step key while a prayer is read stops it mid-word and steps once; one in the pause after it
// drops the step that was due. Either way the program leads on from the new bead.
TEST(PrayAloud, AStepKeyStopsTheReadingAndStepsOnce)
{
    AloudSession s(true, 30000);
    s.enter(RosaryKind::Normal);
    AloudSession::settle();
    ASSERT_EQ(s.speech.reading, GetPrayerText(101));

    s.step();
    EXPECT_EQ(s.speech.stopped, QStringList{GetPrayerText(101)});
    EXPECT_EQ(s.engine().BeadNo(), 2);
    AloudSession::settle();
    EXPECT_EQ(s.engine().BeadNo(), 2);
    EXPECT_EQ(s.speech.reading, GetPrayerText(102));

    s.speech.finish();
    ASSERT_TRUE(s.aloud.advancePending()) << "read to its end: the pause runs";
    s.step();
    EXPECT_FALSE(s.aloud.advancePending());
    EXPECT_EQ(s.engine().BeadNo(), 3);
    AloudSession::settle();
    EXPECT_EQ(s.engine().BeadNo(), 3);
    EXPECT_EQ(s.speech.reading, GetPrayerText(103));
    EXPECT_TRUE(s.aloud.leading());
}

// A click (or Esc) stops the reading at once and leaves the lead to the user: nothing is read or
// stepped until the user steps, after which the program leads again.
TEST(PrayAloud, AClickTakesTheLeadBack)
{
    AloudSession s(true, 0);
    s.enter(RosaryKind::Normal);
    AloudSession::settle();
    ASSERT_EQ(s.speech.reading, GetPrayerText(101));

    s.aloud.takeLead();
    EXPECT_TRUE(s.speech.reading.isEmpty());
    EXPECT_EQ(s.speech.stopped, QStringList{GetPrayerText(101)});
    s.speech.finish();
    AloudSession::settle();
    EXPECT_EQ(s.engine().BeadNo(), 1);
    EXPECT_EQ(s.speech.said.size(), 1);

    s.step();
    AloudSession::settle();
    s.speech.finish();
    AloudSession::settle();
    EXPECT_EQ(s.engine().BeadNo(), 3) << "read bead 2, then stepped on by itself";
}

// A companion text closed by the user before it has been read: its reading stops, the prayer
// beneath is not read over the user, and the rosary waits for the user's step.
TEST(PrayAloud, ACompanionClosedByTheUserLeavesTheLeadWithTheUser)
{
    AloudSession s(true, 0);
    // The user's click on OK, as soon as the window is open.
    QTimer::singleShot(0, [&s] { s.view.hideExtraPrayer(); });
    s.enter(RosaryKind::Prolife);
    AloudSession::settle();
    EXPECT_EQ(s.speech.stopped, QStringList{GetPrayerText(111)});
    EXPECT_TRUE(s.speech.reading.isEmpty());
    EXPECT_FALSE(s.aloud.leading());
    EXPECT_EQ(s.engine().BeadNo(), 1);
    EXPECT_EQ(s.speech.said, QStringList{GetPrayerText(111)});
}

// Changing the mysteries or the speech choices in the middle does not step; turning praying aloud
// on reads the prayer shown, turning it off stops at once.
TEST(PrayAloud, TurningItOnReadsThePrayerShownAndOffStops)
{
    AloudSession s(false);
    s.aloud.setChoices({});
    s.enter(RosaryKind::Normal);
    s.step();
    AloudSession::settle();
    EXPECT_TRUE(s.speech.said.isEmpty());

    s.aloud.setChoices({true, false, QStringLiteral("bass"), 5, 0});
    EXPECT_EQ(s.speech.reading, GetPrayerText(102));
    EXPECT_EQ(s.speech.voice(), QStringLiteral("bass"));
    EXPECT_DOUBLE_EQ(s.speech.rate, 0.5);
    s.speech.finish();
    // Advancing turned on after the prayer was read: the rosary goes on from it.
    s.aloud.setChoices({true, true, QStringLiteral("bass"), 5, 0});
    AloudSession::settle();
    EXPECT_EQ(s.engine().BeadNo(), 3);
    EXPECT_EQ(s.speech.reading, GetPrayerText(103));

    s.aloud.setChoices({});
    EXPECT_TRUE(s.speech.reading.isEmpty());
    EXPECT_EQ(s.speech.stopped.last(), GetPrayerText(103));
    s.speech.finish();
    AloudSession::settle();
    EXPECT_EQ(s.engine().BeadNo(), 3);
}

// The engine is made only when speech is asked for: a session that never prays aloud asks no
// speech service anything. Turning Pray Aloud on makes it and reads the prayer shown; the speech
// settings make it too; it is made once.
TEST(PrayAloud, TheEngineIsMadeOnlyWhenSpeechIsAskedFor)
{
    for (const bool bySettings : {false, true}) {
        SCOPED_TRACE(bySettings ? "Speech Settings" : "Pray Aloud");
        SessionSettings settings;
        SessionSettings start;
        RecordingView view;
        NovenaWindowRecorder novenaWindow;
        PrayAloud aloud{view, novenaWindow};
        Session session{aloud, aloud, settings, start};
        aloud.attach(session);
        int made = 0;
        FakeSpeech *speech = nullptr;
        aloud.setSpeechMaker([&made, &speech] {
            ++made;
            auto engine = std::make_unique<FakeSpeech>();
            speech = engine.get();
            return engine;
        });
        session.Load(mysteries::Joyful, kToday);
        aloud.userStep();
        session.EnterMode(RosaryKind::Normal);
        aloud.setChoices({false, false, QStringLiteral("bass"), 0, 0});
        AloudSession::settle();
        EXPECT_EQ(made, 0);
        EXPECT_TRUE(aloud.available()) << "the items must offer an engine still to be made";

        if (bySettings) {
            ASSERT_NE(aloud.engine(), nullptr);
            EXPECT_EQ(made, 1);
            EXPECT_EQ(speech->voice(), QStringLiteral("bass"));
            EXPECT_TRUE(speech->said.isEmpty());
        }
        aloud.setChoices({true, false, QStringLiteral("bass"), 0, 0});
        EXPECT_EQ(made, 1);
        ASSERT_NE(speech, nullptr);
        EXPECT_EQ(speech->reading, GetPrayerText(101));
        aloud.setChoices({});
        aloud.setChoices({true, false, QString(), 0, 0});
        EXPECT_EQ(made, 1);
    }
}

// No engine, an engine without a voice, and one that breaks down while reading: nothing is read,
// nothing steps by itself, and the rosary is prayed by hand as ever.
TEST(PrayAloud, WithoutAWorkingEngineTheRosaryIsPrayedByHand)
{
    enum Kind { NoEngine, NoVoice, BreaksDown };
    for (Kind kind : {NoEngine, NoVoice, BreaksDown}) {
        SCOPED_TRACE(kind);
        AloudSession s(true, 0);
        QStringList told;
        s.aloud.onFailed([&told](const QString &reason) { told << reason; });
        if (kind == NoEngine) s.aloud.setSpeech(nullptr);
        if (kind == NoVoice) s.speech.reason = QStringLiteral("flite: no voice installed");
        s.enter(RosaryKind::Normal);
        AloudSession::settle();
        if (kind == BreaksDown) {
            ASSERT_FALSE(s.speech.reading.isEmpty());
            s.speech.fail(QStringLiteral("No audio device available"));
            EXPECT_EQ(told, QStringList{QStringLiteral("No audio device available")});
            AloudSession::settle();
        } else {
            EXPECT_TRUE(s.speech.said.isEmpty());
        }
        EXPECT_FALSE(s.aloud.available());
        EXPECT_FALSE(s.aloud.unavailableReason().isEmpty());
        EXPECT_FALSE(s.aloud.advancePending());
        EXPECT_EQ(s.engine().BeadNo(), 1);
        const qsizetype read = s.speech.said.size();
        s.step();
        AloudSession::settle();
        EXPECT_EQ(s.engine().BeadNo(), 2);
        EXPECT_EQ(s.speech.said.size(), read);
        EXPECT_EQ(s.view.prayer, GetPrayerText(102));
    }
}

// An engine that fails on one text only: the user takes over there, and the next step is read as
// ever.
TEST(PrayAloud, ATextTheEngineCannotReadGivesTheLeadBack)
{
    AloudSession s(true, 0);
    QStringList told;
    s.aloud.onFailed([&told](const QString &reason) { told << reason; });
    s.enter(RosaryKind::Normal);
    AloudSession::settle();
    s.speech.fail(QStringLiteral("Audio streaming error."), false);
    AloudSession::settle();
    EXPECT_EQ(told, QStringList{QStringLiteral("Audio streaming error.")});
    EXPECT_TRUE(s.aloud.available());
    EXPECT_FALSE(s.aloud.leading());
    EXPECT_FALSE(s.aloud.advancePending());
    EXPECT_EQ(s.engine().BeadNo(), 1);
    s.step();
    AloudSession::settle();
    EXPECT_EQ(s.speech.reading, GetPrayerText(102));
    s.speech.finish();
    AloudSession::settle();
    EXPECT_EQ(s.engine().BeadNo(), 3);
}

// Today's rosary of a running novena, prayed hands-free from the first activation: the novena
// window's heading and the day's texts are read when they open, and the day is marked like any
// other.
TEST(PrayAloudNovena, ADayPrayedAloudIsMarked)
{
    for (RosaryKind kind : {RosaryKind::Normal, RosaryKind::Prolife, RosaryKind::Chaplet}) {
        SCOPED_TRACE(StoredKind(kind));
        auto clock = std::make_shared<vexl::FixedClock>(QDateTime(QDate(2023, 3, 15), QTime(9, 0)));
        vexl::Clock::set(clock);
        AloudSession s;
        s.speech.finishByItself = true;
        RosaryStateRecord &state = s.settings.State;
        state.NovenaActive = kTrue;
        state.NovenaStart = kToday - 3;
        state.LastMode = StoredKind(kind);
        for (int day = 1; day <= 3; ++day)
            state.DayDone[day] = kTrue;
        s.settings.Intention = QStringLiteral("For peace");
        // The user listens to the intention before closing its editor.
        s.view.whileOpen = [&s] {
            for (int round = 0; round < 100 && !s.speech.reading.isEmpty(); ++round)
                QCoreApplication::processEvents();
        };
        s.session.Load(mysteries::Joyful, kToday);
        // The main window's first activation, which lets the program lead.
        s.aloud.userStep();
        s.session.FirstActivation();
        s.runToTheEnd();
        vexl::Clock::set(nullptr);

        ASSERT_TRUE(s.engine().Finished()) << "stalled at bead " << s.engine().BeadNo();
        EXPECT_EQ(state.DayDone[4], kTrue);
        EXPECT_EQ(state.DayDone[5], kFalse);
        EXPECT_EQ(state.NovenaActive, kTrue);
        QStringList opening{QStringLiteral("Novena, Day 4 of 9")};
        if (kind == RosaryKind::Chaplet) opening << GetPrayerText(121);
        opening << QStringLiteral("Novena intention, day 4 of 9") << QStringLiteral("For peace");
        EXPECT_EQ(s.speech.said.mid(0, opening.size()), opening);
        EXPECT_EQ(s.speech.said.mid(opening.size()), wholeRosary(kind, mysteries::Joyful));
    }
}

} // namespace
} // namespace rosary
