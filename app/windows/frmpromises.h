// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace rosary {

// The promises of the rosary as a rich-text document. Made for each display and discarded when
// closed, so every display starts at the top of the document.
class frmPromises : public QDialog
{
    Q_OBJECT
public:
    explicit frmPromises(QWidget *parent = nullptr);

    QTextBrowser *rtbPromises() const { return m_rtbPromises; }
    QPushButton *cmdOkay() const { return m_cmdOkay; }

private:
    QTextBrowser *m_rtbPromises;
    QPushButton *m_cmdOkay;
};

// The promises document as stored with the program (rich text).
QString promisesDocument();

} // namespace rosary
