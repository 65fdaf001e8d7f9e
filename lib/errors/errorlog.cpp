#include "errors/errorlog.h"

#include "core/modmain.h"
#include "errors/dblog.h"
#include "platform/errors/errors.h"
#include "vexl/cshell1.h"
#include "vexl/cutil.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vexl::errorlog {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A descriptor that closes itself; close() reports what the kernel says about the last writes.
class Fd
{
public:
    explicit Fd(int fd) : m_fd(fd) {}
    Fd(Fd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    ~Fd()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    int close()
    {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

// Opens the log file as given (no shell, no expansion) and answers it only when it is an ordinary
// file: a folder fails to open for writing, and a device or a pipe is refused (opening without
// blocking, so a pipe without a reader cannot hang the caller). errno tells why not.
Fd openLogFile(const QString &name, int flags, off_t *size = nullptr)
{
    const QByteArray path = QFile::encodeName(name);
    Fd fd(::open(path.constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666));
    if (!fd.valid()) return fd;
    struct stat st
    {
    };
    if (::fstat(fd.get(), &st) != 0) return Fd(-1);
    if (size) *size = st.st_size;
    if (!S_ISREG(st.st_mode)) {
        fd.close();
        errno = EISDIR; // "not a file": the path/file access error
        return Fd(-1);
    }
    return fd;
}

void appendDurably(const QString &name, const QByteArray &bytes)
{
    off_t size = 0;
    Fd fd = openLogFile(name, O_WRONLY | O_APPEND | O_CREAT, &size);
    if (!fd.valid()) raiseFileError(errno, err::PathFileAccess);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::write(fd.get(), bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int e = n < 0 ? errno : ENOSPC;
            // Half an entry would be read as a damaged one: the file goes back to its last whole
            // entry.
            if (done > 0 && ::ftruncate(fd.get(), size) == 0) ::fdatasync(fd.get());
            raiseFileError(e);
        }
        done += n;
    }
    // On the disk before WriteLog returns: the entry outlives a crash of the program or the system.
    if (::fdatasync(fd.get()) != 0 || fd.close() != 0) raiseFileError(errno);
}

} // namespace

QString printNumber(qint32 n)
{
    return (n >= 0 ? QStringLiteral(" ") : QString()) + QString::number(n) + u' ';
}

QString dateText(const QDateTime &at, bool withSeconds)
{
    static const QString months[] = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"),
                                     QStringLiteral("Apr"), QStringLiteral("May"), QStringLiteral("Jun"),
                                     QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                                     QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    const QDate d = at.date();
    const QTime t = at.time();
    auto two = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    QString text = two(d.day()) + u' ' + months[d.month() - 1] + u' ' +
                   QString::number(d.year()).rightJustified(4, u'0') + u' ' + two(t.hour()) + u':' +
                   two(t.minute());
    if (withSeconds) text += u':' + two(t.second());
    return text;
}

QString textEntry(const ErrStackEntry &e)
{
    CUtil &util = modMain::gUtil();
    return dateText(e.Date, false) + QStringLiteral(" - Erl: ") + printNumber(e.Erl) +
           QStringLiteral("; Number: ") + printNumber(e.Number) + QStringLiteral("; Description: ") +
           util.Quote(standardMessage(e.Number)) + kCrLf + QStringLiteral("Source: ") + e.Source +
           QStringLiteral("; Program context: ") + util.Quote(e.ProgramErrContext) + kCrLf + kCrLf;
}

QString viewHeader(const QString &fileName)
{
    return QStringLiteral("Log file: ") + fileName + kCrLf + QString(10 + fileName.size(), u'=') + kCrLf;
}

ErrorLog &ErrorLog::instance()
{
    // Never destroyed: every entry is on disk as it is written, so the end of the process has
    // nothing to finish, and the database layer may be gone by then.
    static ErrorLog *log = new ErrorLog;
    return *log;
}

ErrorLog::ErrorLog() = default;
ErrorLog::~ErrorLog() = default;

void ErrorLog::close()
{
    m_open = false;
    m_db.reset();
}

void ErrorLog::setFile(const QString &name)
{
    close();
    if (name.isEmpty()) return;
    m_file = name;
    QString extension;
    try {
        extension = CShell1().Ext(name);
    } catch (const Error &) {
        clearError(); // a name too long for the shell's positions is no log either
        return;
    }
    if (extension == QStringLiteral("MDB")) {
        m_kind = LogKind::Database;
        // A folder or a device is no log and is never touched.
        const QFileInfo info(name);
        if (info.exists() && !info.isFile()) return;
        m_db = DatabaseLog::open(name);
        m_open = m_db != nullptr;
        return;
    }
    m_kind = LogKind::Text;
    // Opened once here so that a name that cannot be a log is refused at once; each entry opens
    // the file afresh, so an entry written after the file was made read-only, replaced or
    // removed reaches the caller as that file's error instead of going to a file no one sees.
    Fd fd = openLogFile(name, O_WRONLY | O_APPEND | O_CREAT);
    m_open = fd.valid();
}

void ErrorLog::write(const ErrStackEntry &entry)
{
    if (!m_open) return;
    if (m_kind == LogKind::Text)
        appendDurably(m_file, textEntry(entry).toUtf8());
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
        // Emptied in place: the file stays the log and takes the next entry.
        Fd fd = openLogFile(m_file, O_WRONLY | O_TRUNC);
        if (fd.valid()) ::fdatasync(fd.get());
    } else {
        // The file goes and a new, empty log takes its place; when none can be made the log is
        // closed rather than left open on nothing.
        m_db.reset();
        QFile::remove(m_file);
        m_db = DatabaseLog::open(m_file);
        m_open = m_db != nullptr;
    }
}

} // namespace vexl::errorlog
