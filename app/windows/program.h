#pragma once

#include <functional>

class QWidget;

namespace rosary {

class RosaryApplication;

// The whole program on `qapp`: one rosary per user, the library and the settings, the main window
// until it is closed, the library released. `shown` runs once the main window has been shown
// (the benchmarks close it from there). Answers the exit code.
int runRosary(RosaryApplication &qapp, const std::function<void(QWidget &mainWindow)> &shown = {});

} // namespace rosary
