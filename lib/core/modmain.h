// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/app/application.h"
#include "platform/errors/errors.h"
#include "platform/resources/strings.h"

#include <QHash>
#include <QString>
#include <memory>
#include <new>
#include <optional>

namespace vexl {
namespace db {
class Database;
class Recordset;
} // namespace db
class CUtil;
class CErr;
class CReg;
class CShell1;
} // namespace vexl

// The library's state, kept once per process and shared by all its classes.
namespace vexl::modMain {

// The library's own title, used where the original shows its application title.
inline const QString kLibraryTitle = QStringLiteral("ZODO_Dirivir");

// The calling program's application object and what Init works out from it.
std::shared_ptr<Application> &gApp();
QString &gProgramID();
bool &gInDesign();

// Shared instances for the library's own code: created on first use, released when a CVEXL is
// created.
CUtil &gUtil();
CErr &gErr();
CReg &gReg();
CShell1 &gShell();
void releaseSharedInstances();

// The owner window of every help request: the hidden window's handle, 0 where no window can exist.
quintptr helpOwnerWindow();

// The message database and its "Messages" table on the index "PrimaryKey", opened when a CVEXL is
// created; empty when none could be opened.
std::shared_ptr<db::Database> &gMsgDb();
std::shared_ptr<db::Recordset> &gMsgRs();
// Every message of that table by its number, read when it was opened: the database is reference
// data, and a lookup answered from memory costs no round trip to the file. Empty when the table's
// key is not a Long field; the lookup then seeks in the table itself.
std::optional<QHash<qint32, QString>> &gMsgTexts();

// Dialog base units and twips per dialog unit, set at library load.
qint32 gDlgBaseX();
qint32 gDlgBaseY();
double gTwipsPerDlgUnitX();
double gTwipsPerDlgUnitY();

// The last-error record that Raise writes and clearing leaves alone.
struct LastErrorRecord
{
    qint32 lastError = 0;
    qint32 lastDllError = 0;
    QString lastErrModule;
    qint32 lastErrErl = 0;
};
LastErrorRecord &lastErrorRecord();
bool &gAutoLog();

// The library's string resources (its messages 101 to 107).
const StringTable &strings();

// Raises a platform error from inside the library. Like every error raised without a source, it
// names the calling program: the title of the application object Init kept.
[[noreturn]] void fail(qint32 number);
// Runs a step whose memory the caller's arguments decide; running out there is the platform's
// error 7, raised like any other, and the process goes on.
template <typename F> auto withMemory(F &&step) -> decltype(step())
{
    try {
        return step();
    } catch (const std::bad_alloc &) {
        fail(err::OutOfMemory);
    }
}
// For members whose part of the library is not yet in this build.
[[noreturn]] void notAvailable(const QString &member);

} // namespace vexl::modMain
