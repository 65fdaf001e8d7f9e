// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmextra.h"

#include "picture/resizeform.h"
#include "platform/variant/checked.h"
#include "session/module1.h"
#include "windows/accessible.h"
#include "windows/companionlayout.h"
#include "windows/placement.h"
#include "windows/topmost.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace rosary {

namespace {

// Design size of the "Ok" button, in twips.
constexpr double CommandWidth = 1215;
constexpr double CommandHeight = 375;

qint16 wholeTwips(double twips)
{
    return vexl::checked16(static_cast<qint64>(std::nearbyint(twips)));
}

// Height of "TEST" in the widget's font, in twips.
double textHeight(const QWidget &widget)
{
    return pixelsToTwipsY(widget, QFontMetricsF(widget.font(), &widget).height());
}

} // namespace

PrintArea::PrintArea(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
}

void PrintArea::Cls()
{
    m_printed.clear();
    update();
}

void PrintArea::print(double x, double y, const QString &text)
{
    m_printed.push_back({x, y, text});
    update();
}

QStringList PrintArea::printedTexts() const
{
    QStringList texts;
    for (const Printed &printed : m_printed)
        texts.append(printed.text);
    return texts;
}

QList<QRectF> PrintArea::printedRects() const
{
    const QFontMetricsF metrics(font(), this);
    QList<QRectF> rects;
    for (const Printed &printed : m_printed)
        rects.append(QRectF(Module1::TwipsToPixelsF(printed.x, logicalDpiX()),
                            Module1::TwipsToPixelsF(printed.y, logicalDpiY()),
                            metrics.horizontalAdvance(printed.text), metrics.height()));
    return rects;
}

void PrintArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const double ascent = QFontMetricsF(font(), this).ascent();
    // The rows are measured in the zoomed font's twips, so they are placed at the zoom too: rows at
    // the design size would print the larger lines over each other.
    const double dpiX = logicalDpiX() * windowZoom();
    const double dpiY = logicalDpiY() * windowZoom();
    for (const Printed &printed : m_printed) {
        const QPointF at(Module1::TwipsToPixelsF(printed.x, dpiX),
                         Module1::TwipsToPixelsF(printed.y, dpiY) + ascent);
        painter.drawText(at, printed.text);
    }
}

CompanionTextWindow::CompanionTextWindow(QWidget *parent, const QString &caption, const QString &fontFamily)
    : QDialog(parent), m_picture1(new PrintArea(this)), m_command1(new QPushButton(tr("Ok"), this)),
      m_fontFamily(fontFamily)
{
    setWindowTitle(caption);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setModal(true);
    applyZoom();
    m_command1->setDefault(true);
    // Hiding, not closing: the window keeps its caption, size and text for the next display.
    connect(m_command1, &QPushButton::clicked, this, &QDialog::reject);
    focusTextWhenRead(*this, *m_picture1);
}

void CompanionTextWindow::applyZoom()
{
    setFont(designFont(m_fontFamily, 9, false));
    m_picture1->setFont(designFont(QStringLiteral("Arial"), 9, true));
    // The same button face in every companion window, whatever face the window's text is in.
    m_command1->setFont(designFont(QStringLiteral("Arial"), 9, false));
    m_command1->resize(twipsToPixelsX(*this, CommandWidth), twipsToPixelsY(*this, CommandHeight));
}

frmExtra::frmExtra(QWidget *parent)
    : CompanionTextWindow(parent, QStringLiteral("Form1"), QStringLiteral("Arial"))
{
}

qint16 TextMargin(const QWidget &form)
{
    return wholeTwips(2 * textHeight(form));
}

void FillCompanionWindow(CompanionTextWindow &x, const QString &Y)
{
    PrintArea &picture1 = *x.Picture1();
    QPushButton &command1 = *x.Command1();
    picture1.Cls();

    // The window keeps to the screen's free area, out from under the desktop's panels. The lines get
    // the height the rest of the window leaves them (the empty slot after a cut text, the Ok button
    // and the room around it), or a long prayer at a large size would reach past the screen's bottom.
    const QScreen *screen = x.screen();
    const double lineHeight = textHeight(picture1);
    // A window of one line is that line and all the rest: the empty slot a cut text adds is another.
    ExtraWindowLayout oneLine;
    oneLine.lineHeight = static_cast<qint16>(std::lround(lineHeight));
    placeExtraControls(oneLine, 1, pixelsToTwipsX(x, command1.width()), pixelsToTwipsY(x, command1.height()));
    const double belowLines = oneLine.windowHeight;
    const double screenWidth = screen ? pixelsToTwipsX(x, screen->availableGeometry().width()) : 0;
    const double screenHeight =
        screen ? std::max(0.0, pixelsToTwipsY(x, screen->availableGeometry().height()) - belowLines) : 0;
    ExtraWindowLayout layout =
        extraWindowWidth(Y.size(), lineHeight, screenWidth, screenHeight, TextMargin(x));
    // The window can only be a whole number of pixels wide: the limit comes from the width it gets.
    layout.widthLimit = wholeTwips(pixelsToTwipsX(x, twipsToPixelsX(x, layout.windowWidth)) - 100);

    const TextMeasure measure = characterAdvanceMeasure(picture1.font(), pixelsToTwipsX(picture1, 1));
    const QStringList lines =
        breakLines(Y, measure, {double(TextMargin(x)), double(layout.widthLimit), layout.lineLimit});

    placeExtraControls(layout, lines.size(), pixelsToTwipsX(x, command1.width()),
                       pixelsToTwipsY(x, command1.height()));
    picture1.setGeometry(
        twipsRect(x, layout.pictureLeft, layout.pictureTop, layout.pictureWidth, layout.pictureHeight));
    command1.move(twipsToPixelsX(x, layout.commandLeft), twipsToPixelsY(x, layout.commandTop));
    // The layout's window size is the outer one: its height allows for the title bar and borders.
    SetFrameSize(x, QSize(twipsToPixelsX(x, layout.windowWidth), twipsToPixelsY(x, layout.windowHeight)),
                 true);

    if (x.isVisible()) x.hide();

    double row = 0;
    for (const QString &line : lines) {
        picture1.print(0, row, line);
        row += layout.lineHeight;
    }
    command1.setVisible(true);
}

void ResizeForm(CompanionTextWindow &x, const QString &Y, bool Modal)
{
    FillCompanionWindow(x, Y);
    // A modal window is kept above all others; one shown beside its owner stays above the owner only
    // (as an owned window does) and never covers the program's dialogs or other programs.
    if (Modal) {
        SetTopMost(x);
        x.exec();
    } else {
        x.show();
    }
}

} // namespace rosary
