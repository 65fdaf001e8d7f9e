// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/variant/dispatch.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

// The desktop database engine: databases, table definitions with fields, indexes and field
// properties, relations between tables, and table cursors that seek on an index. Each database is
// one SQLite file that the sqlite3 shell opens with the tables, indexes and foreign keys one would
// expect; what SQLite cannot say itself (the engine's field types and sizes, which index is the
// primary one, descriptions, relations that are not enforced) is kept beside them in a few
// vexl_* tables. Failures raise vexl::Error with the engine's error numbers and meaning.
namespace vexl::db {

// Field types, with the engine's published codes.
enum FieldType : qint32 {
    dbBoolean = 1,
    dbByte = 2,
    dbInteger = 3,
    dbLong = 4,
    dbCurrency = 5,
    dbSingle = 6,
    dbDouble = 7,
    dbDate = 8,
    dbText = 10,
    dbMemo = 12,
};

// Field attributes.
constexpr qint32 dbFixedField = 1;
constexpr qint32 dbVariableField = 2;
constexpr qint32 dbAutoIncrField = 16;
// Attribute of a field of an index.
constexpr qint32 dbDescending = 1;
// Relation attributes.
constexpr qint32 dbRelationUnique = 1;
constexpr qint32 dbRelationDontEnforce = 2;
constexpr qint32 dbRelationUpdateCascade = 256;
constexpr qint32 dbRelationDeleteCascade = 4096;

// The size a text field takes when none is given, and the largest one.
constexpr qint32 kDefaultTextSize = 50;
constexpr qint32 kMaxTextSize = 255;

// The engine's error numbers that this layer raises.
namespace dberr {
constexpr qint32 NoCurrentRecord = 3021;
constexpr qint32 UpdateWithoutEdit = 3020;
constexpr qint32 Duplicate = 3022;
constexpr qint32 FileNotFound = 3024;
constexpr qint32 DiskFull = 3026;
constexpr qint32 ReadOnly = 3027;
constexpr qint32 CannotOpen = 3049;
constexpr qint32 NullInIndex = 3058;
constexpr qint32 NoSuchTable = 3078;
constexpr qint32 AlreadyExists = 3010;
constexpr qint32 ObjectExists = 3012;
constexpr qint32 NoCurrentIndex = 3019;
constexpr qint32 InvalidName = 3125;
constexpr qint32 NotABookmark = 3159;
constexpr qint32 FieldTooSmall = 3163;
constexpr qint32 FieldNotUpdatable = 3164;
constexpr qint32 NoUniqueIndex = 3173;
constexpr qint32 FieldDefinedTwice = 3191;
constexpr qint32 RelatedRecordsExist = 3200;
constexpr qint32 RelatedRecordRequired = 3201;
constexpr qint32 DatabaseExists = 3204;
constexpr qint32 InvalidOperation = 3219;
constexpr qint32 NotInTransaction = 3246;
constexpr qint32 InvalidFieldType = 3259;
constexpr qint32 Locked = 3260;
constexpr qint32 NoFieldDefined = 3264;
constexpr qint32 ItemNotFound = 3265;
constexpr qint32 PrimaryKeyExists = 3283;
constexpr qint32 IndexExists = 3284;
constexpr qint32 ZeroLength = 3315;
constexpr qint32 FieldRequired = 3314;
constexpr qint32 NameExists = 3367;
constexpr qint32 RelationFieldsMismatch = 3368;
constexpr qint32 RelationWithoutFields = 3366;
constexpr qint32 ObjectClosed = 3420;
constexpr qint32 DataTypeMismatch = 3464;
constexpr qint32 NotAnIndex = 3800;
constexpr qint32 Engine = 3000;
constexpr qint32 NoTransaction = 3034;
constexpr qint32 DiskIO = 3043;
} // namespace dberr

class Connection;
class Database;
class TableDef;

// A named, typed value kept with a field (its "Description", for one).
class Property : public Object
{
public:
    Property(QString name, qint32 type, Variant value);
    const DispatchTable &dispatchTable() const override;

    QString Name() const { return m_name; }
    qint32 Type() const { return m_type; }
    Variant Value() const { return m_value; }

private:
    QString m_name;
    qint32 m_type;
    Variant m_value;
};

// A field of a table, of an index or of a relation. Its type, size and attributes are fixed once
// it belongs to a table in a database.
class Field : public Object
{
public:
    Field(QString name, qint32 type = dbText, qint32 size = 0);
    const DispatchTable &dispatchTable() const override;

    QString Name() const { return m_name; }
    qint32 Type() const { return m_type; }
    // The size in characters of a text field, else the bytes the type takes.
    qint32 Size() const;
    void setSize(qint32 size);
    qint32 Attributes() const { return m_attributes; }
    void setAttributes(qint32 attributes);
    bool AllowZeroLength() const { return m_allowZeroLength; }
    void setAllowZeroLength(bool allow);
    bool Required() const { return m_required; }
    void setRequired(bool required);
    // The field of the other table that a relation field matches.
    QString ForeignName() const { return m_foreignName; }
    void setForeignName(const QString &name) { m_foreignName = name; }

    const QList<std::shared_ptr<Property>> &Properties() const { return m_properties; }
    std::shared_ptr<Property> CreateProperty(const QString &name, qint32 type, const Variant &value);
    // Refused when the field already has a property of that name.
    void AppendProperty(const std::shared_ptr<Property> &property);
    // The value of the named property, Null when the field has none.
    Variant propertyValue(const QString &name) const;

private:
    friend class TableDef;
    friend class Database;
    void checkChangeable() const;

    QString m_name;
    qint32 m_type;
    qint32 m_size;
    qint32 m_attributes = 0;
    bool m_allowZeroLength = false;
    bool m_required = false;
    QString m_foreignName;
    QList<std::shared_ptr<Property>> m_properties;
    // Set once the field belongs to a table in a database.
    std::weak_ptr<TableDef> m_table;
};

// An index of a table: its fields in order, each ascending or descending (attribute 1).
class Index : public Object
{
public:
    explicit Index(QString name);
    const DispatchTable &dispatchTable() const override;

    QString Name() const { return m_name; }
    bool Primary() const { return m_primary; }
    void setPrimary(bool primary);
    // A primary index is always unique.
    bool Unique() const { return m_unique || m_primary; }
    void setUnique(bool unique);
    const QList<std::shared_ptr<Field>> &Fields() const { return m_fields; }
    std::shared_ptr<Field> CreateField(const QString &name);
    void AppendField(const std::shared_ptr<Field> &field);

private:
    friend class TableDef;
    friend class Database;
    void checkChangeable() const;

    QString m_name;
    bool m_primary = false;
    bool m_unique = false;
    bool m_attached = false;
    QList<std::shared_ptr<Field>> m_fields;
};

// The definition of a table. Fields and indexes appended before the table is appended to a
// database are made with it; appended afterwards, they change the table in the file at once.
class TableDef : public Object
{
public:
    explicit TableDef(QString name);
    const DispatchTable &dispatchTable() const override;

    QString Name() const { return m_name; }
    const QList<std::shared_ptr<Field>> &Fields() const { return m_fields; }
    const QList<std::shared_ptr<Index>> &Indexes() const { return m_indexes; }
    // The named field or index (names compare case-insensitively); ItemNotFound when none.
    std::shared_ptr<Field> FieldNamed(const QString &name) const;
    std::shared_ptr<Index> IndexNamed(const QString &name) const;

    std::shared_ptr<Field> CreateField(const QString &name, qint32 type, qint32 size = 0);
    std::shared_ptr<Index> CreateIndex(const QString &name);
    void AppendField(const std::shared_ptr<Field> &field);
    void AppendIndex(const std::shared_ptr<Index> &index);

    // The database the table belongs to, nullptr before it is appended.
    std::shared_ptr<Database> database() const { return m_database.lock(); }

private:
    friend class Database;
    friend class Field;

    QString m_name;
    QList<std::shared_ptr<Field>> m_fields;
    QList<std::shared_ptr<Index>> m_indexes;
    std::weak_ptr<Database> m_database;
};

// A relation from the primary table's fields to the matching fields of the foreign table.
// Enforced unless the attributes say dbRelationDontEnforce; cascades as the attributes ask.
class Relation : public Object
{
public:
    Relation(QString name, QString table, QString foreignTable, qint32 attributes);
    const DispatchTable &dispatchTable() const override;

    QString Name() const { return m_name; }
    QString Table() const { return m_table; }
    QString ForeignTable() const { return m_foreignTable; }
    qint32 Attributes() const { return m_attributes; }
    const QList<std::shared_ptr<Field>> &Fields() const { return m_fields; }
    std::shared_ptr<Field> CreateField(const QString &name);
    void AppendField(const std::shared_ptr<Field> &field);

private:
    friend class Database;

    QString m_name;
    QString m_table;
    QString m_foreignTable;
    qint32 m_attributes;
    bool m_attached = false;
    QList<std::shared_ptr<Field>> m_fields;
};

class Recordset;

// An open database file.
class Database : public Object
{
public:
    ~Database() override;
    const DispatchTable &dispatchTable() const override;

    // How long a statement waits for another program's lock before it fails as locked.
    static constexpr std::chrono::milliseconds kLockPatience{5000};

    // Opens an existing database; FileNotFound when there is none, CannotOpen when the file is
    // not a database or is damaged. A file that may not be written opens for reading. Every
    // statement on it waits at most lockPatience for another program's lock.
    static std::shared_ptr<Database> Open(const QString &path,
                                          std::chrono::milliseconds lockPatience = kLockPatience);
    // Makes a new database with the locale string kept as its metadata; DatabaseExists when the
    // file is there already.
    static std::shared_ptr<Database> Create(const QString &path, const QString &locale);

    QString Name() const;    // the file's path
    QString Connect() const; // the locale string given at creation
    bool readOnly() const;

    std::shared_ptr<TableDef> CreateTableDef(const QString &name);
    void AppendTableDef(const std::shared_ptr<TableDef> &table);
    // The tables of the file with their fields, indexes and properties as stored.
    QList<std::shared_ptr<TableDef>> TableDefs();
    std::shared_ptr<TableDef> TableDefNamed(const QString &name);

    std::shared_ptr<Relation> CreateRelation(const QString &name, const QString &table,
                                             const QString &foreignTable, qint32 attributes);
    void AppendRelation(const std::shared_ptr<Relation> &relation);
    QList<std::shared_ptr<Relation>> Relations();

    // A table cursor on the named table.
    std::shared_ptr<Recordset> OpenRecordset(const QString &table);

    void BeginTrans();
    void CommitTrans();
    void Rollback();

    // Closes the file; cursors on it fail with ObjectClosed from then on.
    void Close();

    const std::shared_ptr<Connection> &connection() const { return m_connection; }

private:
    explicit Database(std::shared_ptr<Connection> connection);
    friend class TableDef;
    friend class Field;

    void createTable(TableDef &table);
    void addField(TableDef &table, const std::shared_ptr<Field> &field);
    void addIndex(TableDef &table, const std::shared_ptr<Index> &index);
    void addProperty(const TableDef &table, const Field &field, const Property &property);
    void rebuild(const QString &table, const QList<std::shared_ptr<Field>> &fields);
    void attach(TableDef &table);

    std::shared_ptr<Connection> m_connection;
};

// A cursor on one table, in the order of its current index (or the order of entry when it has
// none). Values of the current record are read and, between AddNew or Edit and Update, written
// by field name.
class Recordset : public Object
{
public:
    ~Recordset() override;
    const DispatchTable &dispatchTable() const override;

    QString Name() const { return m_table; }
    QString getIndex() const { return m_indexName; }
    void setIndex(const QString &name);

    // Seeks the record whose leading index fields compare with the keys as asked: "=", ">=" or
    // ">" finds the first such record in index order, "<" or "<=" the last. On a descending field
    // "greater" means later in the index, that is a smaller value.
    void Seek(const QString &comparison, const std::vector<Variant> &keys);
    void Seek(const QString &comparison, const Variant &key) { Seek(comparison, std::vector<Variant>{key}); }
    bool NoMatch() const { return m_noMatch; }
    bool isEOF() const { return m_eof; }
    bool isBOF() const { return m_bof; }

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();

    void AddNew();
    void Edit();
    void Update();
    void CancelUpdate();
    void Delete();

    Variant getValue(const QString &field) const;
    void setValue(const QString &field, const Variant &value);
    QStringList fieldNames() const;

    // The current record's bookmark (eight bytes); NoCurrentRecord when there is none.
    QByteArray getBookmark() const;
    void setBookmark(const QByteArray &bookmark);

    void Close();

private:
    friend class Database;
    struct Column;
    struct Impl;
    // A cursor on the table as its definition (read from the file a moment ago) describes it.
    Recordset(std::shared_ptr<Connection> connection, const TableDef &table);

    // Dispatch wrappers.
    Variant valueByName(const QString &field) { return getValue(field); }
    void seekOne(const QString &comparison, const Variant &key) { Seek(comparison, key); }

    QString m_table;
    QString m_indexName;
    bool m_noMatch = false;
    bool m_eof = true;
    bool m_bof = true;
    std::unique_ptr<Impl> d;
};

} // namespace vexl::db
