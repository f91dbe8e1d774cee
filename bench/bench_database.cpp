// The person database core on the largest table: reading and writing the
// file against the bare cost of the bytes, the sort and the letter index.
//
// Targets (2 cores): LoadDatabase within 2x RawRead, WriteDatabaseFile within
// 2x RawWrite, a shuffled table sorted in under 100 ms, a sorted table with
// one person out of place in under 30 ms.
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#include "almanor/database/collation.h"
#include "bench/loadedstate.h"
#include "bench/synthetic.h"
#include "common/cp1250.h"

namespace {

using synthetic::LoadedState;

// The table is in name order and holds the whole synthetic database.
bool tableIsSorted(const Services& s)
{
    if (s.table().count() != synthetic::kPersons)
        return false;
    for (int i = 1; i < s.table().count(); ++i)
        if (nameOrder(s.table().at(i).Name, s.table().at(i + 1).Name) > 0)
            return false;
    return true;
}

// Forgets the collation keys the table keeps with its records, as after a load.
void dropSortKeys(Services& s)
{
    s.table().load(QList<PersonRecord>(s.table().records())); // shared, no copy
}

// Computes the collation key of every person, as an earlier sort leaves them.
void warmSortKeys(Services& s)
{
    for (int pos = 1; pos <= s.table().count(); ++pos)
        s.table().sortKey(pos);
}

// Page faults of the process so far. On this kind of virtual machine a page
// fault costs several microseconds, so fresh memory is a large part of the
// figures; the benchmarks report faults per iteration to show it.
long pageFaults()
{
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

class FaultCounter {
public:
    explicit FaultCounter(benchmark::State& st)
        : m_state(st)
        , m_start(pageFaults())
    {
    }
    // Call right after the timed loop: what follows is not counted.
    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        m_state.counters["faults"] =
            benchmark::Counter(static_cast<double>(pageFaults() - m_start), benchmark::Counter::kAvgIterations);
    }
    ~FaultCounter() { finish(); }

private:
    benchmark::State& m_state;
    long m_start;
    bool m_finished = false;
};

// The fastest of the repetitions (--benchmark_repetitions=N): on a machine
// shared with other work the minimum is the steadiest figure.
double fastest(const std::vector<double>& v)
{
    return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end());
}

void setFileCounters(benchmark::State& st, qint64 bytes)
{
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * bytes);
    st.counters["persons"] = synthetic::kPersons;
    st.counters["fileMB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

bool writeAndSync(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        p += n;
        left -= n;
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

// --- reading -----------------------------------------------------------------

// The floor of a load: the file's bytes read and decoded to one text, into
// buffers kept from one iteration to the next (and warmed before the timed
// loop): copying from the page cache and widening the bytes is all that is
// measured, not the system handing out fresh memory.
void BM_RawRead(benchmark::State& st)
{
    static synthetic::ProgramFolder folder;
    static QByteArray bytes;
    static QString text;
    const auto readAndDecode = [path = folder.csrPath()] {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return false;
        bytes.resize(f.size());
        if (f.read(bytes.data(), bytes.size()) != bytes.size())
            return false;
        text.resize(bytes.size());
        decodeCp1250Into(reinterpret_cast<char16_t*>(text.data()), bytes);
        benchmark::DoNotOptimize(text.constData());
        return true;
    };
    if (!readAndDecode()) {
        st.SkipWithError("cannot read the file");
        return;
    }
    FaultCounter faults(st);
    for (auto _ : st) {
        if (!readAndDecode()) {
            st.SkipWithError("cannot read the file");
            break;
        }
    }
    faults.finish();
    if (text != decodeCp1250(synthetic::fileBytes()))
        st.SkipWithError("the text differs from the file");
    setFileCounters(st, bytes.size());
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", fastest);

void BM_LoadDatabase(benchmark::State& st)
{
    static LoadedState s;
    const QString path = s.folder.csrPath();
    FaultCounter faults(st);
    for (auto _ : st) {
        if (!s.app.session().load(path)) {
            st.SkipWithError("LoadDatabase failed");
            break;
        }
        benchmark::ClobberMemory();
    }
    faults.finish();
    if (!s.dialogs.requests.isEmpty() || !tableIsSorted(s.app))
        st.SkipWithError("the load went wrong");
    setFileCounters(st, synthetic::fileBytes().size());
}
BENCHMARK(BM_LoadDatabase)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", fastest);

// --- writing -----------------------------------------------------------------

// The floor of a save: the same bytes written and flushed to disk.
void BM_RawWrite(benchmark::State& st)
{
    synthetic::ProgramFolder folder;
    const QString path = folder.filePath(QStringLiteral("raw.dat"));
    const QByteArray& bytes = synthetic::fileBytes();
    FaultCounter faults(st);
    for (auto _ : st) {
        if (!writeAndSync(path, bytes)) {
            st.SkipWithError("cannot write the file");
            break;
        }
    }
    faults.finish();
    setFileCounters(st, bytes.size());
}
BENCHMARK(BM_RawWrite)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", fastest);

void BM_WriteDatabaseFile(benchmark::State& st)
{
    static LoadedState s;
    const QString path = s.app.folder().databasePath(PersonDatabase::csr);
    FaultCounter faults(st);
    for (auto _ : st) {
        if (!s.app.session().writeFile(path)) {
            st.SkipWithError("WriteDatabaseFile failed");
            break;
        }
    }
    faults.finish();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.readAll() != synthetic::fileBytes())
        st.SkipWithError("the written file differs from the generated one");
    setFileCounters(st, synthetic::fileBytes().size());
}
BENCHMARK(BM_WriteDatabaseFile)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", fastest);

// The writer alone: the table encoded piece by piece, the pieces dropped.
void BM_EncodePersonFile(benchmark::State& st)
{
    static LoadedState s;
    const PersonRecord* first = s.app.table().records().constData();
    qint64 total = 0;
    for (auto _ : st) {
        total = 0;
        writePersonFile(first, s.app.table().count(), [&total](QByteArrayView piece) {
            total += piece.size();
            benchmark::DoNotOptimize(piece.data());
            return true;
        });
    }
    if (total != synthetic::fileBytes().size())
        st.SkipWithError("the encoded file has the wrong size");
    setFileCounters(st, total);
}
BENCHMARK(BM_EncodePersonFile)->Unit(benchmark::kMillisecond)->UseRealTime()->ComputeStatistics("min", fastest);

// --- sorting -----------------------------------------------------------------
// Argument cachedKeys: 0 = the collation keys are computed during the sort
// (the first sort after a load), 1 = they are kept from an earlier sort.

void BM_SortPersons(benchmark::State& st)
{
    static LoadedState s;
    const bool cachedKeys = st.range(0) != 0;
    Services& a = s.app;
    const int n = a.table().count();
    quint64 seed = 12345;
    for (auto _ : st) {
        st.PauseTiming();
        // Fisher-Yates over the persons, loaded as the table's new order;
        // with cachedKeys their collation keys are made before the sort.
        QList<PersonRecord> shuffled = a.table().records();
        for (int i = n; i > 1; --i) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            const int j = 1 + static_cast<int>((seed >> 33) % static_cast<quint64>(i));
            std::swap(shuffled[i - 1], shuffled[j - 1]);
        }
        a.table().load(std::move(shuffled));
        if (cachedKeys)
            warmSortKeys(a);
        st.ResumeTiming();
        a.table().sort();
    }
    if (!tableIsSorted(a))
        st.SkipWithError("the table is not in name order");
    st.counters["persons"] = n;
}
BENCHMARK(BM_SortPersons)
    ->ArgName("cachedKeys")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", fastest);

// One person out of place, as after the editor renamed someone: the person at
// a quarter of the table takes a name from three quarters and back again.
void BM_SortPersonsNearlySorted(benchmark::State& st)
{
    static LoadedState s;
    const bool cachedKeys = st.range(0) != 0;
    Services& a = s.app;
    const int n = a.table().count();
    const QString nameA = a.table().at(n / 4).Name;
    const QString nameB = a.table().at(3 * n / 4).Name;
    const QString marker = QStringLiteral("edited in the benchmark");
    PersonRecord marked = a.table().at(n / 4);
    marked.Activity = marker;
    a.table().replace(n / 4, marked);
    a.table().sort(); // warm the keys once
    bool toB = true;
    for (auto _ : st) {
        st.PauseTiming();
        int edited = 0;
        for (int i = 1; i <= n && !edited; ++i)
            if (a.table().at(i).Activity == marker)
                edited = i;
        PersonRecord renamed = a.table().at(edited);
        renamed.Name = toB ? nameB : nameA;
        a.table().replace(edited, renamed);
        toB = !toB;
        if (!cachedKeys)
            dropSortKeys(a);
        st.ResumeTiming();
        a.table().sort();
    }
    if (!tableIsSorted(a))
        st.SkipWithError("the table is not in name order");
    st.counters["persons"] = n;
}
BENCHMARK(BM_SortPersonsNearlySorted)
    ->ArgName("cachedKeys")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", fastest);

void BM_BuildLetterIndex(benchmark::State& st)
{
    static LoadedState s;
    for (auto _ : st) {
        LetterIndexTable index = buildLetterIndex(s.app.table());
        benchmark::DoNotOptimize(index);
    }
    st.counters["persons"] = s.app.table().count();
}
BENCHMARK(BM_BuildLetterIndex)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

} // namespace
