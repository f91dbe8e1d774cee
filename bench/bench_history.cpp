// The history of the largest database: the undo of a replacement over every
// text, the versions of one person out of 1 000 steps (and what the history
// of those steps takes on the disk), and the load of the database with that
// history beside the load without one.
#include <QDir>
#include <QFileInfo>

#include <benchmark/benchmark.h>

#include "almanor/database/history.h"
#include "almanor/database/historystep.h"
#include "almanor/editing/findreplace.h"
#include "bench/loadedstate.h"
#include "bench/synthetic.h"

namespace {

// The person whose versions are asked for, and the steps that changed it.
constexpr int kPersonSteps = 10;
constexpr int kSteps = 1000;

// The largest database with a history of 1 000 typical steps: each a store
// of one person's field of activity and text (every hundredth of them the
// same person), saved after every hundred steps.
struct WithHistory {
    synthetic::LoadedState s;
    int person = 0;

    WithHistory()
    {
        Services& app = s.app;
        app.settings().historySteps = 100000;
        PersonTable& table = app.table();
        person = table.count() / 3;
        for (int k = 0; k < kSteps; ++k) {
            const int pos = k % (kSteps / kPersonSteps) == 0 ? person : 1 + (k * 31) % table.count();
            PersonRecord p = table.at(pos);
            p.Activity = p.Activity + QStringLiteral(" (%1)").arg(k);
            p.Text = p.Text.toString() + QStringLiteral(" Doplněno %1.").arg(k);
            HistoryStep step(app.session().journal(), StepKind::Edit, QStringLiteral("Editace „%1“").arg(p.Name));
            table.replace(pos, p);
            step.end();
            app.session().markChanged();
            if (k % 100 == 99 && !app.session().save())
                qFatal("bench: the history was not saved");
        }
    }
    qint64 historyBytes() const { return QFileInfo(History::historyPathOf(s.app.session().activeFilePath())).size(); }
};

WithHistory& withHistory()
{
    static WithHistory h;
    return h;
}

// The undo of "a" by "aa" over every text (32 762 persons, saved), with its
// save; redone between the iterations.
void BM_UndoReplaceAll(benchmark::State& st)
{
    synthetic::LoadedState s;
    Services& app = s.app;
    ReplaceRequest r;
    r.field = ReplaceField::Text;
    r.find = QStringLiteral("a");
    r.with = QStringLiteral("aa");
    const ReplacePlan plan = FindReplace::plan(app.table(), r);
    FindReplace::apply(app.editing(), r.field, plan);
    if (!app.session().save())
        st.SkipWithError("the replacement was not saved");
    for (auto _ : st) {
        if (!app.history().undo().done)
            st.SkipWithError("not undone");
        st.PauseTiming();
        if (!app.history().redo().done)
            st.SkipWithError("not redone");
        st.ResumeTiming();
    }
    st.counters["changed"] = static_cast<double>(plan.positions.size());
    st.counters["history_MB"] =
        static_cast<double>(QFileInfo(History::historyPathOf(app.session().activeFilePath())).size()) / (1 << 20);
}

// "Historie osoby...": the versions of one person out of 1 000 steps, the
// history read anew from its file each time.
void BM_HistoryOfPerson(benchmark::State& st)
{
    WithHistory& h = withHistory();
    Services& app = h.s.app;
    const PersonRecord person = app.table().at(h.person);
    const QString path = app.session().activeFilePath();
    qsizetype versions = 0;
    for (auto _ : st) {
        st.PauseTiming();
        app.history().databaseLoaded(path, app.session().activeFileStamp());
        st.ResumeTiming();
        versions = app.history().versionsOf(person).size();
    }
    st.counters["versions"] = static_cast<double>(versions);
    st.counters["history_MB"] = static_cast<double>(h.historyBytes()) / (1 << 20);
    if (versions != kPersonSteps + 1)
        st.SkipWithError("not every version found");
}

// The load of the database: arg 0 without a history, arg 1 with the history
// of 1 000 steps beside it (read from its end: what the undo and the menu
// need to know).
void BM_LoadWithHistory(benchmark::State& st)
{
    WithHistory& h = withHistory();
    Services& app = h.s.app;
    DatabaseSession& session = app.session();
    session.setJournal(st.range(0) ? &app.history() : nullptr);
    const QString path = session.activeFilePath();
    for (auto _ : st) {
        if (!session.load(path))
            st.SkipWithError("not loaded");
        benchmark::ClobberMemory();
    }
    session.setJournal(&app.history());
    if (st.range(0) && (!app.history().canUndo() || app.history().changedOutside()))
        st.SkipWithError("the history was not read");
}

} // namespace

BENCHMARK(BM_UndoReplaceAll)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HistoryOfPerson)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadWithHistory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
