// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The rich-text label: its text at once, line breaks, its font, shown and hidden, clipped to its size.

#include "texts/prayertexts.h"
#include "windows/vxlabel.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>

namespace rosary {
namespace {

// How many pixels of the rendered label differ from its background.
int inkedPixels(VXLabel &label)
{
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(label.palette().color(QPalette::Window));
    label.render(&image);
    const QRgb background = label.palette().color(QPalette::Window).rgb();
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += image.pixel(x, y) != background;
    return inked;
}

TEST(VXLabel, ShowsTheLastTextSetWithItsLineBreaks)
{
    VXLabel label;
    label.setText(QStringLiteral("first"));
    label.setText(QStringLiteral("Hail Mary,\r\nfull of grace.\r\n\r\nAmen."));
    EXPECT_EQ(label.text(), QStringLiteral("Hail Mary,\r\nfull of grace.\r\n\r\nAmen."));
    EXPECT_EQ(label.shownText(), QStringLiteral("Hail Mary,\nfull of grace.\n\nAmen."));
    label.resize(400, 100);
    EXPECT_EQ(label.lineCount(), 4) << "each break starts a line, the blank one included";
    EXPECT_GT(inkedPixels(label), 0);
    label.setText(QString());
    EXPECT_EQ(inkedPixels(label), 0);
}

TEST(VXLabel, ShowsMarkupAsWritten)
{
    VXLabel label;
    const QString text = QStringLiteral("<b>Intention</b> & <i>peace</i>");
    label.setText(text);
    EXPECT_EQ(label.shownText(), text);
    // Drawn as written, so it takes exactly the room of the same characters set as plain text.
    label.resize(600, 40);
    const int asWritten = inkedPixels(label);
    label.setText(QStringLiteral("Intention & peace"));
    EXPECT_GT(asWritten, inkedPixels(label));
}

TEST(VXLabel, UsesEightPointSansSerifBoldWhereAsked)
{
    const std::pair<VXLabel::Weight, bool> cases[] = {{VXLabel::Weight::Bold, true},
                                                      {VXLabel::Weight::Regular, false}};
    for (const auto &[weight, bold] : cases) {
        VXLabel label(nullptr, weight);
        const QFontInfo shown(label.font());
        EXPECT_EQ(shown.bold(), bold);
        EXPECT_EQ(label.font().pointSize(), 8);
        // The face really used is an installed one of the list, never fontconfig's wide default
        // standing in for a name it does not have.
        const QStringList narrowFaces = {QStringLiteral("MS Sans Serif"),
                                         QStringLiteral("Microsoft Sans Serif"),
                                         QStringLiteral("Liberation Sans"), QStringLiteral("Arial")};
        if (QFontDatabase::hasFamily(QStringLiteral("Liberation Sans"))) {
            EXPECT_TRUE(narrowFaces.contains(shown.family())) << shown.family().toStdString();
        }
    }
}

// Texts already drawn are kept: switching back must show the earlier text, not the last one drawn,
// and a new size or colour must draw anew.
TEST(VXLabel, RedrawsKeptTextsFaithfully)
{
    VXLabel label;
    label.resize(300, 80);
    auto rendered = [&label] {
        QImage image(label.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        label.render(&image);
        return image;
    };
    label.setText(QStringLiteral("Our Father, who art in heaven"));
    const QImage first = rendered();
    label.setText(QStringLiteral("Hail Mary, full of grace"));
    const QImage second = rendered();
    EXPECT_NE(first, second);
    label.setText(QStringLiteral("Our Father, who art in heaven"));
    EXPECT_EQ(rendered(), first);

    label.resize(60, 80);
    EXPECT_NE(rendered(), first.copy(0, 0, 60, 80)) << "the narrower label wraps the text anew";
    QPalette red = label.palette();
    red.setColor(QPalette::WindowText, Qt::red);
    label.setPalette(red);
    const QImage redText = rendered();
    bool anyRed = false;
    for (int y = 0; y < redText.height() && !anyRed; ++y)
        for (int x = 0; x < redText.width() && !anyRed; ++x)
            anyRed = qRed(redText.pixel(x, y)) > 200 && qGreen(redText.pixel(x, y)) < 80;
    EXPECT_TRUE(anyRed);
}

// A text laid out ahead of time shows exactly as one set without it (the Creed set smaller, line
// breaks kept), and preparing changes nothing on the screen.
TEST(VXLabel, PreparedTextsShowAsIfSetDirectly)
{
    auto rendered = [](VXLabel &label) {
        QImage image(label.size(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        label.render(&image);
        return image;
    };
    const QString texts[] = {QStringLiteral("Glory be to the Father"), GetPrayerText(101),
                             QStringLiteral("Hail Mary,\r\nfull of grace.")};
    for (const QString &text : texts) {
        SCOPED_TRACE(text.left(20).toStdString());
        VXLabel direct;
        direct.resize(240, 186);
        direct.setText(text);

        VXLabel ahead;
        ahead.resize(240, 186);
        ahead.setText(QStringLiteral("Our Father"));
        const QImage before = rendered(ahead);
        ahead.prepare(text);
        EXPECT_EQ(ahead.text(), QStringLiteral("Our Father"));
        EXPECT_EQ(rendered(ahead), before);
        ahead.setText(text);
        EXPECT_EQ(rendered(ahead), rendered(direct));
    }
}

// The Creed is taller than the prayer label in this platform's 8-point faces: it is set smaller so
// that its end still shows, while a short prayer keeps the label's own size.
TEST(VXLabel, SetsATooTallTextSmallerInsteadOfLosingItsEnd)
{
    VXLabel label;
    label.resize(240, 186); // the prayer label at 96 DPI
    label.setText(QStringLiteral("Hail Mary, full of grace, the Lord is with thee."));
    EXPECT_EQ(label.shownPointSize(), 8);
    const QString creed = GetPrayerText(101);
    label.setText(creed);
    const qreal size = label.shownPointSize();
    EXPECT_LT(size, 8);
    EXPECT_GE(size, 6.5);
    QFont shown = label.font();
    shown.setPointSizeF(size);
    QString plain = creed;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QRect needed = QFontMetrics(shown).boundingRect(QRect(0, 0, 240, 100000), Qt::TextWordWrap, plain);
    EXPECT_LE(needed.height(), 186 + QFontMetrics(shown).height()) << "at most a line's slack";
    label.resize(240, 600);
    EXPECT_EQ(label.shownPointSize(), 8) << "with room enough the label's own size comes back";
}

TEST(VXLabel, ShowsAndHides)
{
    QWidget form;
    auto *label = new VXLabel(&form);
    form.show();
    EXPECT_TRUE(label->isVisible());
    label->setVisible(false);
    EXPECT_FALSE(label->isVisible());
    label->setVisible(true);
    EXPECT_TRUE(label->isVisible());
}

// The form places the label and never resizes it for its text: a long text is wrapped and cut.
TEST(VXLabel, KeepsItsSizeWhateverTheText)
{
    QWidget form;
    auto *label = new VXLabel(&form);
    label->setGeometry(10, 20, 240, 60);
    form.resize(400, 300);
    form.show();
    label->setText(QString(QStringLiteral("Holy Mary, Mother of God, pray for us sinners. ")).repeated(40));
    QApplication::processEvents();
    EXPECT_EQ(label->geometry(), QRect(10, 20, 240, 60));
    EXPECT_GT(label->lineCount(), 10) << "the text is wrapped inside the label's width";
    EXPECT_EQ(form.size(), QSize(400, 300));
    // Narrowing the label breaks the same text into more lines.
    const int wide = label->lineCount();
    label->resize(120, 60);
    EXPECT_GT(label->lineCount(), wide);
}

} // namespace
} // namespace rosary
