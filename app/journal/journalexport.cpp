// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journalexport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSaveFile>

namespace rosary {

namespace {

const QByteArray kCrLf("\r\n");

const char kContext[] = "rosary::Journal";

// `source` as an export file writes it, or in the windows' language.
QString worded(Wording wording, const char *source)
{
    return wording == Wording::Window ? QCoreApplication::translate(kContext, source)
                                      : QString::fromUtf8(source);
}

QString modeTitle(RosaryKind mode, Wording wording)
{
    switch (mode) {
    case RosaryKind::Prolife:
        return worded(wording, QT_TRANSLATE_NOOP("rosary::Journal", "Prolife rosary"));
    case RosaryKind::Chaplet:
        return worded(wording, QT_TRANSLATE_NOOP("rosary::Journal", "Chaplet of Divine Mercy"));
    case RosaryKind::Normal:
        break;
    }
    return worded(wording, QT_TRANSLATE_NOOP("rosary::Journal", "Normal rosary"));
}

// "Joyful Mysteries" for set 1-4, whole so that each language names a set in its own word order.
QString setTitle(qint16 mysteries, Wording wording)
{
    static const char *const titles[] = {
        QT_TRANSLATE_NOOP("rosary::Journal", "Joyful Mysteries"),
        QT_TRANSLATE_NOOP("rosary::Journal", "Sorrowful Mysteries"),
        QT_TRANSLATE_NOOP("rosary::Journal", "Glorious Mysteries"),
        QT_TRANSLATE_NOOP("rosary::Journal", "Luminous Mysteries"),
    };
    return mysteries >= 1 && mysteries <= 4 ? worded(wording, titles[mysteries - 1]) : QString();
}

// A catalogue gives the count every plural form its language has; English, the language written
// here, has no catalogue, so its two forms are chosen here.
QString minutesText(int minutes, Wording wording)
{
    const char *const source = QT_TRANSLATE_N_NOOP("rosary::Journal", "%n minute(s)");
    if (wording == Wording::Window) {
        const QString translated = QCoreApplication::translate(kContext, source, nullptr, minutes);
        if (translated != QString::fromUtf8(source).replace(QStringLiteral("%n"), QString::number(minutes)))
            return translated;
    }
    return minutes == 1 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(minutes);
}

QByteArray csvField(const QString &text)
{
    QByteArray field = text.toUtf8();
    if (field.contains(',') || field.contains('"') || field.contains('\r') || field.contains('\n'))
        field = '"' + field.replace("\"", "\"\"") + '"';
    return field;
}

// TEXT values escape the backslash, the semicolon, the comma and line breaks.
QByteArray icalText(const QString &text)
{
    QByteArray out;
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
        case ';':
        case ',':
            out += '\\';
            out += c;
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A content line folded after at most 75 octets, never inside a UTF-8 sequence; each following
// piece starts with one space, which counts toward its 75.
QByteArray folded(const QByteArray &line)
{
    QByteArray out;
    qsizetype start = 0;
    qsizetype limit = 75;
    while (line.size() - start > limit) {
        qsizetype end = start + limit;
        while (end > start && (uchar(line[end]) & 0xC0) == 0x80)
            --end;
        out += line.mid(start, end - start) + kCrLf + ' ';
        start = end;
        limit = 74;
    }
    return out + line.mid(start) + kCrLf;
}

QByteArray localStamp(const QDateTime &t)
{
    return t.toString(QStringLiteral("yyyyMMddTHHmmss")).toLatin1();
}

} // namespace

QByteArray JournalCsv(const QList<JournalEntry> &entries)
{
    QByteArray csv = "date,time,mode,mysteries,minutes,novena_start,novena_day" + kCrLf;
    for (const JournalEntry &e : entries) {
        const bool novena = e.novenaStart.isValid();
        const QStringList fields{e.prayedAt.date().toString(Qt::ISODate),
                                 e.prayedAt.time().toString(QStringLiteral("HH:mm:ss")),
                                 ModeName(e.mode),
                                 MysteriesName(e.mysteries),
                                 QString::number(e.minutes),
                                 novena ? e.novenaStart.toString(Qt::ISODate) : QString(),
                                 novena ? QString::number(e.novenaDay) : QString()};
        QByteArrayList row;
        for (const QString &f : fields)
            row << csvField(f);
        csv += row.join(',') + kCrLf;
    }
    return csv;
}

QString EntryDescription(const JournalEntry &e, Wording wording)
{
    QString text = modeTitle(e.mode, wording);
    if (e.mysteries >= 1 && e.mysteries <= 4) text += QStringLiteral(", ") + setTitle(e.mysteries, wording);
    text += QStringLiteral(", ") + minutesText(e.minutes, wording);
    if (e.novenaStart.isValid()) {
        // The file keeps the one date format every reader knows; the window speaks the desktop's.
        const QString begun = wording == Wording::Window
                                  ? QLocale().toString(e.novenaStart, QLocale::LongFormat)
                                  : e.novenaStart.toString(Qt::ISODate);
        text += QStringLiteral("; ") +
                worded(wording, QT_TRANSLATE_NOOP("rosary::Journal", "novena begun %1, day %2 of 9"))
                    .arg(begun)
                    .arg(e.novenaDay);
    }
    return text;
}

QByteArray JournalICalendar(const QList<JournalEntry> &entries, const QDateTime &stamp)
{
    QByteArray ics;
    const auto line = [&ics](const QByteArray &content) { ics += folded(content); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//VEXL//Ruvovodi Prayer Journal 6.0//EN");
    line("CALSCALE:GREGORIAN");
    const QByteArray dtstamp = stamp.toUTC().toString(QStringLiteral("yyyyMMddTHHmmssZ")).toLatin1();
    QDateTime previous;
    int sameSecond = 0;
    for (const JournalEntry &e : entries) {
        sameSecond = e.prayedAt == previous ? sameSecond + 1 : 0;
        previous = e.prayedAt;
        // The same entry gets the same identifier in every export, so a calendar that imports the
        // journal again updates its events instead of doubling them.
        const QByteArray uid =
            localStamp(e.prayedAt) + '-' + QByteArray::number(sameSecond) + "@prayer-journal.ruvovodi";
        QString summary = modeTitle(e.mode, Wording::Export);
        if (e.mysteries >= 1 && e.mysteries <= 4)
            summary += QStringLiteral(": ") + setTitle(e.mysteries, Wording::Export);
        if (e.novenaStart.isValid()) summary += QStringLiteral(" (novena day %1)").arg(e.novenaDay);
        line("BEGIN:VEVENT");
        line("UID:" + uid);
        line("DTSTAMP:" + dtstamp);
        // Floating local times: the hour it was prayed, wherever the calendar is read.
        line("DTSTART:" + localStamp(e.prayedAt.addSecs(-60 * qint64(e.minutes))));
        line("DTEND:" + localStamp(e.prayedAt));
        line("SUMMARY:" + icalText(summary));
        line("DESCRIPTION:" + icalText(EntryDescription(e, Wording::Export)));
        line("CATEGORIES:Prayer");
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return ics;
}

bool WriteExport(const QString &path, const QByteArray &data, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        if (error) *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace rosary
