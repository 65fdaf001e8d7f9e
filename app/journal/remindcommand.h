// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

namespace rosary {

// Whether the command line asks for the reminder (`rosary --remind ...`).
bool IsRemindCommand(int argc, char **argv);

// `rosary --remind [--days=Mon,Wed] [--after=HH:MM]`: unless today's rosary is prayed already (or
// today is not one of `--days`, or it is not yet `--after`), the desktop shows "Time to pray the
// rosary - today's mysteries: Joyful" through the freedesktop notification service, with an
// action that starts the program (a program already running comes to the front). It stays only
// until the notification is answered or closed, then ends. Answers the exit code: 0, or 1 when
// no notification service answers. `installTranslations`, called once the application object
// exists, installs the windows' translations and answers their language ("" for English): the
// notification speaks the language the windows speak.
int RunReminder(int argc, char **argv, const std::function<QString()> &installTranslations);

} // namespace rosary
