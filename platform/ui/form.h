// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/dialogs/objects.h"

#include <QPointer>
#include <QWidget>

namespace vexl {

// A toolkit window handed to library members that take a form.
class Form : public ToolkitWindow
{
public:
    explicit Form(QWidget *window) : m_window(window) {}
    const DispatchTable &dispatchTable() const override;

    QWidget *window() const { return m_window; }
    void placeTopMost() override;

private:
    QPointer<QWidget> m_window;
};

} // namespace vexl
