// The calendar without windows: the day-and-month query and the Czech date,
// another day typed in, the anniversaries of a day (never a shortened
// query), the tip of the day, the jubilees of a year and the persons born
// and dead on the same day.
#include <QtTest>

#include "almanor/search/calendar.h"
#include "almanor/search/jubilees.h"
#include "almanor/search/navigation.h"
#include "tests/search/searchfixture.h"
#include "tests/support/tableedit.h"

namespace {

// Checks the calendar's date functions and lookups against a few persons with hand-picked dates.
// The first tests call the date functions directly; the later ones load a SearchFixture, run a
// lookup on its table, engine or navigation and compare the positions it returns. names() turns
// those positions into one string, and born() builds the persons. Each run of a table test makes
// its own fixture, so no persons or dialogs carry over from one data row to the next.
QString names(const PersonTable& table, const QList<int>& positions)
{
    QStringList out;
    for (int pos : positions)
        out << trimBlanks(table.at(pos).Name);
    // The order of the positions is kept, so a comparison with the joined string checks the order
    // as well as who is listed. No positions give an empty string, which the data rows write as
    // "".
    return out.join(u'|');
}

// Photo, text, sex and activity stay empty. Tests that need a text set it on the record before
// loading.
PersonRecord born(const QString& name, const QString& birth, const QString& death = {})
{
    return found(name, birth, death);
}

} // namespace

// QtTest runs the private slots one by one. Where a slot has a partner ending in _data, the
// partner fills the table first and the slot then runs once for each row.
class TestCalendar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dayMonthQueryHasNoLeadingZeros()
    {
        // The fields are day, month, year. The year does not reach the query, but the dot after
        // the month does, and it keeps "1.1." apart from "1.10." to "1.12.".
        QCOMPARE(dayMonthQuery(CzechDate{14, 12, 2026}), QStringLiteral("14.12."));
        QCOMPARE(dayMonthQuery(CzechDate{5, 3, 2026}), QStringLiteral("5.3."));
    }

    // The caption's date is Czech whatever the locale of the system.
    void czechLongDateIgnoresTheSystemLocale()
    {
        // A default-built QLocale is a copy of the current default. The default belongs to the
        // whole process, so it is put back at the end for the tests that follow.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(czechLongDate(CzechDate{14, 12, 2026}), QStringLiteral("14. prosince 2026"));
        QCOMPARE(czechLongDate(CzechDate{1, 7, 1999}), QStringLiteral("1. července 1999"));
        QLocale::setDefault(before);
    }

    void otherDay_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("day"); // "" none
        QTest::newRow("28.2") << "28.2" << 2026 << "28.2.2026";
        QTest::newRow("14.12") << "14.12" << 2026 << "14.12.2026";
        QTest::newRow("14.12.") << "14.12." << 2026 << "14.12.2026";
        // A typed year is accepted but not used: 2030 gives way to the year passed in, 2026.
        QTest::newRow("14.12.2030") << "14.12.2030" << 2026 << "14.12.2026";
        QTest::newRow("leading zeros") << "05.03." << 2026 << "5.3.2026";
        QTest::newRow("blanks") << " 5. 3. " << 2026 << "5.3.2026";
        QTest::newRow("29.2 in a leap year") << "29.2" << 2024 << "29.2.2024";
        QTest::newRow("29.2 otherwise") << "29.2" << 2026 << "";
        // The day must exist in the year passed in. 29 February is real in 2024, but 2026 has
        // none, so there is no date.
        QTest::newRow("29.2.2024 in 2026") << "29.2.2024" << 2026 << "";
        QTest::newRow("31.4") << "31.4" << 2026 << "";
        QTest::newRow("abc") << "abc" << 2026 << "";
        QTest::newRow("empty") << "" << 2026 << "";
        QTest::newRow("a day alone") << "14" << 2026 << "";
        QTest::newRow("a month too many") << "1.13." << 2026 << "";
    }
    void otherDay()
    {
        QFETCH(QString, answer);
        QFETCH(int, year);
        QFETCH(QString, day);
        // The leading :: is needed because inside the class the plain name finds this test slot,
        // which takes no arguments, and hides the calendar's function.
        const std::optional<CzechDate> d = ::otherDay(answer, year);
        // No date becomes an empty string, which QCOMPARE takes as equal to the "" of the rows.
        QCOMPARE(d ? d->toText() : QString(), day);
    }

    // 14 December: born on 14.12. of any year, never on 4.12. or 14.1.; the
    // same for deaths; "1.1." is not 1.10. to 1.12.
    void anniversariesOfDay_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("births");
        QTest::addColumn<QString>("deaths");
        QTest::newRow("14.12.") << "14.12."
                                << "Adam 1901|Bára 1950"
                                << "Emil";
        // Only Filip's birth on 1.1.1900 counts. Emil's birth on 1.10., Gustav's on 1.12. and
        // Filip's death on 1.11. begin with the same "1.1" but lack the dot after it.
        QTest::newRow("1.1.") << "1.1."
                              << "Filip"
                              << "";
        // A query cut down to "15.1" would match the deaths of David (15.1.2000) and Gustav
        // (15.1.1970), so the empty lists show that no such retry happened.
        QTest::newRow("nobody: no shortened query") << "15.12."
                                                    << ""
                                                    << "";
    }
    void anniversariesOfDay()
    {
        QFETCH(QString, query);
        QFETCH(QString, births);
        QFETCH(QString, deaths);
        SearchFixture f;
        // With the setting on, the empty row also shows that the anniversaries do not follow it.
        f.settings.retryShortenedName = true;
        f.load({born(QStringLiteral("Adam 1901"), QStringLiteral("14.12.1901")),
                born(QStringLiteral("Bára 1950"), QStringLiteral("14.12.1950")),
                born(QStringLiteral("Cecil 4.12."), QStringLiteral("4.12.1950")),
                born(QStringLiteral("David 14.1."), QStringLiteral("14.1.1950"), QStringLiteral("15.1.2000")),
                born(QStringLiteral("Emil"), QStringLiteral("1.10.1900"), QStringLiteral("14.12.1980")),
                born(QStringLiteral("Filip"), QStringLiteral("1.1.1900"), QStringLiteral("1.11.1970")),
                born(QStringLiteral("Gustav"), QStringLiteral("1.12.1900"), QStringLiteral("15.1.1970"))});
        const DayAnniversaries found = findDayAnniversaries(f.engine, f.navigation, query);
        QCOMPARE(names(f.table, found.births), births);
        QCOMPARE(names(f.table, found.deaths), deaths);
        // The lookup stays quiet: no dialog is asked for and no person is shown. It does leave the
        // day as the navigation's query, which nothing else in this test sets.
        QVERIFY(f.env.dialogs.requests.isEmpty());
        QCOMPARE(f.shown.size(), 0);
        QCOMPARE(f.navigation.query(), query);
    }

    // The tip: the longest stored text, the first of equal ones; nobody
    // born on the day is told, never a person of another day.
    void tipOfTheDay_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("person");
        QTest::newRow("tie goes to the first") << "14.12."
                                               << "Bára";
        QTest::newRow("nobody that day") << "15.12."
                                         << "";
        QTest::newRow("not the 14th of January") << "14.2."
                                                 << "";
    }
    void tipOfTheDay()
    {
        QFETCH(QString, query);
        QFETCH(QString, person);
        SearchFixture f;
        f.settings.retryShortenedName = true;
        QList<PersonRecord> all = {born(QStringLiteral("Adam"), QStringLiteral("14.12.1901")),
                                   born(QStringLiteral("Bára"), QStringLiteral("14.12.1950")),
                                   born(QStringLiteral("Cecil"), QStringLiteral("14.12.1930")),
                                   born(QStringLiteral("David"), QStringLiteral("14.1.1950"))};
        // Bára and Cecil tie at 800 characters and Bára comes first in the sorted table. David has
        // the longest text, 5000, but was born on 14.1., so he would win if a wrong day were let
        // in.
        all[0].Text = QString(120, u'a');
        all[1].Text = QString(800, u'b');
        all[2].Text = QString(800, u'c');
        all[3].Text = QString(5000, u'd');
        f.load(all);
        const int pos = pickTipOfTheDay(f.engine, f.navigation, f.env.dialogs, query);
        // Position 0 means nobody was picked; positions in the table count from 1.
        QCOMPARE(pos ? trimBlanks(f.table.at(pos).Name) : QString(), person);
        QCOMPARE(f.env.dialogs.messages(), person.isEmpty() ? QStringList{CalendarTexts::NoBirthday} : QStringList());
        if (person.isEmpty())
            QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Information);
        // The next name search shows its result as ever.
        f.env.dialogs.clear();
        // The query is in capitals while the stored name is "Cecil", so the search must also
        // ignore case to find him.
        f.run(SearchMode::NameBeginning, QStringLiteral("CECIL"));
        QCOMPARE(f.lastShown(), f.positionOf(QStringLiteral("Cecil")));
        QVERIFY(f.env.dialogs.requests.isEmpty());
    }

    // The jubilees of 2018: a whole date counts by its year, a year alone
    // never; the lists follow changes of the table.
    void jubilees()
    {
        SearchFixture f;
        f.load({born(QStringLiteral("Sto"), QStringLiteral("28.10.1918")),
                born(QStringLiteral("Třicet"), QStringLiteral("31.12.1988")),
                born(QStringLiteral("Rok"), QStringLiteral("1918")),
                born(QStringLiteral("Nečitelný"), QStringLiteral("asi 1.1.1968")),
                born(QStringLiteral("Mrtvý"), QStringLiteral(" 1.1.1948 "), QStringLiteral("2.2.1950")),
                born(QStringLiteral("Mladý"), QStringLiteral("1.1.1998")),
                born(QStringLiteral("Starý"), QStringLiteral("1.1.1908"))});
        JubileeIndex& index = f.jubilees;
        // List i holds the persons who reach 30 + 10 * i years. For 2018, list 0 is 1988 (30),
        // list 4 is 1948 (70) and list 7 is 1918 (100). Mrtvý counts although he died in 1950, and
        // the blanks around his date do no harm.
        JubileeIndex::Lists lists = index.lists(2018);
        QCOMPARE(names(f.table, lists[0]), QStringLiteral("Třicet"));
        QCOMPARE(names(f.table, lists[4]), QStringLiteral("Mrtvý"));
        QCOMPARE(names(f.table, lists[7]), QStringLiteral("Sto"));
        int total = 0;
        for (const QList<int>& l : lists)
            total += static_cast<int>(l.size());
        // The sum over all lists catches anyone put in a list not looked at above. Mladý (20) and
        // Starý (110) fall outside the lists, "1918" is a year alone and "asi 1.1.1968" does not
        // read as a date.
        QCOMPARE(total, 3);
        QCOMPARE(names(f.table, index.lists(2019)[0]), QString());
        QCOMPARE(names(f.table, index.lists(2008)[7]), QStringLiteral("Starý"));

        // A changed date counts at the next computation.
        const int pos = f.positionOf(QStringLiteral("Rok"));
        // 2018 - 1958 = 60, so Rok moves from no list into list 3. The lists of 2018 were already
        // computed above, so the next call must not hand out the old ones.
        setPersonField(f.table, pos, &PersonRecord::BirthDate, QStringLiteral("1.5.1958"));
        f.session.markChanged();
        QCOMPARE(names(f.table, index.lists(2018)[3]), QStringLiteral("Rok"));
    }

    // Same day and month of complete dates, read as dates; dates that are
    // no dates compared as text without their years.
    void sameDay()
    {
        SearchFixture f;
        f.load({born(QStringLiteral("A 12.5."), QStringLiteral("12.5.1820"), QStringLiteral("12.5.1885")),
                born(QStringLiteral("B 1.1."), QStringLiteral("1.1.1900"), QStringLiteral("1.1.1950")),
                born(QStringLiteral("C other day"), QStringLiteral("1.1.1900"), QStringLiteral("2.1.1950")),
                born(QStringLiteral("D year alone"), QStringLiteral("1900"), QStringLiteral("1950")),
                born(QStringLiteral("E short"), QStringLiteral("1.1.19"), QStringLiteral("1.1.1950")),
                born(QStringLiteral("F living"), QStringLiteral("1.1.1950")),
                born(QStringLiteral("G blanks"), QStringLiteral(" 3.3.1900 "), QStringLiteral("03.03.1990")),
                born(QStringLiteral("H same date"), QStringLiteral("4.4.1900"), QStringLiteral("4.4.1900")),
                born(QStringLiteral("I unreadable"), QStringLiteral("asi 5.5.1900"), QStringLiteral("asi 5.5.1950"))});
        // A spy records only what is emitted after it is made, so both must exist before the call.
        // One start and one finish are expected for the whole table, not one for each person.
        QSignalSpy started(&f.progress, &Progress::started);
        QSignalSpy finished(&f.progress, &Progress::finished);
        QCOMPARE(names(f.table, sameDayPositions(f.table, f.progress)),
                 QStringLiteral("A 12.5.|B 1.1.|G blanks|H same date|I unreadable"));
        QCOMPARE(started.size(), 1);
        QCOMPARE(finished.size(), 1);
    }

    // Dates that do not read as dates are not dropped: both longer than 8
    // characters and equal but for their last 4, case ignored.
    void sameDayOfUnreadableDates_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("death");
        QTest::addColumn<bool>("listed");
        QTest::newRow("about, same day") << "asi 5.5.1900"
                                         << "asi 5.5.1950" << true;
        QTest::newRow("about, another day") << "asi 5.5.1900"
                                            << "asi 6.5.1950" << false;
        QTest::newRow("case ignored") << "ASI 5.5.1900"
                                      << "asi 5.5.1950" << true;
        // The blanks must go before the last 4 characters are cut; otherwise "asi 5.5.1950 " would
        // lose "950 " and keep a digit of its year.
        QTest::newRow("blanks around") << " asi 5.5.1900"
                                       << "asi 5.5.1950 " << true;
        QTest::newRow("a date and a text") << "5.5.1900"
                                           << "asi 5.5.1950" << false;
        // 31 February is no date, so the text rule decides: both are 9 characters long and leave
        // "31.2.".
        QTest::newRow("no such day") << "31.2.1900"
                                     << "31.2.1950" << true;
        QTest::newRow("no such day, another") << "31.2.1900"
                                              << "30.2.1950" << false;
        // Both leave "5.5.", but 8 characters are not more than 8, so the pair is not listed.
        QTest::newRow("8 characters") << "5.5.19xx"
                                      << "5.5.19yy" << false;
        // As text, "05.05." and "5.5." differ; the pair is listed because both read as 5 May.
        QTest::newRow("dates win over text") << "05.05.1900"
                                             << "5.5.1950" << true;
    }
    void sameDayOfUnreadableDates()
    {
        QFETCH(QString, birth);
        QFETCH(QString, death);
        QFETCH(bool, listed);
        SearchFixture f;
        f.load({born(QStringLiteral("Osoba"), birth, death)});
        // The table holds one person, so a match can only be position 1.
        QCOMPARE(sameDayPositions(f.table, f.progress), listed ? QList<int>{1} : QList<int>{});
    }
};

QTEST_GUILESS_MAIN(TestCalendar)
#include "test_calendar.moc"
