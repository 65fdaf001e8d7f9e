// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Outcome
{
    int exitCode;
    QString out;
    QString err;
};

class VexlCommand : public ::testing::Test
{
protected:
    // Runs the command without a display unless `platform` names one; `shell` runs it through
    // /bin/sh instead, as "$VEXL ARGS..." in the given command line.
    Outcome vexl(const QStringList &args, const QString &platform = {}, const QString &shell = {},
                 const QString &clock = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VEXL_REGISTRY"), m_dir.filePath(QStringLiteral("registry.sqlite3")));
        // Without a display the command answers boxes on the terminal instead of opening windows.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (!platform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        // As on a console login or in a service: no session runtime folder, temporary files here.
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.insert(QStringLiteral("TMPDIR"), m_dir.path());
        const QString program = QStringLiteral(VEXL_TEST_BINARY_DIR "/tools/vexl");
        env.insert(QStringLiteral("VEXL"), program);
        if (!clock.isEmpty()) env.insert(QStringLiteral("VEXL_CLOCK"), clock);
        p.setProcessEnvironment(env);
        if (shell.isEmpty())
            p.start(program, args);
        else
            p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), shell});
        p.closeWriteChannel();
        // A call that waits for an answer no one can give would never end.
        const bool finished = p.waitForFinished(60000);
        EXPECT_TRUE(finished) << "vexl " << args.join(u' ').toStdString() << shell.toStdString()
                              << " still runs";
        if (!finished) {
            p.kill();
            p.waitForFinished();
        }
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    // Writes a script into the test's folder and answers its path.
    QString writeScript(const QString &name, const QString &text)
    {
        const QString file = m_dir.filePath(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        return file;
    }

    QTemporaryDir m_dir;
};

TEST_F(VexlCommand, PrintsResultsByReferenceArgumentsAndErrors)
{
    struct Case
    {
        QStringList args;
        int exitCode;
        QString out;
        QString err;
    } cases[] = {
        {{QStringLiteral("CErr"), QStringLiteral("VBErr"), QStringLiteral("106")},
         0,
         QStringLiteral("-2147221398\n"),
         {}},
        {{QStringLiteral("cerr"), QStringLiteral("udErr"), QStringLiteral("53")},
         0,
         QStringLiteral("2147221557\n"),
         {}},
        {{QStringLiteral("CErr"), QStringLiteral("VEXLDesc"), QStringLiteral("101")},
         0,
         QStringLiteral("The operation is invalid in this context.\nlUDErrNumber=101\n"),
         {}},
        {{QStringLiteral("CErr"), QStringLiteral("RaiseUDErr"), QStringLiteral("106"),
          QStringLiteral("Here")},
         1,
         {},
         QStringLiteral("error -2147221398: An error occurred while writing data to the registry. [Here]\n")},
        {{QStringLiteral("CErr"), QStringLiteral("VBErr"), QStringLiteral("abc")},
         1,
         {},
         QStringLiteral("error 13: Type mismatch [vexl]\n")},
        {{QStringLiteral("CApp"), QStringLiteral("ProgramID")}, 0, QStringLiteral("vexl 1.0\n"), {}},
        {{QStringLiteral("CShell1"), QStringLiteral("AddPath"), QStringLiteral("C:\\"),
          QStringLiteral("x.txt")},
         0,
         QStringLiteral("C:\\x.txt\nPath=C:\\\nFile=x.txt\n"),
         {}},
        {{QStringLiteral("CReg"), QStringLiteral("Delete"), QStringLiteral("-2147483647"), QString(),
          QString()},
         0,
         QStringLiteral("False\n"),
         {}},
    };
    for (const Case &c : cases) {
        const Outcome r = vexl(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(u' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(u' ').toStdString();
        EXPECT_EQ(r.err, c.err) << c.args.join(u' ').toStdString();
    }
}

// "nothing" passes an object reference that is not set wherever an object may go, and prints as
// Nothing; where a member takes text it stays the word.
TEST_F(VexlCommand, TheWordNothingPassesNothing)
{
    const struct
    {
        QStringList args;
        int exitCode;
        QString out;
        QString err;
    } cases[] = {
        {{QStringLiteral("CUtil"), QStringLiteral("GetNewFont"), QStringLiteral("nothing"),
          QStringLiteral("0")},
         1,
         {},
         QStringLiteral("error 91: Object variable or With block variable not set [vexl]\n")},
        {{QStringLiteral("CUtil"), QStringLiteral("AddField"), QStringLiteral("nothing"), QStringLiteral("x"),
          QStringLiteral("10")},
         1,
         {},
         QStringLiteral("error -2147221402: One or more of the parameters to a VEXL function is invalid. "
                        "[ZODO_Dirivir.Util.AddField]\n")},
        // A Variant argument that is an object but no text box: nothing is shown.
        {{QStringLiteral("CErr"), QStringLiteral("ViewLog"), QStringLiteral("false"),
          QStringLiteral("nothing")},
         0,
         QStringLiteral("PurgingLog=False\ntbText=Nothing\n"),
         {}},
        {{QStringLiteral("CUtil"), QStringLiteral("Quote"), QStringLiteral("nothing")},
         0,
         QStringLiteral("\"nothing\"\n"),
         {}},
    };
    for (const auto &c : cases) {
        const Outcome r = vexl(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(u' ').toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(u' ').toStdString();
        EXPECT_EQ(r.err, c.err) << c.args.join(u' ').toStdString();
    }
}

// Asked for, the usage and the version are answers on standard output; a call that cannot be made
// still gets the usage on standard error with status 2.
TEST_F(VexlCommand, HelpAndVersionAnswerOnStandardOutput)
{
    for (const char *asked : {"--help", "-h"}) {
        const Outcome help = vexl({QString::fromLatin1(asked)});
        EXPECT_EQ(help.exitCode, 0) << asked;
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: vexl [--hex] CLASS MEMBER [ARG...]\n")))
            << asked;
        EXPECT_TRUE(help.out.contains(QStringLiteral("nothing"))) << asked;
        EXPECT_EQ(help.err, QString()) << asked;
    }
    const Outcome version = vexl({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("vexl 1.0\n"));
    const Outcome programId = vexl({QStringLiteral("CApp"), QStringLiteral("ProgramID")});
    EXPECT_EQ(programId.out, version.out) << "the version is the one the command runs as";
    const Outcome wrong = vexl({QStringLiteral("CErr")});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.out, QString());
    EXPECT_TRUE(wrong.err.startsWith(QStringLiteral("usage: vexl"))) << wrong.err.toStdString();
}

TEST_F(VexlCommand, WindowsErrorMessageAnswersFromTheRegisteredDatabase)
{
    const Outcome none =
        vexl({QStringLiteral("CVEXL"), QStringLiteral("WindowsErrorMessage"), QStringLiteral("2")});
    EXPECT_EQ(none.out, QStringLiteral("* Unable to open ZARE_Rir *\nlErrNo=2\n")) << none.err.toStdString();
    // The README's step: register the database the build made.
    QProcess reg;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VEXL_REGISTRY"), m_dir.filePath(QStringLiteral("registry.sqlite3")));
    reg.setProcessEnvironment(env);
    reg.start(
        QStringLiteral(VEXL_TEST_BINARY_DIR "/tools/make_messages"),
        {QStringLiteral("--register"), QStringLiteral(VEXL_TEST_BINARY_DIR "/share/vexl/messages.mdb")});
    ASSERT_TRUE(reg.waitForFinished(60000));
    ASSERT_EQ(reg.exitCode(), 0) << reg.readAllStandardError().toStdString();
    const Outcome two =
        vexl({QStringLiteral("CVEXL"), QStringLiteral("WindowsErrorMessage"), QStringLiteral("2")});
    EXPECT_EQ(two.out, QStringLiteral("No such file or directory\nlErrNo=2\n")) << two.err.toStdString();
    const Outcome moved = vexl({QStringLiteral("CReg"), QStringLiteral("Save"), QStringLiteral("-2147483647"),
                                QStringLiteral("Software\\VEXL"), QString(), QString(),
                                m_dir.filePath(QStringLiteral("gone.mdb")), QStringLiteral("1")});
    ASSERT_EQ(moved.exitCode, 0) << moved.err.toStdString();
    const Outcome gone =
        vexl({QStringLiteral("CVEXL"), QStringLiteral("WindowsErrorMessage"), QStringLiteral("2")});
    EXPECT_EQ(gone.out, QStringLiteral("* Unable to open ZARE_Rir *\nlErrNo=2\n")) << gone.err.toStdString();
}

TEST_F(VexlCommand, BinaryValuesRoundTripThroughTheStoreInHex)
{
    Outcome w = vexl({QStringLiteral("CReg"), QStringLiteral("WriteReg"), QStringLiteral(".Defaults"),
                      QString(), QStringLiteral("x"), QStringLiteral("hex:0001ff"), QStringLiteral("3")});
    ASSERT_EQ(w.exitCode, 0) << w.err.toStdString();
    EXPECT_EQ(w.out, QString());
    Outcome r = vexl({QStringLiteral("--hex"), QStringLiteral("CReg"), QStringLiteral("ReadReg"),
                      QStringLiteral(".Defaults"), QString(), QStringLiteral("x"), QString()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("0001ff\n"));
}

TEST_F(VexlCommand, UnknownClassesMembersAndBadHexAreReported)
{
    EXPECT_EQ(vexl({QStringLiteral("CNope"), QStringLiteral("X")}).exitCode, 2);
    EXPECT_EQ(vexl({QStringLiteral("CErr"), QStringLiteral("Nope")}).exitCode, 2);
    EXPECT_EQ(vexl({QStringLiteral("CErr")}).exitCode, 2);
    const Outcome bad = vexl({QStringLiteral("CReg"), QStringLiteral("WriteReg"), QStringLiteral("S"),
                              QString(), QStringLiteral("x"), QStringLiteral("hex:0g"), QStringLiteral("3")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("error 5: malformed hex argument")))
        << bad.err.toStdString();
}

// Without a display a person can see (none at all, or Qt's offscreen platform) a message box is
// written to standard error and answered with its default button; the call goes on.
TEST_F(VexlCommand, MessageBoxesAreAnsweredOnTheConsoleWithoutAVisibleDisplay)
{
    for (const QString &platform : {QString(), QStringLiteral("offscreen")}) {
        const Outcome cvi =
            vexl({QStringLiteral("CUtil"), QStringLiteral("CVI"), QStringLiteral("hex:01")}, platform);
        EXPECT_EQ(cvi.exitCode, 0) << platform.toStdString();
        EXPECT_EQ(cvi.out, QStringLiteral("0\n")) << platform.toStdString();
        EXPECT_EQ(cvi.err, QStringLiteral("ZODO_Dirivir: Illegal Function Call\n")) << platform.toStdString();

        const Outcome sure = vexl(
            {QStringLiteral("CUtil"), QStringLiteral("AreYouSure"), QStringLiteral("Delete it")}, platform);
        EXPECT_EQ(sure.exitCode, 0) << platform.toStdString();
        EXPECT_EQ(sure.out, QStringLiteral("True\n")) << "Yes is the default button";
        EXPECT_TRUE(sure.err.contains(QStringLiteral("Delete it - Are you sure?"))) << sure.err.toStdString();
    }
}

// A session without XDG_RUNTIME_DIR gets no warning from the command, with or without a display.
TEST_F(VexlCommand, NoRuntimeFolderWarningWithoutASessionRuntimeFolder)
{
    for (const QString &platform : {QString(), QStringLiteral("offscreen")}) {
        const Outcome r =
            vexl({QStringLiteral("CUtil"), QStringLiteral("Roman"), QStringLiteral("12")}, platform);
        EXPECT_EQ(r.exitCode, 0) << platform.toStdString();
        EXPECT_EQ(r.out, QStringLiteral("xii\n"));
        EXPECT_EQ(r.err, QString()) << platform.toStdString();
    }
}

// Errors the platform raises inside a member name the calling program, the command itself,
// whichever part of the library raised them; raising error 0 raises 5.
TEST_F(VexlCommand, StandardErrorsInsideTheLibraryNameTheCommand)
{
    const struct
    {
        QStringList args;
        QString err;
    } cases[] = {
        {{QStringLiteral("CUtil"), QStringLiteral("Rpad"), QStringLiteral("1"), QStringLiteral("-1")},
         QStringLiteral("error 5: Invalid procedure call or argument [vexl]\n")},
        {{QStringLiteral("CUtil"), QStringLiteral("CVLBigEndian"), QStringLiteral("hex:01")},
         QStringLiteral("error 5: Invalid procedure call or argument [vexl]\n")},
        {{QStringLiteral("CUtil"), QStringLiteral("MKI"), QStringLiteral("40000")},
         QStringLiteral("error 6: Overflow [vexl]\n")},
        {{QStringLiteral("CErr"), QStringLiteral("Raise"), QStringLiteral("0")},
         QStringLiteral("error 5: Invalid procedure call or argument [vexl]\n")},
    };
    for (const auto &c : cases) {
        const Outcome r = vexl(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.args.join(u' ').toStdString();
        EXPECT_EQ(r.err, c.err) << c.args.join(u' ').toStdString();
    }
}

// "NAME=" writes a property; the value is converted to the property's type.
TEST_F(VexlCommand, PropertyWritesTakeATrailingEqualsSign)
{
    const Outcome ok =
        vexl({QStringLiteral("CApp"), QStringLiteral("OleRequestPendingTimeout="), QStringLiteral("5000")});
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    EXPECT_EQ(ok.out, QString());
    EXPECT_EQ(ok.err, QString());
    const Outcome bad =
        vexl({QStringLiteral("CApp"), QStringLiteral("OleRequestPendingTimeout="), QStringLiteral("abc")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err, QStringLiteral("error 13: Type mismatch [vexl]\n"));
    // A read-only property has nothing to write.
    const Outcome readOnly =
        vexl({QStringLiteral("CApp"), QStringLiteral("ProgramID="), QStringLiteral("x")});
    EXPECT_EQ(readOnly.exitCode, 2);
    EXPECT_TRUE(readOnly.err.contains(QStringLiteral("no writable property named ProgramID")))
        << readOnly.err.toStdString();
}

// --hex: a byte prints as two digits, a character above 255 as four digits in brackets, so a
// text and a byte string never print alike.
TEST_F(VexlCommand, HexOutputTellsCharactersAbove255FromBytes)
{
    const Outcome euro = vexl({QStringLiteral("--hex"), QStringLiteral("CUtil"), QStringLiteral("Quote"),
                               QStringLiteral("text:\u20ac")});
    EXPECT_EQ(euro.out, QStringLiteral("22[20ac]22\n"));
    const Outcome bytes = vexl({QStringLiteral("--hex"), QStringLiteral("CUtil"), QStringLiteral("Quote"),
                                QStringLiteral("hex:20ac")});
    EXPECT_EQ(bytes.out, QStringLiteral("2220ac22\n"));
}

// hex: takes pairs of hex digits and nothing else.
TEST_F(VexlCommand, HexArgumentsArePairsOfHexDigitsOnly)
{
    for (const char *arg : {"hex:+f+f", "hex: f f", "hex:0g", "hex:0x1f", "hex:-1", "hex:abc"}) {
        const Outcome r = vexl({QStringLiteral("--hex"), QStringLiteral("CUtil"), QStringLiteral("Quote"),
                                QString::fromLatin1(arg)});
        EXPECT_EQ(r.exitCode, 1) << arg;
        EXPECT_EQ(r.out, QString()) << arg;
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("error 5: malformed hex argument")))
            << arg << r.err.toStdString();
    }
    const Outcome ok = vexl({QStringLiteral("--hex"), QStringLiteral("CUtil"), QStringLiteral("Quote"),
                             QStringLiteral("hex:0aFf")});
    EXPECT_EQ(ok.out, QStringLiteral("220aff22\n"));
}

// An argument that is not UTF-8 is refused before anything is called: two different byte
// sequences must never become the same name.
TEST_F(VexlCommand, ArgumentsThatAreNotUtf8AreRefused)
{
    for (const char *bytes : {"n\\377", "n\\376", "\\303"}) {
        const QString line = QStringLiteral("\"$VEXL\" CReg WriteReg .Defaults '' \"$(printf '%1')\" v 1")
                                 .arg(QString::fromLatin1(bytes));
        const Outcome r = vexl({}, {}, line);
        EXPECT_EQ(r.exitCode, 2) << bytes;
        EXPECT_TRUE(r.err.contains(QStringLiteral("argument 5 is not valid UTF-8")))
            << bytes << r.err.toStdString();
    }
    const Outcome read = vexl({QStringLiteral("CReg"), QStringLiteral("ReadReg"), QStringLiteral(".Defaults"),
                               QString(), QStringLiteral("n\ufffd"), QStringLiteral("none")});
    EXPECT_EQ(read.out, QStringLiteral("none\n")) << "nothing was written";
}

// A pad of about two thousand million characters is error 7; the command reports it like any
// other error instead of aborting.
TEST_F(VexlCommand, OutOfMemoryIsReportedAsError7)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer keeps address space of its own, so no cap can be set";
#endif
    for (const char *member : {"Rpad", "Lpad", "HexBytes"}) {
        const Outcome r = vexl({}, {},
                               QStringLiteral("ulimit -v 1000000 && exec \"$VEXL\" CUtil %1 1 2000000000")
                                   .arg(QString::fromLatin1(member)));
        EXPECT_EQ(r.exitCode, 1) << member;
        EXPECT_EQ(r.err, QStringLiteral("error 7: Out of memory [vexl]\n")) << member;
    }
}

// --script runs one call a line on one object per class: a whole scenario of the error object
// (set an error, save it, log it, restore it, show the log) from the shell.
TEST_F(VexlCommand, ScriptsRunAScenarioOnTheSameObjects)
{
    const QString log = m_dir.filePath(QStringLiteral("my log.txt"));
    const QString script =
        writeScript(QStringLiteral("scenario.vexl"), QStringLiteral("# an error saved, logged and shown\n"
                                                                    "CErr Logfile= '%1'\n"
                                                                    "CErr Number= 53\n"
                                                                    "CErr Source= frmMain.Form_Load\n"
                                                                    "CErr Push \"reading \\\"settings\\\"\"\n"
                                                                    "CErr WriteLog\n"
                                                                    "CErr Clear\n"
                                                                    "\n"
                                                                    "CErr Number   # nothing pending\n"
                                                                    "CErr Pop\n"
                                                                    "CErr Number\n"
                                                                    "CErr ViewLog\n")
                                                         .arg(log));
    const Outcome r =
        vexl({QStringLiteral("--script"), script}, {}, {}, QStringLiteral("2026-12-13T16:45:03"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.err, QString());
    const QString entry =
        QStringLiteral("13 Dec 2026 16:45 - Erl:  0 ; Number:  53 ; Description: \"File not found\"\n"
                       "Source: frmMain.Form_Load; Program context: \"reading \"settings\"\"\n");
    EXPECT_EQ(r.out, QStringLiteral("ProgramErrContext=reading \"settings\"\n"
                                    "0\n"
                                    "53\n"
                                    "Error log file %1\n"
                                    "Log file: %1\n"
                                    "%2\n")
                             .arg(log, QString(10 + log.size(), u'=')) +
                         entry + QStringLiteral("\n\n"));
}

// Words are split as a shell splits them, and nothing is expanded.
TEST_F(VexlCommand, ScriptWordsFollowShellQuoting)
{
    const struct
    {
        const char *written;
        const char *word;
    } cases[] = {
        {"'a b'", "a b"},
        {"a\\ b", "a b"},
        {"''", ""},
        {"'it''s'", "its"},
        {"\"q \\\"x\\\" \\\\ \\$ \\n\"", "q \"x\" \\ $ \\n"},
        {"'single \\ \"keeps\" all'", "single \\ \"keeps\" all"},
        {"$HOME*", "$HOME*"},
        {"a#b", "a#b"},
        {"a #b", "a"},
        {"\"two\nlines\"", "two\nlines"},
        {"con\\\ntinued", "continued"},
    };
    QString text;
    QString expected;
    for (const auto &c : cases) {
        text += QStringLiteral("CUtil Quote ") + QString::fromUtf8(c.written) + u'\n';
        expected += u'"' + QString::fromUtf8(c.word) + QStringLiteral("\"\n");
    }
    const Outcome r = vexl({QStringLiteral("--script"), writeScript(QStringLiteral("quoting.vexl"), text)});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, expected);
}

// The first raised error ends the script with status 1 and says where it was; a call that cannot be
// made, a quote never closed or a script that cannot be read end it with status 2.
TEST_F(VexlCommand, ScriptsStopAtTheFirstFailingCall)
{
    const struct
    {
        const char *script;
        int exitCode;
        const char *out;
        const char *err;
    } cases[] = {
        {"CErr UDErr 53\nCErr Raise 53\nCErr UDErr 54\n", 1, "2147221557\n",
         "%1:2: error 53: File not found [vexl]\n"},
        {"CErr UDErr 53\n\n  CNope X\nCErr UDErr 54\n", 2, "2147221557\n",
         "vexl: %1:3: no class named CNope"},
        {"CErr UDErr 53\nCErr\n", 2, "2147221557\n", "vexl: %1:2: a call needs a class and a member"},
        {"CErr UDErr 53\nCUtil Quote 'open\n", 2, "2147221557\n",
         "vexl: %1: line 2: the single quote opened here is never closed\n"},
    };
    for (const auto &c : cases) {
        const QString file = writeScript(QStringLiteral("stops.vexl"), QString::fromUtf8(c.script));
        const Outcome r = vexl({QStringLiteral("--script"), file});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.script;
        EXPECT_EQ(r.out, QString::fromUtf8(c.out)) << c.script;
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.err).arg(file))) << c.script << r.err.toStdString();
    }
    const Outcome missing = vexl({QStringLiteral("--script"), m_dir.filePath(QStringLiteral("none.vexl"))});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_TRUE(missing.err.startsWith(QStringLiteral("vexl: cannot read the script")))
        << missing.err.toStdString();
}

TEST_F(VexlCommand, ScriptDashReadsStandardInput)
{
    const Outcome r = vexl(
        {}, {}, QStringLiteral("printf 'CErr UDErr 53\\nCUtil Quote \"a  b\"\\n' | \"$VEXL\" --script -"));
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("2147221557\n\"a  b\"\n"));
}

// A script runs a line at a time as it arrives: input without end is read no further than its calls
// go, and a line (or a call over several lines) beyond a megabyte stops the script, naming where,
// instead of being gathered in memory. The address space is capped so that a command reading all
// its input first fails here rather than filling the machine.
TEST_F(VexlCommand, ScriptsRunLineByLineAndRefuseLinesBeyondAMegabyte)
{
#if defined(__SANITIZE_ADDRESS__)
    const QString cap; // the address sanitizer keeps address space of its own
#else
    const QString cap = QStringLiteral("ulimit -v 1000000; ");
#endif
    const QString megabytePlus = QString(1024 * 1024 + 1, u'a');
    const QString longLine =
        writeScript(QStringLiteral("long.vexl"), QStringLiteral("CUtil Roman 4\n") + megabytePlus + u'\n');
    const QString notUtf8 = m_dir.filePath(QStringLiteral("latin1.vexl"));
    {
        QFile f(notUtf8);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("CUtil Roman 4\nCUtil Quote caf\xe9\n");
    }
    const struct
    {
        QString shell;
        int exitCode;
        const char *out;
        QString err;
    } cases[] = {
        {QStringLiteral("{ printf 'CUtil Roman 4\\nCNope X\\n'; yes 'CUtil Roman 4'; } | (%1exec \"$VEXL\" "
                        "--script -)")
             .arg(cap),
         2, "iv\n", QStringLiteral("vexl: (standard input):2: no class named CNope")},
        {QStringLiteral("%1exec \"$VEXL\" --script /dev/zero").arg(cap), 2, "",
         QStringLiteral("vexl: /dev/zero:1: the line is longer than 1048576 bytes\n")},
        {QStringLiteral("{ printf 'CUtil Roman 4\\n'; yes 'CUtil Roman 5 # no end' | tr -d '\\n'; } | "
                        "(%1exec \"$VEXL\" --script -)")
             .arg(cap),
         2, "iv\n", QStringLiteral("vexl: (standard input):2: the line is longer than 1048576 bytes\n")},
        {QStringLiteral("{ printf \"CUtil Roman 4\\nCUtil Quote '\\n\"; yes 'a quote never closed'; } | "
                        "(%1exec \"$VEXL\" --script -)")
             .arg(cap),
         2, "iv\n",
         QStringLiteral("vexl: (standard input):2: the call that starts here is longer than 1048576 "
                        "characters\n")},
        // Empty words without end, each line going on on the next.
        {QStringLiteral("{ printf 'CUtil Roman 4\\nCUtil Quote \\\\\\n'; yes \"'' \\\\\"; } | "
                        "(%1exec \"$VEXL\" --script -)")
             .arg(cap),
         2, "iv\n",
         QStringLiteral("vexl: (standard input):2: the call that starts here is longer than 1048576 "
                        "characters\n")},
        {QStringLiteral("exec \"$VEXL\" --script '%1'").arg(longLine), 2, "iv\n",
         QStringLiteral("vexl: %1:2: the line is longer than 1048576 bytes\n").arg(longLine)},
        {QStringLiteral("exec \"$VEXL\" --script '%1'").arg(notUtf8), 2, "iv\n",
         QStringLiteral("vexl: %1:2: the line is not valid UTF-8\n").arg(notUtf8)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shell.toStdString());
        const Outcome r = vexl({}, {}, c.shell);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_EQ(r.out, QString::fromUtf8(c.out));
        EXPECT_TRUE(r.err.startsWith(c.err)) << r.err.left(200).toStdString();
    }
    // A line of exactly the limit is a line like any other.
    const QString atLimit = writeScript(QStringLiteral("limit.vexl"),
                                        QStringLiteral("CUtil Roman 4 ") + QString(1024 * 1024 - 17, u'#') +
                                            QStringLiteral("\nCUtil Roman 9\n"));
    const Outcome r = vexl({QStringLiteral("--script"), atLimit});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("iv\nix\n"));
}

} // namespace
