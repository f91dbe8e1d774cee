// The search engine on the largest table (32 762 persons): the text search
// against a bare scan of the same texts, the suggestions of one keystroke in
// the name box, a name search, and the cost of the folded copy at load.
//
// Targets (2 cores): BM_SubstringSearchText within 3x BM_RawScan,
// BM_NameSuggestions under 1 ms, BM_RunSearchName under 1 ms; the whole
// keystroke in the window (BM_NameBoxKeystroke) well below a frame.
#include <benchmark/benchmark.h>

#if __has_include("mainwindow.h")
#include <QLineEdit>

#include "almanor/mainwindow/mainwindow.h"
#define ALMANOR_BENCH_WINDOW 1
#endif

#include "almanor/search/foldedcopy.h"
#include "almanor/search/fulltextsearch.h"
#include "almanor/search/namesuggestions.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "bench/loadedstate.h"
#include "bench/synthetic.h"
#include "common/textutil.h"

namespace {

using synthetic::LoadedState;

// One loaded database for every search benchmark, with its engine.
LoadedState& loaded()
{
    static LoadedState s;
    s.app.engine(); // builds the folded copy once
    return s;
}

// A text that occurs in no person's text, in any case.
const QString kMissing = QStringLiteral("Zlatovlásek z Horní Dolní");

void BM_RawScan(benchmark::State& st)
{
    Services& s = loaded().app;
    // The texts as strings: a plain case-sensitive scan of UTF-16.
    static const QStringList texts = [&s] {
        QStringList all;
        for (int i = 1; i <= s.table().count(); ++i)
            all << s.table().at(i).Text.toString();
        return all;
    }();
    qint64 chars = 0;
    for (const QString& text : texts)
        chars += text.size();
    for (auto _ : st) {
        int count = 0;
        for (const QString& text : texts)
            if (text.indexOf(kMissing) >= 0)
                ++count;
        benchmark::DoNotOptimize(count);
        if (count != 0)
            st.SkipWithError("the query was found");
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * chars * 2);
}
BENCHMARK(BM_RawScan)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SubstringSearchText(benchmark::State& st)
{
    LoadedState& l = loaded();
    Services& s = l.app;
    SearchEngine& engine = s.engine();
    Navigation& navigation = s.navigation();
    for (auto _ : st) {
        navigation.setMode(SearchMode::InText);
        navigation.setQuery(kMissing);
        const SearchOutcome out = engine.search(navigation.request());
        if (out.count() != 0)
            st.SkipWithError("the query was found");
    }
    st.counters["persons"] = s.table().count();
}
BENCHMARK(BM_SubstringSearchText)->Unit(benchmark::kMillisecond)->UseRealTime();

// One keystroke in the name box: the suggestions for the text typed so far.
// Arg: how many characters of "NOVÁKOVÁ JANA" are typed (1 is the longest list).
void BM_NameSuggestions(benchmark::State& st)
{
    SearchEngine& engine = loaded().app.engine();
    const QString text = QStringLiteral("NOVÁKOVÁ JANA").left(static_cast<int>(st.range(0)));
    qsizetype lines = 0;
    for (auto _ : st) {
        lines = nameSuggestions(engine, text).size();
        benchmark::DoNotOptimize(lines);
    }
    st.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_NameSuggestions)->ArgName("typed")->Arg(1)->Arg(3)->Arg(8)->Unit(benchmark::kMicrosecond);

// One keystroke in the name box with the loose search on: every name of the
// table compared word by word without diacritics. Arg: which text is typed,
// from the longest list (one letter) to two words in the other order.
void BM_NameSuggestionsLoose(benchmark::State& st)
{
    SearchEngine& engine = loaded().app.engine();
    static const QStringList texts = {QStringLiteral("N"), QStringLiteral("NOV"), QStringLiteral("NOVAKOVA J"),
                                      QStringLiteral("JANA NOVAK"), QStringLiteral("ZZZ")};
    const QString text = texts[static_cast<int>(st.range(0))];
    nameSuggestions(engine, text, NameRule::Loose); // the loose names folded once, as at idle after a load
    qsizetype lines = 0;
    for (auto _ : st) {
        lines = nameSuggestions(engine, text, NameRule::Loose).size();
        benchmark::DoNotOptimize(lines);
    }
    st.SetLabel(text.toStdString());
    st.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_NameSuggestionsLoose)->ArgName("text")->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The text search with the loose search on, nothing found (two words).
void BM_SubstringSearchTextLoose(benchmark::State& st)
{
    Services& s = loaded().app;
    SearchEngine& engine = s.engine();
    Navigation& navigation = s.navigation();
    for (auto _ : st) {
        navigation.setMode(SearchMode::InText);
        navigation.setQuery(kMissing);
        SearchRequest request = navigation.request();
        request.loose = true;
        const SearchOutcome out = engine.search(request);
        if (out.count() != 0)
            st.SkipWithError("the query was found");
    }
}
BENCHMARK(BM_SubstringSearchTextLoose)->Unit(benchmark::kMillisecond)->UseRealTime();

// The loose fields of the whole table folded (the idle work after a load
// with the setting on, or the first loose search).
void BM_FoldLoose(benchmark::State& st)
{
    Services& s = loaded().app;
    for (auto _ : st) {
        FoldedCopy copy;
        copy.rebuild(s.table());
        copy.foldLooseRest(s.table());
        benchmark::DoNotOptimize(copy.size());
    }
}
BENCHMARK(BM_FoldLoose)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Hledat všude": three words ranked over names, fields and texts, the
// excerpts of the first page of 50 made. 0: three words exactly; 1: the same
// loosely (the loose texts folded before); 2: a phrase and a word; 3: one
// word that a third of the texts hold.
void BM_FullTextSearch(benchmark::State& st)
{
    Services& s = loaded().app;
    const QStringList queries{QStringLiteral("spisovatel Praze Terezíně"), QStringLiteral("spisovatel praze terezine"),
                              QStringLiteral("\"státní cenu\" Brně"), QStringLiteral("Akademie")};
    FullTextRequest request{.query = queries[st.range(0)], .loose = st.range(0) == 1, .excerptCount = 50};
    if (request.loose)
        s.engine().foldedCopy().foldLooseRest(s.table());
    qsizetype found = 0;
    for (auto _ : st) {
        const FullTextOutcome out = FullTextSearch(s.engine()).run(request);
        found = out.hits.size();
        benchmark::DoNotOptimize(out.hits.data());
    }
    st.counters["found"] = static_cast<double>(found);
    st.SetLabel(request.query.toStdString());
}
BENCHMARK(BM_FullTextSearch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Hledej" with a name: the letter stretch, the result set, the first person.
void BM_RunSearchName(benchmark::State& st)
{
    Services& s = loaded().app;
    const QString query = trimBlanks(s.table().at(s.table().count() / 2).Name).toUpper();
    int found = 0;
    Navigation& navigation = s.navigation();
    for (auto _ : st) {
        found = s.userSearch().searchName(query) == SearchOutcome::End::Found ? navigation.resultCount() : 0;
        if (found == 0)
            st.SkipWithError("nothing found");
    }
    st.counters["found"] = found;
}
BENCHMARK(BM_RunSearchName)->Unit(benchmark::kMicrosecond);

#ifdef ALMANOR_BENCH_WINDOW
// One keystroke in the real name box: the suggestions computed and put into
// the list under the box. Arg: characters typed (1 gives the longest list).
void BM_NameBoxKeystroke(benchmark::State& st)
{
    Services& s = loaded().app;
    MainWindow window(s);
    QLineEdit* box = window.controls().Text1;
    const QString word = QStringLiteral("NOVÁKOVÁ JANA");
    const int typed = static_cast<int>(st.range(0));
    bool longer = false;
    for (auto _ : st) {
        // Alternates between the text and one more letter, so each is a change.
        box->setText(word.left(typed + (longer ? 1 : 0)));
        longer = !longer;
    }
}
BENCHMARK(BM_NameBoxKeystroke)->ArgName("typed")->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);
#endif

// The folded copy made when a database is loaded.
void BM_FoldedCopyRebuild(benchmark::State& st)
{
    SearchEngine& engine = loaded().app.engine();
    for (auto _ : st)
        engine.rebuildFoldedCopy();
}
BENCHMARK(BM_FoldedCopyRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
