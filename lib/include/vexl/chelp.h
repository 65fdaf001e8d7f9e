// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/variant/dispatch.h"
#include "vexl/enums.h"
#include "vexl/vexl_export.h"

#include <QString>

namespace vexl {

struct HelpData;

// Drives the help engine for one help file: contents, index, topics by context number, pop-up
// topics, help macros and the placement of named help windows. Each request goes to the engine
// with the library's hidden window as owner; members answering a flag answer whether the engine
// accepted it. Members in interface order.
class VEXL_EXPORT CHelp : public Object
{
public:
    CHelp();
    // Closes the help windows of the file this object used (HELP_QUIT), when it has one.
    ~CHelp() override;
    CHelp(const CHelp &) = delete;
    CHelp &operator=(const CHelp &) = delete;
    const DispatchTable &dispatchTable() const override;

    QString Helpfile() const;
    // Raises library error 107 for a file that does not exist, keeping the earlier one.
    void setHelpfile(const QString &sNewValue);
    void setMacro(const QString &sMacro);
    bool ShowContents(bool bUseCNTFile = true);
    bool ShowContext(qint32 lContextId, bool bInPopup = false);
    bool HelpOnHelp();
    bool ShowKey(const QString &sKey);
    // Takes any name: the engine's refusal answers false.
    bool ShowFile(const QString &sFilename);
    bool ShowIndex(const QString &sKey = {});
    bool SetContents(qint32 lContentsId);
    bool ShowHelp();
    // Twips to help coordinates (1024 across the screen each way) and back, rounded halves to
    // even; a result outside 32 bits raises 6. With no screen to measure they raise 5.
    qint32 TwipsToHelpCoordX(qint32 x);
    qint32 TwipsToHelpCoordY(qint32 y);
    qint32 HelpCoordToTwipsX(qint32 x);
    qint32 HelpCoordToTwipsY(qint32 y);
    bool ShowWindow(const QString &sName, qint16 iX, qint16 iY, qint16 iWidth, qint16 iHeight,
                    WinHelpShowCmds lShowCmd);
    // The topic of ContextID as a pop-up.
    bool ContextSensitiveHelp();
    qint32 ContextID() const;
    void setContextID(qint32 lNewValue);

private:
    bool send(const QString &file, quint32 command, const HelpData &data);

    QString m_sHelpFile;
    qint32 m_lContextID = 0;
};

} // namespace vexl
