// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/speech/speech.h"

#include <QDialog>
#include <QString>
#include <optional>

class QComboBox;
class QLabel;
class QDoubleSpinBox;
class QSlider;

namespace rosary {

// The choices of "Speech Settings...": the voice among those the engine offers, the pace, and the
// pause before the next prayer when the rosary advances by itself.
struct SpeechSettings
{
    QString voice;       // empty: the engine's own choice
    qint16 rate = 0;     // -10 to 10
    qint32 pause = 2000; // ms

    friend bool operator==(const SpeechSettings &, const SpeechSettings &) = default;
};

class frmSpeech : public QDialog
{
    Q_OBJECT
public:
    explicit frmSpeech(QWidget *parent = nullptr);

    QComboBox *cboVoice() const { return m_voice; }
    QSlider *sldRate() const { return m_rate; }
    QDoubleSpinBox *txtPause() const { return m_pause; }

    // Shows the dialog modally with `voices` to choose from and `current` selected; the choices
    // after OK, nothing after Cancel. A stored voice the engine no longer offers shows as the
    // engine's own choice.
    std::optional<SpeechSettings> Edit(const QList<vexl::speech::Voice> &voices,
                                       const SpeechSettings &current);
    // The voices of an engine that came up while the dialog is open; the choice shown stays.
    void setVoices(const QList<vexl::speech::Voice> &voices);
    // A line under the choices saying that no voice speaks the prayer language; "" hides it.
    void setLanguageNote(const QString &note);
    QLabel *languageNote() const { return m_languageNote; }

private:
    void fill(const QList<vexl::speech::Voice> &voices, const SpeechSettings &current);
    void listVoices(const QList<vexl::speech::Voice> &voices, const QString &chosen);
    SpeechSettings chosen() const;

    QComboBox *m_voice;
    QSlider *m_rate;
    QDoubleSpinBox *m_pause;
    QLabel *m_languageNote;
};

} // namespace rosary
