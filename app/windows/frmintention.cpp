// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmintention.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rosary {

frmIntention::frmIntention(QWidget *parent)
    : QDialog(parent), m_text1(new QPlainTextEdit(this)), m_cmdApply(new QPushButton(tr("&Apply"), this)),
      m_cmdCancel(new QPushButton(tr("&Cancel"), this))
{
    setObjectName(QStringLiteral("frmIntention"));
    setModal(true);
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text1->setAccessibleName(tr("Intention"));
    m_cmdApply->setObjectName(QStringLiteral("cmdApply"));
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Enter in the text box breaks the line there (the box takes the key itself); on a button it
    // presses that button.
    m_cmdApply->setAutoDefault(true);
    m_cmdCancel->setAutoDefault(true);
    // Ctrl+Enter applies from the text box, where Enter itself breaks the line.
    m_text1->installEventFilter(this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text1);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cmdApply, QDialogButtonBox::AcceptRole);
    buttons->addButton(m_cmdCancel, QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    resize(420, 220);

    connect(m_text1, &QPlainTextEdit::textChanged, this, [this] { setChanged(true); });
    connect(m_cmdApply, &QPushButton::clicked, this, &frmIntention::cmdApply_Click);
    connect(m_cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool frmIntention::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && key->modifiers().testFlag(Qt::ControlModifier)) {
            // As a click on Apply: nothing while the text is unchanged.
            m_cmdApply->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmIntention::setChanged(bool changed)
{
    m_changed = changed;
    m_cmdApply->setEnabled(changed);
}

std::optional<QString> frmIntention::Edit(const QString &caption, const QString &intention)
{
    Form_Load(caption, intention);
    exec();
    return m_applied;
}

void frmIntention::Form_Load(const QString &caption, const QString &intention)
{
    setWindowTitle(caption);
    m_applied.reset();
    QString shown = intention;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_text1->setPlainText(shown);
    m_text1->setFocus();
    // After the filling, so that the filling itself is no change.
    setChanged(false);
}

void frmIntention::cmdApply_Click()
{
    QString text = m_text1->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    m_applied = text;
    accept();
}

} // namespace rosary
