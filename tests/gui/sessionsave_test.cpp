// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exit save as the user meets it: a wait shown while another program holds the store, and
// a message with Retry and Cancel when the session cannot be saved.
#include "platform/app/application.h"
#include "platform/dialogs/dialogs.h"
#include "platform/store/store.h"
#include "session/identity.h"
#include "session/module1.h"
#include "support/fixtures.h"
#include "support/storeprocess.h"
#include "windows/sessionsave.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>

using namespace rosary;

namespace {

// Answers each message box with what the test's action says, after recording it.
class ActingDialogs : public vexl::Dialogs
{
public:
    // The action is given the 1-based number of the box being answered, so a test can answer the
    // first box differently from later ones.
    explicit ActingDialogs(std::function<vexl::MsgAnswer(int)> act) : m_act(std::move(act)) {}
    // The request is recorded before the action runs, so requests.size() is the box's number: 1
    // for the first box, 3 for the third.
    vexl::MsgAnswer messageBox(const vexl::MessageBoxRequest &request) override
    {
        requests.push_back(request);
        return m_act(int(requests.size()));
    }
    std::vector<vexl::MessageBoxRequest> requests;

private:
    std::function<vexl::MsgAnswer(int)> m_act;
};

// TearDown clears the installed dialogs and releases the library objects, so each test starts a
// fresh program.
class SessionSaveTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        vexl::Dialogs::set(nullptr);
        Module1::ReleaseLibraryObjects();
    }
    void startProgram()
    {
        Module1::StartLibrary(std::make_shared<vexl::Application>(programIdentity()));
        Module1::LoadSettings();
        // This differs from the "before" that lockedStore writes, so storedIntention shows whether
        // this session reached the store.
        Module1::Settings.Intention = QStringLiteral("for the sick");
    }
    // The returned pointer is shared with the global dialogs, so the test can still read the
    // recorded requests after the save returns.
    std::shared_ptr<ActingDialogs> answer(std::function<vexl::MsgAnswer(int)> act)
    {
        auto dialogs = std::make_shared<ActingDialogs>(std::move(act));
        vexl::Dialogs::set(dialogs);
        return dialogs;
    }
    // The session "before" in a store whose write lock another program holds for the given time.
    pid_t lockedStore(int milliseconds)
    {
        EXPECT_TRUE(
            vexl::testing::storeDefault(QStringLiteral("Intention"), vexl::store::ValueType::Text, "before"));
        vexl::store::Store::reset(); // no connection may cross fork()
        // The returned pid belongs to a child process that each caller must reap with waitpid,
        // after killing it if it still holds the lock.
        const pid_t holder = vexl::testing::holdWriteLock(m_store.path(), milliseconds);
        EXPECT_GT(holder, 0);
        // The program starts only after the fork, so its store connection is opened in this
        // process alone.
        startProgram();
        return holder;
    }
    QString storedIntention()
    {
        const auto value = vexl::testing::storedDefault(QStringLiteral("Intention"));
        // This gives an empty string when nothing is stored under the name.
        return value ? QString::fromUtf8(value->data) : QString();
    }

    vexl::testing::TempStore m_store;
};

TEST_F(SessionSaveTest, ARefusedSaveNamesTheStoreAndTheReasonAndRetrySavesOnceItCan)
{
    vexl::testing::BlockedStore blocked;
    vexl::testing::StderrCapture quiet; // the store reports the refusal there
    startProgram();
    // The first box unblocks the store and answers Retry, so the second attempt succeeds and
    // exactly one box is shown.
    const auto dialogs = answer([&](int) {
        blocked.unblock();
        return vexl::MsgAnswer::Retry;
    });
    EXPECT_TRUE(SaveSessionSettings(nullptr));
    quiet.text();
    ASSERT_EQ(dialogs->requests.size(), 1u);
    const vexl::MessageBoxRequest &box = dialogs->requests[0];
    EXPECT_EQ(box.buttons, vexl::MsgButtons::RetryCancel);
    EXPECT_EQ(box.title, QStringLiteral("RAZIVIRI60"));
    EXPECT_TRUE(box.text.contains(blocked.path())) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains(QStringLiteral("unable to open"), Qt::CaseInsensitive))
        << box.text.toStdString();
    EXPECT_EQ(storedIntention(), QStringLiteral("for the sick"));
}

TEST_F(SessionSaveTest, CancelEndsWithoutTheSessionOnceTheUserWasTold)
{
    vexl::testing::BlockedStore blocked;
    vexl::testing::StderrCapture quiet; // the store reports the refusal there
    startProgram();
    // The store is never unblocked, so every Retry fails again. Boxes 1 and 2 answer Retry and box
    // 3 answers Cancel, which makes three boxes in all and a failed save.
    const auto dialogs =
        answer([](int n) { return n < 3 ? vexl::MsgAnswer::Retry : vexl::MsgAnswer::Cancel; });
    EXPECT_FALSE(SaveSessionSettings(nullptr));
    quiet.text();
    EXPECT_EQ(dialogs->requests.size(), 3u);
}

// Watches for the wait dialog from the event loop the wait runs.
struct WaitWatcher
{
    // SaveSessionSettings blocks the test, so the check has to run from a timer. Every 20 ms the
    // timer scans the top-level widgets for a visible progress dialog from the wait's own event
    // loop.
    explicit WaitWatcher(bool cancel)
    {
        QObject::connect(&timer, &QTimer::timeout, &timer, [this, cancel] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *progress = qobject_cast<QProgressDialog *>(w); progress && progress->isVisible()) {
                    // Each tick overwrites this, so it keeps the label of the last visible wait
                    // dialog.
                    shown = progress->labelText();
                    if (cancel) progress->cancel();
                }
        });
        timer.start(20);
    }
    QTimer timer;
    QString shown;
};

TEST_F(SessionSaveTest, AnotherProgramsLockShowsAWaitAndTheSessionIsSavedWhenItLetsGo)
{
    // The holder lets go after 2.5 s, so the save can outwait it. Any message box would answer
    // Cancel and fail the save, so none must appear.
    const pid_t holder = lockedStore(2500);
    ASSERT_GT(holder, 0);
    const auto dialogs = answer([](int) { return vexl::MsgAnswer::Cancel; });
    WaitWatcher watcher(false);
    EXPECT_TRUE(SaveSessionSettings(nullptr));
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(dialogs->requests.empty());
    EXPECT_TRUE(watcher.shown.contains(m_store.path())) << watcher.shown.toStdString();
    EXPECT_EQ(storedIntention(), QStringLiteral("for the sick"));
}

TEST_F(SessionSaveTest, CancellingTheWaitFallsBackToTheMessageAndKeepsTheStoredSession)
{
    // A lock held for 20 s is still held when the watcher cancels on its first tick.
    const pid_t holder = lockedStore(20000);
    ASSERT_GT(holder, 0);
    const auto dialogs = answer([](int) { return vexl::MsgAnswer::Cancel; });
    WaitWatcher watcher(true);
    EXPECT_FALSE(SaveSessionSettings(nullptr));
    // The cancelled wait returns before the holder lets go, so the holder is killed before it is
    // reaped.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_FALSE(watcher.shown.isEmpty());
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_TRUE(dialogs->requests[0].text.contains(QStringLiteral("write lock")))
        << dialogs->requests[0].text.toStdString();
    EXPECT_EQ(storedIntention(), QStringLiteral("before"));
}

} // namespace
