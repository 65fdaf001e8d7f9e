// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/errors/errors.h"

#include <QHash>
#include <cerrno>

namespace vexl {

Error::Error(qint32 number, QString source, QString description, QString helpFile, qint32 helpContext)
    : m_number(number), m_source(std::move(source)), m_description(std::move(description)),
      m_helpFile(std::move(helpFile)), m_helpContext(helpContext)
{
    // Built once here so what() can hand out a pointer that stays valid as long as the Error does;
    // number 53, description "File not found" and source "App" give "error 53: File not found
    // [App]". The two-argument arg() fills %2 and %3 in one pass, so a "%" inside the description
    // is not replaced again.
    m_what = QStringLiteral("error %1: %2 [%3]").arg(m_number).arg(m_description, m_source).toUtf8();
}

const char *Error::what() const noexcept
{
    // The UTF-8 bytes of the text built in the constructor; nothing is allocated here, which lets
    // the call be noexcept.
    return m_what.constData();
}

ErrorState &currentError()
{
    // thread_local: each thread gets its own state, made on first use, so an error raised on one
    // thread never shows on another.
    thread_local ErrorState state;
    return state;
}

void clearError()
{
    // Assigning a fresh ErrorState also zeroes lastDllError and erl, not only the error's own
    // items.
    currentError() = ErrorState{};
}

void setLastDllError(qint32 code)
{
    // Only lastDllError changes; the number, source and description stay as they were.
    currentError().lastDllError = code;
}

namespace {
std::function<QString()> &sourceHook()
{
    // A single hook for the whole program, unlike the per-thread error state.
    static std::function<QString()> hook;
    return hook;
}
} // namespace

void setDefaultSourceHook(std::function<QString()> hook)
{
    sourceHook() = std::move(hook);
}

QString defaultSource()
{
    // An unset std::function is tested first, because calling an empty one would throw instead of
    // giving an empty source.
    return sourceHook() ? sourceHook()() : QString();
}

void raise(qint32 number, const QString &source, const QString &description, const QString &helpFile,
           qint32 helpContext)
{
    // The state is filled before the throw, so a handler reading currentError() sees the same
    // items the exception carries.
    ErrorState &state = currentError();
    state.number = number;
    state.source = source;
    state.description = description;
    state.helpFile = helpFile;
    state.helpContext = helpContext;
    throw Error(number, source, description, helpFile, helpContext);
}

void raiseStandard(qint32 number, const QString &source)
{
    // raiseStandard(11) with no source takes the hook's title and "Division by zero"; a number
    // outside the catalogue, such as 1000, gets the application-defined text instead.
    raise(number, source.isEmpty() ? defaultSource() : source, standardMessage(number));
}

void setCurrentError(const Error &error)
{
    // Copies the five items an Error carries; lastDllError and erl are left as they are.
    ErrorState &state = currentError();
    state.number = error.number();
    state.source = error.source();
    state.description = error.description();
    state.helpFile = error.helpFile();
    state.helpContext = error.helpContext();
}

namespace {

const QHash<qint32, QString> &catalogue()
{
    // The lambda runs once, on the first call, and its result initializes the static table.
    static const QHash<qint32, QString> messages = [] {
        struct Entry
        {
            qint32 number;
            const char *text;
        };
        static const Entry entries[] = {
            {3, "Return without GoSub"},
            {5, "Invalid procedure call or argument"},
            {6, "Overflow"},
            {7, "Out of memory"},
            {9, "Subscript out of range"},
            {10, "This array is fixed or temporarily locked"},
            {11, "Division by zero"},
            {13, "Type mismatch"},
            {14, "Out of string space"},
            {16, "Expression too complex"},
            {17, "Can't perform requested operation"},
            {18, "User interrupt occurred"},
            {20, "Resume without error"},
            {28, "Out of stack space"},
            {35, "Sub or Function not defined"},
            {47, "Too many DLL application clients"},
            {48, "Error in loading DLL"},
            {49, "Bad DLL calling convention"},
            {51, "Internal error"},
            {52, "Bad file name or number"},
            {53, "File not found"},
            {54, "Bad file mode"},
            {55, "File already open"},
            {57, "Device I/O error"},
            {58, "File already exists"},
            {59, "Bad record length"},
            {61, "Disk full"},
            {62, "Input past end of file"},
            {63, "Bad record number"},
            {67, "Too many files"},
            {68, "Device unavailable"},
            {70, "Permission denied"},
            {71, "Disk not ready"},
            {74, "Can't rename with different drive"},
            {75, "Path/File access error"},
            {76, "Path not found"},
            {91, "Object variable or With block variable not set"},
            {92, "For loop not initialized"},
            {93, "Invalid pattern string"},
            {94, "Invalid use of Null"},
            {298, "System DLL could not be loaded"},
            {320, "Can't use character device names in specified file names"},
            {321, "Invalid file format"},
            {322, "Can't create necessary temporary file"},
            {325, "Invalid format in resource file"},
            {326, "Resource with identifier 'item' not found"},
            {327, "Data value named not found"},
            {380, "Invalid property value"},
            {381, "Invalid property array index"},
            {382, "Set not supported at runtime"},
            {383, "Set not supported (read-only property)"},
            {385, "Need property array index"},
            {387, "Set not permitted"},
            {393, "Get not supported at runtime"},
            {394, "Get not supported (write-only property)"},
            {422, "Property not found"},
            {423, "Property or method not found"},
            {424, "Object required"},
            {429, "ActiveX component can't create object"},
            {430, "Class does not support Automation or does not support expected interface"},
            {438, "Object doesn't support this property or method"},
            {440, "Automation error"},
            {445, "Object doesn't support this action"},
            {446, "Object doesn't support named arguments"},
            {448, "Named argument not found"},
            {449, "Argument not optional"},
            {450, "Wrong number of arguments or invalid property assignment"},
            {451, "Property let procedure not defined and property get procedure did not return an object"},
            {453, "Specified DLL function not found"},
            {457, "This key is already associated with an element of this collection"},
            {458, "Variable uses an Automation type not supported in Visual Basic"},
            {461, "Method or data member not found"},
            {481, "Invalid picture"},
            {482, "Printer error"},
            {735, "Can't save file to TEMP"},
            {744, "Search text not found"},
            {746, "Replacements too long"},
        };
        QHash<qint32, QString> table;
        for (const Entry &e : entries)
            table.insert(e.number, QString::fromLatin1(e.text));
        return table;
    }();
    return messages;
}

} // namespace

bool hasStandardMessage(qint32 number)
{
    return catalogue().contains(number);
}

QString applicationDefinedMessage()
{
    return QStringLiteral("Application-defined or object-defined error");
}

QString standardMessage(qint32 number)
{
    auto it = catalogue().constFind(number);
    // A single lookup serves both the test and the text.
    return it == catalogue().constEnd() ? applicationDefinedMessage() : *it;
}

qint32 fileErrorNumber(int errnoValue, qint32 otherwise, FileCall call)
{
    switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: // the file may not grow any further: for the writer the disk is full
        return err::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        // EACCES on an Open gives 70, while the same errno on a SearchFile or SearchFolder gives
        // 75.
        return call == FileCall::Open ? err::PermissionDenied : err::PathFileAccess;
    case ENOENT:
        // ENOENT gives 76 when a folder was searched, else 53.
        return call == FileCall::SearchFolder ? err::PathNotFound : err::FileNotFound;
    case ENOTDIR:
        return err::PathNotFound;
    case EISDIR:
    case ELOOP:
        return err::PathFileAccess;
    case EMFILE:
    case ENFILE:
        return err::TooManyFiles;
    case ENXIO:
    case ENODEV:
        return err::DeviceUnavailable;
    case ENAMETOOLONG:
    case EILSEQ:
        return err::BadFileName;
    case EIO:
        return err::DeviceIO;
    case ENOMEM:
        return err::OutOfMemory;
    default:
        // An errno not listed here, such as EAGAIN, yields the caller's fallback, 57 unless given.
        return otherwise;
    }
}

void raiseFileError(int errnoValue, qint32 otherwise)
{
    // The errno is recorded first because raiseStandard throws and never returns.
    setLastDllError(errnoValue);
    raiseStandard(fileErrorNumber(errnoValue, otherwise));
}

} // namespace vexl
