// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/clock/clock.h"
#include "platform/errors/errors.h"
#include "support/fixtures.h"
#include "vexl/cerr.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace vexl::testing {

// An error object over an initialised library, no current error and the clock standing at `at`;
// at the end the log is closed and automatic logging off, so no test leaves a log open for the next.
class ErrorLogFixture : public ::testing::Test
{
protected:
    explicit ErrorLogFixture(QDateTime at) : m_at(std::move(at)) {}
    void SetUp() override
    {
        initLibrary(QStringLiteral("RAZIVIRI60"));
        clearError();
        Clock::set(std::make_shared<FixedClock>(m_at));
    }
    void TearDown() override
    {
        err.setAutoLog(false);
        err.setLogfile(QString());
        Clock::set(nullptr);
        clearError();
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    CErr err;

private:
    QDateTime m_at;
};

} // namespace vexl::testing
