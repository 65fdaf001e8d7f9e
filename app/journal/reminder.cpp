// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/reminder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>

namespace rosary {

namespace {

// The short English day names that systemd's calendar uses, Monday first. DayName maps 1..7 onto
// these indexes, and dayList and parseChoice rely on the same order.
const char16_t *const kDayNames[] = {u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat", u"Sun"};

QString configHome()
{
    // Both the systemd unit folder and the autostart folder are built on this one root, so Set,
    // Clear and Current all look in the same place.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

// Every path and the unit name handed to systemctl are built from this stem, so the timer, the
// service and the autostart entry share one base name.
QString name()
{
    return QString::fromUtf16(reminder::UnitName);
}

QString timerPath()
{
    return reminder::UnitFolder() + u'/' + name() + QStringLiteral(".timer");
}

QString servicePath()
{
    return reminder::UnitFolder() + u'/' + name() + QStringLiteral(".service");
}

QString autostartPath()
{
    return reminder::AutostartFolder() + u'/' + name() + QStringLiteral(".desktop");
}

// One argument of systemd's ExecStart: in double quotes with C escapes; a percent sign starts a
// specifier there, so it is doubled.
QString systemdQuoted(const QString &argument)
{
    // Example: the path /opt/a"b%c becomes "/opt/a\"b%%c". The quote gets a backslash, and the
    // percent sign is doubled so systemd does not expand it.
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'\\') quoted += u'\\';
        if (c == u'%') quoted += u'%';
        quoted += c;
    }
    return u'"' + quoted + u'"';
}

// One argument of a desktop entry's Exec key: in double quotes, with ", `, $ and \ escaped by a
// backslash; the entry's own string escaping then doubles every backslash, and % becomes %%.
QString desktopQuoted(const QString &argument)
{
    // Example: a$b becomes "a\\$b". The single backslash that Exec quoting needs is doubled by the
    // entry's string escaping. For the same reason, a literal backslash ends up as four.
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'\\')
            quoted += QStringLiteral("\\\\\\\\");
        else if (c == u'"' || c == u'`' || c == u'$')
            quoted += QStringLiteral("\\\\") + c;
        else if (c == u'%')
            quoted += QStringLiteral("%%");
        else
            quoted += c;
    }
    return u'"' + quoted + u'"';
}

bool writeFile(const QString &path, const QString &text)
{
    // The folder is created first because the save file is written next to its target. The result
    // of mkpath is ignored; a missing folder then shows up as a failed open.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // The text goes to a temporary file that replaces path only at commit, so a failed open or
    // write leaves any earlier file as it was. If write returns -1, the chain stops before commit.
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0 && file.commit();
}

QString readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as an empty string, which neither of Current's patterns
    // matches.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Runs `systemctl --user ARGS`; true when it succeeded. No shell: the arguments are fixed words.
bool systemctl(const QStringList &arguments, QString *error = nullptr)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (program.isEmpty()) {
        if (error) *error = QStringLiteral("systemctl is not installed");
        return false;
    }
    QProcess process;
    // --user always goes first, so every command acts on the user's own service manager.
    process.start(program, QStringList{QStringLiteral("--user")} + arguments);
    // The wait lasts at most 30 seconds. On timeout, the process is killed and waited for before
    // returning, so it is not left running when QProcess is destroyed.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        if (error) *error = QStringLiteral("systemctl did not answer");
        return false;
    }
    // A crash counts as failure. Otherwise the error is systemctl's stderr, which may be empty;
    // Set then uses a message of its own.
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0) return true;
    if (error) *error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return false;
}

std::optional<ReminderChoice> parseChoice(const QString &days, const QString &time)
{
    ReminderChoice choice;
    // A time that is not exactly HH:mm gives an invalid QTime, which isSet rejects.
    choice.time = QTime::fromString(time, QStringLiteral("HH:mm"));
    // Names that are not one of the seven are ignored, and a repeated name sets the same flag
    // again. Example: "Mon,Fri" with "07:30" sets days[0] and days[4].
    for (const QString &day : days.split(u',', Qt::SkipEmptyParts))
        for (int i = 0; i < 7; ++i)
            if (day == reminder::DayName(i + 1)) choice.days[size_t(i)] = true;
    if (!choice.isSet()) return std::nullopt;
    return choice;
}

} // namespace

bool ReminderChoice::isSet() const
{
    // A reminder needs both parts: a time with no day, or days with no valid time, counts as
    // unset.
    return time.isValid() && std::any_of(days.begin(), days.end(), [](bool d) { return d; });
}

QString ReminderChoice::dayList() const
{
    QStringList names;
    // Walking the array by index keeps Monday-first order. Example: days[0] and days[2] give
    // "Mon,Wed".
    for (int i = 0; i < 7; ++i)
        if (days[size_t(i)]) names << reminder::DayName(i + 1);
    return names.join(u',');
}

namespace reminder {

QString DayName(int dayOfWeek)
{
    // Subtracting one turns the 1-based day of the week into an index: 1 gives "Mon" and 7 gives
    // "Sun".
    return QString::fromUtf16(kDayNames[dayOfWeek - 1]);
}

QString UnitFolder()
{
    return configHome() + QStringLiteral("/systemd/user");
}

QString AutostartFolder()
{
    return configHome() + QStringLiteral("/autostart");
}

QString TimerUnit(const ReminderChoice &choice)
{
    // Example: Mon and Fri at 07:30 give "OnCalendar=Mon,Fri *-*-* 07:30:00". Seconds are always
    // zero, and Current's pattern reads this line back.
    return QStringLiteral("[Unit]\n"
                          "Description=Daily reminder to pray the rosary\n"
                          "\n"
                          "[Timer]\n"
                          "OnCalendar=%1 *-*-* %2\n"
                          // A reminder missed while the computer was off comes when it is on again;
                          // the reminder itself says nothing once today's rosary is prayed.
                          "Persistent=true\n"
                          "AccuracySec=1min\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=timers.target\n")
        .arg(choice.dayList(), choice.time.toString(QStringLiteral("HH:mm:00")));
}

QString ServiceUnit(const QString &program)
{
    // The program becomes one quoted argument. --remind is a fixed word after it, which main
    // checks for before any window starts.
    return QStringLiteral("[Unit]\n"
                          "Description=Reminder to pray the rosary\n"
                          "\n"
                          "[Service]\n"
                          "Type=exec\n"
                          "ExecStart=%1 --remind\n")
        .arg(systemdQuoted(program));
}

QString AutostartEntry(const QString &program, const ReminderChoice &choice)
{
    // Exec carries the days and the time so that a run at login can decide for itself whether to
    // remind. Current reads them back from --days and --after.
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Rosary reminder\n"
                          "Comment=Reminds you to pray the rosary at login on the days you chose\n"
                          "Exec=%1 --remind --days=%2 --after=%3\n"
                          "NoDisplay=true\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(desktopQuoted(program), choice.dayList(), choice.time.toString(QStringLiteral("HH:mm")));
}

namespace {

// The days checked as the desktop names them ("Mon, Wed"); the files keep systemd's names.
QString shownDays(const ReminderChoice &choice)
{
    // The names come from the default locale and appear only in messages. The files keep DayName's
    // fixed names, which Current parses.
    const QLocale locale;
    QStringList names;
    for (int i = 0; i < 7; ++i)
        if (choice.days[size_t(i)]) names << locale.dayName(i + 1, QLocale::ShortFormat);
    return names.join(QStringLiteral(", "));
}

} // namespace

Outcome Set(const ReminderChoice &choice, const QString &program)
{
    // The messages are what the journal window shows, in the windows' language.
    if (!choice.isSet())
        return {Way::None, false,
                QCoreApplication::translate("rosary::Reminder", "Choose a time and at least one day.")};
    const QString timer = name() + QStringLiteral(".timer");
    // One reminder at a time: the entry of the other kind goes first.
    QFile::remove(autostartPath());
    // If either file cannot be written, systemctl is never called, and the message names the unit
    // folder.
    if (!writeFile(servicePath(), ServiceUnit(program)) || !writeFile(timerPath(), TimerUnit(choice)))
        return {Way::None, false,
                QCoreApplication::translate("rosary::Reminder", "The reminder could not be written to %1.")
                    .arg(UnitFolder())};
    QString error;
    // daemon-reload must come first so systemd sees the new or changed units before enabling them.
    // The && stops at the first failure, leaving that command's stderr in error.
    if (systemctl({QStringLiteral("daemon-reload")}, &error) &&
        systemctl({QStringLiteral("enable"), QStringLiteral("--now"), timer}, &error))
        return {Way::Timer, true,
                QCoreApplication::translate("rosary::Reminder", "The reminder comes at %1 on %2.")
                    .arg(choice.time.toString(QStringLiteral("HH:mm")), shownDays(choice))};
    // No systemd user instance: the files of a timer nobody runs would only mislead.
    QFile::remove(timerPath());
    QFile::remove(servicePath());
    // This is reached only after systemctl failed. error still holds the reason, which the message
    // below reports.
    if (!writeFile(autostartPath(), AutostartEntry(program, choice)))
        return {Way::None, false,
                QCoreApplication::translate("rosary::Reminder", "The reminder could not be written to %1.")
                    .arg(AutostartFolder())};
    return {Way::Autostart, true,
            QCoreApplication::translate(
                "rosary::Reminder",
                "No session manager runs timers here (%1), so the reminder comes when you log in on "
                "%2 after %3. Reminders at their hour need a session manager (a systemd user session).")
                .arg(error.isEmpty() ? QCoreApplication::translate("rosary::Reminder",
                                                                   "systemd's user instance does not answer")
                                     : error,
                     shownDays(choice), choice.time.toString(QStringLiteral("HH:mm")))};
}

Outcome Clear()
{
    // The check happens before removal: only a timer that existed gets disabled and reloaded, so
    // clearing an autostart reminder never calls systemctl. The results of systemctl are ignored.
    const bool timer = QFile::exists(timerPath());
    if (timer)
        systemctl({QStringLiteral("disable"), QStringLiteral("--now"), name() + QStringLiteral(".timer")});
    QFile::remove(timerPath());
    QFile::remove(servicePath());
    QFile::remove(autostartPath());
    if (timer) systemctl({QStringLiteral("daemon-reload")});
    // Success is judged only by whether the files are gone. CurrentWay then reports which kind is
    // left.
    if (QFile::exists(timerPath()) || QFile::exists(servicePath()) || QFile::exists(autostartPath()))
        return {
            CurrentWay(), false,
            QCoreApplication::translate("rosary::Reminder", "The reminder's files could not be removed.")};
    return {Way::None, true, QCoreApplication::translate("rosary::Reminder", "No reminder is set.")};
}

std::optional<ReminderChoice> Current()
{
    // The patterns are static, so each is compiled once. Example: "OnCalendar=Mon,Fri *-*-*
    // 07:30:00" captures "Mon,Fri" and "07:30"; the seconds are not captured.
    static const QRegularExpression onCalendar(
        QStringLiteral("^OnCalendar=([A-Za-z,]+) \\*-\\*-\\* (\\d\\d:\\d\\d)"),
        QRegularExpression::MultilineOption);
    // With the multiline option, ^ and $ match at each line's ends. The greedy .* passes over the
    // quoted program up to the last " --remind --days=".
    static const QRegularExpression exec(
        QStringLiteral("^Exec=.* --remind --days=([A-Za-z,]+) --after=(\\d\\d:\\d\\d)$"),
        QRegularExpression::MultilineOption);
    // The timer is tried first, as in CurrentWay. The first file that matches decides the result:
    // even if parseChoice rejects it, the autostart entry is not tried.
    for (const auto &[path, pattern] :
         {std::pair{timerPath(), &onCalendar}, std::pair{autostartPath(), &exec}}) {
        const QRegularExpressionMatch m = pattern->match(readFile(path));
        if (m.hasMatch()) return parseChoice(m.captured(1), m.captured(2));
    }
    return std::nullopt;
}

Way CurrentWay()
{
    // Only whether the file exists is checked, not whether systemd has the timer enabled.
    if (QFile::exists(timerPath())) return Way::Timer;
    if (QFile::exists(autostartPath())) return Way::Autostart;
    return Way::None;
}

} // namespace reminder

} // namespace rosary
