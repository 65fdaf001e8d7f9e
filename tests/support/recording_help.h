// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A help engine that keeps every request instead of showing help, and answers as told.

#include "platform/help/helpengine.h"

#include <memory>
#include <vector>

namespace vexl::testing {

struct HelpRequest
{
    quintptr owner = 0;
    QString helpFile;
    quint32 command = 0;
    HelpData data;
};

class RecordingHelpEngine : public HelpEngine
{
public:
    bool winHelp(quintptr owner, const QString &helpFile, quint32 command, const HelpData &data) override
    {
        requests.push_back({owner, helpFile, command, data});
        return answer;
    }
    QSizeF screenTwips() const override { return screen; }

    std::vector<HelpRequest> requests;
    bool answer = true;
    // 640 by 480 pixels at 15 twips a pixel.
    QSizeF screen{9600, 7200};
};

// Puts a recording engine in place for the test's lifetime.
class RecordingHelpScope
{
public:
    RecordingHelpScope() : m_engine(std::make_shared<RecordingHelpEngine>()) { HelpEngine::set(m_engine); }
    ~RecordingHelpScope() { HelpEngine::set(nullptr); }
    RecordingHelpEngine &engine() { return *m_engine; }

private:
    std::shared_ptr<RecordingHelpEngine> m_engine;
};

} // namespace vexl::testing
