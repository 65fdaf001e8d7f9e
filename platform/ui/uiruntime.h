// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

// What the widget part of the run-time offers the library and the programs: each call makes one of
// its services the default of the process. The services themselves stay inside the run-time.
namespace vexl {

// The Qt message boxes and choosers while a QApplication runs. Every program with windows calls it
// once, after making its QApplication.
void useQtDialogs();

// The Qt help engine and its windows whenever a QApplication runs.
void useQtHelp();

// The desktop's other windows found, titled and closed through X11; without an X display there are
// none. Needs no QApplication.
void useX11Windows();

} // namespace vexl
