// almanor-web on the largest tables: both databases of 32 762 persons (seeds 1
// and 2), each page made as the server makes it for a request, without the
// network.
//
// Targets (2 cores): BM_WebPersonPage under 1 ms, BM_WebSearchName under
// 5 ms, BM_WebSearchText (a text anywhere in the texts) under 25 ms,
// BM_WebHome under 15 ms.
#include <benchmark/benchmark.h>

#include "bench/synthetic.h"
#include "common/textutil.h"
#include "web/gzip.h"
#include "web/html.h"
#include "web/nameindex.h"
#include "web/personaddress.h"
#include "web/servedfolder.h"
#include "web/website.h"

namespace {

WebRequest requestFor(const QString& target)
{
    const QByteArray bytes = target.toUtf8();
    const qsizetype question = bytes.indexOf('?');
    return question < 0
        ? WebRequest::fromTarget(bytes, {})
        : WebRequest::fromTarget(QByteArrayView(bytes).first(question), QByteArrayView(bytes).sliced(question + 1));
}

// Both databases served, every table read and its names indexed.
struct WebBench {
    synthetic::ProgramFolder folder{synthetic::fileBytes(),
                                    writePersonFile(synthetic::makePersons(synthetic::kPersons, 2))};
    ServedFolder served{folder.path()};
    WebSite site{served};
    QStringList personPaths; // every 32nd person of the Czech and Slovak database

    WebBench()
    {
        ServedDatabase& csr = served.database(PersonDatabase::csr);
        for (PersonDatabase db : {PersonDatabase::csr, PersonDatabase::svet})
            served.database(db).refresh();
        const Services& s = *csr.services();
        for (int pos = 1; pos <= s.table().count(); pos += 32)
            personPaths << personPath(PersonDatabase::csr, personAddressOf(s.table(), csr.names(), pos));
    }

    WebResponse get(const QString& target) { return site.handle(requestFor(target)); }
};

WebBench& web()
{
    static WebBench b;
    return b;
}

void check(benchmark::State& st, const WebResponse& r, int status = 200)
{
    if (r.status != status)
        st.SkipWithError("unexpected status");
    benchmark::DoNotOptimize(r.body.data());
}

void BM_WebPersonPage(benchmark::State& st)
{
    WebBench& b = web();
    qsizetype k = 0;
    qint64 bytes = 0;
    for (auto _ : st) {
        const WebResponse r = b.get(b.personPaths[k++ % b.personPaths.size()]);
        bytes += r.body.size();
        check(st, r);
    }
    st.counters["bytes"] = benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WebPersonPage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The name box: a common surname (its page of 50 of some hundreds found), a
// rare beginning, a name with one person (the answer leads to its page).
void BM_WebSearchName(benchmark::State& st)
{
    WebBench& b = web();
    const QStringList queries{QStringLiteral("novák"), QStringLiteral("Dvořákov"), QStringLiteral("Zeman")};
    const QString target = QStringLiteral("/csr/hledat?dotaz=") + Html::urlComponent(queries[st.range(0)]);
    const int status = b.get(target).status;
    for (auto _ : st)
        check(st, b.get(target), status);
    st.SetLabel(queries[st.range(0)].toStdString());
}
BENCHMARK(BM_WebSearchName)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Hledat v textu": a word found in many texts (the first page of them shown),
// and a text found nowhere (every text scanned to its end).
void BM_WebSearchText(benchmark::State& st)
{
    WebBench& b = web();
    const QStringList queries{QStringLiteral("Praze"), QStringLiteral("Zlatovlásek z Horní Dolní")};
    const QString target = QStringLiteral("/csr/hledat?rezim=32&dotaz=") + Html::urlComponent(queries[st.range(0)]);
    b.get(target);
    for (auto _ : st)
        check(st, b.get(target));
    st.SetLabel(queries[st.range(0)].toStdString());
}
BENCHMARK(BM_WebSearchText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The home page: both databases' anniversaries and tips of the day. 0: the
// same day again (its lists kept with the tables); 1: another day each time
// (both tables scanned four times: births, deaths, tip).
void BM_WebHome(benchmark::State& st)
{
    WebBench& b = web();
    const bool anotherDay = st.range(0) == 1;
    qint64 day = CzechDate{14, 12, 2026}.dayNumber();
    b.served.setToday(CzechDate::fromDayNumber(day));
    b.get(QStringLiteral("/"));
    for (auto _ : st) {
        if (anotherDay)
            b.served.setToday(CzechDate::fromDayNumber(++day));
        check(st, b.get(QStringLiteral("/")));
    }
    b.served.setToday(std::nullopt);
    st.SetLabel(anotherDay ? "another day each time" : "the same day");
}
BENCHMARK(BM_WebHome)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Hledat všude" on the page of one database (three words, the first page
// with its excerpts) and in both databases from the home page.
void BM_WebFullText(benchmark::State& st)
{
    WebBench& b = web();
    const QString query = Html::urlComponent(QStringLiteral("spisovatel Praze Terezíně"));
    const QString target =
        st.range(0) == 0 ? QStringLiteral("/csr/vsude?dotaz=") + query : QStringLiteral("/vsude?dotaz=") + query;
    b.get(target);
    for (auto _ : st)
        check(st, b.get(target));
    st.SetLabel(st.range(0) == 0 ? "one database" : "both databases");
}
BENCHMARK(BM_WebFullText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// gzip of the pages as the server sends them (each compressed once and kept
// with its answer): a person page, the home page, a page of the letter's
// list. The counter "share" is the compressed size over the plain one.
void BM_WebGzipPage(benchmark::State& st)
{
    WebBench& b = web();
    const QString target = st.range(0) == 0 ? b.personPaths[7]
        : st.range(0) == 1                  ? QStringLiteral("/")
                                            : QStringLiteral("/csr/abeceda/vse?strana=3");
    const QByteArray body = b.get(target).body;
    qsizetype packed = 0;
    for (auto _ : st) {
        const QByteArray gz = gzipCompressed(body);
        packed = gz.size();
        benchmark::DoNotOptimize(gz.data());
    }
    st.counters["share"] = static_cast<double>(packed) / static_cast<double>(body.size());
    st.counters["bytes"] = static_cast<double>(body.size());
    st.SetLabel(st.range(0) == 0 ? "person page" : st.range(0) == 1 ? "home page" : "letter list");
}
BENCHMARK(BM_WebGzipPage)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
