// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/variant/dispatch.h"
#include "vexl/enums.h"
#include "vexl/vexl_export.h"

#include <QDateTime>
#include <QString>
#include <vector>

class QObject;

namespace vexl {

// One saved error of the context stack: the current error as Push found it (without its
// description), the program's note of what it was doing and when it was saved.
struct ErrStackEntry
{
    qint32 Number = 0;
    qint32 LastDllError = 0;
    QString Helpfile;
    qint32 HelpContext = 0;
    QString Source;
    QString ProgramErrContext;
    qint32 Erl = 0;
    QDateTime Date; // local time, to the millisecond
};

// The error object: the thread's current error, the library's error codes and raising, the
// last-error record, the context stack and the error log. Members in interface order.
//
// The log (its file, kind and open state, and a database log's connection) belongs to the process:
// every CErr writes to the log any of them opened, and creating or releasing a CErr leaves it open.
class VEXL_EXPORT CErr : public Object
{
public:
    CErr();
    ~CErr() override;
    const DispatchTable &dispatchTable() const override;

    bool AutoLog() const;
    void setAutoLog(bool v);
    QString Description() const;
    void setDescription(const QString &v);
    qint32 HelpContext() const;
    void setHelpContext(qint32 v);
    QString Helpfile() const;
    void setHelpfile(const QString &v);
    qint32 Number() const;
    void setNumber(qint32 v);
    qint32 LastError() const;
    qint32 LastDllError() const;
    QString LastErrModule() const;
    qint32 LastErrErl() const;
    QString Source() const;
    void setSource(const QString &v);
    qint32 VBErr(qint32 lUDErrNumber) const;
    QString Logfile() const;
    void setLogfile(const QString &v);
    qint32 UDErr(qint32 lVBErrNumber) const;
    void Clear();
    [[noreturn]] void RaiseUDErr(qint32 lUDErrNumber, const QString &Source = {},
                                 const QString &Description = {}, const QString &Helpfile = {},
                                 qint32 HelpContext = 0);
    [[noreturn]] void Raise(qint32 Number, const QString &Source = {}, const QString &Description = {},
                            const QString &Helpfile = {}, qint32 HelpContext = 0);
    void Push(const QString &ProgramErrContext = {});
    void Pop();
    void WriteLog();
    // Shows the log in tbText (a QPlainTextEdit, QTextEdit or QLineEdit; any other object makes it
    // do nothing), or with tbText null in frmDummy, shown modally; then empties the log when
    // PurgingLog is true. Where no window can be shown (a console program) the log goes to
    // standard output instead of frmDummy.
    void ViewLog(bool PurgingLog = false, QObject *tbText = nullptr);
    QString VEXLDesc(qint32 lUDErrNumber) const;

private:
    // ViewLog as called by name, where no text box can be passed: any value given for tbText is
    // not one.
    void viewLogByName(bool &PurgingLog, const Variant &tbText);

    std::vector<ErrStackEntry> m_aErrStack;
    qint32 m_lErrCount = 0;
};

} // namespace vexl
