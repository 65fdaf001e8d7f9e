// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/texttospeech/qtspeech.h"

#include <QTextToSpeech>
#include <QThread>
#include <QVoice>
#include <algorithm>
#include <mutex>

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
    if (!m_tts) return;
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

// What the two threads share. The engine and the generation are touched on the engine's thread
// only; the front end and its context under the mutex, which the front end clears when it goes.
struct BackgroundSpeech::Link
{
    QThread *thread = nullptr;
    // Lives on the thread: the work for the engine is queued to it.
    QObject *worker = nullptr;
    std::unique_ptr<QtSpeech> engine;
    // Of the text the engine was last given.
    quint64 generation = 0;

    std::mutex mutex;
    BackgroundSpeech *front = nullptr;
    QObject *context = nullptr;

    // Hands `report` to the front end on its own thread, unless it has gone. A report still queued
    // when it goes is dropped with its context.
    void toFront(std::function<void(BackgroundSpeech &)> report)
    {
        const std::lock_guard lock(mutex);
        if (!front) return;
        QMetaObject::invokeMethod(
            context, [front = front, report = std::move(report)] { report(*front); }, Qt::QueuedConnection);
    }
};

BackgroundSpeech::BackgroundSpeech(const QStringList &engines, std::chrono::milliseconds timeLimit)
    : m_link(std::make_shared<Link>())
{
    m_link->front = this;
    m_link->context = &m_context;
    m_link->thread = new QThread;
    m_link->thread->setObjectName(QStringLiteral("speech"));
    m_link->worker = new QObject;
    m_link->worker->moveToThread(m_link->thread);
    QObject::connect(m_link->thread, &QThread::finished, m_link->thread, &QObject::deleteLater);
    m_link->thread->start();

    m_timeLimit.setSingleShot(true);
    QObject::connect(&m_timeLimit, &QTimer::timeout, &m_context, [this, timeLimit] { gaveUp(timeLimit); });
    m_timeLimit.start(timeLimit);

    QMetaObject::invokeMethod(
        m_link->worker,
        [link = m_link.get(), engines] {
            // This is where a service that does not answer keeps the thread.
            link->engine = std::make_unique<QtSpeech>(engines);
            QtSpeech &engine = *link->engine;
            engine.onSpoken([link] {
                link->toFront([generation = link->generation](BackgroundSpeech &f) { f.spoken(generation); });
            });
            engine.onFailed([link](const QString &reason) {
                link->toFront([generation = link->generation, reason](BackgroundSpeech &f) {
                    f.failed(generation, reason);
                });
            });
            link->toFront([reason = engine.unavailableReason(), voices = engine.voices(),
                           voice = engine.voice()](BackgroundSpeech &f) { f.cameUp(reason, voices, voice); });
        },
        Qt::QueuedConnection);
}

BackgroundSpeech::~BackgroundSpeech()
{
    {
        const std::lock_guard lock(m_link->mutex);
        m_link->front = nullptr;
    }
    // The engine goes on its own thread, and the thread with it; nobody waits for either.
    QMetaObject::invokeMethod(
        m_link->worker,
        [link = m_link] {
            link->engine.reset();
            link->worker->deleteLater();
            link->thread->quit();
        },
        Qt::QueuedConnection);
}

void BackgroundSpeech::onThread(std::function<void(Link &)> work)
{
    QMetaObject::invokeMethod(
        m_link->worker,
        [link = m_link.get(), work = std::move(work)] {
            if (link->engine) work(*link);
        },
        Qt::QueuedConnection);
}

void BackgroundSpeech::cameUp(const QString &reason, const QList<Voice> &voices, const QString &voice)
{
    if (!m_starting) return;
    m_starting = false;
    m_timeLimit.stop();
    m_voices = voices;
    // A voice asked for while the engine came up has been handed on to it by now.
    const bool offered =
        std::any_of(voices.cbegin(), voices.cend(), [this](const Voice &v) { return v.name == m_voice; });
    if (m_voice.isEmpty() || !offered) m_voice = voice;
    if (!reason.isEmpty()) {
        m_reason = reason;
        m_reading = false;
        notifyFailed(reason);
    }
    notifyReady();
}

void BackgroundSpeech::gaveUp(std::chrono::milliseconds timeLimit)
{
    if (!m_starting) return;
    m_starting = false;
    m_reason =
        QStringLiteral("The speech service did not answer within %1 seconds; nothing can be read aloud.")
            .arg(timeLimit.count() / 1000.0);
    m_reading = false;
    notifyFailed(m_reason);
    notifyReady();
}

void BackgroundSpeech::setVoice(const QString &name)
{
    if (name.isEmpty() || !m_reason.isEmpty()) return;
    const bool offered =
        std::any_of(m_voices.cbegin(), m_voices.cend(), [&name](const Voice &v) { return v.name == name; });
    if (m_starting || offered) m_voice = name;
    onThread([name](Link &link) { link.engine->setVoice(name); });
}

void BackgroundSpeech::setRate(double rate)
{
    if (!m_reason.isEmpty()) return;
    onThread([rate](Link &link) { link.engine->setRate(rate); });
}

void BackgroundSpeech::say(const QString &text)
{
    if (!m_reason.isEmpty()) return;
    const quint64 generation = ++m_generation;
    m_reading = true;
    onThread([text, generation](Link &link) {
        link.generation = generation;
        link.engine->say(text);
    });
}

void BackgroundSpeech::stop()
{
    ++m_generation;
    if (!std::exchange(m_reading, false)) return;
    onThread([](Link &link) { link.engine->stop(); });
}

void BackgroundSpeech::spoken(quint64 generation)
{
    if (generation != m_generation || !m_reading) return;
    m_reading = false;
    notifySpoken();
}

void BackgroundSpeech::failed(quint64 generation, const QString &reason)
{
    if (generation != m_generation || !m_reading) return;
    m_reading = false;
    notifyFailed(reason);
}

} // namespace vexl::speech
