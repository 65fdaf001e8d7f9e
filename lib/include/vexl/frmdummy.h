// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "vexl/commondialog.h"
#include "vexl/vexl_export.h"

#include <QWidget>

class QPlainTextEdit;

namespace vexl {

// The library's hidden window: owner of help requests, the window of the error-log viewer and the
// host of the file-dialog control.
// Closing it from its window menu only hides it, so the text it shows survives.
class VEXL_EXPORT frmDummy : public QWidget
{
    Q_OBJECT
public:
    // The one window of the process, loaded hidden on first reference.
    static frmDummy &instance();

    QPlainTextEdit *Text1() const { return m_text1; }
    // The file-dialog control the library's file choosers use.
    CommonDialog &CmDialog1() const { return commonDialog(); }

    // Shows the window modally and returns when it is hidden again (closing it only hides it).
    void showModal();

Q_SIGNALS:
    void hidden();

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    frmDummy();
    QPlainTextEdit *m_text1;
};

} // namespace vexl
