#pragma once

#include "platform/errors/errors.h"
#include "platform/ui/dialogs.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace vexl::testing {

// Points the settings store at a fresh file in a temporary folder for the test's lifetime.
class TempStore
{
public:
    TempStore();
    ~TempStore();
    QString path() const;

private:
    QTemporaryDir m_dir;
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

// Initialises the library with a program identity (title, major, minor) for the test's lifetime.
void initLibrary(const QString &title = QStringLiteral("RAZIVIRI60"), qint16 major = 6, qint16 minor = 0);

} // namespace vexl::testing
