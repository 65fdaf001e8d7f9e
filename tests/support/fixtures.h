// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/errors/errors.h"
#include "platform/store/store.h"
#include "support/scripted_dialogs.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vexl {
class CShell1;
}

namespace vexl::testing {

// Points the settings store at a fresh file in a temporary folder for the test's lifetime.
class TempStore
{
public:
    TempStore();
    // Points the store at the given file instead (one that may not even be creatable).
    explicit TempStore(const QString &path);
    ~TempStore();
    QString path() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    QByteArray m_previous;
    bool m_hadPrevious;
};

// Installs scripted dialogs for the test's lifetime.
class ScriptedDialogsScope
{
public:
    ScriptedDialogsScope();
    ~ScriptedDialogsScope();
    ScriptedDialogs &dialogs() { return *m_dialogs; }

private:
    std::shared_ptr<ScriptedDialogs> m_dialogs;
};

// Runs call and answers the number of the error it raised, or 0; the error itself goes to caught.
qint32 errorOf(const std::function<void()> &call, Error *caught = nullptr);

// The program's session values in the store under test: the key of its ".Defaults" section, and
// writing or reading one value there as the stored bytes, bypassing the library.
extern const QString kProgramDefaults;
bool storeDefault(const QString &name, store::ValueType type, const QByteArray &data);
std::optional<store::Value> storedDefault(const QString &name);

// One value expected under the program's ".Defaults" key: its type and its exact bytes.
struct StoredDefault
{
    const char *name;
    store::ValueType type;
    QByteArray bytes;
};
// Checks each value's presence, type and bytes (shown as hex when they differ).
void expectStoredDefaults(const std::vector<StoredDefault> &expected);

// Bytes written as hex pairs with optional blanks between them: "ff 02 00".
QByteArray hex(const char *spaced);

// True once process `pid` has a handler of its own for `signal` (the SigCgt mask of /proc): a
// program that handles its termination signals is up far enough to end cleanly on one.
bool handlesSignal(qint64 pid, int signal);

// The desktop's association data and program search path in a temporary folder for the object's
// lifetime: XDG folders of its own (the system's MIME database stays readable behind them) and a
// PATH holding only its own bin/, so no program of this machine is started by association.
class IsolatedDesktop
{
public:
    IsolatedDesktop();
    ~IsolatedDesktop();
    // A file or folder inside it, such as "bin/handler" or "config/mimeapps.list".
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
    std::vector<std::pair<const char *, std::optional<QByteArray>>> m_saved;
};

// What the process writes to standard error (through stdio, Qt's messages or the descriptor
// itself) from the object's making until text() or its end, kept from the test's own output.
class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;
    // Stops capturing and answers what was written, as text of the locale's encoding.
    QString text();

private:
    void stop();
    int m_saved = -1;
    int m_file = -1;
    QString m_text;
};

// Initialises the library with a program identity (title, major, minor) for the test's lifetime.
void initLibrary(const QString &title = QStringLiteral("RAZIVIRI60"), qint16 major = 6, qint16 minor = 0);

// CShell1::WaitUntilAppCloses with a bound: the wait has none of its own, so a program end that is
// missed must fail the test instead of hanging the suite. False when it had to be cancelled.
bool waitUntilAppClosesWithin(CShell1 &shell, int milliseconds);

} // namespace vexl::testing
