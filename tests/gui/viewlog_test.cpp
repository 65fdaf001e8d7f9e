// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/clock/clock.h"
#include "platform/errors/errors.h"
#include "support/fixtures.h"
#include "vexl/cerr.h"
#include "vexl/frmdummy.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vexl;

namespace {

QByteArray contents(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// What the log window showed while it was up, and whether it was the modal one.
struct Seen
{
    bool modal = false;
    QString caption;
    QString text;
    QByteArray fileWhileShown;
    // The widths of the header's two lines as the window draws them.
    int headerWidth = 0;
    int underlineWidth = -1;
};

class ViewLogWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vexl::testing::initLibrary();
        clearError();
        Clock::set(std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 13), QTime(16, 45, 3))));
        m_file = m_dir.filePath(QStringLiteral("window.log"));
        err.setLogfile(m_file);
        currentError().number = 76;
        currentError().source = QStringLiteral("frmMain.Form_Load");
        err.Push(QStringLiteral("reading the settings"));
        err.WriteLog();
    }
    void TearDown() override
    {
        err.setLogfile(QString());
        Clock::set(nullptr);
    }

    // Runs ViewLog with the window's content noted, and the window closed, once it is up.
    Seen viewInWindow(bool purge)
    {
        Seen seen;
        QTimer::singleShot(0, qApp, [&] {
            QWidget *w = QApplication::activeModalWidget();
            frmDummy &log = frmDummy::instance();
            seen.modal = w == &log;
            seen.caption = log.windowTitle();
            seen.text = log.Text1()->toPlainText();
            seen.fileWhileShown = contents(m_file);
            const QFont font = log.Text1()->font();
            const QStringList lines = seen.text.split(u'\n');
            const QFontMetrics metrics(font);
            seen.headerWidth = metrics.horizontalAdvance(lines.value(0));
            seen.underlineWidth = metrics.horizontalAdvance(lines.value(1));
            log.close();
        });
        err.ViewLog(purge);
        return seen;
    }

    QTemporaryDir m_dir;
    QString m_file;
    CErr err;
};

TEST_F(ViewLogWindow, ShowsTheLogInTheHiddenWindowModallyThenPurges)
{
    const QByteArray entry = "13 Dec 2026 16:45 - Erl:  0 ; Number:  76 ; Description: \"Path not found\"\r\n"
                             "Source: frmMain.Form_Load; Program context: \"reading the settings\"\r\n\r\n";
    for (bool purge : {false, true}) {
        const Seen seen = viewInWindow(purge);
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.caption, QStringLiteral("Error log file ") + m_file);
        EXPECT_EQ(seen.text,
                  QStringLiteral("Log file: ") + m_file + u'\n' + QString(10 + m_file.size(), u'=') + u'\n' +
                      QString::fromLatin1(entry).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(seen.fileWhileShown, entry) << "purged only after the window closed";
        // In the fixed face the line of "=" is exactly as wide as the line it underlines.
        EXPECT_EQ(seen.underlineWidth, seen.headerWidth);
        EXPECT_FALSE(frmDummy::instance().isVisible());
    }
    EXPECT_EQ(contents(m_file), QByteArray());
    // The window keeps its text after it is closed; the caption follows the log's name.
    err.setLogfile(QString());
    const Seen none = viewInWindow(false);
    EXPECT_EQ(none.text, QStringLiteral("No error log file specified."));
    EXPECT_EQ(none.caption, QStringLiteral("Error log file ") + m_file);
}

} // namespace
