// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The speech engine on Qt TextToSpeech where none can read: whatever the machine has, engines that
// do not exist leave it unavailable with their reasons, and nothing said is ever reported as read.

#include "platform/texttospeech/qtspeech.h"

#include <QCoreApplication>
#include <QTest>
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

// The same engines brought up on a thread of their own: until they have come up a text may be said
// (it waits for them); then the reasons arrive as a failure and the engine is unavailable, and
// nothing is reported as read.
TEST(BackgroundSpeech, EnginesThatCannotComeUpReportTheirReasonsOnceThere)
{
    vexl::speech::BackgroundSpeech speech({QStringLiteral("nosuchengine")});
    EXPECT_TRUE(speech.starting());
    EXPECT_TRUE(speech.available());
    int ready = 0;
    int spoken = 0;
    QStringList failures;
    speech.onReady([&ready] { ++ready; });
    speech.onSpoken([&spoken] { ++spoken; });
    speech.onFailed([&failures](const QString &reason) { failures << reason; });
    speech.say(QStringLiteral("Hail Mary, full of grace."));
    EXPECT_TRUE(speech.speaking());

    ASSERT_TRUE(QTest::qWaitFor([&] { return ready > 0; }, 30000));
    EXPECT_FALSE(speech.starting());
    EXPECT_FALSE(speech.available());
    EXPECT_TRUE(speech.unavailableReason().contains(QStringLiteral("nosuchengine:")));
    EXPECT_EQ(failures, QStringList{speech.unavailableReason()});
    EXPECT_FALSE(speech.speaking());
    EXPECT_EQ(spoken, 0);
    EXPECT_EQ(ready, 1);
}

} // namespace
