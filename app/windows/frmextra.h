// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QFont>
#include <QRectF>
#include <QWidget>
#include <vector>

class QPushButton;

namespace rosary {

// The text area of a companion window. It keeps what is printed into it, so the text is still
// there when the window is shown again. Positions are in twips from its top left corner.
class PrintArea : public QWidget
{
    Q_OBJECT
public:
    explicit PrintArea(QWidget *parent = nullptr);

    // Erases everything printed.
    void Cls();
    // Prints text with its top at row y, starting at column x.
    void print(double x, double y, const QString &text);
    // The printed texts, in the order printed.
    QStringList printedTexts() const;
    // Where each printed text stands, in pixels, in the same order.
    QList<QRectF> printedRects() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Printed
    {
        double x;
        double y;
        QString text;
    };
    std::vector<Printed> m_printed;
};

// A window of the program that shows a longer text in Picture1 with an "Ok" button below it.
// "Ok", Enter, Esc and the title bar's close button all hide it, which ends a modal display.
class CompanionTextWindow : public QDialog
{
    Q_OBJECT
public:
    PrintArea *Picture1() const { return m_picture1; }
    QPushButton *Command1() const { return m_command1; }
    // The fonts and the button at the current zoom; the text is laid out at its next display.
    virtual void applyZoom();

protected:
    CompanionTextWindow(QWidget *parent, const QString &caption, const QString &fontFamily);

private:
    PrintArea *m_picture1;
    QPushButton *m_command1;
    QString m_fontFamily;
};

// "Window 1": the extra prayers of the Prolife rosary and the Chaplet, the closing prayers and
// the prayers of the Prayer menu, each shown as a modal dialog sized to its text.
class frmExtra : public CompanionTextWindow
{
    Q_OBJECT
public:
    explicit frmExtra(QWidget *parent = nullptr);
};

// Twice the height of "TEST" in the window's own font, in whole twips: the allowance added to
// every line width and kept free of the screen height.
qint16 TextMargin(const QWidget &form);

// Fills the window with the text Y broken into lines and sizes it to them (outer size, frame
// included), leaving it hidden: ResizeForm without the showing.
void FillCompanionWindow(CompanionTextWindow &x, const QString &Y);

// Fills the window with the text Y, broken into lines that fit a width made from the text's
// length, sizes the window to the lines, keeps it above other windows and shows it. With Modal
// true (what every caller passes) it returns when the user has closed the window. The caller
// sets the caption first.
void ResizeForm(CompanionTextWindow &x, const QString &Y, bool Modal);

} // namespace rosary
