// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/mysteryofday.h"
#include "engine/prayaloud.h"
#include "engine/session.h"
#include "picture/contrast.h"
#include "session/records.h"

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace rosary {

class VXLabel;
class RosaryPicture;
class frmExtra;
class frmJournal;
class Journal;
class frmPic;
class frmNovena;
class frmState;

// The main window: the rosary picture on the left, the prayer and the mystery on the right, all at
// fixed design positions, with the Rosary, Prayer, Windows and Help menus. Showing it the first time loads
// it (placement, the day's mysteries, prayer position, the devotional picture); closing it saves the
// session and ends the program. It turns menu clicks, keys and timer ticks into calls of the bead
// engine and shows what the engine tells it to.
class frmMain : public QMainWindow, public MainView, public NovenaWindow
{
    Q_OBJECT
public:
    // The client area the controls are laid out in, in twips.
    static constexpr int ClientWidth = 8004;
    static constexpr int ClientHeight = 4608;
    static constexpr int Timer1Interval = 10000; // ms

    frmMain();
    ~frmMain() override;

    // The picture box as a widget; the engine draws on its canvas through Pic().
    RosaryPicture *picture() const { return m_pic; }
    VXLabel *txtPray() const { return m_txtPray; }
    VXLabel *txtMystery() const { return m_txtMystery; }
    QTimer *Timer1() const { return m_timer1; }
    // The line under the picture that names the prayer's place while "Show Progress" is on.
    QLabel *lblProgress() const { return m_lblProgress; }

    // Items of the menu control arrays; null for an index the menu does not carry.
    QAction *mnuFile(int index) const;
    QAction *mnuBegin(int index) const;
    QAction *mnuPrayer(int index) const;
    QAction *mnuWindow(int index) const;
    QAction *mnuHelp(int index) const;
    // The Prayer Language menu's item of a language code ("la"), or of Automatic for "".
    QAction *prayerLanguageItem(const QString &code) const;
    QAction *mnuPromises() const { return m_mnuPromises; }
    QAction *mnuImages() const { return m_mnuImages; }

    Session &session() { return m_session; }
    // Praying aloud: what is read and when the rosary steps on by itself.
    PrayAloud &prayAloud() { return m_aloud; }
    // The speech engine to read with; none (the default) leaves the speech items disabled, saying
    // why. The engine must outlive the window.
    void setSpeech(vexl::speech::Speech *speech);
    // Or the way to make one, used only once speech is asked for (Pray Aloud on, Speech Settings).
    void setSpeechMaker(PrayAloud::SpeechMaker make);
    BeadEngine &engine() { return m_session.engine(); }
    const BeadEngine &engine() const { return m_session.engine(); }
    // The current bead and pointer.
    const BeadRecord &bead() const { return engine().bead(); }
    bool moved() const { return engine().moved(); }
    // The day numbers and the mysteries of the day worked out at load.
    const DayVariables &dayVariables() const { return m_day; }
    // Twice the height of "TEST" in frmExtra's font, in twips: the allowance the extra-prayer
    // window's layout keeps free.
    qint16 textMargin() const;
    // The companion windows the main window loads; null until it has loaded.
    frmExtra *extraWindow() const { return m_frmExtra; }
    frmPic *pictureWindow() const { return m_frmPic; }
    frmNovena *novenaWindow() const { return m_frmNovena; }
    frmState *novenaTypeWindow() const { return m_frmState; }
    // "Prayer Journal": null until first shown.
    frmJournal *journalWindow() const { return m_frmJournal; }
    // The prayer journal at its place in the user's data folder, opened on first use.
    Journal &journal();
    bool isLoaded() const { return m_loaded; }
    bool Activated() const { return m_activated; }
    bool HintShown() const { return m_hintShown; }

    // Menu commands by control-array index, as a click on the item runs them.
    void mnuFile_Click(int index);
    void mnuBegin_Click(int index);
    void mnuPrayer_Click(int index);
    void mnuWindow_Click(int index);
    void mnuPromises_Click();
    void mnuImages_Click();
    void PrayerJournal_Click();
    void mnuHelp_Click(int index);
    void Timer1_Timer();

    void setVisible(bool visible) override;

    // The zoom in percent (a step from 100 to 300): the window, its content and the companion
    // windows take that size; a window that is not maximized grows or shrinks with its content.
    // A zoom at which the window or the picture window would not fit the screen's free area is
    // lowered to the largest step that fits.
    void setZoom(qint16 percent);
    // The largest zoom step up to `percent` at which the window and the picture window fit the free
    // area of the window's screen, frames included (100 at the least).
    qint16 fittingZoom(qint16 percent) const;
    // The session keeps these options; each lays the window out or recolours it as the option says.
    // "Fit to Window": the content scales to fill the window, keeping its proportions, centred.
    void setFitToWindow(bool fit);
    // "High Contrast": labels and picture in black on white, or white on black on a dark desktop.
    void setHighContrast(bool high);
    // "Show Progress": the line under the picture and the ring round the current bead. Off, the
    // window is as it always was.
    void setShowProgress(bool show);
    // The look the window shows now:
    Contrast contrast() const;
    // The prayer language chosen: a code of the languages the prayers are kept in, or "" for
    // Automatic. The prayer and the mystery shown are drawn again in it at once, at the same bead.
    void setPrayerLanguage(const QString &choice);
    void SpeechSettings_Click();
    // Client pixels per design pixel of the content as it is laid out now.
    double contentScale() const { return m_scale; }

    // MainView
    void setPrayerText(const QString &text) override;
    void setMysteryText(const QString &text) override;
    void showExtraPrayer(const QString &title, const QString &text) override;
    void setRosaryVisible(bool visible) override;
    void setBackdrop(Backdrop backdrop) override;
    Canvas &Pic() override;
    void hideExtraPrayer() override;
    void showMenuState(const MenuState &menus) override;
    bool askYesNo(const QString &message, const QString &title) override;
    std::optional<RosaryKind> chooseNovenaKind(RosaryKind lastMode) override;
    std::optional<QString> editIntention(const QString &caption, const QString &intention) override;
    void showMessage(const QString &text) override;

    // NovenaWindow: frmNovena, made when a novena first shows it.
    void showNovena(const QString &caption, const QString &text) override;
    void hideNovena() override;
    bool novenaShown() const override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void prepareAhead();
    // Places the controls at the zoom, or filling the window when it is to fit.
    void relayout();
    // The client area's design height: taller by the progress line while it is shown.
    int designClientHeight() const;
    bool fitsAt(qint16 percent) const;
    void applyContrast();
    // "Show Novena Window" can bring back what a running novena showed in this run.
    void showNovenaItem();
    // The progress line and the ring for the position the engine stands at.
    void showProgress();
    // Passes the session's speech choices on, and shows the items' state.
    void applySpeech();
    // `failure`: why the engine stopped reading last, shown while it can still read.
    void showSpeechItems(const QString &failure = QString());
    void createMenus();
    // Sets the language the prayers are loaded in from the session's options and checks its item.
    void applyPrayerLanguage();

    QWidget *m_client;
    RosaryPicture *m_pic;
    VXLabel *m_txtPray;
    VXLabel *m_txtMystery;
    QLabel *m_lblProgress;
    QTimer *m_timer1;
    // Lays out the texts of the next step once the current one is on the screen.
    QTimer *m_ahead;

    std::array<QAction *, MenuState::FileItems> m_mnuFile{};
    std::array<QAction *, MenuState::BeginItems> m_mnuBegin{};
    std::array<QAction *, MenuState::PrayerItems> m_mnuPrayer{};
    std::array<QAction *, MenuState::WindowItems> m_mnuWindow{};
    std::array<QAction *, MenuState::HelpItems> m_mnuHelp{};
    QAction *m_mnuPromises = nullptr;
    QAction *m_mnuImages = nullptr;
    std::vector<std::pair<QString, QAction *>> m_prayerLanguageItems;

    // Before the session, which shows everything through it.
    PrayAloud m_aloud;
    Session m_session;
    DayVariables m_day;
    mutable std::optional<qint16> m_textMargin;
    frmExtra *m_frmExtra = nullptr;
    frmPic *m_frmPic = nullptr;
    frmNovena *m_frmNovena = nullptr;
    frmState *m_frmState = nullptr;
    frmJournal *m_frmJournal = nullptr;
    std::unique_ptr<Journal> m_journal;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_saving = false;
    bool m_activated = false;
    bool m_hintShown = false;
    double m_scale = 1.0;
    Backdrop m_backdrop = Backdrop::ButtonFace;
};

} // namespace rosary
