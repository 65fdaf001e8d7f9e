// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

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
    // Every CApp member reaches the application through this helper, so each one depends on Init
    // having kept an application first.
    Application *a = gApp().get();
    if (!a) fail(err::ObjectNotSet);
    return *a;
}

// Flags cross as 32-bit words: -1 true, 0 false.
qint32 widened(bool flag)
{
    // widened(true) gives -1, with all 32 bits set, and widened(false) gives 0; PrevInstance is
    // the only member here that uses it.
    return flag ? -1 : 0;
}
} // namespace

// The members in this file keep no state in CApp: each one reads or writes the single application
// object that Init kept.
CApp::CApp() = default;

CApp::~CApp() = default;

QString CApp::Comments() const
{
    // Comments, CompanyName, FileDescription, LegalCopyright, LegalTrademarks and ProductName each
    // return one field of the application's texts() record.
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
    // Both arguments reach the application's logEvent unchanged, and that method decides what
    // EventType means.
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
    // Init also uses Major and Minor to build the program identity: a title "Demo" with major 2
    // and minor 5 gives "Demo 2.5".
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
    // The OLE message texts and titles are plain fields of the application, read and written
    // directly with no check on the value.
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
    // The timeout is kept as a number but answered as its decimal text, so a stored 5000 reads
    // back as "5000".
    return QString::number(app().oleRequestPendingTimeout);
}

void CApp::setOleRequestPendingTimeout(const QString &v)
{
    // The application is fetched first, so a missing one fails before the text is converted at
    // all.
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
    // The flag is stored as given; unlike PrevInstance, it is not widened and crosses as a bool.
    app().oleServerBusyRaiseError = v;
}

qint32 CApp::OleServerBusyTimeout() const
{
    return app().oleServerBusyTimeout;
}

void CApp::setOleServerBusyTimeout(qint32 v)
{
    // There is no range check, so a zero or negative timeout is stored as it comes.
    app().oleServerBusyTimeout = v;
}

QString CApp::Path() const
{
    return app().path();
}

qint32 CApp::PrevInstance() const
{
    // The application's bool is widened, so a running earlier instance reads as -1 and none reads
    // as 0.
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
    // The title goes through the application's setter, not a plain field as the OLE texts do.
    app().setTitle(v);
}

bool CApp::UnattendedApp() const
{
    return app().unattendedApp();
}

QString CApp::ProgramID() const
{
    app(); // answers only once Init has kept an application, like every other member
    // This holds the title, a space and major.minor, as Init composed them.
    return gProgramID();
}

bool CApp::InDesign() const
{
    app();
    // Init sets this from a test that always answers false.
    return gInDesign();
}

const DispatchTable &CApp::dispatchTable() const
{
    using C = CApp;
    // The table is built once on first use and shared by every CApp. Each entry maps a script name
    // to a getter, to a getter and setter pair, or to a method. LogEvent and StartLogging take
    // their arguments by reference.
    static const DispatchTable table =
        Members<C>(QStringLiteral("CApp"))
            .get("Comments", &C::Comments)
            .get("CompanyName", &C::CompanyName)
            .get("EXEName", &C::EXEName)
            .get("FileDescription", &C::FileDescription)
            .get("Helpfile", &C::Helpfile)
            .get("hInstance", &C::hInstance)
            .get("LegalCopyright", &C::LegalCopyright)
            .get("LegalTrademarks", &C::LegalTrademarks)
            .method("LogEvent", &C::LogEvent, {ref("logBuffer"), ref("EventType")})
            .get("LogMode", &C::LogMode)
            .get("LogPath", &C::LogPath)
            .get("Major", &C::Major)
            .get("Minor", &C::Minor)
            .get("NonModalAllowed", &C::NonModalAllowed)
            .property("OleRequestPendingMsgText", &C::OleRequestPendingMsgText,
                      &C::setOleRequestPendingMsgText)
            .property("OleRequestPendingMsgTitle", &C::OleRequestPendingMsgTitle,
                      &C::setOleRequestPendingMsgTitle)
            .property("OleRequestPendingTimeout", &C::OleRequestPendingTimeout,
                      &C::setOleRequestPendingTimeout)
            .property("OleServerBusyMsgText", &C::OleServerBusyMsgText, &C::setOleServerBusyMsgText)
            .property("OleServerBusyMsgTitle", &C::OleServerBusyMsgTitle, &C::setOleServerBusyMsgTitle)
            .property("OleServerBusyRaiseError", &C::OleServerBusyRaiseError, &C::setOleServerBusyRaiseError)
            .property("OleServerBusyTimeout", &C::OleServerBusyTimeout, &C::setOleServerBusyTimeout)
            .get("Path", &C::Path)
            .get("PrevInstance", &C::PrevInstance)
            .get("ProductName", &C::ProductName)
            .get("Revision", &C::Revision)
            .method("StartLogging", &C::StartLogging, {ref("LogTarget"), ref("LogModes")})
            .get("StartMode", &C::StartMode)
            .get("TaskVisible", &C::TaskVisible)
            .get("ThreadID", &C::ThreadID)
            .property("Title", &C::Title, &C::setTitle)
            .get("UnattendedApp", &C::UnattendedApp)
            .get("ProgramID", &C::ProgramID)
            .get("InDesign", &C::InDesign)
            .table();
    return table;
}

} // namespace vexl
