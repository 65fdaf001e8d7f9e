// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmstate.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace rosary {

namespace {
// These are the values Tag() reports: only Begin sets Select, and every way of rejecting sets
// Cancel.
const QString kTagSelect = QStringLiteral("Select");
const QString kTagCancel = QStringLiteral("Cancel");
} // namespace

frmState::frmState(QWidget *parent)
    : QDialog(parent), m_cmdBegin(new QPushButton(tr("&Begin"), this)),
      m_cmdCancel(new QPushButton(tr("&Cancel"), this))
{
    setObjectName(QStringLiteral("frmState"));
    setWindowTitle(tr("Novena Type"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    // The position of each caption is the mode number Choose answers: 0 Normal, 1 Prolife, 2
    // Chaplet.
    const QString captions[TypeCount] = {tr("Normal"), tr("Prolife"), tr("Chaplet of Divine Mercy")};
    for (int i = 0; i < TypeCount; ++i) {
        m_optType[i] = new QRadioButton(captions[i], this);
        m_optType[i]->setObjectName(QStringLiteral("optType%1").arg(i));
        layout->addWidget(m_optType[i]);
    }
    auto *buttons = new QDialogButtonBox(this);
    m_cmdBegin->setObjectName(QStringLiteral("cmdBegin"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addButton(m_cmdBegin, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cmdCancel, QDialogButtonBox::RejectRole);
    // Enter presses Begin.
    m_cmdBegin->setDefault(true);
    layout->addWidget(buttons);

    // Begin goes through cmdBegin_Click, so the tag is set before accept; Cancel goes through the
    // overridden reject.
    connect(m_cmdBegin, &QPushButton::clicked, this, &frmState::cmdBegin_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &frmState::reject);
}

QRadioButton *frmState::optType(int index) const
{
    // Answers nullptr for an index outside 0 to TypeCount-1.
    return index >= 0 && index < TypeCount ? m_optType[index] : nullptr;
}

std::optional<qint16> frmState::Choose(qint16 lastMode)
{
    // lastMode is applied only on the first showing; later calls keep whatever option the user
    // left checked.
    if (!m_loaded) Form_Load(lastMode);
    exec();
    // Each close rewrites the tag, so this reflects the latest close, even though the dialog is
    // reused.
    if (m_tag == kTagCancel) return std::nullopt;
    for (int i = 0; i < TypeCount; ++i)
        if (m_optType[i]->isChecked()) return static_cast<qint16>(i);
    return std::nullopt;
}

void frmState::Form_Load(qint16 lastMode)
{
    m_loaded = true;
    // Only 0-2 name a kind; any other stored mode (damaged settings) offers the Normal rosary.
    const int selected = lastMode >= 0 && lastMode < TypeCount ? lastMode : 0;
    // For example, a stored mode of 5 checks option 0.
    m_optType[selected]->setChecked(true);
}

void frmState::cmdBegin_Click()
{
    // The tag has to be set before accept so that Choose sees Select once exec returns.
    m_tag = kTagSelect;
    accept();
}

void frmState::reject()
{
    // Cancel, Esc and the title bar's close button alike: closing the dialog must not start a
    // rosary nobody chose.
    m_tag = kTagCancel;
    QDialog::reject();
}

} // namespace rosary
