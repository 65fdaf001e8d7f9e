#pragma once

#include "windows/frmextra.h"

namespace rosary {

// "Window 2": the novena's text window. The program keeps it hidden; the novena sets its caption.
class frmNovena : public CompanionTextWindow
{
    Q_OBJECT
public:
    explicit frmNovena(QWidget *parent = nullptr);
};

} // namespace rosary
