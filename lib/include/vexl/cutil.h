// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/variant/dispatch.h"
#include "vexl/enums.h"
#include "vexl/vexl_export.h"

#include <QString>

namespace vexl {

// The utility object: stateless text, packing, number-format and helper operations. Members are
// declared in interface order; every argument the interface passes by reference and changes is a
// non-const reference here.
class VEXL_EXPORT CUtil : public Object
{
public:
    CUtil();
    // Overrides Object's table of members, through which calls made by name reach the methods
    // below.
    const DispatchTable &dispatchTable() const override;

    double J2000(double d);
    double VBDate(double j2000Date);
    qint32 CVLLittleEndian(const QString &y);
    qint32 CVLBigEndian(const QString &y);
    Variant ASCIIZ(const QString &x);
    QString MKLLittleEndian(qint32 l);
    QString MKLBigEndian(qint32 l);
    QString MKB(qint16 i);
    qint16 CVB(const QString &x);
    // The result type is wider than the argument, so it has room for every value from 0 to 65535.
    qint32 Unsigned(qint16 i);
    // msgTitle defaults to a missing Variant rather than an empty string, so the callee can tell a
    // title left out from one given as empty.
    bool AreYouSure(const QString &msg, const Variant &msgTitle = Variant::missing());
    // The result is a double, which has room for values past the top of qint32.
    double UnsignedLong(qint32 l);
    Variant NoNulls(const Variant &x, qint32 vType);
    QString Bookmark(const std::shared_ptr<Object> &rs);
    QString Quote(const QString &x);
    // Both arguments are non-const references: the font object and the colour variant are where
    // the call can hand results back.
    void GetNewFont(std::shared_ptr<Object> &x, Variant &sColor);
    void StringToByte(const QString &y, ByteArray &x);
    QString ByteToString(const ByteArray &x);
    Currency Motorola(const ByteArray &b);
    // x is a non-const reference, so the caller's string may be changed; HexMode takes one of the
    // four HexDataModes.
    QString ToASCII(QString &x, qint32 HexMode = HEX_FIXED_DELIM);
    // The cast makes the default Size a Variant holding the qint32 value 2.
    QString HexBytes(const Variant &v, const Variant &Size = Variant(static_cast<qint32>(2)));
    // Rpad fills with "0" when no FillChar is given, and Lpad below fills with a space.
    Variant Rpad(const Variant &v, const Variant &Size, const QString &FillChar = QStringLiteral("0"));
    Variant Lpad(const Variant &v, const Variant &Size, const QString &FillChar = QStringLiteral(" "));
    QString ToHex(const QString &x, qint32 HexMode = HEX_FIXED_DELIM);
    bool AddIndex(const std::shared_ptr<Object> &td, const QString &indexname, const QString &fieldlist,
                  bool primary = false, bool unique = true);
    bool AddField(const std::shared_ptr<Object> &td, const QString &fldname, qint32 fldtype,
                  qint32 fldsize = 0, bool Autonum = false);
    Variant AddDescription(const std::shared_ptr<Object> &td, const QString &fldname, const QString &flddesc);
    bool AddRelation(const std::shared_ptr<Object> &db, const QString &sRelationName,
                     const QString &sSourceTable, const QString &sTargetTable, const QString &sSourceFields,
                     const QString &sTargetFields, qint32 lAttributes);
    // Text is changed in place; Search and REPLACE are only read.
    void ReplaceString(const QString &Search, const QString &REPLACE, QString &Text);
    qint32 LO(qint32 x);
    qint32 HI(qint32 x);
    QString CHex(const Variant &x);
    qint32 CountTk(const QString &x, const QString &Delimiter);
    // startp and Token are both non-const references, so the call can move the caller's position
    // and write the token out.
    void StripToken(qint16 &startp, const QString &x, QString &Token);
    QString Token(const QString &Lookin, const QString &Delim, qint16 TkNo);
    void ReplaceToken(QString &Lookin, const QString &Delimiter, qint16 TkNo, const QString &NewToken);
    qint32 TokenPos(const QString &Lookin, const QString &Delimiter, qint16 TkNo);
    QString Roman(qint16 iNum);
    void TopMost(const std::shared_ptr<Object> &x);
    // MKI, MKL, MKS and MKD each turn a number into a QString, and CVI, CVL, CVS and CVD take a
    // QString back to the same type: qint16, qint32, float and double in that order.
    QString MKI(qint16 x);
    qint16 CVI(const QString &x);
    QString MKL(qint32 x);
    qint32 CVL(const QString &x);
    QString MKS(float x);
    float CVS(const QString &x);
    QString MKD(double x);
    double CVD(const QString &x);
    float CVSMBF(const QString &Num);
    double CVDMBF(const QString &Num);
};

} // namespace vexl
