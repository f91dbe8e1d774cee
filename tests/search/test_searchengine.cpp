// The search engine: every mode, the name stretches with C and CH, the
// shortening retry, silent runs, the cancel marker, the substring searches,
// an outcome made from the request alone, progress, installing the result
// set and the folded copy kept current.
#include <QSignalSpy>
#include <QtTest>

#include "almanor/database/databasesession.h"
#include "almanor/search/namesuggestions.h"
#include "almanor/search/navigation.h"
#include "common/personfile.h"
#include "tests/search/searchfixture.h"
#include "tests/support/results.h"
#include "tests/support/tableedit.h"

using End = SearchOutcome::End;
using M = SearchMode;
Q_DECLARE_METATYPE(End)

namespace {

// Joins the names in order, so one string column can state a whole result list and a wrong order
// fails too. An empty list gives an empty string, which is how the rows state that nobody is
// found.
QString joined(const QStringList& l)
{
    return l.join(u'|');
}

// Persons for the modes that compare dates, age, sex, photo and note.
// Tests run with today fixed at 15.6.2001.
QList<PersonRecord> personsForModes()
{
    // 20 characters long, so it lies between the two limits tried in mode 44: too long for the
    // limit 5, short enough for the limit 100.
    const QString note = QStringLiteral("poznámka dost dlouhá");
    // The values sit on the edges of the modes. The notes have 0, 4, 5, 20, 99 and 100 characters,
    // the birth dates 5.5.1900 and 5.5.1901 fall on either side of the 100 year limit, and some
    // dates and sexes carry blanks or capitals. Changing one record can move the expected list of
    // several rows in modes_data.
    return {
        found(QStringLiteral("Anna A"), QStringLiteral("28.3.1955"), {}, QStringLiteral("a.jpg"), {},
              QStringLiteral("muz")),
        found(QStringLiteral("Bára B"), QStringLiteral("28.3.1920"), QStringLiteral("1.1.1990"), {},
              QStringLiteral("1234"), QStringLiteral("zena")),
        found(QStringLiteral("Cecil C"), QStringLiteral("1918"), {}, {}, QStringLiteral("12345"),
              QStringLiteral("ZENA")),
        found(QStringLiteral("David D"), QStringLiteral(" 28.10.1918 "), QStringLiteral("1980"), QStringLiteral("  "),
              QString(99, u'x')),
        found(QStringLiteral("Emil E"), {}, {}, {}, QString(100, u'y')),
        found(QStringLiteral("Filip F"), QStringLiteral("5.5.1900"), {}, {}, note),
        found(QStringLiteral("Gustav G"), QStringLiteral("5.5.1901"), {}, {}, note),
        found(QStringLiteral("Hana H"), QStringLiteral("3.1950"), QStringLiteral("12.5.1999"), {}, note,
              QStringLiteral(" Muz ")),
    };
}

} // namespace

// Qt Test runs a slot once for every row of the slot with the same name and _data at its end. Each
// test builds its own SearchFixture, so no result, setting or message passes from one test or row
// to the next.
class TestSearchEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Mode 1: the name beginning, the letter stretch, C and CH, the retry.
    void nameSearch_data()
    {
        // The names and types of the columns must agree with the QFETCH lines of the test, which
        // look them up by name while the test runs.
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("retry");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("finalQuery");
        QTest::addColumn<bool>("similar");
        QTest::addColumn<QStringList>("messages");

        // A search that finds somebody with the query as typed must stay without a message. The
        // similar-name message belongs to a hit with a shortened query, the not-found message to a
        // search that ends empty.
        const QStringList none;
        const QStringList similar{SearchMessages::SimilarName};
        const QStringList notFound{SearchMessages::NotFound};
        QTest::newRow("beginning") << "NOV" << true << "Nováček Jan|Novotný Petr"
                                   << "NOV" << false << none;
        QTest::newRow("whole name") << "ČAPEK KAREL" << true << "Čapek Karel"
                                    << "ČAPEK KAREL" << false << none;
        QTest::newRow("Czech capitals fold") << "čapek" << true << "Čapek Josef|Čapek Karel"
                                             << "čapek" << false << none;
        // Case is folded but accents are not, so a plain C does not match Č here. With the retry
        // off the query also comes back whole.
        QTest::newRow("accent differs") << "CAPEK" << false << ""
                                        << "CAPEK" << false << notFound;
        // CH is a letter of its own in Czech, sorted after H. Chalupa and Chudoba must therefore
        // stay out of the results for C, although their names begin with that character.
        QTest::newRow("C without CH") << "C" << true << "Cibulka Jan|Cyril Metoděj"
                                      << "C" << false << none;
        QTest::newRow("c in small letters") << "c" << true << "Cibulka Jan|Cyril Metoděj"
                                            << "c" << false << none;
        QTest::newRow("CH only") << "CH" << true << "Chalupa Pavel|Chudoba Jan"
                                 << "CH" << false << none;
        QTest::newRow("CHU") << "CHU" << true << "Chudoba Jan"
                             << "CHU" << false << none;
        QTest::newRow("Č") << "Č" << true << "Čapek Josef|Čapek Karel"
                           << "Č" << false << none;
        // The other side of the CH rule: the names in CH follow those in H in Czech order, and the
        // stretch for H must end before them.
        QTest::newRow("H without CH") << "H" << true << "Horák Jiří"
                                      << "H" << false << none;
        QTest::newRow("last letter z") << "Ž" << true << "Žižka Jan"
                                       << "Ž" << false << none;
        // A digit has no letter stretch to start from, so the name is found by going through the
        // whole table.
        QTest::newRow("digit scans whole table") << "007" << true << "007 Agent"
                                                 << "007" << false << none;
        QTest::newRow("unindexed letter scans whole table") << "ĽUB" << true << "Ľubomír Ján"
                                                            << "ĽUB" << false << none;
        // NOVAK and NOVA match nobody, since Nováček has á in that place. NOV is the first
        // shortened query with a hit, so it stays as the final query and the similar-name message
        // is given.
        QTest::newRow("retry NOVAK to NOV") << "NOVAK" << true << "Nováček Jan|Novotný Petr"
                                            << "NOV" << true << similar;
        QTest::newRow("no retry") << "NOVAK" << false << ""
                                  << "NOVAK" << false << notFound;
        // One character is cut, XYZ finds nothing either, and the shortening stops at three
        // characters. The shortened query remains, but without a hit the outcome is not marked as
        // similar.
        QTest::newRow("retry ends at three") << "XYZW" << true << ""
                                             << "XYZ" << false << notFound;
        QTest::newRow("three characters never shortened") << "XYZ" << true << ""
                                                          << "XYZ" << false << notFound;
        // No name begins with K, yet the query is still shortened down to KAR. Karel occurs in the
        // table as a second word, which a search of name beginnings must not match.
        QTest::newRow("letter without names") << "KAREL" << true << ""
                                              << "KAR" << false << notFound;
        // An empty query is refused with its own message, not reported as a search that found
        // nobody.
        QTest::newRow("empty query") << "" << true << ""
                                     << "" << false << QStringList{SearchMessages::NothingEntered};
    }
    void nameSearch()
    {
        QFETCH(QString, query);
        QFETCH(bool, retry);
        // This local variable hides the helper function found() in the rest of the test, so
        // records cannot be built with that helper here.
        QFETCH(QString, found);
        QFETCH(QString, finalQuery);
        QFETCH(bool, similar);
        QFETCH(QStringList, messages);

        SearchFixture f;
        f.load(namesForSearch());
        f.settings.retryShortenedName = retry;
        const SearchOutcome out = f.run(M::NameBeginning, query);
        QCOMPARE(joined(f.found()), found);
        QCOMPARE(f.navigation.query(), finalQuery);
        // The outcome keeps the similar mark for the caller, while the flag in the navigation must
        // already be cleared once the search has returned, as checked two lines below.
        QCOMPARE(out.similar, similar);
        QCOMPARE(f.env.dialogs.messages(), messages);
        QVERIFY(!f.navigation.similarName()); // reported and cleared, or never set
        for (const auto& r : f.env.dialogs.requests) {
            QCOMPARE(r.icon, MsgIcon::Information);
            QCOMPARE(r.buttons, MsgButtons::Ok);
        }
        // A hit must also be shown: the first person found becomes the current one, the results
        // are counted from 1, and the name box is cleared exactly once.
        if (!found.isEmpty()) {
            QCOMPARE(out.end, End::Found);
            QCOMPARE(f.navigation.current(), f.positionOf(f.found().first()));
            QCOMPARE(f.lastShown(), f.navigation.resultAt(1));
            QCOMPARE(f.nameBoxClears.size(), 1);
        } else {
            // A search without a hit must not move the display to another person.
            QCOMPARE(f.shown.size(), 0);
        }
    }

    void cancelMarkerOnlyEmptiesTheQuery()
    {
        SearchFixture f;
        f.load(namesForSearch());
        f.run(M::NameBeginning, QStringLiteral("NOV"));
        // The state after a search with two hits is kept here, so that the checks below can prove
        // that the cancelled run changed none of it.
        const qsizetype shown = f.shown.size();
        const QString count = f.navigation.countText();
        // Emptied before the second run, so that the check for no messages speaks of the cancelled
        // run alone.
        f.env.dialogs.clear();
        const SearchOutcome out = f.run(M::NameBeginning, CancelMarker);
        QCOMPARE(out.end, End::Cancelled);
        QCOMPARE(f.navigation.query(), QString());
        QVERIFY(f.env.dialogs.requests.isEmpty());
        QCOMPARE(f.shown.size(), shown);
        QCOMPARE(f.navigation.countText(), count);
        QCOMPARE(f.navigation.resultCount(), 2);
    }

    void emptyQueryResetsNothing()
    {
        SearchFixture f;
        f.load(namesForSearch());
        f.run(M::NameBeginning, QStringLiteral("NOV"));
        // Another mode with an empty query. It must be refused before the old results are dropped,
        // so the two persons found for NOV stay installed along with their count.
        f.run(M::BirthDate, QString());
        QCOMPARE(f.env.dialogs.messages().last(), SearchMessages::NothingEntered);
        QCOMPARE(f.navigation.countText(), QStringLiteral("2"));
        QCOMPARE(f.navigation.resultCount(), 2);
    }

    // After unsaved changes a name search scans the whole table and finds a
    // person added out of order; without the flag the stretch misses it.
    void stretchAfterUnsavedChanges_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("names");
        // Results come in table order. Adam Out was appended at the end, so it follows Adámek Jiří
        // although it would sort before him.
        QTest::newRow("changed: whole table") << true << "Adámek Jiří|Adam Out";
        QTest::newRow("saved: letter stretch") << false << "Adámek Jiří";
    }
    void stretchAfterUnsavedChanges()
    {
        QFETCH(bool, changed);
        QFETCH(QString, names);
        SearchFixture f;
        f.load(namesForSearch());
        f.append(found(QStringLiteral("Adam Out")));
        // Set after the person is appended, so that the row has the last word on the flag when the
        // search starts.
        f.session.setUnsaved(changed);
        f.run(M::NameBeginning, QStringLiteral("AD"));
        QCOMPARE(joined(f.found()), names);
    }

    // The outcome is the table's and the request's alone: the request's
    // retry, loose search and scope decide, whatever the settings and the
    // session say, and the engine shows nothing.
    void outcomeOfTheRequestAlone_data()
    {
        // The rows come mostly in pairs that differ in one part of the request, so a changed
        // result can be put down to that part.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("retry");
        QTest::addColumn<bool>("loose");
        QTest::addColumn<bool>("wholeTable");
        QTest::addColumn<QString>("persons");
        QTest::addColumn<QString>("finalQuery");
        QTest::newRow("retry") << 1 << "NOVAK" << true << false << false << "Nováček Jan|Novotný Petr"
                               << "NOV";
        QTest::newRow("no retry") << 1 << "NOVAK" << false << false << false << ""
                                  << "NOVAK";
        // With loose search the words may stand in another order than in the name: JAN NOV finds
        // Nováček Jan. The retry is off in both rows of this pair, so a shortened query cannot
        // blur the difference.
        QTest::newRow("loose name") << 1 << "JAN NOV" << false << true << false << "Nováček Jan"
                                    << "JAN NOV";
        QTest::newRow("name beginning") << 1 << "JAN NOV" << false << false << false << ""
                                        << "JAN NOV";
        // Loose search also ignores accents, so capek finds Čapek. In the next row the same query
        // finds nobody and comes back whole although the retry is on, because a substring search
        // does not shorten its query.
        QTest::newRow("loose substring") << 30 << "capek" << true << true << false << "Čapek Josef|Čapek Karel"
                                         << "capek";
        QTest::newRow("exact substring") << 30 << "capek" << true << false << false << ""
                                         << "capek";
        QTest::newRow("whole table") << 1 << "AD" << true << false << true << "Adámek Jiří|Adam Out"
                                     << "AD";
        QTest::newRow("letter stretch") << 1 << "AD" << true << false << false << "Adámek Jiří"
                                        << "AD";
    }
    void outcomeOfTheRequestAlone()
    {
        QFETCH(int, mode);
        QFETCH(QString, query);
        QFETCH(bool, retry);
        QFETCH(bool, loose);
        QFETCH(bool, wholeTable);
        // The column is not called found, since a local variable of that name would hide the
        // function found() that is needed below to build a record.
        QFETCH(QString, persons);
        QFETCH(QString, finalQuery);
        // The first pass sets the settings and the session to agree with the request, the second
        // sets all three to the opposite. Both passes must give the same outcome, which fails as
        // soon as the engine reads any of them itself.
        for (const bool agree : {true, false}) {
            SearchFixture f;
            f.load(namesForSearch());
            f.append(found(QStringLiteral("Adam Out"))); // out of name order at the end
            // Comparing the two flags copies or reverses the value. With retry true, agree true
            // gives true and agree false gives false; with retry false the results are the other
            // way round.
            f.settings.retryShortenedName = agree == retry;
            f.settings.looseSearch = agree == loose;
            f.session.setUnsaved(agree == wholeTable);
            SearchRequest request;
            request.mode = static_cast<SearchMode>(mode);
            request.query = query;
            request.retry = retry;
            request.loose = loose;
            request.scope = wholeTable ? SearchScope::WholeTable : SearchScope::LetterStretch;
            // The engine is called directly, not through the run of the fixture, so that nothing
            // is installed in the navigation and any message or person shown would have to come
            // from the engine.
            const SearchOutcome out = f.engine.search(request);
            QStringList names;
            // The outcome holds table positions, not records, so the names have to be read from
            // the table before it changes.
            for (int pos : out.found)
                names << trimBlanks(f.table.at(pos).Name);
            QCOMPARE(joined(names), persons);
            QCOMPARE(out.query, finalQuery);
            QCOMPARE(out.end, persons.isEmpty() ? End::NotFound : End::Found);
            // Holds for rows without a hit as well: reporting that nobody was found is left to the
            // caller.
            QVERIFY(f.env.dialogs.requests.isEmpty());
            QCOMPARE(f.shown.size(), 0);
        }
    }

    // Every other mode of the general engine.
    void modes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("finalQuery");

        // Stands in the query of the modes that compare no typed text. It must come back
        // unchanged, which also shows that no retry has cut it.
        const QString q = PlaceholderQuery;
        // This mode accepts an empty query without a message, unlike the birth date mode in
        // emptyQueryResetsNothing.
        QTest::newRow("0 with photo") << 0 << ""
                                      << ""
                                      << "Anna A"
                                      << "";
        // The photo field of David D holds two blanks, which count as no photo.
        QTest::newRow("5 without photo") << 5 << q << ""
                                         << "Bára B|Cecil C|David D|Emil E|Filip F|Gustav G|Hana H" << q;
        QTest::newRow("2 day and month") << 2 << "28.3."
                                         << ""
                                         << "Anna A|Bára B"
                                         << "28.3.";
        QTest::newRow("2 whole date") << 2 << "28.3.1955"
                                      << ""
                                      << "Anna A"
                                      << "28.3.1955";
        // Cutting the last character gives 28.3.195, which is the beginning of 28.3.1955, so the
        // retry stops after one step.
        QTest::newRow("2 retry shortens the date") << 2 << "28.3.1956"
                                                   << ""
                                                   << "Anna A"
                                                   << "28.3.195";
        // The date of David D is stored with a blank in front, so it does not begin with 28.10.
        // The retry goes on over 28.1 to 28. and there finds the two persons born on 28.3.
        QTest::newRow("2 as stored, not trimmed") << 2 << "28.10"
                                                  << ""
                                                  << "Anna A|Bára B"
                                                  << "28.";
        QTest::newRow("3 death date") << 3 << "1."
                                      << ""
                                      << "Bára B"
                                      << "1.";
        QTest::newRow("3 year alone") << 3 << "198"
                                      << ""
                                      << "David D"
                                      << "198";
        // Living means an empty death field, whatever the age: Emil E without any birth date is
        // included, and so is Filip F, born in 1900.
        QTest::newRow("12 living") << 12 << q << ""
                                   << "Anna A|Cecil C|Emil E|Filip F|Gustav G" << q;
        // On 15.6.2001 Filip F is 101 and Gustav G is 100. Bára B, born in 1920, is dead and is
        // left out in any case.
        QTest::newRow("13 older than 90") << 13 << q << "90"
                                          << "Filip F|Gustav G" << q;
        // The limit itself is not included: Gustav G is exactly 100 and does not match.
        QTest::newRow("13 older than 100") << 13 << q << "100"
                                           << "Filip F" << q;
        // Everybody living is older than -1, so the row also brings out Emil E, who has no birth
        // date and whose age is taken as 0.
        QTest::newRow("13 no age counts 0") << 13 << q << "-1"
                                            << "Anna A|Cecil C|Emil E|Filip F|Gustav G" << q;
        // Anna A is 46. Emil E, without a birth date, is not listed here, so a missing age does
        // not count as young although mode 13 takes it as 0.
        QTest::newRow("14 younger than 50") << 14 << q << "50"
                                            << "Anna A" << q;
        // The year is found both when it stands alone and at the end of a full date, and the
        // blanks around the date of David D do not matter.
        QTest::newRow("15 year alone and date") << 15 << q << "1918"
                                                << "Cecil C|David D" << q;
        QTest::newRow("15 year of a date") << 15 << q << "1955"
                                           << "Anna A" << q;
        QTest::newRow("16 year alone") << 16 << q << "1980"
                                       << "David D" << q;
        QTest::newRow("16 year of a date") << 16 << q << "1999"
                                           << "Hana H" << q;
        // Modes that compare no text never retry with a shortened query.
        QTest::newRow("16 living never") << 16 << q << "0"
                                         << "" << q;
        QTest::newRow("13 nobody that old") << 13 << q << "140"
                                            << "" << q;
        QTest::newRow("44 no text that short") << 44 << q << "0"
                                               << "" << q;
        // The sex is compared without regard to case, so ZENA counts; in the next row the blanks
        // around Muz do no harm either.
        QTest::newRow("17 women") << 17 << q << ""
                                  << "Bára B|Cecil C" << q;
        QTest::newRow("18 men") << 18 << q << ""
                                << "Anna A|Hana H" << q;
        // A year alone and a month with a year are incomplete. An empty date is not, as it belongs
        // to mode 41, and the blanks around the date of David D do not make it incomplete.
        QTest::newRow("40 incomplete birth") << 40 << q << ""
                                             << "Cecil C|Hana H" << q;
        QTest::newRow("41 empty birth") << 41 << q << ""
                                        << "Emil E" << q;
        // Two different reasons: David D has a year alone as his death date, while Filip F has
        // none but was born 101 year numbers before today. Gustav G, with 100, is not yet
        // included.
        QTest::newRow("42 incomplete death") << 42 << q << ""
                                             << "David D|Filip F" << q;
        // A note of up to four characters still counts as empty: Bára B with 1234 is found, Cecil
        // C with 12345 is not.
        QTest::newRow("43 empty note") << 43 << q << ""
                                       << "Anna A|Bára B" << q;
        // The limit is not included: the 99 characters of David D are short, the 100 of Emil E are
        // not.
        QTest::newRow("44 short note") << 44 << q << "100"
                                       << "Anna A|Bára B|Cecil C|David D|Filip F|Gustav G|Hana H" << q;
        QTest::newRow("44 short note 5") << 44 << q << "5"
                                         << "Anna A|Bára B" << q;
        QTest::newRow("4 never scanned") << 4 << q << ""
                                         << "" << q;
    }
    void modes()
    {
        QFETCH(int, mode);
        QFETCH(QString, query);
        QFETCH(QString, parameter);
        QFETCH(QString, found);
        QFETCH(QString, finalQuery);
        SearchFixture f;
        // Ages and year differences depend on the day, so a fixed day keeps the expected lists
        // true whenever the tests run.
        f.engine.setToday(CzechDate{15, 6, 2001});
        f.load(personsForModes());
        f.run(mode, query, parameter);
        QCOMPARE(joined(f.found()), found);
        QCOMPARE(f.navigation.query(), finalQuery);
        // A message is due in two cases, when nobody was found and when the hit needed a shortened
        // query. Otherwise there must be none.
        QCOMPARE(f.env.dialogs.messages().isEmpty(), !found.isEmpty() && finalQuery == query);
    }

    // Mode 42 against the day: 101 year numbers apart is more than 100.
    void incompleteDeathCountsYearNumbers_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("matches");
        QTest::newRow("1900 in 2001") << "5.5.1900" << 2001 << true;
        QTest::newRow("1901 in 2001") << "5.5.1901" << 2001 << false;
        // The person is 100 years and one day old, yet the year numbers differ by 101, and it is
        // the numbers that count.
        QTest::newRow("31.12.1900 on 1.1.2001") << "31.12.1900" << 2001 << true;
        QTest::newRow("year alone") << "1850" << 2001 << true;
        // A birth date that cannot be read gives no year to subtract, so the person does not
        // match, just like one with an empty date.
        QTest::newRow("unreadable") << "asi 1850" << 2001 << false;
        QTest::newRow("empty") << "" << 2001 << false;
    }
    void incompleteDeathCountsYearNumbers()
    {
        QFETCH(QString, birth);
        QFETCH(int, year);
        QFETCH(bool, matches);
        SearchFixture f;
        f.engine.setToday(CzechDate{1, 1, year});
        f.load({found(QStringLiteral("Jan"), birth, {}, {}, QStringLiteral("text"))});
        // Asks about the one person directly, without running a search. Table positions start at
        // 1.
        QCOMPARE(f.engine.matches(M::IncompleteDeath, 1, {}, {}, 0), matches);
    }

    // A silent run fills the result list and shows nothing, message or person.
    void silentRuns_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("count");
        QTest::newRow("no match") << "1.1." << 0;
        QTest::newRow("match") << "28.3." << 2;
        // The calendar's runs never shorten the query.
        QTest::newRow("never shortened") << "28.3.1956" << 0;
        QTest::newRow("14. is not 14.12.") << "14.12." << 0;
    }
    void silentRuns()
    {
        QFETCH(QString, query);
        QFETCH(int, count);
        SearchFixture f;
        f.load(personsForModes());
        f.silent = true;
        const SearchOutcome out = f.run(M::BirthDate, query);
        // The end is Silent with and without a hit, so the caller has to look at the result count
        // to tell the two apart.
        QCOMPARE(out.end, End::Silent);
        QCOMPARE(f.navigation.resultCount(), count);
        QCOMPARE(f.navigation.query(), query);
        QVERIFY(f.env.dialogs.requests.isEmpty());
        QCOMPARE(f.shown.size(), 0);
        QVERIFY(!f.navigation.similarName());
        // A later navigation does not report a similar name from the silent run.
        f.silent = false;
        // A result is installed by hand so that the navigation has somewhere to go. A similar-name
        // flag left behind by the silent run would be reported at this step.
        setResults(f.navigation, {1});
        f.navigation.goToResult();
        QVERIFY(f.env.dialogs.requests.isEmpty());
    }

    // Modes 30, 31, 32: the query as typed, anywhere, case ignored.
    void substringSearch_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("found");
        QTest::newRow("30 middle of a name") << 30 << "APE"
                                             << "Čapek Josef|Čapek Karel";
        QTest::newRow("30 Czech capitals") << 30 << "ČAPEK K"
                                           << "Čapek Karel";
        QTest::newRow("30 accents differ") << 30 << "capek"
                                           << "";
        QTest::newRow("30 spaces kept") << 30 << "ek jo"
                                        << "Čapek Josef";
        // The names with Jan end right after it, so the blank at the end of the query prevents a
        // match. Trimming the query would wrongly find them.
        QTest::newRow("30 trailing space kept") << 30 << "Jan "
                                                << "";
        QTest::newRow("31 field of activity") << 31 << "SPISOV"
                                              << "Čapek Karel";
        QTest::newRow("31 Ř folds") << 31 << "ŘEZBÁŘ"
                                    << "Čapek Josef";
        // The text is searched as it is stored, with the marks of links and bold type, and not as
        // it would look on the screen.
        QTest::newRow("32 text with markup") << 32 << "{josefa|"
                                             << "Čapek Karel";
        QTest::newRow("32 bold mark") << 32 << "¶r.u.r"
                                      << "Čapek Karel";
        QTest::newRow("32 no match") << 32 << "xyzzy"
                                     << "";
    }
    void substringSearch()
    {
        QFETCH(int, mode);
        QFETCH(QString, query);
        QFETCH(QString, found);
        SearchFixture f;
        QList<PersonRecord> persons = namesForSearch();
        // The persons are taken by reference and changed before loading, so the table receives the
        // activity and text that modes 31 and 32 look for.
        for (PersonRecord& p : persons) {
            if (p.Name == u"Čapek Karel") {
                p.Activity = QStringLiteral("spisovatel");
                p.Text = QStringLiteral("Bratr {Josefa|čapek josef}\r\n¶R.U.R.¶, 1920");
            } else if (p.Name == u"Čapek Josef") {
                p.Activity = QStringLiteral("malíř, Řezbář");
            }
        }
        f.load(persons);
        const SearchOutcome out = f.run(mode, query);
        QCOMPARE(joined(f.found()), found);
        QCOMPARE(f.navigation.query(), query); // never shortened
        if (found.isEmpty()) {
            QCOMPARE(out.end, End::NotFound);
            // The substring searches have their own message and show it without an icon, unlike
            // the name search, which uses the information icon.
            QCOMPARE(f.env.dialogs.messages(), QStringList{SearchMessages::NotInList});
            QCOMPARE(f.env.dialogs.last().icon, MsgIcon::None);
            QCOMPARE(f.navigation.countText(), QString());
        } else {
            QVERIFY(f.env.dialogs.requests.isEmpty());
            QCOMPARE(f.navigation.countText(), QString::number(f.found().size()));
        }
    }

    // Installing a result set: counters, buttons and panels by the count.
    void installingResults_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<bool>("goTo");
        QTest::addColumn<bool>("forward10");
        QTest::newRow("1") << 1 << false << false << false;
        QTest::newRow("2") << 2 << true << false << false;
        // The smallest count for which a step of ten from the first result still ends on a result:
        // 1 + 10 = 11.
        QTest::newRow("11") << 11 << true << false << true;
        QTest::newRow("15") << 15 << true << false << true;
        QTest::newRow("101") << 101 << true << true << true;
    }
    void installingResults()
    {
        QFETCH(int, count);
        QFETCH(bool, bar);
        QFETCH(bool, goTo);
        QFETCH(bool, forward10);
        SearchFixture f;
        QList<PersonRecord> persons;
        // The number is padded to three digits, as in Novák 007, so the order by text is the same
        // as the order by number even with 101 persons.
        for (int i = 0; i < count; ++i)
            persons << found(QStringLiteral("Novák %1").arg(i, 3, 10, QLatin1Char('0')));
        // One person who does not match, so that a result count equal to the table size would be
        // noticed.
        persons << found(QStringLiteral("Zeman"));
        f.load(persons);
        f.run(M::NameBeginning, QStringLiteral("NOVÁK"));
        // A reference to the live navigation, not a copy, so the checks after the second search
        // below see the new state.
        const Navigation& m = f.navigation;
        QCOMPARE(f.navigation.resultCount(), count);
        QCOMPARE(m.countText(), QString::number(count));
        QCOMPARE(m.positionText(), QStringLiteral("1"));
        QCOMPARE(f.navigation.position(), 1);
        QCOMPARE(m.barShown(), bar);
        QCOMPARE(m.goToShown(), goTo);
        QCOMPARE(m.buttons()[NavButton::Com_vpred], count > 1);
        QCOMPARE(m.buttons()[NavButton::ComPosledni], count > 1);
        QCOMPARE(m.buttons()[NavButton::Com_vpred10], forward10);
        // The first result is current, so no button that leads backwards may be enabled.
        QVERIFY(!m.buttons()[NavButton::ComPrvni] && !m.buttons()[NavButton::Com_vzad]
                && !m.buttons()[NavButton::Com_vzad10]);
        // A following search that finds nothing resets the navigation.
        f.run(M::NameBeginning, QStringLiteral("XYZ"));
        QCOMPARE(m.buttons(), NavButtons{});
        QVERIFY(!m.barShown() && !m.goToShown());
        QCOMPARE(m.countText(), QString());
        QCOMPARE(m.positionText(), QString());
        QCOMPARE(f.navigation.resultCount(), 0);
    }

    // Progress: maximum, every 200th position, hidden at the end.
    void progress_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<int>>("started");
        QTest::addColumn<QList<int>>("moved");
        // With 450 persons the positions 200 and 400 are reported. The end at 450 is not reported
        // as a move; the finished signal stands for it.
        QTest::newRow("whole table") << 12 << "najdi" << QList<int>{450} << QList<int>{200, 400};
        QTest::newRow("substring") << 30 << "xyz" << QList<int>{450} << QList<int>{200, 400};
        // The query is tried as 1.1.2, 1.1. and 1.1, down to three characters, and every try
        // starts the progress again and goes through the whole table.
        QTest::newRow("retry shows again")
            << 2 << "1.1.2" << QList<int>{450, 450, 450} << QList<int>{200, 400, 200, 400, 200, 400};
        // Every name begins with B, so the letter stretch is as long as the table and the numbers
        // are the same as for a whole scan.
        QTest::newRow("name stretch") << 1 << "B" << QList<int>{450} << QList<int>{200, 400};
    }
    void progress()
    {
        QFETCH(int, mode);
        QFETCH(QString, query);
        QFETCH(QList<int>, started);
        QFETCH(QList<int>, moved);
        SearchFixture f;
        QList<PersonRecord> persons;
        for (int i = 0; i < 450; ++i)
            persons << found(QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0')));
        f.load(persons);
        // The spies are attached after loading, so that they record signals of the search alone.
        QSignalSpy start(&f.progress, &Progress::started);
        QSignalSpy move(&f.progress, &Progress::moved);
        QSignalSpy finish(&f.progress, &Progress::finished);
        f.run(mode, query);
        QList<int> s, m;
        for (const auto& a : start)
            s << a.at(0).toInt();
        for (const auto& a : move)
            m << a.at(0).toInt();
        QCOMPARE(s, started);
        QCOMPARE(m, moved);
        // However many times a retry starts the progress again, it is finished once for the whole
        // search.
        QCOMPARE(finish.size(), 1);
    }

    // The folded copy follows every change of the table.
    void foldedCopyKeptCurrent()
    {
        SearchFixture f;
        f.load(namesForSearch());
        const int pos = f.positionOf(QStringLiteral("Horák Jiří"));
        // A field changed behind the engine's back is folded again on use.
        setPersonField(f.table, pos, &PersonRecord::Text, QStringLiteral("Nový TEXT"));
        f.run(M::InText, QStringLiteral("nový text"));
        QCOMPARE(joined(f.found()), QStringLiteral("Horák Jiří"));
        // Changed as the editor changes a person.
        setPersonField(f.table, pos, &PersonRecord::Activity, f.table.at(pos).Activity + QStringLiteral(" ŠACHISTA"));
        f.run(M::InActivity, QStringLiteral("šach"));
        QCOMPARE(joined(f.found()), QStringLiteral("Horák Jiří"));
        // Records exchanged by a sort.
        setPersonField(f.table, pos, &PersonRecord::Name, QStringLiteral("Aaron Horák"));
        // The new name moves the record from the names in H to the front, so pos no longer points
        // to it and must not be used below. The name search needs the letter index to follow, the
        // substring search the folded copy.
        f.table.sort();
        f.run(M::NameBeginning, QStringLiteral("AARON"));
        QCOMPARE(joined(f.found()), QStringLiteral("Aaron Horák"));
        f.run(M::InName, QStringLiteral("horák"));
        QCOMPARE(joined(f.found()), QStringLiteral("Aaron Horák"));
        // A person added at the end.
        f.append(found(QStringLiteral("Zdeněk Přidaný")));
        f.run(M::InName, QStringLiteral("PŘIDANÝ"));
        QCOMPARE(joined(f.found()), QStringLiteral("Zdeněk Přidaný"));
    }

    // A loaded file replaces the table; the engine rebuilds its copy.
    void loadRebuildsTheCopy()
    {
        SearchFixture f;
        f.load(namesForSearch());
        f.env.writeFile(QStringLiteral("csr230.dat"),
                        writePersonFile(QList<PersonRecord>{found(QStringLiteral("Úplně Jiný"))}));
        QVERIFY(f.session.load(f.env.path(QStringLiteral("csr230.dat"))));
        // One person gives two entries: positions start at 1, so entry 0 belongs to nobody.
        QCOMPARE(f.engine.foldedCopy().size(), 2);
        f.run(M::InName, QStringLiteral("jiný"));
        QCOMPARE(joined(f.found()), QStringLiteral("Úplně Jiný"));
    }

    void oneEnginePerState()
    {
        SearchFixture f;
        QCOMPARE(&f.engine, &f.engine);
        QCOMPARE(&f.navigation, &f.navigation);
        f.load(namesForSearch());
        // Running again takes the mode and the query from the navigation, so both have to be set
        // before the call.
        f.navigation.setMode(M::NameBeginning);
        f.navigation.setQuery(QStringLiteral("IBSEN"));
        f.app.userSearch().runAgain();
        QCOMPARE(f.lastShown(), f.positionOf(QStringLiteral("Ibsen Henrik")));
    }

    // Suggestions for the name box (and the editor's name list).
    void nameSuggestions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("beginning") << "NOV" << QStringList{" Nováček Jan", " Novotný Petr"};
        // Every line begins with one mark, a star for a person with a photo and a blank for one
        // without, and the name follows from the second character.
        QTest::newRow("photo mark") << "B" << QStringList{"*Bílá Marie"};
        QTest::newRow("C without CH") << "C" << QStringList{" Cibulka Jan", " Cyril Metoděj"};
        QTest::newRow("CH") << "CH" << QStringList{" Chalupa Pavel", " Chudoba Jan"};
        QTest::newRow("Č") << "Č" << QStringList{" Čapek Josef", "*Čapek Karel"};
        QTest::newRow("digit") << "0" << QStringList{" 007 Agent"};
        QTest::newRow("none") << "Q" << QStringList{};
        // An empty text gives no suggestions at all, not the whole table.
        QTest::newRow("empty") << "" << QStringList{};
    }
    void nameSuggestions()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        SearchFixture f;
        f.load(namesForSearch());
        // The leading colons are needed: inside the class the plain name means this test slot,
        // which hides the function under test.
        QCOMPARE(::nameSuggestions(f.engine, text), lines);
    }

    void suggestionsFollowTheIndexEvenWhenChanged()
    {
        SearchFixture f;
        f.load(namesForSearch());
        f.append(found(QStringLiteral("Adam Out")));
        // The appended person stands outside the stretch for A, and the suggestions do not fall
        // back to a scan of the whole table.
        QCOMPARE(::nameSuggestions(f.engine, QStringLiteral("AD")), QStringList{" Adámek Jiří"});
    }

    // A person leaves the table: the persons after it move up, and the
    // engine's folded copy moves with them.
    void removedPersonLeavesTheSearches()
    {
        SearchFixture f;
        f.load({found(QStringLiteral("Adam Jan"), {}, {}, QStringLiteral("a.jpg"), QStringLiteral("malíř")),
                found(QStringLiteral("Beneš Petr"), {}, {}, {}, QStringLiteral("herec")),
                found(QStringLiteral("Cyril Metoděj"), {}, {}, {}, QStringLiteral("věrozvěst"))});
        // This search has to come before the removal. Otherwise the folded texts would first be
        // made from the shortened table, and the test could not show that they move with the
        // persons.
        f.run(M::InText, QStringLiteral("herec")); // folds the texts
        QCOMPARE(f.found(), QStringList{QStringLiteral("Beneš Petr")});
        QCOMPARE(f.table.photoCount(), 1);
        // Attached after loading, so the single signal expected below comes from the removal.
        QSignalSpy counts(&f.table, &PersonTable::changed);
        const quint64 before = f.table.version();
        // Takes out Adam Jan, the first person and the one with the photo, so both remaining
        // persons move up and the photo count drops to 0.
        f.table.remove(1);
        QVERIFY(f.table.version() != before);
        QCOMPARE(f.table.count(), 2);
        QCOMPARE(f.table.photoCount(), 0);
        QCOMPARE(counts.size(), 1);
        // The index holds the position of the first name for each letter, and 0 when no name
        // begins with it. After the removal A has none, B starts at 1 and C at 2.
        QCOMPARE(f.table.letterIndex()['a' - 'a'], 0);
        QCOMPARE(f.table.letterIndex()['b' - 'a'], 1);
        QCOMPARE(f.table.letterIndex()['c' - 'a'], 2);
        f.run(M::InText, QStringLiteral("věrozvěst"));
        QCOMPARE(f.found(), QStringList{QStringLiteral("Cyril Metoděj")});
        // Cyril Metoděj was third before the removal. Position 3 here would mean that the folded
        // copy had not moved along with the table.
        QCOMPARE(f.navigation.resultAt(1), 2);
        f.run(M::NameBeginning, QStringLiteral("BEN"));
        QCOMPARE(f.navigation.resultAt(1), 1);
        // Positions outside the persons are left alone.
        f.table.remove(0);
        // Two persons are left, so 3 is the first position past the end, just as 0 is the one
        // before the start.
        f.table.remove(3);
        QCOMPARE(f.table.count(), 2);
    }
};

// Starts the tests without a window system. Dialogs and shown persons are recorded by the fixture,
// so no screen is needed.
QTEST_GUILESS_MAIN(TestSearchEngine)
#include "test_searchengine.moc"
