// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/dialogs/dialogs.h"
#include "platform/ui/uiruntime.h"

namespace vexl {

// Real modal Qt message boxes and choosers.
class QtDialogs : public Dialogs
{
public:
    MsgAnswer messageBox(const MessageBoxRequest &request) override;
    std::optional<FileDialogAnswer> fileDialog(const FileDialogRequest &request) override;
    std::optional<QString> folderDialog(const FolderDialogRequest &request) override;
    // Qt's own font dialog, with a colour button beside the effects and an Apply button as the
    // request's flags ask.
    std::optional<FontChoice> chooseFont(const FontRequest &request) override;
};

// The name filters a QFileDialog shows for a filter in the file-dialog control's form:
// "Text (*.txt)|*.txt;*.text|All|*" gives "Text (*.txt) (*.txt *.text)" and "All (*)".
QStringList nameFiltersOf(const QString &filter);

} // namespace vexl
