// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The daily reminder: its timer and service as systemd reads them, its autostart entry where no
// systemd user instance runs, and `rosary --remind` against a notification service of the test's
// own on a private session bus.

#include "journal/journal.h"
#include "journal/reminder.h"
#include "support/fixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rosary;

namespace {

const QString kRosary = QStringLiteral(VEXL_TEST_BINARY_DIR "/app/rosary");
const QString kServer = QStringLiteral(VEXL_SOURCE_DIR "/tests/gui/notification_server.py");
const QString kPython = QStringLiteral("/usr/bin/python3");

struct Ran
{
    int code = -1;
    QString out;
    QString err;
};

Ran run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Ran ran;
    if (!process.waitForStarted() || !process.waitForFinished(120000)) return ran;
    ran.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    ran.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    ran.err = QString::fromLocal8Bit(process.readAllStandardError());
    return ran;
}

void writeText(const QString &path, const QString &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

ReminderChoice choice(QTime time, std::initializer_list<int> days)
{
    ReminderChoice c;
    c.time = time;
    for (int d : days)
        c.days[size_t(d)] = true;
    return c;
}

class ReminderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
        QDir().mkpath(m_dir.filePath(QStringLiteral("run")));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", m_savedConfig); }

    // A program at a path with a space and a percent sign, which every file must keep as one
    // argument.
    QString awkwardProgram()
    {
        const QString folder = m_dir.filePath(QStringLiteral("my prayers 100%"));
        QDir().mkpath(folder);
        const QString program = folder + QStringLiteral("/rosary");
        QFile::link(kRosary, program);
        return program;
    }

    QTemporaryDir m_dir;
    QByteArray m_savedConfig;
};

// The timer and the service as `systemd-analyze verify` reads them: no complaint, and the command
// it checks is the program itself, quoting and all.
TEST_F(ReminderTest, TimerAndServiceAreUnitsSystemdAccepts)
{
    const QString analyze = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (analyze.isEmpty()) GTEST_SKIP() << "systemd-analyze is not installed (Debian package systemd)";
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Its user mode needs a runtime folder of the user's; the test's own does.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
    const QString units = m_dir.filePath(QStringLiteral("units"));
    const QString program = awkwardProgram();
    const auto verify = [&](const ReminderChoice &c) {
        writeText(units + QStringLiteral("/rosary-reminder.timer"), reminder::TimerUnit(c));
        writeText(units + QStringLiteral("/rosary-reminder.service"), reminder::ServiceUnit(program));
        return run(analyze,
                   {QStringLiteral("verify"), QStringLiteral("--user"),
                    units + QStringLiteral("/rosary-reminder.timer"),
                    units + QStringLiteral("/rosary-reminder.service")},
                   env);
    };
    // A unit systemd cannot take must fail the check here, or the check itself does not work.
    writeText(units + QStringLiteral("/probe.timer"),
              QStringLiteral("[Timer]\nOnCalendar=Mox *-*-* 07:00\n"));
    const Ran probe = run(
        analyze, {QStringLiteral("verify"), QStringLiteral("--user"), units + QStringLiteral("/probe.timer")},
        env);
    QFile::remove(units + QStringLiteral("/probe.timer"));
    if (probe.err.contains(QStringLiteral("Failed to initialize manager")) || probe.code == -1)
        GTEST_SKIP() << "systemd-analyze cannot run here: " << probe.err.toStdString();
    ASSERT_NE(probe.code, 0) << "a bad calendar passes the check";

    const ReminderChoice cases[] = {
        choice(QTime(7, 30), {0, 2, 4}),
        choice(QTime(0, 0), {6}),
        choice(QTime(23, 59), {0, 1, 2, 3, 4, 5, 6}),
    };
    for (const ReminderChoice &c : cases) {
        SCOPED_TRACE(reminder::TimerUnit(c).toStdString());
        const Ran ran = verify(c);
        EXPECT_EQ(ran.code, 0);
        EXPECT_EQ(ran.err.toStdString(), "");
    }
    // A service naming a program that is not there is refused: the check reads the command.
    writeText(units + QStringLiteral("/rosary-reminder.service"),
              reminder::ServiceUnit(m_dir.filePath(QStringLiteral("none/rosary"))));
    const Ran missing = run(analyze,
                            {QStringLiteral("verify"), QStringLiteral("--user"),
                             units + QStringLiteral("/rosary-reminder.service")},
                            env);
    EXPECT_NE(missing.code, 0);
}

// Set writes the reminder the desktop can run: here, without a systemd user instance, the
// autostart entry (a valid desktop entry whose command is the program, --remind, the days and the
// hour), saying that reminders at their hour need a session manager; with one, the timer. Read
// back as set; Clear takes it all away.
TEST_F(ReminderTest, SetWritesWhatTheDesktopRunsAndClearRemovesIt)
{
    const QString program = awkwardProgram();
    const ReminderChoice wanted = choice(QTime(6, 45), {0, 3, 6});
    EXPECT_FALSE(reminder::Set(ReminderChoice{}, program).ok) << "no time or no day";
    EXPECT_EQ(reminder::CurrentWay(), reminder::Way::None);

    const reminder::Outcome outcome = reminder::Set(wanted, program);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(reminder::Current(), wanted);
    EXPECT_EQ(reminder::CurrentWay(), outcome.way);
    const QString config = m_dir.filePath(QStringLiteral("config"));
    if (outcome.way == reminder::Way::Timer) {
        EXPECT_TRUE(QFile::exists(config + QStringLiteral("/systemd/user/rosary-reminder.timer")));
        EXPECT_TRUE(QFile::exists(config + QStringLiteral("/systemd/user/rosary-reminder.service")));
    } else {
        ASSERT_EQ(outcome.way, reminder::Way::Autostart);
        EXPECT_TRUE(outcome.message.contains(QStringLiteral("need a session manager")))
            << outcome.message.toStdString();
        EXPECT_FALSE(QFile::exists(config + QStringLiteral("/systemd/user/rosary-reminder.timer")));
        const QString entry = config + QStringLiteral("/autostart/rosary-reminder.desktop");
        ASSERT_TRUE(QFile::exists(entry));
        const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (!validate.isEmpty()) {
            const Ran valid = run(validate, {entry});
            EXPECT_EQ(valid.code, 0) << valid.out.toStdString() << valid.err.toStdString();
        }
        // The command as a desktop splits it: GLib reads the entry and its Exec key.
        const Ran argv =
            run(kPython,
                {QStringLiteral("-c"),
                 QStringLiteral("import sys, json\n"
                                "from gi.repository import GLib\n"
                                "k = GLib.KeyFile(); k.load_from_file(sys.argv[1], GLib.KeyFileFlags.NONE)\n"
                                "ok, argv = GLib.shell_parse_argv(k.get_string('Desktop Entry', "
                                "'Exec').replace('%%', '%'))\n"
                                "print(json.dumps(argv))"),
                 entry});
        ASSERT_EQ(argv.code, 0) << argv.err.toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(argv.out.toUtf8()).array(),
                  QJsonArray({program, QStringLiteral("--remind"), QStringLiteral("--days=Mon,Thu,Sun"),
                              QStringLiteral("--after=06:45")}));
    }

    // Set again with other days replaces it.
    const ReminderChoice other = choice(QTime(21, 0), {5});
    ASSERT_TRUE(reminder::Set(other, program).ok);
    EXPECT_EQ(reminder::Current(), other);

    const reminder::Outcome cleared = reminder::Clear();
    EXPECT_TRUE(cleared.ok) << cleared.message.toStdString();
    EXPECT_EQ(reminder::CurrentWay(), reminder::Way::None);
    EXPECT_FALSE(reminder::Current().has_value());
    EXPECT_TRUE(QDir(config + QStringLiteral("/autostart")).isEmpty());
}

// `rosary --remind` on a private session bus whose notification service is the test's own.
class RemindCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty())
            GTEST_SKIP() << "dbus-run-session is not installed (Debian package dbus)";
        if (run(kPython, {QStringLiteral("-c"), QStringLiteral("import dbus, gi")}).code != 0)
            GTEST_SKIP() << "python3-dbus or python3-gi is not installed";
        QDir().mkpath(m_dir.filePath(QStringLiteral("run")));
        QFile::setPermissions(m_dir.filePath(QStringLiteral("run")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString dataHome() const { return m_dir.filePath(QStringLiteral("data")); }

    // Runs `rosary --remind EXTRA` at `now` on a private bus, on a desktop of `locale`, the service
    // answering `answer` (--invoke or --dismiss); what the service saw.
    QJsonObject remind(const QString &now, const QString &answer, const QStringList &extra = {},
                       const QString &locale = QStringLiteral("en_US.UTF-8"))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), locale);
        env.insert(QStringLiteral("LANG"), locale);
        env.remove(QStringLiteral("LANGUAGE"));
        env.insert(QStringLiteral("VEXL_CLOCK"), now);
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("VEXL_REGISTRY"), m_store.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        const QString out = m_dir.filePath(QStringLiteral("seen.json"));
        QFile::remove(out);
        const Ran ran = run(QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")),
                            QStringList{QStringLiteral("--"), kPython, kServer, QStringLiteral("--out"), out,
                                        answer, QStringLiteral("--"), kRosary, QStringLiteral("--remind")} +
                                extra,
                            env);
        EXPECT_EQ(ran.code, 0) << ran.err.toStdString();
        QFile file(out);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << ran.err.toStdString();
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    QTemporaryDir m_dir;
    vexl::testing::TempStore m_store;
};

// The words of a text, in lower case.
QSet<QString> wordsOf(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QSet<QString> words;
    for (auto it = word.globalMatch(text.toLower()); it.hasNext();)
        words << it.next().captured();
    return words;
}

// A day not yet prayed: the notification names today's mysteries and offers the action that
// starts the program, in the desktop's language; taking it starts the program, closing it starts
// nothing.
TEST_F(RemindCommandTest, NotifiesWithTodaysMysteriesAndTheActionStartsTheProgram)
{
    // Monday 9 March 2026: the Joyful Mysteries.
    const QJsonObject invoked = remind(QStringLiteral("2026-03-09T07:30:00"), QStringLiteral("--invoke"));
    EXPECT_EQ(invoked[QStringLiteral("exit")].toInt(-1), 0);
    const QJsonArray sent = invoked[QStringLiteral("notifications")].toArray();
    ASSERT_EQ(sent.size(), 1);
    const QJsonObject n = sent[0].toObject();
    const QString english = QStringLiteral("Time to pray the rosary - today's mysteries: Joyful");
    const QString englishAction = QStringLiteral("Pray the Rosary");
    EXPECT_EQ(n[QStringLiteral("summary")].toString(), english);
    EXPECT_EQ(n[QStringLiteral("app_name")].toString(), QStringLiteral("Ruvovodi"));
    const QJsonArray actions = n[QStringLiteral("actions")].toArray();
    ASSERT_GE(actions.size(), 2);
    EXPECT_EQ(actions[0].toString(), QStringLiteral("default"));
    EXPECT_EQ(actions[1].toString(), englishAction);
    EXPECT_EQ(n[QStringLiteral("hints")].toObject()[QStringLiteral("desktop-entry")].toString(),
              QStringLiteral(ROSARY_APP_ID));
    // The action started the program itself, with no arguments.
    const QJsonArray started = invoked[QStringLiteral("started")].toArray();
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].toArray(), QJsonArray{QFileInfo(kRosary).canonicalFilePath()});

    const QJsonObject dismissed = remind(QStringLiteral("2026-03-09T07:30:00"), QStringLiteral("--dismiss"));
    EXPECT_EQ(dismissed[QStringLiteral("exit")].toInt(-1), 0);
    EXPECT_EQ(dismissed[QStringLiteral("notifications")].toArray().size(), 1);
    EXPECT_TRUE(dismissed[QStringLiteral("started")].toArray().isEmpty());

    // On a desktop of another language the text and the action are in it, no English word left,
    // and the set is named as the windows name it.
    const struct
    {
        const char *locale;
        const char *set;
    } languages[] = {
        {"es_ES.UTF-8", "Misterios gozosos"},
        {"pl_PL.UTF-8", "Tajemnice radosne"},
        {"de_DE.UTF-8", "Freudenreiche Geheimnisse"},
    };
    const QSet<QString> englishWords = wordsOf(english + u' ' + englishAction);
    for (const auto &language : languages) {
        SCOPED_TRACE(language.locale);
        const QJsonObject seen = remind(QStringLiteral("2026-03-09T07:30:00"), QStringLiteral("--dismiss"),
                                        {}, QString::fromLatin1(language.locale));
        const QJsonArray translated = seen[QStringLiteral("notifications")].toArray();
        ASSERT_EQ(translated.size(), 1);
        const QString summary = translated[0].toObject()[QStringLiteral("summary")].toString();
        const QJsonArray offered = translated[0].toObject()[QStringLiteral("actions")].toArray();
        ASSERT_GE(offered.size(), 2);
        const QString action = offered[1].toString();
        EXPECT_TRUE(summary.contains(QString::fromUtf8(language.set))) << summary.toStdString();
        EXPECT_FALSE(action.isEmpty());
        const QSet<QString> left = wordsOf(summary + u' ' + action) & englishWords;
        EXPECT_TRUE(left.isEmpty()) << summary.toStdString() << " | " << action.toStdString();
    }
}

// The user's schedule decides the mysteries named: with the Luminous schedule, Thursday's.
TEST_F(RemindCommandTest, TheMysteriesFollowTheUsersSchedule)
{
    ASSERT_TRUE(vexl::testing::storeDefault(QStringLiteral("luminousschedule"),
                                            vexl::store::ValueType::Number, QByteArray::fromHex("ffffffff")));
    // Thursday 12 March 2026.
    const QJsonObject seen = remind(QStringLiteral("2026-03-12T18:00:00"), QStringLiteral("--dismiss"));
    const QJsonArray sent = seen[QStringLiteral("notifications")].toArray();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].toObject()[QStringLiteral("summary")].toString(),
              QStringLiteral("Time to pray the rosary - today's mysteries: Luminous"));
}

// Nothing is sent on a day already prayed, on a day not chosen, or at login before the hour.
TEST_F(RemindCommandTest, NothingOnADayAlreadyPrayedOrNotChosen)
{
    {
        Journal journal(dataHome() + QStringLiteral("/rosary/journal.sqlite3"));
        ASSERT_TRUE(
            journal.add({QDateTime(QDate(2026, 3, 9), QTime(6, 10)), RosaryKind::Chaplet, 0, 12, {}, 0}));
    }
    const struct
    {
        const char *what;
        const char *now;
        QStringList extra;
    } cases[] = {
        {"prayed this morning", "2026-03-09T07:30:00", {}},
        {"a day not chosen", "2026-03-10T07:30:00", {QStringLiteral("--days=Mon,Wed")}},
        {"before the hour",
         "2026-03-11T07:29:00",
         {QStringLiteral("--days=Mon,Wed"), QStringLiteral("--after=07:30")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const QJsonObject seen = remind(QString::fromLatin1(c.now), QStringLiteral("--invoke"), c.extra);
        EXPECT_EQ(seen[QStringLiteral("exit")].toInt(-1), 0);
        EXPECT_TRUE(seen[QStringLiteral("notifications")].toArray().isEmpty());
        EXPECT_TRUE(seen[QStringLiteral("started")].toArray().isEmpty());
    }
    // The day after, at the hour of a chosen day: reminded.
    const QJsonObject next = remind(QStringLiteral("2026-03-11T07:30:00"), QStringLiteral("--dismiss"),
                                    {QStringLiteral("--days=Mon,Wed"), QStringLiteral("--after=07:30")});
    EXPECT_EQ(next[QStringLiteral("notifications")].toArray().size(), 1);
}

} // namespace
