// The main window: formatting a long text with its markup into the record
// view, and the start from nothing to the main window ready with the largest
// database (the splash interval aside).
#include <QTextEdit>

#include <memory>

#include <benchmark/benchmark.h>

#include "almanor/app/almanorapp.h"
#include "almanor/app/startup.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/recordview.h"
#include "almanor/markup/markup.h"
#include "bench/synthetic.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"

namespace {

// About 30 000 characters with ten links and ten bold passages spread over
// the whole text, and line breaks between paragraphs.
QString longMarkedText()
{
    const QString filler =
        QStringLiteral("Životopis osobnosti s českými znaky: příliš žluťoučký kůň úpěl ďábelské ódy. ");
    QString text;
    int links = 0;
    int bolds = 0;
    while (text.size() < 30000) {
        text += filler;
        const int part = static_cast<int>(text.size()) / 1500;
        if (part > links * 2 && links < 10)
            text += QStringLiteral("{Novák Josef %1|novák josef %1} ").arg(++links);
        if (part > bolds * 2 + 1 && bolds < 10)
            text += QStringLiteral("¶Důležitý údaj %1¶ ").arg(++bolds);
        if (text.size() % 7 == 0)
            text += QStringLiteral("\r\n");
    }
    return text;
}

void BM_ParseMarkup(benchmark::State& st)
{
    const QString text = longMarkedText();
    for (auto _ : st) {
        ParsedMarkup p = parseMarkup(text);
        benchmark::DoNotOptimize(p);
    }
    st.counters["chars"] = static_cast<double>(text.size());
}

void BM_RenderMarkup(benchmark::State& st)
{
    synthetic::ProgramFolder folder(QByteArray(" 0\r\n"));
    RecordingDialogs dialogs;
    SettingsStore store(kAlmanorApplication, folder.filePath(QStringLiteral("settings.ini")));
    AlmanorApp app(folder.path(), dialogs, store);
    const std::unique_ptr<MainWindow> made = Startup::makeMainWindow(app);
    MainWindow& window = *made;
    const QString text = longMarkedText();
    for (auto _ : st)
        window.recordView().showText(text);
    if (window.recordView().links().size() != 10 || window.recordView().bolds().size() != 10)
        st.SkipWithError("the text must hold ten links and ten bold passages");
    st.counters["chars"] = static_cast<double>(text.size());
}

// From an empty process state to the main window ready: settings read, the
// window built, the start database loaded with its counters and captions.
void BM_StartToMainWindowReady(benchmark::State& st)
{
    synthetic::ProgramFolder folder;
    RecordingDialogs dialogs;
    for (auto _ : st) {
        auto store =
            std::make_unique<SettingsStore>(kAlmanorApplication, folder.filePath(QStringLiteral("settings.ini")));
        auto app = std::make_unique<AlmanorApp>(folder.path(), dialogs, *store);
        app->settings().load(*store);
        auto window = Startup::makeMainWindow(*app);
        window->applyLoadState();
        window->loadStartDatabase();
        benchmark::DoNotOptimize(app->table().count());
        if (app->table().count() != synthetic::kPersons)
            st.SkipWithError("database not loaded");
        st.PauseTiming(); // the end of the program is not part of the start
        window.reset();
        app.reset();
        store.reset();
        st.ResumeTiming();
    }
}

// LoadDatabase alone into a fresh app, as at the start: the part of the
// start that the window does not add (fresh memory for every person).
void BM_LoadDatabaseIntoFreshState(benchmark::State& st)
{
    synthetic::ProgramFolder folder;
    RecordingDialogs dialogs;
    for (auto _ : st) {
        auto store =
            std::make_unique<SettingsStore>(kAlmanorApplication, folder.filePath(QStringLiteral("settings.ini")));
        auto app = std::make_unique<AlmanorApp>(folder.path(), dialogs, *store);
        if (!app->session().load(folder.csrPath()))
            st.SkipWithError("database not loaded");
        st.PauseTiming();
        app.reset();
        store.reset();
        st.ResumeTiming();
    }
}

// The main window alone, without loading, to show what the start adds to
// LoadDatabase.
void BM_BuildMainWindow(benchmark::State& st)
{
    synthetic::ProgramFolder folder(QByteArray(" 0\r\n"));
    RecordingDialogs dialogs;
    SettingsStore store(kAlmanorApplication, folder.filePath(QStringLiteral("settings.ini")));
    AlmanorApp app(folder.path(), dialogs, store);
    for (auto _ : st) {
        const std::unique_ptr<MainWindow> window = Startup::makeMainWindow(app);
        benchmark::DoNotOptimize(window.get());
    }
}

} // namespace

BENCHMARK(BM_ParseMarkup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RenderMarkup)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartToMainWindowReady)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadDatabaseIntoFreshState)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BuildMainWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
