// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The titled prayers in the real extra-prayer window: caption, the whole text broken into lines,
// shown modally until the user presses Ok.

#include "platform/errors/errors.h"
#include "texts/prayertexts.h"
#include "windows/frmextra.h"
#include "windows/sayprayer.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace rosary {
namespace {

struct SeenDialog
{
    bool modal = false;
    QString title;
    QStringList lines;
};

// Answers the next modal dialog with its Ok button once the event loop runs, noting what it showed.
void pressOkWhenShown(frmExtra &extra, SeenDialog &seen)
{
    QTimer::singleShot(0, &extra, [&extra, &seen] {
        QWidget *active = QApplication::activeModalWidget();
        seen.modal = active == &extra;
        seen.title = extra.windowTitle();
        seen.lines = extra.Picture1()->printedTexts();
        extra.Command1()->click();
    });
}

// The printed lines make up the text again: breaks at the CR LF pairs and between words.
QString joined(const QStringList &lines)
{
    return lines.join(u' ').simplified();
}

TEST(SayPrayerWindow, ShowsTheWholeTextTitledAndModal)
{
    const std::pair<qint16, const char16_t *> calls[] = {
        {142, u"Fatima Prayer I"}, {105, u"Rosary prayer"}, {124, u"Divine Mercy Novena, Day 7 of 9"}};
    frmExtra extra;
    for (const auto &[id, title] : calls) {
        SeenDialog seen;
        pressOkWhenShown(extra, seen);
        ShowExtraPrayer(extra, QString::fromUtf16(title), GetPrayerText(id));
        EXPECT_TRUE(seen.modal) << id;
        EXPECT_EQ(seen.title, QString::fromUtf16(title));
        const QString text = GetPrayerText(id);
        EXPECT_EQ(joined(seen.lines),
                  QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).simplified());
        EXPECT_GE(seen.lines.size(), text.count(QStringLiteral("\r\n")) + 1) << id;
        EXPECT_FALSE(extra.isVisible()) << "Ok ends the display";
    }
}

TEST(SayPrayerWindow, MissingTextLeavesTheWindowClosed)
{
    frmExtra extra;
    try {
        ShowExtraPrayer(extra, QStringLiteral("Rosary prayer"), GetPrayerText(99));
        ADD_FAILURE() << "no error raised";
    } catch (const vexl::Error &e) {
        EXPECT_EQ(e.number(), vexl::err::ResourceNotFound);
    }
    EXPECT_FALSE(extra.isVisible());
}

} // namespace
} // namespace rosary
