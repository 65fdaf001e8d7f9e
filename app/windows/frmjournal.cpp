// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmjournal.h"

#include "journal/journalexport.h"
#include "journal/journalstats.h"
#include "journal/reminder.h"
#include "platform/app/application.h"
#include "platform/clock/clock.h"
#include "platform/dialogs/dialogs.h"
#include "windows/translations.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace rosary {

namespace {

// A count with its noun. A translation gives every plural form its language has (Polish has three);
// English, the language of the sources, has no catalogue, so its two forms are chosen here.
QString counted(int n, const QString &translated, const char *one, const char *many)
{
    // Without an installed language the translated text would read "3 day(s)", so English picks
    // its own form here: n = 1 gives "1 day", n = 3 gives "3 days"; with a language installed its
    // catalogue's plural form is used as it stands.
    if (!InstalledLanguage().isEmpty()) return translated;
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? one : many));
}

} // namespace

// The view starts on today with no recorded kinds, so it has a calendar to size and paint before
// the window calls setCalendar.
JournalCalendarView::JournalCalendarView(QWidget *parent)
    : QWidget(parent), m_calendar(QDate::currentDate(), {})
{
    // Strong focus lets the picture take both Tab and clicks, which the arrow-key navigation and
    // the focus-only outline need.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Days prayed in the past year"));
}

// The selection is cleared first and today is selected last, so selectedChanged fires once the new
// calendar is in place; updateGeometry is needed because the size hint follows the calendar's
// size.
void JournalCalendarView::setCalendar(JournalCalendar calendar)
{
    m_calendar = std::move(calendar);
    m_selected = QDate();
    updateGeometry();
    select(m_calendar.today());
}

void JournalCalendarView::select(const QDate &day)
{
    // A day the picture does not show is refused, so the selection is always a shown day or none:
    // an arrow key past the first day or past today does nothing.
    if (m_calendar.dayRect(day).isEmpty()) return;
    m_selected = day;
    update();
    Q_EMIT selectedChanged(day);
}

QSize JournalCalendarView::sizeHint() const
{
    // Two pixels on each side, the margin origin() gives the picture when there is room.
    return m_calendar.size().toSize() + QSize(4, 4);
}

// The picture is drawn at one size: made short by a low or zoomed screen it would lose its key, so
// the lists below give up their height instead (they scroll). Its width may still give way, as
// before, so that the window is never wider than the screen.
QSize JournalCalendarView::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

QPointF JournalCalendarView::origin() const
{
    // Narrower than the picture (a zoomed desktop on a small screen), the oldest weeks go out of
    // sight on the left, not the latest ones and today on the right.
    return QPointF(std::min(2.0, width() - 2 - m_calendar.size().width()), 2);
}

void JournalCalendarView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.translate(origin());
    // The outline of the chosen day shows only while the picture has the keyboard, as a focus
    // frame would.
    m_calendar.paint(painter, palette().color(QPalette::WindowText),
                     hasFocus() ? std::optional<QDate>(m_selected) : std::nullopt);
}

void JournalCalendarView::keyPressEvent(QKeyEvent *event)
{
    // Up and Down step one day, Left and Right a whole week; select refuses any step that leaves
    // the picture.
    int days = 0;
    switch (event->key()) {
    case Qt::Key_Up:
        days = -1;
        break;
    case Qt::Key_Down:
        days = 1;
        break;
    case Qt::Key_Left:
        days = -7;
        break;
    case Qt::Key_Right:
        days = 7;
        break;
    case Qt::Key_Home:
        select(m_calendar.first());
        return;
    case Qt::Key_End:
        select(m_calendar.today());
        return;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    select(m_selected.addDays(days));
}

void JournalCalendarView::mousePressEvent(QMouseEvent *event)
{
    // The click is moved into the picture's coordinates, as paintEvent translates them; the view
    // takes the keyboard even when the click falls between days.
    if (const auto day = m_calendar.dayAt(event->position() - origin())) select(*day);
    setFocus(Qt::MouseFocusReason);
}

// The journal is held by reference and is read again at every refresh and export, so it has to
// outlive the window.
frmJournal::frmJournal(QWidget *parent, Journal &journal)
    : QDialog(parent), m_journal(journal), m_calendar(new JournalCalendarView(this)),
      m_lblDay(new QLabel(this)), m_lblRuns(new QLabel(this)), m_lstTotals(new QListWidget(this)),
      m_lstNovenas(new QListWidget(this)), m_cmdExport(new QPushButton(tr("&Export..."), this)),
      m_timReminder(new QTimeEdit(this)), m_cmdSetReminder(new QPushButton(tr("&Set Reminder"), this)),
      m_cmdClearReminder(new QPushButton(tr("C&lear Reminder"), this)), m_lblReminder(new QLabel(this))
{
    setObjectName(QStringLiteral("frmJournal"));
    setWindowTitle(tr("Prayer Journal"));
    // Not modal: the window stays open beside the program's main window, and Close only hides it.
    setModal(false);

    auto *days = new QLabel(tr("&Days prayed in the past year:"), this);
    days->setBuddy(m_calendar);
    m_lblDay->setAccessibleName(tr("Day chosen"));
    m_lblDay->setWordWrap(true);
    m_lblRuns->setAccessibleName(tr("Runs of days"));
    auto *totals = new QLabel(tr("&Totals:"), this);
    totals->setBuddy(m_lstTotals);
    m_lstTotals->setAccessibleName(tr("Totals"));
    auto *novenas = new QLabel(tr("&Novenas:"), this);
    novenas->setBuddy(m_lstNovenas);
    m_lstNovenas->setAccessibleName(tr("Novenas"));
    // Long lines wrap instead of widening the lists, so the window keeps to the width the calendar
    // gives it.
    for (QListWidget *list : {m_lstTotals, m_lstNovenas}) {
        list->setWordWrap(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    m_cmdExport->setAccessibleDescription(tr("Writes the whole journal to a CSV or iCalendar file"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->addButton(m_cmdExport, QDialogButtonBox::ActionRole);

    // The daily reminder: a time, the days, and what is set now.
    auto *reminder = new QGroupBox(tr("Daily reminder"), this);
    auto *at = new QLabel(tr("At t&ime:"), reminder);
    at->setBuddy(m_timReminder);
    m_timReminder->setDisplayFormat(QStringLiteral("HH:mm"));
    // The default shown while no reminder is set; showReminder puts in the set time when there is
    // one.
    m_timReminder->setTime(QTime(7, 0));
    m_timReminder->setAccessibleName(tr("Reminder time"));
    auto *row = new QHBoxLayout;
    row->addWidget(at);
    row->addWidget(m_timReminder);
    const QLocale locale;
    for (int day = 0; day < 7; ++day) {
        // QLocale counts days from 1 for Monday, so box 0 is Monday, and index 0 of a reminder
        // choice's days is Monday too.
        m_chkDays[size_t(day)] = new QCheckBox(locale.dayName(day + 1, QLocale::ShortFormat), reminder);
        m_chkDays[size_t(day)]->setAccessibleName(tr("Remind on %1").arg(locale.dayName(day + 1)));
        row->addWidget(m_chkDays[size_t(day)]);
    }
    row->addStretch();
    row->addWidget(m_cmdSetReminder);
    row->addWidget(m_cmdClearReminder);
    m_lblReminder->setWordWrap(true);
    m_lblReminder->setAccessibleName(tr("Reminder"));
    auto *reminderLayout = new QVBoxLayout(reminder);
    reminderLayout->addLayout(row);
    reminderLayout->addWidget(m_lblReminder);

    auto *lists = new QGridLayout;
    lists->addWidget(totals, 0, 0);
    lists->addWidget(novenas, 0, 1);
    lists->addWidget(m_lstTotals, 1, 0);
    lists->addWidget(m_lstNovenas, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(days);
    layout->addWidget(m_calendar);
    layout->addWidget(m_lblDay);
    layout->addWidget(m_lblRuns);
    layout->addLayout(lists);
    layout->addWidget(reminder);
    layout->addWidget(buttons);

    // The keyboard goes through the window as it reads: the days, the lists, the reminder's time,
    // days and buttons, then Export and Close.
    QList<QWidget *> order{m_calendar, m_lstTotals, m_lstNovenas, m_timReminder};
    for (QCheckBox *day : m_chkDays)
        order << day;
    order << m_cmdSetReminder << m_cmdClearReminder << m_cmdExport
          << buttons->button(QDialogButtonBox::Close);
    // Each widget is chained to the one before it, giving the reading order above.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Connected before refresh, so the first setCalendar, which selects today, already fills the
    // day label.
    connect(m_calendar, &JournalCalendarView::selectedChanged, this, &frmJournal::showDay);
    connect(m_cmdExport, &QPushButton::clicked, this, &frmJournal::cmdExport_Click);
    // Close and Esc hide the window without destroying it; opened again, it still shows its lists
    // and its chosen day.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
    connect(m_cmdSetReminder, &QPushButton::clicked, this, &frmJournal::cmdSetReminder_Click);
    connect(m_cmdClearReminder, &QPushButton::clicked, this, &frmJournal::cmdClearReminder_Click);
    refresh();
    showReminder();
}

// The entries are read again and every part (calendar, runs, totals, novenas) is rebuilt from that
// single copy, which dayText also reads.
void frmJournal::refresh()
{
    m_entries = m_journal.entries();
    // Today comes from the program's clock, so the calendar and the current run both end on the
    // same day.
    const QDate today = vexl::Clock::instance().now().date();
    m_calendar->setCalendar(JournalCalendar(today, DayKinds(m_entries)));

    const Runs runs = RunsOfDays(m_entries, today);
    m_lblRuns->setText(
        tr("Current run: %1. Longest run: %2.")
            .arg(counted(runs.current, tr("%n day(s)", nullptr, runs.current), "day", "days"),
                 counted(runs.longest, tr("%n day(s)", nullptr, runs.longest), "day", "days")));

    const Totals totals = TotalsOf(m_entries);
    m_lstTotals->clear();
    const int minutes = int(totals.minutes); // a lifetime of prayer is far below int's range
    m_lstTotals->addItem(
        tr("All: %1, %2")
            .arg(counted(totals.rosaries, tr("%n rosary(ies)", nullptr, totals.rosaries), "rosary",
                         "rosaries"),
                 counted(minutes, tr("%n minute(s)", nullptr, minutes), "minute", "minutes")));
    // Whole texts, so that each language names the sets and kinds in its own words and order.
    const QString sets[] = {tr("Joyful Mysteries: %1"), tr("Sorrowful Mysteries: %1"),
                            tr("Glorious Mysteries: %1"), tr("Luminous Mysteries: %1")};
    // The four sets are numbered 1 to 4 and their texts sit at index set - 1.
    for (qint16 set = 1; set <= 4; ++set)
        m_lstTotals->addItem(sets[set - 1].arg(totals.perMysteries.value(set)));
    const struct
    {
        RosaryKind mode;
        QString name;
    } modes[] = {{RosaryKind::Normal, tr("Normal Rosary")},
                 {RosaryKind::Prolife, tr("Prolife Rosary")},
                 {RosaryKind::Chaplet, tr("Chaplet of Divine Mercy")}};
    for (const auto &m : modes)
        m_lstTotals->addItem(tr("%1: %2").arg(m.name).arg(totals.perMode.value(m.mode)));

    m_lstNovenas->clear();
    const QLocale locale;
    for (const NovenaRecord &n : NovenasOf(m_entries)) {
        QStringList days;
        for (qint16 d : n.days)
            days << QString::number(d);
        // Any kind other than Prolife or Chaplet is worded as a normal novena.
        const QString text =
            n.kind == RosaryKind::Prolife   ? tr("Prolife novena begun %1: days %2 of 9 prayed")
            : n.kind == RosaryKind::Chaplet ? tr("Chaplet novena begun %1: days %2 of 9 prayed")
                                            : tr("Normal novena begun %1: days %2 of 9 prayed");
        m_lstNovenas->addItem(
            text.arg(locale.toString(n.start, QLocale::LongFormat), days.join(QStringLiteral(", "))));
    }
    // An empty list still says something, for the eye and for a screen reader.
    if (m_lstNovenas->count() == 0) m_lstNovenas->addItem(tr("No novena recorded"));
    // A read failure is shown only when no entry came back; with some entries read, the window
    // shows them without a note.
    if (!m_journal.lastFailure().isEmpty() && m_entries.isEmpty())
        m_lblRuns->setText(
            m_lblRuns->text() + QLatin1Char(' ') +
            tr("The journal %1 cannot be read: %2.").arg(m_journal.path(), m_journal.lastFailure()));
}

// Every entry is scanned for the day, so each move of the selection costs one pass over the
// journal.
QString frmJournal::dayText(const QDate &day) const
{
    QStringList prayed;
    for (const JournalEntry &e : m_entries)
        if (e.prayedAt.date() == day) prayed << EntryDescription(e, Wording::Window);
    const QString date = QLocale().toString(day, QLocale::LongFormat);
    return prayed.isEmpty() ? tr("%1: nothing recorded").arg(date)
                            : tr("%1: %2").arg(date, prayed.join(QStringLiteral("; ")));
}

void frmJournal::showDay(const QDate &day)
{
    const QString text = dayText(day);
    m_lblDay->setText(text);
    // A screen reader tells the day as the choice moves.
    m_calendar->setAccessibleDescription(text);
}

// Entries are read afresh, so the export includes prayers recorded since the last refresh. The
// name picks the format: "journal.ICS" gives iCalendar, stamped with the current time, and any
// other name, "journal.txt" too, gives CSV.
bool frmJournal::exportTo(const QString &path)
{
    const QList<JournalEntry> entries = m_journal.entries();
    const QByteArray data = path.endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive)
                                ? JournalICalendar(entries, vexl::Clock::instance().now())
                                : JournalCsv(entries);
    QString error;
    if (WriteExport(path, data, &error)) return true;
    vexl::MessageBoxRequest box;
    const auto app = vexl::Application::current();
    // Without a current application the box takes this window's title.
    box.title = app ? app->title() : windowTitle();
    box.icon = vexl::MsgIcon::Exclamation;
    box.text = tr("The prayer journal could not be written to\n%1\n\n%2").arg(path, error);
    vexl::Dialogs::instance().messageBox(box);
    return false;
}

void frmJournal::showReminder()
{
    // With no reminder set the time and day boxes keep what they show; the text below is built
    // from the time box after it is filled, so it names the set time.
    const std::optional<ReminderChoice> current = reminder::Current();
    if (current) {
        m_timReminder->setTime(current->time);
        for (int day = 0; day < 7; ++day)
            m_chkDays[size_t(day)]->setChecked(current->days[size_t(day)]);
    }
    switch (reminder::CurrentWay()) {
    case reminder::Way::Timer:
        m_lblReminder->setText(
            tr("The reminder comes at %1 on the days checked.").arg(m_timReminder->text()));
        break;
    case reminder::Way::Autostart:
        m_lblReminder->setText(
            tr("The reminder comes when you log in on the days checked after %1: reminders at "
               "their hour need a session manager (a systemd user session).")
                .arg(m_timReminder->text()));
        break;
    case reminder::Way::None:
        m_lblReminder->setText(tr("No reminder is set."));
        break;
    }
}

void frmJournal::cmdSetReminder_Click()
{
    ReminderChoice choice;
    choice.time = m_timReminder->time();
    for (int day = 0; day < 7; ++day)
        choice.days[size_t(day)] = m_chkDays[size_t(day)]->isChecked();
    const reminder::Outcome outcome = reminder::Set(choice, QCoreApplication::applicationFilePath());
    // The outcome's message is shown whether it worked or not; the boxes keep what the user
    // checked.
    m_lblReminder->setText(outcome.message);
}

void frmJournal::cmdClearReminder_Click()
{
    const reminder::Outcome outcome = reminder::Clear();
    m_lblReminder->setText(outcome.message);
    // The day boxes are cleared only when the reminder was really removed; the time is left for
    // the next Set.
    if (outcome.ok)
        for (QCheckBox *day : m_chkDays)
            day->setChecked(false);
}

void frmJournal::cmdExport_Click()
{
    vexl::FileDialogRequest request;
    request.kind = vexl::FileDialogRequest::Kind::Save;
    request.title = tr("Export Prayer Journal");
    request.fileName = QStringLiteral("prayer-journal.csv");
    // The user's documents, or home where there is no such folder (never the program's own folder).
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents location can be named even where no such folder exists, so it is checked
    // before use.
    request.initialFolder = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    request.filter = tr("CSV file (*.csv)|*.csv|iCalendar file (*.ics)|*.ics");
    request.defaultExt = QStringLiteral("csv");
    request.flags = vexl::filedialog::OverwritePrompt | vexl::filedialog::PathMustExist;
    const auto chosen = vexl::Dialogs::instance().fileDialog(request);
    // A cancelled dialog, or one that gives back an empty name, exports nothing.
    if (!chosen || chosen->fileName.isEmpty()) return;
    exportTo(chosen->fileName);
}

} // namespace rosary
