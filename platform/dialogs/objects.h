// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/variant/dispatch.h"

#include <QString>

namespace vexl {

// A window of the windowing toolkit as an object that members taking "a form" receive. The
// widget behind it lives in the run-time's widget part (Form, platform/ui).
class ToolkitWindow : public Object
{
public:
    // Holds the window above every window that is not top-most, where it is and at its size,
    // and shows it.
    virtual void placeTopMost() = 0;
};

// The standard font object: name, size in points and the four styles.
class StdFont : public Object
{
public:
    const DispatchTable &dispatchTable() const override;

    QString Name() const { return m_name; }
    void setName(const QString &v) { m_name = v; }
    double Size() const { return m_size; }
    void setSize(double v) { m_size = v; }
    bool Bold() const { return m_bold; }
    void setBold(bool v) { m_bold = v; }
    bool Italic() const { return m_italic; }
    void setItalic(bool v) { m_italic = v; }
    bool Underline() const { return m_underline; }
    void setUnderline(bool v) { m_underline = v; }
    bool Strikethrough() const { return m_strikethrough; }
    void setStrikethrough(bool v) { m_strikethrough = v; }

private:
    QString m_name = QStringLiteral("Sans Serif");
    double m_size = 9;
    bool m_bold = false;
    bool m_italic = false;
    bool m_underline = false;
    bool m_strikethrough = false;
};

} // namespace vexl
