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
        // is made.
        if (tts->state() == QTextToSpeech::Error || tts->errorReason() != QTextToSpeech::ErrorReason::NoError) {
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
    connect(m_tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State state) {
        stateChanged(state);
    });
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
    const auto it = std::find_if(voices.cbegin(), voices.cend(), [&](const QVoice &v) { return v.name() == name; });
    if (it != voices.cend()) m_tts->setVoice(*it);
}

void QtSpeech::setRate(double rate)
{
    if (m_tts) m_tts->setRate(std::clamp(rate, -1.0, 1.0));
}

void QtSpeech::say(const QString &text)
{
    if (!m_tts || !m_reason.isEmpty()) return;
    if (m_tts->state() == QTextToSpeech::Speaking || m_tts->state() == QTextToSpeech::Paused) {
        // The engine reports the end of a stopped text later; the new one starts after it.
        m_reading = false;
        m_waiting = text;
        m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
        return;
    }
    start(text);
}

void QtSpeech::start(const QString &text)
{
    m_reading = true;
    m_tts->say(text);
}

void QtSpeech::stop()
{
    m_waiting.clear();
    m_reading = false;
    if (m_tts && (m_tts->state() == QTextToSpeech::Speaking || m_tts->state() == QTextToSpeech::Paused))
        m_tts->stop(QTextToSpeech::BoundaryHint::Immediate);
}

bool QtSpeech::speaking() const
{
    return m_reading || !m_waiting.isEmpty();
}

void QtSpeech::stateChanged(int state)
{
    switch (state) {
    case QTextToSpeech::Ready:
        if (!m_waiting.isEmpty()) {
            start(std::exchange(m_waiting, QString()));
        } else if (m_reading) {
            m_reading = false;
            notifySpoken();
        }
        break;
    case QTextToSpeech::Error:
        m_reading = false;
        m_waiting.clear();
        m_reason = QStringLiteral("The speech engine stopped: %1").arg(failure(*m_tts));
        notifyFailed(m_reason);
        break;
    default:
        break;
    }
}

} // namespace vexl::speech
