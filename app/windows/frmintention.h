// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QPlainTextEdit;
class QPushButton;

namespace rosary {

// The novena intention editor. Apply stays greyed until the text is edited; Enter in the text starts
// a new line and Ctrl+Enter applies; Cancel, Esc and the title bar's close button leave the
// intention as it was.
class frmIntention : public QDialog
{
    Q_OBJECT
public:
    explicit frmIntention(QWidget *parent = nullptr);

    QPlainTextEdit *Text1() const { return m_text1; }
    QPushButton *cmdApply() const { return m_cmdApply; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }

    bool Changed() const { return m_changed; }
    // Also enables or greys Apply.
    void setChanged(bool changed);

    // Fills the dialog (caption, the intention) and shows it modally. Answers the edited text after
    // Apply, with its line breaks as CR LF like every text of the program, or nothing.
    std::optional<QString> Edit(const QString &caption, const QString &intention);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Load(const QString &caption, const QString &intention);
    void cmdApply_Click();

    QPlainTextEdit *m_text1;
    QPushButton *m_cmdApply;
    QPushButton *m_cmdCancel;
    bool m_changed = false;
    std::optional<QString> m_applied;
};

} // namespace rosary
