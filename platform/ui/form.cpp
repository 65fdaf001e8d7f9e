// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/ui/form.h"

namespace vexl {

const DispatchTable &Form::dispatchTable() const
{
    static const DispatchTable table = Members<Form>(QStringLiteral("Form")).table();
    return table;
}

void Form::placeTopMost()
{
    QWidget *window = m_window;
    if (!window) return;
    // Changing the flags makes the window anew, and the window system may place it anew: it goes
    // back where it was, at its size.
    const QRect geometry = window->geometry();
    if (!window->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->show();
    window->setGeometry(geometry);
    window->raise();
}

} // namespace vexl
