// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows on a desktop: a private X server of a small screen (1024x600) with openbox, which
// frames a window only after it is shown and has the last word on where it goes. The test program
// runs itself again on that display for the cases of UnderAWindowManager; run by themselves (without
// the display) those cases are skipped.

#include "platform/app/application.h"
#include "platform/clock/clock.h"
#include "platform/desktop/windowsystem.h"
#include "platform/help/helpengine.h"
#include "platform/store/store.h"
#include "platform/ui/helpwindow.h"
#include "platform/ui/qthelpengine.h"
#include "session/identity.h"
#include "session/module1.h"
#include "support/fixtures.h"
#include "support/sequence_random.h"
#include "windows/frmextra.h"
#include "windows/frmmain.h"
#include "windows/frmpic.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <gtest/gtest.h>

namespace rosary {
namespace {

const char *const kInner = "VEXL_DESKTOP_DISPLAY";

bool onDesktop()
{
    return qEnvironmentVariableIsSet(kInner) && QGuiApplication::platformName() == QStringLiteral("xcb");
}

// Waits for what the window manager does in its own time.
bool eventually(const std::function<bool()> &condition)
{
    return QTest::qWaitFor(condition, 10000);
}

std::string frameText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class UnderAWindowManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!onDesktop()) GTEST_SKIP() << "runs on the private desktop of Desktop.WindowsBehave";
        Module1::Options = {};
    }
    void TearDown() override
    {
        if (!m_started) return;
        Module1::ReleaseLibraryObjects();
        vexl::Random::set(nullptr);
        vexl::Clock::set(nullptr);
    }

    // The program's library on a fixed day with fixed random numbers and no stored session.
    void startProgram()
    {
        vexl::Clock::set(std::make_shared<vexl::FixedClock>(QDateTime(QDate(2023, 3, 15), QTime(9, 30))));
        vexl::Random::set(std::make_shared<vexl::SequenceRandom>(std::vector<double>{0.3}));
        Module1::StartLibrary(std::make_shared<vexl::Application>(programIdentity()));
        Module1::Settings = {};
        m_started = true;
    }

    // Steps the window larger until a step changes nothing, checking after each step that the
    // window, frame included, is inside `area`; the zoom it ends at.
    static qint16 stepLargerWhileItFits(frmMain &window, const QRect &area)
    {
        qint16 last = 0;
        while (last != Module1::Options.zoom) {
            last = Module1::Options.zoom;
            window.mnuWindow(MenuState::LargerItem)->trigger();
            SCOPED_TRACE(Module1::Options.zoom);
            eventually([&] { return area.contains(window.frameGeometry()); });
            EXPECT_TRUE(area.contains(window.frameGeometry()))
                << frameText(window.frameGeometry()) << " on " << frameText(area);
        }
        return last;
    }

private:
    bool m_started = false;
};

// The first display of a prayer in a run has the outer size its layout asks, as every later one
// does: the frame comes from the window manager after the window is shown, and the window gives it
// room inside that size rather than growing by it.
TEST_F(UnderAWindowManager, APrayerWindowHasItsSizeFromTheFirstDisplayOn)
{
    frmExtra extra;
    extra.setWindowTitle(QStringLiteral("Fatima Prayer I"));
    const QString text =
        QStringLiteral("O my Jesus, forgive us our sins, save us from the fires of hell;\r\n"
                       "lead all souls to Heaven, especially those in most need of Thy mercy.");
    int checked = 0;
    for (int display = 0; display < 2; ++display) {
        SCOPED_TRACE(display);
        FillCompanionWindow(extra, text);
        // Not on screen yet: the frame has no margins, the outer size is the size asked for.
        const QSize asked = extra.frameGeometry().size();
        bool framed = false;
        QSize outer;
        QTimer::singleShot(0, &extra, [&] {
            // Qt reads the frame's margins again only after a configure event, so now and then it
            // never learns of a frame the window manager added a moment after that event; with
            // no margins known there is nothing to give room to, and nothing to check.
            framed = eventually([&] { return extra.frameGeometry() != extra.geometry(); });
            if (framed) eventually([&] { return extra.frameGeometry().size() == asked; });
            outer = extra.frameGeometry().size();
            extra.Command1()->click();
        });
        ResizeForm(extra, text, true);
        checked += framed;
        if (framed) {
            EXPECT_EQ(outer, asked) << "asked " << asked.width() << "x" << asked.height() << ", framed "
                                    << outer.width() << "x" << outer.height();
        }
    }
    EXPECT_GT(checked, 0);
}

// The help window fits the screen's free area, frame included: at its usual size on a small screen,
// and from a place kept on a larger screen.
TEST_F(UnderAWindowManager, TheHelpWindowFitsTheScreen)
{
    QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QString helpFile = QStringLiteral(VEXL_HELP_FIXTURE);
    for (const QRect kept : {QRect(), QRect(-60, 300, 1500, 900)}) {
        SCOPED_TRACE(kept.width());
        if (!kept.isNull()) {
            QByteArray bytes(20, '\0');
            const qint32 f[5] = {kept.x(), kept.y(), kept.width(), kept.height(), 0};
            for (int i = 0; i < 5; ++i)
                qToLittleEndian<qint32>(f[i], bytes.data() + 4 * i);
            vexl::store::Store &store = vexl::store::Store::instance();
            ASSERT_TRUE(store.createKey(vexl::store::Root::CurrentUser, QStringLiteral("Software\\VEXL")));
            ASSERT_TRUE(store.setValue(vexl::store::Root::CurrentUser, QStringLiteral("Software\\VEXL"),
                                       QStringLiteral("HelpWindow"), vexl::store::ValueType::Binary, bytes));
        }
        vexl::QtHelpEngine engine;
        ASSERT_TRUE(engine.winHelp(0, helpFile, vexl::HELP_FINDER, vexl::HelpData::number(0)));
        vexl::HelpWindow *help = engine.window(helpFile);
        ASSERT_TRUE(help);
        // The frame, once the toolkit learns of it (see the prayer window's case).
        eventually([&] { return help->frameGeometry() != help->geometry(); });
        EXPECT_TRUE(area.contains(help->frameGeometry()))
            << help->frameGeometry().x() << "," << help->frameGeometry().y() << " "
            << help->frameGeometry().width() << "x" << help->frameGeometry().height();
        EXPECT_TRUE(engine.winHelp(0, helpFile, vexl::HELP_QUIT, vexl::HelpData::number(0)));
    }
}

// The main window and the greeting picture stay whole on a small screen: a zoom and a place stored
// on a larger screen come down to what fits at the next start, and the larger zoom steps stop where
// the window would no longer fit.
TEST_F(UnderAWindowManager, ZoomAndStoredPlacesKeepTheWindowsOnTheScreen)
{
    startProgram();
    // 300%, and the 1603x941 window it made on a 1366x768 screen, its frame's place stored negative.
    ASSERT_TRUE(vexl::testing::storeDefault(QStringLiteral("zoom"), vexl::store::ValueType::Number,
                                            QByteArray::fromHex("2c010000")));
    ASSERT_TRUE(vexl::testing::storeDefault(QStringLiteral("windowstates"), vexl::store::ValueType::Binary,
                                            EncodeWindowRecord({-120, -450, 24045, 14115, 0}).toLatin1() +
                                                QByteArray(40, '\0')));
    Module1::LoadSettings();
    ASSERT_EQ(Module1::Options.zoom, 300);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    frmMain window;
    QRect greeting;
    QTimer::singleShot(0, &window, [&] {
        auto *picture = qobject_cast<frmPic *>(QApplication::activeModalWidget());
        if (!picture) return;
        eventually([&] { return picture->frameGeometry() != picture->geometry(); });
        // A loaded window manager may report the frame before it has put the window in its place.
        eventually([&] { return area.contains(picture->frameGeometry()); });
        greeting = picture->frameGeometry();
        picture->close();
    });
    window.show();
    EXPECT_TRUE(area.contains(greeting)) << frameText(greeting);
    EXPECT_LT(Module1::Options.zoom, 300);
    eventually([&] { return window.frameGeometry() != window.geometry(); });
    EXPECT_TRUE(area.contains(window.frameGeometry())) << frameText(window.frameGeometry());

    const qint16 last = stepLargerWhileItFits(window, area);
    EXPECT_GE(last, 150) << "larger steps until it would not fit";
    EXPECT_LT(last, 300);
    window.close();
}

// The progress line makes the window taller: the larger zoom steps stop where the window with the
// line would no longer fit.
TEST_F(UnderAWindowManager, WithTheProgressLineTheLargerStepsStillFit)
{
    startProgram();
    Module1::Options.showProgress = true;
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();

    frmMain window;
    QTimer::singleShot(0, &window, [] {
        if (auto *picture = qobject_cast<frmPic *>(QApplication::activeModalWidget())) picture->close();
    });
    window.show();
    window.mnuBegin(MenuState::NormalItem)->trigger();
    ASSERT_TRUE(window.lblProgress()->isVisible());
    eventually([&] { return window.frameGeometry() != window.geometry(); });
    EXPECT_GT(stepLargerWhileItFits(window, area), Preferences::NormalZoom);
    window.close();
}

// Turned on at the largest zoom that fit without it, the progress line would push the window past
// the screen's bottom: the zoom comes down to what fits with the line, as at start-up.
TEST_F(UnderAWindowManager, TheProgressLineTurnedOnAtTheLargestZoomStillFits)
{
    startProgram();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    frmMain window;
    QTimer::singleShot(0, &window, [] {
        if (auto *picture = qobject_cast<frmPic *>(QApplication::activeModalWidget())) picture->close();
    });
    window.show();
    window.mnuBegin(MenuState::NormalItem)->trigger();
    eventually([&] { return window.frameGeometry() != window.geometry(); });
    const qint16 largest = stepLargerWhileItFits(window, area);
    window.mnuWindow(MenuState::ShowProgressItem)->trigger();
    ASSERT_TRUE(window.lblProgress()->isVisible());
    eventually([&] { return area.contains(window.frameGeometry()); });
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << frameText(window.frameGeometry()) << " on " << frameText(area) << " at " << Module1::Options.zoom;
    EXPECT_LE(Module1::Options.zoom, largest);
    window.close();
}

// Starts a private X server and openbox, and runs this program's UnderAWindowManager cases on it.
class Desktop
{
public:
    Desktop()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty()) return;
        // The server picks a free display itself and writes its number once it takes connections.
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1024x600x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        QByteArray number;
        if (!m_server.waitForStarted() || !QTest::qWaitFor(
                                              [&] {
                                                  number += m_server.readAllStandardOutput();
                                                  return number.contains('\n') ||
                                                         m_server.state() == QProcess::NotRunning;
                                              },
                                              20000))
            return;
        bool ok = false;
        const int d = number.trimmed().toInt(&ok);
        if (!ok) return;
        m_display = QStringLiteral(":%1").arg(d);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        m_wm.setProcessEnvironment(env);
        m_wm.start(openbox, {});
        // Windows mapped before openbox manages the screen would be adopted late.
        qputenv("DISPLAY", m_display.toLatin1());
        if (!m_wm.waitForStarted() ||
            !QTest::qWaitFor([] { return vexl::WindowSystem::instance().hasWindowManager(); }, 20000))
            m_display.clear();
    }
    ~Desktop()
    {
        for (QProcess *p : {&m_wm, &m_server}) {
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                p->waitForFinished(5000);
            }
        }
    }
    bool running() const { return !m_display.isEmpty(); }
    const QString &display() const { return m_display; }

private:
    QString m_display;
    QProcess m_server;
    QProcess m_wm;
};

TEST(Desktop, WindowsBehave)
{
    if (onDesktop()) GTEST_SKIP() << "the inner run";
    Desktop desktop;
    if (!desktop.running()) GTEST_SKIP() << "needs Xvfb and openbox";
    QProcess inner;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), desktop.display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QString::fromLatin1(kInner), desktop.display());
    inner.setProcessEnvironment(env);
    inner.setProcessChannelMode(QProcess::MergedChannels);
    inner.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=UnderAWindowManager.*")});
    ASSERT_TRUE(inner.waitForStarted());
    ASSERT_TRUE(inner.waitForFinished(300000));
    const QByteArray output = inner.readAll();
    EXPECT_EQ(inner.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(inner.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ]")) << output.toStdString();
    EXPECT_FALSE(output.contains("SKIPPED")) << output.toStdString();
}

} // namespace
} // namespace rosary
