// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "errors/errorlog.h"

#include "errors/dblog.h"
#include "platform/errors/errors.h"
#include "platform/store/namewatch.h"
#include "vexl/cshell1.h"

#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vexl::errorlog {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A descriptor that closes itself.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    Fd(Fd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd &operator=(Fd &&other) noexcept
    {
        if (this != &other) {
            close();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    ~Fd() { close(); }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    void close()
    {
        if (m_fd >= 0) ::close(std::exchange(m_fd, -1));
    }

private:
    int m_fd;
};

// Opens the log file as given (no shell, no expansion) and answers it only when it is an ordinary
// file: a folder fails to open for writing, and a device or a pipe is refused (opening without
// blocking, so a pipe without a reader cannot hang the caller). errno tells why not.
Fd openLogFile(const QString &name, int flags)
{
    const QByteArray path = QFile::encodeName(name);
    Fd fd(::open(path.constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
    if (!fd.valid()) {
        // A pipe without a reader (or a device without its driver): no file either.
        if (errno == ENXIO) errno = EISDIR;
        return fd;
    }
    struct stat st
    {
    };
    if (::fstat(fd.get(), &st) != 0) return Fd(-1);
    if (!S_ISREG(st.st_mode)) {
        fd.close();
        errno = EISDIR; // "not a file": the path/file access error
        return Fd(-1);
    }
    return fd;
}

} // namespace

// The open text log. The file stays open for appending, and an inotify watch on its folder (and on
// the file) notes whatever may part the name from the file held: a rename, a deletion, a new file
// or folder put in its place, a change of permissions. The next entry then opens the name afresh
// and meets what a new open meets (a new file, a folder, a file no longer writable), as if each
// entry opened the file itself. The kernel queues the note before the changing call returns, so an
// empty queue proves the name still leads to a writable file. Without a watch (inotify missing or
// at its limits) every entry opens the file by its name.
class TextLogFile
{
public:
    explicit TextLogFile(QString name) : m_name(std::move(name)) {}

    // Opens the name for appending (creating the file), false with errno set when it cannot be a log.
    bool open() { return reopen(O_WRONLY | O_APPEND | O_CREAT); }

    // Hands the bytes to the system in one go: once this returns, the entry survives a crash of
    // the program. Raises the file's error and leaves no part of the entry behind.
    void append(const QByteArray &bytes)
    {
        if (stale() && !reopen(O_WRONLY | O_APPEND | O_CREAT)) raiseFileError(errno, err::PathFileAccess);
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                ::write(m_fd.get(), bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                const int e = n < 0 ? errno : ENOSPC;
                // Half an entry would be read as a damaged one: the file goes back to its last whole
                // entry.
                struct stat st
                {
                };
                if (done > 0 && ::fstat(m_fd.get(), &st) == 0 && st.st_size >= done)
                    (void)::ftruncate(m_fd.get(), st.st_size - done);
                raiseFileError(e);
            }
            done += n;
        }
    }

    // Empties the file at the name in place, which then takes the next entry; quiet.
    void empty()
    {
        reopen(O_WRONLY | O_APPEND | O_TRUNC);
        if (m_fd.valid()) ::fdatasync(m_fd.get());
    }

private:
    // True when the file held may no longer be the writable file at the name.
    bool stale() { return !m_fd.valid() || !m_watch || m_watch->changed(); }

    bool reopen(int flags)
    {
        m_fd.close();
        m_watch.reset();
        // The folder is watched before the name is opened, so nothing done to the name after the
        // open goes unnoticed.
        auto watch = std::make_unique<NameWatch>(m_name);
        if (!watch->active()) watch.reset();
        Fd fd = openLogFile(m_name, flags);
        if (!fd.valid()) {
            const int e = errno;
            watch.reset();
            errno = e;
            return false;
        }
        if (watch && !watch->watchFile()) watch.reset();
        m_fd = std::move(fd);
        m_watch = std::move(watch);
        return true;
    }

    QString m_name;
    Fd m_fd;
    std::unique_ptr<NameWatch> m_watch;
};

namespace {

// Writes an entry's pieces into a buffer sized for them beforehand: an entry is made at every
// logged error, so it is put together without a heap allocation per piece.
class EntryWriter
{
public:
    explicit EntryWriter(char *at) : m_at(at) {}
    char *end() const { return m_at; }

    void put(std::string_view text)
    {
        std::memcpy(m_at, text.data(), text.size());
        m_at += text.size();
    }
    void put(char c) { *m_at++ = c; }
    // Text in UTF-8, each piece on its own: the encoder keeps no state from one piece to the next,
    // so a lone surrogate at a piece's end is not joined to the next piece. One encoder serves the
    // whole entry, as making one costs about what encoding a field does.
    void put(QStringView text) { m_at = m_utf8.appendToBuffer(m_at, text); }
    // n as printed: a leading blank (a minus sign when negative) and a trailing blank.
    void putPrintNumber(qint32 n)
    {
        if (n >= 0) put(' ');
        m_at = std::to_chars(m_at, m_at + 11, n).ptr;
        put(' ');
    }
    // n with at least `width` characters, zeros in front (as text padding does, minus sign included).
    void putPadded(int n, int width)
    {
        char digits[12];
        const char *end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        for (auto length = end - digits; length < width; ++length)
            put('0');
        put(std::string_view(digits, size_t(end - digits)));
    }
    // n of 0-99 in two digits (a day, an hour, a minute or a second).
    void putTwoDigits(int n)
    {
        put(char('0' + n / 10));
        put(char('0' + n % 10));
    }
    // "12 Mar 1999 14:05", with seconds "12 Mar 1999 14:05:09"; nothing for a date the clock or a
    // log could not give (it has no month to name).
    void putDate(const QDateTime &at, bool withSeconds)
    {
        static const char months[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        const QDate d = at.date();
        if (!d.isValid()) return;
        // Year, month and day from one conversion of the day number; each of year(), month() and
        // day() would convert it again.
        int year = 0, month = 0, day = 0;
        d.getDate(&year, &month, &day);
        const QTime t = at.time();
        putTwoDigits(day);
        put(' ');
        put(std::string_view(months[month - 1], 3));
        put(' ');
        putPadded(year, 4);
        put(' ');
        putTwoDigits(t.hour());
        put(':');
        putTwoDigits(t.minute());
        if (withSeconds) {
            put(':');
            putTwoDigits(t.second());
        }
    }

    static constexpr qsizetype kDateSpace = 32;
    static constexpr qsizetype kNumberSpace = 13;
    static qsizetype textSpace(QStringView text) { return 3 * text.size(); }

private:
    char *m_at;
    QStringEncoder m_utf8{QStringConverter::Utf8, QStringConverter::Flag::Stateless};
};

} // namespace

QString dateText(const QDateTime &at, bool withSeconds)
{
    QByteArray bytes(EntryWriter::kDateSpace, Qt::Uninitialized);
    EntryWriter out(bytes.data());
    out.putDate(at, withSeconds);
    return QString::fromLatin1(bytes.constData(), out.end() - bytes.constData());
}

QByteArray textEntry(const ErrStackEntry &e)
{
    static constexpr std::string_view kErl = " - Erl: ", kNumber = "; Number: ",
                                      kDescription = "; Description: \"",
                                      kSource = "\"\r\nSource: ", kContext = "; Program context: \"",
                                      kEnd = "\"\r\n\r\n";
    const QString description = standardMessage(e.Number);
    QByteArray bytes(EntryWriter::kDateSpace + 2 * EntryWriter::kNumberSpace + kErl.size() + kNumber.size() +
                         kDescription.size() + kSource.size() + kContext.size() + kEnd.size() +
                         EntryWriter::textSpace(description) + EntryWriter::textSpace(e.Source) +
                         EntryWriter::textSpace(e.ProgramErrContext),
                     Qt::Uninitialized);
    EntryWriter out(bytes.data());
    out.putDate(e.Date, false);
    out.put(kErl);
    out.putPrintNumber(e.Erl);
    out.put(kNumber);
    out.putPrintNumber(e.Number);
    out.put(kDescription);
    out.put(description);
    out.put(kSource);
    out.put(e.Source);
    out.put(kContext);
    out.put(e.ProgramErrContext);
    out.put(kEnd);
    bytes.truncate(out.end() - bytes.constData());
    return bytes;
}

QString viewHeader(const QString &fileName)
{
    return QStringLiteral("Log file: ") + fileName + kCrLf + QString(10 + fileName.size(), u'=') + kCrLf;
}

ErrorLog &ErrorLog::instance()
{
    // Never destroyed: every entry is with the system as it is written, so the end of the process
    // has nothing to finish, and the database layer may be gone by then.
    static ErrorLog *log = new ErrorLog;
    return *log;
}

ErrorLog::ErrorLog() = default;
ErrorLog::~ErrorLog() = default;

void ErrorLog::close()
{
    m_open = false;
    m_unopened = false;
    m_failure.reset();
    m_db.reset();
    m_text.reset();
}

void ErrorLog::setFile(const QString &name)
{
    close();
    if (name.isEmpty()) return;
    m_file = name;
    // Until it is open, entries for this log fail rather than vanish.
    m_unopened = true;
    QString extension;
    try {
        extension = CShell1().Ext(name);
    } catch (const Error &e) {
        clearError(); // a name too long for the shell's positions is no log either
        m_failure = e;
        return;
    }
    if (extension == QStringLiteral("MDB")) {
        m_kind = LogKind::Database;
        // A folder or a device is no log and is never touched.
        const QFileInfo info(name);
        if (info.exists() && !info.isFile()) return;
        m_db = DatabaseLog::open(name, m_failure);
        m_open = m_db != nullptr;
        m_unopened = !m_open;
        return;
    }
    m_kind = LogKind::Text;
    openText();
}

bool ErrorLog::openText()
{
    auto text = std::make_unique<TextLogFile>(m_file);
    if (!text->open()) return false;
    m_text = std::move(text);
    m_open = true;
    m_unopened = false;
    return true;
}

void ErrorLog::write(const ErrStackEntry &entry)
{
    if (!m_open) {
        if (!m_unopened) return;
        // The name may lead to a file by now (a folder made, a permission given); as long as it
        // does not, the entry fails with the reason, as an entry fails once the file is gone.
        if (m_failure)
            raise(m_failure->number(), m_failure->source(), m_failure->description(), m_failure->helpFile(),
                  m_failure->helpContext());
        if (m_kind == LogKind::Database) raiseStandard(err::PathFileAccess);
        if (!openText()) raiseFileError(errno, err::PathFileAccess);
    }
    if (m_kind == LogKind::Text)
        m_text->append(textEntry(entry));
    else
        m_db->write(entry);
}

std::optional<QString> ErrorLog::viewText()
{
    if (!m_open) return QStringLiteral("No error log file specified.");
    QString text = viewHeader(m_file);
    if (m_kind == LogKind::Database) {
        try {
            text += m_db->view();
        } catch (const Error &) {
            clearError();
            return std::nullopt;
        }
    } else {
        QFile file(m_file);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFile::NoError) return std::nullopt;
        // Each line as it is in the file, whatever ended it, followed by CR LF.
        const QString content = QString::fromUtf8(bytes);
        qsizetype start = 0;
        while (start < content.size()) {
            qsizetype end = start;
            while (end < content.size() && content[end] != u'\r' && content[end] != u'\n')
                ++end;
            text += QStringView(content).mid(start, end - start);
            text += kCrLf;
            if (end < content.size() && content[end] == u'\r') ++end;
            if (end < content.size() && content[end] == u'\n') ++end;
            start = end;
        }
    }
    return text;
}

void ErrorLog::purge()
{
    if (!m_open) return;
    if (m_kind == LogKind::Text) {
        m_text->empty();
    } else {
        // The file goes and a new, empty log takes its place; when none can be made the log is
        // closed rather than left open on nothing.
        m_db.reset();
        QFile::remove(m_file);
        m_db = DatabaseLog::open(m_file, m_failure);
        m_open = m_db != nullptr;
        m_unopened = !m_open;
    }
}

} // namespace vexl::errorlog
