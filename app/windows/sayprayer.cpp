// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/sayprayer.h"

#include "windows/frmextra.h"

namespace rosary {

void ShowExtraPrayer(frmExtra &extra, const QString &title, const QString &text)
{
    // The caption first: ResizeForm shows the window and returns only when it is closed.
    extra.setWindowTitle(title);
    ResizeForm(extra, text, true);
}

} // namespace rosary
