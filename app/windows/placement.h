#pragma once

class QWidget;

namespace rosary {

// The window-facing procedures of Module1. The only slot the program passes is 0, with frmMain.

// Applies slot `slot` of Settings.windowstates to the window: position and size in one move,
// then maximized when the record says so.
void RestoreWindow(QWidget &window, int slot);
// Writes the window's placement into slot `slot` of Settings.windowstates.
void SaveWindow(const QWidget &window, int slot);
// Closes every top-level window except the main one.
void UnloadOtherForms(const QWidget &mainWindow);

} // namespace rosary
