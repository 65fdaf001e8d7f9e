// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "vexl/chelp.h"

#include "core/modmain.h"
#include "platform/errors/errors.h"
#include "platform/help/helpengine.h"
#include "vexl/cerr.h"
#include "vexl/cshell1.h"
#include "vexl/cutil.h"

#include <cmath>

namespace vexl {

namespace {
// The full screen width or height maps to this many help units, and twips are scaled by it over
// the screen size in twips.
constexpr double kHelpUnits = 1024;

// A scaled coordinate as a whole number: halves to even, 32 bits or the overflow error.
qint32 wholeCoordinate(double value)
{
    return Variant(value).toLong();
}

QSizeF screenInTwips()
{
    const QSizeF screen = HelpEngine::instance().screenTwips();
    // A zero or negative dimension would divide by zero or flip signs in the conversions below, so
    // it is rejected with InvalidCall.
    if (!(screen.width() > 0 && screen.height() > 0)) modMain::fail(err::InvalidCall);
    return screen;
}
} // namespace

CHelp::CHelp() = default;

CHelp::~CHelp()
{
    // Only a named file is sent HELP_QUIT; when no file is set, the release does nothing.
    if (m_sHelpFile.isEmpty()) return;
    // A release must not throw: whether the engine had windows to close does not matter here.
    try {
        send(m_sHelpFile, HELP_QUIT, HelpData::number(0));
    } catch (...) {
    }
}

bool CHelp::send(const QString &file, quint32 command, const HelpData &data)
{
    // Every request goes through here to the one help engine, with the owner window that modMain
    // names. The bool returned is the engine's answer, passed back unchanged.
    return HelpEngine::instance().winHelp(modMain::helpOwnerWindow(), file, command, data);
}

QString CHelp::Helpfile() const
{
    return m_sHelpFile;
}

void CHelp::setHelpfile(const QString &sNewValue)
{
    // The existence check runs before the new name is stored.
    if (!modMain::gShell().Exists(sNewValue)) modMain::gErr().RaiseUDErr(VEXL_HELP_MISSING);
    m_sHelpFile = sNewValue;
}

void CHelp::setMacro(const QString &sMacro)
{
    // The macro is write-only: it is sent as a command, the engine's answer is dropped, and
    // nothing keeps the macro text.
    send(m_sHelpFile, HELP_COMMAND, HelpData::text(sMacro));
}

bool CHelp::ShowContents(bool bUseCNTFile)
{
    // true asks for the finder view and false for the contents topic; the dispatch table makes
    // true the default.
    return send(m_sHelpFile, bUseCNTFile ? HELP_FINDER : HELP_CONTENTS, HelpData::number(0));
}

bool CHelp::ShowContext(qint32 lContextId, bool bInPopup)
{
    // The context number becomes the request's data, and bInPopup chooses the popup command
    // instead of the plain one.
    return send(m_sHelpFile, bInPopup ? HELP_CONTEXTPOPUP : HELP_CONTEXT, HelpData::number(lContextId));
}

bool CHelp::HelpOnHelp()
{
    return send(m_sHelpFile, HELP_HELPONHELP, HelpData::number(0));
}

bool CHelp::ShowKey(const QString &sKey)
{
    return send(m_sHelpFile, HELP_PARTIALKEY, HelpData::text(sKey));
}

bool CHelp::ShowFile(const QString &sFilename)
{
    // Unlike setHelpfile, this stores the name with no existence check, and keeps it even when the
    // engine refuses the request.
    m_sHelpFile = sFilename;
    return send(m_sHelpFile, HELP_FORCEFILE, HelpData::number(0));
}

bool CHelp::ShowIndex(const QString &sKey)
{
    return send(m_sHelpFile, HELP_PARTIALKEY, HelpData::text(sKey));
}

bool CHelp::SetContents(qint32 lContentsId)
{
    return send(m_sHelpFile, HELP_SETCONTENTS, HelpData::number(lContentsId));
}

bool CHelp::ShowHelp()
{
    return send(m_sHelpFile, HELP_FORCEFILE, HelpData::number(0));
}

qint32 CHelp::TwipsToHelpCoordX(qint32 x)
{
    // With a screen 15360 twips wide, x = 1440 gives 1024 / 15360 * 1440 = 96 help units.
    return wholeCoordinate(kHelpUnits / screenInTwips().width() * x);
}

qint32 CHelp::TwipsToHelpCoordY(qint32 y)
{
    return wholeCoordinate(kHelpUnits / screenInTwips().height() * y);
}

qint32 CHelp::HelpCoordToTwipsX(qint32 x)
{
    // This is the inverse: help x 96 on that 15360-twip screen gives 15360 / 1024 * 96 = 1440
    // twips.
    return wholeCoordinate(screenInTwips().width() / kHelpUnits * x);
}

qint32 CHelp::HelpCoordToTwipsY(qint32 y)
{
    return wholeCoordinate(screenInTwips().height() / kHelpUnits * y);
}

bool CHelp::ShowWindow(const QString &sName, qint16 iX, qint16 iY, qint16 iWidth, qint16 iHeight,
                       WinHelpShowCmds lShowCmd)
{
    WindowPosRecord record;
    // All four values are treated as twips, and each conversion asks the engine for the screen
    // size again.
    record.x = TwipsToHelpCoordX(iX);
    record.y = TwipsToHelpCoordY(iY);
    record.dx = TwipsToHelpCoordX(iWidth);
    record.dy = TwipsToHelpCoordY(iHeight);
    record.showCmd = lShowCmd;
    // The name and its terminating zero, cut to the field: a name of 9 or more characters keeps
    // its first 9 and no terminator.
    ByteArray field;
    field.bounded = true;
    field.lower = 0;
    // The buffer is pre-filled with kNameBytes zeros, so any byte StringToByte does not write
    // stays zero.
    field.data.assign(WindowPosRecord::kNameBytes, 0);
    modMain::gUtil().StringToByte(sName + QChar(0), field);
    // Exactly kNameBytes bytes are copied whatever the name's length, so the record's name field
    // always has the same size.
    record.name = QByteArray(reinterpret_cast<const char *>(field.data.data()), WindowPosRecord::kNameBytes);
    return send(m_sHelpFile, HELP_SETWINPOS, HelpData::record(record.encode()));
}

bool CHelp::ContextSensitiveHelp()
{
    // This uses the stored ContextID and always opens it as a popup.
    return ShowContext(m_lContextID, true);
}

qint32 CHelp::ContextID() const
{
    return m_lContextID;
}

void CHelp::setContextID(qint32 lNewValue)
{
    m_lContextID = lNewValue;
}

const DispatchTable &CHelp::dispatchTable() const
{
    using C = CHelp;
    // One static table serves every CHelp. Macro is registered write-only, and ShowIndex's key is
    // an optional by-reference argument that defaults to an empty string.
    static const DispatchTable table =
        Members<C>(QStringLiteral("CHelp"))
            .property("Helpfile", &C::Helpfile, &C::setHelpfile)
            .let("Macro", &C::setMacro)
            .method("ShowContents", &C::ShowContents, {opt("bUseCNTFile", true)})
            .method("ShowContext", &C::ShowContext, {"lContextId", opt("bInPopup", false)})
            .method("HelpOnHelp", &C::HelpOnHelp)
            .method("ShowKey", &C::ShowKey, {"sKey"})
            .method("ShowFile", &C::ShowFile, {"sFilename"})
            .method("ShowIndex", &C::ShowIndex, {ref(opt("sKey", QString()))})
            .method("SetContents", &C::SetContents, {"lContentsId"})
            .method("ShowHelp", &C::ShowHelp)
            .method("TwipsToHelpCoordX", &C::TwipsToHelpCoordX, {"x"})
            .method("TwipsToHelpCoordY", &C::TwipsToHelpCoordY, {"y"})
            .method("HelpCoordToTwipsX", &C::HelpCoordToTwipsX, {"x"})
            .method("HelpCoordToTwipsY", &C::HelpCoordToTwipsY, {"y"})
            .method("ShowWindow", &C::ShowWindow, {"sName", "iX", "iY", "iWidth", "iHeight", "lShowCmd"})
            .method("ContextSensitiveHelp", &C::ContextSensitiveHelp)
            .property("ContextID", &C::ContextID, &C::setContextID)
            .table();
    return table;
}

} // namespace vexl
