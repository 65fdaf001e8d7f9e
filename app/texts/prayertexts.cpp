// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/prayertexts.h"

#include "platform/errors/errors.h"
#include "platform/resources/strings.h"
#include "session/module1.h"
#include "texts/prayerlanguage.h"
#include "vexl/cutil.h"

#include <QHash>
#include <memory>

// The texts live in a static library: its resources must be registered by hand or the linker
// drops them.
static void registerPrayerResources()
{
    Q_INIT_RESOURCE(texts);
}

namespace rosary {

namespace {

// Only the GUI thread asks for texts, so the language needs no lock.
QString g_language = QStringLiteral("en");

// The table of one language, read when first asked for: English is prayers.txt, every other
// language prayers_CODE.txt beside it.
const vexl::StringTable &prayerTable(const QString &language)
{
    static QHash<QString, std::shared_ptr<vexl::StringTable>> tables;
    static const bool registered = [] {
        registerPrayerResources();
        return true;
    }();
    Q_UNUSED(registered);
    const QString code = prayerlanguage::IsKnown(language) ? language : QStringLiteral("en");
    auto &table = tables[code];
    if (!table) {
        const QString file = code == u"en" ? QStringLiteral(":/rosary/prayers.txt")
                                           : QStringLiteral(":/rosary/prayers_%1.txt").arg(code);
        table = std::make_shared<vexl::StringTable>(file);
    }
    return *table;
}

} // namespace

void SetPrayerLanguage(const QString &code)
{
    g_language = prayerlanguage::IsKnown(code) ? code : QStringLiteral("en");
}

QString CurrentPrayerLanguage()
{
    return g_language;
}

QString LoadPrayerResource(qint16 id)
{
    return prayerTable(g_language).load(id);
}

QString LoadPrayerResource(qint16 id, const QString &language)
{
    return prayerTable(language).load(id);
}

QString GetPrayerText(qint16 id)
{
    QString text = LoadPrayerResource(id);
    // The program's utility object, which Module1 creates on first use.
    Module1::Util().ReplaceString(QStringLiteral("\\n"), QStringLiteral("\r\n"), text);
    return text;
}

QString GetMysteryText(qint16 whichSet, qint16 decade)
{
    if (decade == 0) return QString();
    // Outside these ranges the arithmetic would pick a novena prayer or another set's mystery.
    if (whichSet < 1 || whichSet > 4 || decade < 1 || decade > 5) vexl::raiseStandard(vexl::err::InvalidCall);
    // The fourth set came later than the texts that follow the first three, so its texts stand apart.
    const qint16 first =
        whichSet == 4 ? prayer::FirstLuminous : qint16(prayer::FirstMystery + 5 * (whichSet - 1));
    return GetPrayerText(static_cast<qint16>(first + (decade - 1)));
}

void LoadMystery(PrayerDisplay &display, qint16 whichmystery, qint16 Decade)
{
    display.setMysteryText(GetMysteryText(whichmystery, Decade));
}

void SayPrayer(PrayerDisplay &display, qint16 id, const QString &title)
{
    display.showExtraPrayer(title, GetPrayerText(id));
}

} // namespace rosary
