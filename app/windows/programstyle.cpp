// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/programstyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>

namespace rosary {

namespace {
// The style's name, matched without regard to case.
const QString Fusion = QStringLiteral("fusion");
}

ProgramStyle::ProgramStyle() : QProxyStyle(Fusion) {}

void ProgramStyle::useWhereFusion()
{
    // Any other style, whether chosen by the desktop or with -style, is left in place.
    if (QApplication::style()->name().compare(Fusion, Qt::CaseInsensitive) == 0)
        QApplication::setStyle(new ProgramStyle);
}

QIcon ProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    // Only the extension arrow is served from here; every other icon comes from Fusion unchanged.
    if (standardIcon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The direction as Fusion takes it.
    const bool rtl =
        option ? option->direction == Qt::RightToLeft : QGuiApplication::layoutDirection() == Qt::RightToLeft;
    // There is one cache per direction, filled on first use; the member is mutable because this
    // method is const.
    QIcon &icon = m_extensionArrow[rtl ? 1 : 0];
    if (icon.isNull()) {
        const QString stem =
            rtl ? QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-rtl-%1.png")
                : QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png");
        // Adding three sizes lets QIcon pick the one nearest to the size requested.
        for (const int size : {8, 16, 32}) {
            QImageReader reader(stem.arg(size), "png");
            // With detection off, the reader uses PNG directly instead of asking every installed
            // image plug-in.
            reader.setAutoDetectImageFormat(false);
            const QImage image = reader.read();
            if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    // Should a later Qt keep the arrow elsewhere, its own answer stands.
    return icon.isNull() ? QProxyStyle::standardIcon(standardIcon, option, widget) : icon;
}

} // namespace rosary
