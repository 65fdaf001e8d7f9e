// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/speech/speech.h"

#include <functional>
#include <memory>

class QWidget;

namespace rosary {

class RosaryApplication;

// The whole program on `qapp`: one rosary per user, the library and the settings, the main window
// until it is closed, the library released. `shown` runs once the main window has been shown
// (the benchmarks close it from there). `speech` makes the speech engine the window reads with,
// the first time a user asks for speech; without it the speech items stay disabled.
// Answers the exit code.
int runRosary(RosaryApplication &qapp, const std::function<void(QWidget &mainWindow)> &shown = {},
              const std::function<std::unique_ptr<vexl::speech::Speech>()> &speech = {});

} // namespace rosary
