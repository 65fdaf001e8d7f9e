// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/sessionsave.h"

#include "platform/app/application.h"
#include "platform/dialogs/dialogs.h"
#include "platform/errors/errors.h"
#include "platform/store/store.h"
#include "session/module1.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProgressDialog>
#include <chrono>

namespace rosary {

namespace {

using namespace std::chrono_literals;
using vexl::store::Store;

QString programTitle()
{
    const auto app = vexl::Application::current();
    return app ? app->title() : QString();
}

// Shows a wait for another program's lock for as long as one save lasts. Cancel stops the wait,
// and the save then fails as it would once the store's patience ran out.
class LockWait
{
public:
    explicit LockWait(QWidget *parent) : m_parent(parent)
    {
        Store::setWaitHook([this](std::chrono::milliseconds waited) { return onWait(waited); });
    }
    ~LockWait()
    {
        Store::setWaitHook({});
        delete m_dialog.data();
    }
    LockWait(const LockWait &) = delete;
    LockWait &operator=(const LockWait &) = delete;

private:
    bool onWait(std::chrono::milliseconds waited)
    {
        // Most locks go within moments; a dialog that flashes up would only alarm.
        if (waited < 1s) return true;
        if (!m_dialog) {
            m_dialog = new QProgressDialog(
                QCoreApplication::translate("rosary::SessionSave",
                                            "Another program is using the settings store\n%1\nThe session "
                                            "is saved as soon as it lets go.")
                    .arg(Store::instance().path()),
                QCoreApplication::translate("rosary::SessionSave", "Cancel"), 0, 0, m_parent);
            m_dialog->setWindowTitle(programTitle());
            m_dialog->setWindowModality(Qt::ApplicationModal);
            m_dialog->setMinimumDuration(0);
            m_dialog->show();
        }
        QCoreApplication::processEvents();
        return m_dialog && !m_dialog->wasCanceled();
    }

    QWidget *m_parent;
    QPointer<QProgressDialog> m_dialog;
};

} // namespace

bool SaveSessionSettings(QWidget *parent)
{
    for (;;) {
        {
            LockWait wait(parent);
            try {
                Module1::SaveSettings();
                return true;
            } catch (const vexl::Error &) {
                // Told to the user below, with the store's own reason.
                vexl::clearError();
            }
        }
        const vexl::store::Failure failure = Store::instance().lastFailure();
        QString reason =
            failure.text.isEmpty()
                ? QCoreApplication::translate("rosary::SessionSave", "the settings store cannot be written")
                : failure.text;
        reason[0] = reason[0].toUpper();
        vexl::MessageBoxRequest box;
        box.title = programTitle();
        box.icon = vexl::MsgIcon::Exclamation;
        box.buttons = vexl::MsgButtons::RetryCancel;
        box.text =
            QCoreApplication::translate("rosary::SessionSave",
                                        "The session could not be saved to the settings store\n%1\n\n%2."
                                        "\n\nRetry to try again, or Cancel to end without saving it.")
                .arg(Store::instance().path(), reason);
        if (vexl::Dialogs::instance().messageBox(box) != vexl::MsgAnswer::Retry) return false;
    }
}

} // namespace rosary
