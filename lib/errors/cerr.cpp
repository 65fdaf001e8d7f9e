#include "vexl/cerr.h"

#include "core/modmain.h"

#include "platform/errors/errors.h"
#include "platform/variant/checked.h"

namespace vexl {

using namespace modMain;

CErr::CErr()
{
    ensureLoaded();
}

CErr::~CErr() = default;

bool CErr::AutoLog() const
{
    return gAutoLog();
}

void CErr::setAutoLog(bool v)
{
    gAutoLog() = v;
}

QString CErr::Description() const
{
    return currentError().description;
}

void CErr::setDescription(const QString &v)
{
    currentError().description = v;
}

qint32 CErr::HelpContext() const
{
    return currentError().helpContext;
}

void CErr::setHelpContext(qint32 v)
{
    currentError().helpContext = v;
}

QString CErr::Helpfile() const
{
    return currentError().helpFile;
}

void CErr::setHelpfile(const QString &v)
{
    currentError().helpFile = v;
}

qint32 CErr::Number() const
{
    return currentError().number;
}

void CErr::setNumber(qint32 v)
{
    currentError().number = v;
}

qint32 CErr::LastError() const
{
    return lastErrorRecord().lastError;
}

qint32 CErr::LastDllError() const
{
    return lastErrorRecord().lastDllError;
}

QString CErr::LastErrModule() const
{
    return lastErrorRecord().lastErrModule;
}

qint32 CErr::LastErrErl() const
{
    return lastErrorRecord().lastErrErl;
}

QString CErr::Source() const
{
    return currentError().source;
}

void CErr::setSource(const QString &v)
{
    currentError().source = v;
}

qint32 CErr::VBErr(qint32 lUDErrNumber) const
{
    return checked32(static_cast<qint64>(lUDErrNumber) + VEXL_OBJECT_ERROR_BASE);
}

QString CErr::Logfile() const
{
    notAvailable(QStringLiteral("Err.Logfile"));
}

void CErr::setLogfile(const QString &)
{
    notAvailable(QStringLiteral("Err.Logfile"));
}

qint32 CErr::UDErr(qint32 lVBErrNumber) const
{
    return checked32(static_cast<qint64>(lVBErrNumber) - VEXL_OBJECT_ERROR_BASE);
}

void CErr::Clear()
{
    clearError();
}

void CErr::RaiseUDErr(qint32 lUDErrNumber, const QString &Source, const QString &, const QString &Helpfile,
                      qint32 HelpContext)
{
    const qint32 n = VBErr(lUDErrNumber);
    // A library error always carries the library's own message for its code.
    const QString text = gErr().VEXLDesc(lUDErrNumber);
    Raise(n, Source, text, Helpfile, HelpContext);
}

void CErr::Raise(qint32 Number, const QString &Source, const QString &Description, const QString &Helpfile,
                 qint32 HelpContext)
{
    QString source = Source;
    if (source.isEmpty()) {
        // The default source is the calling program's title, which only Init provides.
        if (!gApp())
            raiseStandard(err::ObjectNotSet, kLibraryTitle);
        source = gApp()->title();
    }
    const QString description = Description.isEmpty() ? standardMessage(Number) : Description;
    const ErrorState &state = currentError();
    LastErrorRecord &record = lastErrorRecord();
    record.lastError = Number;
    record.lastDllError = state.lastDllError;
    record.lastErrErl = state.erl;
    record.lastErrModule = source;
    raise(Number, source, description, Helpfile, HelpContext);
}

void CErr::Push(const QString &)
{
    notAvailable(QStringLiteral("Err.Push"));
}

void CErr::Pop()
{
    notAvailable(QStringLiteral("Err.Pop"));
}

void CErr::WriteLog()
{
    notAvailable(QStringLiteral("Err.WriteLog"));
}

void CErr::ViewLog()
{
    notAvailable(QStringLiteral("Err.ViewLog"));
}

QString CErr::VEXLDesc(qint32 lUDErrNumber) const
{
    // Resource identifiers are 16-bit.
    const qint16 id = checked16(lUDErrNumber);
    return strings().load(id);
}

const DispatchTable &CErr::dispatchTable() const
{
    static const DispatchTable table = [] {
        using V = VarType;
        DispatchTable t(QStringLiteral("CErr"));
        auto text = [](const char *n, bool byRef = true) { return Param{QString::fromLatin1(n), V::String, byRef}; };
        auto lng = [](const char *n, bool byRef = true) { return Param{QString::fromLatin1(n), V::Long, byRef}; };
        auto opt = [](Param p, Variant def) {
            p.optional = true;
            p.defaultValue = std::move(def);
            return p;
        };
        t.add<CErr>(QStringLiteral("AutoLog"), MemberKind::Get, {}, V::Boolean,
                    [](CErr &e, Args &) { return Variant(e.AutoLog()); });
        t.add<CErr>(QStringLiteral("AutoLog"), MemberKind::Let, {Param{QStringLiteral("v"), V::Boolean}}, {},
                    [](CErr &e, Args &a) { e.setAutoLog(a[0].toBool()); return Variant(); });
        t.add<CErr>(QStringLiteral("Description"), MemberKind::Get, {}, V::String,
                    [](CErr &e, Args &) { return Variant(e.Description()); });
        t.add<CErr>(QStringLiteral("Description"), MemberKind::Let, {text("v")}, {},
                    [](CErr &e, Args &a) { e.setDescription(a[0].toString()); return Variant(); });
        t.add<CErr>(QStringLiteral("HelpContext"), MemberKind::Get, {}, V::Long,
                    [](CErr &e, Args &) { return Variant(e.HelpContext()); });
        t.add<CErr>(QStringLiteral("HelpContext"), MemberKind::Let, {lng("v")}, {},
                    [](CErr &e, Args &a) { e.setHelpContext(a[0].toLong()); return Variant(); });
        t.add<CErr>(QStringLiteral("Helpfile"), MemberKind::Get, {}, V::String,
                    [](CErr &e, Args &) { return Variant(e.Helpfile()); });
        t.add<CErr>(QStringLiteral("Helpfile"), MemberKind::Let, {text("v")}, {},
                    [](CErr &e, Args &a) { e.setHelpfile(a[0].toString()); return Variant(); });
        t.add<CErr>(QStringLiteral("Number"), MemberKind::Get, {}, V::Long,
                    [](CErr &e, Args &) { return Variant(e.Number()); });
        t.add<CErr>(QStringLiteral("Number"), MemberKind::Let, {lng("v")}, {},
                    [](CErr &e, Args &a) { e.setNumber(a[0].toLong()); return Variant(); });
        t.add<CErr>(QStringLiteral("LastError"), MemberKind::Get, {}, V::Long,
                    [](CErr &e, Args &) { return Variant(e.LastError()); });
        t.add<CErr>(QStringLiteral("LastDllError"), MemberKind::Get, {}, V::Long,
                    [](CErr &e, Args &) { return Variant(e.LastDllError()); });
        t.add<CErr>(QStringLiteral("LastErrModule"), MemberKind::Get, {}, V::String,
                    [](CErr &e, Args &) { return Variant(e.LastErrModule()); });
        t.add<CErr>(QStringLiteral("LastErrErl"), MemberKind::Get, {}, V::Long,
                    [](CErr &e, Args &) { return Variant(e.LastErrErl()); });
        t.add<CErr>(QStringLiteral("Source"), MemberKind::Get, {}, V::String,
                    [](CErr &e, Args &) { return Variant(e.Source()); });
        t.add<CErr>(QStringLiteral("Source"), MemberKind::Let, {text("v")}, {},
                    [](CErr &e, Args &a) { e.setSource(a[0].toString()); return Variant(); });
        t.add<CErr>(QStringLiteral("VBErr"), MemberKind::Get, {lng("lUDErrNumber", false)}, V::Long,
                    [](CErr &e, Args &a) { return Variant(e.VBErr(a[0].toLong())); });
        t.add<CErr>(QStringLiteral("Logfile"), MemberKind::Get, {}, V::String,
                    [](CErr &e, Args &) { return Variant(e.Logfile()); });
        t.add<CErr>(QStringLiteral("Logfile"), MemberKind::Let, {text("v")}, {},
                    [](CErr &e, Args &a) { e.setLogfile(a[0].toString()); return Variant(); });
        t.add<CErr>(QStringLiteral("UDErr"), MemberKind::Get, {lng("lVBErrNumber", false)}, V::Long,
                    [](CErr &e, Args &a) { return Variant(e.UDErr(a[0].toLong())); });
        t.add<CErr>(QStringLiteral("Clear"), MemberKind::Method, {}, {}, [](CErr &e, Args &) {
            e.Clear();
            return Variant();
        });
        const QList<Param> raiseParams = {opt(text("Source", false), Variant(QString())),
                                          opt(text("Description", false), Variant(QString())),
                                          opt(text("Helpfile", false), Variant(QString())),
                                          opt(lng("HelpContext", false), Variant(qint32(0)))};
        t.add<CErr>(QStringLiteral("RaiseUDErr"), MemberKind::Method,
                    QList<Param>{lng("lUDErrNumber", false)} + raiseParams, {}, [](CErr &e, Args &a) -> Variant {
                        e.RaiseUDErr(a[0].toLong(), a[1].toString(), a[2].toString(), a[3].toString(),
                                     a[4].toLong());
                    });
        t.add<CErr>(QStringLiteral("Raise"), MemberKind::Method, QList<Param>{lng("Number", false)} + raiseParams,
                    {}, [](CErr &e, Args &a) -> Variant {
                        e.Raise(a[0].toLong(), a[1].toString(), a[2].toString(), a[3].toString(), a[4].toLong());
                    });
        t.add<CErr>(QStringLiteral("Push"), MemberKind::Method,
                    {opt(text("ProgramErrContext"), Variant(QString()))}, {}, [](CErr &e, Args &a) {
                        e.Push(a[0].toString());
                        return Variant();
                    });
        t.add<CErr>(QStringLiteral("Pop"), MemberKind::Method, {}, {}, [](CErr &e, Args &) {
            e.Pop();
            return Variant();
        });
        t.add<CErr>(QStringLiteral("WriteLog"), MemberKind::Method, {}, {}, [](CErr &e, Args &) {
            e.WriteLog();
            return Variant();
        });
        t.add<CErr>(QStringLiteral("ViewLog"), MemberKind::Method, {}, {}, [](CErr &e, Args &) {
            e.ViewLog();
            return Variant();
        });
        t.add<CErr>(QStringLiteral("VEXLDesc"), MemberKind::Method, {lng("lUDErrNumber")}, V::String,
                    [](CErr &e, Args &a) { return Variant(e.VEXLDesc(a[0].toLong())); });
        return t;
    }();
    return table;
}

} // namespace vexl
