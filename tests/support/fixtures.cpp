// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fixtures.h"

#include "platform/app/application.h"
#include "platform/store/store.h"
#include "vexl/cshell1.h"
#include "vexl/cvexl.h"

#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace vexl::testing {

TempStore::TempStore() : TempStore(QString()) {}

// Points VEXL_REGISTRY at the given path, or at a file in this object's temporary directory when
// path is empty, and resets the store. The variable's previous value, and whether it was set at
// all, are saved for the destructor.
TempStore::TempStore(const QString &path)
    : m_path(path.isEmpty() ? m_dir.filePath(QStringLiteral("registry.sqlite3")) : path),
      m_previous(qgetenv("VEXL_REGISTRY")), m_hadPrevious(qEnvironmentVariableIsSet("VEXL_REGISTRY"))
{
    qputenv("VEXL_REGISTRY", m_path.toUtf8());
    store::Store::reset();
}

// Resets the store again, then restores the variable; one that was set but empty comes back set,
// and one that was unset is removed.
TempStore::~TempStore()
{
    store::Store::reset();
    if (m_hadPrevious)
        qputenv("VEXL_REGISTRY", m_previous);
    else
        qunsetenv("VEXL_REGISTRY");
}

QString TempStore::path() const
{
    return m_path;
}

// Installs a fresh ScriptedDialogs for the scope's lifetime; the destructor installs nullptr
// rather than whatever was there before.
ScriptedDialogsScope::ScriptedDialogsScope() : m_dialogs(std::make_shared<ScriptedDialogs>())
{
    Dialogs::set(m_dialogs);
}

ScriptedDialogsScope::~ScriptedDialogsScope()
{
    Dialogs::set(nullptr);
}

// Returns the number of the Error thrown by call, copying it into caught when one is given, or 0
// if call returns normally; exceptions of other types pass through.
qint32 errorOf(const std::function<void()> &call, Error *caught)
{
    try {
        call();
    } catch (const Error &e) {
        if (caught) *caught = e;
        return e.number();
    }
    return 0;
}

const QString kProgramDefaults = QStringLiteral("Software\\VEXL\\RAZIVIRI60 6.0\\.Defaults");

// Creates the defaults key for the current user, then writes the value; setValue is skipped, and
// false returned, when the key cannot be made.
bool storeDefault(const QString &name, store::ValueType type, const QByteArray &data)
{
    store::Store &s = store::Store::instance();
    const store::Root user = store::Root::CurrentUser;
    return s.createKey(user, kProgramDefaults) && s.setValue(user, kProgramDefaults, name, type, data);
}

std::optional<store::Value> storedDefault(const QString &name)
{
    return store::Store::instance().queryValue(store::Root::CurrentUser, kProgramDefaults, name);
}

// Each expected default must exist with the same type and bytes. Comparing spaced hex text makes a
// mismatch readable, and ASSERT_TRUE ends the check at the first missing value.
void expectStoredDefaults(const std::vector<StoredDefault> &expected)
{
    for (const StoredDefault &e : expected) {
        SCOPED_TRACE(e.name);
        const auto value = storedDefault(QString::fromLatin1(e.name));
        ASSERT_TRUE(value.has_value());
        EXPECT_EQ(value->type, e.type);
        EXPECT_EQ(value->data.toHex(' '), e.bytes.toHex(' '));
    }
}

// Saves the five variables, or their absence, and makes private folders in the temporary directory
// before pointing the variables at them. XDG_DATA_DIRS keeps /usr/share after the private folder.
IsolatedDesktop::IsolatedDesktop()
{
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS", "PATH"})
        m_saved.emplace_back(name,
                             qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    for (const char *folder : {"config", "data", "sysconfig", "sysdata", "bin"})
        QDir(m_dir.path()).mkpath(QString::fromLatin1(folder));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(path(QStringLiteral("sysconfig"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(path(QStringLiteral("sysdata"))) + ":/usr/share");
    qputenv("PATH", QFile::encodeName(path(QStringLiteral("bin"))));
}

IsolatedDesktop::~IsolatedDesktop()
{
    for (const auto &[name, value] : m_saved) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
}

// SigCgt in /proc/<pid>/status is a hex mask of caught signals in which bit signal-1 stands for
// signal; SIGTERM (15) is bit 14. Returns false when the file cannot be read or has no such line.
bool handlesSignal(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    }
    return false;
}

QByteArray hex(const char *spaced)
{
    // Spaces are removed before decoding, so "0a 1b" gives the bytes 0x0a and 0x1b.
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

void initLibrary(const QString &title, qint16 major, qint16 minor)
{
    // Makes an Application with this title and version current, then runs CVEXL::Init with it; the
    // CVEXL object is destroyed on return.
    auto app = std::make_shared<Application>(Application::Identity{title, major, minor, 0, {}, {}});
    Application::setCurrent(app);
    CVEXL main;
    main.Init(app);
}

bool waitUntilAppClosesWithin(CShell1 &shell, int milliseconds)
{
    // Returns true only when WaitUntilAppCloses returned before the one-shot watchdog fired and
    // cancelled the wait.
    bool cancelled = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        cancelled = true;
        shell.Cancel();
    });
    watchdog.start(milliseconds);
    shell.WaitUntilAppCloses();
    return !cancelled;
}

StderrCapture::StderrCapture()
{
    // Flushes pending output to the real stderr first, then points file descriptor 2 at an
    // anonymous memory file, keeping a duplicate of the old stderr to restore later.
    std::fflush(stderr);
    m_file = ::memfd_create("stderr", MFD_CLOEXEC);
    m_saved = ::dup(STDERR_FILENO);
    if (m_file < 0 || m_saved < 0 || ::dup2(m_file, STDERR_FILENO) < 0)
        ADD_FAILURE() << "standard error cannot be captured";
}

StderrCapture::~StderrCapture()
{
    stop();
}

QString StderrCapture::text()
{
    // The first call ends the capture; later calls return the same text.
    stop();
    return m_text;
}

void StderrCapture::stop()
{
    // When saving the old stderr failed there is nothing to restore, so only the memory file is
    // closed.
    if (m_saved < 0) {
        if (m_file >= 0) ::close(std::exchange(m_file, -1));
        return;
    }
    // Flushes into the memory file before restoring fd 2, then rewinds and reads back everything
    // written in 4096-byte chunks. Setting m_saved and m_file to -1 makes later calls return at
    // once.
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    ::close(m_saved);
    m_saved = -1;
    QByteArray written;
    char buffer[4096];
    ssize_t n;
    ::lseek(m_file, 0, SEEK_SET);
    while ((n = ::read(m_file, buffer, sizeof buffer)) > 0)
        written.append(buffer, n);
    ::close(m_file);
    m_file = -1;
    m_text = QString::fromLocal8Bit(written);
}

} // namespace vexl::testing
