// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/database/database.h"

#include "platform/database/connection.h"
#include "platform/errors/errors.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <sys/stat.h>

namespace vexl::db {

namespace {

// Names of the engine: no control characters, none of . ! ` [ ], no leading blank, at most 64
// characters. Names beginning with sqlite_ or vexl_ belong to the file's own tables. A lone
// surrogate is no text: the file keeps names in UTF-8, where it would become another name.
void checkName(const QString &name)
{
    // A name fails on any of these tests: empty, more than 64 UTF-16 units, a leading blank, or a
    // lone surrogate. For example, " Orders" fails on its leading blank.
    bool valid = !name.isEmpty() && name.size() <= 64 && !name.startsWith(u' ') && name.isValidUtf16();
    // Each character is tested, and the loop does not stop at the first bad one. A code unit below
    // 32 is a control character, and any of . ! ` [ ] also makes the name invalid.
    for (QChar c : name)
        if (c.unicode() < 32 || QStringView(u".!`[]").contains(c)) valid = false;
    // The reserved prefixes are matched without regard to case, so "SQLITE_x" and "Vexl_tmp" are
    // both refused. This also keeps user names apart from the vexl_rebuild scratch table.
    if (name.startsWith(QStringLiteral("sqlite_"), Qt::CaseInsensitive) ||
        name.startsWith(QStringLiteral("vexl_"), Qt::CaseInsensitive))
        valid = false;
    // Every rule above ends in the same InvalidName error, which quotes the offending name.
    if (!valid) raiseDb(dberr::InvalidName, QStringLiteral("'%1' is not a valid name.").arg(name));
}

// These are the types a field or property may have. Any other number makes TableDef::AppendField
// and Field::CreateProperty raise InvalidFieldType.
bool knownType(qint32 type)
{
    switch (type) {
    case dbBoolean:
    case dbByte:
    case dbInteger:
    case dbLong:
    case dbCurrency:
    case dbSingle:
    case dbDouble:
    case dbDate:
    case dbText:
    case dbMemo:
        return true;
    default:
        return false;
    }
}

// An auto-number is a Long field with the dbAutoIncrField bit set. TableDef::AppendField refuses
// that bit on any other type.
bool isAutoNumber(const Field &field)
{
    return field.Type() == dbLong && (field.Attributes() & dbAutoIncrField);
}

// Gives the SQL type that CREATE TABLE and ADD COLUMN write for a field. dbMemo, and anything not
// listed, falls through to TEXT.
QString declaredType(const Field &field)
{
    switch (field.Type()) {
    case dbBoolean:
        return QStringLiteral("BOOLEAN");
    case dbByte:
        return QStringLiteral("BYTE");
    case dbInteger:
        return QStringLiteral("SMALLINT");
    case dbLong:
        return QStringLiteral("INTEGER");
    case dbCurrency:
        return QStringLiteral("CURRENCY");
    case dbSingle:
        return QStringLiteral("FLOAT");
    case dbDouble:
        return QStringLiteral("DOUBLE");
    case dbDate:
        return QStringLiteral("DATETIME");
    case dbText:
        // Size() replaces an unset or zero size with kDefaultTextSize, so a text field always gets
        // a VARCHAR with a number in it.
        return QStringLiteral("VARCHAR(%1)").arg(field.Size());
    default:
        return QStringLiteral("TEXT");
    }
}

// The engine's type of a column that a file made elsewhere declares.
QString columnSql(const Field &field)
{
    // The column is built as the quoted name, the type, then the constraints. For example, a Text
    // field Code of size 10 gives Code VARCHAR(10) CHECK(length(Code) <= 10).
    QString sql = quoted(field.Name()) + u' ' + declaredType(field);
    // The auto-number is the row's own number: SQLite keeps it unique and, with AUTOINCREMENT,
    // never hands out a number again once used, as the engine does.
    if (isAutoNumber(field)) sql += QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    // A required field becomes NOT NULL. For that reason addField never adds such a column with
    // ALTER TABLE, but rebuilds the table instead.
    if (field.Required()) sql += QStringLiteral(" NOT NULL");
    // SQLite ignores the length inside VARCHAR, so the CHECK is what actually holds a text field
    // to its size.
    if (field.Type() == dbText)
        sql += QStringLiteral(" CHECK(length(%1) <= %2)")
                   .arg(quoted(field.Name()), QString::number(field.Size()));
    return sql;
}

// For example, table Orders with index ByDate is stored as "Orders.ByDate". TableDefNamed strips
// the "Orders." prefix, ignoring case, when it reads the index back.
QString sqlIndexName(const QString &table, const QString &index)
{
    // Index names are per table in the engine and per file in SQLite; names hold no ".".
    return table + u'.' + index;
}

// Quotes each name and joins them with ", ". An empty list gives an empty string.
QString quotedList(const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        out << quoted(n);
    return out.join(u", ");
}

// Holds one vexl_relations row and its field pairs in position order. fields[i] of the primary
// table pairs with foreignFields[i] of the foreign table.
struct RelationRow
{
    QString name;
    QString table;
    QString foreignTable;
    qint32 attributes = 0;
    QStringList fields;
    QStringList foreignFields;
};

// Puts PRAGMA foreign_keys back on however a table rebuild ends.
class ForeignKeysOff
{
public:
    explicit ForeignKeysOff(Connection &c) : m_c(c) { m_c.exec(QStringLiteral("PRAGMA foreign_keys=OFF")); }
    ~ForeignKeysOff()
    {
        if (m_c.isOpen()) sqlite3_exec(m_c.handle(), "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
    }

private:
    Connection &m_c;
};

// The where text must use ?1 for its value. When there are no metadata tables, as in a file made
// elsewhere before any schema change, no relations exist and the list is empty.
QList<RelationRow> relationRows(Connection &c, const QString &where, const QString &value)
{
    QList<RelationRow> rows;
    if (!c.hasMetadata()) return rows;
    store::Statement query;
    // The where clause is pasted into the SQL, so callers pass only fixed clauses and send their
    // value through binding.
    c.prepare(query, QStringLiteral("SELECT name, tbl, foreign_tbl, attributes FROM vexl_relations ") +
                         where + QStringLiteral(" ORDER BY name"));
    {
        store::Use use(query);
        // A null value is not bound at all, so ?1 stays NULL. Relations relies on this.
        if (!value.isNull()) use.bind(1, value);
        int rc;
        while ((rc = use.step()) == SQLITE_ROW)
            rows.append(RelationRow{use.text(0), use.text(1), use.text(2), qint32(use.integer(3)), {}, {}});
        // Checking the last step code keeps a read error from being taken as the end of the rows.
        c.check(rc, Op::Read, {});
    }
    store::Statement fields;
    c.prepare(fields,
              QStringLiteral("SELECT name, foreign_name FROM vexl_relation_fields WHERE relation = ?1 "
                             "ORDER BY position"));
    // One prepared statement serves every relation; it is bound again for each row.
    for (RelationRow &row : rows) {
        store::Use use(fields);
        use.bind(1, row.name);
        while (use.step() == SQLITE_ROW) {
            row.fields << use.text(0);
            row.foreignFields << use.text(1);
        }
    }
    return rows;
}

// Builds the column list from the fields, then one table constraint for each enforced relation.
// rebuild passes the relations in which this table is the foreign one.
QString createTableSql(const QString &name, const QList<std::shared_ptr<Field>> &fields,
                       const QList<RelationRow> &relations)
{
    QStringList parts;
    for (const auto &f : fields)
        parts << columnSql(*f);
    for (const RelationRow &r : relations) {
        // A relation marked dbRelationDontEnforce lives only in vexl_relations and gets no
        // constraint.
        if (r.attributes & dbRelationDontEnforce) continue;
        // The foreign table holds the referencing columns. For example, relation R from
        // Customers(ID) to Orders(CustID) puts CONSTRAINT R FOREIGN KEY (CustID) REFERENCES
        // Customers (ID) into Orders.
        QString fk =
            QStringLiteral("CONSTRAINT %1 FOREIGN KEY (%2) REFERENCES %3 (%4)")
                .arg(quoted(r.name), quotedList(r.foreignFields), quoted(r.table), quotedList(r.fields));
        // The cascade bits map to SQLite's cascades. Without them, SQLite's default NO ACTION
        // refuses changes that would break a reference.
        if (r.attributes & dbRelationUpdateCascade) fk += QStringLiteral(" ON UPDATE CASCADE");
        if (r.attributes & dbRelationDeleteCascade) fk += QStringLiteral(" ON DELETE CASCADE");
        parts << fk;
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(name), parts.join(u", "));
}

QString createIndexSql(const QString &table, const Index &index)
{
    QStringList columns;
    for (const auto &f : index.Fields())
        columns << quoted(f->Name()) +
                       ((f->Attributes() & dbDescending) ? QStringLiteral(" DESC") : QString());
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(index.Unique() ? QStringLiteral("UNIQUE ") : QString(),
             quoted(sqlIndexName(table, index.Name())), quoted(table), columns.join(u", "));
}

// rebuild records every field again, including ones already recorded. OR REPLACE turns a row that
// conflicts with an existing one into a replacement instead of an error.
void insertFieldMetadata(Connection &c, const QString &table, const Field &f)
{
    store::Statement insert;
    c.prepare(insert, QStringLiteral("INSERT OR REPLACE INTO vexl_fields(tbl, name, type, size, attributes, "
                                     "allow_zero_length, required) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"));
    store::Use use(insert);
    use.bind(1, table);
    use.bind(2, f.Name());
    use.bind(3, qint64(f.Type()));
    use.bind(4, qint64(f.Size()));
    use.bind(5, qint64(f.Attributes()));
    // Booleans are stored as 0 or 1. TableDefNamed reads them back with != 0.
    use.bind(6, qint64(f.AllowZeroLength()));
    use.bind(7, qint64(f.Required()));
    c.check(use.step(), Op::Schema, table);
}

// Properties use a plain INSERT, so a second row for the same field and name fails. The value is
// converted to the property's type before it is bound.
void insertPropertyMetadata(Connection &c, const QString &table, const QString &field, const Property &p)
{
    store::Statement insert;
    c.prepare(insert, QStringLiteral("INSERT INTO vexl_properties(tbl, field, name, type, value) "
                                     "VALUES (?1, ?2, ?3, ?4, ?5)"));
    store::Use use(insert);
    use.bind(1, table);
    use.bind(2, field);
    use.bind(3, p.Name());
    use.bind(4, qint64(p.Type()));
    // The value is bound through bindValue on the raw statement rather than through Use, because
    // bindValue writes the engine's types.
    bindValue(insert.get(), 5, p.Type(), convertForField(p.Type(), p.Value()));
    const int rc = use.step();
    // Extended result codes are on, so the primary code sits in the low byte. For example,
    // SQLITE_CONSTRAINT_UNIQUE (2067) & 0xff gives 19, SQLITE_CONSTRAINT. Any constraint failure
    // is reported as an existing name.
    if ((rc & 0xff) == SQLITE_CONSTRAINT)
        raiseDb(dberr::NameExists,
                QStringLiteral("Field '%1' already has a property '%2'.").arg(field, p.Name()));
    c.check(rc, Op::Schema, table);
}

void insertIndexMetadata(Connection &c, const QString &table, const Index &index)
{
    store::Statement insert;
    c.prepare(insert, QStringLiteral(
                          "INSERT OR REPLACE INTO vexl_indexes(tbl, name, primary_key) VALUES (?1, ?2, ?3)"));
    store::Use use(insert);
    use.bind(1, table);
    use.bind(2, index.Name());
    use.bind(3, qint64(index.Primary()));
    c.check(use.step(), Op::Schema, table);
}

// The name of the table as stored, when the file has a user table of that name.
QString storedTableName(Connection &c, const QString &name)
{
    store::Statement query;
    c.prepare(query,
              QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE "
                             "NOCASE AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' AND name NOT LIKE "
                             "'vexl\\_%' ESCAPE '\\'"));
    // The match ignores case and returns the stored spelling: asking for "orders" gives "Orders".
    // The result is empty when there is no match or the name has a reserved prefix. The underscore
    // is escaped because it is LIKE's one-character wildcard.
    store::Use use(query);
    use.bind(1, name);
    const int rc = use.step();
    // A failed step raises here, before the ROW test could read it as "no table".
    c.check(rc, Op::Read, name);
    return rc == SQLITE_ROW ? use.text(0) : QString();
}

// The engine's field for a column of a file made elsewhere, from its declared SQL type.
Field inferredField(const QString &name, const QString &declared)
{
    // The order of the tests matters. BOOL is tried before INT, and INT catches BIGINT and
    // SMALLINT as Long. DATETIME matches DATE, and "DOUBLE PRECISION" becomes Double.
    const QString t = declared.toUpper();
    if (t.contains(u"BOOL")) return Field(name, dbBoolean);
    if (t.contains(u"INT")) return Field(name, dbLong);
    if (t.contains(u"DATE") || t.contains(u"TIME")) return Field(name, dbDate);
    if (t.contains(u"REAL") || t.contains(u"FLOA") || t.contains(u"DOUB")) return Field(name, dbDouble);
    // A column made elsewhere takes an empty text as SQLite does.
    Field text(name, dbMemo);
    // The size is the text between the first "(" and the first ")". For VARCHAR(40), open is 7 and
    // ")" is at 10, so mid(8, 2) gives "40". A type that starts with "(" is skipped.
    const qsizetype open = t.indexOf(u'(');
    if ((t.contains(u"CHAR") || t.contains(u"TEXT")) && open > 0) {
        const int size = t.mid(open + 1, t.indexOf(u')') - open - 1).trimmed().toInt();
        // A size that is not a number, is zero, or is above kMaxTextSize leaves the field a Memo.
        if (size > 0 && size <= kMaxTextSize) text = Field(name, dbText, size);
    }
    // Text and Memo fields inferred this way both accept an empty string.
    text.setAllowZeroLength(true);
    return text;
}

[[noreturn]] void noSuchTable(const QString &name)
{
    raiseDb(dberr::NoSuchTable, QStringLiteral("The database engine cannot find the table '%1'.").arg(name));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Property, Field, Index, TableDef, Relation

Property::Property(QString name, qint32 type, Variant value)
    : m_name(std::move(name)), m_type(type), m_value(std::move(value))
{
}

const DispatchTable &Property::dispatchTable() const
{
    // The table is built once, on the first call, and shared by every Property. All three members
    // are read-only.
    static const DispatchTable table = Members<Property>(QStringLiteral("Property"))
                                           .get("Name", &Property::Name)
                                           .get("Type", &Property::Type)
                                           .get("Value", &Property::Value)
                                           .table();
    return table;
}

Field::Field(QString name, qint32 type, qint32 size) : m_name(std::move(name)), m_type(type), m_size(size) {}

const DispatchTable &Field::dispatchTable() const
{
    // Name and Type are read-only here. The other members go through setters, which refuse changes
    // once the field's table is in a database.
    static const DispatchTable table =
        Members<Field>(QStringLiteral("Field"))
            .get("Name", &Field::Name)
            .get("Type", &Field::Type)
            .property("Size", &Field::Size, &Field::setSize)
            .property("Attributes", &Field::Attributes, &Field::setAttributes)
            .property("AllowZeroLength", &Field::AllowZeroLength, &Field::setAllowZeroLength)
            .property("Required", &Field::Required, &Field::setRequired)
            .property("ForeignName", &Field::ForeignName, &Field::setForeignName)
            .table();
    return table;
}

// Numeric types report their fixed width whatever m_size holds: Field("x", dbLong, 99).Size() is
// 4. Text falls back to kDefaultTextSize when its size is not positive. Memo and unknown types
// give 0.
qint32 Field::Size() const
{
    switch (m_type) {
    case dbBoolean:
    case dbByte:
        return 1;
    case dbInteger:
        return 2;
    case dbLong:
    case dbSingle:
        return 4;
    case dbCurrency:
    case dbDouble:
    case dbDate:
        return 8;
    case dbText:
        return m_size > 0 ? m_size : kDefaultTextSize;
    default:
        return 0;
    }
}

void Field::checkChangeable() const
{
    // m_table is a weak pointer. A field with no table, with an expired table, or whose table is
    // not in a database stays changeable.
    const auto table = m_table.lock();
    if (table && table->database())
        raiseDb(
            dberr::InvalidOperation,
            QStringLiteral("Field '%1' belongs to a table in a database; it cannot be changed.").arg(m_name));
}

void Field::setSize(qint32 size)
{
    checkChangeable();
    // Only text sizes are range-checked. Any other type stores the number, but Size() never
    // reports it.
    if (m_type == dbText && (size < 0 || size > kMaxTextSize))
        raiseDb(dberr::InvalidOperation,
                QStringLiteral("A text field holds 1 to %1 characters, not %2.").arg(kMaxTextSize).arg(size));
    m_size = size;
}

void Field::setAttributes(qint32 attributes)
{
    checkChangeable();
    m_attributes = attributes;
}

void Field::setAllowZeroLength(bool allow)
{
    checkChangeable();
    m_allowZeroLength = allow;
}

void Field::setRequired(bool required)
{
    checkChangeable();
    m_required = required;
}

// Converting now makes a bad value raise at creation. The name is only checked when the property
// is appended.
std::shared_ptr<Property> Field::CreateProperty(const QString &name, qint32 type, const Variant &value)
{
    if (!knownType(type))
        raiseDb(dberr::InvalidFieldType, QStringLiteral("%1 is not a field type.").arg(type));
    return std::make_shared<Property>(name, type, convertForField(type, value));
}

// Properties can still be added to a field whose table is in a database. The file is written
// before the list changes, so a failed write leaves the field as it was.
void Field::AppendProperty(const std::shared_ptr<Property> &property)
{
    if (!property) raiseDb(dberr::InvalidOperation, QStringLiteral("No property to append."));
    checkName(property->Name());
    for (const auto &p : m_properties)
        if (p->Name().compare(property->Name(), Qt::CaseInsensitive) == 0)
            raiseDb(dberr::NameExists,
                    QStringLiteral("Field '%1' already has a property '%2'.").arg(m_name, property->Name()));
    const auto table = m_table.lock();
    if (table)
        if (auto database = table->database()) database->addProperty(*table, *this, *property);
    m_properties.append(property);
}

// Finds the first property with the name, ignoring case. When there is none, it returns a null
// Variant.
Variant Field::propertyValue(const QString &name) const
{
    for (const auto &p : m_properties)
        if (p->Name().compare(name, Qt::CaseInsensitive) == 0) return p->Value();
    return Variant::null();
}

Index::Index(QString name) : m_name(std::move(name)) {}

const DispatchTable &Index::dispatchTable() const
{
    static const DispatchTable table = Members<Index>(QStringLiteral("Index"))
                                           .get("Name", &Index::Name)
                                           .property("Primary", &Index::Primary, &Index::setPrimary)
                                           .property("Unique", &Index::Unique, &Index::setUnique)
                                           .table();
    return table;
}

void Index::checkChangeable() const
{
    // m_attached is set when the index joins a table, or when it is read from the file.
    if (m_attached)
        raiseDb(dberr::InvalidOperation,
                QStringLiteral("Index '%1' belongs to a table; it cannot be changed.").arg(m_name));
}

void Index::setPrimary(bool primary)
{
    checkChangeable();
    m_primary = primary;
}

void Index::setUnique(bool unique)
{
    checkChangeable();
    m_unique = unique;
}

std::shared_ptr<Field> Index::CreateField(const QString &name)
{
    return std::make_shared<Field>(name);
}

// An index field only carries a name and, through its attributes, a sort direction.
// TableDef::AppendIndex checks that each name is a field of the table.
void Index::AppendField(const std::shared_ptr<Field> &field)
{
    checkChangeable();
    if (!field) raiseDb(dberr::InvalidOperation, QStringLiteral("No field to append."));
    checkName(field->Name());
    for (const auto &f : m_fields)
        if (f->Name().compare(field->Name(), Qt::CaseInsensitive) == 0)
            raiseDb(dberr::FieldDefinedTwice,
                    QStringLiteral("Field '%1' is in index '%2' already.").arg(field->Name(), m_name));
    m_fields.append(field);
}

TableDef::TableDef(QString name) : m_name(std::move(name)) {}

const DispatchTable &TableDef::dispatchTable() const
{
    static const DispatchTable table =
        Members<TableDef>(QStringLiteral("TableDef")).get("Name", &TableDef::Name).table();
    return table;
}

// This raises ItemNotFound rather than returning null, so callers also use it to check that a
// field exists.
std::shared_ptr<Field> TableDef::FieldNamed(const QString &name) const
{
    for (const auto &f : m_fields)
        if (f->Name().compare(name, Qt::CaseInsensitive) == 0) return f;
    raiseDb(dberr::ItemNotFound, QStringLiteral("Table '%1' has no field '%2'.").arg(m_name, name));
}

std::shared_ptr<Index> TableDef::IndexNamed(const QString &name) const
{
    for (const auto &i : m_indexes)
        if (i->Name().compare(name, Qt::CaseInsensitive) == 0) return i;
    raiseDb(dberr::ItemNotFound, QStringLiteral("Table '%1' has no index '%2'.").arg(m_name, name));
}

// A size of 0 keeps the type's default. Any other size goes through setSize and its range check,
// which passes because the new field has no table yet.
std::shared_ptr<Field> TableDef::CreateField(const QString &name, qint32 type, qint32 size)
{
    auto field = std::make_shared<Field>(name, type);
    if (size != 0) field->setSize(size);
    return field;
}

std::shared_ptr<Index> TableDef::CreateIndex(const QString &name)
{
    return std::make_shared<Index>(name);
}

// All checks run before anything changes. With a database, the file is changed next, and only
// after that does the field join the list and get linked to this table.
void TableDef::AppendField(const std::shared_ptr<Field> &field)
{
    if (!field) raiseDb(dberr::InvalidOperation, QStringLiteral("No field to append."));
    checkName(field->Name());
    if (!knownType(field->Type()))
        raiseDb(dberr::InvalidFieldType, QStringLiteral("Field '%1' has type %2, which is not a field type.")
                                             .arg(field->Name(), QString::number(field->Type())));
    if ((field->Attributes() & dbAutoIncrField) && field->Type() != dbLong)
        raiseDb(dberr::InvalidFieldType,
                QStringLiteral("Field '%1': only a Long field can number itself.").arg(field->Name()));
    // A field belongs to at most one table. The link is set below, and by Database::attach.
    if (!field->m_table.expired())
        raiseDb(dberr::InvalidOperation,
                QStringLiteral("Field '%1' belongs to a table already.").arg(field->Name()));
    for (const auto &f : m_fields) {
        if (f->Name().compare(field->Name(), Qt::CaseInsensitive) == 0)
            raiseDb(
                dberr::FieldDefinedTwice,
                QStringLiteral("Field '%1' is defined in table '%2' already.").arg(field->Name(), m_name));
        // Because this check sits inside the loop over existing fields, a table holds at most one
        // auto-number.
        if (isAutoNumber(*f) && isAutoNumber(*field))
            raiseDb(dberr::InvalidOperation,
                    QStringLiteral("Table '%1' has an auto-numbered field already.").arg(m_name));
    }
    if (auto db = database()) db->addField(*this, field);
    m_fields.append(field);
    // shared_from_this needs this TableDef to be held by a shared_ptr, which CreateTableDef and
    // TableDefNamed provide.
    field->m_table = std::static_pointer_cast<TableDef>(shared_from_this());
}

void TableDef::AppendIndex(const std::shared_ptr<Index> &index)
{
    if (!index) raiseDb(dberr::InvalidOperation, QStringLiteral("No index to append."));
    checkName(index->Name());
    if (index->m_attached)
        raiseDb(dberr::InvalidOperation,
                QStringLiteral("Index '%1' belongs to a table already.").arg(index->Name()));
    // An index must have a field. Its fields are checked against the table after the name and
    // primary-key tests.
    if (index->Fields().isEmpty())
        raiseDb(dberr::NoFieldDefined,
                QStringLiteral("No field defined; cannot append index '%1'.").arg(index->Name()));
    for (const auto &i : m_indexes) {
        if (i->Name().compare(index->Name(), Qt::CaseInsensitive) == 0)
            raiseDb(dberr::IndexExists,
                    QStringLiteral("Index '%1' already exists on table '%2'.").arg(index->Name(), m_name));
        // A table can have at most one primary index.
        if (i->Primary() && index->Primary())
            raiseDb(dberr::PrimaryKeyExists,
                    QStringLiteral("Table '%1' has a primary key already.").arg(m_name));
    }
    // Only the raise matters here: the found field is discarded.
    for (const auto &f : index->Fields())
        FieldNamed(f->Name());
    // addIndex passes Op::Insert. A unique index that meets duplicate rows therefore fails with
    // the meaning of an insert.
    if (auto db = database()) db->addIndex(*this, index);
    index->m_attached = true;
    m_indexes.append(index);
}

// Table is the referenced table and ForeignTable the one holding the referencing columns;
// createTableSql and AppendRelation use them this way.
Relation::Relation(QString name, QString table, QString foreignTable, qint32 attributes)
    : m_name(std::move(name)), m_table(std::move(table)), m_foreignTable(std::move(foreignTable)),
      m_attributes(attributes)
{
}

const DispatchTable &Relation::dispatchTable() const
{
    static const DispatchTable table = Members<Relation>(QStringLiteral("Relation"))
                                           .get("Name", &Relation::Name)
                                           .get("Table", &Relation::Table)
                                           .get("ForeignTable", &Relation::ForeignTable)
                                           .get("Attributes", &Relation::Attributes)
                                           .table();
    return table;
}

std::shared_ptr<Field> Relation::CreateField(const QString &name)
{
    return std::make_shared<Field>(name);
}

// Duplicates are not refused here, unlike in Index. Each field's ForeignName is checked only when
// the relation is appended to a database.
void Relation::AppendField(const std::shared_ptr<Field> &field)
{
    if (m_attached)
        raiseDb(dberr::InvalidOperation, QStringLiteral("Relation '%1' belongs to a database; it cannot be "
                                                        "changed.")
                                             .arg(m_name));
    if (!field) raiseDb(dberr::InvalidOperation, QStringLiteral("No field to append."));
    checkName(field->Name());
    m_fields.append(field);
}

// ---------------------------------------------------------------------------------------------
// Database

Database::Database(std::shared_ptr<Connection> connection) : m_connection(std::move(connection)) {}

Database::~Database() = default;

const DispatchTable &Database::dispatchTable() const
{
    static const DispatchTable table = Members<Database>(QStringLiteral("Database"))
                                           .get("Name", &Database::Name)
                                           .get("Connect", &Database::Connect)
                                           .method("BeginTrans", &Database::BeginTrans)
                                           .method("CommitTrans", &Database::CommitTrans)
                                           .method("Rollback", &Database::Rollback)
                                           .method("Close", &Database::Close)
                                           .table();
    return table;
}

namespace {

// Returns null only when a file cannot be opened and nothing is being created, so Open can try
// again read-only. Every other failure raises through fail.
std::shared_ptr<Connection> connect(const QString &path, int flags, bool creating,
                                    std::chrono::milliseconds lockPatience = Database::kLockPatience)
{
    sqlite3 *handle = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr);
    auto connection = std::make_shared<Connection>(
        handle, path, rc == SQLITE_OK && sqlite3_db_readonly(handle, "main") == 1);
    if (rc != SQLITE_OK) {
        if ((rc & 0xff) == SQLITE_CANTOPEN && !creating) return nullptr;
        connection->fail(rc, Op::Read, {});
    }
    // From here on, failures carry extended codes. The & 0xff tests in this file rely on that.
    sqlite3_extended_result_codes(handle, 1);
    // Another program's write is waited for a while before the change fails as locked.
    sqlite3_busy_timeout(handle, int(lockPatience.count()));
    // The first statement reads the header: a file that is no database fails here.
    connection->exec(QStringLiteral("PRAGMA foreign_keys=ON; SELECT count(*) FROM sqlite_schema"), Op::Read);
    return connection;
}

} // namespace

// stat tells a missing path (FileNotFound) apart from one that is not a regular file, such as a
// directory (CannotOpen), before SQLite is asked.
std::shared_ptr<Database> Database::Open(const QString &path, std::chrono::milliseconds lockPatience)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        raiseDb(dberr::FileNotFound, QStringLiteral("Could not find file '%1'.").arg(path));
    if (!S_ISREG(st.st_mode))
        raiseDb(dberr::CannotOpen, QStringLiteral("Cannot open database '%1': it is not a file.").arg(path));
    // NOMUTEX leaves SQLite's locking off, so one connection must not be used from two threads at
    // once.
    auto connection = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, false, lockPatience);
    // A file or folder we may not write is read as it stands.
    if (!connection)
        connection = connect(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, false, lockPatience);
    if (!connection)
        raiseDb(dberr::CannotOpen, QStringLiteral("Cannot open database '%1': %2.")
                                       .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    // A shared_ptr owner is required, because attach and TableDefNamed call shared_from_this.
    return std::shared_ptr<Database>(new Database(std::move(connection)));
}

std::shared_ptr<Database> Database::Create(const QString &path, const QString &locale)
{
    // exists() follows links, so isSymLink also catches a link whose target is missing.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        raiseDb(dberr::DatabaseExists, QStringLiteral("Database '%1' already exists.").arg(path));
    try {
        auto connection =
            connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, true);
        // "VXDB" in the header tells the engine's files from other SQLite files.
        connection->exec(QStringLiteral("PRAGMA application_id = 1448625218; BEGIN"));
        // Files made here have the metadata tables from the start. Files made elsewhere get them
        // on their first schema change.
        connection->ensureMetadata();
        store::Statement insert;
        connection->prepare(insert,
                            QStringLiteral("INSERT INTO vexl_database(name, value) VALUES ('Connect', ?1)"));
        {
            store::Use use(insert);
            use.bind(1, locale);
            connection->check(use.step(), Op::Schema, {});
        }
        // Finalizing before COMMIT means no statement of this connection is still open when the
        // transaction ends.
        insert.finalize();
        connection->exec(QStringLiteral("COMMIT"));
        return std::shared_ptr<Database>(new Database(std::move(connection)));
    } catch (const Error &) {
        // The file did not exist before: what was begun of it is no one's data.
        QFile::remove(path);
        QFile::remove(path + QStringLiteral("-journal"));
        throw;
    }
}

QString Database::Name() const
{
    return m_connection->path();
}

// Returns the locale written by Create. It is empty when the file has no metadata tables or no
// Connect row.
QString Database::Connect() const
{
    m_connection->ensureOpen();
    if (!m_connection->hasMetadata()) return {};
    store::Statement query;
    m_connection->prepare(query, QStringLiteral("SELECT value FROM vexl_database WHERE name = 'Connect'"));
    store::Use use(query);
    return use.step() == SQLITE_ROW ? use.text(0) : QString();
}

bool Database::readOnly() const
{
    return m_connection->readOnly();
}

std::shared_ptr<TableDef> Database::CreateTableDef(const QString &name)
{
    return std::make_shared<TableDef>(name);
}

// Checks come first. createTable writes the file, and only then does attach link the objects, so a
// failure leaves the TableDef free to fix and append again.
void Database::AppendTableDef(const std::shared_ptr<TableDef> &table)
{
    Connection &c = *m_connection;
    c.ensureOpen();
    if (!table) raiseDb(dberr::InvalidOperation, QStringLiteral("No table definition to append."));
    checkName(table->Name());
    if (!table->m_database.expired())
        raiseDb(dberr::InvalidOperation,
                QStringLiteral("Table '%1' belongs to a database already.").arg(table->Name()));
    if (table->Fields().isEmpty())
        raiseDb(dberr::NoFieldDefined,
                QStringLiteral("No field defined; cannot append table '%1'.").arg(table->Name()));
    // The existence test ignores case, so "orders" collides with an existing "Orders".
    if (!storedTableName(c, table->Name()).isEmpty())
        raiseDb(dberr::AlreadyExists, QStringLiteral("Table '%1' already exists.").arg(table->Name()));
    createTable(*table);
    attach(*table);
}

// Every step runs inside one savepoint. A failing index or metadata insert undoes the CREATE TABLE
// as well. A new table has no relations, so none are passed.
void Database::createTable(TableDef &table)
{
    Connection &c = *m_connection;
    Connection::Savepoint change(c);
    c.ensureMetadata();
    c.exec(createTableSql(table.Name(), table.Fields(), {}), Op::Schema, table.Name());
    for (const auto &f : table.Fields()) {
        insertFieldMetadata(c, table.Name(), *f);
        for (const auto &p : f->Properties())
            insertPropertyMetadata(c, table.Name(), f->Name(), *p);
    }
    for (const auto &i : table.Indexes()) {
        c.exec(createIndexSql(table.Name(), *i), Op::Schema, table.Name());
        insertIndexMetadata(c, table.Name(), *i);
    }
    change.release();
}

// After linking, the setters of the fields and indexes raise, because their table now has a
// database.
void Database::attach(TableDef &table)
{
    table.m_database = std::static_pointer_cast<Database>(shared_from_this());
    const auto self = std::static_pointer_cast<TableDef>(table.shared_from_this());
    for (const auto &f : table.m_fields)
        f->m_table = self;
    for (const auto &i : table.m_indexes)
        i->m_attached = true;
}

// Called before the field joins table.m_fields, so the rebuild below gets the old fields plus the
// new one.
void Database::addField(TableDef &table, const std::shared_ptr<Field> &field)
{
    Connection &c = *m_connection;
    c.ensureOpen();
    // SQLite adds a plain column in place; a column that numbers the rows or may not be empty
    // needs the table made anew.
    if (isAutoNumber(*field) || field->Required()) {
        QList<std::shared_ptr<Field>> fields = table.Fields();
        fields.append(field);
        // The copy fills the new column with NULL. An auto-number then gets the row numbers, while
        // a required field on a table with rows fails NOT NULL and the savepoint undoes the
        // rebuild.
        rebuild(table.Name(), fields);
        return;
    }
    Connection::Savepoint change(c);
    c.ensureMetadata();
    c.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(table.Name()), columnSql(*field)),
           Op::Schema, table.Name());
    insertFieldMetadata(c, table.Name(), *field);
    for (const auto &p : field->Properties())
        insertPropertyMetadata(c, table.Name(), field->Name(), *p);
    change.release();
}

void Database::addIndex(TableDef &table, const std::shared_ptr<Index> &index)
{
    Connection &c = *m_connection;
    Connection::Savepoint change(c);
    c.ensureMetadata();
    c.exec(createIndexSql(table.Name(), *index), Op::Insert, table.Name());
    insertIndexMetadata(c, table.Name(), *index);
    change.release();
}

void Database::addProperty(const TableDef &table, const Field &field, const Property &property)
{
    Connection &c = *m_connection;
    Connection::Savepoint change(c);
    c.ensureMetadata();
    insertPropertyMetadata(c, table.Name(), field.Name(), property);
    change.release();
}

// Rebuilds the table as fields describes it, copying the columns that exist in both the old and
// new shape. Foreign keys are turned off first, then everything runs in one savepoint.
void Database::rebuild(const QString &table, const QList<std::shared_ptr<Field>> &fields)
{
    Connection &c = *m_connection;
    c.ensureOpen();
    // Foreign keys must be off while the old table is dropped (or its cascades would run), and
    // SQLite only switches them outside a transaction.
    if (c.transactionDepth() > 0)
        raiseDb(
            dberr::NotInTransaction,
            QStringLiteral("Changing table '%1' this way is not supported inside a transaction.").arg(table));
    ForeignKeysOff keysOff(c);
    Connection::Savepoint change(c);
    c.ensureMetadata();
    // Columns and index SQL are read before DROP TABLE, because dropping a table also drops its
    // indexes.
    QStringList oldColumns;
    QStringList indexSql;
    {
        store::Statement query;
        c.prepare(query, QStringLiteral("SELECT name FROM pragma_table_info(?1)"));
        store::Use use(query);
        use.bind(1, table);
        while (use.step() == SQLITE_ROW)
            oldColumns << use.text(0);
    }
    {
        store::Statement query;
        c.prepare(query,
                  QStringLiteral("SELECT sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = ?1 "
                                 "AND sql IS NOT NULL"));
        store::Use use(query);
        use.bind(1, table);
        while (use.step() == SQLITE_ROW)
            indexSql << use.text(0);
    }
    QStringList kept;
    // kept holds the fields the old table already had, in the new spelling. Only new fields get
    // their properties recorded, because existing ones already have rows and a second plain INSERT
    // would fail.
    for (const auto &f : fields) {
        for (const QString &old : oldColumns)
            if (old.compare(f->Name(), Qt::CaseInsensitive) == 0) kept << f->Name();
        insertFieldMetadata(c, table, *f);
        for (const auto &p : f->Properties())
            if (!std::any_of(oldColumns.begin(), oldColumns.end(), [&](const QString &o) {
                    return o.compare(f->Name(), Qt::CaseInsensitive) == 0;
                }))
                insertPropertyMetadata(c, table, f->Name(), *p);
    }
    // The reserved prefix means no user table, which checkName has passed, can have this name.
    const QString scratch = QStringLiteral("vexl_rebuild");
    // Relations in which this table is the foreign one are written back as constraints.
    // AppendRelation records its relation before calling here so it is included.
    c.exec(createTableSql(scratch, fields, relationRows(c, QStringLiteral("WHERE foreign_tbl = ?1"), table)),
           Op::Schema, table);
    // For kept [A, B] this is INSERT INTO vexl_rebuild (A, B) SELECT A, B FROM the table.
    c.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
               .arg(quoted(scratch), quotedList(kept), quoted(table)),
           Op::Insert, table);
    c.exec(QStringLiteral("DROP TABLE %1").arg(quoted(table)), Op::Schema, table);
    c.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(scratch), quoted(table)), Op::Schema,
           table);
    // The index SQL is replayed as stored. It names the table by its original name, which the
    // renamed copy now has.
    for (const QString &sql : indexSql)
        c.exec(sql, Op::Insert, table);
    {
        // Counts the rows of this table whose references fail. Any such row raises before release,
        // and the whole rebuild is undone.
        store::Statement query;
        c.prepare(query, QStringLiteral("SELECT count(*) FROM pragma_foreign_key_check(?1)"));
        store::Use use(query);
        use.bind(1, table);
        if (use.step() == SQLITE_ROW && use.integer(0) > 0)
            raiseDb(dberr::RelatedRecordRequired,
                    QStringLiteral("Records of table '%1' have no related record; the change would break the "
                                   "relation.")
                        .arg(table));
    }
    change.release();
}

// Names are collected first, then each table is built by TableDefNamed, in name order.
QList<std::shared_ptr<TableDef>> Database::TableDefs()
{
    Connection &c = *m_connection;
    c.ensureOpen();
    QStringList names;
    {
        store::Statement query;
        c.prepare(query,
                  QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE "
                                 "'sqlite\\_%' ESCAPE '\\' AND name NOT LIKE 'vexl\\_%' ESCAPE '\\' "
                                 "ORDER BY name"));
        store::Use use(query);
        int rc;
        while ((rc = use.step()) == SQLITE_ROW)
            names << use.text(0);
        c.check(rc, Op::Read, {});
    }
    QList<std::shared_ptr<TableDef>> tables;
    for (const QString &name : names)
        tables << TableDefNamed(name);
    return tables;
}

std::shared_ptr<TableDef> Database::TableDefNamed(const QString &wanted)
{
    Connection &c = *m_connection;
    c.ensureOpen();
    const QString name = storedTableName(c, wanted);
    if (name.isEmpty()) noSuchTable(wanted);
    const bool metadata = c.hasMetadata();
    auto table = std::make_shared<TableDef>(name);

    store::Statement columns, meta;
    c.prepare(columns, QStringLiteral("SELECT name, type FROM pragma_table_info(?1) ORDER BY cid"));
    if (metadata)
        c.prepare(meta, QStringLiteral(
                            "SELECT type, size, attributes, allow_zero_length, required FROM vexl_fields "
                            "WHERE tbl = ?1 AND name = ?2"));
    {
        store::Use use(columns);
        use.bind(1, name);
        int rc;
        while ((rc = use.step()) == SQLITE_ROW) {
            const QString column = use.text(0);
            std::shared_ptr<Field> field;
            // A recorded field keeps its engine type and flags. A column with no row, such as one
            // made elsewhere, is inferred from its declared type.
            if (metadata) {
                store::Use m(meta);
                m.bind(1, name);
                m.bind(2, column);
                if (m.step() == SQLITE_ROW) {
                    field = std::make_shared<Field>(column, qint32(m.integer(0)), qint32(m.integer(1)));
                    // Members are set directly: the field is being rebuilt from the file, not
                    // changed by a caller.
                    field->m_attributes = qint32(m.integer(2));
                    field->m_allowZeroLength = m.integer(3) != 0;
                    field->m_required = m.integer(4) != 0;
                }
            }
            if (!field) field = std::make_shared<Field>(inferredField(column, use.text(1)));
            field->m_table = table;
            table->m_fields.append(field);
        }
        c.check(rc, Op::Read, name);
    }
    if (metadata) {
        store::Statement props;
        c.prepare(props, QStringLiteral("SELECT field, name, type, value FROM vexl_properties WHERE tbl = ?1 "
                                        "ORDER BY rowid"));
        store::Use use(props);
        use.bind(1, name);
        // Properties are attached in the order they were inserted, to the field whose name matches
        // without regard to case.
        while (use.step() == SQLITE_ROW) {
            const QString fieldName = use.text(0);
            for (const auto &f : table->m_fields)
                if (f->Name().compare(fieldName, Qt::CaseInsensitive) == 0)
                    f->m_properties.append(
                        std::make_shared<Property>(use.text(1), qint32(use.integer(2)),
                                                   readValue(props.get(), 3, qint32(use.integer(2)))));
        }
    }
    {
        struct Found
        {
            QString sqlName;
            bool unique;
        };
        QList<Found> found;
        store::Statement list;
        // Origin 'c' keeps only indexes made by CREATE INDEX, leaving out those SQLite makes for
        // UNIQUE and PRIMARY KEY constraints.
        c.prepare(list,
                  QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?1) WHERE origin = 'c' "
                                 "ORDER BY name"));
        {
            store::Use use(list);
            use.bind(1, name);
            while (use.step() == SQLITE_ROW)
                found.append({use.text(0), use.integer(1) != 0});
        }
        store::Statement info, primary;
        c.prepare(
            info,
            QStringLiteral("SELECT name, \"desc\" FROM pragma_index_xinfo(?1) WHERE key = 1 ORDER BY seqno"));
        if (metadata)
            c.prepare(primary,
                      QStringLiteral("SELECT primary_key FROM vexl_indexes WHERE tbl = ?1 AND name = ?2"));
        const QString prefix = name + u'.';
        for (const Found &f : found) {
            // "Orders.ByDate" becomes "ByDate". An index made elsewhere, without the prefix, keeps
            // its full name.
            const QString indexName =
                f.sqlName.startsWith(prefix, Qt::CaseInsensitive) ? f.sqlName.mid(prefix.size()) : f.sqlName;
            auto index = std::make_shared<Index>(indexName);
            index->m_unique = f.unique;
            if (metadata) {
                store::Use use(primary);
                use.bind(1, name);
                use.bind(2, indexName);
                // The primary flag comes only from metadata. Without metadata tables, every index
                // reads as not primary.
                index->m_primary = use.step() == SQLITE_ROW && use.integer(0) != 0;
            }
            store::Use use(info);
            use.bind(1, f.sqlName);
            while (use.step() == SQLITE_ROW) {
                auto field = std::make_shared<Field>(use.text(0));
                // Each field built here is only a name plus its direction: a descending column
                // gets dbDescending.
                field->m_attributes = use.integer(1) ? dbDescending : 0;
                index->m_fields.append(field);
            }
            index->m_attached = true;
            table->m_indexes.append(index);
        }
    }
    // The link is set last. From then on, the setters of the table's fields raise.
    table->m_database = std::static_pointer_cast<Database>(shared_from_this());
    return table;
}

std::shared_ptr<Relation> Database::CreateRelation(const QString &name, const QString &table,
                                                   const QString &foreignTable, qint32 attributes)
{
    return std::make_shared<Relation>(name, table, foreignTable, attributes);
}

void Database::AppendRelation(const std::shared_ptr<Relation> &relation)
{
    Connection &c = *m_connection;
    c.ensureOpen();
    if (!relation) raiseDb(dberr::InvalidOperation, QStringLiteral("No relation to append."));
    checkName(relation->Name());
    if (relation->m_attached)
        raiseDb(dberr::InvalidOperation,
                QStringLiteral("Relation '%1' belongs to a database already.").arg(relation->Name()));
    if (relation->Fields().isEmpty())
        raiseDb(dberr::RelationWithoutFields,
                QStringLiteral("Relation '%1' has no fields; it cannot be appended.").arg(relation->Name()));
    // Both tables must exist, or TableDefNamed raises NoSuchTable. Each pair must then name
    // existing fields of the same type.
    const auto primary = TableDefNamed(relation->Table());
    const auto foreign = TableDefNamed(relation->ForeignTable());
    QStringList names, foreignNames;
    for (const auto &f : relation->Fields()) {
        const auto mine = primary->FieldNamed(f->Name());
        if (f->ForeignName().isEmpty())
            raiseDb(dberr::RelationFieldsMismatch,
                    QStringLiteral("Field '%1' of relation '%2' names no field of table '%3'.")
                        .arg(f->Name(), relation->Name(), foreign->Name()));
        const auto theirs = foreign->FieldNamed(f->ForeignName());
        if (mine->Type() != theirs->Type())
            raiseDb(dberr::RelationFieldsMismatch,
                    QStringLiteral("Relation '%1' matches fields of different types ('%2' and '%3').")
                        .arg(relation->Name(), mine->Name(), theirs->Name()));
        names << mine->Name();
        foreignNames << theirs->Name();
    }
    // A duplicate name is refused before anything in the file changes.
    if (!relationRows(c, QStringLiteral("WHERE name = ?1"), relation->Name()).isEmpty())
        raiseDb(dberr::ObjectExists, QStringLiteral("Relation '%1' already exists.").arg(relation->Name()));
    const bool enforced = !(relation->Attributes() & dbRelationDontEnforce);
    if (enforced) {
        // SQLite, like the engine, checks a reference only against a unique key of the primary table.
        const QSet<QString> wanted = [&] {
            QSet<QString> s;
            for (const QString &n : names)
                s.insert(n.toCaseFolded());
            return s;
        }();
        bool found = false;
        for (const auto &i : primary->Indexes()) {
            QSet<QString> have;
            for (const auto &f : i->Fields())
                have.insert(f->Name().toCaseFolded());
            if (i->Unique() && have == wanted) found = true;
        }
        // An auto-number field alone counts as a unique key, because it is the table's INTEGER
        // PRIMARY KEY.
        for (const auto &f : primary->Fields())
            if (isAutoNumber(*f) && wanted == QSet<QString>{f->Name().toCaseFolded()}) found = true;
        if (!found)
            raiseDb(dberr::NoUniqueIndex,
                    QStringLiteral("No unique index found for the referenced fields of table "
                                   "'%1'.")
                        .arg(primary->Name()));
    }
    // Writes the relation and its field pairs to the metadata. Each branch below calls it inside a
    // savepoint.
    auto record = [&] {
        c.ensureMetadata();
        store::Statement insert;
        c.prepare(insert,
                  QStringLiteral("INSERT INTO vexl_relations(name, tbl, foreign_tbl, attributes) VALUES "
                                 "(?1, ?2, ?3, ?4)"));
        {
            store::Use use(insert);
            use.bind(1, relation->Name());
            use.bind(2, primary->Name());
            use.bind(3, foreign->Name());
            use.bind(4, qint64(relation->Attributes()));
            c.check(use.step(), Op::Schema, {});
        }
        store::Statement fields;
        c.prepare(fields,
                  QStringLiteral("INSERT INTO vexl_relation_fields(relation, position, name, foreign_name) "
                                 "VALUES (?1, ?2, ?3, ?4)"));
        for (qsizetype i = 0; i < names.size(); ++i) {
            store::Use use(fields);
            use.bind(1, relation->Name());
            // Positions count from 0, the order relationRows reads them back in.
            use.bind(2, qint64(i));
            use.bind(3, names[i]);
            use.bind(4, foreignNames[i]);
            c.check(use.step(), Op::Schema, {});
        }
    };
    if (enforced) {
        if (c.transactionDepth() > 0)
            raiseDb(dberr::NotInTransaction,
                    QStringLiteral("A relation cannot be added inside a transaction."));
        // The foreign key is part of the foreign table's definition: the table is made anew with
        // it, its records copied, and the change undone whole if any record breaks the relation.
        ForeignKeysOff keysOff(c);
        Connection::Savepoint change(c);
        // The relation is recorded first, so rebuild's relationRows finds it and adds its FOREIGN
        // KEY. Its key check then undoes the record too if a row breaks the relation.
        record();
        rebuild(foreign->Name(), foreign->Fields());
        change.release();
    } else {
        Connection::Savepoint change(c);
        record();
        change.release();
    }
    // The relation is marked attached only after success, so a failed append leaves it free to
    // change and append again.
    relation->m_attached = true;
}

QList<std::shared_ptr<Relation>> Database::Relations()
{
    m_connection->ensureOpen();
    QList<std::shared_ptr<Relation>> out;
    // The clause names ?1 so relationRows can bind to it, but it matches every row. The null
    // QString leaves ?1 unbound.
    for (const RelationRow &row :
         relationRows(*m_connection, QStringLiteral("WHERE 1 OR ?1 IS NULL"), QString())) {
        auto relation = std::make_shared<Relation>(row.name, row.table, row.foreignTable, row.attributes);
        for (qsizetype i = 0; i < row.fields.size(); ++i) {
            auto f = std::make_shared<Field>(row.fields[i]);
            f->setForeignName(row.foreignFields[i]);
            relation->m_fields.append(f);
        }
        // Marking the relation attached makes AppendField raise on it.
        relation->m_attached = true;
        out << relation;
    }
    return out;
}

std::shared_ptr<Recordset> Database::OpenRecordset(const QString &table)
{
    m_connection->ensureOpen();
    // The Recordset shares this connection and gets a freshly read definition of the table.
    return std::shared_ptr<Recordset>(new Recordset(m_connection, *TableDefNamed(table)));
}

void Database::BeginTrans()
{
    // The nesting depth is kept by Connection. rebuild, and appending an enforced relation, refuse
    // to run while it is above zero.
    m_connection->begin();
}

void Database::CommitTrans()
{
    m_connection->commit();
}

void Database::Rollback()
{
    m_connection->rollback();
}

void Database::Close()
{
    // The connection is shared, so every object holding it, such as a Recordset, is closed with
    // it.
    m_connection->close();
}

} // namespace vexl::db
