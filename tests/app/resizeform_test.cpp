// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Line breaking and sizing of the extra-prayer window, with a measure of 100 twips per character so
// that every break can be worked out by hand.

#include "picture/resizeform.h"
#include "platform/errors/errors.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace rosary {
namespace {

constexpr double TwipsPerCharacter = 100;

double fixedWidth(QStringView text)
{
    return TwipsPerCharacter * text.size();
}

// A margin of 200 and a limit of 1200 leave room for ten characters, a trailing space included.
constexpr LineBreakLimits TenCharacters{200, 1200, 100};

QStringList breakFixed(const QString &text, LineBreakLimits limits = TenCharacters)
{
    return breakLines(text, fixedWidth, limits);
}

struct BreakCase
{
    const char *name;
    const char16_t *text;
    std::vector<const char16_t *> lines;
    qint16 lineLimit = 100;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase>
{
};

TEST_P(LineBreaking, BreaksAsExpected)
{
    const BreakCase &c = GetParam();
    LineBreakLimits limits = TenCharacters;
    limits.lineLimit = c.lineLimit;
    QStringList expected;
    for (const char16_t *line : c.lines)
        expected.append(QString::fromUtf16(line));
    EXPECT_EQ(breakFixed(QString::fromUtf16(c.text), limits), expected);
}

const BreakCase Cases[] = {
    {"FitsOnOneLine", u"Amen.", {u"Amen."}},
    {"EmptyText", u"", {u""}},
    {"BreaksBeforeTheWordWhoseSpacePassesTheLimit", u"aaa bbb ccc ddd", {u"aaa bbb", u"ccc ddd"}},
    {"LastTwoWordsMoveTogetherWhenTheLastDoesNotFit", u"aaa bbb cccc", {u"aaa", u"bbb cccc"}},
    {"ShortParagraphsStartOnTheirOwnLines", u"ab\r\ncd", {u"ab", u"cd"}},
    {"BlankLineBetweenParagraphs", u"ab\r\n\r\ncd", {u"ab", u"", u"cd"}},
    {"TooWideParagraphEndBreaksAtItsLastSpace", u"aaa bbbbbbbb\r\nd", {u"aaa", u"bbbbbbbb", u"d"}},
    {"TrailingLineBreakLeavesAnEmptyLastLine", u"ab\r\n", {u"ab", u""}},
    {"CutAfterTheLineLimitWithOneEmptySlot", u"a\r\nb\r\nc\r\nd\r\ne", {u"a", u"b", u"c", u""}, 3},
    {"ExactlyTheLineLimitIsNotCut", u"a\r\nb\r\nc", {u"a", u"b", u"c"}, 3},
    // A word wider than a whole line is broken inside the word, and nothing of it is lost.
    {"LongFirstWordBrokenInside", u"abcdefghijklmno pq", {u"abcdefghij", u"klmno pq"}},
    {"LongWordAfterParagraphBrokenInside", u"a b\r\nabcdefghijklm x", {u"a b", u"abcdefghij", u"klm x"}},
    {"LongWordInsideTextBrokenInside", u"ab abcdefghijklmnop cd", {u"ab", u"abcdefghij", u"klmnop cd"}},
    {"LongLastWordBrokenInside", u"abcdefghijklmnopqrstuvwxy", {u"abcdefghij", u"klmnopqrst", u"uvwxy"}},
    // The last two words of a paragraph's single line, the space before them on an earlier line.
    {"TwoWordsAfterParagraphBreakBetweenThem", u"a b\r\nccccc dddddd", {u"a b", u"ccccc", u"dddddd"}},
    // A lone carriage return ends the line without swallowing the next character.
    {"LoneCarriageReturnKeepsTheNextCharacter", u"ab\rcd", {u"ab", u"cd"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, LineBreaking, ::testing::ValuesIn(Cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LineBreakingLimits, MarginWiderThanTheLimitStillMovesOnOneCharacterALine)
{
    const QStringList lines = breakFixed(QStringLiteral("abc"), {200, 100, 100});
    EXPECT_EQ(lines, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

QString withoutBreaks(QString text)
{
    text.remove(u' ');
    text.remove(u'\r');
    text.remove(u'\n');
    return text;
}

// Random prayer-like texts: words of 1 to 15 letters, single and double spaces, paragraph breaks.
QString randomText(QRandomGenerator &random)
{
    QString text;
    const int words = random.bounded(1, 60);
    for (int w = 0; w < words; ++w) {
        const int letters = random.bounded(1, 16);
        for (int i = 0; i < letters; ++i)
            text.append(QChar(u'a' + random.bounded(26)));
        const int gap = random.bounded(10);
        if (gap == 0)
            text.append(u"\r\n");
        else if (gap == 1)
            text.append(u"  ");
        else if (w + 1 < words || gap == 2)
            text.append(u' ');
    }
    return text;
}

TEST(LineBreakingProperties, EveryLineFitsAndNoLetterIsLost)
{
    QRandomGenerator random(20240915);
    for (int round = 0; round < 2000; ++round) {
        const QString text = randomText(random);
        const QStringList lines = breakFixed(text);
        for (const QString &line : lines)
            ASSERT_LE(fixedWidth(line) + TenCharacters.textMargin, TenCharacters.widthLimit)
                << "line \"" << line.toStdString() << "\" of \"" << text.toStdString() << '"';
        ASSERT_EQ(withoutBreaks(lines.join(QString())), withoutBreaks(text)) << text.toStdString();
    }
}

TEST(LineBreakingProperties, LineLimitBoundsTheLines)
{
    QRandomGenerator random(77);
    for (int round = 0; round < 500; ++round) {
        const QString text = randomText(random);
        const qint16 limit = qint16(random.bounded(1, 6));
        const QStringList lines = breakFixed(text, {200, 1200, limit});
        const QStringList unlimited = breakFixed(text);
        ASSERT_LE(lines.size(), limit + 1);
        if (unlimited.size() > limit) {
            // The lines shown are the first ones of the whole text, then the empty slot.
            ASSERT_EQ(lines.size(), limit + 1);
            EXPECT_EQ(lines.mid(0, limit), unlimited.mid(0, limit));
            EXPECT_TRUE(lines.last().isEmpty());
        } else {
            EXPECT_EQ(lines, unlimited);
        }
    }
}

TEST(ExtraWindowSize, WidthGrowsWithTheTextLength)
{
    const std::pair<qsizetype, double> cases[] = {{0, 3600}, {1000, 6100}, {400, 4600}, {695, 5337.5}};
    for (const auto &[length, width] : cases) {
        const ExtraWindowLayout layout = extraWindowWidth(length, 240, 15360, 11520, 480);
        EXPECT_DOUBLE_EQ(layout.windowWidth, width) << length;
        EXPECT_EQ(layout.widthLimit, qint16(std::nearbyint(width - 100))) << length;
    }
}

TEST(ExtraWindowSize, LineLimitFromTheScreenHeight)
{
    struct Case
    {
        double screenHeight;
        qint16 margin;
        double lineHeight;
        qint16 lineLimit;
    };
    const Case cases[] = {
        {11520, 480, 240, 46}, // (11520 - 480) / 240
        {2520, 0, 240, 10},    // 10.5 rounds to the even 10
        {2760, 0, 240, 12},    // 11.5 rounds to the even 12
        {100, 0, 240, 1},      // less than half a line: at least one line
        {200, 480, 240, 1},    // a screen lower than the margin: still one line
    };
    for (const Case &c : cases)
        EXPECT_EQ(extraWindowWidth(10, c.lineHeight, 15360, c.screenHeight, c.margin).lineLimit, c.lineLimit)
            << c.screenHeight;
}

TEST(ExtraWindowSize, ControlsPlacedForTheLines)
{
    ExtraWindowLayout layout = extraWindowWidth(1000, 241, 15360, 11520, 480);
    placeExtraControls(layout, 4, 1215, 375);
    EXPECT_EQ(layout.lineHeight, 241);
    EXPECT_DOUBLE_EQ(layout.pictureWidth, 6100 - 241);
    EXPECT_DOUBLE_EQ(layout.pictureHeight, 4 * 241);
    EXPECT_DOUBLE_EQ(layout.windowHeight, 964 + 375 + 50 + 241 + 350);
    EXPECT_DOUBLE_EQ(layout.commandTop, 964 + 125);
    EXPECT_DOUBLE_EQ(layout.commandLeft, 6100 - 1215 - 250);
    EXPECT_DOUBLE_EQ(layout.pictureLeft, 120); // half the line height, toward zero
    EXPECT_DOUBLE_EQ(layout.pictureTop, 120);
}

qint32 errorOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const vexl::Error &e) {
        return e.number();
    }
    return 0;
}

// A long text (an intention of 20,000 characters or more pasted by the user) asks for a window far
// wider than the screen and than 16 bits hold: it gets the screen's width and more lines instead,
// and every size of the layout stays within 16 bits, on any screen.
TEST(ExtraWindowSize, LongTextsStopAtTheScreenAndSixteenBits)
{
    struct Case
    {
        qsizetype length;
        double screenWidth, screenHeight;
        double width;
    };
    const Case cases[] = {
        {20000, 15360, 11520, 15360},   // 1024 by 768 pixels at 96 dots per inch
        {1000000, 15360, 11520, 15360}, //
        {20000, 0, 11520, 32767},       // no screen known
        {20000, 57600, 32400, 32767},   // a 3840 by 2160 screen is wider than 16 bits hold
        {20000, 28800, 57600, 28800},   // and one turned upright is taller
        {20000, 1000, 11520, 3600},     // a screen narrower than the narrowest window
        {1000, 57600, 32400, 6100},     // a prayer keeps the width it always had
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " on " << c.screenWidth << " x " << c.screenHeight);
        ExtraWindowLayout layout;
        ASSERT_EQ(
            errorOf([&] { layout = extraWindowWidth(c.length, 240, c.screenWidth, c.screenHeight, 480); }),
            0);
        EXPECT_DOUBLE_EQ(layout.windowWidth, c.width);
        EXPECT_EQ(layout.widthLimit, qint16(std::nearbyint(c.width - 100)));
        // The most lines the text can take (the limit and the empty slot after it) still fit.
        ASSERT_EQ(errorOf([&] { placeExtraControls(layout, layout.lineLimit + 1, 1215, 375); }), 0);
        EXPECT_LE(layout.windowHeight, 32767);
    }
}

TEST(ExtraWindowSize, SixteenBitLimitsOverflow)
{
    // A line height of nothing cannot divide the screen.
    EXPECT_EQ(errorOf([] { extraWindowWidth(10, 0.2, 15360, 11520, 480); }), vexl::err::DivisionByZero);
    ExtraWindowLayout layout = extraWindowWidth(10, 240, 15360, 11520, 480);
    EXPECT_EQ(errorOf([&] { placeExtraControls(layout, 200, 1215, 375); }), vexl::err::Overflow);
}

} // namespace
} // namespace rosary
