// The news import and the conversion of the older version's files on the
// largest table.
//
// Targets (2 cores): 5 000 news records merged into the synthetic database
// (looked up by collation key, not a scan per record), sorted and written in
// under 1 s; 32 762 older records converted in under 300 ms.
#include <QDir>
#include <QFile>
#include <QHash>

#include <benchmark/benchmark.h>

#include <algorithm>

#include "almanor/database/databasesession.h"
#include "almanor/database/newsimport.h"
#include "almanor/database/oldversion.h"
#include "bench/loadedstate.h"
#include "bench/synthetic.h"
#include "common/cp1250.h"
#include "tests/support/newsfiles.h"

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("bench: cannot write %s", qPrintable(path));
}

// The database before the news: the synthetic persons without every 32nd
// (1 023 persons), as file bytes.
struct NewsCase {
    QByteArray database;
    QByteArray news;
    int persons = 0; // in the database before
    int corrections = 0;
    int similar = 0;
    int added = 0;
};

// 5 000 news records for the Czech and Slovak database: 1 000 new persons
// (names the database does not hold), 3 800 corrections (a person whose
// birth date no namesake shares, with that birth date and a new text) and
// 200 persons who only look alike (answered "&Další").
const NewsCase& newsCase()
{
    static const NewsCase c = [] {
        NewsCase c;
        const QList<PersonRecord>& all = synthetic::persons();
        QList<PersonRecord> kept;
        for (int i = 0; i < all.size(); ++i)
            if (i % 32 != 31)
                kept << all[i];
        c.persons = static_cast<int>(kept.size());
        c.database = writePersonFile(kept);

        QHash<QString, int> born; // name and birth date -> how many persons
        const auto nameAndBirth = [](const PersonRecord& p) { return p.Name.toLower() + u'|' + p.BirthDate; };
        for (const PersonRecord& p : std::as_const(kept))
            ++born[nameAndBirth(p)];
        QList<NewsEntry> entries;
        for (int i = 0; i < 1000; ++i) {
            PersonRecord p = all[(i * 37) % all.size()];
            p.Name = QStringLiteral("Nováček Zkušební %1").arg(i, 4, 10, QLatin1Char('0'));
            p.PhotoFile.clear();
            entries << NewsEntry{p, QStringLiteral("csr")};
            ++c.added;
        }
        for (int i = 0; entries.size() < 4800; i += 7) {
            const PersonRecord& p = kept[i % kept.size()];
            if (born.value(nameAndBirth(p)) > 1)
                continue;
            PersonRecord n = p;
            n.PhotoFile.clear();
            n.Text = QStringLiteral("Opravený text. ") + p.Text;
            entries << NewsEntry{n, QStringLiteral("csr")};
            ++c.corrections;
        }
        for (int i = 0; entries.size() < 5000; i += 151) {
            PersonRecord n = kept[i % kept.size()];
            n.PhotoFile.clear();
            n.BirthDate = QStringLiteral("1.1.1111");
            n.Activity = QStringLiteral("jiný obor");
            entries << NewsEntry{n, QStringLiteral("csr")};
            ++c.similar;
        }
        // Interleaved as a real news file would be.
        QList<NewsEntry> mixed;
        for (int i = 0; i < 1000; ++i)
            for (int k = i; k < entries.size(); k += 1000)
                mixed << entries[k];
        c.news = newsFile(mixed, {.date = QStringLiteral("Zkušební novinky"), .newCsr = 1000});
        return c;
    }();
    return c;
}

// The whole import as the menu command runs it, the windows answered at
// once: the news file read, the Czech and Slovak database loaded, merged,
// sorted and saved, the (small) world database loaded, the news file renamed.
void BM_ImportNews(benchmark::State& st)
{
    const NewsCase& c = newsCase();
    synthetic::ProgramFolder folder(c.database, writePersonFile({synthetic::persons()[0]}));
    RecordingDialogs dialogs;
    SettingsStore store(kAlmanorApplication, folder.filePath(QStringLiteral("settings.ini")));
    AlmanorApp app(folder.path(), dialogs, store);
    NewsImportWindows windows;
    windows.summary = [](const NewsSummary&) { return true; };
    int similar = 0;
    windows.merge = [&similar](MergeState& m, const NewsRecord&) {
        ++similar;
        m.choice = MergeChoice::Skip;
    };
    const QString news = folder.filePath(QStringLiteral("novinky230.dat"));
    NewsImportResult result = NewsImportResult::Imported;
    for (auto _ : st) {
        st.PauseTiming();
        writeFile(folder.csrPath(), c.database);
        writeFile(news, c.news);
        similar = 0;
        dialogs.requests.clear();
        st.ResumeTiming();
        result = importNews(app.news(), windows);
    }
    app.session().setActiveDatabase(PersonDatabase::csr);
    const bool loaded = app.session().load(app.session().activeFilePath());
    if (result != NewsImportResult::Imported || !loaded || app.table().count() != c.persons + c.added
        || similar != c.similar
        || dialogs.messages().join(u'|') != QStringLiteral("Aktualizace databází byla provedena"))
        st.SkipWithError("the import went wrong");
    st.counters["news"] = 5000;
    st.counters["persons"] = app.table().count();
}
BENCHMARK(BM_ImportNews)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The merge alone on the loaded table: 5 000 look-ups, 1 000 persons added.
void BM_MergeNews(benchmark::State& st)
{
    const NewsCase& c = newsCase();
    synthetic::LoadedState s(c.database);
    const NewsTable news = readNewsFile(c.news);
    NewsMergeReport report;
    for (auto _ : st) {
        st.PauseTiming();
        s.app.session().load(s.folder.csrPath());
        st.ResumeTiming();
        report = checkForNews(s.app.table(), s.app.session(), news,
                              [](MergeState& m, const NewsRecord&) { m.choice = MergeChoice::Skip; });
    }
    if (report.added != c.added || report.corrected != c.corrections)
        st.SkipWithError("the merge went wrong");
    st.counters["news"] = news.newsCount();
}
BENCHMARK(BM_MergeNews)->Unit(benchmark::kMillisecond)->UseRealTime();

// 32 762 older records: read, cleaned, sorted by name and written as the
// database file, the older file renamed.
void BM_ConvertOld(benchmark::State& st)
{
    static const QByteArray old = [] {
        QList<PersonRecord> persons = synthetic::persons();
        // The older version held the text on one line of 200 characters, in
        // the order the persons were entered (here: reversed).
        std::reverse(persons.begin(), persons.end());
        for (PersonRecord& p : persons)
            p.Text = p.Text.toString().replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        return oldFile(persons);
    }();
    synthetic::ProgramFolder folder;
    RecordingDialogs dialogs;
    SettingsStore store(kAlmanorApplication, folder.filePath(QStringLiteral("settings.ini")));
    AlmanorApp app(folder.path(), dialogs, store);
    const QString oldPath = app.folder().oldVersionPath(PersonDatabase::csr);
    bool converted = false;
    for (auto _ : st) {
        st.PauseTiming();
        writeFile(oldPath, old);
        QFile::remove(convertedOldName(oldPath)); // the last round's, kept otherwise
        st.ResumeTiming();
        converted = convertOldData(app.session(), app.dialogs(), oldPath, folder.csrPath());
    }
    QFile f(folder.csrPath());
    const PersonFileContent written = f.open(QIODevice::ReadOnly) ? readPersonFile(f.readAll()) : PersonFileContent();
    if (!converted || !dialogs.requests.isEmpty() || written.persons.size() != synthetic::kPersons
        || QFile::exists(oldPath))
        st.SkipWithError("the conversion went wrong");
    st.counters["persons"] = synthetic::kPersons;
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations()) * old.size());
}
BENCHMARK(BM_ConvertOld)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
