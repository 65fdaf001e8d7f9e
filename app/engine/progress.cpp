// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/progress.h"

#include "engine/beadtable.h"

#include <QCoreApplication>

namespace rosary {

namespace {

// Turns a bead position into the progress line shown under the picture. ProgressText looks up the
// bead's row in the bead table and names its prayer through prayerName. Unless the bead is the
// first one, it puts a place in front: the decade's name from decadeName, or an introduction label
// when the row's Decade is 0. The rosary kind chooses both the prayer's wording and how decades
// are named. Every text goes through QCoreApplication::translate under one context, so the tables
// hold only source strings marked with QT_TRANSLATE_NOOP for the translation tools.
constexpr qint16 kCreed = 101;
constexpr qint16 kOurFather = 102;
constexpr qint16 kGloryBe = 104;

// Must match the context given to every QT_TRANSLATE_NOOP here. Otherwise the lookups miss the
// translated texts and the English source is shown.
const char kContext[] = "rosary::Progress";

// Ordinals agree with their noun in most languages ("Primer misterio", "Primera decena"), so a
// mystery's and a decade's are texts of their own.
const char *const kMysteryOrdinals[][2] = {
    QT_TRANSLATE_NOOP3("rosary::Progress", "First", "of a mystery"),
    QT_TRANSLATE_NOOP3("rosary::Progress", "Second", "of a mystery"),
    QT_TRANSLATE_NOOP3("rosary::Progress", "Third", "of a mystery"),
    QT_TRANSLATE_NOOP3("rosary::Progress", "Fourth", "of a mystery"),
    QT_TRANSLATE_NOOP3("rosary::Progress", "Fifth", "of a mystery"),
};
// %1 is the ordinal above.
const char *const kMysteries[] = {
    QT_TRANSLATE_NOOP("rosary::Progress", "%1 Joyful Mystery"),
    QT_TRANSLATE_NOOP("rosary::Progress", "%1 Sorrowful Mystery"),
    QT_TRANSLATE_NOOP("rosary::Progress", "%1 Glorious Mystery"),
    QT_TRANSLATE_NOOP("rosary::Progress", "%1 Luminous Mystery"),
};
// Indexed by decade - 1, so only decades 1 to 5 have a name; the same holds for the ordinal and
// Prolife tables.
const char *const kDecades[] = {
    QT_TRANSLATE_NOOP("rosary::Progress", "First Decade"),
    QT_TRANSLATE_NOOP("rosary::Progress", "Second Decade"),
    QT_TRANSLATE_NOOP("rosary::Progress", "Third Decade"),
    QT_TRANSLATE_NOOP("rosary::Progress", "Fourth Decade"),
    QT_TRANSLATE_NOOP("rosary::Progress", "Fifth Decade"),
};
// What each decade of the Prolife rosary is prayed for, as its decade prayer says.
const char *const kProlifeDecades[] = {
    QT_TRANSLATE_NOOP("rosary::Progress", "for the children waiting to be born"),
    QT_TRANSLATE_NOOP("rosary::Progress", "for all wounded by abortion"),
    QT_TRANSLATE_NOOP("rosary::Progress", "in reparation for sins against life"),
    QT_TRANSLATE_NOOP("rosary::Progress", "for those who make our laws"),
    QT_TRANSLATE_NOOP("rosary::Progress", "in thanksgiving for every life"),
};

// `comment` is the disambiguation and must be the same one the text was marked with. Texts marked
// without one pass nullptr, or the lookup finds no translation.
QString translated(const char *source, const char *comment = nullptr)
{
    return QCoreApplication::translate(kContext, source, comment);
}

// `decade` indexes the tables unchecked, so it must be 1 to 5; ProgressText passes only a row's
// nonzero Decade. Example: Normal, set 2, decade 3 gives "Third Sorrowful Mystery". Prolife,
// decade 2 gives "Second Decade for all wounded by abortion". Normal with set 0 falls back to
// "Third Decade".
QString decadeName(RosaryKind mode, qint16 whichmystery, qint16 decade)
{
    const QString numbered = translated(kDecades[decade - 1]);
    switch (mode) {
    case RosaryKind::Prolife:
        return QStringLiteral("%1 %2").arg(numbered, translated(kProlifeDecades[decade - 1]));
    case RosaryKind::Chaplet:
        return numbered;
    case RosaryKind::Normal:
        // Normal leaves the switch, so the mystery naming below it also covers any kind outside
        // the three cases.
        break;
    }
    // The ordinal's second entry is passed as the disambiguation it was marked with, so "First" of
    // a mystery translates apart from "First Decade".
    if (whichmystery >= 1 && whichmystery <= 4)
        return translated(kMysteries[whichmystery - 1])
            .arg(translated(kMysteryOrdinals[decade - 1][0], kMysteryOrdinals[decade - 1][1]));
    return numbered;
}

// The prayer itself; the Chaplet's beads carry its own prayers in place of the rosary's.
QString prayerName(RosaryKind mode, const BeadStep &step, const HailMaryCount &hailMary)
{
    const bool chaplet = mode == RosaryKind::Chaplet;
    switch (step.prayer) {
    case kCreed:
        if (chaplet) return translated(QT_TRANSLATE_NOOP("rosary::Progress", "Opening Prayers"));
        if (mode == RosaryKind::Prolife)
            return translated(QT_TRANSLATE_NOOP("rosary::Progress", "Creed for all who say no to life"));
        return translated(QT_TRANSLATE_NOOP("rosary::Progress", "Sign of the Cross and Creed"));
    case kOurFather:
        return chaplet ? translated(QT_TRANSLATE_NOOP("rosary::Progress", "Eternal Father"))
                       : translated(QT_TRANSLATE_NOOP("rosary::Progress", "Our Father"));
    // The two .arg calls fill %1, then %2: number 7 of 10 gives "Hail Mary 7 of 10".
    case kHailMaryPrayer:
        return (chaplet ? translated(QT_TRANSLATE_NOOP("rosary::Progress",
                                                       "For the sake of His sorrowful Passion %1 of %2"))
                        : translated(QT_TRANSLATE_NOOP("rosary::Progress", "Hail Mary %1 of %2")))
            .arg(hailMary.number)
            .arg(hailMary.of);
    case kGloryBe:
        return translated(QT_TRANSLATE_NOOP("rosary::Progress", "Glory Be"));
    // Any other prayer code has no name and yields an empty string.
    default:
        return QString();
    }
}

} // namespace

// Example: a Normal rosary, set 2, on a Hail Mary of decade 2 gives "Second Sorrowful Mystery -
// Hail Mary 7 of 10". An introduction bead gives "Introduction - Our Father".
QString ProgressText(RosaryKind mode, qint16 whichmystery, qint16 position)
{
    const BeadStep *step = BeadTableRow(position);
    // A position with no row in the bead table gets no text at all.
    if (!step) return QString();
    const bool introduction = step->Decade == 0;
    const QString prayer = prayerName(mode, *step, HailMaryPlace(position));
    // The very first bead stands alone, without a place in front.
    if (position == kFirstBead) return prayer;
    QString place;
    if (!introduction)
        place = decadeName(mode, whichmystery, step->Decade);
    else if (mode == RosaryKind::Prolife && step->prayer == kHailMaryPrayer)
        place = translated(QT_TRANSLATE_NOOP("rosary::Progress", "Introduction for faith, hope and love"));
    else
        place = translated(QT_TRANSLATE_NOOP("rosary::Progress", "Introduction"));
    return QStringLiteral("%1 - %2").arg(place, prayer);
}

} // namespace rosary
