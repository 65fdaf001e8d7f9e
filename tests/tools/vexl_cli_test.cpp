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
    Outcome vexl(const QStringList &args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VEXL_REGISTRY"), m_dir.filePath(QStringLiteral("registry.sqlite3")));
        // Without a display the command answers boxes on the terminal instead of opening windows.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(VEXL_TEST_BINARY_DIR "/tools/vexl"), args);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(30000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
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
        {{QStringLiteral("CErr"), QStringLiteral("VBErr"), QStringLiteral("106")}, 0, QStringLiteral("-2147221398\n"), {}},
        {{QStringLiteral("cerr"), QStringLiteral("udErr"), QStringLiteral("53")}, 0, QStringLiteral("2147221557\n"), {}},
        {{QStringLiteral("CErr"), QStringLiteral("VEXLDesc"), QStringLiteral("101")}, 0,
         QStringLiteral("The operation is invalid in this context.\nlUDErrNumber=101\n"), {}},
        {{QStringLiteral("CErr"), QStringLiteral("RaiseUDErr"), QStringLiteral("106"), QStringLiteral("Here")}, 1, {},
         QStringLiteral("error -2147221398: An error occurred while writing data to the registry. [Here]\n")},
        {{QStringLiteral("CErr"), QStringLiteral("VBErr"), QStringLiteral("abc")}, 1, {},
         QStringLiteral("error 13: Type mismatch [vexl]\n")},
        {{QStringLiteral("CApp"), QStringLiteral("ProgramID")}, 0, QStringLiteral("vexl 1.0\n"), {}},
        {{QStringLiteral("CReg"), QStringLiteral("Delete"), QStringLiteral("-2147483647"), QString(), QString()}, 0,
         QStringLiteral("False\n"), {}},
    };
    for (const Case &c : cases) {
        const Outcome r = vexl(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.args.join(u' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(u' ').toStdString();
        EXPECT_EQ(r.err, c.err) << c.args.join(u' ').toStdString();
    }
}

TEST_F(VexlCommand, BinaryValuesRoundTripThroughTheStoreInHex)
{
    Outcome w = vexl({QStringLiteral("CReg"), QStringLiteral("WriteReg"), QStringLiteral(".Defaults"), QString(),
                  QStringLiteral("x"), QStringLiteral("hex:0001ff"), QStringLiteral("3")});
    ASSERT_EQ(w.exitCode, 0) << w.err.toStdString();
    EXPECT_EQ(w.out, QString());
    Outcome r = vexl({QStringLiteral("--hex"), QStringLiteral("CReg"), QStringLiteral("ReadReg"), QStringLiteral(".Defaults"),
                  QString(), QStringLiteral("x"), QString()});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("0001ff\n"));
}

TEST_F(VexlCommand, UnknownClassesMembersAndBadHexAreReported)
{
    EXPECT_EQ(vexl({QStringLiteral("CNope"), QStringLiteral("X")}).exitCode, 2);
    EXPECT_EQ(vexl({QStringLiteral("CErr"), QStringLiteral("Nope")}).exitCode, 2);
    EXPECT_EQ(vexl({QStringLiteral("CErr")}).exitCode, 2);
    const Outcome bad = vexl({QStringLiteral("CReg"), QStringLiteral("WriteReg"), QStringLiteral("S"), QString(),
                          QStringLiteral("x"), QStringLiteral("hex:0g"), QStringLiteral("3")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.startsWith(QStringLiteral("error 5: malformed hex argument"))) << bad.err.toStdString();
}

} // namespace
