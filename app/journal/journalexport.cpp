// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/journalexport.h"

#include <QSaveFile>
#include <QTimeZone>

namespace rosary {

namespace {

const QByteArray kCrLf("\r\n");

QString modeTitle(RosaryKind mode)
{
    switch (mode) {
    case RosaryKind::Prolife:
        return QStringLiteral("Prolife rosary");
    case RosaryKind::Chaplet:
        return QStringLiteral("Chaplet of Divine Mercy");
    case RosaryKind::Normal:
        break;
    }
    return QStringLiteral("Normal rosary");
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

QString EntryDescription(const JournalEntry &e)
{
    QString text = modeTitle(e.mode);
    if (e.mysteries >= 1 && e.mysteries <= 4)
        text += QStringLiteral(", %1 Mysteries").arg(MysteriesName(e.mysteries));
    text += e.minutes == 1 ? QStringLiteral(", 1 minute") : QStringLiteral(", %1 minutes").arg(e.minutes);
    if (e.novenaStart.isValid())
        text += QStringLiteral("; novena begun %1, day %2 of 9")
                    .arg(e.novenaStart.toString(Qt::ISODate))
                    .arg(e.novenaDay);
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
        QString summary = modeTitle(e.mode);
        if (e.mysteries >= 1 && e.mysteries <= 4)
            summary += QStringLiteral(": %1 Mysteries").arg(MysteriesName(e.mysteries));
        if (e.novenaStart.isValid()) summary += QStringLiteral(" (novena day %1)").arg(e.novenaDay);
        line("BEGIN:VEVENT");
        line("UID:" + uid);
        line("DTSTAMP:" + dtstamp);
        // Floating local times: the hour it was prayed, wherever the calendar is read.
        line("DTSTART:" + localStamp(e.prayedAt.addSecs(-60 * qint64(e.minutes))));
        line("DTEND:" + localStamp(e.prayedAt));
        line("SUMMARY:" + icalText(summary));
        line("DESCRIPTION:" + icalText(EntryDescription(e)));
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
