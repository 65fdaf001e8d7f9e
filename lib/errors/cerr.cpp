// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "vexl/cerr.h"

#include "core/modmain.h"
#include "errors/errorlog.h"
#include "platform/clock/clock.h"
#include "platform/errors/errors.h"
#include "platform/variant/checked.h"

namespace vexl {

using namespace modMain;

// The stack starts with one slot; Push reuses it and grows the vector only when the count reaches
// its size.
CErr::CErr() : m_aErrStack(1) {}

CErr::~CErr() = default;

// The flag is process-wide, so setting AutoLog on one CErr makes every instance's Push write to
// the log.
bool CErr::AutoLog() const
{
    return gAutoLog();
}

void CErr::setAutoLog(bool v)
{
    gAutoLog() = v;
}

// Description, HelpContext, Helpfile, Number and Source read and write the current error state,
// not anything held by this instance.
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

// These read the record that Raise fills just before raising.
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

// The sum is formed in 64 bits so it cannot wrap before checked32 narrows it; UDErr undoes it by
// subtracting the same base.
qint32 CErr::VBErr(qint32 lUDErrNumber) const
{
    return checked32(static_cast<qint64>(lUDErrNumber) + VEXL_OBJECT_ERROR_BASE);
}

QString CErr::Logfile() const
{
    return errorlog::ErrorLog::instance().file();
}

void CErr::setLogfile(const QString &v)
{
    errorlog::ErrorLog::instance().setFile(v);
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
    // The Description argument is unnamed and never read: the text always comes from the shared
    // instance's VEXLDesc for the library code.
    const qint32 n = VBErr(lUDErrNumber);
    // A library error always carries the library's own message for its code.
    const QString text = gErr().VEXLDesc(lUDErrNumber);
    Raise(n, Source, text, Helpfile, HelpContext);
}

void CErr::Raise(qint32 Number, const QString &Source, const QString &Description, const QString &Helpfile,
                 qint32 HelpContext)
{
    // Error 0 is "no error": raising it would fail the call while Number reads that nothing failed.
    if (Number == 0) fail(err::InvalidCall);
    QString source = Source;
    if (source.isEmpty()) {
        // The default source is the calling program's title, which only Init provides.
        if (!gApp()) fail(err::ObjectNotSet);
        source = gApp()->title();
    }
    // An empty description falls back to the standard message for Number.
    const QString description = Description.isEmpty() ? standardMessage(Number) : Description;
    // The last-error record is filled before raise, because raise does not return.
    const ErrorState &state = currentError();
    LastErrorRecord &record = lastErrorRecord();
    record.lastError = Number;
    record.lastDllError = state.lastDllError;
    record.lastErrErl = state.erl;
    record.lastErrModule = source;
    raise(Number, source, description, Helpfile, HelpContext);
}

void CErr::Push(const QString &ProgramErrContext)
{
    // The new entry goes at index m_lErrCount: with a count of 0 it uses the initial slot, and
    // with a count of 1 the vector grows to size 2.
    const size_t slot = static_cast<size_t>(m_lErrCount);
    // A failed allocation here becomes the platform's out-of-memory error, not a std::bad_alloc.
    withMemory([&] {
        if (m_aErrStack.size() <= slot) m_aErrStack.resize(slot + 1);
    });
    const ErrorState &state = currentError();
    ErrStackEntry &entry = m_aErrStack[slot];
    entry.LastDllError = state.lastDllError;
    entry.Number = state.number;
    entry.Source = state.source;
    entry.Helpfile = state.helpFile;
    entry.HelpContext = state.helpContext;
    entry.ProgramErrContext = ProgramErrContext;
    entry.Erl = state.erl;
    entry.Date = Clock::instance().now();
    // The count rises only once the entry is complete, so WriteLog below sees it as the top entry.
    ++m_lErrCount;
    // The entry stays saved and counted when writing it to the log fails.
    if (gAutoLog()) WriteLog();
}

void CErr::Pop()
{
    // Popping an empty stack does nothing. The vector never shrinks; the freed slot is overwritten
    // by the next Push.
    if (m_lErrCount == 0) return;
    --m_lErrCount;
    const ErrStackEntry &entry = m_aErrStack[static_cast<size_t>(m_lErrCount)];
    ErrorState &state = currentError();
    // Only number, source, help file and help context are restored; the current description, Erl
    // and LastDllError keep their present values.
    state.number = entry.Number;
    state.source = entry.Source;
    state.helpFile = entry.Helpfile;
    state.helpContext = entry.HelpContext;
}

void CErr::WriteLog()
{
    errorlog::ErrorLog &log = errorlog::ErrorLog::instance();
    // With no log wanted this returns even when the stack is empty; only a wanted log turns an
    // empty stack into a subscript error.
    if (!log.isWanted()) return;
    if (m_lErrCount == 0) fail(err::SubscriptOutOfRange);
    // Only the top entry, the one the latest Push saved, is written.
    log.write(m_aErrStack[static_cast<size_t>(m_lErrCount - 1)]);
}

QString CErr::VEXLDesc(qint32 lUDErrNumber) const
{
    // Resource identifiers are 16-bit.
    const qint16 id = checked16(lUDErrNumber);
    // Narrowed first, so a number outside the 16-bit range never reaches the string table.
    return strings().load(id);
}

const DispatchTable &CErr::dispatchTable() const
{
    using E = CErr;
    // Built once and shared by all instances: it maps each script name to its member, with
    // defaults for optional arguments. "ViewLog" goes through viewLogByName, which shows the log
    // only when no text box argument is given.
    static const DispatchTable table =
        Members<E>(QStringLiteral("CErr"))
            .property("AutoLog", &E::AutoLog, &E::setAutoLog)
            .property("Description", &E::Description, &E::setDescription)
            .property("HelpContext", &E::HelpContext, &E::setHelpContext)
            .property("Helpfile", &E::Helpfile, &E::setHelpfile)
            .property("Number", &E::Number, &E::setNumber)
            .get("LastError", &E::LastError)
            .get("LastDllError", &E::LastDllError)
            .get("LastErrModule", &E::LastErrModule)
            .get("LastErrErl", &E::LastErrErl)
            .property("Source", &E::Source, &E::setSource)
            .get("VBErr", &E::VBErr, {"lUDErrNumber"})
            .property("Logfile", &E::Logfile, &E::setLogfile)
            .get("UDErr", &E::UDErr, {"lVBErrNumber"})
            .method("Clear", &E::Clear)
            .method("RaiseUDErr", &E::RaiseUDErr,
                    {"lUDErrNumber", opt("Source", QString()), opt("Description", QString()),
                     opt("Helpfile", QString()), opt("HelpContext", 0)})
            .method("Raise", &E::Raise,
                    {"Number", opt("Source", QString()), opt("Description", QString()),
                     opt("Helpfile", QString()), opt("HelpContext", 0)})
            .method("Push", &E::Push, {opt(ref("ProgramErrContext"), QString())})
            .method("Pop", &E::Pop)
            .method("WriteLog", &E::WriteLog)
            .method("ViewLog", &E::viewLogByName, {opt(ref("PurgingLog"), false), opt(ref("tbText"))})
            .method("VEXLDesc", &E::VEXLDesc, {ref("lUDErrNumber")})
            .table();
    return table;
}

} // namespace vexl
