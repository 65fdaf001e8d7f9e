// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "vexl/vexl_export.h"

#include <QString>

namespace vexl {

namespace err {
// Raised when the user closes a chooser with Cancel while CancelError is set.
constexpr qint32 CancelSelected = 32755;
} // namespace err

// The file-dialog control on the library's hidden window: its settings stay between uses, as a
// control's properties do, and ShowOpen/ShowSave open the dialog through the platform's Dialogs.
class VEXL_EXPORT CommonDialog
{
public:
    QString FileName;
    QString DialogTitle;
    QString InitDir;
    QString Filter;
    QString DefaultExt;
    bool CancelError = false;
    qint32 FilterIndex = 1;
    qint32 Flags = 0;
    qint32 MaxFileSize = 260;

    // Opens the dialog and waits; on a choice, FileName and Flags hold what it returned. Cancel
    // raises err::CancelSelected (32755) when CancelError is set, else leaves FileName empty.
    void ShowOpen();
    void ShowSave();

private:
    void show(bool save);
};

// The one control of the process (frmDummy's CmDialog1).
VEXL_EXPORT CommonDialog &commonDialog();

} // namespace vexl
