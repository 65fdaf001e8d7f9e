// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/help/helpengine.h"
#include "platform/ui/helpwindow.h"
#include "platform/ui/qthelpengine.h"
#include "support/fixtures.h"
#include "support/helpfiles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QtEndian>
#include <gtest/gtest.h>

using namespace vexl;

namespace {

// The path of the fixture help file, set at build time by VEXL_HELP_FIXTURE; ask() opens this file
// unless a test passes another.
const QString kFixture = QStringLiteral(VEXL_HELP_FIXTURE);

QUrl page(const char *name)
{
    // Builds the qthelp URL of a page in the fixture's namespace and its doc/ folder, the form the
    // browser's source takes.
    return QUrl(QStringLiteral("qthelp://org.example.vexl.fixture/doc/") + QString::fromLatin1(name));
}

// The help engine's lists are filled in the background; these wait for what a user would see.
bool eventually(const std::function<bool()> &condition)
{
    // qWaitFor keeps processing events until the condition holds or 20000 ms have passed, and
    // returns the condition's last result.
    return QTest::qWaitFor(condition, 20000);
}

QList<QWidget *> visibleHelpWindows()
{
    // Counts the windows a user would see: the main and named help windows, whose object names
    // start with "HelpWindow.", and the pop-up.
    QList<QWidget *> out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && (w->objectName().startsWith(QStringLiteral("HelpWindow.")) ||
                               w->objectName() == QStringLiteral("HelpPopup")))
            out.append(w);
    }
    return out;
}

// Each test has its own cache folder (where the collection files go) and its own settings store.
class HelpEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // XDG_CACHE_HOME is pointed at the temporary folder before the engine is built, so the
        // engine puts its collection files there; the old value is kept for TearDown.
        ASSERT_TRUE(m_cache.isValid());
        m_oldCache = qgetenv("XDG_CACHE_HOME");
        qputenv("XDG_CACHE_HOME", m_cache.path().toUtf8());
        m_engine = std::make_unique<QtHelpEngine>();
    }
    void TearDown() override
    {
        // The engine is destroyed first, while the temporary cache folder still exists, and only
        // then is the environment restored.
        m_engine.reset();
        qputenv("XDG_CACHE_HOME", m_oldCache);
    }

    // Makes one WinHelp-style call with window handle 0, by default with the number 0 and the
    // fixture file, and returns whether the engine accepted it.
    bool ask(quint32 command, const HelpData &data = HelpData::number(0), const QString &file = kFixture)
    {
        return m_engine->winHelp(0, file, command, data);
    }
    // The engine's main window for the fixture, or null while none is open.
    HelpWindow *main() const { return m_engine->window(kFixture); }
    // The URL in the main window's browser, or an empty URL when no main window is open, so
    // comparisons with page() fail instead of crashing.
    QUrl shown() const { return main() ? main()->browser()->source() : QUrl(); }

    vexl::testing::TempStore m_store;
    // m_cache is declared before m_engine, so at destruction the engine goes before the folder it
    // writes into.
    QTemporaryDir m_cache;
    QByteArray m_oldCache;
    std::unique_ptr<QtHelpEngine> m_engine;
};

TEST_F(HelpEngineTest, ContentsOpenTheMainWindowAtTheListAndTheFirstTopic)
{
    // Each of the three commands must open the contents on its own, so every pass ends with
    // HELP_QUIT and the next pass starts with nothing open.
    for (const quint32 command : {HELP_FINDER, HELP_CONTENTS, HELP_FORCEFILE}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(ask(command));
        ASSERT_TRUE(main());
        EXPECT_TRUE(main()->isVisible());
        EXPECT_TRUE(eventually([&] { return shown() == page("welcome.html"); }))
            << shown().toString().toStdString();
        // List 0 is the contents; in the later tests 1 is the index and 2 the search.
        EXPECT_EQ(main()->currentList(), 0);
        // The lists come up by themselves once the page is on the screen.
        EXPECT_TRUE(
            eventually([&] { return main()->findChild<QAbstractItemView *>(QStringLiteral("contents")); }));
        const QAbstractItemView *contents = main()->contentsView();
        ASSERT_TRUE(contents);
        EXPECT_TRUE(contents->isVisible());
        // The page takes the window's room, the buttons above it only their own.
        EXPECT_GT(main()->browser()->height(), main()->height() * 3 / 4);
        // "Welcome", holding the other three.
        EXPECT_TRUE(eventually([&] { return contents->model()->rowCount() == 1; }));
        ask(HELP_QUIT);
    }
}

TEST_F(HelpEngineTest, AContextNumberOpensTheTopicOfTheKeywordWithThatId)
{
    const struct
    {
        qint32 context;
        const char *topic;
    } cases[] = {{1, "about.html"}, {2, "praying.html"}, {42, "beads.html"}, {7, "welcome.html"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.context);
        EXPECT_TRUE(ask(HELP_CONTEXT, HelpData::number(c.context)));
        EXPECT_EQ(shown(), page(c.topic));
        EXPECT_TRUE(main()->isVisible());
    }
}

TEST_F(HelpEngineTest, AnUnknownContextNumberIsRefusedAndOpensNothing)
{
    // 0, 3, 99 and -1 have no keyword with that id. All three commands that take a number must
    // refuse them, and none may open a window.
    for (const qint32 context : {0, 3, 99, -1}) {
        SCOPED_TRACE(context);
        EXPECT_FALSE(ask(HELP_CONTEXT, HelpData::number(context)));
        EXPECT_FALSE(ask(HELP_CONTEXTPOPUP, HelpData::number(context)));
        EXPECT_FALSE(ask(HELP_SETCONTENTS, HelpData::number(context)));
    }
    EXPECT_TRUE(visibleHelpWindows().isEmpty());
}

TEST_F(HelpEngineTest, SetContentsChoosesTheTopicTheContentsOpenAt)
{
    // HELP_SETCONTENTS only records the topic, so no window may appear until HELP_CONTENTS asks
    // for it.
    EXPECT_TRUE(ask(HELP_SETCONTENTS, HelpData::number(2)));
    EXPECT_TRUE(visibleHelpWindows().isEmpty());
    EXPECT_TRUE(ask(HELP_CONTENTS));
    EXPECT_EQ(shown(), page("praying.html"));
}

TEST_F(HelpEngineTest, APartialKeyOpensTheIndexAtTheFirstKeywordStartingWithIt)
{
    const struct
    {
        const char *key;
        // An empty key selects "About", which is the first keyword of all.
        const char *selected;
    } cases[] = {{"Bea", "Bead count"}, {"ro", "Rosary"}, {"", "About"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(ask(HELP_PARTIALKEY, HelpData::text(QString::fromUtf8(c.key))));
        ASSERT_TRUE(main());
        EXPECT_EQ(main()->currentList(), 1);
        // The filter holds the key exactly as given, the empty one included.
        EXPECT_EQ(main()->indexFilter(), QString::fromUtf8(c.key));
        const QAbstractItemView *index = main()->indexView();
        ASSERT_TRUE(index);
        EXPECT_TRUE(eventually([&] {
            return index->currentIndex().data().toString() == QString::fromUtf8(c.selected);
        })) << index->currentIndex().data().toString().toStdString();
    }
}

TEST_F(HelpEngineTest, APopupTopicShowsFramelessAndClosesOnEscape)
{
    // Context 42 is beads.html, opened here as a pop-up only.
    ASSERT_TRUE(ask(HELP_CONTEXTPOPUP, HelpData::number(42)));
    HelpPopup *popup = m_engine->popup();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(popup->source(), page("beads.html"));
    EXPECT_TRUE(popup->toPlainText().contains(QStringLiteral("A short pop-up topic.")));
    // Only the pop-up: the main window stays closed.
    EXPECT_FALSE(main());
    // Escape is sent to the pop-up itself, which must hide at once.
    QTest::keyClick(popup, Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(HelpEngineTest, MacrosRunInTheHelpWindowAndAnythingElseIsRefused)
{
    ASSERT_TRUE(ask(HELP_COMMAND, HelpData::text(QStringLiteral("JumpContext(2)"))));
    EXPECT_EQ(shown(), page("praying.html"));
    // JK and JC are the short forms, run left to right. JC(42) runs last and decides the page, and
    // the JK("About") page goes into the history that Back() walks.
    ASSERT_TRUE(ask(HELP_COMMAND, HelpData::text(QStringLiteral("JK(\"About\"); JC(42)"))));
    EXPECT_EQ(shown(), page("beads.html"));
    ASSERT_TRUE(ask(HELP_COMMAND, HelpData::text(QStringLiteral("Back()"))));
    EXPECT_EQ(shown(), page("about.html"));
    ASSERT_TRUE(ask(HELP_COMMAND, HelpData::text(QStringLiteral("Forward()"))));
    EXPECT_EQ(shown(), page("beads.html"));
    // Search() and Finder() change only the list shown, 2 for search and 0 for contents.
    ASSERT_TRUE(ask(HELP_COMMAND, HelpData::text(QStringLiteral("Search()"))));
    EXPECT_EQ(main()->currentList(), 2);
    ASSERT_TRUE(ask(HELP_COMMAND, HelpData::text(QStringLiteral("Finder()"))));
    EXPECT_EQ(main()->currentList(), 0);

    // Refused, and nothing of the command runs: not its known macros either.
    for (const char *refused :
         {"ExecProgram(\"xterm\", 0)", "JumpContext(2); RegisterRoutine(\"libc\")", "JumpContext(99)",
          "JumpKeyword(\"nothing like it\")", "CloseWindow(\"nosuch\")", ""}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(ask(HELP_COMMAND, HelpData::text(QString::fromUtf8(refused))));
        EXPECT_EQ(shown(), page("beads.html"));
    }
    // The main window is hidden, but main() is checked afterwards without a null test, so the
    // window object is expected to remain.
    ASSERT_TRUE(ask(HELP_COMMAND, HelpData::text(QStringLiteral("CloseWindow(\"main\")"))));
    EXPECT_FALSE(main()->isVisible());
}

TEST_F(HelpEngineTest, TheBackAndForwardKeysAndButtonsWalkThePagesShown)
{
    ASSERT_TRUE(ask(HELP_CONTEXT, HelpData::number(1)));
    ASSERT_TRUE(ask(HELP_CONTEXT, HelpData::number(2)));
    // Key clicks reach only an active window, so the test waits for the main window to be active
    // after the two jumps from about.html to praying.html.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main()));
    const struct
    {
        QKeySequence::StandardKey key;
        const char *button;
        const char *topic;
        const char *text;
    } steps[] = {{QKeySequence::Back, nullptr, "about.html", "Fixture help, version 1."},
                 {QKeySequence::Forward, nullptr, "praying.html", "Step through the beads"},
                 {QKeySequence::UnknownKey, "Back", "about.html", "Fixture help, version 1."},
                 {QKeySequence::UnknownKey, "Forward", "praying.html", "Step through the beads"}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.topic);
        if (step.button) {
            QToolButton *button = nullptr;
            // Buttons are found by their text; if more than one matches, the last one is used.
            for (QToolButton *b : main()->findChildren<QToolButton *>()) {
                if (b->text() == QString::fromLatin1(step.button)) button = b;
            }
            ASSERT_TRUE(button);
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            // The first key combination of the platform's standard Back or Forward shortcut is the
            // one a user would press.
            const QKeyCombination keys = QKeySequence(step.key)[0];
            QTest::keyClick(main(), keys.key(), keys.keyboardModifiers());
        }
        EXPECT_EQ(shown(), page(step.topic));
        // A page shown again is that page, whether read anew or kept from before.
        EXPECT_TRUE(main()->browser()->toPlainText().contains(QString::fromLatin1(step.text)))
            << main()->browser()->toPlainText().toStdString();
    }
}

WindowPosRecord record(const char *name, qint32 x, qint32 y, qint32 dx, qint32 dy, qint32 show)
{
    WindowPosRecord r;
    r.x = x;
    r.y = y;
    r.dx = dx;
    r.dy = dy;
    r.showCmd = show;
    // leftJustified with truncation pads the name with NUL bytes to kNameBytes, or cuts a longer
    // name down to it.
    r.name = QByteArray(name).leftJustified(WindowPosRecord::kNameBytes, '\0', true);
    return r;
}

TEST_F(HelpEngineTest, SetWinPosPlacesTheNamedWindowInHelpCoordinates)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_TRUE(ask(HELP_SETWINPOS, HelpData::record(record("main", 256, 512, 512, 384, 1).encode())));
    ASSERT_TRUE(main());
    EXPECT_TRUE(main()->isVisible());
    // Positions and sizes are in units of a 1024th of the screen. An x of 256 is a quarter of the
    // width, a y of 512 half the height, a width of 512 half, and a height of 384 three eighths.
    EXPECT_EQ(main()->pos(), screen.topLeft() + QPoint(screen.width() / 4, screen.height() / 2));
    EXPECT_EQ(main()->size(), QSize(screen.width() / 2, screen.height() * 3 / 8));
    // A size narrower than its buttons need is taken as asked.
    ASSERT_TRUE(ask(HELP_SETWINPOS, HelpData::record(record("main", 0, 0, 32, 64, 1).encode())));
    // 32 and 64 of 1024 give one 32nd of the width and one 16th of the height. Nothing is enlarged
    // to fit the buttons.
    EXPECT_EQ(main()->size(), QSize(screen.width() / 32, screen.height() / 16));

    // A window the help file defines, with its own caption, in this run and in the next one, which
    // finds the help file's windows in its collection file; hidden again by HW_HIDE.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The second pass builds a new engine, so the named window has to come from the collection
        // file, not from memory.
        if (run > 0) m_engine = std::make_unique<QtHelpEngine>();
        // The name "Picture" finds the window looked up as "picture"; a show value of 5 shows it.
        ASSERT_TRUE(ask(HELP_SETWINPOS, HelpData::record(record("Picture", 0, 0, 1024, 1024, 5).encode())));
        HelpWindow *shownPicture = m_engine->window(kFixture, QStringLiteral("picture"));
        ASSERT_TRUE(shownPicture);
        EXPECT_EQ(shownPicture->windowTitle(), QStringLiteral("Pictures"));
        EXPECT_FALSE(shownPicture->hasNavigation());
        EXPECT_TRUE(shownPicture->isVisible());
    }
    HelpWindow *picture = m_engine->window(kFixture, QStringLiteral("picture"));
    ASSERT_TRUE(ask(HELP_SETWINPOS, HelpData::record(record("picture", 0, 0, 0, 0, 0).encode())));
    EXPECT_FALSE(picture->isVisible());

    // A name the file does not define, and bytes that are no record, are refused.
    EXPECT_FALSE(ask(HELP_SETWINPOS, HelpData::record(record("nosuch", 0, 0, 512, 512, 1).encode())));
    EXPECT_FALSE(m_engine->window(kFixture, QStringLiteral("nosuch")));
    // Only the first 32 bytes of an otherwise valid record are sent, and the engine must refuse
    // them.
    EXPECT_FALSE(ask(HELP_SETWINPOS, HelpData::record(record("main", 0, 0, 512, 512, 1).encode().left(32))));
}

// The main window is titled by the help file's title (the first entry of its contents), at once in a
// later run, which finds it kept; a window the file gives a caption keeps it. Esc and Ctrl+W close
// either window.
TEST_F(HelpEngineTest, WindowsAreTitledByTheHelpFileAndCloseOnEscOrCtrlW)
{
    const QString title = QStringLiteral("The Fixture Manual");
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        m_engine = std::make_unique<QtHelpEngine>();
        ASSERT_TRUE(ask(HELP_CONTEXT, HelpData::number(1)));
        // On the first run the title arrives once the contents are read in the background, so the
        // test waits for it; on the second run it must be there at once.
        if (run == 0)
            EXPECT_TRUE(eventually([&] { return main()->windowTitle() == title; }))
                << main()->windowTitle().toStdString();
        else
            EXPECT_EQ(main()->windowTitle(), title);
        ASSERT_TRUE(ask(HELP_SETWINPOS, HelpData::record(record("picture", 0, 0, 512, 512, 1).encode())));
        HelpWindow *picture = m_engine->window(kFixture, QStringLiteral("picture"));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->windowTitle(), QStringLiteral("Pictures"));

        // Escape is tried on the first run and Ctrl+W on the second, each on both windows.
        const QKeyCombination closing = run == 0 ? QKeyCombination(Qt::Key_Escape) : Qt::CTRL | Qt::Key_W;
        for (HelpWindow *window : {main(), picture}) {
            window->activateWindow();
            QApplication::processEvents();
            ASSERT_TRUE(window->isVisible());
            // The key goes to the window's QWindow handle, as a real key press on that window
            // would.
            QTest::keyClick(window->windowHandle(), closing.key(), closing.keyboardModifiers());
            EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
        }
        ASSERT_TRUE(ask(HELP_QUIT));
    }
}

TEST_F(HelpEngineTest, ANamedWindowOpenedFirstShowsTheFirstTopic)
{
    // The first run of the help file, with no first topic kept yet, and a later one.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        m_engine = std::make_unique<QtHelpEngine>();
        ASSERT_TRUE(ask(HELP_SETWINPOS, HelpData::record(record("picture", 0, 0, 512, 512, 1).encode())));
        HelpWindow *picture = m_engine->window(kFixture, QStringLiteral("picture"));
        ASSERT_TRUE(picture);
        // Both passes must show welcome.html, the first run before any first topic is kept and the
        // later one after.
        EXPECT_TRUE(eventually([&] { return picture->browser()->source() == page("welcome.html"); }))
            << picture->browser()->source().toString().toStdString();
        ASSERT_TRUE(ask(HELP_QUIT));
    }
}

TEST_F(HelpEngineTest, QuitClosesEveryWindowOfTheFile)
{
    ASSERT_TRUE(ask(HELP_FINDER));
    ASSERT_TRUE(ask(HELP_SETWINPOS, HelpData::record(record("picture", 0, 0, 512, 512, 1).encode())));
    ASSERT_TRUE(ask(HELP_CONTEXTPOPUP, HelpData::number(1)));
    // Three windows are open: the main window, the named "picture" window and the pop-up.
    EXPECT_EQ(visibleHelpWindows().size(), 3);
    EXPECT_TRUE(ask(HELP_QUIT));
    EXPECT_TRUE(visibleHelpWindows().isEmpty());
    EXPECT_FALSE(main());
    // Open again afterwards, as new.
    EXPECT_TRUE(ask(HELP_CONTEXT, HelpData::number(1)));
    // Opening after a quit starts fresh at the asked topic, with no trace of the closed windows.
    EXPECT_EQ(shown(), page("about.html"));
}

TEST_F(HelpEngineTest, SearchFindsTheTopicsHoldingAWord)
{
    ASSERT_TRUE(ask(HELP_COMMAND, HelpData::text(QStringLiteral("Search()"))));
    EXPECT_EQ(main()->currentList(), 2);
    auto *query = main()->findChild<QHelpSearchQueryWidget *>(QStringLiteral("searchQuery"));
    auto *results = main()->findChild<QHelpSearchResultWidget *>(QStringLiteral("searchResults"));
    ASSERT_TRUE(query && results);
    query->setSearchInput(QStringLiteral("mustardseed"));
    // The index is written in the background when the search is first opened; search until it
    // answers, as a user would press Search again.
    const auto found = [&] {
        Q_EMIT query->search();
        QTest::qWait(50);
        const QList<QTextBrowser *> shown = results->findChildren<QTextBrowser *>();
        return !shown.isEmpty() && shown.first()->toHtml().contains(QStringLiteral("praying.html"));
    };
    EXPECT_TRUE(eventually(found));
    // Closing the file while the index may still be written is safe.
    EXPECT_TRUE(ask(HELP_QUIT));
}

TEST_F(HelpEngineTest, AFileThatIsNotAHelpFileIsRefused)
{
    QTemporaryDir dir;
    const struct
    {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"empty.hlp", {}},
        {"text.hlp", "Not a help file at all.\n"},
        {"garbage.hlp", QByteArray(4096, '\x5a')},
        {"cut.hlp",
         [] {
             QFile f(kFixture);
             return f.open(QIODevice::ReadOnly) ? f.read(f.size() / 3) : QByteArray();
         }()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        // Every command that opens the file must refuse each of these, and so must a context jump.
        for (const quint32 command : {HELP_CONTENTS, HELP_FINDER, HELP_FORCEFILE, HELP_PARTIALKEY}) {
            EXPECT_FALSE(ask(command, HelpData::number(0), path));
        }
        EXPECT_FALSE(ask(HELP_CONTEXT, HelpData::number(1), path));
    }
    // A missing file and an empty path are refused the same way.
    EXPECT_FALSE(ask(HELP_CONTENTS, HelpData::number(0), dir.filePath(QStringLiteral("missing.hlp"))));
    EXPECT_FALSE(ask(HELP_CONTENTS, HelpData::number(0), QString()));
    EXPECT_TRUE(visibleHelpWindows().isEmpty());
    // The good file still opens.
    EXPECT_TRUE(ask(HELP_CONTEXT, HelpData::number(1)));
}

// Help files come from callers: what Qt Help cannot take (contents nested or ordered so that its
// tree building crashes, pages that inflate past memory or take minutes to lay out) is refused as a
// file that cannot be used, also when it replaces a good file, and nothing of it is shown.
TEST_F(HelpEngineTest, ACraftedFileIsRefusedBeforeQtHelpReadsIt)
{
    using namespace vexl::testing;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("crafted.hlp"));
    // Replaces the contents data of the copied file with entries built from level and title pairs.
    const auto setContents = [&path](const std::vector<std::pair<qint32, QString>> &entries) {
        return alterHelpFile(path, "UPDATE ContentsTable SET Data = ?", {contentsData(entries)});
    };
    // Replaces the stored data of welcome.html, the first page, with the given bytes.
    const auto setFirstPage = [&path](const QByteArray &stored) {
        return alterHelpFile(path,
                             "UPDATE FileDataTable SET Data = ? WHERE Id = "
                             "(SELECT FileId FROM FileNameTable WHERE Name = 'welcome.html')",
                             {stored});
    };
    const struct
    {
        const char *what;
        std::function<bool()> craft;
    } cases[] = {
        {"contents nested 200,000 levels",
         [&] {
             std::vector<std::pair<qint32, QString>> entries;
             // Each entry stands one level deeper than the one before it.
             for (qint32 i = 0; i < 200000; ++i)
                 entries.emplace_back(i, QStringLiteral("x"));
             return setContents(entries);
         }},
        {"a contents entry at odd levels",
         [&] {
             // A jump from level 0 to 3, then back to 1.
             return setContents(
                 {{0, QStringLiteral("a")}, {3, QStringLiteral("b")}, {1, QStringLiteral("c")}});
         }},
        {"a page of a gigabyte compressed into a megabyte",
         [&] { return setFirstPage(storedFile(1 << 30, '\0')); }},
        {"a page of 60 MB", [&] { return setFirstPage(storedFile(60 << 20, 'a')); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // For each case, a new engine opens a fresh good copy and quits it, so the crafted bytes
        // then replace a file the engine has already used.
        m_engine = std::make_unique<QtHelpEngine>();
        ASSERT_TRUE(copyHelpFixture(path));
        ASSERT_TRUE(ask(HELP_CONTEXT, HelpData::number(1), path));
        ASSERT_TRUE(ask(HELP_QUIT, HelpData::number(0), path));
        ASSERT_TRUE(c.craft());
        for (const quint32 command : {HELP_FINDER, HELP_FORCEFILE, HELP_PARTIALKEY})
            EXPECT_FALSE(ask(command, HelpData::number(0), path));
        EXPECT_FALSE(ask(HELP_CONTEXTPOPUP, HelpData::number(1), path));
        // Nothing of the crafted file may be on the screen after the refusals.
        EXPECT_TRUE(visibleHelpWindows().isEmpty());
    }
    // The good file still opens.
    EXPECT_TRUE(ask(HELP_CONTEXT, HelpData::number(1)));
    EXPECT_EQ(shown(), page("about.html"));
}

TEST_F(HelpEngineTest, TheCollectionFileLivesInTheCacheAndIsMadeAgainWhenDamaged)
{
    // A help file in a folder of its own: nothing may be written beside it.
    QTemporaryDir programFolder;
    const QString helpFile = programFolder.filePath(QStringLiteral("rosary.hlp"));
    ASSERT_TRUE(QFile::copy(kFixture, helpFile));
    ASSERT_TRUE(ask(HELP_CONTEXT, HelpData::number(1), helpFile));
    // The folder must hold only the help file, hidden entries included.
    EXPECT_EQ(QDir(programFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("rosary.hlp")});
    const QString collection = QtHelpEngine::collectionFileFor(helpFile);
    EXPECT_TRUE(collection.startsWith(m_cache.path() + u'/'));
    EXPECT_TRUE(QFile::exists(collection));

    ask(HELP_QUIT, HelpData::number(0), helpFile);
    m_engine = std::make_unique<QtHelpEngine>();
    // The collection file is overwritten with 2048 bytes that are not a database. The engine must
    // make it again and still open context 2 at praying.html.
    QFile damaged(collection);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(2048, '\x01'));
    damaged.close();
    EXPECT_TRUE(ask(HELP_CONTEXT, HelpData::number(2), helpFile));
    EXPECT_EQ(m_engine->window(helpFile)->browser()->source(), page("praying.html"));
}

TEST_F(HelpEngineTest, ALaterRunOpensTheHelpFileFromItsCollectionFileWithoutWritingIt)
{
    const QString collection = QtHelpEngine::collectionFileFor(kFixture);
    // Reads the collection file's bytes, or gives an empty array if it cannot be opened.
    const auto bytes = [&collection] {
        QFile f(collection);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QByteArray before;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        m_engine = std::make_unique<QtHelpEngine>();
        ASSERT_TRUE(ask(HELP_FINDER));
        EXPECT_TRUE(eventually([&] { return shown() == page("welcome.html"); }));
        EXPECT_TRUE(eventually([&] { return main()->contentsView()->model()->rowCount() == 1; }));
        ASSERT_TRUE(ask(HELP_QUIT));
        // The first run makes it; the next ones find all they need in it as it is.
        if (run == 0) {
            before = bytes();
        } else {
            EXPECT_TRUE(bytes() == before);
        }
    }
    EXPECT_FALSE(before.isEmpty());
}

TEST_F(HelpEngineTest, TheMainWindowKeepsItsSizeAndPlaceBetweenRuns)
{
    ASSERT_TRUE(ask(HELP_FINDER));
    main()->move(40, 30);
    main()->resize(700, 420);
    const QRect placed = main()->geometry();
    ASSERT_TRUE(ask(HELP_QUIT));

    // Another run: a new engine with nothing in memory.
    m_engine = std::make_unique<QtHelpEngine>();
    ASSERT_TRUE(ask(HELP_CONTEXT, HelpData::number(1)));
    EXPECT_EQ(main()->geometry(), placed);

    // A place on a screen that is no longer there: the same size, on the screen there is.
    ASSERT_TRUE(ask(HELP_QUIT));
    // Twenty bytes of five little-endian 32-bit values. The place 50000 by 40000 lies off every
    // screen, the size is 500 by 300, and the last value is 0.
    QByteArray away(20, '\0');
    const qint32 f[5] = {50000, 40000, 500, 300, 0};
    for (int i = 0; i < 5; ++i)
        qToLittleEndian<qint32>(f[i], away.data() + 4 * i);
    ASSERT_TRUE(store::Store::instance().setValue(store::Root::CurrentUser, QStringLiteral("Software\\VEXL"),
                                                  QStringLiteral("HelpWindow"), store::ValueType::Binary,
                                                  away));
    m_engine = std::make_unique<QtHelpEngine>();
    ASSERT_TRUE(ask(HELP_CONTEXT, HelpData::number(1)));
    // The kept size is used as it is, while the window is moved onto the primary screen.
    EXPECT_EQ(main()->size(), QSize(500, 300));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(main()->geometry()));
    ASSERT_TRUE(ask(HELP_QUIT));

    // The place is a value of its own beside the library's others.
    const std::optional<store::Value> kept = store::Store::instance().queryValue(
        store::Root::CurrentUser, QStringLiteral("Software\\VEXL"), QStringLiteral("HelpWindow"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->type, store::ValueType::Binary);
}

TEST_F(HelpEngineTest, ADamagedKeptPlaceLeavesTheDefaultPlace)
{
    store::Store &s = store::Store::instance();
    ASSERT_TRUE(s.createKey(store::Root::CurrentUser, QStringLiteral("Software\\VEXL")));
    // A record too short, twenty bytes all 0xff, and text in place of binary; each must fall back
    // to the default size of 800 by 600.
    for (const store::Value &bad : {store::Value{store::ValueType::Binary, QByteArray("\x01\xd9\xd0\xcb", 4)},
                                    store::Value{store::ValueType::Binary, QByteArray(20, '\xff')},
                                    store::Value{store::ValueType::Text, QByteArray("640,480")}}) {
        ASSERT_TRUE(s.setValue(store::Root::CurrentUser, QStringLiteral("Software\\VEXL"),
                               QStringLiteral("HelpWindow"), bad.type, bad.data));
        m_engine = std::make_unique<QtHelpEngine>();
        ASSERT_TRUE(ask(HELP_CONTEXT, HelpData::number(1)));
        EXPECT_EQ(main()->size(), QSize(800, 600));
    }
}

TEST_F(HelpEngineTest, HelpOnHelpShowsTheRuntimesOwnPageWithOrWithoutAHelpFile)
{
    ASSERT_TRUE(ask(HELP_HELPONHELP));
    // The help-on-help page comes from the program's own Qt resources, not from the help file.
    EXPECT_EQ(shown(), QUrl(QStringLiteral("qrc:/vexl/help/helponhelp.html")));
    EXPECT_TRUE(main()->browser()->toPlainText().contains(QStringLiteral("Using the help window")));
    ask(HELP_QUIT);
    // With an empty file path the call is still accepted and shows a window.
    EXPECT_TRUE(ask(HELP_HELPONHELP, HelpData::number(0), QString()));
    EXPECT_FALSE(visibleHelpWindows().isEmpty());
}

} // namespace
