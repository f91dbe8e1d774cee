// The calendar and the filters of the menus on the largest table (32 762
// persons): the anniversaries of a day (both silent runs), the jubilees of a
// year (years of birth cached per table version; cold: read anew after a
// change), the same-date scan, and each filter of the search menus through
// the engine with its result set installed.
//
// Targets (2 cores): BM_AnniversariesOfDay under 10 ms, BM_Jubilees under
// 20 ms, BM_SameDay under 20 ms, every BM_Filter under 15 ms.
#include <benchmark/benchmark.h>

#include "almanor/search/calendar.h"
#include "almanor/search/jubilees.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "bench/loadedstate.h"
#include "bench/synthetic.h"

namespace {

using synthetic::LoadedState;

LoadedState& loaded()
{
    static LoadedState s;
    s.app.engine().setToday(CzechDate{15, 6, 2026});
    return s;
}

void BM_AnniversariesOfDay(benchmark::State& st)
{
    Services& s = loaded().app;
    qsizetype found = 0;
    for (auto _ : st) {
        const DayAnniversaries day = findDayAnniversaries(s.engine(), QStringLiteral("14.12."));
        found = day.births.size() + day.deaths.size();
        benchmark::DoNotOptimize(found);
    }
    st.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_AnniversariesOfDay)->Unit(benchmark::kMillisecond)->UseRealTime();

// Arg cold: 1 reads every date of birth anew (the first computation after a
// change of the table), 0 moves from year to year on the cached years.
void BM_Jubilees(benchmark::State& st)
{
    Services& s = loaded().app;
    JubileeIndex& index = s.jubilees();
    const bool cold = st.range(0) != 0;
    qsizetype found = 0;
    for (auto _ : st) {
        if (cold)
            s.table().replace(1, s.table().at(1)); // any change makes the cached years stale
        const JubileeIndex::Lists lists = index.lists(2018);
        found = 0;
        for (const QList<int>& l : lists)
            found += l.size();
        benchmark::DoNotOptimize(found);
    }
    st.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_Jubilees)->ArgName("cold")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SameDay(benchmark::State& st)
{
    Services& s = loaded().app;
    qsizetype found = 0;
    for (auto _ : st) {
        found = sameDayPositions(s.table(), s.progress()).size();
        benchmark::DoNotOptimize(found);
    }
    st.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_SameDay)->Unit(benchmark::kMillisecond)->UseRealTime();

// One filter of the menus: mode and parameter as the command sets them.
void BM_Filter(benchmark::State& st)
{
    Services& s = loaded().app;
    SearchEngine& engine = s.engine();
    Navigation& navigation = s.navigation();
    const SearchMode mode = static_cast<SearchMode>(st.range(0));
    QString parameter;
    QString query = PlaceholderQuery;
    switch (mode) {
    case SearchMode::LivingOlder: parameter = QStringLiteral("70"); break;
    case SearchMode::LivingYounger: parameter = QStringLiteral("30"); break;
    case SearchMode::BornInYear: parameter = QStringLiteral("1950"); break;
    case SearchMode::DiedInYear: parameter = QStringLiteral("1990"); break;
    case SearchMode::ShortNote: parameter = QStringLiteral("100"); break;
    case SearchMode::BirthDate:
    case SearchMode::DeathDate: query = QStringLiteral("28.3."); break;
    default: break;
    }
    int found = 0;
    for (auto _ : st) {
        navigation.setMode(mode);
        navigation.setQuery(query);
        navigation.setParameter(parameter);
        navigation.setPosition(1);
        const SearchOutcome out = engine.search(navigation.request());
        navigation.show(out);
        found = out.count();
    }
    st.counters["found"] = found;
}
BENCHMARK(BM_Filter)
    ->ArgName("mode")
    ->Arg(0)
    ->Arg(2)
    ->Arg(3)
    ->Arg(5)
    ->Arg(12)
    ->Arg(13)
    ->Arg(14)
    ->Arg(15)
    ->Arg(16)
    ->Arg(17)
    ->Arg(18)
    ->Arg(40)
    ->Arg(41)
    ->Arg(42)
    ->Arg(43)
    ->Arg(44)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
