// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/variant/dispatch.h"
#include "vexl/enums.h"
#include "vexl/vexl_export.h"

#include <QString>

namespace vexl {

// The calling program's facts, read through the library: every member shows the application
// object that the last CVEXL Init kept, so any number of CApp objects agree. Used before the
// first Init, every member fails with 91. Members in interface order.
class VEXL_EXPORT CApp : public Object
{
public:
    CApp();
    ~CApp() override;
    const DispatchTable &dispatchTable() const override;

    QString Comments() const;
    QString CompanyName() const;
    QString EXEName() const;
    QString FileDescription() const;
    QString Helpfile() const;
    qint32 hInstance() const;
    QString LegalCopyright() const;
    QString LegalTrademarks() const;
    void LogEvent(const QString &logBuffer, qint32 EventType);
    qint32 LogMode() const;
    QString LogPath() const;
    qint16 Major() const;
    qint16 Minor() const;
    bool NonModalAllowed() const;
    QString OleRequestPendingMsgText() const;
    void setOleRequestPendingMsgText(const QString &v);
    QString OleRequestPendingMsgTitle() const;
    void setOleRequestPendingMsgTitle(const QString &v);
    // Milliseconds as decimal text; writing converts the text to a 32-bit number (13, 6).
    QString OleRequestPendingTimeout() const;
    void setOleRequestPendingTimeout(const QString &v);
    QString OleServerBusyMsgText() const;
    void setOleServerBusyMsgText(const QString &v);
    QString OleServerBusyMsgTitle() const;
    void setOleServerBusyMsgTitle(const QString &v);
    bool OleServerBusyRaiseError() const;
    void setOleServerBusyRaiseError(bool v);
    qint32 OleServerBusyTimeout() const;
    void setOleServerBusyTimeout(qint32 v);
    QString Path() const;
    // -1 when another instance of the program runs, else 0.
    qint32 PrevInstance() const;
    QString ProductName() const;
    qint16 Revision() const;
    void StartLogging(const QString &LogTarget, qint32 LogModes);
    qint32 StartMode() const;
    bool TaskVisible() const;
    qint32 ThreadID() const;
    QString Title() const;
    // The program identity keeps the old title until the next Init.
    void setTitle(const QString &v);
    bool UnattendedApp() const;
    QString ProgramID() const;
    bool InDesign() const;
};

} // namespace vexl
