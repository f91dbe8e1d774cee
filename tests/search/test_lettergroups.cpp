// The alphabet's letter groups: the stretch of the table each scans, the
// names each lists and in which order.
#include <QtTest>

#include "search/lettergroups.h"
#include "tests/search/searchfixture.h"

namespace {

QList<PersonRecord> alphabetPersons(bool withZ = true)
{
    QList<PersonRecord> p{
        person(QStringLiteral("Ärm Hans")),      person(QStringLiteral("Adam Jan")),
        person(QStringLiteral("Ábel Petr")),     person(QStringLiteral("Cibulka Jan")),
        person(QStringLiteral("Čapek Karel")),   person(QStringLiteral("Ěrben Jan")),
        person(QStringLiteral("Ëgon Max")),      person(QStringLiteral("erben Karel")),
        person(QStringLiteral("Émile Zola")),    person(QStringLiteral("Horák Jiří")),
        person(QStringLiteral("Chalupa Pavel")), person(QStringLiteral("CHUDOBA Jan")),
        person(QStringLiteral("Ibsen Henrik")),  person(QStringLiteral("Ľudovít Štúr")),
        person(QStringLiteral("Lada Josef")),    person(QStringLiteral("Smetana Bedřich")),
        person(QStringLiteral("Šlitr Jiří")),    person(QStringLiteral("Yvetta Simonová")),
        person(QStringLiteral("Ýbl Jan")),
    };
    if (withZ)
        p << person(QStringLiteral("Žižka Jan")) << person(QStringLiteral("Zeman Karel"));
    return p;
}

QString listed(const SearchFixture& f, int index)
{
    QStringList names;
    for (int pos : letterGroupPositions(f.state, *letterGroupByIndex(index)))
        names << f.state.Persons[pos].Name;
    return names.join(u'|');
}

} // namespace

class TestLetterGroups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theAlphabet()
    {
        QStringList rows[3];
        for (const LetterGroup& g : letterGroups())
            rows[g.row] << QStringLiteral("%1=%2").arg(g.letter).arg(g.index);
        QCOMPARE(letterGroups().size(), 29);
        QCOMPARE(rows[0].join(u' '), QStringLiteral("a=97 b=98 c=99 č=9 d=100 e=101 f=102 g=103 h=104 ch=8"));
        QCOMPARE(rows[1].join(u' '), QStringLiteral("i=105 j=106 k=107 l=108 m=109 n=110 o=111 p=112 q=113 r=114"));
        QCOMPARE(rows[2].join(u' '), QStringLiteral("s=115 š=10 t=116 u=117 v=118 w=119 x=120 y=121 z=122"));
        QVERIFY(!letterGroupByIndex(11));
    }

    void groupLists_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("withZ");
        QTest::addColumn<QString>("names");
        QTest::newRow("a, then ä, then á") << 97 << true << "Adam Jan|Ärm Hans|Ábel Petr";
        QTest::newRow("c without ch") << 99 << true << "Cibulka Jan";
        QTest::newRow("č") << 9 << true << "Čapek Karel";
        QTest::newRow("e, then ë, then ě") << 101 << true << "erben Karel|Ëgon Max|Ěrben Jan|Émile Zola";
        QTest::newRow("h without ch") << 104 << true << "Horák Jiří";
        QTest::newRow("ch in any case") << 8 << true << "Chalupa Pavel|CHUDOBA Jan";
        QTest::newRow("l with ľ") << 108 << true << "Lada Josef|Ľudovít Štúr";
        QTest::newRow("s without š") << 115 << true << "Smetana Bedřich";
        QTest::newRow("š") << 10 << true << "Šlitr Jiří";
        QTest::newRow("y with z present") << 121 << true << "Yvetta Simonová|Ýbl Jan";
        QTest::newRow("y without z runs to the end") << 121 << false << "Yvetta Simonová|Ýbl Jan";
        QTest::newRow("z then ž") << 122 << true << "Zeman Karel|Žižka Jan";
        QTest::newRow("letter without names") << 113 << true << "";
    }
    void groupLists()
    {
        QFETCH(int, index);
        QFETCH(bool, withZ);
        QFETCH(QString, names);
        SearchFixture f;
        f.load(alphabetPersons(withZ));
        QCOMPARE(listed(f, index), names);
    }

    // Unsaved changes: the whole table, so a person added out of order is listed.
    void wholeTableAfterChanges()
    {
        SearchFixture f;
        f.load(alphabetPersons());
        f.append(person(QStringLiteral("Cyril Out")));
        QCOMPARE(listed(f, 99), QStringLiteral("Cibulka Jan|Cyril Out"));
        f.state.DatabaseChanged = false;
        QCOMPARE(listed(f, 99), QStringLiteral("Cibulka Jan"));
    }

    void stretches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to"); // "" the end of the table
        QTest::newRow("a") << "a"
                           << "Ábel Petr"
                           << "Cibulka Jan";
        QTest::newRow("c runs to the first d-or-later") << "C"
                                                        << "Cibulka Jan"
                                                        << "Ëgon Max";
        QTest::newRow("č folds to c") << "Č"
                                      << "Cibulka Jan"
                                      << "Ëgon Max";
        QTest::newRow("ch runs to i") << "CH"
                                      << "Cibulka Jan"
                                      << "Ibsen Henrik";
        QTest::newRow("z to the end") << "Z"
                                      << "Zeman Karel"
                                      << "";
        QTest::newRow("y to z") << "Ý"
                                << "Ýbl Jan"
                                << "Zeman Karel";
    }
    void stretches()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        SearchFixture f;
        f.load(alphabetPersons());
        const ScanRange r = letterStretch(f.state, text);
        QCOMPARE(f.state.Persons[r.start].Name, from);
        QCOMPARE(r.end, to.isEmpty() ? f.state.PersonCount : f.positionOf(to));
    }

    void stretchOfNoLetterIsTheWholeTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("digit") << "1";
        QTest::newRow("punctuation") << "(";
        QTest::newRow("ľ is not indexed") << "Ľ";
        QTest::newRow("empty") << "";
    }
    void stretchOfNoLetterIsTheWholeTable()
    {
        QFETCH(QString, text);
        SearchFixture f;
        f.load(alphabetPersons());
        QCOMPARE(letterStretch(f.state, text), (ScanRange{1, f.state.PersonCount}));
    }

    // The "1 / 2 " button of the result panel: banker's rounding.
    void middleLine_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("disablingRow"); // -2: never disabled
        QTest::newRow("1") << 1 << 0 << -2;
        QTest::newRow("2") << 2 << 0 << 0;
        QTest::newRow("3") << 3 << 0 << -2;
        QTest::newRow("4") << 4 << 1 << 1;
        QTest::newRow("5") << 5 << 2 << -2;
        QTest::newRow("7") << 7 << 2 << -2;
        QTest::newRow("9") << 9 << 4 << -2;
        QTest::newRow("10") << 10 << 4 << 4;
    }
    void middleLine()
    {
        QFETCH(int, count);
        QFETCH(int, line);
        QFETCH(int, disablingRow);
        QCOMPARE(panelMiddleLine(count), line);
        for (int row = 0; row < count; ++row)
            QCOMPARE(isPanelMiddleLine(row, count), row == disablingRow);
    }

    // A letter without names never reaches the transfer box at position 0.
    void neverTheTransferBox()
    {
        SearchFixture f;
        f.load(alphabetPersons());
        f.state.Persons[0] = person(QStringLiteral("Quido Schránka"));
        QCOMPARE(letterStretch(f.state, u"Q").start, 1);
        QCOMPARE(listed(f, 113), QString());
        QCOMPARE(f.engine.NameSuggestions(QStringLiteral("QUI"))->size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLetterGroups)
#include "test_lettergroups.moc"
