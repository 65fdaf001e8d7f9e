#pragma once

#include "platform/variant/dispatch.h"
#include "vexl/enums.h"
#include "vexl/vexl_export.h"

#include <QString>

namespace vexl {

// The error object: the thread's current error, the library's error codes and raising, the
// last-error record, the context stack and the error log. Members in interface order.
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
    [[noreturn]] void RaiseUDErr(qint32 lUDErrNumber, const QString &Source = {}, const QString &Description = {},
                                 const QString &Helpfile = {}, qint32 HelpContext = 0);
    [[noreturn]] void Raise(qint32 Number, const QString &Source = {}, const QString &Description = {},
                            const QString &Helpfile = {}, qint32 HelpContext = 0);
    void Push(const QString &ProgramErrContext = {});
    void Pop();
    void WriteLog();
    void ViewLog();
    QString VEXLDesc(qint32 lUDErrNumber) const;
};

} // namespace vexl
