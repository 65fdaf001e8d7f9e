// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/help/helpfilecheck.h"

#include "platform/store/sqlite_statement.h"

#include <QFile>
#include <QUrl>
#include <QtEndian>
#include <optional>
#include <sqlite3.h>
#include <zlib.h>

namespace vexl {

namespace {

using store::Statement;
using store::Use;

struct Connection
{
    ~Connection() { sqlite3_close(db); }
    sqlite3 *db = nullptr;
};

// One number a query answers; nullopt when the query fails (no such table: not a help file).
std::optional<qint64> numberOf(sqlite3 *db, const char *sql, qint64 bound = 0)
{
    Statement s;
    if (s.prepare(db, sql) != SQLITE_OK) return std::nullopt;
    Use use(s);
    if (bound > 0) use.bind(1, bound);
    if (use.step() != SQLITE_ROW) return std::nullopt;
    return use.integer(0);
}

// The rows of a table, counted no further than one past the limit.
std::optional<qint64> rowsOf(sqlite3 *db, const QByteArray &table, qint64 limit)
{
    const QByteArray sql = "SELECT count(*) FROM (SELECT 1 FROM " + table + " LIMIT ?)";
    return numberOf(db, sql.constData(), limit + 1);
}

// The size a page's data inflates to, counted no further than one past the limit. The data is
// Qt's compressed form: the size it claims (big-endian, 4 bytes), then a zlib stream. The claim
// counts too, for Qt takes that much memory before it inflates.
qint64 inflatedSize(const QByteArray &data, qint64 limit)
{
    if (data.size() < 4) return 0;
    const qint64 claimed = qFromBigEndian<quint32>(data.constData());
    if (claimed > limit) return claimed;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return limit + 1;
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData() + 4));
    z.avail_in = uInt(data.size() - 4);
    QByteArray out(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        z.next_out = reinterpret_cast<Bytef *>(out.data());
        z.avail_out = uInt(out.size());
        const int rc = inflate(&z, Z_NO_FLUSH);
        total += out.size() - qint64(z.avail_out);
        // A damaged stream ends where Qt stops reading it too.
        if (rc != Z_OK || total > limit) break;
    }
    inflateEnd(&z);
    return std::max(total, claimed);
}

// Walks one stored contents list (entries of depth, link and title, as Qt writes them) and says
// what is wrong with it. Qt builds its tree by counting levels up and down from the first entry,
// so a list must start at level 0 and go down at most one level at a time; Qt stops at the first
// entry without a title, and so does this walk.
QString contentsProblem(const QByteArray &data, const HelpFileLimits &limits, qint64 &entries)
{
    qsizetype at = 0;
    const auto readInt = [&data, &at](quint32 &out) {
        if (data.size() - at < 4) return false;
        out = qFromBigEndian<quint32>(data.constData() + at);
        at += 4;
        return true;
    };
    // A text: its length in bytes (all ones: no text), then UTF-16.
    const auto readText = [&](qint64 &chars) {
        quint32 bytes = 0;
        if (!readInt(bytes)) return false;
        if (bytes == 0xFFFFFFFF) bytes = 0;
        if ((bytes & 1) || bytes > quint64(data.size() - at)) return false;
        at += bytes;
        chars = bytes / 2;
        return true;
    };
    qint64 previous = -1;
    for (;;) {
        quint32 depthField = 0;
        qint64 linkChars = 0, titleChars = 0;
        if (!readInt(depthField) || !readText(linkChars) || !readText(titleChars) || titleChars == 0) break;
        const qint64 depth = qint32(depthField);
        if (++entries > limits.contentsEntries)
            return QStringLiteral("more than %1 contents entries").arg(limits.contentsEntries);
        if (previous < 0 && depth != 0)
            return QStringLiteral("a contents list starting at level %1").arg(depth);
        if (depth < 0 || depth > previous + 1)
            return QStringLiteral("a contents entry at level %1 after one at level %2")
                .arg(depth)
                .arg(previous);
        if (depth >= limits.contentsDepth)
            return QStringLiteral("contents nested deeper than %1 levels").arg(limits.contentsDepth);
        if (titleChars > limits.textLength || linkChars > limits.textLength)
            return QStringLiteral("a contents entry longer than %1 characters").arg(limits.textLength);
        previous = depth;
    }
    return {};
}

} // namespace

QString helpFileProblem(const QString &path, const HelpFileLimits &limits)
{
    const QString notHelp = QStringLiteral("not a compiled help file");
    // Read as it is on disk: no lock, no journal, nothing written beside it.
    Connection c;
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded() + "?immutable=1";
    if (sqlite3_open_v2(uri.constData(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
        return notHelp;

    const struct
    {
        const char *table;
        qint64 limit;
        const char *what;
    } counted[] = {
        {"IndexTable", limits.keywords, "keywords"},
        {"FileNameTable", limits.files, "files"},
        {"FileDataTable", limits.files, "files"},
        {"ContentsTable", limits.contentsEntries, "contents lists"},
    };
    for (const auto &t : counted) {
        const std::optional<qint64> rows = rowsOf(c.db, t.table, t.limit);
        if (!rows) return notHelp;
        if (*rows > t.limit) return QStringLiteral("more than %1 %2").arg(t.limit).arg(QLatin1String(t.what));
    }
    const std::optional<qint64> longestKeyword = numberOf(
        c.db, "SELECT max(max(coalesce(length(Name), 0), coalesce(length(Identifier), 0))) FROM IndexTable");
    if (!longestKeyword) return notHelp;
    if (*longestKeyword > limits.textLength)
        return QStringLiteral("a keyword longer than %1 characters").arg(limits.textLength);

    // The contents: their size as stored first, so that no more than that is read.
    const std::optional<qint64> contentsBytes =
        numberOf(c.db, "SELECT total(length(Data)) FROM ContentsTable");
    if (!contentsBytes) return notHelp;
    if (*contentsBytes > limits.contentsBytes)
        return QStringLiteral("contents larger than %1 bytes").arg(limits.contentsBytes);
    {
        Statement s;
        if (s.prepare(c.db, "SELECT Data FROM ContentsTable") != SQLITE_OK) return notHelp;
        Use use(s);
        qint64 entries = 0;
        for (int rc = use.step(); rc != SQLITE_DONE; rc = use.step()) {
            if (rc != SQLITE_ROW) return notHelp;
            const QString problem = contentsProblem(use.blob(0), limits, entries);
            if (!problem.isEmpty()) return problem;
        }
    }

    // The files: none stored larger than it may inflate to (deflate adds a few bytes at most), so
    // each is read whole; then each inflated no further than the limit.
    const std::optional<qint64> largest = numberOf(c.db, "SELECT max(length(Data)) FROM FileDataTable");
    if (!largest) return notHelp;
    const QString tooLarge = QStringLiteral("a file larger than %1 bytes").arg(limits.fileBytes);
    if (*largest > limits.fileBytes + limits.fileBytes / 64 + 1024) return tooLarge;
    Statement s;
    if (s.prepare(c.db, "SELECT Data FROM FileDataTable") != SQLITE_OK) return notHelp;
    Use use(s);
    qint64 total = 0;
    for (int rc = use.step(); rc != SQLITE_DONE; rc = use.step()) {
        if (rc != SQLITE_ROW) return notHelp;
        const qint64 size = inflatedSize(use.blob(0), limits.fileBytes);
        if (size > limits.fileBytes) return tooLarge;
        total += size;
        if (total > limits.totalBytes)
            return QStringLiteral("files larger than %1 bytes together").arg(limits.totalBytes);
    }
    return {};
}

} // namespace vexl
