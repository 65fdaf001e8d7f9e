#pragma once

#include "platform/dialogs/dialogs.h"

#include <deque>
#include <vector>

namespace vexl {

// Records every request and gives scripted answers in order (then the default button's answer
// once the script runs out).
class ScriptedDialogs : public Dialogs
{
public:
    void push(MsgAnswer answer) { m_script.push_back(answer); }
    MsgAnswer messageBox(const MessageBoxRequest &request) override;
    const std::vector<MessageBoxRequest> &requests() const { return m_requests; }

private:
    std::deque<MsgAnswer> m_script;
    std::vector<MessageBoxRequest> m_requests;
};

} // namespace vexl
