// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/speech/speech.h"

#include <QObject>
#include <QStringList>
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

} // namespace vexl::speech
