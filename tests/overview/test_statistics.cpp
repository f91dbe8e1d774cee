// The statistics of a database counted on a small table: centuries of
// birth, the fields of activity with their ties, photos, sex, the living.
#include <QtTest>

#include <memory>

#include "almanor/database/persontable.h"
#include "almanor/overview/databasestatistics.h"
#include "tests/support/person.h"

namespace {

// The caller owns the table. In countStatistics(*tableOf(...)) the temporary lives to the end of
// the whole expression, so it is still there while the persons are counted.
std::unique_ptr<PersonTable> tableOf(const QList<PersonRecord>& persons)
{
    auto t = std::make_unique<PersonTable>();
    t->load(persons);
    return t;
}

// Seven persons, each with a case of its own: mixed separators, capitals and blanks around a
// value, a field repeated by one person, a list of nothing but a comma, an unreadable birth and a
// missing one. The expected counts are tied to this list, so a person added here changes several
// of them.
QList<PersonRecord> fixture()
{
    return {
        person(QStringLiteral("Čapek Karel"),
               {.birth = QStringLiteral("9.1.1890"),
                .death = QStringLiteral("25.12.1938"),
                .activity = QStringLiteral("spisovatel, dramatik, novinář"),
                .photo = QStringLiteral("capek.jpg"),
                .sex = QStringLiteral("muz")}),
        person(QStringLiteral("Čapek Josef"),
               {.birth = QStringLiteral("23.3.1887"),
                .death = QStringLiteral("1945"),
                .activity = QStringLiteral("malíř; Spisovatel"),
                .sex = QStringLiteral(" MUZ ")}),
        person(QStringLiteral("Němcová Božena"),
               {.birth = QStringLiteral("4.2.1820"),
                .death = QStringLiteral("21.1.1862"),
                .activity = QStringLiteral("spisovatelka"),
                .photo = QStringLiteral(" nemcova.jpg "),
                .sex = QStringLiteral("zena")}),
        // 1900 is the last year of the 19th century, 1901 the first of the 20th.
        person(QStringLiteral("Alfa"), {.birth = QStringLiteral("1900"), .activity = QStringLiteral("malíř, malíř")}),
        person(QStringLiteral("Beta"), {.birth = QStringLiteral("1.1.1901"), .activity = QStringLiteral(" , ")}),
        person(QStringLiteral("Gama"), {.birth = QStringLiteral("asi 1500"), .photo = QStringLiteral("   ")}),
        person(QStringLiteral("Delta"), {.death = QStringLiteral("1.1.2000"), .sex = QStringLiteral("?")}),
    };
}

} // namespace

class TestStatistics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countsOfASmallDatabase()
    {
        const QList<PersonRecord> persons = fixture();
        const auto table = tableOf(persons);
        const DatabaseStatistics st = countStatistics(*table);
        QCOMPARE(st.persons, 7);

        // 1890, 1887, 1820 and 1900 make four, 1901 makes one; with the two unknown births that is
        // all seven.
        QCOMPARE(st.centuries,
                 (QList<CountedItem>{{QStringLiteral("19. století"), 4}, {QStringLiteral("20. století"), 1}}));
        QCOMPARE(st.birthUnknown, 2); // "asi 1500" and none

        // Parted at commas and semicolons, once a person without regard to
        // case, written as most often (of equal counts as first written);
        // ties in Czech order (dramatik, novinář, spisovatelka).
        QCOMPARE(st.activities,
                 (QList<CountedItem>{{QStringLiteral("malíř"), 2},
                                     {QStringLiteral("spisovatel"), 2},
                                     {QStringLiteral("dramatik"), 1},
                                     {QStringLiteral("novinář"), 1},
                                     {QStringLiteral("spisovatelka"), 1}}));
        QCOMPARE(st.activityKinds, 5);
        // Beta, whose list holds only a comma and blanks, counts here with Gama and Delta.
        QCOMPARE(st.withoutActivity, 3);

        QCOMPARE(st.withPhoto, 2); // a name of blanks is no photo
        QCOMPARE(st.withoutPhoto, 5);
        // " MUZ " counts as a man despite blanks and capitals. "?" falls among the unknown with
        // the three who have nothing: 2 + 1 + 4 = 7.
        QCOMPARE(st.men, 2);
        QCOMPARE(st.women, 1);
        QCOMPARE(st.sexUnknown, 4);
        QCOMPARE(st.dead, 4);
        // Living means having no death entered, whatever the age: Alfa, Beta and Gama count,
        // though Alfa was born in 1900. The timeline is stricter and sets an age limit.
        QCOMPARE(st.living, 3);
    }

    void topActivitiesAreCut()
    {
        QList<PersonRecord> persons;
        // Field k gets k % 4 + 1 persons, so the counts run from 1 to 4 with many ties. The number
        // is padded to two digits to make the order of names the order of k.
        for (int k = 0; k < 30; ++k)
            for (int n = 0; n <= k % 4; ++n)
                persons << person(QStringLiteral("P"),
                                  {.activity = QStringLiteral("obor %1").arg(k, 2, 10, QChar(u'0'))});
        const auto table = tableOf(persons);
        const DatabaseStatistics st = countStatistics(*table);
        QCOMPARE(st.activities.size(), kTopActivities);
        // The kinds are counted before the list is cut, so all 30 remain known.
        QCOMPARE(st.activityKinds, 30);
        // Fields 03, 07, 11 and so on up to 27 all have 4 persons; the tie goes to the first name.
        QCOMPARE(st.activities.first(), (CountedItem{QStringLiteral("obor 03"), 4}));
        for (qsizetype k = 1; k < st.activities.size(); ++k)
            QVERIFY(st.activities[k - 1].count >= st.activities[k].count);
        // The persons of the table are counted, and only they.
        QCOMPARE(countStatistics(*tableOf(persons.mid(0, 3))).persons, 3);
        QCOMPARE(countStatistics(PersonTable()).persons, 0);
    }

    void fieldsAsWritten()
    {
        // Capitals stay: "prezident USA" is no "prezident usa"; the spelling
        // used most often names a field written in several ways.
        const auto table = tableOf({person(QStringLiteral("A"), {.activity = QStringLiteral("prezident USA")}),
                                    person(QStringLiteral("B"), {.activity = QStringLiteral("Prezident usa")}),
                                    person(QStringLiteral("C"), {.activity = QStringLiteral("prezident USA")}),
                                    person(QStringLiteral("D"), {.activity = QStringLiteral("Herec")})});
        QCOMPARE(countStatistics(*table).activities,
                 (QList<CountedItem>{{QStringLiteral("prezident USA"), 3}, {QStringLiteral("Herec"), 1}}));
    }

    // A century ends with its hundredth year: 100 still belongs to the first and 101 opens the
    // second. The rows stand on both sides of that edge.
    void centuries_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("century");
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("100") << 100 << 1;
        QTest::newRow("101") << 101 << 2;
        QTest::newRow("1900") << 1900 << 19;
        QTest::newRow("2001") << 2001 << 21;
    }
    void centuries()
    {
        QFETCH(int, year);
        QFETCH(int, century);
        QCOMPARE(centuryOf(year), century);
    }
};

// Only data is counted here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestStatistics)
#include "test_statistics.moc"
