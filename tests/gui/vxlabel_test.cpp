// The rich-text label: its text at once, line breaks, its font, shown and hidden, clipped to its size.

#include "windows/vxlabel.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace rosary {
namespace {

QLabel *innerLabel(const VXLabel &label)
{
    return label.findChild<QLabel *>();
}

TEST(VXLabel, ShowsTheLastTextSetWithItsLineBreaks)
{
    VXLabel label;
    label.setText(QStringLiteral("first"));
    label.setText(QStringLiteral("Hail Mary,\r\nfull of grace.\r\n\r\nAmen."));
    EXPECT_EQ(label.text(), QStringLiteral("Hail Mary,\r\nfull of grace.\r\n\r\nAmen."));
    EXPECT_EQ(label.shownText(), QStringLiteral("Hail Mary,\nfull of grace.\n\nAmen."));
    EXPECT_EQ(innerLabel(label)->text(), label.shownText());
    label.setText(QString());
    EXPECT_EQ(innerLabel(label)->text(), QString());
}

TEST(VXLabel, ShowsMarkupAsWritten)
{
    VXLabel label;
    const QString text = QStringLiteral("<b>Intention</b> & <i>peace</i>");
    label.setText(text);
    EXPECT_EQ(innerLabel(label)->textFormat(), Qt::PlainText);
    EXPECT_EQ(label.shownText(), text);
}

TEST(VXLabel, UsesEightPointSansSerifBoldWhereAsked)
{
    const std::pair<VXLabel::Weight, bool> cases[] = {{VXLabel::Weight::Bold, true},
                                                      {VXLabel::Weight::Regular, false}};
    for (const auto &[weight, bold] : cases) {
        VXLabel label(nullptr, weight);
        const QFontInfo shown(innerLabel(label)->font());
        EXPECT_EQ(shown.bold(), bold);
        EXPECT_EQ(label.font().pointSize(), 8);
        EXPECT_EQ(label.font().families().first(), QStringLiteral("MS Sans Serif"));
    }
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
    EXPECT_EQ(innerLabel(*label)->geometry(), QRect(0, 0, 240, 60));
    EXPECT_TRUE(innerLabel(*label)->wordWrap());
    EXPECT_EQ(form.size(), QSize(400, 300));
}

} // namespace
} // namespace rosary
