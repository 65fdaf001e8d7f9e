// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/remindcommand.h"
#include "platform/app/application.h"
#include "platform/texttospeech/qtspeech.h"
#include "windows/application.h"
#include "windows/program.h"
#include "windows/translations.h"

int main(int argc, char **argv)
{
    // Answered before anything starts: no display, no settings, no lock.
    if (const std::optional<int> answered = rosary::answerCommandLine(argc, argv)) return *answered;
    // A session without a runtime folder gets a private one, instead of Qt's warning at every start.
    vexl::Application::provideRuntimeFolder();
    // Run by the daily reminder's timer: a notification, no window.
    if (rosary::IsRemindCommand(argc, argv))
        return rosary::RunReminder(argc, argv, [] { return rosary::InstallTranslations(QLocale::system()); });
    rosary::RosaryApplication qapp(argc, argv);
    return rosary::runRosary(qapp, {}, [] { return std::make_unique<vexl::speech::BackgroundSpeech>(); });
}
