// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmnovena.h"

#include "windows/companionlayout.h"
#include "windows/placement.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace rosary {

namespace {
// Room between the main window and this one, in pixels.
constexpr int kGap = 8;
} // namespace

frmNovena::frmNovena(QWidget *parent)
    : CompanionTextWindow(parent, tr("Novena"), QStringLiteral("Times New Roman"))
{
    setObjectName(QStringLiteral("frmNovena"));
    setModal(false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    // Ok stays the default button for when the window is shown modally; with no focus of its own
    // the window never takes Enter away from the main window.
    Command1()->setFocusPolicy(Qt::NoFocus);
    Command1()->setAutoDefault(false);
    // It goes where its owner goes.
    if (parent) parent->window()->installEventFilter(this);
}

void frmNovena::showAgain()
{
    if (hasShown()) showNovena(windowTitle(), m_text);
}

void frmNovena::applyZoom()
{
    CompanionTextWindow::applyZoom();
    // Shown beside the main window, it is laid out again at once.
    if (isVisible()) showNovena(windowTitle(), m_text);
}

void frmNovena::showNovena(const QString &caption, const QString &text)
{
    m_text = text;
    setWindowTitle(caption);
    FillCompanionWindow(*this, text);
    // Placed before it is shown: the window system places a window's frame where it was moved only
    // while the window is not yet on screen; later moves count from a frame it may not know yet.
    placeBesideOwner();
    show();
}

void frmNovena::hideNovena()
{
    if (isVisible()) hide();
}

bool frmNovena::novenaShown() const
{
    return isVisible();
}

bool frmNovena::eventFilter(QObject *watched, QEvent *event)
{
    // The owner moved: this window keeps its place beside it, as far as the screen allows.
    if (event->type() == QEvent::Move && isVisible() && m_placed && watched == owner())
        placeAt(onScreen(owner()->frameGeometry().topLeft() + m_offset));
    return CompanionTextWindow::eventFilter(watched, event);
}

bool frmNovena::event(QEvent *event)
{
    // Where the user puts it is its place beside the owner from now on. Where this window put itself
    // is not: held inside the screen, it goes back to its place once the owner leaves room again.
    if (event->type() == QEvent::Move && isVisible() && owner() && frameGeometry().topLeft() != m_placedAt)
        m_offset = frameGeometry().topLeft() - owner()->frameGeometry().topLeft();
    // Not every window system honours the request to show without activating (nor does a click on
    // the window): whenever this window becomes active, the main window gets the keyboard back.
    if (event->type() == QEvent::WindowActivate) {
        if (QWidget *main = owner()) main->activateWindow();
    }
    return CompanionTextWindow::event(event);
}

void frmNovena::keyPressEvent(QKeyEvent *event)
{
    // A key that still reaches this window (a window manager that gave it the focus after all) was
    // meant for the rosary: Enter steps on, Esc ends the program, as in the main window.
    QWidget *main = owner();
    if (!main) return CompanionTextWindow::keyPressEvent(event);
    main->activateWindow();
    QWidget *target = main->focusWidget() ? main->focusWidget() : main;
    QKeyEvent forwarded(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                        event->count());
    QApplication::sendEvent(target, &forwarded);
    event->accept();
}

QWidget *frmNovena::owner() const
{
    QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
    return main && main->isVisible() ? main : nullptr;
}

void frmNovena::placeBesideOwner()
{
    const QWidget *main = owner();
    if (!main) return;
    const QRect beside = main->frameGeometry();
    // Shown before in this run: where it was beside the owner.
    if (m_placed) {
        placeAt(onScreen(beside.topLeft() + m_offset));
        return;
    }
    // First shown: on the owner's right; with no room there the left side, and failing that as far
    // right as the screen allows.
    QPoint at(beside.right() + 1 + kGap, beside.top());
    const QScreen *screen = main->screen();
    if (screen && at.x() + frameGeometry().width() > screen->availableGeometry().right() + 1)
        at.setX(beside.left() - kGap - frameGeometry().width());
    m_offset = placeAt(onScreen(at)) - beside.topLeft();
    m_placed = true;
}

QPoint frmNovena::onScreen(QPoint at) const
{
    const QWidget *main = owner();
    const QScreen *screen = main ? main->screen() : nullptr;
    if (!screen) return at;
    return InsideArea(screen->availableGeometry(), at, frameGeometry().size());
}

QPoint frmNovena::placeAt(QPoint at)
{
    // Over the owner, it stays below the owner's menus: the Rosary and Prayer menus must stay in
    // reach while the novena window is up.
    if (const QWidget *main = owner()) {
        const auto *window = qobject_cast<const QMainWindow *>(main);
        const QWidget *menus = window ? window->menuWidget() : nullptr;
        const int below = menus ? menus->mapToGlobal(QPoint(0, menus->height())).y() : main->geometry().top();
        const QRect over(at, frameGeometry().size());
        if (over.intersects(main->frameGeometry()) && at.y() < below) at.setY(below);
    }
    m_placedAt = at;
    move(at);
    return at;
}

} // namespace rosary
