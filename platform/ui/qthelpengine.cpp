// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: LGPL-2.1-or-later

#include "platform/ui/qthelpengine.h"

#include "platform/help/helpfilecheck.h"
#include "platform/ui/helpwindow.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <cmath>

namespace vexl {

namespace {
const QString kMain = QStringLiteral("main");
const QUrl kHelpOnHelp(QStringLiteral("qrc:/vexl/help/helponhelp.html"));
// What the collection file records of the help file it was made for, in one value read at once:
// the file's stamp (a changed file is read anew), its namespace, its "windows" file and the first
// entry of its contents.
const QString kKeptKey = QStringLiteral("vexl/kept");
const QString kStamp = QStringLiteral("stamp");
const QString kNamespace = QStringLiteral("namespace");
const QString kWindows = QStringLiteral("windows");
const QString kFirstTopic = QStringLiteral("firstTopic");
// That the help file passed the check of what it holds, by the check's version.
const QString kChecked = QStringLiteral("checked");
constexpr int kCheckVersion = 1;
const QString kTitle = QStringLiteral("title");

// Kept as JSON text: the collection file stores a custom value as a plain SQL value.
QVariantMap keptIn(const QHelpEngineCore &engine)
{
    return QJsonDocument::fromJson(engine.customValue(kKeptKey).toString().toUtf8()).object().toVariantMap();
}

void keep(QHelpEngineCore &engine, const QVariantMap &kept)
{
    engine.setCustomValue(
        kKeptKey,
        QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(kept)).toJson(QJsonDocument::Compact)));
}

QString stampOf(const QFileInfo &info)
{
    return QStringLiteral("%1|%2|%3")
        .arg(info.absoluteFilePath())
        .arg(info.size())
        .arg(info.lastModified().toMSecsSinceEpoch());
}

// The text of the help file's "windows" file; empty when it has none.
QString windowsFileOf(QHelpEngine &engine, const QString &ns)
{
    for (const QUrl &url : engine.files(ns, QString())) {
        if (url.fileName() == QStringLiteral("windows")) return QString::fromUtf8(engine.fileData(url));
    }
    return {};
}

// The named windows a "windows" file defines (see the header), by lower-case name, with their
// captions; "main" is always there. An empty caption stands for the help file's title.
std::map<QString, QString> windowsOf(const QString &text)
{
    std::map<QString, QString> out{{kMain, QString()}};
    static const QRegularExpression line(QStringLiteral("^\\s*([A-Za-z0-9_]{1,8})(?:\\s+(.*\\S))?\\s*$"));
    for (const QString &entry : text.split(u'\n')) {
        if (entry.trimmed().isEmpty() || entry.trimmed().startsWith(u'#')) continue;
        const QRegularExpressionMatch m = line.match(entry);
        if (!m.hasMatch()) continue; // a line of another form defines nothing
        out[m.captured(1).toLower()] = m.captured(2);
    }
    return out;
}

void present(QWidget *window)
{
    // A window that comes up anew is put on top and given the focus by the desktop, as any new
    // window; one already up may be behind the program's own and is brought forward.
    const bool anew = !window->isVisible();
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    if (anew) return;
    window->raise();
    window->activateWindow();
}
} // namespace

struct QtHelpEngine::File
{
    QString path;
    QString ns;
    QString stamp;
    QVariantMap kept; // as in the collection file
    std::unique_ptr<QHelpEngine> engine;
    std::map<QString, QString> captions;
    QString title; // the first entry of the contents, once known
    std::map<QString, QPointer<HelpWindow>> windows;
    QPointer<HelpPopup> popup;
    std::optional<QUrl> contentsTopic; // set by HELP_SETCONTENTS

    ~File()
    {
        // Windows cannot be deleted once the application object is gone (a help object released
        // at the very end of a program): then the process's end takes them.
        if (!QCoreApplication::instance()) {
            (void)engine.release();
            return;
        }
        // The engine goes first: it deletes the lists and search widgets it made (which sit in
        // the main window) itself; the windows then take what is left of theirs.
        // Qt Help must not be torn down while it still fills its lists in the background.
        QHelpContentModel *contents = engine->contentModel();
        QHelpIndexModel *index = engine->indexModel();
        if (engine->property("indexing").toBool()) engine->searchEngine()->cancelIndexing();
        while (contents->isCreatingContents() || index->isCreatingIndex() ||
               engine->property("indexing").toBool())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
        engine.reset();
        delete popup.data();
        for (auto &[name, window] : windows)
            delete window.data();
        windows.clear();
    }
};

QtHelpEngine::QtHelpEngine()
{
    // A program that ends its event loop closes its help with it, keeping the windows' places.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        m_quitGuard = new QObject(app);
        QObject::connect(app, &QCoreApplication::aboutToQuit, m_quitGuard, [this] {
            while (!m_files.empty())
                quit(m_files.begin()->first);
        });
    }
}

QtHelpEngine::~QtHelpEngine()
{
    delete m_quitGuard.data();
    m_files.clear();
    if (QCoreApplication::instance()) delete m_helpOnHelp.data();
}

QString QtHelpEngine::collectionFileFor(const QString &helpFile)
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty())
        base =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/vexl");
    const QByteArray key = QFileInfo(helpFile).absoluteFilePath().toUtf8();
    return base + QStringLiteral("/help/") +
           QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha1).toHex().left(20)) +
           QStringLiteral(".qhc");
}

QSizeF QtHelpEngine::screenTwips() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QSize pixels = screen->geometry().size();
    return {pixels.width() * 1440.0 / screen->logicalDotsPerInchX(),
            pixels.height() * 1440.0 / screen->logicalDotsPerInchY()};
}

QtHelpEngine::File *QtHelpEngine::open(const QString &helpFile)
{
    if (helpFile.isEmpty()) return nullptr;
    const QFileInfo info(helpFile);
    if (!info.isFile()) return nullptr;
    const QString path = info.absoluteFilePath();
    const QString stamp = stampOf(info);
    if (auto it = m_refused.find(path); it != m_refused.end() && it->second == stamp) return nullptr;
    if (auto it = m_files.find(path); it != m_files.end()) {
        if (it->second->stamp == stamp) return it->second.get();
        // Replaced since it was opened: its windows close and it is read anew.
        m_files.erase(it);
    }

    const QString collection = collectionFileFor(path);
    QDir().mkpath(QFileInfo(collection).absolutePath());
    const auto discard = [&collection] {
        QFile::remove(collection);
        const QFileInfo c(collection);
        QDir(c.absolutePath() + QStringLiteral("/.") + c.completeBaseName()).removeRecursively();
    };
    const auto makeEngine = [&collection] {
        auto engine = std::make_unique<QHelpEngine>(collection);
        // Qt Help starts filling its contents and index in the background as soon as it is set
        // up; here the help window asks for them once its first page is painted, so that work
        // does not hold the page up (and a pop-up topic alone never pays for it).
        QObject::disconnect(engine.get(), &QHelpEngineCore::setupFinished, nullptr, nullptr);
        engine->setReadOnly(false);
        if (!engine->setupData()) engine.reset();
        return engine;
    };
    std::unique_ptr<QHelpEngine> engine = makeEngine();
    if (!engine) {
        // A damaged collection file is only a cache: it is made again.
        discard();
        engine = makeEngine();
        if (!engine) return nullptr;
    }
    // The collection made for this very file in an earlier run names its namespace; any other
    // collection is made again, and a file whose namespace cannot be read is no help file.
    QVariantMap kept = keptIn(*engine);
    QString ns = kept.value(kNamespace).toString();
    if (kept.value(kStamp).toString() != stamp || kept.value(kChecked).toInt() != kCheckVersion ||
        ns.isEmpty() || engine->registeredDocumentations() != QStringList{ns}) {
        // Qt Help trusts what the file holds: it is looked at before Qt Help reads any of it.
        if (const QString problem = helpFileProblem(path); !problem.isEmpty()) {
            engine.reset();
            discard();
            m_refused[path] = stamp;
            qWarning().noquote() << QStringLiteral("The help file %1 cannot be used: %2.").arg(path, problem);
            return nullptr;
        }
        ns = QHelpEngineCore::namespaceName(path);
        if (ns.isEmpty()) {
            engine.reset();
            discard();
            return nullptr;
        }
        for (const QString &old : engine->registeredDocumentations())
            engine->unregisterDocumentation(old);
        if (!engine->registerDocumentation(path)) {
            engine.reset();
            discard();
            return nullptr;
        }
        engine->setupData();
        // A later run finds all it needs to open the window here, without reading the help file.
        kept = {{kStamp, stamp},
                {kNamespace, ns},
                {kWindows, windowsFileOf(*engine, ns)},
                {kChecked, kCheckVersion}};
        keep(*engine, kept);
    }

    auto file = std::make_unique<File>();
    file->path = path;
    file->ns = ns;
    file->stamp = stamp;
    file->captions = windowsOf(kept.value(kWindows).toString());
    // The help file's title is the first entry of its contents, as a help viewer shows it at the
    // top of the list; until the contents are read (the file's first run) the file's name stands in.
    file->title = kept.value(kTitle).toString();
    if (file->title.isEmpty()) file->title = QObject::tr("%1 Help").arg(info.completeBaseName());
    file->kept = kept;
    file->engine = std::move(engine);
    File *out = file.get();
    QHelpContentModel *contents = out->engine->contentModel();
    QObject::connect(contents, &QHelpContentModel::contentsCreated, out->engine.get(), [out, contents] {
        const QHelpContentItem *first =
            contents->rowCount() > 0 ? contents->contentItemAt(contents->index(0, 0)) : nullptr;
        if (!first || first->title().isEmpty() || first->title() == out->title) return;
        out->title = first->title();
        out->kept.insert(kTitle, out->title);
        keep(*out->engine, out->kept);
        for (auto &[name, window] : out->windows)
            if (window && out->captions.at(name).isEmpty()) window->setWindowTitle(out->title);
    });
    m_files[path] = std::move(file);
    return out;
}

HelpWindow *QtHelpEngine::window(const QString &helpFile, const QString &name) const
{
    const auto it = m_files.find(QFileInfo(helpFile).absoluteFilePath());
    if (it == m_files.end()) return nullptr;
    const auto w = it->second->windows.find(name.toLower());
    return w == it->second->windows.end() ? nullptr : w->second.data();
}

HelpPopup *QtHelpEngine::popup() const
{
    return m_popup.data();
}

HelpWindow *QtHelpEngine::windowOf(File &file, const QString &name)
{
    const QString key = name.toLower();
    QPointer<HelpWindow> &slot = file.windows[key];
    if (!slot) {
        const QString &caption = file.captions.at(key);
        slot = new HelpWindow(file.engine.get(), key, caption.isEmpty() ? file.title : caption);
        HelpWindow *w = slot.data();
        QObject::connect(w, &HelpWindow::helpOnHelpRequested, w, [w] { w->showPage(kHelpOnHelp); });
        w->restorePlace();
    }
    return slot.data();
}

std::optional<QUrl> QtHelpEngine::topicOf(File &file, qint32 context) const
{
    const QList<QHelpLink> links = file.engine->documentsForIdentifier(QString::number(context));
    if (links.isEmpty()) return std::nullopt;
    return links.first().url;
}

bool QtHelpEngine::showContents(File &file, HelpWindow *window)
{
    present(window);
    if (file.contentsTopic) {
        window->showPage(*file.contentsTopic);
        return true;
    }
    // The first entry of the contents. The list is made in the background, so the collection
    // file remembers that entry for the next run (it is made anew when the help file changes).
    QHelpEngine *engine = file.engine.get();
    QHelpContentModel *model = engine->contentModel();
    const QUrl remembered = file.kept.value(kFirstTopic).toUrl();
    const auto showFirst = [engine, model, kept = &file.kept, w = QPointer<HelpWindow>(window), remembered] {
        if (model->rowCount() == 0) return;
        QHelpContentItem *item = model->contentItemAt(model->index(0, 0));
        if (!item) return;
        if (item->url() != kept->value(kFirstTopic).toUrl()) {
            kept->insert(kFirstTopic, item->url());
            keep(*engine, *kept);
        }
        if (w && (remembered.isEmpty() || w->browser()->source().isEmpty())) w->showPage(item->url());
    };
    if (!remembered.isEmpty()) window->showPage(remembered);
    if (!model->isCreatingContents() && model->rowCount() > 0)
        showFirst();
    else
        QObject::connect(model, &QHelpContentModel::contentsCreated, window, showFirst,
                         Qt::SingleShotConnection);
    // With no first entry kept (the help file's first run) the page waits for the contents.
    if (remembered.isEmpty()) window->fillLists();
    return true;
}

bool QtHelpEngine::popUp(File &file, const QUrl &url)
{
    if (!file.popup) file.popup = new HelpPopup(file.engine.get());
    m_popup = file.popup;
    file.popup->popUp(url);
    return true;
}

bool QtHelpEngine::helpOnHelp(File *file)
{
    HelpWindow *window = nullptr;
    if (file) {
        window = windowOf(*file, kMain);
    } else {
        // No help file to show it beside: a window of its own.
        if (!m_helpOnHelp) m_helpOnHelp = new HelpWindow(nullptr, kMain, QObject::tr("Help on Help"));
        window = m_helpOnHelp.data();
    }
    present(window);
    window->showPage(kHelpOnHelp);
    return true;
}

bool QtHelpEngine::runMacros(File &file, const QList<HelpMacro> &macros)
{
    for (const HelpMacro &m : macros) {
        using K = HelpMacro::Kind;
        switch (m.kind) {
        case K::JumpContext:
        case K::PopupContext: {
            const std::optional<QUrl> topic = topicOf(file, m.number);
            if (!topic) return false;
            if (m.kind == K::PopupContext) {
                popUp(file, *topic);
            } else {
                HelpWindow *w = windowOf(file, kMain);
                present(w);
                w->showPage(*topic);
            }
            break;
        }
        case K::JumpKeyword: {
            const QList<QHelpLink> links = file.engine->documentsForKeyword(m.text);
            if (links.isEmpty()) return false;
            HelpWindow *w = windowOf(file, kMain);
            present(w);
            w->showPage(links.first().url);
            break;
        }
        case K::Contents:
            showContents(file, windowOf(file, kMain));
            break;
        case K::Finder:
        case K::Search: {
            HelpWindow *w = windowOf(file, kMain);
            if (w->browser()->source().isEmpty()) showContents(file, w);
            present(w);
            if (m.kind == K::Finder)
                w->showContentsList();
            else
                w->showSearch();
            break;
        }
        case K::Back:
        case K::Forward:
            if (HelpWindow *w = window(file.path, kMain)) {
                if (m.kind == K::Back)
                    w->browser()->backward();
                else
                    w->browser()->forward();
            }
            break;
        case K::HelpOn:
            helpOnHelp(&file);
            break;
        case K::CloseWindow: {
            const auto it = file.windows.find(m.text.toLower());
            if (it == file.windows.end() && !file.captions.count(m.text.toLower())) return false;
            if (it != file.windows.end() && it->second) it->second->close();
            break;
        }
        case K::Exit:
            for (auto &[name, w] : file.windows) {
                if (w) w->close();
            }
            if (file.popup) file.popup->close();
            break;
        }
    }
    return true;
}

bool QtHelpEngine::placeWindow(File &file, const WindowPosRecord &record)
{
    const QString name = record.memberName().toLower();
    if (!file.captions.count(name)) return false;
    const bool isNew = !window(file.path, name);
    HelpWindow *w = windowOf(file, name);
    if (isNew) showContents(file, w);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        // Help coordinates: 1024 units across the screen each way.
        const QRect s = screen->geometry();
        const auto across = [](qint32 units, int pixels) {
            return int(std::lround(units * pixels / 1024.0));
        };
        w->move(s.x() + across(record.x, s.width()), s.y() + across(record.y, s.height()));
        if (record.dx > 0 && record.dy > 0)
            w->resize(across(record.dx, s.width()), across(record.dy, s.height()));
    }
    switch (record.showCmd) {
    case 0: // hide
        w->hide();
        break;
    case 2: // minimized
    case 7:
        w->showMinimized();
        break;
    case 3: // maximized
        w->showMaximized();
        break;
    case 4: // shown without taking the focus
    case 8:
        w->setAttribute(Qt::WA_ShowWithoutActivating, true);
        w->showNormal();
        w->setAttribute(Qt::WA_ShowWithoutActivating, false);
        break;
    default:
        w->showNormal();
        w->raise();
        w->activateWindow();
        break;
    }
    return true;
}

void QtHelpEngine::quit(const QString &helpFile)
{
    const auto it = m_files.find(QFileInfo(helpFile).absoluteFilePath());
    if (it == m_files.end()) return;
    for (auto &[name, w] : it->second->windows) {
        // Closing keeps the place of a window the user still sees.
        if (w && w->isVisible()) w->close();
    }
    m_files.erase(it);
}

bool QtHelpEngine::winHelp(quintptr, const QString &helpFile, quint32 command, const HelpData &data)
{
    if (command == HELP_QUIT) {
        quit(helpFile);
        return true;
    }
    File *file = open(helpFile);
    if (command == HELP_HELPONHELP) return helpOnHelp(file);
    if (!file) return false;

    switch (command) {
    case HELP_CONTEXT:
    case HELP_CONTEXTPOPUP: {
        const std::optional<QUrl> topic = topicOf(*file, data.value);
        if (!topic) return false;
        if (command == HELP_CONTEXTPOPUP) return popUp(*file, *topic);
        HelpWindow *w = windowOf(*file, kMain);
        present(w);
        w->showPage(*topic);
        return true;
    }
    case HELP_CONTENTS:
    case HELP_FINDER: {
        HelpWindow *w = windowOf(*file, kMain);
        w->showContentsList();
        return showContents(*file, w);
    }
    case HELP_FORCEFILE: {
        HelpWindow *w = windowOf(*file, kMain);
        if (w->browser()->source().isEmpty()) return showContents(*file, w);
        present(w);
        return true;
    }
    case HELP_SETCONTENTS: {
        const std::optional<QUrl> topic = topicOf(*file, data.value);
        if (!topic) return false;
        file->contentsTopic = topic;
        return true;
    }
    case HELP_PARTIALKEY: {
        HelpWindow *w = windowOf(*file, kMain);
        if (w->browser()->source().isEmpty()) showContents(*file, w);
        present(w);
        w->showIndex(data.string);
        return true;
    }
    case HELP_COMMAND: {
        const std::optional<QList<HelpMacro>> macros = parseHelpMacros(data.string);
        return macros && runMacros(*file, *macros);
    }
    case HELP_SETWINPOS: {
        const std::optional<WindowPosRecord> record = WindowPosRecord::decode(data.bytes);
        return record && placeWindow(*file, *record);
    }
    default:
        return false;
    }
}

void useQtHelp()
{
    HelpEngine::setWindowEngine([] { return std::make_shared<QtHelpEngine>(); });
}

} // namespace vexl
