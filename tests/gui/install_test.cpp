// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The installation a desktop gets: `cmake --install` into a prefix, the prefix then moved elsewhere,
// and from its new place the program still starts with its own libraries, help file and message
// database, and its desktop files pass the desktop's own validators.
#include "support/fixtures.h"
#include "vexl/messages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

using vexl::testing::handlesSignal;

const QString kAppId = QStringLiteral(ROSARY_APP_ID);
const QString kBin = QStringLiteral(VEXL_INSTALL_BINDIR);
const QString kLib = QStringLiteral(VEXL_INSTALL_LIBDIR);
const QString kProgramDir = QStringLiteral(VEXL_INSTALL_LIBEXECDIR "/rosary");
const QString kData = QStringLiteral(VEXL_INSTALL_DATADIR);

// Runs a program to its end; answers its exit code, or -1 when it did not end normally. Its
// output goes to `output` when given.
int run(const QString &program, const QStringList &args, QByteArray *output = nullptr,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, args);
    if (!process.waitForStarted() || !process.waitForFinished(120000)) return -1;
    if (output) *output = process.readAll();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Every file under a folder, as paths relative to it.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

// One installation for the whole suite, made in a temporary folder and then moved: installing is the
// slow part. The settings store is the test's own.
struct Installation
{
    QTemporaryDir dir;
    // The home, configuration folder and settings store the installing user has: installing may
    // write into the prefix only.
    QTemporaryDir installer;
    std::unique_ptr<vexl::testing::TempStore> store;
    QString prefix;
    QString installLog;
    bool installed = false;
    bool moved = false;

    QString path(const QString &relative) const { return QDir(prefix).filePath(relative); }
};
Installation *g_install = nullptr;

class Installed : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        g_install = new Installation;
        g_install->store = std::make_unique<vexl::testing::TempStore>();
        const QString first = g_install->dir.filePath(QStringLiteral("first"));
        QByteArray log;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QDir installer(g_install->installer.path());
        env.insert(QStringLiteral("HOME"), installer.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), installer.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), installer.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("VEXL_REGISTRY"), installer.filePath(QStringLiteral("registry.sqlite3")));
        g_install->installed = run(QStringLiteral(VEXL_CMAKE_COMMAND),
                                   {QStringLiteral("--install"), QStringLiteral(VEXL_TEST_BINARY_DIR),
                                    QStringLiteral("--prefix"), first},
                                   &log, env) == 0;
        g_install->installLog = QString::fromLocal8Bit(log);
        // Moved once, as a user moves an unpacked installation: nothing of the first place may be
        // needed any more.
        g_install->prefix = g_install->dir.filePath(QStringLiteral("moved"));
        g_install->moved = g_install->installed && QDir().rename(first, g_install->prefix);
    }
    static void TearDownTestSuite()
    {
        delete g_install;
        g_install = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(g_install->installed) << qPrintable(g_install->installLog);
        ASSERT_TRUE(g_install->moved);
    }
};

TEST_F(Installed, PutsEachFileWhereADesktopLooksForIt)
{
    const QString programDir = g_install->path(kProgramDir);
    const QStringList files = {
        programDir + QStringLiteral("/rosary"),
        programDir + QStringLiteral("/rosary.hlp"),
        g_install->path(kBin + QStringLiteral("/vexl")),
        g_install->path(kLib + QStringLiteral("/libvexl10.so.1")),
        g_install->path(kLib + QStringLiteral("/libvexlrt.so.1")),
        g_install->path(kLib + QStringLiteral("/libvexlrt_ui.so.1")),
        g_install->path(kData + QStringLiteral("/vexl/messages.mdb")),
        g_install->path(kData + QStringLiteral("/applications/") + kAppId + QStringLiteral(".desktop")),
        g_install->path(kData + QStringLiteral("/metainfo/") + kAppId + QStringLiteral(".metainfo.xml")),
        g_install->path(kData + QStringLiteral("/icons/hicolor/scalable/apps/") + kAppId +
                        QStringLiteral(".svg")),
    };
    for (const QString &file : files)
        EXPECT_TRUE(QFileInfo(file).isFile()) << qPrintable(file);

    // bin/ holds a link to the program, relative, so it still leads there after the move.
    const QFileInfo link(g_install->path(kBin + QStringLiteral("/rosary")));
    EXPECT_TRUE(link.isSymLink());
    char target[4096] = {};
    const ssize_t length =
        ::readlink(QFile::encodeName(link.filePath()).constData(), target, sizeof target - 1);
    ASSERT_GT(length, 0);
    EXPECT_TRUE(QDir::isRelativePath(QFile::decodeName(target))) << target;
    EXPECT_EQ(link.canonicalFilePath(),
              QFileInfo(programDir + QStringLiteral("/rosary")).canonicalFilePath());

    // The theme's PNG sizes are real pictures of the size their folder names.
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString png = g_install->path(kData + QStringLiteral("/icons/hicolor/%1x%1/apps/").arg(size) +
                                            kAppId + QStringLiteral(".png"));
        const QImage icon(png);
        EXPECT_EQ(icon.size(), QSize(size, size)) << qPrintable(png);
        EXPECT_TRUE(icon.hasAlphaChannel()) << qPrintable(png);
    }
}

TEST_F(Installed, WritesNothingOutsideThePrefix)
{
    // Not the installing user's settings store, nor anything else of theirs: a program names its
    // message database itself when it starts.
    const QStringList written = filesUnder(g_install->installer.path());
    EXPECT_TRUE(written.isEmpty()) << qPrintable(written.join(QStringLiteral(", ")));
    EXPECT_FALSE(QFileInfo::exists(g_install->store->path()));
}

TEST_F(Installed, DesktopFilesPassTheDesktopsValidators)
{
    struct Check
    {
        const char *tool;
        QStringList args;
        QString file;
    };
    const Check checks[] = {
        {"desktop-file-validate",
         {},
         kData + QStringLiteral("/applications/") + kAppId + QStringLiteral(".desktop")},
        {"appstreamcli",
         {QStringLiteral("validate"), QStringLiteral("--no-net")},
         kData + QStringLiteral("/metainfo/") + kAppId + QStringLiteral(".metainfo.xml")},
    };
    for (const Check &check : checks) {
        const QString tool = QStandardPaths::findExecutable(QString::fromLatin1(check.tool));
        ASSERT_FALSE(tool.isEmpty()) << check.tool << " is not installed (scripts/deps.sh installs it)";
        QByteArray output;
        EXPECT_EQ(run(tool, check.args + QStringList{g_install->path(check.file)}, &output), 0)
            << check.tool << ":\n"
            << output.constData();
    }
}

TEST_F(Installed, TheMovedProgramStartsWithItsOwnFilesAndEndsCleanly)
{
    QTemporaryDir runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VEXL_REGISTRY"), g_install->store->path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    // Started the way the desktop entry starts it: through the link in bin/.
    QProcess rosary;
    rosary.setProcessEnvironment(env);
    rosary.start(g_install->path(kBin + QStringLiteral("/rosary")), {});
    ASSERT_TRUE(rosary.waitForStarted());
    ASSERT_TRUE(QTest::qWaitFor([&] { return handlesSignal(rosary.processId(), SIGTERM); }, 30000))
        << rosary.readAllStandardError().constData();

    // Its libraries are the moved installation's, not the build tree's nor the first place's.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(rosary.processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    const QString libDir = QFileInfo(g_install->path(kLib)).canonicalFilePath();
    int ours = 0;
    for (const QByteArray &line : mapped.split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0 || !line.contains("/libvexl")) continue;
        const QString file = QString::fromLocal8Bit(line.mid(slash));
        EXPECT_EQ(QFileInfo(file).canonicalPath(), libDir) << qPrintable(file);
        ++ours;
    }
    EXPECT_GT(ours, 0) << "no library of the installation is mapped";

    // Ended as a logout ends it. The greeting picture is up only after the help file was taken at
    // load (a missing one ends the program with its error and saves nothing), so a saved session
    // shows the load went through.
    ::kill(static_cast<pid_t>(rosary.processId()), SIGTERM);
    ASSERT_TRUE(rosary.waitForFinished(30000));
    EXPECT_EQ(rosary.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(rosary.exitCode(), 0) << rosary.readAllStandardError().constData();
    for (const char *name : {"windowstates", "rosarystate", "lastbead", "whichmystery"})
        EXPECT_TRUE(vexl::testing::storedDefault(QString::fromLatin1(name)).has_value()) << name;

    // Installing named no database; the moved program named its own.
    const QString database = g_install->path(kData + QStringLiteral("/vexl/messages.mdb"));
    EXPECT_EQ(vexl::registeredMessageDatabase(), QFileInfo(database).canonicalFilePath());

    // And the moved `vexl` command answers from that database.
    QProcess vexl;
    vexl.setProcessEnvironment(env);
    vexl.start(g_install->path(kBin + QStringLiteral("/vexl")),
               {QStringLiteral("CVEXL"), QStringLiteral("WindowsErrorMessage"), QStringLiteral("2")});
    ASSERT_TRUE(vexl.waitForFinished(30000));
    EXPECT_EQ(vexl.exitCode(), 0) << vexl.readAllStandardError().constData();
    // The first line is the answer; the by-reference argument follows it.
    const QByteArray answer = vexl.readAllStandardOutput().split('\n').value(0);
    EXPECT_EQ(answer.toStdString(), strerrordesc_np(2));
}

} // namespace
