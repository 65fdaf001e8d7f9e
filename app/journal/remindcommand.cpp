// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "journal/remindcommand.h"

#include "engine/mysteryofday.h"
#include "journal/journal.h"
#include "journal/journalstats.h"
#include "journal/reminder.h"
#include "platform/app/application.h"
#include "platform/clock/clock.h"
#include "platform/errors/errors.h"
#include "session/identity.h"
#include "session/module1.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QProcess>
#include <QTimer>
#include <QVariantMap>
#include <cstring>
#include <optional>

namespace rosary {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
// A notification left unanswered on the screen for this long is left to the desktop.
constexpr int kLongestWaitMs = 30 * 60 * 1000;

// Waits for the answer to one notification: an action starts the program, closing it ends. It
// listens before the notification is sent, since the answer may come before the call returns its
// number; what arrives before the number is known is kept until then.
class Waiter : public QObject
{
    Q_OBJECT
public:
    void setId(uint id)
    {
        m_id = id;
        for (const auto &[early, action] : m_early)
            if (answer(early, action)) return;
    }

public Q_SLOTS:
    void onAction(uint id, const QString &) { answer(id, true); }
    void onClosed(uint id, uint) { answer(id, false); }

private:
    bool answer(uint id, bool action)
    {
        if (!m_id) {
            m_early.append({id, action});
            return false;
        }
        if (id != *m_id || m_done) return false;
        m_done = true;
        // A second start of the program brings the running one to the front and ends.
        if (action && !QProcess::startDetached(QCoreApplication::applicationFilePath(), {}))
            SayOnStandardError(QStringLiteral("the program could not be started"));
        QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
        return true;
    }

    std::optional<uint> m_id;
    QList<std::pair<uint, bool>> m_early;
    bool m_done = false;
};

qint16 mysteriesOfToday()
{
    // The user's choice of schedule is in the settings store; the rest of the session is not
    // touched.
    Module1::StartLibrary(std::make_shared<vexl::Application>(programIdentity()));
    Module1::LoadSettings();
    const qint16 which = InitVars(Module1::Options.luminousSchedule ? MysterySchedule::WithLuminous
                                                                    : MysterySchedule::Traditional)
                             .whichmystery;
    Module1::ReleaseLibraryObjects();
    return which;
}

// "Time to pray the rosary - today's mysteries: Joyful". A translation names the set as the
// windows do ("Misterios gozosos"); English keeps the short name it has always said.
QString reminderText(qint16 which, const QString &language)
{
    JournalEntry rosary;
    rosary.mysteries = which;
    const QString set = language.isEmpty() ? MysteriesName(which) : DayKindName(KindOfEntry(rosary));
    return QCoreApplication::translate("rosary::Reminder", "Time to pray the rosary - today's mysteries: %1")
        .arg(set);
}

int remind(const QStringList &arguments, const QString &language)
{
    const QDateTime now = vexl::Clock::instance().now();
    for (const QString &argument : arguments) {
        if (argument.startsWith(QStringLiteral("--days="))) {
            const QString today = reminder::DayName(now.date().dayOfWeek());
            if (!argument.mid(7).split(u',').contains(today)) return 0;
        } else if (argument.startsWith(QStringLiteral("--after="))) {
            const QTime after = QTime::fromString(argument.mid(8), QStringLiteral("HH:mm"));
            if (after.isValid() && now.time() < after) return 0;
        }
    }
    {
        const Journal journal(Journal::defaultPath());
        if (journal.prayedOn(now.date())) {
            SayOnStandardError(QStringLiteral("today's rosary is prayed; no reminder"));
            return 0;
        }
    }

    QDBusInterface notifications(kService, kPath, kService, QDBusConnection::sessionBus());
    if (!notifications.isValid()) {
        SayOnStandardError(QStringLiteral("no notification service answers on the session bus: %1")
                               .arg(QDBusConnection::sessionBus().lastError().message()));
        return 1;
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral(ROSARY_APP_ID));
    hints.insert(QStringLiteral("category"), QStringLiteral("presence"));
    const QString text = reminderText(mysteriesOfToday(), language);
    Waiter waiter;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.connect(kService, kPath, kService, QStringLiteral("ActionInvoked"), &waiter,
                SLOT(onAction(uint, QString)));
    bus.connect(kService, kPath, kService, QStringLiteral("NotificationClosed"), &waiter,
                SLOT(onClosed(uint, uint)));
    const QDBusReply<uint> reply =
        notifications.call(QStringLiteral("Notify"), QStringLiteral("Ruvovodi"), uint(0),
                           QStringLiteral(ROSARY_APP_ID), text, QString(),
                           QStringList{QStringLiteral("default"),
                                       QCoreApplication::translate("rosary::Reminder", "Pray the Rosary")},
                           hints, qint32(-1));
    if (!reply.isValid()) {
        SayOnStandardError(
            QStringLiteral("the notification service refused the reminder: %1").arg(reply.error().message()));
        return 1;
    }
    waiter.setId(reply.value());
    QTimer::singleShot(kLongestWaitMs, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    return 0;
}

} // namespace

bool IsRemindCommand(int argc, char **argv)
{
    return argc > 1 && std::strcmp(argv[1], "--remind") == 0;
}

int RunReminder(int argc, char **argv, const std::function<QString()> &installTranslations)
{
    QCoreApplication app(argc, argv);
    const QString language = installTranslations();
    try {
        return remind(QCoreApplication::arguments().mid(2), language);
    } catch (const vexl::Error &e) {
        SayOnStandardError(e.description());
        return 1;
    }
}

} // namespace rosary

#include "remindcommand.moc"
