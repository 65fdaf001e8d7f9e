// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/placement.h"

#include "session/module1.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace rosary {

using Module1::Settings;

namespace {

// The frame's margins around the window as the window system reports them (none before the window
// is on screen).
QMargins frameMargins(const QWidget &window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom());
}

// Keeps a window's outer size what was asked while the window manager adds or changes its frame.
// It acts only on a change of the margins, so the user's own resizing stays as it is.
class FrameSizeKeeper : public QObject
{
public:
    explicit FrameSizeKeeper(QWidget &window) : QObject(&window), m_window(window)
    {
        setObjectName(QStringLiteral("FrameSizeKeeper"));
        window.installEventFilter(this);
    }

    void apply(const QSize &outer, bool fixed)
    {
        m_outer = outer;
        m_fixed = fixed;
        resizeToOuter();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        // A window manager may frame a window after it is shown without moving or resizing it (a
        // fixed-size dialog under openbox): the margins are first seen when it is painted or
        // activated.
        case QEvent::Paint:
        case QEvent::WindowActivate:
            if (watched == &m_window && frameMargins(m_window) != m_margins) resizeToOuter();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void resizeToOuter()
    {
        // A maximized or minimized window takes the size the window manager gives it; the margins it
        // has then are not the ones of its normal state.
        if (m_window.windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen))
            return;
        m_margins = frameMargins(m_window);
        const QSize inner(m_outer.width() - m_margins.left() - m_margins.right(),
                          m_outer.height() - m_margins.top() - m_margins.bottom());
        if (m_fixed)
            m_window.setFixedSize(inner);
        else
            m_window.resize(inner);
    }

    QWidget &m_window;
    QSize m_outer;
    bool m_fixed = false;
    QMargins m_margins;
};

} // namespace

void SetFrameSize(QWidget &window, const QSize &outer, bool fixed)
{
    auto *keeper =
        window.findChild<FrameSizeKeeper *>(QStringLiteral("FrameSizeKeeper"), Qt::FindDirectChildrenOnly);
    if (!keeper) keeper = new FrameSizeKeeper(window);
    keeper->apply(outer, fixed);
}

void RestoreWindow(QWidget &window, int slot)
{
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const WindowPlacement placement = Module1::PlacementFromRecord(
        WindowSlot(Settings.windowstates, slot), window.logicalDpiX(), window.logicalDpiY(), screens);
    // The record holds the frame's place and outer size, as SaveWindow reads them back, so a
    // placement survives any number of runs unchanged, decorated or not.
    window.move(placement.geometry.topLeft());
    SetFrameSize(window, placement.geometry.size());
    if (placement.maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void SaveWindow(const QWidget &window, int slot)
{
    // A window minimized from maximized carries both flags; it counts as minimized, the state it
    // shows.
    const Qt::WindowStates state = window.windowState();
    const WindowShowState show = state.testFlag(Qt::WindowMinimized)   ? WindowShowState::Minimized
                                 : state.testFlag(Qt::WindowMaximized) ? WindowShowState::Maximized
                                                                       : WindowShowState::Normal;
    const WindowRecord record = Module1::RecordFromPlacement(window.frameGeometry(), show,
                                                             window.logicalDpiX(), window.logicalDpiY());
    SetWindowSlot(Settings.windowstates, slot, record);
}

QRect FreeArea(const QWidget &window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins FrameAllowance(const QWidget &window)
{
    const QMargins known = frameMargins(window);
    // The title bars and borders of the common window managers (20 to 37 pixels together) fit in
    // this; the real ones replace it.
    return known.isNull() ? QMargins(4, 32, 4, 4) : known;
}

QPoint InsideArea(const QRect &area, const QPoint &at, const QSize &size)
{
    return QPoint(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - size.width())),
                  std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - size.height())));
}

void KeepInside(QWidget &window)
{
    const QRect area = FreeArea(window);
    const QRect frame = window.frameGeometry();
    if (area.isEmpty() || area.contains(frame)) return;
    window.move(InsideArea(area, frame.topLeft(), frame.size()));
}

void UnloadOtherForms(const QWidget &mainWindow)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != &mainWindow) window->close();
    }
}

} // namespace rosary
