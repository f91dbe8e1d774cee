#pragma once
// A loaded application state for search tests: persons put into the table
// in name order, the letter index built, the engine attached.
#include <QList>
#include <QStringList>

#include "common/personrecord.h"
#include "common/textutil.h"
#include "database/appstate.h"
#include "database/collation.h"
#include "database/store.h"
#include "search/searchengine.h"
#include "tests/support/testenv.h"

inline PersonRecord person(const QString& name, const QString& birth = {}, const QString& death = {},
                           const QString& photo = {}, const QString& text = {}, const QString& sex = {},
                           const QString& activity = {})
{
    PersonRecord p;
    p.Name = name;
    p.BirthDate = birth;
    p.DeathDate = death;
    p.PhotoFile = photo;
    p.Text = text;
    p.Sex = sex;
    p.Activity = activity;
    return p;
}

struct SearchFixture {
    TestEnv env;
    AppState state{env.folder(), env.dialogs, *env.store};
    SearchEngine& engine = SearchEngine::of(state);

    // Puts the persons into the table (sorted unless told otherwise) as a
    // load does: letter index built, tableReplaced emitted.
    void load(const QList<PersonRecord>& persons, bool sort = true)
    {
        state.PersonCount = static_cast<int>(persons.size());
        state.Persons.resize(0);
        GrowPersonTable(state);
        for (int i = 0; i < persons.size(); ++i)
            state.Persons[i + 1] = persons[i];
        if (sort)
            SortPersons(state.Persons, 1, state.PersonCount, state.swapSlot());
        state.LetterIndex = BuildLetterIndex(state.Persons, state.PersonCount);
        Q_EMIT state.tableReplaced();
    }

    // Appends one person at the end, out of order, as an unsaved change.
    void append(const PersonRecord& p)
    {
        ++state.PersonCount;
        GrowPersonTable(state);
        state.Persons[state.PersonCount] = p;
        state.DatabaseChanged = true;
    }

    // Trimmed names of ResultList 1..ResultCount.
    QStringList found() const
    {
        QStringList names;
        for (int k = 1; k <= state.ResultCount; ++k)
            names << trimBlanks(state.Persons[state.ResultList[k]].Name);
        return names;
    }

    int positionOf(const QString& name) const
    {
        for (int i = 1; i <= state.PersonCount; ++i)
            if (trimBlanks(state.Persons[i].Name) == name)
                return i;
        return 0;
    }

    SearchOutcome run(int mode, const QString& query, const QString& parameter = {})
    {
        state.SearchMode = mode;
        state.SearchQuery = query;
        state.SearchParameter = parameter;
        state.ResultPosition = 1;
        return engine.search();
    }
};

// Names of the persons most tests search.
inline QList<PersonRecord> namesForSearch()
{
    return {
        person(QStringLiteral("Adámek Jiří")),
        person(QStringLiteral("Bílá Marie"), {}, {}, QStringLiteral("bila.jpg")),
        person(QStringLiteral("Cibulka Jan")),
        person(QStringLiteral("Cyril Metoděj")),
        person(QStringLiteral("Čapek Karel"), QStringLiteral("9.1.1890"), {}, QStringLiteral("capek.jpg")),
        person(QStringLiteral("Čapek Josef")),
        person(QStringLiteral("Dvořák Antonín")),
        person(QStringLiteral("Horák Jiří")),
        person(QStringLiteral("Chalupa Pavel")),
        person(QStringLiteral("Chudoba Jan")),
        person(QStringLiteral("Ibsen Henrik")),
        person(QStringLiteral("Nováček Jan")),
        person(QStringLiteral("Novotný Petr")),
        person(QStringLiteral("Žižka Jan")),
        person(QStringLiteral("007 Agent")),
        person(QStringLiteral("Ľubomír Ján")),
    };
}
