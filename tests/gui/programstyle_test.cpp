// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/programstyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>
#include <memory>

namespace rosary {
namespace {

// The program's style answers the menu bar's extension arrow with Fusion's own pictures, in both
// directions, at every size Fusion has, and leaves every other standard icon to Fusion.
TEST(ProgramStyle, ExtensionArrowIsFusionsOwn)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("fusion")));
    ASSERT_TRUE(fusion);
    ProgramStyle program;
    // The application's direction is put back however the loop ends.
    struct DirectionKept
    {
        Qt::LayoutDirection before = QGuiApplication::layoutDirection();
        ~DirectionKept() { QGuiApplication::setLayoutDirection(before); }
    } kept;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction);
        QGuiApplication::setLayoutDirection(direction);
        const QIcon expected = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        const QIcon shown = program.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        ASSERT_FALSE(expected.availableSizes().isEmpty());
        EXPECT_EQ(shown.availableSizes(), expected.availableSizes());
        for (const QSize size : expected.availableSizes()) {
            SCOPED_TRACE(size.width());
            EXPECT_EQ(shown.pixmap(size).toImage(), expected.pixmap(size).toImage());
        }
    }
    QGuiApplication::setLayoutDirection(kept.before);
    for (const QStyle::StandardPixmap other :
         {QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_DialogOkButton}) {
        EXPECT_EQ(program.standardIcon(other).pixmap(16).toImage(),
                  fusion->standardIcon(other).pixmap(16).toImage())
            << other;
    }
}

} // namespace
} // namespace rosary
