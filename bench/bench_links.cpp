// The links of the largest database (32 762 persons, about 92 000 links):
// reading every text into the index of the links against a load, the links
// to one person, the links that lead to nobody or to several persons, and
// what the record view's "Odkazují sem:" adds to showing a person.
//
// Targets: BM_LinksToPerson under 2 ms, BM_BrokenLinks under 50 ms,
// BM_LoadDatabase with the index read (BM_LoadDatabaseWithLinks) within
// 1.1x BM_LoadDatabase, BM_RecordViewLinkingPersons under 1 ms.
#include <memory>

#include <benchmark/benchmark.h>

#include "almanor/app/startup.h"
#include "almanor/links/linkindex.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/recordview.h"
#include "bench/loadedstate.h"
#include "bench/synthetic.h"

namespace {

using synthetic::LoadedState;

LoadedState& loaded()
{
    static LoadedState s;
    return s;
}

// Positions spread over the whole table, the same in every run.
int nextPosition(int pos, int count)
{
    return static_cast<int>((static_cast<qint64>(pos) * 7919 + 104729) % count) + 1;
}

// Every text read into a new index, as after a load.
void BM_BuildLinkIndex(benchmark::State& st)
{
    const PersonTable& table = loaded().app.table();
    int links = 0;
    for (auto _ : st) {
        LinkIndex index(table);
        links = index.linkCount();
        benchmark::DoNotOptimize(links);
    }
    st.counters["links"] = links;
}
BENCHMARK(BM_BuildLinkIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

// LoadDatabase and the index read at once (the program reads it when the
// event loop is next idle): the load as the user waits for both.
void BM_LoadDatabaseWithLinks(benchmark::State& st)
{
    static LoadedState s;
    const QString path = s.folder.csrPath();
    for (auto _ : st) {
        if (!s.app.session().load(path)) {
            st.SkipWithError("LoadDatabase failed");
            break;
        }
        benchmark::DoNotOptimize(s.app.links().linkCount());
    }
    st.counters["links"] = s.app.links().linkCount();
}
BENCHMARK(BM_LoadDatabaseWithLinks)->Unit(benchmark::kMillisecond)->UseRealTime();

// The links that lead to one person, for persons all over the table.
void BM_LinksToPerson(benchmark::State& st)
{
    const LinkIndex& links = loaded().app.links();
    const int count = loaded().app.table().count();
    int pos = 1;
    qint64 found = 0;
    for (auto _ : st) {
        pos = nextPosition(pos, count);
        found += links.find({LinksRequest::Kind::ToPerson, pos, SearchScope::LetterStretch}).links.size();
    }
    st.counters["links a person"] = static_cast<double>(found) / static_cast<double>(st.iterations());
}
BENCHMARK(BM_LinksToPerson)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every link of the database that leads to nobody. Arg 0: after a change
// of a name, so the names are put in their folded order anew; arg 1: the
// names as ordered by the run before.
void BM_BrokenLinks(benchmark::State& st)
{
    LoadedState& s = loaded();
    PersonTable& table = s.app.table();
    const LinkIndex& links = s.app.links();
    const int pos = table.count() / 2;
    const PersonRecord person = table.at(pos);
    qsizetype broken = 0;
    for (auto _ : st) {
        if (st.range(0) == 0) {
            st.PauseTiming();
            table.replace(pos, person); // a change of the table: the names to be ordered anew
            links.linkCount();
            st.ResumeTiming();
        }
        broken = links.find({LinksRequest::Kind::Broken, 0, SearchScope::LetterStretch}).links.size();
    }
    st.counters["broken"] = static_cast<double>(broken);
    st.counters["links"] = links.linkCount();
}
BENCHMARK(BM_BrokenLinks)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The links whose target finds several persons: in this database most
// links name a person with namesakes or a name that begins others.
void BM_AmbiguousLinks(benchmark::State& st)
{
    const LinkIndex& links = loaded().app.links();
    qsizetype ambiguous = 0;
    for (auto _ : st)
        ambiguous = links.find({LinksRequest::Kind::Ambiguous, 0, SearchScope::LetterStretch}).links.size();
    st.counters["ambiguous"] = static_cast<double>(ambiguous);
}
BENCHMARK(BM_AmbiguousLinks)->Unit(benchmark::kMillisecond)->UseRealTime();

// What "Odkazují sem:" adds to showing a person (the links found, the
// names written into the list below the text), and showing a person whole.
void showing(benchmark::State& st, bool whole)
{
    LoadedState& s = loaded();
    const std::unique_ptr<MainWindow> window = Startup::makeMainWindow(s.app);
    const int count = s.app.table().count();
    int pos = 1;
    qint64 persons = 0;
    for (auto _ : st) {
        pos = nextPosition(pos, count);
        if (whole)
            window->renderPerson(pos);
        else
            window->showLinkingPersons(pos);
        persons += window->recordView().linkingPersons().size();
    }
    st.counters["persons listed"] = static_cast<double>(persons) / static_cast<double>(st.iterations());
}
void BM_RecordViewLinkingPersons(benchmark::State& st)
{
    showing(st, false);
}
void BM_ShowPerson(benchmark::State& st)
{
    showing(st, true);
}
BENCHMARK(BM_RecordViewLinkingPersons)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowPerson)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
