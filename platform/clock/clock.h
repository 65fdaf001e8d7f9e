// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QDateTime>
#include <functional>
#include <memory>

namespace vexl {

// Local date and time. Every date rule reads the clock through here so tests can fix the instant.
class Clock
{
public:
    virtual ~Clock();
    // The system's local time, or, when the environment variable VEXL_CLOCK holds a local date and
    // time ("2026-12-13T09:00:00", or a date alone for its midnight), that instant, standing still:
    // a manual run can try any day of a novena or of the Church year. A value that is not a date,
    // or an instant outside the years 100 to 9999 that a date value holds, fails with "Invalid
    // procedure call or argument" naming the variable.
    virtual QDateTime now() const;
    // Seconds since local midnight, with fractions.
    double timer() const;

    static Clock &instance();
    // Replaces the clock (nullptr restores the system clock).
    static void set(std::shared_ptr<Clock> clock);
};

// A clock that stands at a set instant until moved.
class FixedClock : public Clock
{
public:
    explicit FixedClock(QDateTime at) : m_at(std::move(at)) {}
    QDateTime now() const override { return m_at; }
    void setNow(QDateTime at) { m_at = std::move(at); }
    void advanceSecs(qint64 s) { m_at = m_at.addSecs(s); }

private:
    QDateTime m_at;
};

// A uniform random source in [0, 1). Tests install a sequence of their own.
class Random
{
public:
    virtual ~Random();
    virtual double next();

    static Random &instance();
    static void set(std::shared_ptr<Random> source); // nullptr restores the system source
};

} // namespace vexl
