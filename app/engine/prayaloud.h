// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/mainview.h"
#include "engine/novena.h"
#include "platform/speech/speech.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace rosary {

class Session;

// Praying aloud: what the window shows is read by the speech engine, and with "Advance
// Automatically" the rosary steps on by itself. It stands between the session and the main window
// as the view the engine draws on, so it sees every text as it is shown and passes everything on
// unchanged.
//
// What is read: the prayer of each bead as the label shows it, at the start of a decade first the
// title of its mystery; the texts that open in front of the window (companion texts, the closing
// prayers, the novena's prayer, report and intention) while they are open. A window in front is
// read first: the prayer beneath it is prayed once it has closed.
//
// Who leads: after a step or a mode entered, the program. Once the texts of a step have been read
// and the pause has passed, a companion text it opened closes by itself and then the rosary steps
// on; the closing prayers end the rosary as they always do. A click, Esc or a prayer from the menu
// gives the lead to the user: the reading stops at once and nothing steps until the user does.
class PrayAloud : public MainView, public NovenaWindow
{
public:
    struct Choices
    {
        bool aloud = false;
        bool advance = false;
        QString voice;
        qint16 rate = 0;     // -10 to 10
        qint32 pause = 2000; // ms

        friend bool operator==(const Choices &, const Choices &) = default;
    };

    PrayAloud(MainView &view, NovenaWindow &novenaWindow);
    PrayAloud(const PrayAloud &) = delete;
    PrayAloud &operator=(const PrayAloud &) = delete;
    ~PrayAloud() override;

    using SpeechMaker = std::function<std::unique_ptr<vexl::speech::Speech>()>;

    // The session it steps, and the engine it reads with (none: nothing is read).
    void attach(Session &session) { m_session = &session; }
    void setSpeech(vexl::speech::Speech *speech);
    vexl::speech::Speech *speech() const { return m_speech; }
    // Makes the engine to read with the first time it is needed: when "Pray Aloud" is on, or when
    // engine() is asked. Until then no speech service is asked anything: a desktop's service that
    // hangs must not touch a run that never reads aloud.
    void setSpeechMaker(SpeechMaker make);
    // The engine, made now if it is still to be made.
    vexl::speech::Speech *engine();
    // Empty while the engine can read; otherwise why not.
    QString unavailableReason() const;
    bool available() const { return unavailableReason().isEmpty(); }
    // Told when the engine fails while reading, with the reason, so the window can show it.
    void onFailed(std::function<void(const QString &reason)> failed) { m_failed = std::move(failed); }
    // Told when an engine that was still coming up has come up or given up.
    void onReady(std::function<void()> ready) { m_ready = std::move(ready); }

    // The voice to read in: `chosen` when it speaks `language` (a prayer language code), else the
    // first of `voices` that does; `chosen` again when none does, so the user's voice (or the
    // engine's own, for "") reads what no voice of the language can.
    static QString VoiceFor(const QList<vexl::speech::Voice> &voices, const QString &chosen,
                            const QString &language);
    // Whether one of `voices` speaks `language`.
    static bool HasVoiceOf(const QList<vexl::speech::Voice> &voices, const QString &language);

    const Choices &choices() const { return m_choices; }
    // Turning "Pray Aloud" on reads the prayer shown; turning it off stops at once. Turning
    // "Advance Automatically" on steps on from a prayer already read.
    void setChoices(const Choices &choices);

    // The user steps or enters a mode: the reading stops and the program leads from the new step.
    void userStep();
    // A click or Esc: the reading stops and the user leads until the next step.
    void takeLead();

    bool leading() const { return m_leading; }
    bool reading() const { return !m_current.isEmpty(); }
    bool advancePending() const { return m_advance.isActive(); }

    // What is read of a mystery: its title line without the scripture references.
    static QString MysteryTitle(const QString &mysteryText);

    // MainView
    void setPrayerText(const QString &text) override;
    void setMysteryText(const QString &text) override;
    void showExtraPrayer(const QString &title, const QString &text) override;
    void setRosaryVisible(bool visible) override;
    void setBackdrop(Backdrop backdrop) override { m_view.setBackdrop(backdrop); }
    Canvas &Pic() override { return m_view.Pic(); }
    void hideExtraPrayer() override { m_view.hideExtraPrayer(); }
    void showMenuState(const MenuState &menus) override { m_view.showMenuState(menus); }
    bool askYesNo(const QString &message, const QString &title) override;
    std::optional<RosaryKind> chooseNovenaKind(RosaryKind lastMode) override;
    std::optional<QString> editIntention(const QString &caption, const QString &intention) override;
    void showMessage(const QString &text) override;

    // NovenaWindow
    void showNovena(const QString &caption, const QString &text) override;
    void hideNovena() override { m_novenaWindow.hideNovena(); }
    bool novenaShown() const override { return m_novenaWindow.novenaShown(); }

private:
    // The voice for the prayer language now set (VoiceFor with the engine's voices and the choice).
    QString prayerVoice() const;
    bool active() const;
    bool advancing() const { return m_choices.advance && active(); }
    // Starts reading `texts` in order, in place of anything still being read.
    void read(QStringList texts);
    void readNext();
    void spoken();
    // Everything read so far of the current step: close the text in front, or step on.
    void allRead();
    void advance();
    // Stops everything: the reading, what waits to be read, a step or a close waiting for its pause.
    void silence();
    // Stops the text being read, if any.
    void stopReading();
    void flush();
    void scheduleFlush();
    // A window in front: what it reads while open; `closes` when it may close by itself.
    template <typename Show> auto inFront(const QStringList &texts, bool closes, Show show);

    MainView &m_view;
    NovenaWindow &m_novenaWindow;
    Session *m_session = nullptr;
    vexl::speech::Speech *m_speech = nullptr;
    SpeechMaker m_makeSpeech;
    std::unique_ptr<vexl::speech::Speech> m_ownSpeech;
    std::function<void(const QString &)> m_failed;
    std::function<void()> m_ready;
    Choices m_choices;

    QStringList m_queue;
    QString m_current;
    // Shown since the last reading began: read together once the step is on the screen.
    QStringList m_intro;
    QString m_title;
    std::optional<QString> m_label;
    QString m_shownLabel;
    QString m_lastMystery;
    bool m_rosaryVisible = false;
    bool m_leading = false;

    // The windows open in front, innermost last: whether each may close by itself.
    QList<bool> m_inFront;
    bool m_closing = false;
    QTimer m_flush;
    QTimer m_advance;
};

} // namespace rosary
