#include "vexl/creg.h"

#include "core/modmain.h"
#include "vexl/cerr.h"
#include "vexl/cutil.h"

#include "platform/errors/errors.h"
#include "platform/store/store.h"

namespace vexl {

using namespace modMain;

namespace {

constexpr qsizetype kClassRoom = 511;

bool isTextType(qint32 type)
{
    return type == 1 || type == 2;
}

// Text types are kept as UTF-8 so that nothing a user types is lost; every other type keeps one
// byte per character. Answers false when a character has no single-byte code.
bool encodeData(const QString &text, qint32 type, QByteArray &out)
{
    if (isTextType(type)) {
        out = text.toUtf8();
        return true;
    }
    out.resize(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 255)
            return false;
        out[i] = static_cast<char>(c);
    }
    return true;
}

QString decodeData(const QByteArray &data, qint32 type)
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

} // namespace

CReg::CReg()
{
    ensureLoaded();
}

QString CReg::programKey(const QString &Section, const QString &SubKey)
{
    // Without Init there is no program identity, and an empty one would land the program's
    // values in the library's own key.
    if (!gApp())
        gErr().RaiseUDErr(VEXL_ERR_INVALID_CONTEXT, QStringLiteral("ZODO_Dirivir.RegEdit.ProgramKey"));
    QString path = QStringLiteral("Software\\VEXL\\") + gProgramID();
    if (!Section.isEmpty())
        path += u'\\' + Section;
    if (!SubKey.isEmpty())
        path += u'\\' + SubKey;
    return path;
}

Variant CReg::ReadReg(const QString &Section, const QString &SubKey, const QString &ValueKey,
                      const QString &vDefault)
{
    const QString path = programKey(Section, SubKey);
    Variant value;
    qint32 type = 0;
    QString cls;
    if (Read(HKEY_CURRENT_USER, path, ValueKey, value, type, cls))
        return value;
    return Variant(vDefault);
}

void CReg::WriteReg(const QString &Section, const QString &SubKey, const QString &ValueKey, const Variant &sValue,
                    qint32 sValueType)
{
    Save(HKEY_CURRENT_USER, programKey(Section, SubKey), QString(), ValueKey, sValue, sValueType);
}

bool CReg::Read(qint32 hKey, const QString &ItemKey, const QString &ValueKey, Variant &sValue, qint32 &sValueType,
                QString &sClass)
{
    const store::Lookup found = store::Store::instance().lookup(static_cast<quint32>(hKey), ItemKey, ValueKey);
    if (!found.keyFound)
        return false;
    sClass = found.keyClass.left(kClassRoom);
    if (!found.value)
        return false;
    sValueType = found.value->type;
    const QByteArray &data = found.value->data;
    if (data.isEmpty())
        return true;
    switch (sValueType) {
    case 3:
    case 7:
        sValue = Variant(QString::fromLatin1(data));
        break;
    case 4:
        sValue = Variant(gUtil().CVLLittleEndian(QString::fromLatin1(data)));
        break;
    case 5:
        sValue = Variant(gUtil().CVLBigEndian(QString::fromLatin1(data)));
        break;
    default:
        sValue = Variant(cutAtNul(decodeData(data, sValueType)));
        break;
    }
    return true;
}

bool CReg::Save(qint32 hKey, const QString &ItemKey, const QString &lpClass, const QString &ValueKey,
                const Variant &sValue, qint32 sValueType)
{
    store::Store &store = store::Store::instance();
    const quint32 root = static_cast<quint32>(hKey);
    if (!store.createKey(root, ItemKey, lpClass))
        gErr().RaiseUDErr(VEXL_ERR_REG_WRITE_ERROR, QStringLiteral("ZODO_Dirivir.RegEdit.Save"));
    QByteArray data;
    if (sValueType == 4 || sValueType == 5) {
        const quint32 n = static_cast<quint32>(sValue.toLong());
        const QString bytes = sValueType == 4 ? gUtil().MKLLittleEndian(static_cast<qint32>(n))
                                              : gUtil().MKLBigEndian(static_cast<qint32>(n));
        data = bytes.toLatin1();
    } else if (!encodeData(sValue.toString(), sValueType, data)) {
        return false;
    }
    return store.setValue(root, ItemKey, ValueKey, sValueType, data);
}

bool CReg::Delete(qint32 hKey, const QString &ItemKey, const QString &ValueName)
{
    if (ItemKey.isEmpty())
        return false;
    store::Store &store = store::Store::instance();
    const quint32 root = static_cast<quint32>(hKey);
    if (!ValueName.isEmpty()) {
        if (!store.keyExists(root, ItemKey))
            return false;
        return store.deleteValue(root, ItemKey, ValueName);
    }
    return store.deleteKey(root, ItemKey);
}

Variant CReg::Value(qint32 hKey, const QString &ItemKey, const QString &ValueKey, const Variant &vDefault)
{
    const store::Lookup found = store::Store::instance().lookup(static_cast<quint32>(hKey), ItemKey, ValueKey);
    if (!found.keyFound || !found.value)
        return vDefault;
    const QByteArray &data = found.value->data;
    const qint32 type = found.value->type;
    if (type == 4 || type == 5) {
        const QByteArray four = padded4(data);
        const auto b = [&four](int i) { return static_cast<quint32>(static_cast<quint8>(four[i])); };
        const quint32 v = type == 4 ? b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24
                                    : b(3) | b(2) << 8 | b(1) << 16 | b(0) << 24;
        return Variant(static_cast<qint32>(v));
    }
    // The data less its last character, where a stored text keeps its terminating zero. Text
    // types are cut after decoding so a UTF-8 sequence is never split.
    if (data.isEmpty())
        return Variant(QString());
    if (isTextType(type))
        return Variant(decodeData(data, type).chopped(1));
    return Variant(decodeData(data.left(data.size() - 1), type));
}

const DispatchTable &CReg::dispatchTable() const
{
    static const DispatchTable table = [] {
        using V = VarType;
        DispatchTable t(QStringLiteral("CReg"));
        auto p = [](const char *n, V type, bool byRef = false) { return Param{QString::fromLatin1(n), type, byRef}; };
        auto opt = [](Param prm, Variant def) {
            prm.optional = true;
            prm.defaultValue = std::move(def);
            return prm;
        };
        const Variant emptyText{QString()};
        t.add<CReg>(QStringLiteral("ReadReg"), MemberKind::Method,
                    {opt(p("Section", V::String), emptyText), opt(p("SubKey", V::String), emptyText),
                     opt(p("ValueKey", V::String), emptyText), opt(p("vDefault", V::String), emptyText)},
                    V::Variant, [](CReg &r, Args &a) {
                        return r.ReadReg(a[0].toString(), a[1].toString(), a[2].toString(), a[3].toString());
                    });
        t.add<CReg>(QStringLiteral("WriteReg"), MemberKind::Method,
                    {opt(p("Section", V::String), emptyText), opt(p("SubKey", V::String), emptyText),
                     opt(p("ValueKey", V::String), emptyText), opt(p("sValue", V::Variant), emptyText),
                     opt(p("sValueType", V::Long), Variant(qint32(1)))},
                    {}, [](CReg &r, Args &a) {
                        r.WriteReg(a[0].toString(), a[1].toString(), a[2].toString(), a[3], a[4].toLong());
                        return Variant();
                    });
        t.add<CReg>(QStringLiteral("Read"), MemberKind::Method,
                    {p("hKey", V::Long), p("ItemKey", V::String), p("ValueKey", V::String),
                     p("sValue", V::Variant, true), p("sValueType", V::Long, true), p("sClass", V::String, true)},
                    V::Boolean, [](CReg &r, Args &a) {
                        qint32 type = a[4].toLong();
                        QString cls = a[5].toString();
                        const bool ok = r.Read(a[0].toLong(), a[1].toString(), a[2].toString(), a[3], type, cls);
                        a[4] = Variant(type);
                        a[5] = Variant(cls);
                        return Variant(ok);
                    });
        t.add<CReg>(QStringLiteral("Save"), MemberKind::Method,
                    {p("hKey", V::Long), p("ItemKey", V::String), p("lpClass", V::String), p("ValueKey", V::String),
                     p("sValue", V::Variant), p("sValueType", V::Long)},
                    V::Boolean, [](CReg &r, Args &a) {
                        return Variant(r.Save(a[0].toLong(), a[1].toString(), a[2].toString(), a[3].toString(), a[4],
                                              a[5].toLong()));
                    });
        t.add<CReg>(QStringLiteral("Delete"), MemberKind::Method,
                    {p("hKey", V::Long), p("ItemKey", V::String), p("ValueName", V::String)}, V::Boolean,
                    [](CReg &r, Args &a) {
                        return Variant(r.Delete(a[0].toLong(), a[1].toString(), a[2].toString()));
                    });
        t.add<CReg>(QStringLiteral("Value"), MemberKind::Get,
                    {p("hKey", V::Long), p("ItemKey", V::String), p("ValueKey", V::String),
                     opt(p("vDefault", V::Variant), Variant::missing())},
                    V::Variant,
                    [](CReg &r, Args &a) { return r.Value(a[0].toLong(), a[1].toString(), a[2].toString(), a[3]); });
        return t;
    }();
    return table;
}

} // namespace vexl
