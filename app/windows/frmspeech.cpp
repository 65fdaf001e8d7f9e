// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmspeech.h"

#include "session/module1.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>
#include <cmath>

namespace rosary {

// Builds every widget as a child of the dialog, so they live exactly as long as it does; Edit
// fills them each time it opens.
frmSpeech::frmSpeech(QWidget *parent)
    : QDialog(parent), m_voice(new QComboBox(this)), m_rate(new QSlider(Qt::Horizontal, this)),
      m_pause(new QDoubleSpinBox(this)), m_languageNote(new QLabel(this))
{
    setObjectName(QStringLiteral("frmSpeech"));
    setWindowTitle(tr("Speech Settings"));
    setModal(true);
    m_voice->setObjectName(QStringLiteral("cboVoice"));
    m_rate->setObjectName(QStringLiteral("sldRate"));
    m_pause->setObjectName(QStringLiteral("txtPause"));
    m_rate->setRange(Preferences::SlowestRate, Preferences::FastestRate);
    m_rate->setTickPosition(QSlider::TicksBelow);
    m_rate->setTickInterval(5);
    m_rate->setPageStep(2);
    m_rate->setAccessibleName(tr("Pace"));
    // The pause is kept in milliseconds but shown in seconds, so the upper limit is divided by
    // 1000; with one decimal, a stored 2345 ms shows as 2.3 s.
    m_pause->setRange(0, Preferences::LongestPause / 1000.0);
    m_pause->setDecimals(1);
    m_pause->setSingleStep(0.5);
    m_pause->setSuffix(tr(" s"));
    m_pause->setAccessibleName(tr("Pause before the next prayer"));

    auto *form = new QFormLayout(this);
    form->addRow(tr("&Voice:"), m_voice);
    form->addRow(tr("&Pace (slower - faster):"), m_rate);
    form->addRow(tr("Pause &before the next prayer:"), m_pause);
    m_languageNote->setObjectName(QStringLiteral("lblLanguageNote"));
    m_languageNote->setWordWrap(true);
    // Stays hidden until setLanguageNote gives it text, so the form shows no empty row.
    m_languageNote->hide();
    form->addRow(m_languageNote);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    // Only OK makes exec answer Accepted; Cancel, Esc and closing the window all reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

std::optional<SpeechSettings> frmSpeech::Edit(const QList<vexl::speech::Voice> &voices,
                                              const SpeechSettings &current)
{
    fill(voices, current);
    // Any close other than OK leaves the caller's settings as they were.
    if (exec() != QDialog::Accepted) return std::nullopt;
    return chosen();
}

void frmSpeech::fill(const QList<vexl::speech::Voice> &voices, const SpeechSettings &current)
{
    listVoices(voices, current.voice);
    m_rate->setValue(current.rate);
    // For example, 2000 ms is shown as 2.0 s.
    m_pause->setValue(current.pause / 1000.0);
}

void frmSpeech::setVoices(const QList<vexl::speech::Voice> &voices)
{
    // The current item's data is the bare voice name, so refilling reselects it; a voice the new
    // list lacks falls back to the engine's own.
    listVoices(voices, m_voice->currentData().toString());
}

void frmSpeech::listVoices(const QList<vexl::speech::Voice> &voices, const QString &chosen)
{
    m_voice->clear();
    // Its data is an empty string, the same value SpeechSettings uses for the engine's choice, so
    // chosen() and findData agree on it.
    m_voice->addItem(tr("The engine's own voice"), QString());
    for (const vexl::speech::Voice &v : voices) {
        const QString shown =
            v.language.isEmpty() ? v.name : QStringLiteral("%1 (%2)").arg(v.name, v.language);
        m_voice->addItem(shown, v.name);
    }
    // findData answers -1 for a name that is not in the list; max turns that into 0, the engine's
    // own voice.
    m_voice->setCurrentIndex(std::max(0, m_voice->findData(chosen)));
}

void frmSpeech::setLanguageNote(const QString &note)
{
    m_languageNote->setText(note);
    m_languageNote->setVisible(!note.isEmpty());
}

SpeechSettings frmSpeech::chosen() const
{
    SpeechSettings settings;
    settings.voice = m_voice->currentData().toString();
    settings.rate = static_cast<qint16>(m_rate->value());
    // Seconds are converted back to milliseconds with rounding rather than truncation, because a
    // decimal fraction times 1000 can land just below the whole number; 2.5 s gives 2500.
    settings.pause = static_cast<qint32>(std::lround(m_pause->value() * 1000.0));
    return settings;
}

} // namespace rosary
