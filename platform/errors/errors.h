// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace vexl {

// Numbers of the platform's own run-time errors that the code raises by name.
namespace err {
constexpr qint32 InvalidCall = 5; // invalid procedure call or argument
constexpr qint32 Overflow = 6;
constexpr qint32 OutOfMemory = 7;
constexpr qint32 SubscriptOutOfRange = 9;
constexpr qint32 DivisionByZero = 11;
constexpr qint32 TypeMismatch = 13;
constexpr qint32 InternalError = 51;
constexpr qint32 BadFileName = 52;
constexpr qint32 FileNotFound = 53;
constexpr qint32 DeviceIO = 57;
constexpr qint32 FileExists = 58;
constexpr qint32 DiskFull = 61;
constexpr qint32 TooManyFiles = 67;
constexpr qint32 DeviceUnavailable = 68;
constexpr qint32 PermissionDenied = 70;
constexpr qint32 PathFileAccess = 75;
constexpr qint32 PathNotFound = 76;
constexpr qint32 ObjectNotSet = 91;
constexpr qint32 InvalidUseOfNull = 94;
constexpr qint32 ResourceNotFound = 326;
constexpr qint32 NoSuchMember = 438;
constexpr qint32 ArgumentNotOptional = 449;
constexpr qint32 WrongArgumentCount = 450;
constexpr qint32 ClassNotRegistered = 429;
} // namespace err

// A raised error as it reaches a caller: number, source, description, help file, help context.
class Error : public std::exception
{
public:
    Error(qint32 number, QString source, QString description, QString helpFile = {}, qint32 helpContext = 0);

    qint32 number() const { return m_number; }
    const QString &source() const { return m_source; }
    const QString &description() const { return m_description; }
    const QString &helpFile() const { return m_helpFile; }
    qint32 helpContext() const { return m_helpContext; }
    const char *what() const noexcept override;

private:
    qint32 m_number;
    QString m_source;
    QString m_description;
    QString m_helpFile;
    qint32 m_helpContext;
    QByteArray m_what;
};

// The thread's current error, which the program and the library see alike.
struct ErrorState
{
    qint32 number = 0;
    QString source;
    QString description;
    QString helpFile;
    qint32 helpContext = 0;
    qint32 lastDllError = 0; // the system error code left by the most recent system call
    qint32 erl = 0;          // line label of the failing statement; this code carries none
};

ErrorState &currentError();
// Resets every item of the current error (numbers to 0, texts to empty).
void clearError();
// Records the errno of a failed system call as the thread's LastDllError.
void setLastDllError(qint32 code);

// Where an error raised without a source gets one: the running program's title. The program's
// application object installs the hook, so the error state needs nothing above it; without a
// hook the source stays empty.
void setDefaultSourceHook(std::function<QString()> hook);
QString defaultSource();

// Sets the current error and throws it.
[[noreturn]] void raise(qint32 number, const QString &source, const QString &description,
                        const QString &helpFile = {}, qint32 helpContext = 0);
// Raises a platform error with its standard message; an empty source takes defaultSource().
[[noreturn]] void raiseStandard(qint32 number, const QString &source = {});
// Makes an error that has been caught the thread's current error again (a top level that
// catches an Error calls this before it reports it).
void setCurrentError(const Error &error);

// The standard message of a platform error number, or the generic text for an application-
// defined error when the number has none.
QString standardMessage(qint32 number);
bool hasStandardMessage(qint32 number);
// "Application-defined or object-defined error".
QString applicationDefinedMessage();

// What a failed file call was doing, where one errno has different numbers: a search of a folder
// (for a file, or for the folder itself) that the system refuses is the path/file access error,
// and a folder that is not there is a missing path.
enum class FileCall { Open, SearchFile, SearchFolder };

// The platform's file-error number for the errno of a failed file operation: 61 for a full disk or
// a file at the size it may not pass, 70 for a refused open (75 for a refused search), 53 (76 for
// a folder searched), 76, 75, 67, 68, 52, 57 and 7 for what their names say, else `otherwise`.
// The one table every member that maps system errors uses.
qint32 fileErrorNumber(int errnoValue, qint32 otherwise = err::DeviceIO, FileCall call = FileCall::Open);
// Records errnoValue as the LastDllError and raises its file-error number (see above).
[[noreturn]] void raiseFileError(int errnoValue, qint32 otherwise = err::DeviceIO);

} // namespace vexl
