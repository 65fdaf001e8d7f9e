// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/identity.h"

namespace rosary {

vexl::Application::Identity programIdentity()
{
    vexl::Application::Identity id;
    id.title = QStringLiteral("RAZIVIRI60");
    id.major = 6;
    id.minor = 0;
    id.revision = 25;
    id.texts.productName = QStringLiteral("Ruvovodi");
    id.texts.fileDescription = QStringLiteral("Ruvovodi rosary prayer aid");
    return id;
}

} // namespace rosary
