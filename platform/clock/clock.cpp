// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/clock/clock.h"

#include "platform/errors/errors.h"

#include <QRandomGenerator>

namespace vexl {

namespace {
// The years a date value can hold.
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;

std::shared_ptr<Clock> &clockSlot()
{
    static std::shared_ptr<Clock> slot = std::make_shared<Clock>();
    return slot;
}
std::shared_ptr<Random> &randomSlot()
{
    static std::shared_ptr<Random> slot = std::make_shared<Random>();
    return slot;
}
} // namespace

Clock::~Clock() = default;

QDateTime Clock::now() const
{
    const QString fixed = qEnvironmentVariable("VEXL_CLOCK");
    if (fixed.isEmpty()) return QDateTime::currentDateTime();
    // Read as local time unless the value names its own offset; a date alone is its midnight.
    const QDateTime at = QDateTime::fromString(fixed.trimmed(), Qt::ISODate);
    if (!at.isValid())
        raise(err::InvalidCall, QStringLiteral("VEXL_CLOCK"),
              QStringLiteral("VEXL_CLOCK is not a date and time (yyyy-mm-ddThh:mm:ss): ") + fixed);
    // A date value holds the years 100 to 9999; an instant outside them would fail later, in
    // whatever first turns it into a date value, with an error that does not say where it came from.
    const QDateTime local = at.toLocalTime();
    const int year = local.date().year();
    if (!local.isValid() || year < kFirstYear || year > kLastYear)
        raise(err::InvalidCall, QStringLiteral("VEXL_CLOCK"),
              QStringLiteral("VEXL_CLOCK is outside the dates the clock can stand for (0100-01-01 to "
                             "9999-12-31 local time): ") +
                  fixed);
    return local;
}

double Clock::timer() const
{
    return now().time().msecsSinceStartOfDay() / 1000.0;
}

Clock &Clock::instance()
{
    return *clockSlot();
}

void Clock::set(std::shared_ptr<Clock> clock)
{
    clockSlot() = clock ? std::move(clock) : std::make_shared<Clock>();
}

Random::~Random() = default;

double Random::next()
{
    return QRandomGenerator::global()->generateDouble();
}

Random &Random::instance()
{
    return *randomSlot();
}

void Random::set(std::shared_ptr<Random> source)
{
    randomSlot() = source ? std::move(source) : std::make_shared<Random>();
}

} // namespace vexl
