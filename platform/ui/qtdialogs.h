#pragma once

#include "platform/dialogs/dialogs.h"

namespace vexl {

// Real modal Qt message boxes.
class QtDialogs : public Dialogs
{
public:
    MsgAnswer messageBox(const MessageBoxRequest &request) override;
};

// Makes the Qt message boxes the default dialogs of this process while a QApplication runs.
// Every program with windows calls it once, after making its QApplication.
void useQtDialogs();

} // namespace vexl
