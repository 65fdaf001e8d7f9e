// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/identity.h"

#include <cstdio>

namespace rosary {

// Fields not set here are left as the Identity type's own initial values.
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

void SayOnStandardError(const QString &line)
{
    // The line is turned into the locale's 8-bit encoding for the C stream; the flush puts it out
    // before anything that follows.
    std::fprintf(stderr, "rosary: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace rosary
