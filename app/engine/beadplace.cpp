// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/beadplace.h"

#include "engine/beadtable.h"
#include "engine/mysteryofday.h"

#include <QCoreApplication>

namespace rosary {

namespace {

QString translated(const char *source, const char *comment = nullptr)
{
    // The context matches the one in the QT_TRANSLATE_NOOP marks below, so the marked strings are
    // found at run time.
    return QCoreApplication::translate("rosary::BeadPlace", source, comment);
}

QString prayerName(qint16 id)
{
    // Only the four prayers of the table's prayer column have names; any other number gives an
    // empty name.
    switch (id) {
    case 101:
        return translated(QT_TRANSLATE_NOOP("rosary::BeadPlace", "Sign of the Cross and Apostles' Creed"));
    case 102:
        return translated(QT_TRANSLATE_NOOP("rosary::BeadPlace", "Our Father"));
    case kHailMaryPrayer:
        return translated(QT_TRANSLATE_NOOP("rosary::BeadPlace", "Hail Mary"));
    case 104:
        return translated(QT_TRANSLATE_NOOP("rosary::BeadPlace", "Glory Be and Fatima Prayer"));
    default:
        return QString();
    }
}

QString mysteryName(qint16 which, qint16 decade)
{
    // Ordinals agree with the word for a mystery, so they are translated with it in mind.
    static const char *const ordinals[][2] = {
        QT_TRANSLATE_NOOP3("rosary::BeadPlace", "first", "of a mystery"),
        QT_TRANSLATE_NOOP3("rosary::BeadPlace", "second", "of a mystery"),
        QT_TRANSLATE_NOOP3("rosary::BeadPlace", "third", "of a mystery"),
        QT_TRANSLATE_NOOP3("rosary::BeadPlace", "fourth", "of a mystery"),
        QT_TRANSLATE_NOOP3("rosary::BeadPlace", "fifth", "of a mystery"),
    };
    static const char *const sets[] = {
        QT_TRANSLATE_NOOP("rosary::BeadPlace", "%1 Joyful Mystery"),
        QT_TRANSLATE_NOOP("rosary::BeadPlace", "%1 Sorrowful Mystery"),
        QT_TRANSLATE_NOOP("rosary::BeadPlace", "%1 Glorious Mystery"),
        QT_TRANSLATE_NOOP("rosary::BeadPlace", "%1 Luminous Mystery"),
    };
    // This guards the indexing below: the ordinals array has five rows and the sets array has
    // four.
    if (decade < 1 || decade > 5 || which < mysteries::Joyful || which > mysteries::Luminous)
        return QString();
    // For example, set 1 and decade 2 give "%1 Joyful Mystery" with "second", which reads "second
    // Joyful Mystery".
    return translated(sets[which - 1]).arg(translated(ordinals[decade - 1][0], ordinals[decade - 1][1]));
}

} // namespace

QString BeadPlace(qint16 beadNo, qint16 whichmystery)
{
    const BeadStep *step = BeadTableRow(beadNo);
    if (!step) return QString();
    QStringList parts{prayerName(step->prayer)};
    // Only Hail Marys have a count. For example, bead 20 is in group 20 to 29, which gives "1 of
    // 10".
    if (const HailMaryCount count = HailMaryPlace(beadNo); count.of > 0)
        parts.append(
            translated(QT_TRANSLATE_NOOP("rosary::BeadPlace", "%1 of %2")).arg(count.number).arg(count.of));
    const QString mystery = mysteryName(whichmystery, step->Decade);
    // Beads of decade 0 (positions 1 to 5) and sets outside 1 to 4 add no mystery part.
    if (!mystery.isEmpty()) parts.append(mystery);
    return parts.join(QStringLiteral(", "));
}

} // namespace rosary
