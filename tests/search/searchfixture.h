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
#include "tests/support/person.h"
#include "tests/support/testenv.h"

inline PersonRecord found(const QString& name, const QString& birth = {}, const QString& death = {},
                          const QString& photo = {}, const QString& text = {}, const QString& sex = {},
                          const QString& activity = {})
{
    return person(name,
                  {.birth = birth, .death = death, .activity = activity, .photo = photo, .text = text, .sex = sex});
}

struct SearchFixture {
    TestEnv env;
    AppState state{env.folder(), env.dialogs, *env.store};
    SearchEngine& engine = SearchEngine::of(state);

    // Loads the persons into the table, sorted unless told otherwise.
    void load(const QList<PersonRecord>& persons, bool sort = true)
    {
        state.table.load(persons);
        if (sort)
            state.table.sort();
    }

    // Appends one person at the end, out of order, as an unsaved change.
    void append(const PersonRecord& p)
    {
        state.table.add(p);
        state.DatabaseChanged = true;
    }

    // Trimmed names of ResultList 1..ResultCount.
    QStringList found() const
    {
        QStringList names;
        for (int k = 1; k <= state.ResultCount; ++k)
            names << trimBlanks(state.table.at(state.ResultList[k]).Name);
        return names;
    }

    int positionOf(const QString& name) const
    {
        for (int i = 1; i <= state.table.count(); ++i)
            if (trimBlanks(state.table.at(i).Name) == name)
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
        found(QStringLiteral("Adámek Jiří")),
        found(QStringLiteral("Bílá Marie"), {}, {}, QStringLiteral("bila.jpg")),
        found(QStringLiteral("Cibulka Jan")),
        found(QStringLiteral("Cyril Metoděj")),
        found(QStringLiteral("Čapek Karel"), QStringLiteral("9.1.1890"), {}, QStringLiteral("capek.jpg")),
        found(QStringLiteral("Čapek Josef")),
        found(QStringLiteral("Dvořák Antonín")),
        found(QStringLiteral("Horák Jiří")),
        found(QStringLiteral("Chalupa Pavel")),
        found(QStringLiteral("Chudoba Jan")),
        found(QStringLiteral("Ibsen Henrik")),
        found(QStringLiteral("Nováček Jan")),
        found(QStringLiteral("Novotný Petr")),
        found(QStringLiteral("Žižka Jan")),
        found(QStringLiteral("007 Agent")),
        found(QStringLiteral("Ľubomír Ján")),
    };
}
