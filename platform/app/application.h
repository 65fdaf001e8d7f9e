// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#pragma once

#include "platform/variant/dispatch.h"

#include <QString>
#include <memory>

namespace vexl {

// The version-resource texts a binary carries.
struct VersionTexts
{
    QString comments;
    QString companyName;
    QString fileDescription;
    QString legalCopyright;
    QString legalTrademarks;
    QString productName;
};

// Log targets and flags of the event log (the values the library publishes as LogModeCode).
namespace logmode {
constexpr qint32 Auto = 0;
constexpr qint32 Off = 1;
constexpr qint32 ToFile = 2;
constexpr qint32 ToSystem = 3; // the system log: syslog here
constexpr qint32 Overwrite = 16;
constexpr qint32 ThreadId = 32;
} // namespace logmode

// A program's application object: its identity, folder, help file, version texts, whether
// another instance runs, its event log and the automation "busy" settings. The latter have no
// counterpart on this platform and keep what is written to them.
class Application : public Object
{
public:
    struct Identity
    {
        QString title;
        qint16 major = 0;
        qint16 minor = 0;
        qint16 revision = 0;
        VersionTexts texts;
        QString helpFile;
    };

    // Path and EXEName come from the running executable. When `detectPrevInstance` is set, a
    // lock in the user's runtime folder tells whether another instance of the same executable
    // and title already runs.
    explicit Application(Identity identity, bool detectPrevInstance = false);
    ~Application() override;

    // The user's runtime folder for locks and sockets: $XDG_RUNTIME_DIR, or where the session has
    // none, a private folder of our own (mode 0700) made quietly; empty when no such folder can be
    // had. Nothing touches it until something asks for it.
    static QString runtimeFolder();
    // Before a QGuiApplication starts, which looks into the runtime folder and warns when the
    // session names none: names the private folder instead.
    static void provideRuntimeFolder();

    // The running program's own application object, for texts such as the default error source.
    static std::shared_ptr<Application> current();
    static void setCurrent(std::shared_ptr<Application> app);

    const DispatchTable &dispatchTable() const override;

    QString title() const { return m_id.title; }
    void setTitle(const QString &t) { m_id.title = t; }
    qint16 major() const { return m_id.major; }
    qint16 minor() const { return m_id.minor; }
    qint16 revision() const { return m_id.revision; }
    QString path() const { return m_path; }
    QString exeName() const { return m_exeName; }
    QString helpFile() const { return m_id.helpFile; }
    void setHelpFile(const QString &f) { m_id.helpFile = f; }
    const VersionTexts &texts() const { return m_id.texts; }
    bool prevInstance() const { return m_prevInstance; }
    // Gives up the per-user instance lock (if this instance holds it) before the process ends.
    void releaseInstanceLock();
    qint32 hInstance() const;
    qint32 threadId() const;
    qint16 startMode() const { return 0; } // always stand-alone: nothing starts us as a component
    bool taskVisible() const { return m_taskVisible; }
    void setTaskVisible(bool v) { m_taskVisible = v; }
    bool unattendedApp() const { return false; }
    bool nonModalAllowed() const { return true; }

    // Event log.
    QString logPath() const { return m_logPath; }
    qint32 logMode() const { return m_logMode; }
    void startLogging(const QString &target, qint32 modes);
    // Writes one event (LogEventCode type) to the log target; errors writing the log are dropped
    // rather than failing the caller, as the system's event logging does.
    void logEvent(const QString &text, qint32 eventType);

    // Automation "busy" settings.
    QString oleRequestPendingMsgText;
    QString oleRequestPendingMsgTitle;
    qint32 oleRequestPendingTimeout = 5000;
    QString oleServerBusyMsgText;
    QString oleServerBusyMsgTitle;
    bool oleServerBusyRaiseError = false;
    qint32 oleServerBusyTimeout = 10000;

private:
    Identity m_id;
    QString m_path;
    QString m_exeName;
    bool m_prevInstance = false;
    bool m_taskVisible = true;
    QString m_logPath;
    qint32 m_logMode = logmode::Auto;
    class InstanceLock;
    std::unique_ptr<InstanceLock> m_instanceLock;
};

} // namespace vexl
