// Deleting a person (the table, the letter index, the save that comes
// first) and find-and-replace over all texts of the largest database.
#include <benchmark/benchmark.h>

#include "almanor/editing/findreplace.h"
#include "almanor/editing/persondeletion.h"
#include "almanor/search/navigation.h"
#include "bench/loadedstate.h"
#include "bench/synthetic.h"

namespace {

// A replacement over the texts of all 32 762 persons, worked out and
// written into the table as one step of the history (the save question
// answered No). Arg 0: "Praze" by "Brně", a word some texts hold; arg 1: "a"
// by "aa", which changes nearly every text. The step is undone between the
// iterations.
void BM_ReplaceText(benchmark::State& st)
{
    synthetic::LoadedState s;
    Services& app = s.app;
    ReplaceRequest r;
    r.field = ReplaceField::Text;
    r.find = st.range(0) ? QStringLiteral("a") : QStringLiteral("Praze");
    r.with = st.range(0) ? QStringLiteral("aa") : QStringLiteral("Brně");
    qsizetype changed = 0;
    for (auto _ : st) {
        const ReplacePlan plan = FindReplace::plan(app.table(), r);
        FindReplace::apply(app.editing(), r.field, plan);
        changed = plan.positions.size();
        st.PauseTiming();
        if (!app.history().undo().done)
            st.SkipWithError("not undone");
        st.ResumeTiming();
    }
    st.counters["changed"] = static_cast<double>(changed);
    if (changed == 0)
        st.SkipWithError("nothing replaced");
}

// "&Vymazat   " after Yes: the person in the middle of the table leaves
// it, the letter index is rebuilt and the database saved; it is put back
// between the iterations. Arg 0: without the history; arg 1: the person and
// its photo into the trash, the step's entry written before the rename, and
// put back by undoing the step.
void BM_DeletePerson(benchmark::State& st)
{
    synthetic::LoadedState s;
    const bool history = st.range(0) == 1;
    if (!history)
        s.withoutHistory();
    Services& app = s.app;
    const int pos = app.table().count() / 2;
    PersonDeletion deletion(app.editing(), {});
    for (auto _ : st) {
        st.PauseTiming();
        const PersonRecord person = app.table().at(pos);
        Navigation& navigation = app.navigation();
        navigation.showPerson(pos);
        navigation.setMode(SearchMode::LetterPanel);
        navigation.setPosition(1);
        st.ResumeTiming();
        if (deletion.deleteCurrentPerson() != PersonDeletion::End::Deleted)
            st.SkipWithError("not deleted");
        st.PauseTiming();
        if (history) {
            if (!app.history().undo().done)
                st.SkipWithError("not undone");
        } else {
            app.table().insert(pos, person);
            app.session().setUnsaved(false);
        }
        st.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_ReplaceText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DeletePerson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
