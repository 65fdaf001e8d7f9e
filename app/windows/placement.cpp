#include "windows/placement.h"

#include "session/module1.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace rosary {

using Module1::Settings;

void RestoreWindow(QWidget &window, int slot)
{
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.append(screen->geometry());
    const WindowPlacement placement = Module1::PlacementFromRecord(
        WindowSlot(Settings.windowstates, slot), window.logicalDpiX(), window.logicalDpiY(), screens);
    // move() places the frame and resize() sizes the window inside it, the same pair SaveWindow
    // reads back through pos() and size(), so a placement survives any number of runs unchanged.
    window.move(placement.geometry.topLeft());
    window.resize(placement.geometry.size());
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
    const WindowRecord record = Module1::RecordFromPlacement(QRect(window.pos(), window.size()), show,
                                                             window.logicalDpiX(), window.logicalDpiY());
    SetWindowSlot(Settings.windowstates, slot, record);
}

void UnloadOtherForms(const QWidget &mainWindow)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != &mainWindow) window->close();
    }
}

} // namespace rosary
