// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock/clock.h"

#include <vector>

namespace vexl {

// Answers a fixed sequence over and over.
class SequenceRandom : public Random
{
public:
    explicit SequenceRandom(std::vector<double> values) : m_values(std::move(values)) {}
    double next() override;

private:
    std::vector<double> m_values;
    size_t m_at = 0;
};

} // namespace vexl
