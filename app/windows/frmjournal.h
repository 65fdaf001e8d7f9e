// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "journal/calendarpicture.h"
#include "journal/journal.h"

#include <QDialog>
#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTimeEdit;

namespace rosary {

// The calendar picture of the journal window: a day is chosen with the arrow keys (up and down a
// day, left and right a week, Home and End the first day and today) or a click, and what was
// prayed on it is its accessible description, so a screen reader tells it as the choice moves.
class JournalCalendarView : public QWidget
{
    Q_OBJECT
public:
    explicit JournalCalendarView(QWidget *parent = nullptr);

    // Shows `calendar`, today chosen.
    void setCalendar(JournalCalendar calendar);
    const JournalCalendar &calendar() const { return m_calendar; }
    QDate selected() const { return m_selected; }
    // Chooses `day` when the picture shows it.
    void select(const QDate &day);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void selectedChanged(const QDate &day);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Where the picture's top left corner is drawn.
    QPointF origin() const;

    JournalCalendar m_calendar;
    QDate m_selected;
};

// "Prayer Journal": the past year as a calendar of the days prayed, the current and the longest
// run of days, the totals by set of mysteries and by mode, the novenas with their days, and the
// export of the whole journal. Reused: closing hides it.
class frmJournal : public QDialog
{
    Q_OBJECT
public:
    frmJournal(QWidget *parent, Journal &journal);

    // Reads the journal again, as of today by the program's clock.
    void refresh();
    // Writes the whole journal to `path`: iCalendar for a name ending in .ics, CSV otherwise. A
    // failure is told to the user; false then.
    bool exportTo(const QString &path);
    // "Export...": asks for the file, then exportTo.
    void cmdExport_Click();
    // The daily reminder: "Set Reminder" writes it for the time and days chosen, "Clear Reminder"
    // removes it; the line under them says what it does now.
    void cmdSetReminder_Click();
    void cmdClearReminder_Click();

    JournalCalendarView *calendarView() const { return m_calendar; }
    QLabel *lblDay() const { return m_lblDay; }
    QLabel *lblRuns() const { return m_lblRuns; }
    QListWidget *lstTotals() const { return m_lstTotals; }
    QListWidget *lstNovenas() const { return m_lstNovenas; }
    QPushButton *cmdExport() const { return m_cmdExport; }
    QTimeEdit *timReminder() const { return m_timReminder; }
    // Monday first.
    QCheckBox *chkDay(int day) const { return m_chkDays[size_t(day)]; }
    QPushButton *cmdSetReminder() const { return m_cmdSetReminder; }
    QPushButton *cmdClearReminder() const { return m_cmdClearReminder; }
    QLabel *lblReminder() const { return m_lblReminder; }
    // What the calendar says of `day`: "Tuesday, 10 March 2026: Normal rosary, Joyful Mysteries,
    // 20 minutes".
    QString dayText(const QDate &day) const;

private:
    void showDay(const QDate &day);
    void showReminder();

    Journal &m_journal;
    QList<JournalEntry> m_entries;
    JournalCalendarView *m_calendar;
    QLabel *m_lblDay;
    QLabel *m_lblRuns;
    QListWidget *m_lstTotals;
    QListWidget *m_lstNovenas;
    QPushButton *m_cmdExport;
    QTimeEdit *m_timReminder;
    std::array<QCheckBox *, 7> m_chkDays{};
    QPushButton *m_cmdSetReminder;
    QPushButton *m_cmdClearReminder;
    QLabel *m_lblReminder;
};

} // namespace rosary
