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

    QTextToSpeech *m_tts = nullptr;
    QString m_reason;
    // A text waits here while the engine is still settling a stop: the end that stop reports must
    // not count as the end of the new text.
    QString m_waiting;
    bool m_reading = false;
};

} // namespace vexl::speech
