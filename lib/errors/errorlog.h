// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/errors/errors.h"
#include "vexl/cerr.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

// The error log: one per process, shared by every CErr.
namespace vexl::errorlog {

enum class LogKind : quint8 { Text = 0, Database = 1 };

// "12 Mar 1999 14:05", or with seconds "12 Mar 1999 14:05:09": English month abbreviations and
// hours 00 to 23 whatever the user's locale, so every log reads the same.
QString dateText(const QDateTime &at, bool withSeconds);
// One entry of a text log in UTF-8: three lines, each ending in CR LF.
QByteArray textEntry(const ErrStackEntry &entry);
// The first lines of the log's view: "Log file: " and the name, then a line of "=" as long.
QString viewHeader(const QString &fileName);

// gLogFile, gLogKind and gLogOpen, and the connection of a database log.
class DatabaseLog;
class TextLogFile;

class ErrorLog
{
public:
    static ErrorLog &instance();
    ~ErrorLog();

    const QString &file() const { return m_file; }
    LogKind kind() const { return m_kind; }
    bool isOpen() const { return m_open; }
    // A log was named: it is open, or it could not be opened and entries for it fail.
    bool isWanted() const { return m_open || m_unopened; }

    // Closes the log, then opens the named one; never fails: a name that cannot be opened (a
    // folder, a device, a file that cannot be created) leaves the log closed, and the entries
    // written to it then fail. An empty name only closes it.
    void setFile(const QString &name);
    // Appends the entry to the open log, handed to the system before it returns (a crash of the
    // program afterwards loses nothing). Raises the platform's file
    // error (61 when the disk or the file's size limit is reached) and leaves the entries written
    // before intact. For a log named but not opened, a text log is opened by its name again and a
    // database log raises what kept it from opening: each entry is written or the caller is told.
    void write(const ErrStackEntry &entry);
    // The whole view of the log (header and entries, or "No error log file specified."); nothing
    // when it cannot be read.
    std::optional<QString> viewText();
    // Empties the open log and keeps it open; quiet.
    void purge();

private:
    ErrorLog();
    void close();
    // Opens the text log named; false with errno set when it cannot be one.
    bool openText();

    QString m_file;
    LogKind m_kind = LogKind::Text;
    bool m_open = false;
    // The log named last could not be opened, and the error that kept it closed when that is
    // not simply the text file's (a database log's, or a name that is no path).
    bool m_unopened = false;
    std::optional<Error> m_failure;
    std::unique_ptr<DatabaseLog> m_db;
    std::unique_ptr<TextLogFile> m_text;
};

} // namespace vexl::errorlog
