// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The speech engine on Qt TextToSpeech where none can read: whatever the machine has, engines that
// do not exist leave it unavailable with their reasons, and nothing said is ever reported as read.

#include "platform/texttospeech/qtspeech.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using vexl::speech::QtSpeech;

TEST(QtSpeech, EnginesThatCannotComeUpLeaveItUnavailableWithTheirReasons)
{
    QtSpeech speech({QStringLiteral("nosuchengine"), QStringLiteral("norathereither")});
    EXPECT_FALSE(speech.available());
    const QString reason = speech.unavailableReason();
    EXPECT_TRUE(reason.contains(QStringLiteral("nosuchengine:"))) << reason.toStdString();
    EXPECT_TRUE(reason.contains(QStringLiteral("norathereither:"))) << reason.toStdString();
    EXPECT_TRUE(speech.engine().isEmpty());
    EXPECT_TRUE(speech.voices().isEmpty());

    int spoken = 0;
    int failed = 0;
    speech.onSpoken([&spoken] { ++spoken; });
    speech.onFailed([&failed](const QString &) { ++failed; });
    speech.setVoice(QStringLiteral("awb"));
    speech.setRate(0.5);
    speech.say(QStringLiteral("Hail Mary, full of grace."));
    EXPECT_FALSE(speech.speaking());
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    speech.stop();
    EXPECT_EQ(spoken, 0);
    EXPECT_EQ(failed, 0);
}

} // namespace
