// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/speech/speech.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <memory>

class QTextToSpeech;

namespace vexl::speech {

// The desktop's speech engine through Qt TextToSpeech. The first engine that comes up with a
// voice is used, the desktop's own speech service before the others; with none the reasons each
// gave are kept for the user, and nothing is ever read.
class QtSpeech : public QObject, public Speech
{
    Q_OBJECT
public:
    // Tries the engines in `engines` in order; none given: those the system has, speech-dispatcher
    // first.
    explicit QtSpeech(const QStringList &engines = {}, QObject *parent = nullptr);
    ~QtSpeech() override;

    // The engine in use, empty when none came up.
    QString engine() const;

    QString unavailableReason() const override { return m_reason; }
    QList<Voice> voices() const override;
    QString voice() const override;
    void setVoice(const QString &name) override;
    void setRate(double rate) override;
    void say(const QString &text) override;
    void stop() override;
    bool speaking() const override;

private:
    void stateChanged(int state);
    void start(const QString &text);
    // Asks the engine to stop; it reports when it has.
    void halt();

    QTextToSpeech *m_tts = nullptr;
    QString m_reason;
    // The engine has a text, from say() until it reports itself ready again.
    bool m_busy = false;
    // It has begun reading it.
    bool m_started = false;
    // A stop is on its way.
    bool m_halting = false;
    // The text whose end is reported as spoken.
    bool m_reading = false;
    // A text said while the engine was still stopping another; read once it has.
    QString m_waiting;
};

// The desktop's speech engine on a thread of its own. Every call into the speech service (the
// connection, its voices, each text) is made there, so a service that never answers freezes neither
// the window nor the program's end. One that has not come up within the time limit is given up for
// the run. What the window asks (the voices, the voice, whether a text is being read) is answered
// at once from what the thread last reported; a text said while the engine comes up is read once
// it is there.
class BackgroundSpeech : public Speech
{
public:
    static constexpr std::chrono::milliseconds DefaultTimeLimit{5000};

    // `engines` as for QtSpeech.
    explicit BackgroundSpeech(const QStringList &engines = {},
                              std::chrono::milliseconds timeLimit = DefaultTimeLimit);
    // Never waits for the thread: one stuck in a service that does not answer is left to the end
    // of the process.
    ~BackgroundSpeech() override;
    BackgroundSpeech(const BackgroundSpeech &) = delete;
    BackgroundSpeech &operator=(const BackgroundSpeech &) = delete;

    // Whether the engine is still coming up.
    bool starting() const { return m_starting; }

    QString unavailableReason() const override { return m_reason; }
    QList<Voice> voices() const override { return m_voices; }
    QString voice() const override { return m_voice; }
    void setVoice(const QString &name) override;
    void setRate(double rate) override;
    void say(const QString &text) override;
    void stop() override;
    bool speaking() const override { return m_reading; }

private:
    struct Link;
    void cameUp(const QString &reason, const QList<Voice> &voices, const QString &voice);
    void gaveUp(std::chrono::milliseconds timeLimit);
    void spoken(quint64 generation);
    void failed(quint64 generation, const QString &reason);
    // Runs `work` with the engine on its thread, after everything asked before.
    void onThread(std::function<void(Link &)> work);

    std::shared_ptr<Link> m_link;
    // Where the thread's reports arrive, on the thread that made this object; gone with it.
    QObject m_context;
    QTimer m_timeLimit;
    bool m_starting = true;
    QString m_reason;
    QList<Voice> m_voices;
    QString m_voice;
    bool m_reading = false;
    // Counts the texts said and stopped: a report about an earlier one is no news.
    quint64 m_generation = 0;
};

} // namespace vexl::speech
