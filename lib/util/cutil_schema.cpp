// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "core/modmain.h"
#include "platform/database/database.h"
#include "vexl/cerr.h"
#include "vexl/cutil.h"

#include <cmath>

namespace vexl {

using namespace modMain;

namespace {

// Day 0 of a Date is Julian date 2,415,018.5 (30 December 1899, midnight).
constexpr double kJulianOfDateZero = 2415018.5;

// Runs a step of a schema helper whose failure is its result: an error it raises is answered
// with false and, as at the end of a procedure that handled it, leaves no current error behind.
template <typename F> bool succeeds(F &&step)
{
    // Only Error and std::bad_alloc become false; any other exception still reaches the caller.
    try {
        step();
        return true;
    } catch (const Error &) {
        clearError();
        return false;
    } catch (const std::bad_alloc &) {
        clearError();
        return false;
    }
}

} // namespace

// Moves a Date serial onto the Julian day scale by adding the fixed offset: Date 36526 (1 January
// 2000) gives 2451544.5.
double CUtil::J2000(double d)
{
    return checkedDate(d) + kJulianOfDateZero;
}

// The inverse of J2000: Julian 2451545.0 gives Date 36526.5, noon on 1 January 2000. Here the
// result goes through checkedDate, not the input.
double CUtil::VBDate(double j2000Date)
{
    return checkedDate(j2000Date - kJulianOfDateZero);
}

bool CUtil::AddField(const std::shared_ptr<Object> &td, const QString &fldname, qint32 fldtype,
                     qint32 fldsize, bool Autonum)
{
    // Bad arguments raise to the caller instead of returning false, because this test runs outside
    // `succeeds`.
    if (!td || fldname.isEmpty())
        gErr().RaiseUDErr(VEXL_ERR_INVALID_PARAMETER, kLibraryTitle + QStringLiteral(".Util.AddField"));
    return succeeds([&] {
        const auto table = std::dynamic_pointer_cast<db::TableDef>(td);
        // A non-TableDef object fails with TypeMismatch, which `succeeds` turns into false.
        if (!table) fail(err::TypeMismatch);
        const auto field = table->CreateField(fldname, fldtype, fldsize);
        // Autonum only has an effect on a dbLong field; for any other type it is ignored.
        if (fldtype == db::dbLong && Autonum) field->setAttributes(db::dbAutoIncrField);
        if (fldtype == db::dbText || fldtype == db::dbMemo) {
            field->setAttributes(db::dbVariableField);
            field->setAllowZeroLength(true);
        }
        // The attributes are all set before the field is appended to the table.
        table->AppendField(field);
    });
}

bool CUtil::AddIndex(const std::shared_ptr<Object> &td, const QString &indexname, const QString &fieldlist,
                     bool primary, bool unique)
{
    // Same argument rule as AddField, with its own error source name.
    if (indexname.isEmpty() || fieldlist.isEmpty() || !td)
        gErr().RaiseUDErr(VEXL_ERR_INVALID_PARAMETER, kLibraryTitle + QStringLiteral(".App.AddIndex"));
    return succeeds([&] {
        const auto table = std::dynamic_pointer_cast<db::TableDef>(td);
        if (!table) fail(err::TypeMismatch);
        const auto index = table->CreateIndex(indexname);
        index->setPrimary(primary);
        index->setUnique(unique);
        const QString comma = QStringLiteral(",");
        // For example "Name,Date:D" gives two tokens, read in order by Token.
        const qint32 n = CountTk(fieldlist, comma);
        // The token number is a 16-bit counter: a longer list overflows as it would there.
        if (n > 32767) fail(err::Overflow);
        for (qint32 i = 1; i <= n; ++i) {
            QString name = Token(fieldlist, comma, qint16(i));
            // A ":D" suffix marks a descending key: "Date:D" adds field "Date" with dbDescending.
            const bool descending = name.endsWith(QStringLiteral(":D"));
            if (descending) name.chop(2);
            const auto field = index->CreateField(name);
            if (descending) field->setAttributes(db::dbDescending);
            index->AppendField(field);
        }
        // The index is appended only after all its fields, so a failure inside the loop leaves it
        // off the table.
        table->AppendIndex(index);
    });
}

Variant CUtil::AddDescription(const std::shared_ptr<Object> &td, const QString &fldname,
                              const QString &flddesc)
{
    // Returns the success flag as a Variant; there is no argument check, so a null object fails
    // the cast with ObjectNotSet and yields false.
    return Variant(succeeds([&] {
        const auto table = std::dynamic_pointer_cast<db::TableDef>(td);
        if (!table) fail(err::ObjectNotSet);
        const auto field = table->FieldNamed(fldname);
        field->AppendProperty(
            field->CreateProperty(QStringLiteral("Description"), db::dbText, Variant(flddesc)));
    }));
}

bool CUtil::AddRelation(const std::shared_ptr<Object> &db, const QString &sRelationName,
                        const QString &sSourceTable, const QString &sTargetTable,
                        const QString &sSourceFields, const QString &sTargetFields, qint32 lAttributes)
{
    const QString comma = QStringLiteral(",");
    const qint32 n = CountTk(sSourceFields, comma);
    // Source and target fields pair up by position, so unequal counts return false before the
    // database is touched: "A,B" against "X" gives 2 against 1.
    if (n != CountTk(sTargetFields, comma)) return false;
    return succeeds([&] {
        const auto database = std::dynamic_pointer_cast<db::Database>(db);
        if (!database) fail(err::ObjectNotSet);
        const auto relation =
            database->CreateRelation(sRelationName, sSourceTable, sTargetTable, lAttributes);
        if (n > 32767) fail(err::Overflow);
        for (qint32 i = 1; i <= n; ++i) {
            // The i-th source field gets the i-th target field as its foreign name.
            const auto field = relation->CreateField(Token(sSourceFields, comma, qint16(i)));
            field->setForeignName(Token(sTargetFields, comma, qint16(i)));
            relation->AppendField(field);
        }
        database->AppendRelation(relation);
    });
}

QString CUtil::Bookmark(const std::shared_ptr<Object> &rs)
{
    QByteArray bytes;
    // Any failure to read the bookmark returns an empty text.
    if (!succeeds([&] {
            const auto cursor = std::dynamic_pointer_cast<db::Recordset>(rs);
            if (!cursor) fail(err::ObjectNotSet);
            bytes = cursor->getBookmark();
        }))
        return {};
    // Two bytes to a character, the first the low one, so the text carries the bytes unchanged.
    QString text;
    // For example bytes 0x34, 0x12 become the single character U+1234; an odd last byte has no
    // partner and is left out.
    text.reserve(bytes.size() / 2);
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t(quint8(bytes[i]) | (quint8(bytes[i + 1]) << 8))));
    return text;
}

} // namespace vexl
