#pragma once

#include <QMainWindow>

namespace rosary {

// The main window: the rosary picture, the prayer and the mystery.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    frmMain();
};

} // namespace rosary
