#include "windows/frmnovena.h"

#include "windows/companionlayout.h"

#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace rosary {

namespace {
// Room between the main window and this one, in pixels.
constexpr int kGap = 8;
} // namespace

frmNovena::frmNovena(QWidget *parent)
    : CompanionTextWindow(parent, QStringLiteral("Novena"),
                          designFont(QStringLiteral("Times New Roman"), 9, false))
{
    setObjectName(QStringLiteral("frmNovena"));
    setModal(false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    Command1()->setFocusPolicy(Qt::NoFocus);
    Command1()->setDefault(false);
    Command1()->setAutoDefault(false);
}

void frmNovena::showNovena(const QString &caption, const QString &text)
{
    setWindowTitle(caption);
    ResizeForm(*this, text, false);
    placeBesideOwner();
}

void frmNovena::hideNovena()
{
    if (isVisible()) hide();
}

bool frmNovena::novenaShown() const
{
    return isVisible();
}

bool frmNovena::event(QEvent *event)
{
    // Not every window system honours the request to show without activating (nor does a click on
    // the window): whenever this window becomes active, the main window gets the keyboard back.
    if (event->type() == QEvent::WindowActivate) {
        QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (owner && owner->isVisible()) owner->activateWindow();
    }
    return CompanionTextWindow::event(event);
}

void frmNovena::placeBesideOwner()
{
    const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (!owner) return;
    const QRect main = owner->frameGeometry();
    const QSize size = frameGeometry().size();
    QPoint at(main.right() + 1 + kGap, main.top());
    const QScreen *screen = owner->screen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // No room on the right: the left side, and failing that as far right as the screen allows.
        if (at.x() + size.width() > area.right() + 1) at.setX(main.left() - kGap - size.width());
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
    }
    move(at);
}

} // namespace rosary
