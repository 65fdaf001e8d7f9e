// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "vexl/frmdummy.h"

#include "core/modmain.h"
#include "platform/ui/uiruntime.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPlainTextEdit>

namespace vexl {

frmDummy::frmDummy() : m_text1(new QPlainTextEdit(this))
{
    setWindowTitle(QStringLiteral("Dummy Form"));
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    resize(480, 360);
}

frmDummy &frmDummy::instance()
{
    // Deliberately never destroyed: it lives until the library unloads, as the original's did.
    static frmDummy *window = new frmDummy;
    return *window;
}

void frmDummy::closeEvent(QCloseEvent *event)
{
    event->ignore();
    hide();
}

void frmDummy::showModal()
{
    // Modality is set while the window is hidden, as it must be.
    hide();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &frmDummy::hidden, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    loop.exec(QEventLoop::DialogExec);
    if (!isVisible()) setWindowModality(Qt::NonModal);
}

void frmDummy::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    Q_EMIT hidden();
}

void frmDummy::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Not while minimized: then the inner area is empty.
    if (width() != 0 && height() != 0 && !isMinimized()) m_text1->setGeometry(0, 0, width(), height());
}

namespace {
// Help is shown in the library's own help windows wherever a program with windows runs, and the
// launch members find other programs' windows through X11 (none without an X display).
const bool windowServicesRegistered = (useQtHelp(), useX11Windows(), true);
} // namespace

quintptr modMain::helpOwnerWindow()
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return 0;
    return static_cast<quintptr>(frmDummy::instance().winId());
}

} // namespace vexl
