#pragma once

#include "session/records.h"

#include <QMainWindow>

class QLabel;

namespace rosary {

class VXLabel;
class frmExtra;
class frmPic;

// The main window: the rosary picture on the left, the prayer and the mystery on the right, all at
// fixed design positions. Showing it the first time loads it (placement, prayer position, the
// devotional picture); closing it saves the session and ends the program.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    // The client area the controls are laid out in, in twips.
    static constexpr int ClientWidth = 8004;
    static constexpr int ClientHeight = 4608;

    frmMain();

    QLabel *Pic() const { return m_pic; }
    VXLabel *txtPray() const { return m_txtPray; }
    VXLabel *txtMystery() const { return m_txtMystery; }
    // The current bead and pointer.
    const BeadRecord &bead() const { return m_bead; }
    bool moved() const { return m_moved; }
    // Twice the height of "TEST" in frmExtra's font, in twips: the allowance the extra-prayer
    // window's layout keeps free.
    qint16 textMargin() const { return m_textMargin; }
    // The companion windows the main window loads; null until it has loaded.
    frmExtra *extraWindow() const { return m_frmExtra; }
    frmPic *pictureWindow() const { return m_frmPic; }
    bool isLoaded() const { return m_loaded; }

    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Unload();
    void placeControls();

    QWidget *m_client;
    QLabel *m_pic;
    VXLabel *m_txtPray;
    VXLabel *m_txtMystery;
    BeadRecord m_bead;
    bool m_moved = false;
    qint16 m_textMargin = 0;
    frmExtra *m_frmExtra = nullptr;
    frmPic *m_frmPic = nullptr;
    bool m_loaded = false;
    bool m_unloaded = false;
};

} // namespace rosary
