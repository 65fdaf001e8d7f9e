// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QScrollArea;

namespace rosary {

// The picture window: eight devotional pictures with their captions. It greets the user at
// start-up and comes back with the "Images" command at the picture where the user left it.
// "Done", Esc and the title bar's close button hide it; it is discarded only with its owner.
class frmPic : public QDialog
{
    Q_OBJECT
public:
    static constexpr int PictureCount = 8;
    // The client area, in twips at the design size.
    static constexpr int ClientWidth = 3336;
    static constexpr int ClientHeight = 4332;

    // Loads the captions and greets with the picture prepared for it, or with one it picks at
    // random itself.
    explicit frmPic(QWidget *parent = nullptr);

    // Draws the picture the next picture window greets with and decodes it now; answers its
    // number. The program does this while the system's fonts are still being read, when its
    // window could not be made yet.
    static qint32 prepareFirstPicture();

    qint32 PicNo() const { return m_picNo; }
    QString PicCaption(int index) const;

    QLabel *Pic() const { return m_pic; }
    QLabel *lblCaption() const { return m_lblCaption; }
    QPushButton *cmdNext() const { return m_cmdNext; }
    QPushButton *cmdOkay() const { return m_cmdOkay; }
    // Size, fonts and buttons at the current zoom.
    void applyZoom();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void cmdNext_Click();
    void showPicture();
    void layoutPicture();

    // The picture the label holds decoded; -1 while it holds none (the window is hidden).
    qint32 m_decoded = -1;
    std::array<QString, PictureCount> m_picCaption;
    qint32 m_picNo = 0;
    QLabel *m_pic;
    QLabel *m_lblCaption;
    QScrollArea *m_captionArea = nullptr;
    QPushButton *m_cmdNext;
    QPushButton *m_cmdOkay;
};

// The picture shown first for a random draw r of 0 to 7: pictures 0 and 7 come up half as often as
// the others because the draw rounds to its ends only half the time.
qint32 firstPicture(qint16 r);

// A whole number from low to high from the program's random source (vexl::Random).
qint16 RandomInRange(qint16 low, qint16 high);

} // namespace rosary
