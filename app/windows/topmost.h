#pragma once

class QWidget;

namespace rosary {

// Keeps the window above all windows that are not top-most themselves, without moving or resizing it.
void SetTopMost(QWidget &window);

} // namespace rosary
