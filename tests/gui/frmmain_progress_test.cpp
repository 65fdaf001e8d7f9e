// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Show Progress": the line under the picture and the ring round the current bead, at every size
// and look, and a window that is pixel for pixel as before while it is off.

#include "engine/beadtable.h"
#include "engine/progress.h"
#include "picture/rosarydrawing.h"
#include "session/module1.h"
#include "support/fixtures.h"
#include "support/mainwindow.h"
#include "windows/frmmain.h"
#include "windows/rosarypicture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rosary;
using vexl::testing::hex;
using vexl::testing::openMainWindow;

namespace {

const QColor kOrange(255, 140, 0);

class FrmMainProgressTest : public vexl::testing::ProgramTest
{
protected:
    FrmMainProgressTest() : ProgramTest(QDateTime(QDate(2023, 3, 15), QTime(9, 30))) {}

    static void stepTo(frmMain &window, qint16 position)
    {
        // Forward, or back when the bead lies behind.
        const int item = position < window.engine().BeadNo() ? 1 : 0;
        while (window.engine().BeadNo() != position)
            window.mnuPrayer(item)->trigger();
        QApplication::processEvents();
    }
    // The pixels of the ring's area, in the picture as shown, that are near `colour`.
    static int pixelsNear(RosaryPicture &pic, const QRect &area, const QColor &colour)
    {
        const QImage image = pic.grab().toImage();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                        std::abs(c.blue() - colour.blue()) <
                    60)
                    ++count;
            }
        return count;
    }
    static QAction *showProgress(const frmMain &window)
    {
        return window.mnuWindow(MenuState::ShowProgressItem);
    }
};

// Off, nothing of it shows and the window is what it was; on, the window grows by the line, and
// off again it comes back pixel for pixel.
TEST_F(FrmMainProgressTest, OffTheWindowIsPixelForPixelAsBefore)
{
    frmMain window;
    openMainWindow(window);
    window.mnuBegin(0)->trigger();
    stepTo(window, 9);
    const QSize size = window.size();
    const QSize least = window.centralWidget()->minimumSize();
    const QImage before = window.centralWidget()->grab().toImage();
    EXPECT_FALSE(showProgress(window)->isChecked());
    EXPECT_FALSE(window.lblProgress()->isVisible());
    EXPECT_FALSE(window.picture()->ring().has_value());

    showProgress(window)->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(showProgress(window)->isChecked());
    EXPECT_TRUE(window.lblProgress()->isVisible());
    EXPECT_GT(window.size().height(), size.height());
    EXPECT_EQ(window.size() - size, window.centralWidget()->minimumSize() - least);
    // The line lies under the picture, inside the window.
    EXPECT_GE(window.lblProgress()->geometry().top(), window.picture()->geometry().bottom());
    EXPECT_LE(window.lblProgress()->geometry().bottom(), window.centralWidget()->height());
    EXPECT_NE(window.centralWidget()->grab().toImage(), before);

    showProgress(window)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(window.size(), size);
    EXPECT_FALSE(window.lblProgress()->isVisible());
    EXPECT_EQ(window.centralWidget()->grab().toImage(), before);
    window.close();
}

// The line and the ring follow every step, a new set of mysteries and a new mode, and leave with
// the rosary at its end.
TEST_F(FrmMainProgressTest, LineAndRingFollowStepsSetsAndModes)
{
    frmMain window;
    openMainWindow(window);
    showProgress(window)->trigger();
    EXPECT_FALSE(window.lblProgress()->isVisible()) << "no rosary shown yet";
    window.mnuBegin(0)->trigger();
    window.mnuBegin(7)->trigger(); // Sorrowful
    const RosaryGeometry layout = RosaryLayout();
    for (qint16 position = 1; position <= kLastBead; ++position) {
        SCOPED_TRACE(position);
        stepTo(window, position);
        EXPECT_EQ(window.lblProgress()->text(), ProgressText(RosaryKind::Normal, 2, position));
        EXPECT_EQ(window.lblProgress()->accessibleDescription(), window.lblProgress()->text());
        ASSERT_TRUE(window.picture()->ring().has_value());
        EXPECT_EQ(*window.picture()->ring(), layout.point(BeadTableRow(position)->BeadIndex));
    }
    stepTo(window, 26);
    EXPECT_EQ(window.lblProgress()->text(), QStringLiteral("Second Sorrowful Mystery - Hail Mary 7 of 10"));
    EXPECT_GT(pixelsNear(*window.picture(), window.picture()->ringArea(), kOrange), 10);
    window.mnuBegin(12)->trigger(); // Luminous
    EXPECT_EQ(window.lblProgress()->text(), QStringLiteral("Second Luminous Mystery - Hail Mary 7 of 10"));
    // The Chaplet shows its companion text at each step; it is closed as soon as it is up.
    QTimer answer;
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, &answer, [] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) modal->accept();
    });
    answer.start();
    window.mnuBegin(2)->trigger(); // at the same bead
    EXPECT_EQ(window.lblProgress()->text(),
              QStringLiteral("Second Decade - For the sake of His sorrowful Passion 7 of 10"));

    // The end of the rosary hides the picture, the line and the ring together.
    while (!window.engine().Finished())
        window.mnuPrayer(0)->trigger();
    answer.stop();
    EXPECT_TRUE(window.engine().Finished());
    EXPECT_FALSE(window.lblProgress()->isVisible());
    EXPECT_FALSE(window.picture()->ring().has_value());
    window.close();
}

// The ring stands out at every size and in both looks: orange on the dark picture, black on the
// white one, and it grows with the picture.
TEST_F(FrmMainProgressTest, RingShowsAtEverySizeAndInHighContrast)
{
    const struct
    {
        qint16 zoom;
        bool highContrast;
        QColor ring;
    } cases[] = {
        {100, false, kOrange},          {200, false, kOrange},          {300, false, kOrange},
        {100, true, QColor(Qt::black)}, {200, true, QColor(Qt::black)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.zoom << "% contrast " << c.highContrast);
        Module1::Options = {};
        frmMain window;
        openMainWindow(window);
        window.setZoom(c.zoom);
        window.setHighContrast(c.highContrast);
        window.setShowProgress(true);
        window.mnuBegin(0)->trigger();
        stepTo(window, 40);
        RosaryPicture &pic = *window.picture();
        const QRect area = pic.ringArea();
        // A ring all round: at least the length of its circle in pixels of its colour, over what
        // the picture has there without it.
        const int ringed = pixelsNear(pic, area, c.ring);
        pic.setRing(std::nullopt);
        const int bare = pixelsNear(pic, area, c.ring);
        EXPECT_GT(ringed - bare, int(2 * 3.14 * 6.5 * pic.scale())) << ringed << " against " << bare;
        // The text grows with the window.
        EXPECT_NEAR(window.lblProgress()->font().pointSizeF(), window.font().pointSizeF() * c.zoom / 100,
                    0.01);
        window.close();
    }
}

// The choice is a value of its own beside the session's: written at the end, read at the next
// start; no value or one the program did not write means off.
TEST_F(FrmMainProgressTest, TheChoiceIsKeptBesideTheSession)
{
    {
        frmMain window;
        openMainWindow(window);
        showProgress(window)->trigger();
        window.close();
    }
    EXPECT_EQ(vexl::testing::storedDefault(QStringLiteral("showprogress"))->data, hex("ff ff ff ff"));
    ASSERT_TRUE(vexl::testing::storedDefault(QStringLiteral("lastbead")).has_value());
    {
        Module1::Options = {};
        frmMain window;
        openMainWindow(window);
        EXPECT_TRUE(showProgress(window)->isChecked());
        window.mnuBegin(0)->trigger();
        EXPECT_TRUE(window.lblProgress()->isVisible());
        EXPECT_EQ(window.lblProgress()->text(), QStringLiteral("Sign of the Cross and Creed"));
        window.close();
    }
    ASSERT_TRUE(vexl::testing::storeDefault(QStringLiteral("showprogress"), vexl::store::ValueType::Number,
                                            hex("01 00 00 00")));
    Module1::Options = {};
    frmMain window;
    openMainWindow(window);
    EXPECT_FALSE(showProgress(window)->isChecked());
    window.close();
}

} // namespace
