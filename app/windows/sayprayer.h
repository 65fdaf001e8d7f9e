#pragma once

#include <QString>

namespace rosary {

class frmExtra;

// Shows `text` in the extra-prayer window with `title` as its caption, sized to the text, as a
// modal dialog; returns after the user has closed it. The main window's PrayerDisplay does this.
void ShowExtraPrayer(frmExtra &extra, const QString &title, const QString &text);

// Prayer text `id` in the extra-prayer window titled `title` (the closing prayers, the Prayer menu,
// the Divine Mercy novena days); returns after the user has closed it.
void SayPrayer(frmExtra &extra, qint16 id, const QString &title);

} // namespace rosary
