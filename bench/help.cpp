// SPDX-FileCopyrightText: 2026 The rosary and VEXL10 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Help > Contents: from CHelp ShowContents to the contents page shown in the help window, against
// a bare QHelpEngine and QTextBrowser showing the same page of the same help file (offscreen).
// Cold: a program's first Help > Contents of a run (the collection file already in the cache from
// an earlier run, as after the first run ever). Warm: Help > Contents again with the window open.

#include "platform/app/application.h"
#include "platform/help/helpengine.h"
#include "platform/ui/helpwindow.h"
#include "platform/ui/qthelpengine.h"
#include "vexl/chelp.h"
#include "vexl/cvexl.h"

#include <QApplication>
#include <QHelpEngine>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <benchmark/benchmark.h>

namespace {

const QString kHelpFile = QStringLiteral(VEXL_HELP_FIXTURE);
const QUrl kContentsPage(QStringLiteral("qthelp://org.example.vexl.fixture/doc/welcome.html"));
const QUrl kOtherPage(QStringLiteral("qthelp://org.example.vexl.fixture/doc/about.html"));

// The least a viewer of a help file needs: its pages read through the engine.
class BareBrowser : public QTextBrowser
{
public:
    explicit BareBrowser(QHelpEngine &engine) : m_engine(engine) {}
    QVariant loadResource(int type, const QUrl &name) override
    {
        return name.scheme() == QStringLiteral("qthelp") ? QVariant(m_engine.fileData(name))
                                                         : QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine &m_engine;
};

// The cache and the settings store of the runs, apart from the user's.
struct Setting
{
    Setting()
    {
        qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
        qputenv("VEXL_REGISTRY", dir.filePath(QStringLiteral("registry.sqlite3")).toUtf8());
        auto app = std::make_shared<vexl::Application>(
            vexl::Application::Identity{QStringLiteral("bench"), 1, 0, 0, {}, {}});
        vexl::Application::setCurrent(app);
        vexl::CVEXL main;
        main.Init(app);
    }
    QTemporaryDir dir;
};

Setting &setting()
{
    static Setting s;
    return s;
}

// The collection file of the bare engine, with the help file registered once.
QString bareCollection()
{
    const QString collection = setting().dir.filePath(QStringLiteral("bare.qhc"));
    QHelpEngine engine(collection);
    engine.setReadOnly(false);
    engine.setupData();
    if (!engine.registeredDocumentations().contains(QHelpEngineCore::namespaceName(kHelpFile)))
        engine.registerDocumentation(kHelpFile);
    return collection;
}

// Runs the event loop until the help window shows the contents page.
void untilShown(vexl::QtHelpEngine &engine)
{
    for (;;) {
        QApplication::processEvents();
        const vexl::HelpWindow *w = engine.window(kHelpFile);
        if (w && w->isVisible() && w->browser()->source() == kContentsPage) return;
    }
}

void BM_HelpContentsCold_Ours(benchmark::State &state)
{
    setting();
    {
        // The collection file of an earlier run.
        vexl::QtHelpEngine first;
        first.winHelp(0, kHelpFile, vexl::HELP_FINDER, vexl::HelpData::number(0));
        untilShown(first);
    }
    for (auto _ : state) {
        auto engine = std::make_shared<vexl::QtHelpEngine>();
        vexl::HelpEngine::set(engine);
        {
            vexl::CHelp help;
            help.setHelpfile(kHelpFile);
            if (!help.ShowContents()) state.SkipWithError("the help file was refused");
            untilShown(*engine);
            state.PauseTiming();
        }
        vexl::HelpEngine::set(nullptr);
        engine.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_HelpContentsCold_Peer(benchmark::State &state)
{
    const QString collection = bareCollection();
    for (auto _ : state) {
        auto engine = std::make_unique<QHelpEngine>(collection);
        engine->setReadOnly(false);
        engine->setupData();
        auto browser = std::make_unique<BareBrowser>(*engine);
        browser->setSource(kContentsPage);
        browser->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(browser->document());
        state.PauseTiming();
        browser.reset();
        engine.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_HelpContentsWarm_Ours(benchmark::State &state)
{
    setting();
    auto engine = std::make_shared<vexl::QtHelpEngine>();
    vexl::HelpEngine::set(engine);
    {
        vexl::CHelp help;
        help.setHelpfile(kHelpFile);
        help.ShowContents();
        untilShown(*engine);
        for (auto _ : state) {
            // Another page first, as a user reads on before going back to the contents.
            state.PauseTiming();
            engine->window(kHelpFile)->showPage(kOtherPage);
            QApplication::processEvents();
            state.ResumeTiming();
            help.ShowContents();
            untilShown(*engine);
        }
    }
    vexl::HelpEngine::set(nullptr);
}

void BM_HelpContentsWarm_Peer(benchmark::State &state)
{
    QHelpEngine engine(bareCollection());
    engine.setReadOnly(false);
    engine.setupData();
    BareBrowser browser(engine);
    browser.setSource(kContentsPage);
    browser.show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        browser.setSource(kOtherPage);
        QApplication::processEvents();
        state.ResumeTiming();
        browser.setSource(kContentsPage);
        browser.show();
        QApplication::processEvents();
    }
}

BENCHMARK(BM_HelpContentsCold_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpContentsCold_Peer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelpContentsWarm_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HelpContentsWarm_Peer)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
