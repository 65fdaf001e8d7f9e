// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The clock seam: a fixed instant from VEXL_CLOCK for manual runs, the system clock otherwise, and a
// clear error for a value that is no date.
#include "platform/clock/clock.h"
#include "platform/errors/errors.h"
#include "support/fixtures.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace vexl {
namespace {

// Sets VEXL_CLOCK for one test and restores what was there.
class ClockVariable
{
public:
    explicit ClockVariable(const QByteArray &value)
        : m_had(qEnvironmentVariableIsSet("VEXL_CLOCK")), m_previous(qgetenv("VEXL_CLOCK"))
    {
        Clock::set(nullptr);
        qputenv("VEXL_CLOCK", value);
    }
    ~ClockVariable()
    {
        if (m_had)
            qputenv("VEXL_CLOCK", m_previous);
        else
            qunsetenv("VEXL_CLOCK");
    }

private:
    bool m_had;
    QByteArray m_previous;
};

struct FixedCase
{
    const char *value;
    QDateTime expected;
};

class ClockFromEnvironment : public ::testing::TestWithParam<FixedCase>
{
};

TEST_P(ClockFromEnvironment, StandsAtTheGivenLocalInstant)
{
    ClockVariable variable(GetParam().value);
    EXPECT_EQ(Clock::instance().now(), GetParam().expected);
    EXPECT_EQ(Clock::instance().now(), GetParam().expected) << "the instant stands still";
    EXPECT_DOUBLE_EQ(Clock::instance().timer(), GetParam().expected.time().msecsSinceStartOfDay() / 1000.0);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ClockFromEnvironment,
    ::testing::Values(FixedCase{"2026-12-13T09:00:00", QDateTime(QDate(2026, 12, 13), QTime(9, 0))},
                      FixedCase{" 2000-02-29T23:59:59 ", QDateTime(QDate(2000, 2, 29), QTime(23, 59, 59))},
                      FixedCase{"2026-12-13", QDateTime(QDate(2026, 12, 13), QTime(0, 0))},
                      FixedCase{"0100-01-01", QDateTime(QDate(100, 1, 1), QTime(0, 0))},
                      FixedCase{"9999-12-31T23:59:59", QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59))}));

TEST(ClockFromEnvironment, ValueThatIsNoDateIsAClearError)
{
    for (const char *value : {"tomorrow", "2026-13-01T09:00:00", "2026-02-30", "13/12/2026 09:00"}) {
        ClockVariable variable(value);
        Error caught(0, {}, {});
        EXPECT_EQ(testing::errorOf([] { Clock::instance().now(); }, &caught), err::InvalidCall) << value;
        EXPECT_TRUE(caught.description().contains(QStringLiteral("VEXL_CLOCK"))) << value;
        EXPECT_TRUE(caught.description().contains(QString::fromLatin1(value))) << value;
    }
}

// A date the clock cannot stand for is reported against the variable, not as an overflow of
// whatever first turns it into a date value.
TEST(ClockFromEnvironment, InstantOutsideTheDateRangeIsAClearError)
{
    for (const char *value : {"0001-01-01", "0099-12-31", "0099-12-31T23:59:59", "0000-06-15T12:00:00"}) {
        ClockVariable variable(value);
        Error caught(0, {}, {});
        EXPECT_EQ(testing::errorOf([] { Clock::instance().now(); }, &caught), err::InvalidCall) << value;
        EXPECT_EQ(caught.source(), QStringLiteral("VEXL_CLOCK")) << value;
        EXPECT_TRUE(caught.description().contains(QStringLiteral("VEXL_CLOCK"))) << value;
        EXPECT_TRUE(caught.description().contains(QString::fromLatin1(value))) << value;
    }
}

TEST(ClockFromEnvironment, EmptyOrUnsetMeansTheSystemClock)
{
    for (bool unset : {false, true}) {
        ClockVariable variable("");
        if (unset) qunsetenv("VEXL_CLOCK");
        const QDateTime before = QDateTime::currentDateTime();
        const QDateTime now = Clock::instance().now();
        EXPECT_GE(now, before);
        EXPECT_LE(now, QDateTime::currentDateTime());
    }
}

TEST(ClockFromEnvironment, AnInstalledClockStillWins)
{
    ClockVariable variable("2026-12-13T09:00:00");
    const QDateTime at(QDate(1999, 1, 2), QTime(3, 4, 5));
    Clock::set(std::make_shared<FixedClock>(at));
    EXPECT_EQ(Clock::instance().now(), at);
    Clock::set(nullptr);
}

} // namespace
} // namespace vexl
