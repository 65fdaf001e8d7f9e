#include "windows/frmnovena.h"

#include "windows/companionlayout.h"

namespace rosary {

frmNovena::frmNovena(QWidget *parent)
    : CompanionTextWindow(parent, QStringLiteral("Novena"),
                          designFont(QStringLiteral("Times New Roman"), 9, false))
{
}

} // namespace rosary
