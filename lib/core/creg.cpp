// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "vexl/creg.h"

#include "core/modmain.h"
#include "platform/errors/errors.h"
#include "platform/store/store.h"
#include "vexl/cerr.h"
#include "vexl/cutil.h"

namespace vexl {

using namespace modMain;

namespace {

using store::ValueType;

constexpr qsizetype kClassRoom = 511;

// The store's side of the interface's numbers: a root handle and a type code.
std::optional<store::Root> rootOf(qint32 hKey)
{
    return store::rootOf(static_cast<quint32>(hKey));
}

ValueType typeOf(qint32 code)
{
    return static_cast<ValueType>(code);
}

bool isTextType(ValueType type)
{
    return type == ValueType::Text || type == ValueType::ExpandText;
}

bool isNumberType(ValueType type)
{
    return type == ValueType::Number || type == ValueType::NumberBigEndian;
}

// Text types are kept as UTF-8 so that nothing a user types is lost; every other type keeps one
// byte per character. Answers false when a character has no single-byte code.
bool encodeData(const QString &text, ValueType type, QByteArray &out)
{
    if (isTextType(type)) {
        out = text.toUtf8();
        return true;
    }
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 255) return false;
        out[i] = static_cast<char>(c);
    }
    return true;
}

QString decodeData(const QByteArray &data, ValueType type)
{
    return isTextType(type) ? QString::fromUtf8(data) : QString::fromLatin1(data);
}

QString cutAtNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

QByteArray padded4(const QByteArray &data)
{
    QByteArray four = data.left(4);
    while (four.size() < 4)
        four.append('\0');
    return four;
}

enum class Saved { Written, NotStorable, Refused };

// Save's steps, telling WriteReg why a value did not reach the store. A key that can be neither
// opened nor created raises: the registry write error, or for a path beyond the store's limits an
// error that names the limit.
Saved saveValue(qint32 hKey, const QString &ItemKey, const QString &lpClass, const QString &ValueKey,
                const Variant &sValue, qint32 sValueType)
{
    store::Store &store = store::Store::instance();
    const auto root = rootOf(hKey);
    const QString source = QStringLiteral("ZODO_Dirivir.RegEdit.Save");
    if (!root || !store.createKey(*root, ItemKey, lpClass)) {
        const store::Failure failure = store.lastFailure();
        if (root && (failure.problem == store::Problem::KeyTooDeep ||
                     failure.problem == store::Problem::KeyNameTooLong))
            gErr().Raise(gErr().VBErr(VEXL_ERR_INVALID_PARAMETER), source,
                         QStringLiteral("The key path cannot be stored: %1.").arg(failure.text));
        gErr().RaiseUDErr(VEXL_ERR_REG_WRITE_ERROR, source);
    }
    const ValueType type = typeOf(sValueType);
    QByteArray data;
    if (isNumberType(type)) {
        const qint32 n = sValue.toLong();
        const QString bytes =
            type == ValueType::Number ? gUtil().MKLLittleEndian(n) : gUtil().MKLBigEndian(n);
        data = bytes.toLatin1();
    } else if (!encodeData(sValue.toString(), type, data)) {
        return Saved::NotStorable;
    }
    return store.setValue(*root, ItemKey, ValueKey, type, data) ? Saved::Written : Saved::Refused;
}

} // namespace

CReg::CReg() = default;

QString CReg::programKey(const QString &Section, const QString &SubKey)
{
    // Without Init there is no program identity, and an empty one would land the program's
    // values in the library's own key.
    if (!gApp())
        gErr().RaiseUDErr(VEXL_ERR_INVALID_CONTEXT, QStringLiteral("ZODO_Dirivir.RegEdit.ProgramKey"));
    // Put together in one buffer: every read and write of a program's setting goes through here.
    static constexpr QStringView kSoftware = u"Software\\VEXL\\";
    const QString &id = gProgramID();
    QString path;
    path.reserve(kSoftware.size() + id.size() + 2 + Section.size() + SubKey.size());
    path.append(kSoftware).append(id);
    if (!Section.isEmpty()) path.append(u'\\').append(Section);
    if (!SubKey.isEmpty()) path.append(u'\\').append(SubKey);
    return path;
}

Variant CReg::ReadReg(const QString &Section, const QString &SubKey, const QString &ValueKey,
                      const QString &vDefault)
{
    const QString path = programKey(Section, SubKey);
    Variant value;
    qint32 type = 0;
    QString cls;
    if (Read(HKEY_CURRENT_USER, path, ValueKey, value, type, cls)) return value;
    return Variant(vDefault);
}

void CReg::WriteReg(const QString &Section, const QString &SubKey, const QString &ValueKey,
                    const Variant &sValue, qint32 sValueType)
{
    // A value that does not reach the store is an error here, never a silent success: the
    // caller's settings would be lost without a word.
    const QString source = QStringLiteral("ZODO_Dirivir.RegEdit.WriteReg");
    switch (
        saveValue(HKEY_CURRENT_USER, programKey(Section, SubKey), QString(), ValueKey, sValue, sValueType)) {
    case Saved::Written:
        return;
    case Saved::NotStorable:
        gErr().RaiseUDErr(VEXL_ERR_INVALID_VALUE, source);
    case Saved::Refused:
        if (store::Store::instance().lastFailure().problem == store::Problem::ValueNameTooLong)
            gErr().Raise(gErr().VBErr(VEXL_ERR_INVALID_PARAMETER), source,
                         QStringLiteral("The value cannot be stored: %1.")
                             .arg(store::Store::instance().lastFailure().text));
        gErr().RaiseUDErr(VEXL_ERR_REG_WRITE_ERROR, source);
    }
}

bool CReg::Read(qint32 hKey, const QString &ItemKey, const QString &ValueKey, Variant &sValue,
                qint32 &sValueType, QString &sClass)
{
    const auto root = rootOf(hKey);
    if (!root) return false;
    const store::Lookup found = store::Store::instance().lookup(*root, ItemKey, ValueKey);
    if (!found.keyFound) return false;
    sClass = found.keyClass.left(kClassRoom);
    if (!found.value) return false;
    const ValueType type = found.value->type;
    sValueType = static_cast<qint32>(type);
    const QByteArray &data = found.value->data;
    if (data.isEmpty()) return true;
    switch (type) {
    case ValueType::Binary:
    case ValueType::TextList:
        sValue = Variant(QString::fromLatin1(data));
        break;
    case ValueType::Number:
        sValue = Variant(gUtil().CVLLittleEndian(QString::fromLatin1(data)));
        break;
    case ValueType::NumberBigEndian:
        sValue = Variant(gUtil().CVLBigEndian(QString::fromLatin1(data)));
        break;
    default:
        sValue = Variant(cutAtNul(decodeData(data, type)));
        break;
    }
    return true;
}

bool CReg::Save(qint32 hKey, const QString &ItemKey, const QString &lpClass, const QString &ValueKey,
                const Variant &sValue, qint32 sValueType)
{
    return saveValue(hKey, ItemKey, lpClass, ValueKey, sValue, sValueType) == Saved::Written;
}

bool CReg::Delete(qint32 hKey, const QString &ItemKey, const QString &ValueName)
{
    const auto root = rootOf(hKey);
    if (ItemKey.isEmpty() || !root) return false;
    store::Store &store = store::Store::instance();
    if (!ValueName.isEmpty()) {
        if (!store.keyExists(*root, ItemKey)) return false;
        return store.deleteValue(*root, ItemKey, ValueName);
    }
    return store.deleteKey(*root, ItemKey);
}

Variant CReg::Value(qint32 hKey, const QString &ItemKey, const QString &ValueKey, const Variant &vDefault)
{
    const auto root = rootOf(hKey);
    if (!root) return vDefault;
    const store::Lookup found = store::Store::instance().lookup(*root, ItemKey, ValueKey);
    if (!found.keyFound || !found.value) return vDefault;
    const QByteArray &data = found.value->data;
    const ValueType type = found.value->type;
    if (isNumberType(type)) {
        const QByteArray four = padded4(data);
        const auto b = [&four](int i) { return static_cast<quint32>(static_cast<quint8>(four[i])); };
        const quint32 v = type == ValueType::Number ? b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24
                                                    : b(3) | b(2) << 8 | b(1) << 16 | b(0) << 24;
        return Variant(static_cast<qint32>(v));
    }
    // The data less its last character, where a stored text keeps its terminating zero. Text
    // types are cut after decoding so a UTF-8 sequence is never split.
    if (data.isEmpty()) return Variant(QString());
    if (isTextType(type)) return Variant(decodeData(data, type).chopped(1));
    return Variant(decodeData(data.left(data.size() - 1), type));
}

const DispatchTable &CReg::dispatchTable() const
{
    static const DispatchTable table =
        Members<CReg>(QStringLiteral("CReg"))
            .method("ReadReg", &CReg::ReadReg,
                    {opt("Section", QString()), opt("SubKey", QString()), opt("ValueKey", QString()),
                     opt("vDefault", QString())})
            .method("WriteReg", &CReg::WriteReg,
                    {opt("Section", QString()), opt("SubKey", QString()), opt("ValueKey", QString()),
                     opt("sValue", QString()), opt("sValueType", 1)})
            .method("Read", &CReg::Read, {"hKey", "ItemKey", "ValueKey", "sValue", "sValueType", "sClass"})
            .method("Save", &CReg::Save, {"hKey", "ItemKey", "lpClass", "ValueKey", "sValue", "sValueType"})
            .method("Delete", &CReg::Delete, {"hKey", "ItemKey", "ValueName"})
            .get("Value", &CReg::Value, {"hKey", "ItemKey", "ValueKey", opt("vDefault")})
            .table();
    return table;
}

} // namespace vexl
