// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "errors/dblog.h"

#include "core/modmain.h"
#include "errors/errorlog.h"
#include "platform/database/database.h"
#include "platform/dialogs/dialogs.h"
#include "platform/errors/errors.h"
#include "vexl/cutil.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>

namespace vexl::errorlog {

namespace {

const QString kTable = QStringLiteral("Main");
const QString kIndex = QStringLiteral("PrimaryKey");
const QString kLocale = QStringLiteral(";LANGID=0x0409;CP=1252;COUNTRY=0");
const QDate kDayZero(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

struct FieldSpec
{
    const char *name;
    qint32 type;
    qint32 size;
    const char *description;
};

// The table "Main": the field types are the engine's codes 4 (32-bit integer), 10 (text) and
// 8 (date), RecNo numbering itself.
const FieldSpec kFields[] = {
    {"RecNo", db::dbLong, 4, "Record number"},
    {"ErrNo", db::dbLong, 4, "Error Number"},
    {"Erl", db::dbLong, 4, "Error line number"},
    {"HelpContext", db::dbLong, 4, "Help context ID"},
    {"HelpFile", db::dbText, 255, "Help file"},
    {"Source", db::dbText, 255, "Error source module"},
    {"ProgramErrContext", db::dbText, 255, "Program defined error context"},
    {"LastDllError", db::dbLong, 4, "Last DLL error"},
    {"Date", db::dbDate, 10, "Error date/time"},
};

// Runs the steps of opening or creating a log: each runs only while none before it failed, and
// a step that raises is shown in a message box and counts as failed.
class Steps
{
public:
    template <typename F> void run(F &&step)
    {
        if (m_failed) return;
        try {
            if (!step()) m_failed = true;
        } catch (const Error &e) {
            m_failed = true;
            m_error = e;
            MessageBoxRequest box;
            box.text = e.description();
            box.title = QStringLiteral("Error on create error database");
            box.icon = MsgIcon::Critical;
            Dialogs::instance().messageBox(box);
            clearError();
        }
    }
    bool failed() const { return m_failed; }
    // The error of the step that failed, when it raised one.
    const std::optional<Error> &error() const { return m_error; }

private:
    bool m_failed = false;
    std::optional<Error> m_error;
};

std::shared_ptr<db::Database> create(const QString &file, Steps &steps)
{
    std::shared_ptr<db::Database> database;
    std::shared_ptr<db::TableDef> table;
    CUtil &util = modMain::gUtil();
    steps.run([&] {
        database = db::Database::Create(file, kLocale);
        table = database->CreateTableDef(kTable);
        return true;
    });
    for (const FieldSpec &f : kFields) {
        steps.run([&] {
            return util.AddField(table, QString::fromLatin1(f.name), f.type, f.size,
                                 f.type == db::dbLong && qstrcmp(f.name, "RecNo") == 0);
        });
    }
    steps.run([&] { return util.AddIndex(table, kIndex, QStringLiteral("Date:D,"), true, true); });
    steps.run([&] {
        database->AppendTableDef(table);
        return true;
    });
    for (const FieldSpec &f : kFields) {
        steps.run([&] {
            return util.AddDescription(table, QString::fromLatin1(f.name), QString::fromLatin1(f.description))
                .toBool();
        });
    }
    if (steps.failed() && database) {
        // Half a log is no log: the file this attempt made goes again, so the next attempt starts
        // afresh instead of failing on it.
        database->Close();
        QFile::remove(file);
    }
    return steps.failed() ? nullptr : database;
}

} // namespace

double dateValueOf(const QDateTime &at)
{
    const double days = static_cast<double>(kDayZero.daysTo(at.date()));
    const double fraction = at.time().msecsSinceStartOfDay() / kMsPerDay;
    // Before day zero the whole days count down while the time of day still counts up.
    return days >= 0 ? days + fraction : days - fraction;
}

QDateTime dateTimeOf(double dateValue)
{
    const double whole = std::trunc(dateValue);
    qint64 ms = std::llround(std::fabs(dateValue - whole) * kMsPerDay);
    QDate day = kDayZero.addDays(static_cast<qint64>(whole));
    if (ms >= static_cast<qint64>(kMsPerDay)) {
        day = day.addDays(1);
        ms = 0;
    }
    return QDateTime(day, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

std::unique_ptr<DatabaseLog> DatabaseLog::open(const QString &file, std::optional<Error> &failure)
{
    Steps steps;
    std::shared_ptr<db::Database> database;
    std::shared_ptr<db::Recordset> table;
    // An existing file is opened and never replaced: a file that is not a log stays as it is and
    // the log stays closed.
    if (QFileInfo(file).isFile())
        steps.run([&] {
            database = db::Database::Open(file);
            return true;
        });
    else
        database = create(file, steps);
    steps.run([&] {
        table = database->OpenRecordset(kTable);
        return true;
    });
    steps.run([&] {
        table->setIndex(kIndex);
        return true;
    });
    failure = steps.error();
    if (steps.failed()) {
        if (database) database->Close();
        return nullptr;
    }
    return std::unique_ptr<DatabaseLog>(new DatabaseLog(std::move(database), std::move(table)));
}

DatabaseLog::DatabaseLog(std::shared_ptr<db::Database> database, std::shared_ptr<db::Recordset> table)
    : m_dbLog(std::move(database)), m_rsLog(std::move(table))
{
}

DatabaseLog::~DatabaseLog()
{
    try {
        close();
    } catch (const Error &) {
        clearError();
    }
}

void DatabaseLog::close()
{
    if (m_rsLog) m_rsLog->Close();
    m_rsLog.reset();
    if (m_dbLog) m_dbLog->Close();
    m_dbLog.reset();
}

void DatabaseLog::write(const ErrStackEntry &entry)
{
    if (!m_rsLog) modMain::fail(err::ObjectNotSet);
    const double clock = dateValueOf(entry.Date);
    double date = clock;
    // An entry never displaces another: a date already taken moves on by the smallest step a date
    // value has (well under a microsecond), so both stay, in the order they were written. An entry
    // of the same clock tick as the last one written follows it at once; any other taken date (a
    // clock set back, another writer) is found by the index.
    if (clock >= m_lastClock && clock <= m_lastDate)
        date = std::nextafter(m_lastDate, std::numeric_limits<double>::infinity());
    // A refusal that is retried is no error of the caller's: the error being logged stays current.
    const ErrorState pending = currentError();
    for (int attempt = 0;; ++attempt) {
        m_rsLog->AddNew();
        m_rsLog->setValue(QStringLiteral("ErrNo"), Variant(entry.Number));
        m_rsLog->setValue(QStringLiteral("Erl"), Variant(entry.Erl));
        m_rsLog->setValue(QStringLiteral("HelpContext"), Variant(entry.HelpContext));
        m_rsLog->setValue(QStringLiteral("HelpFile"), Variant(entry.Helpfile));
        m_rsLog->setValue(QStringLiteral("Source"), Variant(entry.Source));
        m_rsLog->setValue(QStringLiteral("ProgramErrContext"), Variant(entry.ProgramErrContext));
        m_rsLog->setValue(QStringLiteral("LastDllError"), Variant(entry.LastDllError));
        m_rsLog->setValue(QStringLiteral("Date"), Variant::date(date));
        try {
            m_rsLog->Update();
            m_lastClock = clock;
            m_lastDate = date;
            return;
        } catch (const Error &e) {
            m_rsLog->CancelUpdate();
            if (e.number() != db::dberr::Duplicate || attempt >= 1000) throw;
            currentError() = pending;
            date = std::nextafter(date, std::numeric_limits<double>::infinity());
        }
    }
}

QString DatabaseLog::view() const
{
    if (!m_rsLog) modMain::fail(err::ObjectNotSet);
    const QString crlf = QStringLiteral("\r\n");
    CUtil &util = modMain::gUtil();
    // A field a person emptied in another program reads as nothing rather than failing the view.
    auto text = [&](const char *field) {
        const Variant v = m_rsLog->getValue(QString::fromLatin1(field));
        return v.isNull() ? QString() : v.toString();
    };
    auto number = [&](const char *field) {
        const Variant v = m_rsLog->getValue(QString::fromLatin1(field));
        return v.isNull() ? 0 : v.toLong();
    };
    QString view;
    try {
        m_rsLog->MoveFirst();
    } catch (const Error &e) {
        // An empty log shows its header alone.
        if (e.number() != db::dberr::NoCurrentRecord) throw;
        clearError();
        return view;
    }
    for (; !m_rsLog->isEOF(); m_rsLog->MoveNext()) {
        const qint32 errNo = number("ErrNo");
        const Variant date = m_rsLog->getValue(QStringLiteral("Date"));
        view += (date.isNull() ? QString() : dateText(dateTimeOf(date.toDate()), true)) + crlf;
        view += QStringLiteral("  Error: ") + QString::number(errNo) + QStringLiteral(" (") +
                standardMessage(errNo) + QStringLiteral(") occured on line ") +
                QString::number(number("Erl")) + crlf;
        view += QStringLiteral("  Last DLL error: ") + QString::number(number("LastDllError")) + crlf;
        view += QStringLiteral("  Source: ") + util.Quote(text("Source")) + crlf;
        view += QStringLiteral("  Program context: ") + util.Quote(text("ProgramErrContext")) + crlf;
        view += crlf;
    }
    return view;
}

} // namespace vexl::errorlog
