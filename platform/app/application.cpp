// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/app/application.h"

#include "platform/errors/errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <syslog.h>
#include <unistd.h>

namespace vexl {

namespace {
std::shared_ptr<Application> &currentApp()
{
    static std::shared_ptr<Application> app;
    return app;
}

QString executablePath()
{
    if (QCoreApplication::instance()) return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

const char *eventName(qint32 type)
{
    switch (type) {
    case 1:
        return "Error";
    case 2:
        return "Warning";
    case 16:
        return "Severe";
    default:
        return "Information";
    }
}
} // namespace

// The per-user instance lock: an advisory lock on a file in the runtime folder. The kernel lets go
// of it when the process ends, however it ends, so a lock left by a crash is never in the way, and
// taking it writes nothing to disk (a lock file synced to disk cost 1-3 ms of every start where the
// runtime folder is on a disk).
class Application::InstanceLock
{
public:
    explicit InstanceLock(const QString &path) : m_path(QFile::encodeName(path))
    {
        // The holder may remove the file between our opening and our locking it: a lock on a file
        // nobody else can find would be no lock, so the file at the path is taken again.
        for (int attempt = 0; attempt < 8; ++attempt) {
            const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd < 0) return;
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
                m_heldElsewhere = errno == EWOULDBLOCK;
                ::close(fd);
                return;
            }
            struct stat locked, atPath;
            if (::fstat(fd, &locked) == 0 && ::stat(m_path.constData(), &atPath) == 0 &&
                locked.st_dev == atPath.st_dev && locked.st_ino == atPath.st_ino) {
                m_fd = fd;
                return;
            }
            ::close(fd);
        }
    }
    ~InstanceLock()
    {
        if (m_fd < 0) return;
        // Removed while still held, so that whoever comes next makes a new one.
        ::unlink(m_path.constData());
        ::close(m_fd);
    }
    // Another live process holds it.
    bool heldElsewhere() const { return m_heldElsewhere; }

private:
    QByteArray m_path;
    int m_fd = -1;
    bool m_heldElsewhere = false;
};

Application::Application(Identity identity, bool detectPrevInstance) : m_id(std::move(identity))
{
    const QFileInfo exe(executablePath());
    m_path = exe.absolutePath();
    m_exeName = exe.completeBaseName();
    if (detectPrevInstance) {
        QString runtime = runtimeFolder();
        if (runtime.isEmpty()) runtime = QDir::tempPath();
        m_instanceLock = std::make_unique<InstanceLock>(
            runtime + QStringLiteral("/%1-%2.instance").arg(m_exeName, QString::number(getuid())));
        // A lock held by a live process means another instance runs.
        m_prevInstance = m_instanceLock->heldElsewhere();
    }
}

Application::~Application() = default;

QString Application::runtimeFolder()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"))
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // No session runtime folder (a console login, a service, a container): a private folder of our
    // own under the temporary folder, made quietly, used only while it is ours alone.
    const uid_t uid = getuid();
    const QByteArray path = QFile::encodeName(QDir::tempPath() + QStringLiteral("/vexl-runtime-%1").arg(uid));
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return {};
    struct stat st;
    if (lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != uid) return {};
    if ((st.st_mode & 0777) != 0700 && chmod(path.constData(), 0700) != 0) return {};
    return QFile::decodeName(path);
}

void Application::provideRuntimeFolder()
{
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) return;
    const QString folder = runtimeFolder();
    if (!folder.isEmpty()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder));
}

void Application::releaseInstanceLock()
{
    m_instanceLock.reset();
}

std::shared_ptr<Application> Application::current()
{
    return currentApp();
}

void Application::setCurrent(std::shared_ptr<Application> app)
{
    currentApp() = std::move(app);
    // Errors raised without a source name the running program.
    setDefaultSourceHook([] { return currentApp() ? currentApp()->title() : QString(); });
}

qint32 Application::hInstance() const
{
    return static_cast<qint32>(getpid());
}

qint32 Application::threadId() const
{
    return static_cast<qint32>(syscall(SYS_gettid));
}

void Application::startLogging(const QString &target, qint32 modes)
{
    m_logPath = target;
    m_logMode = modes;
    if ((modes & logmode::Overwrite) && (modes & 15) != logmode::Off && !target.isEmpty()) {
        QFile f(target);
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.close();
    }
}

void Application::logEvent(const QString &text, qint32 eventType)
{
    const qint32 target = m_logMode & 15;
    if (target == logmode::Off) return;
    QString line = text;
    if (m_logMode & logmode::ThreadId) line = QStringLiteral("[%1] ").arg(threadId()) + line;
    const bool toFile = target == logmode::ToFile || (target == logmode::Auto && !m_logPath.isEmpty());
    if (toFile) {
        QFile f(m_logPath);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            const QString entry = QStringLiteral("%1\t%2\t%3\t%4\n")
                                      .arg(QDateTime::currentDateTime().toString(Qt::ISODate), m_id.title,
                                           QString::fromLatin1(eventName(eventType)), line);
            f.write(entry.toUtf8());
        }
        return;
    }
    const int priority = eventType == 1    ? LOG_ERR
                         : eventType == 2  ? LOG_WARNING
                         : eventType == 16 ? LOG_CRIT
                                           : LOG_INFO;
    static std::once_flag opened;
    static QByteArray ident;
    std::call_once(opened, [this] {
        ident = m_id.title.toUtf8();
        openlog(ident.constData(), LOG_PID, LOG_USER);
    });
    syslog(priority, "%s", line.toUtf8().constData());
}

const DispatchTable &Application::dispatchTable() const
{
    using A = Application;
    static const DispatchTable table = Members<A>(QStringLiteral("App"))
                                           .get("Title", &A::title)
                                           .get("Major", &A::major)
                                           .get("Minor", &A::minor)
                                           .get("Revision", &A::revision)
                                           .get("Path", &A::path)
                                           .get("EXEName", &A::exeName)
                                           .get("HelpFile", &A::helpFile)
                                           .get("PrevInstance", &A::prevInstance)
                                           .get("LogPath", &A::logPath)
                                           .get("LogMode", &A::logMode)
                                           .table();
    return table;
}

} // namespace vexl
