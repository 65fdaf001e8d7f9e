// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/ui/helpwindow.h"

#include "platform/store/store.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpFilterEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QtEndian>
#include <algorithm>

namespace vexl {

namespace {
// Where the help windows' places are kept: a value of the library's own key beside the others.
const QString kPlaceKey = QStringLiteral("Software\\VEXL");

QString placeValueName(const QString &window)
{
    return window == QStringLiteral("main") ? QStringLiteral("HelpWindow")
                                            : QStringLiteral("HelpWindow.") + window;
}

// Room kept around a window's inside for the frame a window manager gives it (a title bar and thin
// borders), which is known only once the window is on screen.
constexpr QMargins kFrameAllowance(8, 40, 8, 8);

// The free area (without panels) of the screen the window will be on.
QRect freeArea(const QWidget &window, const QPoint &at)
{
    const QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen) screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// `place` moved and if need be made smaller so that it lies inside `area`.
QRect inside(QRect place, const QRect &area)
{
    place.setSize(place.size().boundedTo(area.size()));
    place.moveLeft(std::clamp(place.left(), area.left(), area.right() + 1 - place.width()));
    place.moveTop(std::clamp(place.top(), area.top(), area.bottom() + 1 - place.height()));
    return place;
}
} // namespace

HelpBrowser::HelpBrowser(QHelpEngine *engine, QWidget *parent) : QTextBrowser(parent), m_engine(engine)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::follow);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    if (name.scheme() == QStringLiteral("qthelp")) {
        if (!m_engine) return {};
        // What was read once is kept: going back to a page, or to the contents again, need not
        // unpack it from the help file again. A lot read starts the keeping afresh.
        if (const auto kept = m_read.constFind(name); kept != m_read.cend()) return *kept;
        const QByteArray data = m_engine->fileData(name);
        if (data.isEmpty()) return data;
        if (m_readBytes + data.size() > kReadLimit) {
            m_read.clear();
            m_readBytes = 0;
        }
        m_read.insert(name, data);
        m_readBytes += data.size();
        return data;
    }
    if (name.scheme() == QStringLiteral("qrc")) return QTextBrowser::loadResource(type, name);
    // Nothing outside the help file and the run-time's own pages is read into a page.
    return {};
}

void HelpBrowser::follow(const QUrl &link)
{
    const QUrl url = source().resolved(link);
    const QString scheme = url.scheme();
    if (scheme == QStringLiteral("qthelp") || scheme == QStringLiteral("qrc")) {
        if (url.fileName() == source().fileName() && url.path() == source().path() && url.hasFragment())
            scrollToAnchor(url.fragment());
        else
            setSource(url);
    } else if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https") ||
               scheme == QStringLiteral("mailto")) {
        // The user clicked it: the desktop opens it as it opens any such link.
        QDesktopServices::openUrl(url);
    }
}

HelpWindow::HelpWindow(QHelpEngine *engine, const QString &name, const QString &caption, QWidget *parent)
    : QWidget(parent, Qt::Window), m_name(name), m_browser(new HelpBrowser(engine)), m_engine(engine)
{
    setObjectName(QStringLiteral("HelpWindow.") + name);
    setWindowTitle(caption);
    m_browser->setObjectName(QStringLiteral("topic"));

    // A row of flat buttons: what a tool bar shows, without its moving and overflow machinery,
    // which would cost the window's first show more than the page does.
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("buttons"));
    bar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setSpacing(0);
    const auto addButton = [bar, buttons](const QString &text) {
        auto *action = new QAction(text, bar);
        auto *button = new QToolButton;
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setDefaultAction(action);
        buttons->addWidget(button);
        return action;
    };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A size asked for (by the user or a HELP_SETWINPOS) is taken even when the buttons then no
    // longer fit: the layout sets no least size on the window.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(bar);

    if (engine && name == QStringLiteral("main")) {
        m_navigation = true;
        // The lists' room stays empty until the first page is painted; then they take it.
        m_split = new QSplitter;
        m_split->addWidget(new QWidget);
        m_split->addWidget(m_browser);
        m_split->setStretchFactor(1, 3);
        m_split->setSizes({220, 560});
        layout->addWidget(m_split);
        m_browser->viewport()->installEventFilter(this);
    } else {
        layout->addWidget(m_browser);
    }
    // Its usual size, made smaller on a small screen, in the middle of the screen's free area; a
    // place kept from an earlier run comes in its stead.
    const QRect room = freeArea(*this, QPoint()).marginsRemoved(kFrameAllowance);
    QRect place(QPoint(), (m_navigation ? QSize(800, 600) : QSize(560, 480)).boundedTo(room.size()));
    place.moveCenter(room.center());
    setGeometry(place);

    // Esc and Ctrl+W close the window, as they close a viewer's window on the desktop.
    auto *closing = new QAction(this);
    closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    closing->setShortcutContext(Qt::WindowShortcut);
    addAction(closing);
    connect(closing, &QAction::triggered, this, &QWidget::close);

    QAction *back = addButton(tr("Back"));
    QAction *forward = addButton(tr("Forward"));
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    back->setShortcut(QKeySequence::Back);
    forward->setShortcut(QKeySequence::Forward);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    if (m_navigation) {
        connect(addButton(tr("Contents")), &QAction::triggered, this, [this] {
            makeLists();
            showContentsList();
        });
        connect(addButton(tr("Index")), &QAction::triggered, this, [this] { showIndex(indexFilter()); });
        connect(addButton(tr("Search")), &QAction::triggered, this, &HelpWindow::showSearch);
    }
    connect(addButton(tr("Help on Help")), &QAction::triggered, this, &HelpWindow::helpOnHelpRequested);
    buttons->addStretch(1);
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && watched == m_browser->viewport()) {
        m_browser->viewport()->removeEventFilter(this);
        // Queued, so the page reaches the screen before the lists are made.
        QMetaObject::invokeMethod(this, &HelpWindow::makeLists, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::makeLists()
{
    if (!m_navigation || m_tabs) return;
    m_browser->viewport()->removeEventFilter(this);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("lists"));
    QHelpContentWidget *contents = m_engine->contentWidget();
    contents->setObjectName(QStringLiteral("contents"));
    m_tabs->addTab(contents, tr("Contents"));
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showPage);
    // The chapters show at once; their topics open with a click.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, contents,
            [contents] { contents->expandToDepth(0); });
    if (m_engine->contentModel()->rowCount() > 0) contents->expandToDepth(0);

    auto *indexPage = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPage);
    m_indexFilter = new QLineEdit;
    m_indexFilter->setObjectName(QStringLiteral("keyword"));
    m_indexFilter->setPlaceholderText(tr("Type the first letters of a keyword"));
    QHelpIndexWidget *index = m_engine->indexWidget();
    index->setObjectName(QStringLiteral("index"));
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(index);
    connect(m_indexFilter, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connect(m_indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink &document, const QString &) { showPage(document.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink> &documents, const QString &) {
                if (!documents.isEmpty()) showPage(documents.first().url);
            });
    // The model is filled in the background: a key asked for before it is ready applies then.
    connect(m_engine->indexModel(), &QHelpIndexModel::indexCreated, this,
            [this] { filterIndex(m_indexFilter->text()); });
    m_tabs->addTab(indexPage, tr("Index"));
    // The search is made when first used: its full-text index is written in the background,
    // which costs nothing to a user who never searches.
    m_searchPage = new QWidget;
    new QVBoxLayout(m_searchPage);
    m_tabs->addTab(m_searchPage, tr("Search"));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == 2) makeSearch();
    });
    // In the empty room's place and size, so the page beside it is not laid out again.
    delete m_split->replaceWidget(0, m_tabs);
    fillLists();
}

void HelpWindow::fillLists()
{
    if (!m_engine) return;
    const QString filter =
        m_engine->usesFilterEngine() ? m_engine->filterEngine()->activeFilter() : m_engine->currentFilter();
    if (!m_engine->contentModel()->isCreatingContents() && m_engine->contentModel()->rowCount() == 0)
        m_engine->contentModel()->createContents(filter);
    if (!m_engine->indexModel()->isCreatingIndex() && m_engine->indexModel()->rowCount() == 0)
        m_engine->indexModel()->createIndex(filter);
}

QAbstractItemView *HelpWindow::contentsView()
{
    makeLists();
    return m_tabs ? m_engine->contentWidget() : nullptr;
}

QAbstractItemView *HelpWindow::indexView()
{
    makeLists();
    return m_tabs ? m_engine->indexWidget() : nullptr;
}

void HelpWindow::makeSearch()
{
    if (m_searchMade) return;
    m_searchMade = true;
    QHelpSearchEngine *search = m_engine->searchEngine();
    QHelpSearchQueryWidget *query = search->queryWidget();
    QHelpSearchResultWidget *results = search->resultWidget();
    query->setObjectName(QStringLiteral("searchQuery"));
    results->setObjectName(QStringLiteral("searchResults"));
    m_searchPage->layout()->addWidget(query);
    m_searchPage->layout()->addWidget(results);
    connect(query, &QHelpSearchQueryWidget::search, search,
            [search, query] { search->search(query->searchInput()); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showPage);
    // Whoever closes the help file waits for a running indexing (see the engine's files).
    QHelpEngine *engine = m_engine;
    connect(search, &QHelpSearchEngine::indexingStarted, engine,
            [engine] { engine->setProperty("indexing", true); });
    connect(search, &QHelpSearchEngine::indexingFinished, engine,
            [engine] { engine->setProperty("indexing", false); });
    search->scheduleIndexDocumentation();
}

int HelpWindow::currentList() const
{
    // Lists not made yet open at the contents.
    if (!m_navigation) return -1;
    return m_tabs ? m_tabs->currentIndex() : 0;
}

QString HelpWindow::indexFilter() const
{
    return m_indexFilter ? m_indexFilter->text() : QString();
}

void HelpWindow::showPage(const QUrl &url)
{
    m_browser->setSource(url);
}

void HelpWindow::showContentsList()
{
    if (m_tabs) m_tabs->setCurrentIndex(0);
}

void HelpWindow::showIndex(const QString &key)
{
    makeLists();
    if (!m_tabs) return;
    m_tabs->setCurrentIndex(1);
    // Setting the same text again still selects: the user may have moved the selection.
    if (m_indexFilter->text() == key)
        filterIndex(key);
    else
        m_indexFilter->setText(key);
    m_indexFilter->setFocus();
}

void HelpWindow::filterIndex(const QString &key)
{
    QHelpIndexWidget *index = m_engine->indexWidget();
    index->filterIndices(key);
    // With no key the whole index shows, from its first keyword.
    if (!index->currentIndex().isValid() && index->model()->rowCount() > 0)
        index->setCurrentIndex(index->model()->index(0, 0));
}

void HelpWindow::showSearch()
{
    makeLists();
    if (!m_tabs) return;
    m_tabs->setCurrentIndex(2);
    makeSearch();
    m_engine->searchEngine()->queryWidget()->setFocus();
}

// A kept place: left, top, width and height of the window's inside in pixels, then 1 when it
// was maximized (its normal place is kept then), each 32 bits, least significant byte first.
constexpr qsizetype kPlaceBytes = 20;

void HelpWindow::restorePlace()
{
    const std::optional<store::Value> kept =
        store::Store::instance().queryValue(store::Root::CurrentUser, kPlaceKey, placeValueName(m_name));
    // A value that is not a kept place (damaged, or of another type) leaves the default place.
    if (!kept || kept->type != store::ValueType::Binary || kept->data.size() != kPlaceBytes) return;
    qint32 f[5];
    for (int i = 0; i < 5; ++i)
        f[i] = qFromLittleEndian<qint32>(kept->data.constData() + 4 * i);
    QRect place(f[0], f[1], f[2], f[3]);
    if (place.width() <= 0 || place.height() <= 0 || f[4] < 0 || f[4] > 1) return;
    // A place on a screen that is gone keeps its size on the screen there is, in its middle; a
    // place reaching out of the screen's free area comes back inside it, frame and all, smaller if
    // the screen is now smaller.
    const QRect area = freeArea(*this, place.center());
    if (area.isEmpty()) return;
    if (!QGuiApplication::screenAt(place.center())) place.moveCenter(area.center());
    if (!area.contains(place)) place = inside(place, area.marginsRemoved(kFrameAllowance));
    setGeometry(place);
    if (f[4] == 1) setWindowState(windowState() | Qt::WindowMaximized);
}

void HelpWindow::savePlace() const
{
    const QRect place = isMaximized() ? normalGeometry() : geometry();
    const qint32 f[5] = {place.x(), place.y(), place.width(), place.height(), isMaximized() ? 1 : 0};
    QByteArray bytes(kPlaceBytes, '\0');
    for (int i = 0; i < 5; ++i)
        qToLittleEndian<qint32>(f[i], bytes.data() + 4 * i);
    store::Store &settings = store::Store::instance();
    // A store that cannot be written costs only the place; the help goes on.
    if (settings.createKey(store::Root::CurrentUser, kPlaceKey))
        settings.setValue(store::Root::CurrentUser, kPlaceKey, placeValueName(m_name),
                          store::ValueType::Binary, bytes);
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    savePlace();
    QWidget::closeEvent(event);
}

HelpPopup::HelpPopup(QHelpEngine *engine) : HelpBrowser(engine)
{
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("HelpPopup"));
    setFrameShape(QFrame::Box);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void HelpPopup::keyPressEvent(QKeyEvent *event)
{
    // The text view would take Esc for itself; here it closes the pop-up.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    HelpBrowser::keyPressEvent(event);
}

void HelpPopup::popUp(const QUrl &url)
{
    setSource(url);
    const QPoint pointer = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    // As wide as a short paragraph wants, never wider than a third of the screen.
    const int width = qBound(240, room.width() / 3, 420);
    document()->setTextWidth(width - 2 * frameWidth() - 8);
    // Room for the text and the view's own margins, so a short topic needs no scroll bar.
    const int height = qMin(room.height() / 2, int(document()->size().height()) + 2 * frameWidth() + 20);
    resize(width, height);
    QPoint at = pointer + QPoint(8, 8);
    at.setX(qBound(room.left(), at.x(), room.right() - width));
    at.setY(qBound(room.top(), at.y(), room.bottom() - height));
    move(at);
    show();
    setFocus();
}

} // namespace vexl
