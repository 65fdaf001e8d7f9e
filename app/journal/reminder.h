// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTime>
#include <array>
#include <optional>

namespace rosary {

// The daily reminder: a time of day and the days of the week it comes on (Monday first).
struct ReminderChoice
{
    QTime time;
    std::array<bool, 7> days{};

    bool isSet() const;
    // "Mon,Wed,Fri", as systemd's calendar and our own command line write them.
    QString dayList() const;
    friend bool operator==(const ReminderChoice &, const ReminderChoice &) = default;
};

// The reminder runs `program --remind` through the desktop's own machinery; nothing of ours stays
// running. With a systemd user instance: a timer and its service in $XDG_CONFIG_HOME/systemd/user,
// enabled when set and removed when cleared. Without one: an XDG autostart entry that checks at
// login whether a chosen day's hour has passed with today's rosary still to pray.
namespace reminder {

inline constexpr char16_t UnitName[] = u"rosary-reminder";

// A day of the week (1 Monday to 7 Sunday) as the files and the command line write it: "Mon".
QString DayName(int dayOfWeek);

// $XDG_CONFIG_HOME/systemd/user and $XDG_CONFIG_HOME/autostart (~/.config when unset).
QString UnitFolder();
QString AutostartFolder();

// The files' contents. `program` is quoted for the file it goes into, so a path with spaces, quotes
// or percent signs stays one argument.
QString TimerUnit(const ReminderChoice &choice);
QString ServiceUnit(const QString &program);
QString AutostartEntry(const QString &program, const ReminderChoice &choice);

enum class Way { None, Timer, Autostart };
struct Outcome
{
    Way way = Way::None;
    bool ok = true;
    QString message; // for the window: what the reminder does now, or why it could not be set
};

// Writes the timer and the service and enables the timer; where no systemd user instance
// answers, writes the autostart entry instead and says that reminders at their hour need a
// session manager. A previous reminder of the other kind goes.
Outcome Set(const ReminderChoice &choice, const QString &program);
// Disables and removes whatever reminder is set.
Outcome Clear();
// The reminder set now, read back from its files.
std::optional<ReminderChoice> Current();
Way CurrentWay();

} // namespace reminder

} // namespace rosary
