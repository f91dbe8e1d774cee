#pragma once
// The program's services for search tests (the shared ServicesFixture):
// persons put into the table in name order, searches made as the commands
// make them.
#include <QList>
#include <QSignalSpy>
#include <QStringList>

#include "almanor/database/collation.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "almanor/search/usersearch.h"
#include "common/personrecord.h"
#include "common/textutil.h"
#include "tests/support/person.h"
#include "tests/support/programfixture.h"

inline PersonRecord found(const QString& name, const QString& birth = {}, const QString& death = {},
                          const QString& photo = {}, const QString& text = {}, const QString& sex = {},
                          const QString& activity = {})
{
    return person(name,
                  {.birth = birth, .death = death, .activity = activity, .photo = photo, .text = text, .sex = sex});
}

struct SearchFixture : ServicesFixture {
    // The persons the navigation showed (the main window's record view),
    // and the searches that found persons (the name box emptied).
    QSignalSpy shown{&navigation, &Navigation::personShown};
    QSignalSpy nameBoxClears{&navigation, &Navigation::personsFound};
    // Runs are silent (the calendar's) while this is set.
    bool silent = false;

    // Loads the persons into the table, sorted unless told otherwise.
    void load(const QList<PersonRecord>& persons, bool sort = true)
    {
        table.load(persons);
        if (sort)
            table.sort();
    }

    // Appends one person at the end, out of order, as an unsaved change.
    void append(const PersonRecord& p)
    {
        table.add(p);
        session.setUnsaved(true);
    }

    // Trimmed names of the result list.
    QStringList found() const
    {
        QStringList names;
        for (int k = 1; k <= navigation.resultCount(); ++k)
            names << trimBlanks(table.at(navigation.resultAt(k)).Name);
        return names;
    }
    // The person the navigation showed last, 0 for none.
    int lastShown() const { return shown.isEmpty() ? 0 : shown.last().at(0).toInt(); }

    int positionOf(const QString& name) const
    {
        for (int i = 1; i <= table.count(); ++i)
            if (trimBlanks(table.at(i).Name) == name)
                return i;
        return 0;
    }

    // A search as the commands make it, its request filled from the
    // settings and the session: its outcome shown by the navigation.
    SearchOutcome run(SearchMode mode, const QString& query, const QString& parameter = {})
    {
        navigation.setMode(mode);
        navigation.setQuery(query);
        navigation.setParameter(parameter);
        navigation.setPosition(1);
        SearchRequest request = app.userSearch().filled(navigation.request());
        request.silent = silent;
        const SearchOutcome out = engine.search(request);
        navigation.show(out);
        return out;
    }
    SearchOutcome run(int mode, const QString& query, const QString& parameter = {})
    {
        return run(static_cast<SearchMode>(mode), query, parameter);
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
