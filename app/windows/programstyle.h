// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QProxyStyle>

namespace rosary {

// Qt's Fusion style as it stands, but for the arrow of the menu bar's extension button, which every
// menu bar makes when it is created. Fusion takes it from Qt's own PNG files by file name, and Qt
// then asks every image plug-in installed (SVG, GIF, ICO and any other) whether it reads the file
// before it takes its own PNG reader: loading them all took 4 to 6 ms of every start. Here
// the same files are read as PNG straight away.
class ProgramStyle : public QProxyStyle
{
public:
    ProgramStyle();
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Puts the style in place when the application's style is Fusion; any other style (chosen by
    // the desktop or with -style) is left as it is.
    static void useWhereFusion();

private:
    mutable QIcon m_extensionArrow[2]; // left to right, right to left
};

} // namespace rosary
