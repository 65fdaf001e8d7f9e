// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

class QPushButton;
class QRadioButton;

namespace rosary {

// "Novena Type": the kind of rosary a new novena is prayed in. The dialog is only hidden when it
// closes, so the next novena finds the options as they were last left.
class frmState : public QDialog
{
    Q_OBJECT
public:
    static constexpr int TypeCount = 3; // Normal, Prolife, Chaplet of Divine Mercy

    explicit frmState(QWidget *parent = nullptr);

    QRadioButton *optType(int index) const;
    QPushButton *cmdBegin() const { return m_cmdBegin; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }
    // "Select" after Begin, "Cancel" after Cancel; empty before the dialog was first closed.
    const QString &Tag() const { return m_tag; }

    // Shows the dialog modally. Its first showing in a run selects the option of `lastMode` (the
    // Normal rosary for a mode outside 0-2). Answers the kind selected when Begin closed it, or
    // nothing after Cancel.
    std::optional<qint16> Choose(qint16 lastMode);

    void reject() override;

private:
    void Form_Load(qint16 lastMode);
    void cmdBegin_Click();

    std::array<QRadioButton *, TypeCount> m_optType{};
    QPushButton *m_cmdBegin;
    QPushButton *m_cmdCancel;
    QString m_tag;
    bool m_loaded = false;
};

} // namespace rosary
