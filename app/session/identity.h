// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/app/application.h"

namespace rosary {

// Who the program is to the library: title, version 6.0, revision 25, and its version texts.
vexl::Application::Identity programIdentity();

// One line on standard error, headed with the program's name ("rosary: ..."), written at once.
void SayOnStandardError(const QString &line);

} // namespace rosary
