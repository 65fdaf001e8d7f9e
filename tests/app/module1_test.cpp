// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/app/application.h"
#include "platform/clock/clock.h"
#include "platform/errors/errors.h"
#include "platform/store/store.h"
#include "session/identity.h"
#include "session/module1.h"
#include "session/records.h"
#include "support/fixtures.h"
#include "texts/prayerlanguage.h"
#include "vexl/creg.h"

#include <QDate>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace rosary;
using vexl::store::ValueType;
using vexl::testing::hex;

namespace {

// The store key holding the program's defaults; the looped cases delete it after each case so that
// the next one starts from a first run.
const QString &kDefaults = vexl::testing::kProgramDefaults;

// Records travel as text with one Latin-1 character per byte, so this function and bytesOf convert
// between the two byte for byte.
QString byteString(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

QByteArray bytesOf(const QString &text)
{
    return text.toLatin1();
}

// ---- codecs -------------------------------------------------------------------------------------

TEST(WindowRecordCodec, EncodesAndDecodesTheTenByteLayout)
{
    // A window record is five signed 16-bit fields, each stored low byte first, ten bytes in all:
    // 1000 is e8 03, 8076 is 8c 1f, -1 is ff ff and -32768 is 00 80.
    const struct
    {
        WindowRecord record;
        const char *bytes;
    } cases[] = {
        {{1000, 1000, 8076, 5184, 0}, "e8 03 e8 03 8c 1f 40 14 00 00"},
        {{0, 0, 0, 0, -1}, "00 00 00 00 00 00 00 00 ff ff"},
        {{-1, -32768, 32767, 258, 0}, "ff ff 00 80 ff 7f 02 01 00 00"},
        {{1, 2, 3, 4, 5}, "01 00 02 00 03 00 04 00 05 00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bytes);
        // Encoding and decoding are checked separately against the bytes, so a pair of codecs that
        // only undo each other's mistakes would still fail.
        EXPECT_EQ(bytesOf(EncodeWindowRecord(c.record)), hex(c.bytes));
        EXPECT_EQ(DecodeWindowRecord(byteString(hex(c.bytes))), c.record);
    }
}

TEST(BeadRecordCodec, EachFieldSitsAtItsOffset)
{
    const struct
    {
        // Member pointers let one loop set each field in turn. All fifteen fields are 16-bit words
        // at the even offsets 0 to 28, in a 30-byte record.
        qint16 BeadRecord::*field;
        int offset;
    } fields[] = {
        {&BeadRecord::BeadNo, 0},      {&BeadRecord::TipRow, 2},     {&BeadRecord::TipCol, 4},
        {&BeadRecord::Corner1Row, 6},  {&BeadRecord::Corner1Col, 8}, {&BeadRecord::Corner2Row, 10},
        {&BeadRecord::Corner2Col, 12}, {&BeadRecord::ElbowRow, 14},  {&BeadRecord::ElbowCol, 16},
        {&BeadRecord::Drawn, 18},      {&BeadRecord::AnchorRow, 20}, {&BeadRecord::AnchorCol, 22},
        {&BeadRecord::BeadIndex, 24},  {&BeadRecord::TipDCol, 26},   {&BeadRecord::TipDRow, 28},
    };
    for (const auto &f : fields) {
        SCOPED_TRACE(f.offset);
        BeadRecord record;
        // 0xA1B2 has two different bytes, so the expected B2 followed by A1 checks both the
        // field's offset and the low-byte-first order; a swapped or shifted field would differ.
        record.*f.field = static_cast<qint16>(0xA1B2);
        QByteArray expected(30, '\0');
        expected[f.offset] = char(0xB2);
        expected[f.offset + 1] = char(0xA1);
        EXPECT_EQ(bytesOf(EncodeBeadRecord(record)), expected);
        EXPECT_EQ(DecodeBeadRecord(byteString(expected)), record);
    }
}

TEST(StateRecordCodec, EachFieldSitsAtItsOffset)
{
    const struct
    {
        const char *name;
        // A setter function is used instead of a member pointer because the fields differ in type:
        // 16-bit words, a double, and elements of the DayDone array.
        void (*set)(RosaryStateRecord &);
        int offset;
        const char *bytes;
    } fields[] = {
        {"NovenaActive", [](RosaryStateRecord &r) { r.NovenaActive = -1; }, 0, "ff ff"},
        {"Reserved", [](RosaryStateRecord &r) { r.Reserved = 0x0201; }, 2, "01 02"},
        {"NovenaStart", [](RosaryStateRecord &r) { r.NovenaStart = 45000.0; }, 4, "00 00 00 00 00 f9 e5 40"},
        {"NovenaStart fraction", [](RosaryStateRecord &r) { r.NovenaStart = -1.5; }, 4,
         "00 00 00 00 00 00 f8 bf"},
        {"DayDone(0)", [](RosaryStateRecord &r) { r.DayDone[0] = -1; }, 12, "ff ff"},
        {"DayDone(3)", [](RosaryStateRecord &r) { r.DayDone[3] = -1; }, 18, "ff ff"},
        {"DayDone(9)", [](RosaryStateRecord &r) { r.DayDone[9] = -1; }, 30, "ff ff"},
        {"LastMode", [](RosaryStateRecord &r) { r.LastMode = 2; }, 32, "02 00"},
        {"NovenaDay", [](RosaryStateRecord &r) { r.NovenaDay = 9; }, 34, "09 00"},
        {"Window1Enabled", [](RosaryStateRecord &r) { r.Window1Enabled = -1; }, 36, "ff ff"},
        {"Window2Enabled", [](RosaryStateRecord &r) { r.Window2Enabled = -1; }, 38, "ff ff"},
        {"moved", [](RosaryStateRecord &r) { r.moved = -1; }, 40, "ff ff"},
    };
    for (const auto &f : fields) {
        SCOPED_TRACE(f.name);
        RosaryStateRecord record;
        f.set(record);
        // The state record is 42 bytes: two words, an eight-byte double at offset 4, ten DayDone
        // words from offset 12 (so DayDone(3) sits at 12 + 3·2 = 18), then five words from offset
        // 32.
        QByteArray expected(42, '\0');
        const QByteArray field = hex(f.bytes);
        // Only the field's own bytes are non-zero, so any byte written outside them would make the
        // comparison fail.
        expected.replace(f.offset, field.size(), field);
        EXPECT_EQ(bytesOf(EncodeStateRecord(record)), expected);
        EXPECT_EQ(DecodeStateRecord(byteString(expected)), record);
    }
}

TEST(RecordDecoders, ReadTheirOwnLengthAndZeroFillShortTexts)
{
    // Short: the missing bytes read as zeros, the first ones as they are.
    const BeadRecord shortBead = DecodeBeadRecord(byteString(hex("05 00 07")));
    // For "05 00 07", BeadNo reads 05 00 as 5. TipRow has only its low byte 07 and a zero high
    // byte, giving 7, and every later field reads 0.
    EXPECT_EQ(shortBead.BeadNo, 5);
    EXPECT_EQ(shortBead.TipRow, 7);
    EXPECT_EQ(shortBead.TipDRow, 0);
    // An empty text decodes to the all-default record.
    EXPECT_EQ(DecodeStateRecord(QString()), RosaryStateRecord{});
    EXPECT_EQ(DecodeWindowRecord(byteString(hex("e8 03"))), (WindowRecord{1000, 0, 0, 0, 0}));

    // Long: bytes past the record are not read.
    QByteArray longBead(40, '\x11');
    const BeadRecord fromLong = DecodeBeadRecord(byteString(longBead));
    // Re-encoding gives exactly the first 30 of the 40 bytes, so the decoder used those bytes and
    // ignored the rest.
    EXPECT_EQ(bytesOf(EncodeBeadRecord(fromLong)), longBead.left(30));
}

// The stored mode numbers and the rosaries they name; a number of no rosary (damaged settings) is
// the Normal rosary.
TEST(RosaryKinds, StoredNumbersAndTheRosariesTheyName)
{
    // The stored numbers 0, 1 and 2 map both ways to the three kinds.
    const std::pair<qint16, RosaryKind> named[] = {
        {0, RosaryKind::Normal}, {1, RosaryKind::Prolife}, {2, RosaryKind::Chaplet}};
    for (const auto &[stored, kind] : named) {
        EXPECT_EQ(KindFromStored(stored), kind) << stored;
        EXPECT_EQ(StoredKind(kind), stored) << stored;
    }
    // Any other value, whether negative or at either 16-bit limit, decodes as Normal instead of
    // failing.
    for (qint16 damaged : {qint16(3), qint16(4), qint16(-1), qint16(32767), qint16(-32768)})
        EXPECT_EQ(KindFromStored(damaged), RosaryKind::Normal) << damaged;
}

TEST(DefaultWindowRecord, KindZeroIsTheMainWindowAndEveryOtherKindIsZeros)
{
    // Kind 0 gives the main window's record {1000, 1000, 8076, 5184, 0}. Every other kind,
    // including negative and unknown ones, gives ten zero bytes.
    EXPECT_EQ(bytesOf(DefaultWindowRecord(0)), hex("e8 03 e8 03 8c 1f 40 14 00 00"));
    for (int kind : {1, 2, -1, 99})
        EXPECT_EQ(bytesOf(DefaultWindowRecord(kind)), QByteArray(10, '\0')) << kind;
    // The window states hold five ten-byte slots: slot 0 holds the main window's default and the
    // other four are zero, 50 bytes in all.
    EXPECT_EQ(bytesOf(DefaultWindowStates()), hex("e8 03 e8 03 8c 1f 40 14 00 00") + QByteArray(40, '\0'));
}

TEST(WindowSlots, ReplacingASlotKeepsTheRestAndTheLength)
{
    // The text is filled with 0x07 so that any byte written beyond the slot's ten bytes would
    // show.
    QString states = byteString(QByteArray(50, '\x07'));
    SetWindowSlot(states, 0, WindowRecord{1, 2, 3, 4, -1});
    EXPECT_EQ(bytesOf(states), hex("01 00 02 00 03 00 04 00 ff ff") + QByteArray(40, '\x07'));
    EXPECT_EQ(WindowSlot(states, 0), (WindowRecord{1, 2, 3, 4, -1}));

    // A text too short for the slot is overwritten only where it has characters.
    QString shortStates = byteString(hex("aa bb cc"));
    SetWindowSlot(shortStates, 0, WindowRecord{0x0201, 0x0403, 0, 0, 0});
    EXPECT_EQ(bytesOf(shortStates), hex("01 02 03"));
    // Slot 1 starts at byte 10, past the end of the three-byte text, so nothing changes and the
    // text does not grow.
    SetWindowSlot(shortStates, 1, WindowRecord{9, 9, 9, 9, 9});
    EXPECT_EQ(bytesOf(shortStates), hex("01 02 03"));
}

// ---- loading and saving through the settings store ---------------------------------------------

class SettingsTest : public ::testing::Test
{
protected:
    // The clock is fixed before the library starts, so anything reading today sees 20 March 2023,
    // date value 45005. Settings and StartSettings are emptied so that no test inherits another's
    // values.
    void SetUp() override
    {
        // Some days after the novenas the tests store (date value 45000 is 15 March 2023).
        vexl::Clock::set(m_clock);
        Module1::StartLibrary(std::make_shared<vexl::Application>(rosary::programIdentity()));
        Module1::Settings = {};
        Module1::StartSettings = {};
    }
    // Releasing the library objects lets the next SetUp start the library afresh, and clearing the
    // clock returns later tests to real time.
    void TearDown() override
    {
        Module1::ReleaseLibraryObjects();
        vexl::Clock::set(nullptr);
    }

    // Reads one value straight from the store's defaults, or nothing if it was never written.
    std::optional<vexl::store::Value> stored(const QString &name) const
    {
        return vexl::testing::storedDefault(name);
    }
    // Writes a raw value with any type number, so cases can plant values of the wrong type or
    // length. As the cases name them, 1 is text, 3 is bytes, 4 is a four-byte number and 5 is a
    // big-endian number.
    void store(const QString &name, qint32 type, const QByteArray &data)
    {
        ASSERT_TRUE(vexl::testing::storeDefault(name, vexl::store::ValueType(type), data));
    }

    std::shared_ptr<vexl::FixedClock> m_clock =
        std::make_shared<vexl::FixedClock>(QDateTime(QDate(2023, 3, 20), QTime(9, 0)));
    vexl::testing::TempStore m_store;
};

TEST_F(SettingsTest, FirstRunReadsEveryDefault)
{
    // With nothing stored, every value takes its default: the default window states, zeroed state
    // and bead records, an empty intention and mystery set 1.
    Module1::LoadSettings();
    const SessionSettings &s = Module1::Settings;
    EXPECT_EQ(bytesOf(s.windowstates), bytesOf(DefaultWindowStates()));
    EXPECT_EQ(bytesOf(s.rosarystate), QByteArray(42, '\0'));
    EXPECT_EQ(bytesOf(s.lastbead), QByteArray(30, '\0'));
    EXPECT_EQ(s.Intention, QString());
    EXPECT_EQ(s.whichmystery, 1);
    EXPECT_EQ(s.LastBead, BeadRecord{});
    EXPECT_EQ(s.State, RosaryStateRecord{});
    EXPECT_EQ(WindowSlot(s.windowstates, 0), (WindowRecord{1000, 1000, 8076, 5184, 0}));
    // StartSettings is a copy taken at load, equal to the live settings until they are changed.
    EXPECT_EQ(Module1::StartSettings, s);
    // Reading writes nothing.
    EXPECT_FALSE(stored(QStringLiteral("windowstates")).has_value());
}

TEST_F(SettingsTest, SaveWritesTheFiveValuesWithTheirTypesAndLoadReadsThemBack)
{
    Module1::LoadSettings();
    SessionSettings &s = Module1::Settings;
    // Fifty bytes whose last byte is 0x01, so a save that trimmed or padded the value would show.
    s.windowstates = byteString(hex("10 00 20 00 30 00 40 00 00 00") + QByteArray(39, '\x5a') + '\x01');
    // An intention with characters outside Latin-1 is stored as UTF-8 text.
    s.Intention = QStringLiteral("For peace \u2014 and for Mar\u00eda");
    s.whichmystery = 3;
    s.LastBead.BeadNo = 44;
    s.LastBead.TipDCol = -5;
    s.State.NovenaActive = kTrue;
    s.State.Reserved = 0x0102;
    s.State.NovenaStart = 45000.0;
    s.State.DayDone[2] = kTrue;
    s.State.LastMode = 2;
    s.State.moved = kTrue;
    Module1::SaveSettings();

    // Tracing rosarystate: NovenaActive is ff ff, Reserved 0x0102 is 02 01, 45000.0 takes its
    // eight-byte double, DayDone[2] sits at 12 + 2·2 = 16, LastMode 2 at 32 and moved at 40. In
    // lastbead, 44 is 2c at offset 0 and -5 is fb ff at TipDCol's offset 26.
    vexl::testing::expectStoredDefaults({
        {"windowstates", ValueType::Binary, bytesOf(s.windowstates)},
        {"rosarystate", ValueType::Binary,
         hex("ff ff 02 01 00 00 00 00 00 f9 e5 40 00 00 00 00 ff ff") + QByteArray(14, '\0') +
             hex("02 00 00 00 00 00 00 00 ff ff")},
        {"lastbead", ValueType::Binary, hex("2c 00") + QByteArray(24, '\0') + hex("fb ff 00 00")},
        {"Intention", ValueType::Text, s.Intention.toUtf8()},
        {"whichmystery", ValueType::Number, hex("03 00 00 00")},
    });

    // The copy is taken before clearing, so the reload can be compared with exactly what was
    // saved, StartSettings included.
    const SessionSettings saved = s;
    Module1::Settings = {};
    Module1::LoadSettings();
    EXPECT_EQ(Module1::Settings, saved);
    EXPECT_EQ(Module1::StartSettings, saved);
}

// The Luminous Mysteries and their schedule: stored as the fourth set and as a Boolean word of its
// own beside the five, read back whole; a store written by a version without them reads as off.
TEST_F(SettingsTest, LuminousSetAndScheduleAreKeptBesideTheFiveValues)
{
    Module1::LoadSettings();
    EXPECT_FALSE(Module1::Options.luminousSchedule) << "first run";
    // The Luminous set is written as 4 in the same four-byte whichmystery value, low byte first.
    Module1::Settings.whichmystery = 4;
    Module1::Options.luminousSchedule = true;
    Module1::SaveSettings();
    EXPECT_EQ(stored(QStringLiteral("whichmystery"))->data, hex("04 00 00 00"));
    const auto schedule = stored(QStringLiteral("luminousschedule"));
    ASSERT_TRUE(schedule.has_value());
    EXPECT_EQ(qint32(schedule->type), 4);
    // True is stored with all bits set (ff ff ff ff) and false as four zero bytes.
    EXPECT_EQ(schedule->data, hex("ff ff ff ff"));

    Module1::Settings = {};
    Module1::Options = {};
    Module1::LoadSettings();
    EXPECT_EQ(Module1::Settings.whichmystery, 4);
    EXPECT_EQ(Module1::StartSettings.whichmystery, 4);
    EXPECT_TRUE(Module1::Options.luminousSchedule);

    Module1::Options.luminousSchedule = false;
    Module1::SaveSettings();
    EXPECT_EQ(stored(QStringLiteral("luminousschedule"))->data, hex("00 00 00 00"));
    // The live value is set to true before loading, which shows that the load takes the stored
    // false instead of keeping the live value.
    Module1::Options.luminousSchedule = true;
    Module1::LoadSettings();
    EXPECT_FALSE(Module1::Options.luminousSchedule);
}

// Zoom, fit and contrast: each a value of its own beside the five, read back as written; the
// five keep their layout.
TEST_F(SettingsTest, ZoomFitAndContrastAreKeptBesideTheFiveValues)
{
    Module1::LoadSettings();
    EXPECT_EQ(Module1::Options, Preferences{}) << "first run: 100%, no fit, normal colours";
    const Preferences chosen[] = {
        {false, 300, true, false}, {false, 125, false, true}, {true, 100, true, true}};
    for (const Preferences &c : chosen) {
        SCOPED_TRACE(c.zoom);
        Module1::Options = c;
        Module1::SaveSettings();
        const struct
        {
            const char *name;
            QByteArray bytes;
        } expected[] = {
            {"zoom", QByteArray(1, char(c.zoom & 0xff)) + QByteArray(1, char(c.zoom >> 8)) + hex("00 00")},
            {"fittowindow", c.fitToWindow ? hex("ff ff ff ff") : hex("00 00 00 00")},
            {"highcontrast", c.highContrast ? hex("ff ff ff ff") : hex("00 00 00 00")},
        };
        for (const auto &e : expected) {
            const auto value = stored(QString::fromLatin1(e.name));
            ASSERT_TRUE(value.has_value()) << e.name;
            EXPECT_EQ(qint32(value->type), 4) << e.name;
            EXPECT_EQ(value->data, e.bytes) << e.name;
        }
        // The extra values leave lastbead at its full record size.
        EXPECT_EQ(stored(QStringLiteral("lastbead"))->data.size(), kBeadRecordSize);
        // Options are cleared before the load, so equality afterwards proves that each choice was
        // read back from the store.
        Module1::Options = {};
        Module1::LoadSettings();
        EXPECT_EQ(Module1::Options, c);
    }
}

// Praying aloud: two Boolean words, the voice as text, the pace and the pause as numbers, each a
// value of its own beside the five; off, the engine's voice, its pace and two seconds on a first run.
TEST_F(SettingsTest, SpeechChoicesAreKeptBesideTheFiveValues)
{
    Module1::LoadSettings();
    EXPECT_EQ(Module1::Options, Preferences{}) << "first run";
    EXPECT_FALSE(Module1::Options.prayAloud);
    EXPECT_FALSE(Module1::Options.advanceAutomatically);
    EXPECT_EQ(Module1::Options.speechPause, 2000);

    Preferences chosen;
    chosen.prayAloud = true;
    chosen.advanceAutomatically = true;
    chosen.speechVoice = QStringLiteral("kal16");
    // A rate of -3 is stored as the four-byte two's complement fd ff ff ff, and a 4500 ms pause as
    // 94 11 00 00 (0x1194).
    chosen.speechRate = -3;
    chosen.speechPause = 4500;
    Module1::Options = chosen;
    Module1::SaveSettings();
    const struct
    {
        const char *name;
        qint32 type;
        QByteArray bytes;
    } expected[] = {
        {"prayaloud", 4, hex("ff ff ff ff")},    {"advanceautomatically", 4, hex("ff ff ff ff")},
        {"speechvoice", 1, QByteArray("kal16")}, {"speechrate", 4, hex("fd ff ff ff")},
        {"speechpause", 4, hex("94 11 00 00")},
    };
    for (const auto &e : expected) {
        const auto value = stored(QString::fromLatin1(e.name));
        ASSERT_TRUE(value.has_value()) << e.name;
        EXPECT_EQ(qint32(value->type), e.type) << e.name;
        EXPECT_EQ(value->data, e.bytes) << e.name;
    }
    EXPECT_EQ(stored(QStringLiteral("rosarystate"))->data.size(), kStateRecordSize);
    Module1::Options = {};
    Module1::LoadSettings();
    EXPECT_EQ(Module1::Options, chosen);
}

// The prayer language is a text value of its own: none on a first run (Automatic), the chosen code
// after a save; a code this version does not know is kept as it was written, for the version that
// wrote it, and means Automatic here; a value of another kind reads as Automatic.
TEST_F(SettingsTest, PrayerLanguageIsKeptAsTextBesideTheOthers)
{
    Module1::LoadSettings();
    EXPECT_EQ(Module1::Options.prayerLanguage, QString()) << "first run";

    Module1::Options.prayerLanguage = QStringLiteral("la");
    Module1::SaveSettings();
    const auto value = stored(QStringLiteral("prayerlanguage"));
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(qint32(value->type), 1);
    EXPECT_EQ(value->data, QByteArray("la"));
    EXPECT_EQ(stored(QStringLiteral("rosarystate"))->data.size(), kStateRecordSize);
    Module1::Options = {};
    Module1::LoadSettings();
    EXPECT_EQ(Module1::Options.prayerLanguage, QStringLiteral("la"));

    store(QStringLiteral("prayerlanguage"), 1, QByteArray("uk"));
    Module1::LoadSettings();
    EXPECT_EQ(Module1::Options.prayerLanguage, QStringLiteral("uk"));
    // Choice maps the unknown code to the empty string, Automatic, while Options still hold "uk"
    // so that a save writes it back.
    EXPECT_EQ(prayerlanguage::Choice(Module1::Options.prayerLanguage), QString());
    Module1::SaveSettings();
    EXPECT_EQ(stored(QStringLiteral("prayerlanguage"))->data, QByteArray("uk")) << "not ours to drop";

    // A number-type value in place of the text loads without throwing and reads as Automatic.
    store(QStringLiteral("prayerlanguage"), 4, hex("05 00 00 00"));
    ASSERT_NO_THROW(Module1::LoadSettings());
    EXPECT_EQ(Module1::Options.prayerLanguage, QString());
}

// Speech values not written by the program read as off, the engine's voice, its pace and the
// default pause; the other choices are read as stored.
TEST_F(SettingsTest, DamagedSpeechValuesReadAsOff)
{
    const struct
    {
        const char *what;
        const char *name;
        qint32 type;
        QByteArray data;
    } cases[] = {
        {"aloud 1 instead of -1", "prayaloud", 4, hex("01 00 00 00")},
        {"aloud as a word", "prayaloud", 1, QByteArray("on")},
        {"aloud as bytes", "prayaloud", 3, hex("ff ff ff ff")},
        {"aloud as a one-byte big-endian number", "prayaloud", 5, hex("ff")},
        {"advance 2", "advanceautomatically", 4, hex("02 00 00 00")},
        {"advance as text", "advanceautomatically", 1, QByteArray("-1x")},
        {"voice as a number", "speechvoice", 4, hex("05 00 00 00")},
        {"voice as a one-byte big-endian number", "speechvoice", 5, hex("41")},
        {"rate 11", "speechrate", 4, hex("0b 00 00 00")},
        {"rate -11", "speechrate", 4, hex("f5 ff ff ff")},
        {"rate as a word", "speechrate", 1, QByteArray("fast")},
        {"pause below zero", "speechpause", 4, hex("ff ff ff ff")},
        {"pause of an hour", "speechpause", 4, hex("80 ee 36 00")},
        {"pause as bytes", "speechpause", 3, hex("10 27 00 00")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The other values are sound, so only the damaged one may fall back.
        Preferences sound;
        sound.prayAloud = true;
        sound.advanceAutomatically = true;
        sound.speechVoice = QStringLiteral("rms");
        sound.speechRate = 5;
        sound.speechPause = 1000;
        Module1::Options = sound;
        Module1::SaveSettings();
        // Only this one value is overwritten after the sound save, so it is the only one that can
        // differ on load.
        store(QString::fromLatin1(c.name), c.type, c.data);
        ASSERT_NO_THROW(Module1::LoadSettings());
        // The expected result is the sound preferences with only the damaged field at its
        // fallback. From the cases, a Boolean must be exactly -1 and of the number type, a rate of
        // 11 or -11 is refused, and so is an hour's pause (3,600,000 ms).
        Preferences expected = sound;
        const QString name = QString::fromLatin1(c.name);
        if (name == u"prayaloud") expected.prayAloud = false;
        if (name == u"advanceautomatically") expected.advanceAutomatically = false;
        if (name == u"speechvoice") expected.speechVoice.clear();
        if (name == u"speechrate") expected.speechRate = 0;
        if (name == u"speechpause") expected.speechPause = Preferences::DefaultPause;
        EXPECT_EQ(Module1::Options, expected);
    }
}

TEST(Preferences, ZoomStepsRunFrom100To300By25)
{
    // Zoom steps go by 25 from 100 to 300, and stepping past either end stays at that end.
    EXPECT_EQ(Preferences::nextZoom(100, 1), 125);
    EXPECT_EQ(Preferences::nextZoom(275, 1), 300);
    EXPECT_EQ(Preferences::nextZoom(300, 1), 300);
    EXPECT_EQ(Preferences::nextZoom(125, -1), 100);
    EXPECT_EQ(Preferences::nextZoom(100, -1), 100);
    // 110 is not a step, so it is taken as 100 and the next step up is 125.
    EXPECT_EQ(Preferences::nextZoom(110, 1), 125) << "a zoom between steps counts as 100";
    for (qint16 zoom : {qint16(100), qint16(175), qint16(300)})
        EXPECT_TRUE(Preferences::isZoomStep(zoom)) << zoom;
    for (qint16 zoom : {qint16(0), qint16(75), qint16(110), qint16(325), qint16(-100)})
        EXPECT_FALSE(Preferences::isZoomStep(zoom)) << zoom;
}

TEST_F(SettingsTest, StartSettingsKeepsTheLoadedSessionWhileTheLiveOneMoves)
{
    // The stored bead bytes 0c 00 give BeadNo 12.
    store(QStringLiteral("lastbead"), 3, hex("0c 00") + QByteArray(28, '\0'));
    Module1::LoadSettings();
    Module1::Settings.LastBead.BeadNo = 30;
    Module1::Settings.whichmystery = 2;
    // Changing Settings after the load leaves StartSettings at the loaded 12 and 1.
    EXPECT_EQ(Module1::StartSettings.LastBead.BeadNo, 12);
    EXPECT_EQ(Module1::StartSettings.whichmystery, 1);
}

// Damaged values of every kind: the program starts, each value reads as described, and saving
// afterwards writes clean values of the right length.
TEST_F(SettingsTest, DamagedValuesLoadWithoutFailing)
{
    // Arbitrary bytes, used whole, doubled, or cut to a record's length wherever a case needs
    // random content.
    const QByteArray noise =
        hex("9f 00 ff 7f 80 00 13 37 de ad be ef 00 01 fe ff 12 34 56 78 9a bc de f0 0f 1e 2d "
            "3c 4b 5a 69 78 87 96 a5 b4 c3 d2 e1 f0 ff 00 aa 55 cc 33 99 66 11 22 33 44");
    // Three state records, each with NovenaActive set to ff ff: one with a NaN start, one with a
    // +infinity start, and one with a valid start of 45000 but LastMode 9.
    QByteArray nanState(42, '\0');
    nanState.replace(0, 2, hex("ff ff"));
    nanState.replace(4, 8, hex("00 00 00 00 00 00 f8 7f")); // NaN
    QByteArray farState(42, '\0');
    farState.replace(0, 2, hex("ff ff"));
    farState.replace(4, 8, hex("00 00 00 00 00 00 f0 7f")); // +infinity
    QByteArray modeState(42, '\0');
    modeState.replace(0, 2, hex("ff ff"));
    modeState.replace(4, 8, hex("00 00 00 00 00 f9 e5 40"));
    modeState.replace(32, 2, hex("09 00"));

    const struct
    {
        const char *what;
        const char *name;
        qint32 type;
        QByteArray data;
        // check receives the loaded settings; the cases about preferences read Module1::Options
        // directly.
        std::function<void(const SessionSettings &)> check;
    } cases[] = {
        {"short window states", "windowstates", 3, hex("e8 03 e8 03"),
         [](const SessionSettings &s) {
             // A short binary value keeps its bytes and is zero-filled to the 50 bytes of five
             // window slots.
             EXPECT_EQ(bytesOf(s.windowstates), hex("e8 03 e8 03") + QByteArray(46, '\0'));
         }},
        {"long window states", "windowstates", 3, noise + noise,
         [&](const SessionSettings &s) { EXPECT_EQ(bytesOf(s.windowstates), noise + noise); }},
        {"window states stored as a number", "windowstates", 4, hex("05 00 00 00"),
         [](const SessionSettings &s) { EXPECT_EQ(s.windowstates, DefaultWindowStates()); }},
        {"window states as text beyond one byte", "windowstates", 1, QStringLiteral("\u0416\u0416").toUtf8(),
         [](const SessionSettings &s) { EXPECT_EQ(s.windowstates, DefaultWindowStates()); }},
        {"empty bead", "lastbead", 3, QByteArray(),
         [](const SessionSettings &s) { EXPECT_EQ(s.LastBead, BeadRecord{}); }},
        {"random bead", "lastbead", 3, noise.left(30),
         [&](const SessionSettings &s) { EXPECT_EQ(bytesOf(EncodeBeadRecord(s.LastBead)), noise.left(30)); }},
        {"short state", "rosarystate", 3, hex("ff ff 03 00"),
         [](const SessionSettings &s) {
             EXPECT_EQ(s.State.Reserved, 3);
             EXPECT_EQ(s.State.NovenaStart, 0.0);
             // Zero-filled, the novena would have started on 30 December 1899: it ends.
             EXPECT_EQ(s.State.NovenaActive, kFalse);
         }},
        {"random state", "rosarystate", 3, noise.left(42),
         [](const SessionSettings &s) {
             // Whatever bytes sit at offset 32, the mode must load as 0, 1 or 2.
             EXPECT_GE(s.State.LastMode, 0);
             EXPECT_LE(s.State.LastMode, 2);
         }},
        {"novena start not a number", "rosarystate", 3, nanState,
         [](const SessionSettings &s) {
             EXPECT_EQ(s.State.NovenaActive, kFalse);
             EXPECT_EQ(s.State.NovenaStart, 0.0);
         }},
        {"novena start infinite", "rosarystate", 3, farState,
         [](const SessionSettings &s) {
             EXPECT_EQ(s.State.NovenaActive, kFalse);
             EXPECT_EQ(s.State.NovenaStart, 0.0);
         }},
        {"unknown mode", "rosarystate", 3, modeState,
         [](const SessionSettings &s) {
             // The unknown mode becomes 0, but the novena keeps running, because its start of
             // 45000 lies five days before the fixture's clock.
             EXPECT_EQ(s.State.LastMode, 0);
             EXPECT_EQ(s.State.NovenaActive, kTrue);
             EXPECT_EQ(s.State.NovenaStart, 45000.0);
         }},
        {"mystery 7", "whichmystery", 4, hex("07 00 00 00"),
         [](const SessionSettings &s) { EXPECT_EQ(s.whichmystery, 1); }},
        {"mystery 5, one past the Luminous", "whichmystery", 4, hex("05 00 00 00"),
         [](const SessionSettings &s) { EXPECT_EQ(s.whichmystery, 1); }},
        {"schedule 1 instead of -1", "luminousschedule", 4, hex("01 00 00 00"),
         [](const SessionSettings &) { EXPECT_FALSE(Module1::Options.luminousSchedule); }},
        {"schedule as a word", "luminousschedule", 1, QByteArray("yes"),
         [](const SessionSettings &) { EXPECT_FALSE(Module1::Options.luminousSchedule); }},
        {"schedule as bytes", "luminousschedule", 3, hex("ff ff ff ff"),
         [](const SessionSettings &) { EXPECT_FALSE(Module1::Options.luminousSchedule); }},
        {"schedule as a one-byte big-endian number", "luminousschedule", 5, hex("ff"),
         [](const SessionSettings &) { EXPECT_FALSE(Module1::Options.luminousSchedule); }},
        {"zoom 400", "zoom", 4, hex("90 01 00 00"),
         [](const SessionSettings &) { EXPECT_EQ(Module1::Options.zoom, 100); }},
        {"zoom 90", "zoom", 4, hex("5a 00 00 00"),
         [](const SessionSettings &) { EXPECT_EQ(Module1::Options.zoom, 100); }},
        {"zoom between steps", "zoom", 4, hex("6e 00 00 00"),
         [](const SessionSettings &) { EXPECT_EQ(Module1::Options.zoom, 100); }},
        {"zoom beyond 16 bits", "zoom", 4, hex("c8 00 01 00"),
         [](const SessionSettings &) { EXPECT_EQ(Module1::Options.zoom, 100); }},
        {"zoom as a word", "zoom", 1, QByteArray("large"),
         [](const SessionSettings &) { EXPECT_EQ(Module1::Options.zoom, 100); }},
        {"fit as a one-byte big-endian number", "fittowindow", 5, hex("ff"),
         [](const SessionSettings &) { EXPECT_FALSE(Module1::Options.fitToWindow); }},
        {"fit 2", "fittowindow", 4, hex("02 00 00 00"),
         [](const SessionSettings &) { EXPECT_FALSE(Module1::Options.fitToWindow); }},
        {"contrast as text", "highcontrast", 1, QByteArray("-1x"),
         [](const SessionSettings &) { EXPECT_FALSE(Module1::Options.highContrast); }},
        {"mystery beyond 16 bits", "whichmystery", 4, hex("70 11 01 00"),
         [](const SessionSettings &s) { EXPECT_EQ(s.whichmystery, 1); }},
        {"mystery as a word", "whichmystery", 1, QByteArray("Joyful"),
         [](const SessionSettings &s) { EXPECT_EQ(s.whichmystery, 1); }},
        {"mystery as text digits", "whichmystery", 1, QByteArray("2"),
         [](const SessionSettings &s) { EXPECT_EQ(s.whichmystery, 2); }},
        {"mystery as bytes", "whichmystery", 3, hex("03 00 00 00"),
         [](const SessionSettings &s) { EXPECT_EQ(s.whichmystery, 1); }},
        {"mystery without data", "whichmystery", 4, QByteArray(),
         [](const SessionSettings &s) { EXPECT_EQ(s.whichmystery, 1); }},
        {"intention stored as bytes", "Intention", 3, hex("41 76 e9"),
         [](const SessionSettings &s) { EXPECT_EQ(s.Intention, QStringLiteral("Av\u00e9")); }},
        // Types the reader cannot take make the store's reader raise; each value starts from its
        // default instead of stopping every start.
        {"window states as a one-byte big-endian number", "windowstates", 5, hex("01"),
         [](const SessionSettings &s) { EXPECT_EQ(s.windowstates, DefaultWindowStates()); }},
        {"state as a one-byte big-endian number", "rosarystate", 5, hex("ff"),
         [](const SessionSettings &s) { EXPECT_EQ(s.State, RosaryStateRecord{}); }},
        {"bead as a one-byte big-endian number", "lastbead", 5, hex("17"),
         [](const SessionSettings &s) { EXPECT_EQ(s.LastBead, BeadRecord{}); }},
        {"intention as a one-byte big-endian number", "Intention", 5, hex("41"),
         [](const SessionSettings &s) { EXPECT_EQ(s.Intention, QString()); }},
        {"mystery as a one-byte big-endian number", "whichmystery", 5, hex("02"),
         [](const SessionSettings &s) { EXPECT_EQ(s.whichmystery, 1); }},
        {"mystery as a three-byte big-endian number", "whichmystery", 5, hex("00 00 02"),
         [](const SessionSettings &s) { EXPECT_EQ(s.whichmystery, 1); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString::fromLatin1(c.name);
        store(name, c.type, c.data);
        // Settings are cleared so that a value the load left untouched would show up as empty.
        Module1::Settings = {};
        // Set beforehand, so that a value left unread would show.
        Module1::Options = {true, 250, true, true};
        ASSERT_NO_THROW(Module1::LoadSettings());
        c.check(Module1::Settings);
        // StartSettings must equal whatever the load repaired, not the damaged value.
        EXPECT_EQ(Module1::StartSettings, Module1::Settings);

        // Restoring at date value 45100 and then saving writes every value back, and the saved
        // records must have their full lengths whatever was read.
        ASSERT_NO_THROW(Module1::RestorePrayerPosition(Module1::Settings, 45100.0));
        ASSERT_NO_THROW(Module1::SaveSettings());
        // At least, not exactly, the window states' size: the long case keeps all of its bytes.
        EXPECT_GE(stored(QStringLiteral("windowstates"))->data.size(), kWindowStatesSize);
        EXPECT_EQ(stored(QStringLiteral("rosarystate"))->data.size(), kStateRecordSize);
        EXPECT_EQ(stored(QStringLiteral("lastbead"))->data.size(), kBeadRecordSize);
        // Reads whichmystery back through the library's own reader, as a caller other than
        // LoadSettings would, and requires a set from 1 to 4.
        const qint32 which =
            Module1::Reg()
                .ReadReg(QStringLiteral(".Defaults"), QString(), QStringLiteral("whichmystery"), QString())
                .toLong();
        EXPECT_TRUE(which >= 1 && which <= 4) << which;
        // Deleting the defaults key makes the next case a first run again.
        ASSERT_TRUE(vexl::store::Store::instance().deleteKey(vexl::store::Root::CurrentUser, kDefaults));
    }
}

// A number stored with fewer or more than four bytes: the program's own reading never shows the
// library's box for it (no one may be there to answer it before the window), but takes the default
// and says so in one line on standard error. The library's reader keeps its box for other callers.
TEST_F(SettingsTest, NumbersOfTheWrongLengthReadAsTheirDefaultsWithoutABox)
{
    const struct
    {
        const char *name;
        QByteArray data;
        std::function<void()> check;
    } cases[] = {
        {"whichmystery", hex("02 00"), [] { EXPECT_EQ(Module1::Settings.whichmystery, 1); }},
        {"whichmystery", hex("03 00 00 00 00"), [] { EXPECT_EQ(Module1::Settings.whichmystery, 1); }},
        {"zoom", hex("96"), [] { EXPECT_EQ(Module1::Options.zoom, 100); }},
        {"prayaloud", hex("ff ff"), [] { EXPECT_FALSE(Module1::Options.prayAloud); }},
        {"speechpause", hex("e8 03 00"), [] { EXPECT_EQ(Module1::Options.speechPause, 2000); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // The scope records dialog requests instead of showing them, so the test can count boxes.
        vexl::testing::ScriptedDialogsScope scope;
        store(name, 4, c.data);
        // Every preference is set away from its default first, so a value that fell back to its
        // default is visible.
        Module1::Options = {true, 250, true, true, true};
        // Standard error is captured so the test can require exactly one line that names the
        // value.
        testing::internal::CaptureStderr();
        ASSERT_NO_THROW(Module1::LoadSettings());
        const QString report = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());
        EXPECT_TRUE(scope.dialogs().requests().empty()) << "a box was shown";
        c.check();
        EXPECT_EQ(report.count(u'\n'), 1) << report.toStdString();
        EXPECT_TRUE(report.contains(name)) << report.toStdString();

        // The library member itself still tells its caller in its box.
        Module1::Reg().ReadReg(QStringLiteral(".Defaults"), QString(), name, QString());
        // The same wrongly sized value, read through ReadReg, produces exactly one box with the
        // text "Illegal Function Call".
        ASSERT_EQ(scope.dialogs().requests().size(), 1u);
        EXPECT_EQ(scope.dialogs().requests()[0].text, QStringLiteral("Illegal Function Call"));
        ASSERT_TRUE(vexl::store::Store::instance().deleteKey(vexl::store::Root::CurrentUser, kDefaults));
    }
}

// A running novena that started before the program could have started it, or more than a year ago,
// ends at load with one line on standard error; saving then writes the record repaired.
TEST_F(SettingsTest, ANovenaStartedLongAgoEndsAtLoad)
{
    // The same date as the fixture's clock.
    const QDate today(2023, 3, 20);
    const struct
    {
        const char *what;
        QDate start;
        bool running;
    } cases[] = {
        {"an all-zero start, 30 December 1899", QDate(1899, 12, 30), false},
        {"before the program existed", QDate(1994, 12, 31), false},
        {"a year and a day back", today.addYears(-1).addDays(-1), false},
        {"exactly a year back", today.addYears(-1), true},
        {"ten days back", today.addDays(-10), true},
        {"today", today, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        RosaryStateRecord state;
        state.NovenaActive = kTrue;
        // A date value counts days from 30 December 1899, so today is 45005 and the all-zero start
        // is 0.
        state.NovenaStart = static_cast<double>(QDate(1899, 12, 30).daysTo(c.start));
        // DayDone[3] and LastMode 2 are set so that the repair after an ended novena shows up in
        // the saved record.
        state.DayDone[3] = kTrue;
        state.LastMode = 2;
        store(QStringLiteral("rosarystate"), 3, bytesOf(EncodeStateRecord(state)));

        testing::internal::CaptureStderr();
        Module1::LoadSettings();
        const QString report = QString::fromLocal8Bit(testing::internal::GetCapturedStderr());
        // Whether the novena runs or ends, Settings and StartSettings agree.
        EXPECT_EQ(Module1::Settings.State.NovenaActive, c.running ? kTrue : kFalse);
        EXPECT_EQ(Module1::StartSettings.State.NovenaActive, c.running ? kTrue : kFalse) << "Resume too";
        if (c.running) {
            EXPECT_TRUE(report.isEmpty()) << report.toStdString();
        } else {
            EXPECT_EQ(report.count(u'\n'), 1) << report.toStdString();
            // The single error line names the start date in ISO form.
            EXPECT_TRUE(report.contains(c.start.toString(Qt::ISODate))) << report.toStdString();
        }

        // For an ended novena, restoring starts afresh: the saved NovenaStart becomes today and
        // DayDone[3] is cleared.
        Module1::RestorePrayerPosition(Module1::Settings, Module1::Today());
        Module1::SaveSettings();
        const RosaryStateRecord saved =
            DecodeStateRecord(QString::fromLatin1(stored(QStringLiteral("rosarystate"))->data));
        EXPECT_EQ(saved.NovenaActive, c.running ? kTrue : kFalse);
        if (!c.running) {
            EXPECT_EQ(saved.NovenaStart, Module1::Today());
            EXPECT_EQ(saved.DayDone[3], kFalse);
        }
    }
}

TEST_F(SettingsTest, LibraryObjectsAreCreatedOnceAndTheMainObjectOnlyAtStartUp)
{
    // Each accessor returns the same object on every call.
    EXPECT_EQ(&Module1::Reg(), &Module1::Reg());
    EXPECT_EQ(&Module1::Util(), &Module1::Util());
    Module1::ReleaseLibraryObjects();
    try {
        // Once the objects are released, InitLibrary has no main object from StartLibrary and
        // throws a vexl::Error numbered ObjectNotSet.
        Module1::InitLibrary();
        FAIL() << "Init ran without a main object";
    } catch (const vexl::Error &e) {
        EXPECT_EQ(e.number(), vexl::err::ObjectNotSet);
    }
}

// ---- prayer position ----------------------------------------------------------------------------

TEST(RestorePrayerPosition, ARunningNovenaResumesAtTheStoredBeadAndPointer)
{
    SessionSettings s;
    s.State.NovenaActive = kTrue;
    s.State.NovenaStart = 44990.0;
    s.State.DayDone = {kTrue, kTrue, kTrue, 0, 0, 0, 0, 0, 0, 0};
    s.State.LastMode = 1;
    s.LastBead = BeadRecord{23, 101, 205, 0, 0, 0, 0, 101, 300, kTrue, 40, 300, 23, 5, 0};
    const SessionSettings before = s;
    // With a novena running, the stored bead is returned unchanged and nothing in the settings
    // changes.
    EXPECT_EQ(Module1::RestorePrayerPosition(s, 45000.0), before.LastBead);
    EXPECT_EQ(s, before);
}

TEST(RestorePrayerPosition, WithoutANovenaEveryRunStartsAtTheFirstBead)
{
    SessionSettings s;
    s.State.NovenaStart = 40000.0;
    s.State.DayDone = {kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue, kTrue};
    s.State.LastMode = 2;
    s.State.Window1Enabled = kTrue;
    s.LastBead = BeadRecord{23, 101, 205, 0, 0, 0, 0, 101, 300, kTrue, 40, 300, 23, 5, 0};

    // With no novena, the run starts again at bead 1, index 1, with every other bead field zero.
    // The start moves to the given date, DayDone 1 to 9 are cleared and the mode becomes 0, while
    // DayDone[0] ends true and Window1Enabled keeps its value.
    const BeadRecord bead = Module1::RestorePrayerPosition(s, 45000.0);
    BeadRecord first;
    first.BeadNo = 1;
    first.BeadIndex = 1;
    EXPECT_EQ(bead, first);
    EXPECT_EQ(s.LastBead, first);
    EXPECT_EQ(s.State.NovenaStart, 45000.0);
    EXPECT_EQ(s.State.DayDone[0], kTrue);
    for (int day = 1; day <= 9; ++day)
        EXPECT_EQ(s.State.DayDone[day], kFalse) << day;
    EXPECT_EQ(s.State.LastMode, 0);
    EXPECT_EQ(s.State.Window1Enabled, kTrue);
}

TEST(Today, IsTheWholeDateValueOfTheClock)
{
    vexl::Clock::set(std::make_shared<vexl::FixedClock>(QDateTime(QDate(2023, 3, 15), QTime(23, 59, 59))));
    // 23:59:59 on 15 March 2023 still gives 45000, because the time of day is dropped.
    EXPECT_EQ(Module1::Today(), 45000.0);
    vexl::Clock::set(std::make_shared<vexl::FixedClock>(QDateTime(QDate(1899, 12, 29), QTime(0, 0))));
    // Day 0 is 30 December 1899, so the day before it is -1.
    EXPECT_EQ(Module1::Today(), -1.0);
    vexl::Clock::set(nullptr);
}

// ---- window placement ---------------------------------------------------------------------------

TEST(WindowPlacement, RecordsBecomePixelPlacementsAndUnusableOnesTheDefault)
{
    const QList<QRect> screen{QRect(0, 0, 1280, 1024)};
    // The record's units are 1440 per inch, which is 15 per pixel at 96 dpi. So 1000 becomes 66.7
    // → 67, 8076 becomes 538.4 → 538 and 5184 becomes 345.6 → 346.
    const QRect defaultAt96(67, 67, 538, 346);
    const struct
    {
        const char *what;
        WindowRecord record;
        double dpi;
        QList<QRect> screens;
        WindowPlacement expected;
    } cases[] = {
        {"default", {1000, 1000, 8076, 5184, 0}, 96, screen, {defaultAt96, false}},
        {"at 144 dpi", {1440, 720, 2880, 1440, 0}, 144, screen, {QRect(144, 72, 288, 144), false}},
        {"halves round to even", {15, 45, 8004, 4608, 0}, 48, screen, {QRect(0, 2, 267, 154), false}},
        {"closed maximized", {0, 0, 0, 0, -1}, 96, screen, {defaultAt96, true}},
        {"closed minimized", {0, 0, 0, 0, 0}, 96, screen, {defaultAt96, false}},
        {"no width", {1000, 1000, 0, 5184, 0}, 96, screen, {defaultAt96, false}},
        {"negative height", {1000, 1000, 8076, -40, 0}, 96, screen, {defaultAt96, false}},
        {"wholly right of the screen", {30000, 1000, 1500, 1500, 0}, 96, screen, {defaultAt96, false}},
        {"wholly above the screen", {1000, -9000, 1500, 1500, 0}, 96, screen, {defaultAt96, false}},
        {"partly off the screen comes inside",
         {-1500, -1500, 3000, 3000, 0},
         96,
         screen,
         {QRect(0, 0, 200, 200), false}},
        {"frame's place unknown, stored negative",
         {-15, -450, 8076, 5184, 0},
         96,
         screen,
         {QRect(0, 0, 538, 346), false}},
        {"larger than the screen",
         {-300, 600, 24030, 16335, 0},
         96,
         {QRect(0, 0, 1366, 768)},
         {QRect(0, 0, 1366, 768), false}},
        {"past the bottom right",
         {18000, 15000, 3000, 3000, 0},
         96,
         screen,
         {QRect(1080, 824, 200, 200), false}},
        {"inside the free area, not under a panel",
         {0, 0, 3000, 3000, 0},
         96,
         {QRect(0, 32, 1280, 992)},
         {QRect(0, 32, 200, 200), false}},
        {"on the second screen",
         {22500, 0, 1500, 1500, 0},
         96,
         {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1920, 1080)},
         {QRect(1500, 0, 100, 100), false}},
        {"mostly on the second screen, kept to it",
         {18750, 0, 6000, 3000, 0},
         96,
         {QRect(0, 0, 1280, 1024), QRect(1280, 0, 1024, 600)},
         {QRect(1280, 0, 400, 200), false}},
        {"maximized with a size",
         {1500, 1500, 1500, 1500, -1},
         96,
         screen,
         {QRect(100, 100, 100, 100), true}},
        {"any nonzero word maximizes",
         {1500, 1500, 1500, 1500, 7},
         96,
         screen,
         {QRect(100, 100, 100, 100), true}},
    };
    // Traced cases. Halves: at 48 dpi, 15 units is 0.5 px → 0 and 45 is 1.5 → 2. Past the bottom
    // right: 1200, 1000 at 200×200 moves to 1280 − 200 = 1080 and 1024 − 200 = 824. Mostly on the
    // second screen: 1250 to 1650 lies 370 px on the second screen, so it moves to that screen's
    // left edge, 1280. Larger than the screen: 1602×1089 is cut to 1366×768.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const WindowPlacement p = Module1::PlacementFromRecord(c.record, c.dpi, c.dpi, c.screens);
        EXPECT_EQ(p.geometry, c.expected.geometry);
        // Any nonzero fifth word means maximized. An all-zero record, the closed-minimized case,
        // has no size and falls back to the default geometry, not maximized.
        EXPECT_EQ(p.maximized, c.expected.maximized);
    }
}

TEST(WindowPlacement, PlacementsSaveAsRecordsClampedToSixteenBits)
{
    const struct
    {
        const char *what;
        QRect geometry;
        WindowShowState state;
        double dpi;
        WindowRecord expected;
    } cases[] = {
        {"normal", QRect(67, 67, 538, 346), WindowShowState::Normal, 96, {1005, 1005, 8070, 5190, 0}},
        {"at 144 dpi", QRect(144, 72, 288, 144), WindowShowState::Normal, 144, {1440, 720, 2880, 1440, 0}},
        {"maximized", QRect(0, 0, 1280, 1000), WindowShowState::Maximized, 96, {0, 0, 0, 0, -1}},
        {"minimized", QRect(10, 10, 500, 300), WindowShowState::Minimized, 96, {0, 0, 0, 0, 0}},
        {"too wide",
         QRect(-4000, 100, 4000, 2185),
         WindowShowState::Normal,
         96,
         {-32768, 1500, 32767, 32767, 0}},
        {"far off", QRect(2200, -2200, 10, 10), WindowShowState::Normal, 96, {32767, -32768, 150, 150, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Saving multiplies by 15 at 96 dpi, so 67 px becomes 1005 units. For "too wide", -60000
        // and 60000 clamp to -32768 and 32767, and 2185·15 = 32775 clamps too. For "far off",
        // ±33000 clamp the same way. Maximized and minimized store zeros, with -1 or 0 as the
        // fifth word.
        EXPECT_EQ(Module1::RecordFromPlacement(c.geometry, c.state, c.dpi, c.dpi), c.expected);
    }
}

TEST(WindowPlacement, ASavedPlacementComesBackUnchanged)
{
    // The first save snaps to whole pixels; from then on a placement survives every run exactly.
    const QList<QRect> screen{QRect(0, 0, 1920, 1080)};
    // At 72, 96, 120 and 144 dpi a pixel is a whole number of units (20, 15, 12, 10). At 192 dpi
    // it is 7.5, so 123 px is 922.5 units and is rounded on save, and either rounding still reads
    // back as 123.
    for (double dpi : {72.0, 96.0, 120.0, 144.0, 192.0}) {
        SCOPED_TRACE(dpi);
        const QRect start(123, 45, 601, 377);
        const WindowRecord saved = Module1::RecordFromPlacement(start, WindowShowState::Normal, dpi, dpi);
        const WindowPlacement back = Module1::PlacementFromRecord(saved, dpi, dpi, screen);
        EXPECT_EQ(back.geometry, start);
    }
}

} // namespace
