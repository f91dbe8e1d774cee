// The timeline and the statistics on the largest table: the timeline's
// layout of a large result set and the statistics of the whole database.
#include <benchmark/benchmark.h>

#include "almanor/overview/databasestatistics.h"
#include "almanor/overview/timelinelayout.h"
#include "bench/loadedstate.h"
#include "bench/synthetic.h"

namespace {

synthetic::LoadedState& loadedExtras()
{
    static synthetic::LoadedState s;
    return s;
}

// Arg: persons in the result set (every n-th of the table).
void BM_TimelineLayout(benchmark::State& st)
{
    Services& s = loadedExtras().app;
    const int wanted = static_cast<int>(st.range(0));
    const int step = std::max(1, s.table().count() / wanted);
    QList<int> results{0};
    for (int pos = 1; pos <= s.table().count() && results.size() <= wanted; pos += step)
        results << pos;
    const int count = static_cast<int>(results.size()) - 1;
    int bars = 0;
    for (auto _ : st) {
        const TimelineLayout l = layoutTimeline(s.table(), results, count, CzechDate{1, 6, 2024});
        bars = static_cast<int>(l.bars.size());
        benchmark::DoNotOptimize(bars);
    }
    st.counters["bars"] = bars;
}
BENCHMARK(BM_TimelineLayout)->ArgName("found")->Arg(2000)->Arg(32762)->Unit(benchmark::kMillisecond);

void BM_DatabaseStatistics(benchmark::State& st)
{
    Services& s = loadedExtras().app;
    for (auto _ : st) {
        const DatabaseStatistics stats = countStatistics(s.table());
        benchmark::DoNotOptimize(stats.persons);
    }
}
BENCHMARK(BM_DatabaseStatistics)->Unit(benchmark::kMillisecond);

} // namespace
