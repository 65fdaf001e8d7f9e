// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace rosary {

// The promises of the rosary as a rich-text document. Made for each display and discarded when
// closed, so every display starts at the top of the document. It can be resized; the text reflows.
class frmPromises : public QDialog
{
    Q_OBJECT
public:
    // The client area it opens with, in twips.
    static constexpr int ClientWidth = 5184;
    static constexpr int ClientHeight = 3492;

    explicit frmPromises(QWidget *parent = nullptr);

    QTextBrowser *rtbPromises() const { return m_rtbPromises; }
    QPushButton *cmdOkay() const { return m_cmdOkay; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QTextBrowser *m_rtbPromises;
    QPushButton *m_cmdOkay;
};

// The promises document as stored with the program (rich text).
QString promisesDocument();

} // namespace rosary
