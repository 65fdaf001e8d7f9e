// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/help/helpengine.h"
#include "platform/help/helpmacros.h"

#include <gtest/gtest.h>

using namespace vexl;

namespace {

using K = HelpMacro::Kind;

// One expected macro. number is 0 and text is empty wherever the macro takes no such argument.
struct Parsed
{
    K kind;
    qint32 number;
    const char *text;
};

// Each command string must parse into exactly the listed macros, in order, with their kinds and
// arguments.
TEST(HelpMacros, KnownMacrosParseWithTheirArguments)
{
    // The accepted forms shown here: long and short names, names in any case, and spaces around
    // names and parentheses. Numbers may be hex, so 0x2A is read as 42, or negative. Text goes in
    // double quotes or between a backquote and a quote. Macros are separated by ';' or ':'.
    const struct
    {
        const char *command;
        std::vector<Parsed> macros;
    } cases[] = {
        {"JumpContext(2)", {{K::JumpContext, 2, ""}}},
        {"  jc ( 0x2A ) ", {{K::JumpContext, 42, ""}}},
        {"PC(-7)", {{K::PopupContext, -7, ""}}},
        {"JumpKeyword(\"Bead count\")", {{K::JumpKeyword, 0, "Bead count"}}},
        {"JK(`Mysteries; of light')", {{K::JumpKeyword, 0, "Mysteries; of light"}}},
        {"Contents(); Search():Back();Forward()",
         {{K::Contents, 0, ""}, {K::Search, 0, ""}, {K::Back, 0, ""}, {K::Forward, 0, ""}}},
        {"FINDER()", {{K::Finder, 0, ""}}},
        {"HelpOn()", {{K::HelpOn, 0, ""}}},
        {"CW(\"picture\"); Exit()", {{K::CloseWindow, 0, "picture"}, {K::Exit, 0, ""}}},
        {"CloseWindow(\"main\")", {{K::CloseWindow, 0, "main"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.command);
        // An empty optional means the command was refused; the assert keeps the size check below
        // from reading it.
        const std::optional<QList<HelpMacro>> parsed = parseHelpMacros(QString::fromUtf8(c.command));
        ASSERT_TRUE(parsed);
        // The counts must match before index i is used on both lists.
        ASSERT_EQ(parsed->size(), qsizetype(c.macros.size()));
        for (qsizetype i = 0; i < parsed->size(); ++i) {
            // The index is streamed so a failure names which macro in the command differed.
            EXPECT_EQ(parsed->at(i).kind, c.macros[i].kind) << i;
            EXPECT_EQ(parsed->at(i).number, c.macros[i].number) << i;
            EXPECT_EQ(parsed->at(i).text, QString::fromUtf8(c.macros[i].text)) << i;
        }
    }
}

// Each command gives an empty optional, never a partial list. Refused: a known macro followed by
// an unknown one, a trailing separator, and a wrong argument count or type. Also refused: an
// unclosed parenthesis or quote, 4294967296 (2^32) or exponent notation, and any name outside the
// known set.
TEST(HelpMacros, AnythingElseIsRefusedAsAWhole)
{
    for (const char *command : {"",
                                " ",
                                ";",
                                "ExecProgram(\"xterm -e sh\", 0)",
                                "ExecFile(\"/bin/sh\")",
                                "RegisterRoutine(\"x\")",
                                "JumpContext(2); ExecProgram(\"rm\", 0)",
                                "JumpContext(2);",
                                "JumpContext()",
                                "JumpContext(\"2\")",
                                "JumpContext(2, 3)",
                                "JumpContext(2",
                                "JumpContext 2",
                                "JumpContext(4294967296)",
                                "JumpContext(1e3)",
                                "JumpKeyword(Beads)",
                                "JumpKeyword(\"open",
                                "Contents(1)",
                                "Back(); Forward() x",
                                "JumpUrl(\"http://example.org\")"}) {
        SCOPED_TRACE(command);
        // An empty optional converts to false, which is the refusal the loop expects.
        EXPECT_FALSE(parseHelpMacros(QString::fromUtf8(command)));
    }
}

// A record is encoded to fixed little-endian bytes, and decoding those bytes gives back a record
// that encodes identically.
TEST(WindowPosRecord, EncodesLittleEndianIn33BytesAndDecodesBack)
{
    WindowPosRecord r;
    r.x = 1;
    r.y = -2;
    r.dx = 0x01020304;
    r.dy = 1024;
    r.showCmd = 3;
    r.name = QByteArray("picture\0\0", 9);
    // The expected bytes show the layout. First comes a 32-bit little-endian size of 0x21 = 33.
    // Then x, y, dx, dy and showCmd follow as 32-bit little-endian values (y = -2 is fe ff ff ff,
    // dx 0x01020304 is 04 03 02 01). Last come the 9 name bytes, so 4 + 20 + 9 = 33.
    const QByteArray bytes = r.encode();
    EXPECT_EQ(bytes.toHex(' '), QByteArray("21 00 00 00 01 00 00 00 fe ff ff ff 04 03 02 01 00 04 00 00 "
                                           "03 00 00 00 70 69 63 74 75 72 65 00 00"));
    const std::optional<WindowPosRecord> back = WindowPosRecord::decode(bytes);
    ASSERT_TRUE(back);
    // Re-encoding what was decoded gives the same 33 bytes, so decoding keeps every field as
    // stored.
    EXPECT_EQ(back->encode(), bytes);
    // The name bytes "picture" followed by two zeros read back as picture.
    EXPECT_EQ(back->memberName(), QStringLiteral("picture"));
}

TEST(WindowPosRecord, DecodingRefusesBytesThatAreNoRecord)
{
    // The bytes of a default record serve as the good input that each bad case is made from.
    const QByteArray good = WindowPosRecord().encode();
    QByteArray wrongSize = good;
    // The size field says 32 while 33 bytes follow, so the field and the length disagree.
    wrongSize[0] = 32;
    // Refused: no bytes, 32 bytes, 34 bytes, and 33 bytes that claim to be 32.
    for (const QByteArray &bad : {QByteArray(), good.left(32), good + '\0', wrongSize}) {
        SCOPED_TRACE(bad.toHex().toStdString());
        EXPECT_FALSE(WindowPosRecord::decode(bad));
    }
}

TEST(WindowPosRecord, ANameFillingTheFieldHasNoTerminatorAndIsReadToTheFieldsEnd)
{
    WindowPosRecord r;
    r.name = QByteArray("abcdefghi");
    // abcdefghi takes all 9 name bytes and leaves no zero; memberName still gives all nine
    // letters.
    EXPECT_EQ(WindowPosRecord::decode(r.encode())->memberName(), QStringLiteral("abcdefghi"));
}

} // namespace
