// The record editor: OK in Edit mode on the largest database (the person
// stored, the nearly sorted table sorted again, the letter index, the save
// under Auto, the recent persons), and the side list of all names for a link.
#include <QApplication>
#include <QListView>

#include <benchmark/benchmark.h>

#include "almanor/editing/editorsidelist.h"
#include "almanor/editing/editorwindow.h"
#include "almanor/editing/namelistmodel.h"
#include "almanor/editing/recordeditor.h"
#include "almanor/search/navigation.h"
#include "bench/loadedstate.h"
#include "bench/synthetic.h"

namespace {

// OK in Edit mode: the person in the middle of the table gets a name that
// moves it to the end of the table and back again, one person out of place
// each time; Auto saves the database. Arg 0: without the history (as the
// program stored before it had one), arg 1: the step recorded and its entry
// written into the history before the save's rename.
void BM_StorePerson(benchmark::State& st)
{
    synthetic::LoadedState s;
    if (st.range(0) == 0)
        s.withoutHistory();
    s.app.navigation().setCurrent(s.app.table().count() / 2);
    RecordEditor editor(s.app.editing(), EditorMode::Edit);
    editor.askDuplicate = [](int) { return DuplicateAnswer::Add; };
    EditorFields fields = editor.openingFields();
    const QString name = fields.name;
    bool moved = false;
    for (auto _ : st) {
        moved = !moved;
        fields.name = moved ? QStringLiteral("Žžůla ") + name : name;
        const OkEnd end = editor.ok(fields);
        if (end != OkEnd::Stored && end != OkEnd::StoredStayOpen)
            st.SkipWithError("not stored");
        st.PauseTiming();
        s.dialogs.requests.clear();
        st.ResumeTiming();
    }
    if (s.app.session().unsaved())
        st.SkipWithError("not saved");
}

// The side list of all names (NactiList), shown and laid out as the user
// sees it.
void BM_EditorNameList(benchmark::State& st)
{
    synthetic::LoadedState s;
    EditorWindow window(s.app.editing(), s.app.runner(), EditorMode::New);
    window.show();
    QApplication::processEvents();
    auto* side = window.findChild<EditorSideList*>();
    QListView* list = side->view();
    side->show();
    for (auto _ : st) {
        window.fillNameList();
        QApplication::processEvents(); // layout and painting
        benchmark::DoNotOptimize(list->currentIndex());
    }
    if (window.listModel().rowCount() != synthetic::kPersons)
        st.SkipWithError("not every name listed");
}

} // namespace

BENCHMARK(BM_StorePerson)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditorNameList)->Unit(benchmark::kMillisecond)->UseRealTime();
