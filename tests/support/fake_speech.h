// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A speech engine that reads nothing: it keeps what it was asked to say, and each text ends when
// the test says so (or, asked to, by itself as soon as the event loop runs).

#include "platform/speech/speech.h"

#include <QObject>
#include <QStringList>

namespace vexl::speech {

class FakeSpeech : public Speech
{
public:
    QString unavailableReason() const override { return reason; }
    QList<Voice> voices() const override { return voiceList; }
    QString voice() const override { return m_voice; }
    void setVoice(const QString &name) override;
    void setRate(double value) override { rate = value; }
    void say(const QString &text) override;
    void stop() override;
    bool speaking() const override { return !reading.isEmpty(); }

    // The text being read comes to its end.
    void finish();
    // The text being read fails with `why`; a `lasting` failure leaves the engine unable to read.
    void fail(const QString &why, bool lasting = true);

    // Empty: the engine can read.
    QString reason;
    QList<Voice> voiceList{{QStringLiteral("alto"), QStringLiteral("en_US")},
                           {QStringLiteral("bass"), QStringLiteral("en_GB")}};
    double rate = 0;
    // Every text given to say(), in order.
    QStringList said;
    // The text being read now; empty when none.
    QString reading;
    // Texts stopped before their end, in order.
    QStringList stopped;
    // Each text ends by itself once control returns to the event loop.
    bool finishByItself = false;

private:
    QString m_voice;
    QObject m_context;
    quint64 m_generation = 0;
};

} // namespace vexl::speech
