#include "windows/frmmain.h"

namespace rosary {

frmMain::frmMain()
{
    setWindowTitle(QStringLiteral("Ruvovodi For Windows 95/98, v.6.0"));
    resize(640, 480);
}

} // namespace rosary
