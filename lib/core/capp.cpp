#include "vexl/capp.h"

#include "core/modmain.h"
#include "platform/app/application.h"
#include "platform/errors/errors.h"

namespace vexl {

using namespace modMain;

namespace {
// The application object Init kept; without one there is nothing to forward to.
Application &app()
{
    Application *a = gApp().get();
    if (!a) fail(err::ObjectNotSet);
    return *a;
}

// Flags cross as 32-bit words: -1 true, 0 false.
qint32 widened(bool flag)
{
    return flag ? -1 : 0;
}
} // namespace

CApp::CApp()
{
    ensureLoaded();
}

CApp::~CApp() = default;

QString CApp::Comments() const
{
    return app().texts().comments;
}

QString CApp::CompanyName() const
{
    return app().texts().companyName;
}

QString CApp::EXEName() const
{
    return app().exeName();
}

QString CApp::FileDescription() const
{
    return app().texts().fileDescription;
}

QString CApp::Helpfile() const
{
    return app().helpFile();
}

qint32 CApp::hInstance() const
{
    return app().hInstance();
}

QString CApp::LegalCopyright() const
{
    return app().texts().legalCopyright;
}

QString CApp::LegalTrademarks() const
{
    return app().texts().legalTrademarks;
}

void CApp::LogEvent(const QString &logBuffer, qint32 EventType)
{
    app().logEvent(logBuffer, EventType);
}

qint32 CApp::LogMode() const
{
    return app().logMode();
}

QString CApp::LogPath() const
{
    return app().logPath();
}

qint16 CApp::Major() const
{
    return app().major();
}

qint16 CApp::Minor() const
{
    return app().minor();
}

bool CApp::NonModalAllowed() const
{
    return app().nonModalAllowed();
}

QString CApp::OleRequestPendingMsgText() const
{
    return app().oleRequestPendingMsgText;
}

void CApp::setOleRequestPendingMsgText(const QString &v)
{
    app().oleRequestPendingMsgText = v;
}

QString CApp::OleRequestPendingMsgTitle() const
{
    return app().oleRequestPendingMsgTitle;
}

void CApp::setOleRequestPendingMsgTitle(const QString &v)
{
    app().oleRequestPendingMsgTitle = v;
}

QString CApp::OleRequestPendingTimeout() const
{
    return QString::number(app().oleRequestPendingTimeout);
}

void CApp::setOleRequestPendingTimeout(const QString &v)
{
    Application &a = app();
    // Converted before anything is set, so a text that fails leaves the old timeout.
    a.oleRequestPendingTimeout = Variant(v).toLong();
}

QString CApp::OleServerBusyMsgText() const
{
    return app().oleServerBusyMsgText;
}

void CApp::setOleServerBusyMsgText(const QString &v)
{
    app().oleServerBusyMsgText = v;
}

QString CApp::OleServerBusyMsgTitle() const
{
    return app().oleServerBusyMsgTitle;
}

void CApp::setOleServerBusyMsgTitle(const QString &v)
{
    app().oleServerBusyMsgTitle = v;
}

bool CApp::OleServerBusyRaiseError() const
{
    return app().oleServerBusyRaiseError;
}

void CApp::setOleServerBusyRaiseError(bool v)
{
    app().oleServerBusyRaiseError = v;
}

qint32 CApp::OleServerBusyTimeout() const
{
    return app().oleServerBusyTimeout;
}

void CApp::setOleServerBusyTimeout(qint32 v)
{
    app().oleServerBusyTimeout = v;
}

QString CApp::Path() const
{
    return app().path();
}

qint32 CApp::PrevInstance() const
{
    return widened(app().prevInstance());
}

QString CApp::ProductName() const
{
    return app().texts().productName;
}

qint16 CApp::Revision() const
{
    return app().revision();
}

void CApp::StartLogging(const QString &LogTarget, qint32 LogModes)
{
    app().startLogging(LogTarget, LogModes);
}

qint32 CApp::StartMode() const
{
    return app().startMode();
}

bool CApp::TaskVisible() const
{
    return app().taskVisible();
}

qint32 CApp::ThreadID() const
{
    return app().threadId();
}

QString CApp::Title() const
{
    return app().title();
}

void CApp::setTitle(const QString &v)
{
    app().setTitle(v);
}

bool CApp::UnattendedApp() const
{
    return app().unattendedApp();
}

QString CApp::ProgramID() const
{
    app(); // answers only once Init has kept an application, like every other member
    return gProgramID();
}

bool CApp::InDesign() const
{
    app();
    return gInDesign();
}

const DispatchTable &CApp::dispatchTable() const
{
    static const DispatchTable table = [] {
        using V = VarType;
        DispatchTable t(QStringLiteral("CApp"));
        auto get = [&t](const char *name, V type, std::function<Variant(const CApp &)> fn) {
            t.add<CApp>(QString::fromLatin1(name), MemberKind::Get, {}, type,
                        [fn = std::move(fn)](CApp &c, Args &) { return fn(c); });
        };
        auto let = [&t](const char *name, V type, std::function<void(CApp &, const Variant &)> fn) {
            t.add<CApp>(QString::fromLatin1(name), MemberKind::Let, {Param{QStringLiteral("v"), type}}, {},
                        [fn = std::move(fn)](CApp &c, Args &a) {
                            fn(c, a[0]);
                            return Variant();
                        });
        };
        auto byRef = [](const char *name, V type) { return Param{QString::fromLatin1(name), type, true}; };

        get("Comments", V::String, [](const CApp &c) { return Variant(c.Comments()); });
        get("CompanyName", V::String, [](const CApp &c) { return Variant(c.CompanyName()); });
        get("EXEName", V::String, [](const CApp &c) { return Variant(c.EXEName()); });
        get("FileDescription", V::String, [](const CApp &c) { return Variant(c.FileDescription()); });
        get("Helpfile", V::String, [](const CApp &c) { return Variant(c.Helpfile()); });
        get("hInstance", V::Long, [](const CApp &c) { return Variant(c.hInstance()); });
        get("LegalCopyright", V::String, [](const CApp &c) { return Variant(c.LegalCopyright()); });
        get("LegalTrademarks", V::String, [](const CApp &c) { return Variant(c.LegalTrademarks()); });
        t.add<CApp>(QStringLiteral("LogEvent"), MemberKind::Method,
                    {byRef("logBuffer", V::String), byRef("EventType", V::Long)}, {}, [](CApp &c, Args &a) {
                        c.LogEvent(a[0].toString(), a[1].toLong());
                        return Variant();
                    });
        get("LogMode", V::Long, [](const CApp &c) { return Variant(c.LogMode()); });
        get("LogPath", V::String, [](const CApp &c) { return Variant(c.LogPath()); });
        get("Major", V::Integer, [](const CApp &c) { return Variant(c.Major()); });
        get("Minor", V::Integer, [](const CApp &c) { return Variant(c.Minor()); });
        get("NonModalAllowed", V::Boolean, [](const CApp &c) { return Variant(c.NonModalAllowed()); });
        get("OleRequestPendingMsgText", V::String,
            [](const CApp &c) { return Variant(c.OleRequestPendingMsgText()); });
        let("OleRequestPendingMsgText", V::String,
            [](CApp &c, const Variant &v) { c.setOleRequestPendingMsgText(v.toString()); });
        get("OleRequestPendingMsgTitle", V::String,
            [](const CApp &c) { return Variant(c.OleRequestPendingMsgTitle()); });
        let("OleRequestPendingMsgTitle", V::String,
            [](CApp &c, const Variant &v) { c.setOleRequestPendingMsgTitle(v.toString()); });
        get("OleRequestPendingTimeout", V::String,
            [](const CApp &c) { return Variant(c.OleRequestPendingTimeout()); });
        let("OleRequestPendingTimeout", V::String,
            [](CApp &c, const Variant &v) { c.setOleRequestPendingTimeout(v.toString()); });
        get("OleServerBusyMsgText", V::String,
            [](const CApp &c) { return Variant(c.OleServerBusyMsgText()); });
        let("OleServerBusyMsgText", V::String,
            [](CApp &c, const Variant &v) { c.setOleServerBusyMsgText(v.toString()); });
        get("OleServerBusyMsgTitle", V::String,
            [](const CApp &c) { return Variant(c.OleServerBusyMsgTitle()); });
        let("OleServerBusyMsgTitle", V::String,
            [](CApp &c, const Variant &v) { c.setOleServerBusyMsgTitle(v.toString()); });
        get("OleServerBusyRaiseError", V::Boolean,
            [](const CApp &c) { return Variant(c.OleServerBusyRaiseError()); });
        let("OleServerBusyRaiseError", V::Boolean,
            [](CApp &c, const Variant &v) { c.setOleServerBusyRaiseError(v.toBool()); });
        get("OleServerBusyTimeout", V::Long, [](const CApp &c) { return Variant(c.OleServerBusyTimeout()); });
        let("OleServerBusyTimeout", V::Long,
            [](CApp &c, const Variant &v) { c.setOleServerBusyTimeout(v.toLong()); });
        get("Path", V::String, [](const CApp &c) { return Variant(c.Path()); });
        get("PrevInstance", V::Long, [](const CApp &c) { return Variant(c.PrevInstance()); });
        get("ProductName", V::String, [](const CApp &c) { return Variant(c.ProductName()); });
        get("Revision", V::Integer, [](const CApp &c) { return Variant(c.Revision()); });
        t.add<CApp>(QStringLiteral("StartLogging"), MemberKind::Method,
                    {byRef("LogTarget", V::String), byRef("LogModes", V::Long)}, {}, [](CApp &c, Args &a) {
                        c.StartLogging(a[0].toString(), a[1].toLong());
                        return Variant();
                    });
        get("StartMode", V::Long, [](const CApp &c) { return Variant(c.StartMode()); });
        get("TaskVisible", V::Boolean, [](const CApp &c) { return Variant(c.TaskVisible()); });
        get("ThreadID", V::Long, [](const CApp &c) { return Variant(c.ThreadID()); });
        get("Title", V::String, [](const CApp &c) { return Variant(c.Title()); });
        let("Title", V::String, [](CApp &c, const Variant &v) { c.setTitle(v.toString()); });
        get("UnattendedApp", V::Boolean, [](const CApp &c) { return Variant(c.UnattendedApp()); });
        get("ProgramID", V::String, [](const CApp &c) { return Variant(c.ProgramID()); });
        get("InDesign", V::Boolean, [](const CApp &c) { return Variant(c.InDesign()); });
        return t;
    }();
    return table;
}

} // namespace vexl
