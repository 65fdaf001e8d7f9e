// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in the languages people pray in: on a desktop of each language the main window and
// the windows a Normal rosary, a Chaplet and a novena day open show no English text, and the prayer
// language chosen in the Prayer menu redraws the prayer shown and is there at the next run.

#include "journal/journal.h"
#include "journal/journalstats.h"
#include "platform/app/application.h"
#include "platform/clock/clock.h"
#include "session/identity.h"
#include "session/module1.h"
#include "support/fixtures.h"
#include "support/sequence_random.h"
#include "texts/prayerlanguage.h"
#include "texts/prayertexts.h"
#include "windows/frmextra.h"
#include "windows/frmintention.h"
#include "windows/frmjournal.h"
#include "windows/frmmain.h"
#include "windows/frmpic.h"
#include "windows/frmpromises.h"
#include "windows/frmstate.h"
#include "windows/translations.h"
#include "windows/vxlabel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using namespace rosary;

namespace {

// 15 March 2023, a Wednesday.
const QDateTime kNow(QDate(2023, 3, 15), QTime(9, 30));
constexpr double kToday = 45000; // its date value

// Every text a window shows: its title, its buttons and labels, what the extra-prayer and novena
// windows printed.
void collectWindow(QWidget &window, QSet<QString> &texts)
{
    texts << window.windowTitle();
    for (auto *button : window.findChildren<QAbstractButton *>())
        texts << button->text();
    for (auto *label : window.findChildren<QLabel *>())
        texts << label->text();
    if (auto *companion = qobject_cast<CompanionTextWindow *>(&window))
        for (const QString &line : companion->Picture1()->printedTexts())
            texts << line;
}

void collectMenu(QMenu &menu, QSet<QString> &texts)
{
    texts << menu.title();
    for (QAction *item : menu.actions()) {
        texts << item->text() << item->toolTip();
        if (item->menu()) collectMenu(*item->menu(), texts);
    }
}

// Answers each modal window as it comes up, after noting its texts: the extra-prayer window with
// its OK, any other one by closing it.
class Answerer
{
public:
    explicit Answerer(QSet<QString> &texts) : m_texts(texts)
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible()) return;
            collectWindow(*modal, m_texts);
            if (auto *extra = qobject_cast<frmExtra *>(modal))
                extra->Command1()->click();
            else
                modal->reject();
        });
        m_timer.start();
    }

private:
    QSet<QString> &m_texts;
    QTimer m_timer;
};

// The translations a language's catalogue gives: a text of the windows that is one of them is that
// language's, even where it is spelled as in English ("Novena" in Spanish, "Index" in German). A
// plural text gives each of its forms.
QSet<QString> catalogueTranslations(const QString &language)
{
    QSet<QString> translations;
    QFile file(QStringLiteral(VEXL_SOURCE_DIR "/app/translations/rosary_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly)) return translations;
    QXmlStreamReader xml(&file);
    bool plural = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"message")
            plural = xml.attributes().value(QStringLiteral("numerus")) == u"yes";
        else if (xml.name() == u"numerusform" || (xml.name() == u"translation" && !plural))
            translations << xml.readElementText();
    }
    return translations;
}

// The words of `texts`: runs of letters, so that numbers and dates in the desktop's format fall out.
QSet<QString> wordsOf(const QSet<QString> &texts)
{
    static const QRegularExpression word(QStringLiteral("\\p{L}+"));
    QSet<QString> words;
    for (const QString &text : texts)
        for (auto it = word.globalMatch(text); it.hasNext();)
            words << it.next().captured();
    return words;
}

// What one run shows: whole texts (titles, buttons, menu items, labels), and the lines put together
// from pieces (the journal's day and counts, the progress line), which are checked word by word.
struct Shown
{
    QSet<QString> texts;
    QSet<QString> lines;
};

class LanguagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vexl::Clock::set(std::make_shared<vexl::FixedClock>(kNow));
        vexl::Random::set(std::make_shared<vexl::SequenceRandom>(std::vector<double>{0.3}));
    }
    void TearDown() override
    {
        RemoveTranslations();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetPrayerLanguage(QStringLiteral("en"));
        vexl::Random::set(nullptr);
        vexl::Clock::set(nullptr);
    }

    // A desktop of `locale`: its language for the windows, and for the prayers while they are
    // Automatic.
    static void useDesktop(const QString &locale)
    {
        QLocale::setDefault(QLocale(locale));
        InstallTranslations(QLocale(locale));
    }

    // Loads the window as the start-up does, noting what the greeting picture shows before it is
    // closed, and waits for the first activation (which may start a novena's rosary).
    static void open(frmMain &window, QSet<QString> &texts)
    {
        Module1::StartLibrary(std::make_shared<vexl::Application>(rosary::programIdentity()));
        Module1::Settings = {};
        Module1::Options = {};
        Module1::LoadSettings();
        QTimer::singleShot(0, &window, [&texts] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                collectWindow(*modal, texts);
                modal->close();
            }
        });
        window.show();
        window.activateWindow();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.Activated(); }));
    }

    static void close(frmMain &window)
    {
        window.close();
        Module1::ReleaseLibraryObjects();
    }

    // Everything the windows show in one run: the menus, the greeting picture, a Normal rosary at a
    // decade's Hail Mary and the Chaplet with its companion prayers, both with the progress line, the
    // journal window over a day with a novena's rosary and a Chaplet, and a Chaplet novena on its
    // fourth day with its prayer, intention and novena window.
    Shown shownTexts()
    {
        Shown shown;
        QSet<QString> &texts = shown.texts;
        {
            vexl::testing::TempStore store;
            QTemporaryDir data;
            const QByteArray savedData = qgetenv("XDG_DATA_HOME");
            qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
            {
                Journal journal(Journal::defaultPath());
                EXPECT_TRUE(journal.add(
                    {kNow.addSecs(-3600), RosaryKind::Normal, 1, 20, kNow.date().addDays(-2), 3}));
                EXPECT_TRUE(journal.add({kNow, RosaryKind::Chaplet, 0, 1, {}, 0}));
            }
            frmMain window;
            Answerer answerer(texts);
            open(window, texts);
            texts << window.windowTitle();
            for (QAction *top : window.menuBar()->actions()) {
                texts << top->text();
                if (top->menu()) collectMenu(*top->menu(), texts);
            }
            window.Timer1_Timer(); // the first-prayer hint
            texts << window.txtMystery()->text();
            window.mnuWindow(MenuState::ShowProgressItem)->trigger();
            window.mnuBegin_Click(0);
            for (int step = 0; step < 9; ++step)
                window.mnuPrayer_Click(0);
            texts << window.txtPray()->text() << window.txtMystery()->text();
            shown.lines << window.lblProgress()->text();
            window.mnuBegin_Click(2); // the Chaplet: its companion prayer comes up
            for (int step = 0; step < 9; ++step)
                window.mnuPrayer_Click(0);
            shown.lines << window.lblProgress()->text();

            window.mnuBegin(MenuState::JournalItem)->trigger();
            if (frmJournal *journal = window.journalWindow()) {
                collectWindow(*journal, texts);
                shown.lines << journal->lblDay()->text() << journal->lblRuns()->text();
                for (QListWidget *list : {journal->lstTotals(), journal->lstNovenas()})
                    for (int i = 0; i < list->count(); ++i)
                        shown.lines << list->item(i)->text();
                // The name of a day with nothing recorded, and the key of the calendar's colours as
                // it is drawn: every name whole, none cut short by its share of the width.
                texts << DayKindName(DayKind::None);
                const JournalCalendarView *view = journal->calendarView();
                for (const JournalCalendar::KeyEntry &entry :
                     view->calendar().key(QFontMetricsF(view->font()))) {
                    texts << entry.text;
                    EXPECT_EQ(entry.text.toStdString(), DayKindName(entry.kind).toStdString())
                        << "the key cuts a name short";
                }
            } else {
                ADD_FAILURE() << "no journal window";
            }
            close(window);
            qputenv("XDG_DATA_HOME", savedData);
        }
        {
            vexl::testing::TempStore store;
            RosaryStateRecord state;
            state.NovenaActive = kTrue;
            state.NovenaStart = kToday - 3;
            state.DayDone[1] = kTrue;
            state.LastMode = 2;
            state.Window1Enabled = kTrue;
            state.Window2Enabled = kTrue;
            EXPECT_TRUE(vexl::testing::storeDefault(QStringLiteral("rosarystate"), vexl::store::ValueType(3),
                                                    EncodeStateRecord(state).toLatin1()));
            frmMain window;
            Answerer answerer(texts);
            open(window, texts);
            for (QWidget *top : QApplication::topLevelWidgets())
                if (top->isVisible() && top != &window) collectWindow(*top, texts);
            close(window);
        }
        texts.remove(QString());
        shown.lines.remove(QString());
        return shown;
    }
};

// A table of the desktop languages the program is translated into. The English run shows what the
// windows say in English; every one of those texts a run in another language shows again is English
// left over, unless that language's catalogue gives it as its own or it names a prayer language.
TEST_F(LanguagesTest, NoEnglishTextIsLeftInTheWindowsOfEachLanguage)
{
    useDesktop(QStringLiteral("en_US"));
    const Shown english = shownTexts();
    // The runs reach what they should: the menus, the Chaplet's companion, the novena day, the
    // progress line, the journal's key and its day.
    for (const char *expected :
         {"&Rosary", "Chaplet of Divine Mercy", "Divine Mercy Novena, Day 4 of 9", "Several"})
        ASSERT_TRUE(english.texts.contains(QString::fromLatin1(expected))) << expected;
    for (const char *expected :
         {"Mystery - Hail Mary", "Decade - ", "Chaplet of Divine Mercy, 1 minute", "; novena begun "})
        ASSERT_TRUE(
            std::any_of(english.lines.begin(), english.lines.end(),
                        [&](const QString &line) { return line.contains(QString::fromLatin1(expected)); }))
            << expected << " in "
            << QStringList(english.lines.values()).join(QStringLiteral(" | ")).toStdString();
    const QSet<QString> englishWords = wordsOf(english.lines);

    for (const char *locale : {"es_ES", "pt_BR", "pl_PL", "it_IT", "fr_FR", "de_DE"}) {
        SCOPED_TRACE(locale);
        useDesktop(QString::fromLatin1(locale));
        const QString language = InstalledLanguage();
        ASSERT_FALSE(language.isEmpty());
        const Shown shown = shownTexts();
        EXPECT_GT(shown.texts.size(), english.texts.size() / 2);
        EXPECT_EQ(shown.lines.size(), english.lines.size());
        const QSet<QString> catalogue = catalogueTranslations(language);
        QSet<QString> left = shown.texts & english.texts;
        left -= catalogue;
        // The prayer languages are offered by their own names in every language.
        QSet<QString> names;
        for (const QString &code : prayerlanguage::Codes())
            names << prayerlanguage::NativeName(code);
        left -= names;
        EXPECT_TRUE(left.isEmpty()) << QStringList(left.values()).join(QStringLiteral(" | ")).toStdString();
        // A line put together from pieces holds no English word its language's catalogue does not use.
        QSet<QString> leftWords = wordsOf(shown.lines) & englishWords;
        leftWords -= wordsOf(catalogue);
        leftWords -= wordsOf(names);
        EXPECT_TRUE(leftWords.isEmpty())
            << QStringList(leftWords.values()).join(QStringLiteral(" ")).toStdString() << " in "
            << QStringList(shown.lines.values()).join(QStringLiteral(" | ")).toStdString();
    }
}

// The Prayer menu's last item chooses the prayer language. Choosing Latin while a decade is shown
// draws its Hail Mary and mystery again in Latin at the same bead; the next run starts in Latin; a
// stored choice this version does not know is Automatic.
TEST_F(LanguagesTest, PrayerLanguageRedrawsTheCurrentBeadAndIsKept)
{
    vexl::testing::TempStore store;
    useDesktop(QStringLiteral("en_US"));
    QSet<QString> ignored;
    {
        frmMain window;
        open(window, ignored);
        ASSERT_TRUE(window.prayerLanguageItem(QString())->isChecked()) << "Automatic on a first run";
        EXPECT_EQ(window.mnuPrayer(MenuState::PrayerLanguageItem)->text(), QStringLiteral("Prayer Language"));
        EXPECT_EQ(window.mnuPrayer(MenuState::PrayerLanguageItem)->menu()->actions().size(), 9);
        window.mnuBegin_Click(0);
        for (int step = 0; step < 9; ++step)
            window.mnuPrayer_Click(0);
        const BeadRecord bead = window.bead();
        ASSERT_TRUE(window.txtPray()->text().startsWith(QStringLiteral("Hail Mary")));
        ASSERT_FALSE(window.txtMystery()->text().isEmpty());

        window.prayerLanguageItem(QStringLiteral("la"))->trigger();
        EXPECT_TRUE(window.prayerLanguageItem(QStringLiteral("la"))->isChecked());
        EXPECT_FALSE(window.prayerLanguageItem(QString())->isChecked());
        EXPECT_TRUE(window.txtPray()->text().startsWith(QStringLiteral("Ave Maria, gratia plena")))
            << window.txtPray()->text().toStdString();
        EXPECT_TRUE(window.txtMystery()->text().startsWith(QStringLiteral("1. Resurrectio")))
            << window.txtMystery()->text().toStdString();
        EXPECT_EQ(window.bead(), bead) << "the bead stays";
        // The windows keep the desktop's language.
        EXPECT_EQ(window.mnuBegin(0)->text(), QStringLiteral("&Normal Rosary"));
        close(window);
    }
    {
        SetPrayerLanguage(QStringLiteral("en"));
        frmMain window;
        open(window, ignored);
        EXPECT_EQ(Module1::Options.prayerLanguage, QStringLiteral("la"));
        EXPECT_TRUE(window.prayerLanguageItem(QStringLiteral("la"))->isChecked());
        window.mnuBegin_Click(0);
        EXPECT_TRUE(window.txtPray()->text().startsWith(QStringLiteral("In nomine Patris")))
            << window.txtPray()->text().toStdString();
        window.prayerLanguageItem(QString())->trigger();
        EXPECT_EQ(CurrentPrayerLanguage(), QStringLiteral("en"));
        EXPECT_TRUE(window.txtPray()->text().startsWith(QStringLiteral("In the name of the Father")));
        close(window);
    }
    ASSERT_TRUE(vexl::testing::storeDefault(QStringLiteral("prayerlanguage"), vexl::store::ValueType(1),
                                            QByteArray("tlh")));
    useDesktop(QStringLiteral("pl_PL"));
    {
        frmMain window;
        open(window, ignored);
        EXPECT_TRUE(window.prayerLanguageItem(QString())->isChecked());
        EXPECT_EQ(CurrentPrayerLanguage(), QStringLiteral("pl"));
        close(window);
    }
}

// The menu bar of every language shows all its menus, none pushed behind the bar's extension arrow.
TEST_F(LanguagesTest, MenuBarShowsEveryMenuInEachLanguage)
{
    for (const char *locale : {"en_US", "es_ES", "pt_BR", "pl_PL", "it_IT", "fr_FR", "de_DE"}) {
        SCOPED_TRACE(locale);
        useDesktop(QString::fromLatin1(locale));
        vexl::testing::TempStore store;
        QSet<QString> ignored;
        frmMain window;
        open(window, ignored);
        QMenuBar *bar = window.menuBar();
        for (QAction *menu : bar->actions())
            EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(menu))) << menu->text().toStdString();
        close(window);
    }
}

// Longer translations (German, Polish) fit: every button of the dialogs shows its whole text, and
// no dialog is wider than the screen.
TEST_F(LanguagesTest, ButtonsShowTheirWholeTextInEachLanguage)
{
    vexl::testing::TempStore store;
    Module1::StartLibrary(std::make_shared<vexl::Application>(rosary::programIdentity()));
    for (const char *locale : {"en_US", "es_ES", "pt_BR", "pl_PL", "it_IT", "fr_FR", "de_DE"}) {
        SCOPED_TRACE(locale);
        useDesktop(QString::fromLatin1(locale));
        frmPic picture;
        frmPromises promises;
        frmState type;
        frmIntention intention;
        for (QDialog *dialog : std::initializer_list<QDialog *>{&picture, &promises, &type, &intention}) {
            dialog->show();
            const QRect screen = dialog->screen()->availableGeometry();
            EXPECT_LE(dialog->frameGeometry().width(), screen.width()) << dialog->windowTitle().toStdString();
            for (auto *button : dialog->findChildren<QPushButton *>()) {
                if (!button->isVisible()) continue;
                // The room the style draws the text in.
                QStyleOptionButton option;
                option.initFrom(button);
                option.text = button->text();
                const QRect room =
                    button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
                const int text =
                    button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
                EXPECT_LE(text, room.width())
                    << button->text().toStdString() << " in " << dialog->windowTitle().toStdString();
            }
            dialog->hide();
        }
    }
    Module1::ReleaseLibraryObjects();
}

} // namespace
