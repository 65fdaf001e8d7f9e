// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/variant/dispatch.h"
#include "vexl/vexl_export.h"

#include <QString>

namespace vexl {

// Roots of the settings store, as the 32-bit handles callers pass.
constexpr qint32 HKEY_CLASSES_ROOT = static_cast<qint32>(0x80000000u);
constexpr qint32 HKEY_CURRENT_USER = static_cast<qint32>(0x80000001u);
constexpr qint32 HKEY_LOCAL_MACHINE = static_cast<qint32>(0x80000002u);

// Registry access: a program's own settings under "Software\VEXL\<identity>", and typed values
// under any root and key path. Members in interface order.
class VEXL_EXPORT CReg : public Object
{
public:
    CReg();
    const DispatchTable &dispatchTable() const override;

    Variant ReadReg(const QString &Section = {}, const QString &SubKey = {}, const QString &ValueKey = {},
                    const QString &vDefault = {});
    void WriteReg(const QString &Section = {}, const QString &SubKey = {}, const QString &ValueKey = {},
                  const Variant &sValue = Variant(QString()), qint32 sValueType = 1);
    bool Read(qint32 hKey, const QString &ItemKey, const QString &ValueKey, Variant &sValue,
              qint32 &sValueType, QString &sClass);
    bool Save(qint32 hKey, const QString &ItemKey, const QString &lpClass, const QString &ValueKey,
              const Variant &sValue, qint32 sValueType);
    bool Delete(qint32 hKey, const QString &ItemKey, const QString &ValueName);
    Variant Value(qint32 hKey, const QString &ItemKey, const QString &ValueKey,
                  const Variant &vDefault = Variant::missing());

    // The key path ReadReg and WriteReg use for a section and subkey.
    static QString programKey(const QString &Section, const QString &SubKey);
};

} // namespace vexl
