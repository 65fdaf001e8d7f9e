// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "vexl/cvexl.h"

#include "core/modmain.h"
#include "platform/database/database.h"
#include "platform/errors/errors.h"
#include "vexl/capp.h"
#include "vexl/cerr.h"
#include "vexl/creg.h"
#include "vexl/cutil.h"
#include "vexl/vexl.h"

namespace vexl {

using namespace modMain;

namespace {
// The original's development environment has no counterpart on this platform, so the test for
// it always answers false.
bool runningInDevelopmentEnvironment()
{
    return false;
}

// Whether the open message database's texts were read into memory yet: on the first lookup, so a
// program start does not pay for a table it may never ask.
bool g_messagesRead = false;

// The main objects alive now. The message database stays open while any of them lives: the release
// of one must not leave the others answering that the database cannot be opened.
int g_living = 0;

// Every number the table answers, with its text: one pass in the order of "PrimaryKey", keeping the
// first record of each number, which is the one a seek for it finds; nothing when the table's key is
// not a Long field (other keys compare by rules of their own) or the table cannot be read through.
std::optional<QHash<qint32, QString>> readMessages(db::Database &database, db::Recordset &cursor)
{
    const auto table = database.TableDefNamed(QStringLiteral("Messages"));
    QString keyField;
    for (const auto &index : table->Indexes())
        if (index->Name().compare(QStringLiteral("PrimaryKey"), Qt::CaseInsensitive) == 0 &&
            !index->Fields().isEmpty())
            keyField = index->Fields().first()->Name();
    bool longKey = false;
    for (const auto &field : table->Fields())
        if (field->Name().compare(keyField, Qt::CaseInsensitive) == 0) longKey = field->Type() == db::dbLong;
    if (!longKey) return std::nullopt;
    QHash<qint32, QString> texts;
    for (cursor.MoveFirst(); !cursor.isEOF(); cursor.MoveNext()) {
        const Variant key = cursor.getValue(keyField);
        if (key.isNull()) continue;
        const qint32 number = key.toLong();
        if (!texts.contains(number))
            texts.insert(number, cursor.getValue(QStringLiteral("Value")).toString());
    }
    return texts;
}

// The message texts are reference data: a database another program holds locked for longer than
// this is answered as one that cannot be opened, rather than holding up every call that starts.
constexpr std::chrono::milliseconds kMessagesLockPatience{1000};

// Opens the message database at the location the store names. Every failure from here on is
// ignored: a database that cannot be opened, or lacks its table or index, leaves what was open.
void openMessageDatabase()
{
    const QString location =
        gReg()
            .Value(HKEY_CURRENT_USER, QStringLiteral("Software\\VEXL"), QString(), Variant(QString()))
            .toString();
    if (location.isEmpty()) return;
    try {
        auto database = db::Database::Open(location, kMessagesLockPatience);
        auto cursor = database->OpenRecordset(QStringLiteral("Messages"));
        cursor->setIndex(QStringLiteral("PrimaryKey"));
        if (gMsgRs()) gMsgRs()->Close();
        if (gMsgDb()) gMsgDb()->Close();
        gMsgDb() = std::move(database);
        gMsgRs() = std::move(cursor);
        gMsgTexts().reset();
        g_messagesRead = false;
    } catch (const Error &) {
        clearError();
    }
}

void closeMessageDatabase()
{
    if (auto cursor = std::exchange(gMsgRs(), nullptr)) cursor->Close();
    if (auto database = std::exchange(gMsgDb(), nullptr)) database->Close();
    gMsgTexts().reset();
    g_messagesRead = false;
}
} // namespace

CVEXL::CVEXL()
{
    releaseSharedInstances();
    ++g_living;
    try {
        openMessageDatabase();
    } catch (...) {
        --g_living;
        throw;
    }
}

CVEXL::~CVEXL()
{
    if (--g_living == 0) closeMessageDatabase();
}

void CVEXL::Init(const std::shared_ptr<Object> &pApp)
{
    auto app = std::dynamic_pointer_cast<Application>(pApp);
    if (!app) fail(err::TypeMismatch);
    gApp() = app;
    // The kept application names the source of every error raised without one, whether the
    // library's own code or the platform's conversions inside a member raise it.
    Application::setCurrent(app);
    gProgramID() = app->title() + u' ' + QString::number(app->major()) + u'.' + QString::number(app->minor());
    gInDesign() = runningInDevelopmentEnvironment();
}

QString CVEXL::WindowsErrorMessage(qint32 lErrNo) const
{
    db::Recordset *messages = gMsgRs().get();
    if (!messages) return QStringLiteral("* Unable to open ZARE_Rir *");
    if (!g_messagesRead) {
        g_messagesRead = true;
        // The error being described may be the current one: reading the table leaves it as it is.
        const ErrorState kept = currentError();
        try {
            gMsgTexts() = readMessages(*gMsgDb(), *messages);
        } catch (const Error &) {
            // a table that cannot be read through is still asked record by record
        }
        currentError() = kept;
    }
    if (const auto &texts = gMsgTexts()) return texts->value(lErrNo, QStringLiteral("* Unknown Error *"));
    messages->Seek(QStringLiteral("="), Variant(lErrNo));
    if (messages->NoMatch()) return QStringLiteral("* Unknown Error *");
    return messages->getValue(QStringLiteral("Value")).toString();
}

const DispatchTable &CVEXL::dispatchTable() const
{
    static const DispatchTable table =
        Members<CVEXL>(QStringLiteral("CVEXL"))
            .method("Init", &CVEXL::Init, {ref("pApp")})
            .get("WindowsErrorMessage", &CVEXL::WindowsErrorMessage, {ref("lErrNo")})
            .table();
    return table;
}

void registerClasses()
{
    ClassRegistry::add(QStringLiteral("CVEXL"), [] { return std::make_shared<CVEXL>(); });
    ClassRegistry::add(QStringLiteral("CApp"), [] { return std::make_shared<CApp>(); });
    ClassRegistry::add(QStringLiteral("CErr"), [] { return std::make_shared<CErr>(); });
    ClassRegistry::add(QStringLiteral("CReg"), [] { return std::make_shared<CReg>(); });
    ClassRegistry::add(QStringLiteral("CShell1"), [] { return std::make_shared<CShell1>(); });
    ClassRegistry::add(QStringLiteral("CUtil"), [] { return std::make_shared<CUtil>(); });
    ClassRegistry::add(QStringLiteral("CHelp"), [] { return std::make_shared<CHelp>(); });
}

} // namespace vexl
