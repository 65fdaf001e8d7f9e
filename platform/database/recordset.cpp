// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/database/connection.h"
#include "platform/database/database.h"
#include "platform/errors/errors.h"

#include <QHash>
#include <QSet>
#include <QtEndian>
#include <algorithm>

namespace vexl::db {

namespace {
// Every move, read and edit that finds no record to act on raises through this; being noreturn, a
// caller can put it in an if with no else and go on as if a record were current.
[[noreturn]] void noCurrentRecord()
{
    raiseDb(dberr::NoCurrentRecord, QStringLiteral("No current record."));
}
} // namespace

// One field of the table as the definition gave it at construction: type drives conversion on read
// and bind, size caps text in setValue, allowZeroLength, required and inPrimaryKey are checked by
// setValue and Update, and autoNumber fields are left out of insert and update and cannot be set.
struct Recordset::Column
{
    QString name;
    qint32 type = dbText;
    qint32 size = 0;
    bool allowZeroLength = false;
    bool required = false;
    bool autoNumber = false;
    bool inPrimaryKey = false;
};

// All cursor state sits here, so that statements, the loaded row and the pending edit change
// together.
struct Recordset::Impl
{
    std::shared_ptr<Connection> connection;
    std::vector<Column> columns;
    QHash<QString, int> byName; // case-folded name -> column
    // For each column, the column byName gives its name as defined: callers mostly spell a field
    // as it was defined, and folding and hashing the name cost more than setting the value.
    std::vector<int> sameSpelling;
    QString columnList; // all columns, quoted, in order

    // The current index: its columns and directions, and the ORDER BY it gives.
    std::vector<std::pair<int, bool>> key;
    // Until setIndex, rows come in rowid order; every ORDER BY ends with rowid, so rows with equal
    // keys still keep one fixed order.
    QString orderBy = QStringLiteral("rowid");
    QString orderByBackward = QStringLiteral("rowid DESC");

    // Set by Close; from then on c() raises for each call that goes through it.
    bool closed = false;
    bool hasCurrent = false;
    // The current record is known by rowid alone; values holds its columns as last read.
    qint64 rowid = 0;
    std::vector<Variant> values;

    // Adding and Editing mean buffer holds the pending values that getValue shows and Update
    // writes.
    enum class Mode { None, Adding, Editing } mode = Mode::None;
    std::vector<Variant> buffer;

    // The table's rows in index order, loaded when the cursor first moves and loaded again once
    // the file changed; pos is the current record's place in it (-1 when not yet looked up).
    std::vector<qint64> order;
    bool orderLoaded = false;
    // Compared with the connection's stamp in refreshOrder; a difference means the file changed,
    // so order is read again.
    Connection::Stamp orderStamp;
    qsizetype pos = -1;
    // Set by Delete when the deleted record had a place in order: pos then marks the gap, and
    // MoveNext takes pos itself instead of pos + 1.
    bool afterDelete = false;

    // selectRow is prepared in the constructor; the others are prepared when first needed, and all
    // of them are finalized by Close.
    store::Statement selectRow, insert, update, remove, seek, orderQuery;
    // What the prepared seek was made for: the number of keys and the comparison.
    int seekKeys = -1;
    QString seekComparison;

    // Each public call that touches the file goes through here first, so a closed recordset or a
    // closed connection is refused before any statement runs.
    Connection &c() const
    {
        if (closed)
            raiseDb(dberr::ObjectClosed,
                    QStringLiteral("The recordset was closed; the object is no longer set."));
        connection->ensureOpen();
        return *connection;
    }
    // An exact spelling is found by a plain scan without folding; otherwise the case-folded name
    // is looked up, so asking for "customerid" finds a field defined as "CustomerID".
    int column(const QString &table, const QString &name) const
    {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i].name == name) return sameSpelling[i];
        const auto it = byName.constFind(name.toCaseFolded());
        if (it == byName.constEnd())
            raiseDb(dberr::ItemNotFound, QStringLiteral("Table '%1' has no field '%2'.").arg(table, name));
        return it.value();
    }
    // first is the statement column holding the first field: 0 for selectRow, 1 for seek, whose
    // column 0 is the rowid.
    void readRow(sqlite3_stmt *statement, int first)
    {
        values.resize(columns.size());
        for (size_t i = 0; i < columns.size(); ++i)
            values[i] = readValue(statement, first + int(i), columns[i].type);
    }
    // Brings the ordered row list up to date and finds the current record in it.
    void refreshOrder(const QString &table);
    void loadAt(qsizetype pos, const QString &table);
    void finalize()
    {
        for (store::Statement *s : {&selectRow, &insert, &update, &remove, &seek, &orderQuery})
            s->finalize();
    }
};

// The definition is read once here; later changes to the table's fields are not seen by this
// recordset.
Recordset::Recordset(std::shared_ptr<Connection> connection, const TableDef &table)
    : m_table(table.Name()), d(std::make_unique<Impl>())
{
    d->connection = std::move(connection);
    // The definition as just read gives each column its engine type and rules.
    QSet<QString> primaryFields;
    for (const auto &index : table.Indexes()) {
        if (!index->Primary()) continue;
        for (const auto &f : index->Fields())
            primaryFields.insert(f->Name().toCaseFolded());
        // Only the first index marked primary gives the primary-key fields.
        break;
    }
    QStringList quotedNames;
    for (const auto &f : table.Fields()) {
        Column col;
        col.name = f->Name();
        col.type = f->Type();
        col.size = f->Size();
        // Only a long field with the auto-increment attribute counts as numbering itself.
        col.autoNumber = f->Type() == dbLong && (f->Attributes() & dbAutoIncrField);
        col.allowZeroLength = f->AllowZeroLength();
        col.required = f->Required();
        col.inPrimaryKey = primaryFields.contains(col.name.toCaseFolded());
        // If two names fold to the same text, the later column replaces the earlier one in byName.
        d->byName.insert(col.name.toCaseFolded(), int(d->columns.size()));
        quotedNames << quoted(col.name);
        d->columns.push_back(col);
    }
    // Built only after every column is in byName, so each entry names the column a folded lookup
    // would return and both lookup paths in column() agree.
    for (const Column &col : d->columns)
        d->sameSpelling.push_back(d->byName.value(col.name.toCaseFolded()));
    d->columnList = quotedNames.join(u", ");
    d->connection->prepare(
        d->selectRow,
        QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?1").arg(d->columnList, quoted(m_table)));
}

Recordset::~Recordset() = default;

const DispatchTable &Recordset::dispatchTable() const
{
    // Built once on first call and shared by every recordset; "Fields" is both a read taking a
    // name and an assignment.
    static const DispatchTable table = Members<Recordset>(QStringLiteral("Recordset"))
                                           .get("Name", &Recordset::Name)
                                           .property("Index", &Recordset::getIndex, &Recordset::setIndex)
                                           .method("Seek", &Recordset::seekOne, {"Comparison", "Key"})
                                           .get("NoMatch", &Recordset::NoMatch)
                                           .get("EOF", &Recordset::isEOF)
                                           .get("BOF", &Recordset::isBOF)
                                           .method("MoveFirst", &Recordset::MoveFirst)
                                           .method("MoveLast", &Recordset::MoveLast)
                                           .method("MoveNext", &Recordset::MoveNext)
                                           .method("MovePrevious", &Recordset::MovePrevious)
                                           .method("AddNew", &Recordset::AddNew)
                                           .method("Edit", &Recordset::Edit)
                                           .method("Update", &Recordset::Update)
                                           .method("CancelUpdate", &Recordset::CancelUpdate)
                                           .method("Delete", &Recordset::Delete)
                                           .get("Fields", &Recordset::valueByName, {"Name"})
                                           .let("Fields", &Recordset::setValue)
                                           .method("Close", &Recordset::Close)
                                           .table();
    return table;
}

void Recordset::setIndex(const QString &name)
{
    Connection &c = d->c();
    store::Statement info;
    // Rows with key = 1 are the index's own columns, without the trailing rowid entry, in seqno
    // order; desc is 1 for a descending column.
    c.prepare(info, QStringLiteral(
                        "SELECT name, \"desc\" FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno"));
    std::vector<std::pair<int, bool>> key;
    {
        store::Use use(info);
        use.bind(1, m_table + u'.' + name);
        while (use.step() == SQLITE_ROW)
            key.emplace_back(d->column(m_table, use.text(0)), use.integer(1) != 0);
    }
    // An unknown index name gives no rows, so it lands here too.
    if (key.empty())
        raiseDb(dberr::NotAnIndex, QStringLiteral("'%1' is not an index in table '%2'.").arg(name, m_table));
    // Each direction is reversed for the backward order: an index on Last ascending and First
    // descending gives "Last", "First" DESC, rowid forward and "Last" DESC, "First", rowid DESC
    // backward.
    QStringList order, backward;
    for (const auto &[col, desc] : key) {
        order << quoted(d->columns[size_t(col)].name) + (desc ? QStringLiteral(" DESC") : QString());
        backward << quoted(d->columns[size_t(col)].name) + (desc ? QString() : QStringLiteral(" DESC"));
    }
    order << QStringLiteral("rowid");
    backward << QStringLiteral("rowid DESC");
    d->key = std::move(key);
    d->orderBy = order.join(u", ");
    d->orderByBackward = backward.join(u", ");
    // The loaded order, the order statement and the seek statement were all built on the old ORDER
    // BY, so each is dropped and the record's place is looked up again.
    d->orderLoaded = false;
    d->orderQuery.finalize();
    d->seek.finalize();
    d->seekKeys = -1;
    d->pos = -1;
    m_indexName = name;
}

namespace {

// How a seek compares: "=", ">=" and ">" take the first record in index order that qualifies,
// "<" and "<=" the last. Greater means later in the index, so on a descending field a greater key
// is a smaller value.
struct Comparison
{
    bool backward; // searches from the end of the index
    bool strict;   // the keys themselves do not qualify
};

// "=" and ">=" share one entry; Seek tells them apart by the comparison text when it builds the
// WHERE clause.
std::optional<Comparison> comparisonOf(const QString &text)
{
    if (text == u"=") return Comparison{false, false};
    if (text == u">=") return Comparison{false, false};
    if (text == u">") return Comparison{false, true};
    if (text == u"<=") return Comparison{true, false};
    if (text == u"<") return Comparison{true, true};
    return std::nullopt;
}

} // namespace

void Recordset::Seek(const QString &comparison, const std::vector<Variant> &keys)
{
    Connection &c = d->c();
    if (d->key.empty())
        raiseDb(dberr::NoCurrentIndex,
                QStringLiteral("Seek needs a current index on table '%1'.").arg(m_table));
    const std::optional<Comparison> how = comparisonOf(comparison);
    if (!how)
        raiseDb(dberr::InvalidOperation,
                QStringLiteral("Seek compares with \"=\", \"<\", \"<=\", \">=\" or \">\", not \"%1\".")
                    .arg(comparison));
    // Fewer keys than the index has fields compare on the leading fields only.
    if (keys.empty() || keys.size() > d->key.size())
        raiseDb(dberr::InvalidOperation,
                QStringLiteral("Index '%1' has %2 fields; Seek was given %3 keys.")
                    .arg(m_indexName, QString::number(d->key.size()), QString::number(keys.size())));
    // The prepared statement depends only on the key count and the comparison, so it is reused
    // while both stay the same.
    if (d->seekKeys != int(keys.size()) || d->seekComparison != comparison) {
        // The leading fields as one key in index order: equal on every field before the first
        // that differs, and that one before or after.
        QStringList equal, beyond;
        // Two keys on ascending A, B with ">" give (A > ?1) OR (A = ?1 AND B > ?2); ">=" adds OR
        // (A = ?1 AND B = ?2); "=" keeps only A = ?1 AND B = ?2.
        for (size_t i = 0; i < keys.size(); ++i) {
            const QString field = quoted(d->columns[size_t(d->key[i].first)].name);
            // Later in the index is ">" on an ascending field and "<" on a descending one.
            const bool greater = how->backward == d->key[i].second;
            const QString parameter = QStringLiteral("?%1").arg(i + 1);
            beyond << QStringLiteral("(%1%2 %3 %4)")
                          .arg(equal.isEmpty()
                                   ? QString()
                                   : equal.join(QStringLiteral(" AND ")) + QStringLiteral(" AND "),
                               field, greater ? QStringLiteral(">") : QStringLiteral("<"), parameter);
            equal << field + QStringLiteral(" = ") + parameter;
        }
        QString where = equal.join(QStringLiteral(" AND "));
        if (comparison != u"=") {
            where = beyond.join(QStringLiteral(" OR "));
            if (!how->strict) where += QStringLiteral(" OR (") + equal.join(QStringLiteral(" AND ")) + u')';
        }
        // A backward comparison orders from the end, so LIMIT 1 returns the last qualifying record
        // in index order.
        c.prepare(d->seek, QStringLiteral("SELECT rowid, %1 FROM %2 WHERE %3 ORDER BY %4 LIMIT 1")
                               .arg(d->columnList, quoted(m_table), where,
                                    how->backward ? d->orderByBackward : d->orderBy));
        d->seekKeys = int(keys.size());
        d->seekComparison = comparison;
    }
    store::Use use(d->seek);
    for (size_t i = 0; i < keys.size(); ++i) {
        const Column &col = d->columns[size_t(d->key[i].first)];
        Variant key;
        try {
            // A key is converted to its field's type, so any conversion error surfaces as a type
            // mismatch on that field.
            key = convertForField(col.type, keys[i]);
        } catch (const Error &) {
            raiseDb(dberr::DataTypeMismatch,
                    QStringLiteral("The key for field '%1' does not match its type.").arg(col.name));
        }
        bindValue(d->seek.get(), int(i) + 1, col.type, key);
    }
    const int rc = use.step();
    c.check(rc, Op::Read, m_table);
    // A seek drops a pending AddNew or Edit, and pos is left unknown so the next move finds the
    // record in the order.
    d->mode = Impl::Mode::None;
    d->afterDelete = false;
    d->pos = -1;
    m_noMatch = rc != SQLITE_ROW;
    // Without a match there is no current record, while EOF and BOF keep their earlier values.
    d->hasCurrent = !m_noMatch;
    if (d->hasCurrent) {
        d->rowid = use.integer(0);
        d->readRow(d->seek.get(), 1);
        m_eof = m_bof = false;
    }
}

void Recordset::Impl::refreshOrder(const QString &table)
{
    Impl &d = *this;
    Connection &c = d.c();
    const Connection::Stamp now = c.stamp();
    // The list is read again on the first move, after setIndex, or once the file's stamp has
    // changed since the last read.
    if (!d.orderLoaded || !(now == d.orderStamp)) {
        if (!d.orderQuery.isPrepared())
            c.prepare(d.orderQuery,
                      QStringLiteral("SELECT rowid FROM %1 ORDER BY %2").arg(quoted(table), d.orderBy));
        d.order.clear();
        store::Use use(d.orderQuery);
        int rc;
        while ((rc = use.step()) == SQLITE_ROW)
            d.order.push_back(use.integer(0));
        c.check(rc, Op::Read, table);
        d.orderLoaded = true;
        d.orderStamp = now;
        // After a delete, pos keeps the gap: with order 10, 20, 30 and 20 deleted at pos 1, the
        // reloaded list 10, 30 has 30 at pos 1 for MoveNext and 10 at pos 0 for MovePrevious.
        if (!d.afterDelete) d.pos = -1;
    }
    // A linear search; a record that is no longer in the list leaves pos at -1, and the moves then
    // raise.
    if (d.hasCurrent && d.pos < 0) {
        const auto it = std::find(d.order.begin(), d.order.end(), d.rowid);
        d.pos = it == d.order.end() ? -1 : qsizetype(it - d.order.begin());
    }
}

// The row may have gone since the order was read, in which case there is no current record to
// show.
void Recordset::Impl::loadAt(qsizetype pos, const QString &table)
{
    Impl &d = *this;
    Connection &c = d.c();
    store::Use use(d.selectRow);
    use.bind(1, d.order[size_t(pos)]);
    const int rc = use.step();
    c.check(rc, Op::Read, table);
    if (rc != SQLITE_ROW) noCurrentRecord();
    d.rowid = d.order[size_t(pos)];
    d.pos = pos;
    d.hasCurrent = true;
    d.afterDelete = false;
    // Moving onto a record discards any pending AddNew or Edit.
    d.mode = Recordset::Impl::Mode::None;
    d.readRow(d.selectRow.get(), 0);
}

void Recordset::MoveFirst()
{
    d->refreshOrder(m_table);
    // An empty table raises, and EOF and BOF keep their earlier values.
    if (d->order.empty()) noCurrentRecord();
    d->loadAt(0, m_table);
    m_eof = m_bof = false;
}

void Recordset::MoveLast()
{
    d->refreshOrder(m_table);
    if (d->order.empty()) noCurrentRecord();
    d->loadAt(qsizetype(d->order.size()) - 1, m_table);
    m_eof = m_bof = false;
}

void Recordset::MoveNext()
{
    if (m_eof) noCurrentRecord();
    if (!d->hasCurrent && !d->afterDelete) noCurrentRecord();
    d->refreshOrder(m_table);
    if (d->pos < 0) noCurrentRecord();
    const qsizetype next = d->afterDelete ? d->pos : d->pos + 1;
    // Stepping past the last row leaves pos one beyond the end, no current record and EOF set; a
    // further MoveNext then raises.
    if (next >= qsizetype(d->order.size())) {
        d->hasCurrent = false;
        d->afterDelete = false;
        d->pos = qsizetype(d->order.size());
        m_eof = true;
        return;
    }
    d->loadAt(next, m_table);
    m_bof = false;
}

void Recordset::MovePrevious()
{
    if (m_bof) noCurrentRecord();
    if (!d->hasCurrent && !d->afterDelete) noCurrentRecord();
    d->refreshOrder(m_table);
    if (d->pos < 0) noCurrentRecord();
    // Also right after a delete: pos then holds the successor, so pos - 1 is the record before the
    // deleted one.
    const qsizetype previous = d->pos - 1;
    if (previous < 0) {
        d->hasCurrent = false;
        d->afterDelete = false;
        d->pos = -1;
        m_bof = true;
        return;
    }
    d->loadAt(previous, m_table);
    m_eof = false;
}

void Recordset::AddNew()
{
    d->c();
    d->mode = Impl::Mode::Adding;
    // Every field starts Null, and anything pending from an earlier AddNew or Edit is discarded.
    d->buffer.assign(d->columns.size(), Variant::null());
}

void Recordset::Edit()
{
    d->c();
    if (!d->hasCurrent) noCurrentRecord();
    d->mode = Impl::Mode::Editing;
    d->buffer = d->values;
}

void Recordset::CancelUpdate()
{
    d->c();
    d->mode = Impl::Mode::None;
    d->buffer.clear();
}

// The field name is checked before the mode, so an unknown field raises ItemNotFound even without
// AddNew or Edit.
void Recordset::setValue(const QString &field, const Variant &value)
{
    d->c();
    const int index = d->column(m_table, field);
    if (d->mode == Impl::Mode::None)
        raiseDb(dberr::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    const Column &col = d->columns[size_t(index)];
    if (col.autoNumber)
        raiseDb(dberr::FieldNotUpdatable,
                QStringLiteral("Field '%1' numbers itself; it cannot be set.").arg(col.name));
    Variant converted = convertForField(col.type, value);
    if (col.type == dbText || col.type == dbMemo) {
        const QString text = converted.isNull() ? QString() : converted.toString();
        // A size of 0 falls back to kDefaultTextSize; with a size of 50, a 51-character text is
        // refused.
        if (col.type == dbText && text.size() > (col.size > 0 ? col.size : kDefaultTextSize))
            raiseDb(dberr::FieldTooSmall,
                    QStringLiteral("Field '%1' holds %2 characters; the text has %3.")
                        .arg(col.name, QString::number(col.size), QString::number(text.size())));
        // Only a non-Null empty text is refused here; Null is allowed now and checked against
        // required and the primary key in Update.
        if (!converted.isNull() && text.isEmpty() && !col.allowZeroLength)
            raiseDb(dberr::ZeroLength,
                    QStringLiteral("Field '%1' cannot be a zero-length string.").arg(col.name));
    }
    d->buffer[size_t(index)] = std::move(converted);
}

Variant Recordset::getValue(const QString &field) const
{
    d->c();
    const int index = d->column(m_table, field);
    // During AddNew or Edit the pending values are read, so a value just set is seen before
    // Update.
    if (d->mode != Impl::Mode::None) return d->buffer[size_t(index)];
    if (!d->hasCurrent) noCurrentRecord();
    return d->values[size_t(index)];
}

QStringList Recordset::fieldNames() const
{
    QStringList names;
    for (const Column &c : d->columns)
        names << c.name;
    return names;
}

void Recordset::Update()
{
    Connection &c = d->c();
    if (d->mode == Impl::Mode::None)
        raiseDb(dberr::UpdateWithoutEdit, QStringLiteral("Update or CancelUpdate without AddNew or Edit."));
    for (size_t i = 0; i < d->columns.size(); ++i) {
        const Column &col = d->columns[i];
        // Auto-numbered fields may stay Null, since the file numbers them.
        if (col.autoNumber || !d->buffer[i].isNull()) continue;
        if (col.inPrimaryKey)
            raiseDb(dberr::NullInIndex,
                    QStringLiteral("Field '%1' is in the primary key and cannot be Null.").arg(col.name));
        if (col.required)
            raiseDb(dberr::FieldRequired,
                    QStringLiteral("You must enter a value in the '%1.%2' field.").arg(m_table, col.name));
    }
    const bool adding = d->mode == Impl::Mode::Adding;
    store::Statement &statement = adding ? d->insert : d->update;
    // Each statement is prepared once and reused. With fields ID (auto), Name and Age: INSERT INTO
    // "T" ("Name", "Age") VALUES (?1, ?2), and UPDATE "T" SET "Name" = ?1, "Age" = ?2 WHERE rowid
    // = ?3.
    if (!statement.isPrepared()) {
        QStringList names, slots;
        int n = 0;
        for (const Column &col : d->columns) {
            if (col.autoNumber) continue;
            ++n;
            names << quoted(col.name);
            // Each statement is put together in one pass: a name is never read again for
            // placeholders, so "%2" in a name stays those two characters.
            const QString parameter = u'?' + QString::number(n);
            slots << (adding ? parameter : quoted(col.name) + QStringLiteral(" = ") + parameter);
        }
        // When every field numbers itself there is nothing to name, so the row takes its defaults.
        if (adding)
            c.prepare(statement, names.isEmpty()
                                     ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(m_table))
                                     : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                           .arg(quoted(m_table), names.join(u", "), slots.join(u", ")));
        else
            c.prepare(statement, QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?%3")
                                     .arg(quoted(m_table), slots.join(u", "), QString::number(n + 1)));
    }
    store::Use use(statement);
    int n = 0;
    for (size_t i = 0; i < d->columns.size(); ++i) {
        if (d->columns[i].autoNumber) continue;
        // Parameters are numbered in the same pass order as when the statement was built: columns
        // in order, skipping auto-numbered ones.
        bindValue(statement.get(), ++n, d->columns[i].type, d->buffer[i]);
    }
    if (!adding) use.bind(n + 1, d->rowid);
    const int rc = use.step();
    c.check(rc, adding ? Op::Insert : Op::Update, m_table);
    d->mode = Impl::Mode::None;
    // After AddNew the current record stays what it was; the new row does not become current.
    if (!adding) {
        // Cascades and conversions are the file's: show the record as stored.
        store::Use reread(d->selectRow);
        reread.bind(1, d->rowid);
        if (reread.step() == SQLITE_ROW) d->readRow(d->selectRow.get(), 0);
    }
    d->buffer.clear();
}

void Recordset::Delete()
{
    Connection &c = d->c();
    // Deleting during AddNew or Edit raises as if there were no current record.
    if (!d->hasCurrent || d->mode != Impl::Mode::None) noCurrentRecord();
    if (!d->remove.isPrepared())
        c.prepare(d->remove, QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(quoted(m_table)));
    // Where the record stood decides where MoveNext goes from the gap it leaves.
    d->refreshOrder(m_table);
    store::Use use(d->remove);
    use.bind(1, d->rowid);
    c.check(use.step(), Op::Delete, m_table);
    d->hasCurrent = false;
    // A record not found in the order leaves afterDelete false, and MoveNext then raises.
    d->afterDelete = d->pos >= 0;
}

QByteArray Recordset::getBookmark() const
{
    d->c();
    if (!d->hasCurrent) noCurrentRecord();
    // The bookmark is the rowid as 8 little-endian bytes.
    QByteArray bytes(8, '\0');
    qToLittleEndian<qint64>(d->rowid, bytes.data());
    return bytes;
}

void Recordset::setBookmark(const QByteArray &bookmark)
{
    Connection &c = d->c();
    if (bookmark.size() != 8) raiseDb(dberr::NotABookmark, QStringLiteral("Not a valid bookmark."));
    const qint64 rowid = qFromLittleEndian<qint64>(bookmark.constData());
    store::Use use(d->selectRow);
    use.bind(1, rowid);
    const int rc = use.step();
    c.check(rc, Op::Read, m_table);
    // Any 8 bytes are accepted if they name an existing row of this table.
    if (rc != SQLITE_ROW) raiseDb(dberr::NotABookmark, QStringLiteral("Not a valid bookmark."));
    d->rowid = rowid;
    d->hasCurrent = true;
    d->afterDelete = false;
    // The record's place in the order is looked up on the next move.
    d->pos = -1;
    d->mode = Impl::Mode::None;
    d->readRow(d->selectRow.get(), 0);
    m_eof = m_bof = false;
}

void Recordset::Close()
{
    // c() runs first, so a second Close raises ObjectClosed.
    d->c();
    d->finalize();
    d->closed = true;
}

} // namespace vexl::db
