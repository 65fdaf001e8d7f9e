// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/texttospeech/qtspeech.h"

#include <QTextToSpeech>
#include <QVoice>
#include <algorithm>

namespace vexl::speech {

namespace {

// speech-dispatcher is the desktop's own service, with the voices the user set up there; flite is
// the engine that works without it.
QStringList engineOrder()
{
    QStringList engines = QTextToSpeech::availableEngines();
    for (const QString &preferred : {QStringLiteral("flite"), QStringLiteral("speechd")}) {
        if (engines.removeAll(preferred) > 0) engines.prepend(preferred);
    }
    return engines;
}

QString failure(const QTextToSpeech &tts)
{
    const QString text = tts.errorString();
    return text.isEmpty() ? QStringLiteral("the speech engine failed") : text;
}

} // namespace

QtSpeech::QtSpeech(const QStringList &engines, QObject *parent) : QObject(parent)
{
    QStringList reasons;
    for (const QString &name : engines.isEmpty() ? engineOrder() : engines) {
        auto *tts = new QTextToSpeech(name, this);
        // An engine reports what keeps it from reading (no service, no sound device) as soon as it
        // is made. Its error reason alone says little: flite reports one while it reads well.
        if (tts->state() == QTextToSpeech::Error || !tts->errorString().isEmpty()) {
            reasons << QStringLiteral("%1: %2").arg(name, failure(*tts));
        } else if (tts->availableVoices().isEmpty()) {
            reasons << QStringLiteral("%1: no voice installed").arg(name);
        } else {
            m_tts = tts;
            break;
        }
        delete tts;
    }
    if (!m_tts) {
        m_reason = reasons.isEmpty() ? QStringLiteral("No speech engine is installed.")
                                     : QStringLiteral("No speech engine can read aloud (%1).")
                                           .arg(reasons.join(QStringLiteral("; ")));
        return;
    }
    // Queued: the engine reports its state from inside its own work, and a text said from there
    // (the next prayer) can bring its audio down.
    connect(
        m_tts, &QTextToSpeech::stateChanged, this,
        [this](QTextToSpeech::State state) { stateChanged(state); }, Qt::QueuedConnection);
}

QtSpeech::~QtSpeech() = default;

QString QtSpeech::engine() const
{
    return m_tts ? m_tts->engine() : QString();
}

QList<Voice> QtSpeech::voices() const
{
    QList<Voice> voices;
    if (!m_tts) return voices;
    for (const QVoice &v : m_tts->availableVoices())
        voices.append({v.name(), v.locale().name()});
    return voices;
}

QString QtSpeech::voice() const
{
    return m_tts ? m_tts->voice().name() : QString();
}

void QtSpeech::setVoice(const QString &name)
{
    if (!m_tts || name.isEmpty()) return;
    const QList<QVoice> voices = m_tts->availableVoices();
    const auto it =
        std::find_if(voices.cbegin(), voices.cend(), [&](const QVoice &v) { return v.name() == name; });
    if (it != voices.cend()) m_tts->setVoice(*it);
}

void QtSpeech::setRate(double rate)
{
    if (m_tts) m_tts->setRate(std::clamp(rate, -1.0, 1.0));
}

void QtSpeech::say(const QString &text)
{
    if (!m_tts || !m_reason.isEmpty()) return;
    m_reading = false;
    if (m_busy) {
        // A text said while the engine still plays another breaks its audio stream: the new one
        // waits until the engine reports the old one stopped.
        m_waiting = text;
        halt();
        return;
    }
    start(text);
}

void QtSpeech::start(const QString &text)
{
    m_reading = true;
    m_busy = true;
    m_started = false;
    m_halting = false;
    m_tts->say(text);
}

void QtSpeech::halt()
{
    m_halting = true;
    m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
}

void QtSpeech::stop()
{
    m_waiting.clear();
    m_reading = false;
    if (m_busy) halt();
}

bool QtSpeech::speaking() const
{
    return m_reading || !m_waiting.isEmpty();
}

void QtSpeech::stateChanged(int state)
{
    switch (state) {
    case QTextToSpeech::Speaking:
        m_started = true;
        break;
    case QTextToSpeech::Ready:
        // The engine is free again; a ready state before its text began is the one it had.
        if (!m_started && !m_halting) break;
        m_busy = false;
        m_halting = false;
        if (!m_waiting.isEmpty()) {
            start(std::exchange(m_waiting, QString()));
        } else if (m_reading) {
            m_reading = false;
            notifySpoken();
        }
        break;
    case QTextToSpeech::Error:
        // An engine cut off mid-stream may complain; it is ready again right after.
        if (m_halting) break;
        m_reading = false;
        m_waiting.clear();
        // Until the engine is ready again a new text waits, as after a stop.
        m_busy = m_tts->state() != QTextToSpeech::Ready;
        m_halting = m_busy;
        // flite fails on some texts and reads the next one well, so one failure does not end
        // reading for good: the engine is offered again for the next text.
        notifyFailed(QStringLiteral("The speech engine could not read on: %1").arg(failure(*m_tts)));
        break;
    default:
        break;
    }
}

} // namespace vexl::speech
