// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Prayer Journal" window over a fixture year, reached from the Rosary menu, used with the
// keyboard, read by a screen reader's names, exporting, and showing a rosary just prayed.

#include "journal/journalexport.h"
#include "journal/reminder.h"
#include "platform/clock/clock.h"
#include "support/mainwindow.h"
#include "support/scripted_dialogs.h"
#include "windows/frmjournal.h"
#include "windows/frmmain.h"
#include "windows/translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rosary;
using vexl::testing::openMainWindow;

namespace {

const QDate kToday(2026, 3, 10); // a Tuesday

QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

class FrmJournalTest : public vexl::testing::ProgramTest
{
protected:
    FrmJournalTest() : ProgramTest(QDateTime(kToday, QTime(20, 0))) {}
    void SetUp() override
    {
        m_savedData = qgetenv("XDG_DATA_HOME");
        m_savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_data.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_data.filePath(QStringLiteral("config"))));
        vexl::Dialogs::set(m_dialogs);
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        RemoveTranslations();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ProgramTest::TearDown();
        vexl::Dialogs::set(nullptr);
        qputenv("XDG_DATA_HOME", m_savedData);
        qputenv("XDG_CONFIG_HOME", m_savedConfig);
    }

    // A year of fixture entries: the three days up to today, a run of ten days in January (the
    // longest), a Chaplet novena of which days 1, 2 and 4 were prayed, and a Luminous rosary a
    // year ago today, the first day the calendar shows.
    static void writeFixtureYear(Journal &journal)
    {
        const auto add = [&](const QDate &day, RosaryKind mode, qint16 set, const QDate &novena = {},
                             qint16 n = 0) {
            ASSERT_TRUE(journal.add({QDateTime(day, QTime(7, 15)), mode, set, 20, novena, n}));
        };
        add(kToday.addDays(-364), RosaryKind::Normal, 4);
        for (int d = 0; d < 10; ++d)
            add(QDate(2026, 1, 5).addDays(d), RosaryKind::Normal, qint16(1 + d % 3));
        const QDate novena(2025, 11, 1);
        for (int day : {1, 2, 4})
            add(novena.addDays(day - 1), RosaryKind::Chaplet, 0, novena, qint16(day));
        add(kToday.addDays(-2), RosaryKind::Prolife, 2);
        add(kToday.addDays(-1), RosaryKind::Normal, 1);
        add(kToday, RosaryKind::Normal, 3);
    }

    QTemporaryDir m_data;
    QByteArray m_savedData;
    QByteArray m_savedConfig;
    std::shared_ptr<vexl::ScriptedDialogs> m_dialogs = std::make_shared<vexl::ScriptedDialogs>();
};

// The Rosary menu's last item opens the journal of the user's data folder, with the runs, the
// totals and the novenas of what is in it.
TEST_F(FrmJournalTest, ShowsRunsTotalsAndNovenasOfTheYear)
{
    {
        Journal journal(Journal::defaultPath());
        writeFixtureYear(journal);
    }
    frmMain window;
    openMainWindow(window);
    window.mnuBegin(MenuState::JournalItem)->trigger();
    frmJournal *journal = window.journalWindow();
    ASSERT_NE(journal, nullptr);
    EXPECT_TRUE(journal->isVisible());
    EXPECT_FALSE(journal->isModal());
    EXPECT_EQ(journal->windowTitle(), QStringLiteral("Prayer Journal"));
    EXPECT_EQ(journal->lblRuns()->text(), QStringLiteral("Current run: 3 days. Longest run: 10 days."));
    EXPECT_EQ(itemsOf(journal->lstTotals()), (QStringList{
                                                 QStringLiteral("All: 17 rosaries, 340 minutes"),
                                                 QStringLiteral("Joyful Mysteries: 5"),
                                                 QStringLiteral("Sorrowful Mysteries: 4"),
                                                 QStringLiteral("Glorious Mysteries: 4"),
                                                 QStringLiteral("Luminous Mysteries: 1"),
                                                 QStringLiteral("Normal Rosary: 13"),
                                                 QStringLiteral("Prolife Rosary: 1"),
                                                 QStringLiteral("Chaplet of Divine Mercy: 3"),
                                             }));
    ASSERT_EQ(journal->lstNovenas()->count(), 1);
    EXPECT_TRUE(journal->lstNovenas()->item(0)->text().startsWith(QStringLiteral("Chaplet novena begun")));
    EXPECT_TRUE(journal->lstNovenas()->item(0)->text().endsWith(QStringLiteral("days 1, 2, 4 of 9 prayed")));
    // The calendar spans the year, today chosen.
    EXPECT_EQ(journal->calendarView()->selected(), kToday);
    EXPECT_EQ(journal->calendarView()->calendar().kindOf(kToday.addDays(-364)), DayKind::Luminous);
    // Made as short as it goes (a zoomed desktop on a low screen), the lists give up their room:
    // the calendar and its key below the days stay whole.
    journal->resize(journal->width(), 1);
    journal->layout()->activate();
    EXPECT_GE(journal->calendarView()->height(), journal->calendarView()->sizeHint().height())
        << "the calendar's key is cut";
    // Narrower than the calendar, it keeps today in sight: a click on today's square, counted from
    // the right edge, chooses today.
    JournalCalendarView *view = journal->calendarView();
    journal->resize(view->sizeHint().width() / 2, journal->height());
    journal->layout()->activate();
    ASSERT_LT(view->width(), view->sizeHint().width());
    QTest::keyClick(view, Qt::Key_Home);
    const QRectF today = view->calendar().dayRect(kToday);
    const QPointF fromRight(view->calendar().size().width() - today.center().x(), today.center().y());
    QTest::mouseClick(view, Qt::LeftButton, {},
                      QPoint(view->width() - 2 - qRound(fromRight.x()), 2 + qRound(fromRight.y())));
    EXPECT_EQ(view->selected(), kToday);
    journal->close();
    EXPECT_FALSE(journal->isVisible());
    window.close();
}

// In another language the counts take that language's plural forms (Polish says "2 różańce" but
// "40 minut"), and the sets and the novena's kind are named in it, not left in English.
TEST_F(FrmJournalTest, CountsAndNamesAreInTheWindowsLanguage)
{
    ASSERT_EQ(InstallTranslations(QLocale(QLocale::Polish, QLocale::Poland)), QStringLiteral("pl"));
    Journal store(m_data.filePath(QStringLiteral("j.sqlite3")));
    const QDate novena = kToday.addDays(-1);
    for (qint16 day : {1, 2})
        ASSERT_TRUE(store.add(
            {QDateTime(novena.addDays(day - 1), QTime(7, 15)), RosaryKind::Prolife, 1, 20, novena, day}));
    frmJournal journal(nullptr, store);
    EXPECT_EQ(journal.lblRuns()->text(), QStringLiteral("Obecna seria: 2 dni. Najdłuższa seria: 2 dni."));
    const QStringList totals = itemsOf(journal.lstTotals());
    ASSERT_EQ(totals.size(), 8);
    EXPECT_EQ(totals[0], QStringLiteral("Razem: 2 różańce, 40 minut"));
    EXPECT_EQ(totals[1], QStringLiteral("Tajemnice radosne: 2"));
    EXPECT_EQ(totals[4], QStringLiteral("Tajemnice światła: 0"));
    EXPECT_EQ(totals[6], QStringLiteral("Różaniec w obronie życia: 2"));
    ASSERT_EQ(journal.lstNovenas()->count(), 1);
    const QString line = journal.lstNovenas()->item(0)->text();
    EXPECT_TRUE(line.startsWith(QStringLiteral("Nowenna różańcowa w obronie życia rozpoczęta ")))
        << line.toStdString();
    EXPECT_TRUE(line.endsWith(QStringLiteral(": odmówione dni 1, 2 z 9"))) << line.toStdString();

    // A day's line is in Polish with the desktop's dates; the export files stay in English with ISO
    // dates, byte for byte as without a translation, for the programs that read them.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    const QLocale polish;
    EXPECT_EQ(
        journal.dayText(novena.addDays(1)),
        QStringLiteral("%1: Różaniec w obronie życia, Tajemnice radosne, 20 minut; nowenna rozpoczęta %2, "
                       "dzień 2 z 9")
            .arg(polish.toString(novena.addDays(1), QLocale::LongFormat),
                 polish.toString(novena, QLocale::LongFormat)));
    const QDateTime stamp(kToday, QTime(9, 0));
    const QByteArray csv = JournalCsv(store.entries());
    const QByteArray ics = JournalICalendar(store.entries(), stamp);
    EXPECT_EQ(EntryDescription(store.entries().first(), Wording::Export),
              QStringLiteral("Prolife rosary, Joyful Mysteries, 20 minutes; novena begun %1, day 1 of 9")
                  .arg(novena.toString(Qt::ISODate)));
    RemoveTranslations();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(csv, JournalCsv(store.entries()));
    EXPECT_EQ(ics, JournalICalendar(store.entries(), stamp));
}

// The keyboard reaches everything and the screen reader hears each day as the choice moves: the
// calendar's description and the day line say what was prayed.
TEST_F(FrmJournalTest, KeyboardAndScreenReaderReachEveryPart)
{
    Journal store(m_data.filePath(QStringLiteral("j.sqlite3")));
    writeFixtureYear(store);
    frmJournal journal(nullptr, store);
    journal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&journal));
    JournalCalendarView *calendar = journal.calendarView();
    calendar->setFocus();
    const struct
    {
        Qt::Key key;
        QDate day;
    } moves[] = {
        {Qt::Key_Up, kToday.addDays(-1)},
        {Qt::Key_Up, kToday.addDays(-2)},
        {Qt::Key_Left, kToday.addDays(-9)},
        {Qt::Key_Right, kToday.addDays(-2)},
        {Qt::Key_Down, kToday.addDays(-1)},
        {Qt::Key_Home, kToday.addDays(-364)},
        {Qt::Key_Up, kToday.addDays(-364)}, // nothing before the first day
        {Qt::Key_End, kToday},
        {Qt::Key_Down, kToday}, // nor after today
    };
    for (const auto &m : moves) {
        SCOPED_TRACE(m.day.toString(Qt::ISODate).toStdString());
        QTest::keyClick(calendar, m.key);
        EXPECT_EQ(calendar->selected(), m.day);
        EXPECT_EQ(calendar->accessibleDescription(), journal.dayText(m.day));
        EXPECT_EQ(journal.lblDay()->text(), journal.dayText(m.day));
    }
    QTest::keyClick(calendar, Qt::Key_Up);
    EXPECT_TRUE(
        journal.lblDay()->text().endsWith(QStringLiteral(": Normal rosary, Joyful Mysteries, 20 minutes")))
        << journal.lblDay()->text().toStdString();
    QTest::keyClick(calendar, Qt::Key_Up);
    QTest::keyClick(calendar, Qt::Key_Up);
    EXPECT_TRUE(journal.lblDay()->text().endsWith(QStringLiteral(": nothing recorded")));

    // Tab goes round every part that takes the keyboard, each named for a screen reader.
    QWidget *start = QApplication::focusWidget();
    QStringList reached;
    QWidget *w = start;
    do {
        QTest::keyClick(w, Qt::Key_Tab);
        w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        const auto *button = qobject_cast<QAbstractButton *>(w);
        const QString name = !w->accessibleName().isEmpty() ? w->accessibleName()
                             : button                       ? button->text()
                                                            : QString();
        EXPECT_FALSE(name.isEmpty()) << w->metaObject()->className();
        reached << name;
    } while (w != start && reached.size() < 20);
    // In the order the window reads.
    const QStringList parts{QStringLiteral("Days prayed in the past year"),
                            QStringLiteral("Totals"),
                            QStringLiteral("Novenas"),
                            QStringLiteral("Reminder time"),
                            QStringLiteral("Remind on Monday"),
                            QStringLiteral("Remind on Sunday"),
                            QStringLiteral("&Set Reminder"),
                            QStringLiteral("C&lear Reminder"),
                            QStringLiteral("&Export..."),
                            QStringLiteral("Close")};
    const qsizetype first = reached.indexOf(parts[0]);
    ASSERT_GE(first, 0) << reached.join(u'|').toStdString();
    const QStringList fromCalendar = reached.mid(first) + reached.mid(0, first);
    qsizetype previous = -1;
    for (const QString &part : parts) {
        const qsizetype at = fromCalendar.indexOf(part);
        EXPECT_GT(at, previous) << part.toStdString() << " in " << fromCalendar.join(u'|').toStdString();
        previous = at;
    }
    // Alt and the underlined letter go to the calendar and the lists.
    QTest::keyClick(&journal, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), journal.lstTotals());
    QTest::keyClick(&journal, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), calendar);
    QTest::keyClick(&journal, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), journal.lstNovenas());
    QTest::keyClick(&journal, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), journal.timReminder());
    // Each letter leads to one part only: pressed again, it stays there.
    for (int again = 0; again < 2; ++again) {
        QTest::keyClick(&journal, Qt::Key_T, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), journal.lstTotals());
    }
}

// Export writes the file the user chooses, as CSV or iCalendar by its name; a file that cannot be
// written is told, and the journal stays as it was.
TEST_F(FrmJournalTest, ExportWritesTheChosenFile)
{
    Journal store(m_data.filePath(QStringLiteral("j.sqlite3")));
    writeFixtureYear(store);
    frmJournal journal(nullptr, store);
    const QString csv = m_data.filePath(QStringLiteral("out.csv"));
    const QString ics = m_data.filePath(QStringLiteral("out.ics"));
    m_dialogs->pushFile(vexl::FileDialogAnswer{csv, 0});
    m_dialogs->pushFile(vexl::FileDialogAnswer{ics, 0});
    m_dialogs->pushFile(std::nullopt);
    for (int i = 0; i < 3; ++i)
        journal.cmdExport()->click();
    ASSERT_EQ(m_dialogs->fileRequests().size(), 3u);
    EXPECT_EQ(m_dialogs->fileRequests()[0].kind, vexl::FileDialogRequest::Kind::Save);
    EXPECT_TRUE(m_dialogs->fileRequests()[0].filter.contains(QStringLiteral("*.ics")));
    EXPECT_TRUE(QFileInfo(m_dialogs->fileRequests()[0].initialFolder).isDir());
    const auto contents = [](const QString &path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    };
    EXPECT_EQ(contents(csv), JournalCsv(store.entries()));
    EXPECT_EQ(contents(ics), JournalICalendar(store.entries(), vexl::Clock::instance().now()));
    EXPECT_TRUE(m_dialogs->requests().empty()) << "no complaint";

    EXPECT_FALSE(journal.exportTo(m_data.filePath(QStringLiteral("no/such/folder/out.csv"))));
    ASSERT_EQ(m_dialogs->requests().size(), 1u);
    EXPECT_TRUE(m_dialogs->requests()[0].text.contains(QStringLiteral("no/such/folder/out.csv")));
    EXPECT_EQ(store.entries().size(), 17);
}

// The reminder's time and days are set from the window, shown again when it opens next, and
// cleared; what the reminder does now is said under them.
TEST_F(FrmJournalTest, TheDailyReminderIsSetShownAndCleared)
{
    Journal store(m_data.filePath(QStringLiteral("j.sqlite3")));
    {
        frmJournal journal(nullptr, store);
        EXPECT_EQ(journal.lblReminder()->text(), QStringLiteral("No reminder is set."));
        journal.cmdSetReminder()->click();
        EXPECT_EQ(journal.lblReminder()->text(), QStringLiteral("Choose a time and at least one day."));
        EXPECT_EQ(reminder::CurrentWay(), reminder::Way::None);

        journal.timReminder()->setTime(QTime(6, 30));
        journal.chkDay(0)->setChecked(true);
        journal.chkDay(4)->setChecked(true);
        journal.cmdSetReminder()->click();
        EXPECT_NE(reminder::CurrentWay(), reminder::Way::None);
        ReminderChoice expected;
        expected.time = QTime(6, 30);
        expected.days[0] = expected.days[4] = true;
        EXPECT_EQ(reminder::Current(), expected);
        // Here no systemd user instance runs timers, unless the test runs in a desktop session.
        if (reminder::CurrentWay() == reminder::Way::Autostart) {
            EXPECT_TRUE(journal.lblReminder()->text().contains(QStringLiteral("need a session manager")));
        }
    }
    {
        frmJournal journal(nullptr, store);
        EXPECT_EQ(journal.timReminder()->time(), QTime(6, 30));
        for (int day = 0; day < 7; ++day)
            EXPECT_EQ(journal.chkDay(day)->isChecked(), day == 0 || day == 4) << day;
        EXPECT_NE(journal.lblReminder()->text(), QStringLiteral("No reminder is set."));
        journal.cmdClearReminder()->click();
        EXPECT_EQ(journal.lblReminder()->text(), QStringLiteral("No reminder is set."));
        EXPECT_FALSE(journal.chkDay(0)->isChecked());
    }
    EXPECT_EQ(reminder::CurrentWay(), reminder::Way::None);
}

// A rosary prayed in the main window to its end is in the journal the window shows next.
TEST_F(FrmJournalTest, ARosaryPrayedInTheWindowIsShownNext)
{
    frmMain window;
    openMainWindow(window);
    window.mnuBegin(MenuState::JournalItem)->trigger();
    EXPECT_EQ(window.journalWindow()->lblRuns()->text(),
              QStringLiteral("Current run: 0 days. Longest run: 0 days."));
    window.journalWindow()->hide();

    QTimer answer; // the closing prayers
    answer.setInterval(0);
    QObject::connect(&answer, &QTimer::timeout, &answer, [] {
        if (auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget())) modal->accept();
    });
    answer.start();
    window.mnuBegin(0)->trigger();
    while (!window.engine().Finished())
        window.mnuPrayer(0)->trigger();
    answer.stop();

    window.mnuBegin(MenuState::JournalItem)->trigger();
    EXPECT_EQ(window.journalWindow()->lblRuns()->text(),
              QStringLiteral("Current run: 1 day. Longest run: 1 day."));
    EXPECT_EQ(window.journal().entries().size(), 1);
    EXPECT_EQ(window.journal().path(), m_data.path() + QStringLiteral("/rosary/journal.sqlite3"));
    window.close();
}

} // namespace
