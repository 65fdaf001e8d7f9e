// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vexl/frmdummy.h"

#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// Checks that the shared frmDummy window starts hidden, that a close is refused and only hides it,
// that the same instance keeps its text, and that its text box fills the window after a resize.
TEST(frmDummyWindow, ClosingOnlyHidesItAndKeepsItsText)
{
    vexl::frmDummy &w = vexl::frmDummy::instance();
    EXPECT_FALSE(w.isVisible()) << "loaded hidden";
    w.Text1()->setPlainText(QStringLiteral("log line"));
    w.show();
    EXPECT_FALSE(w.close()) << "the close is cancelled";
    EXPECT_FALSE(w.isVisible());
    // The same object must come back after the close, so the text set before it is still there
    // when shown again.
    EXPECT_EQ(&vexl::frmDummy::instance(), &w);
    w.show();
    EXPECT_EQ(w.Text1()->toPlainText(), QStringLiteral("log line"));
    w.resize(300, 200);
    EXPECT_EQ(w.Text1()->geometry(), QRect(0, 0, 300, 200));
    w.hide();
}

} // namespace
