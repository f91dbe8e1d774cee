// almanor-db fulltext: the ranked search as JSON, page by page.
#include <QJsonArray>
#include <QtTest>

#include "common/personfile.h"
#include "tests/support/dbtoolrun.h"
#include "tests/support/person.h"
#include "tests/support/testenv.h"

namespace {

// 60 namesakes of a field, and one whose name holds the word.
QByteArray database()
{
    QList<PersonRecord> persons;
    // The numbers run from 10 to 69, all of two digits, so the order of the names as text is also
    // the order of the numbers.
    for (int i = 10; i < 70; ++i)
        persons << person(QStringLiteral("Malý %1").arg(i),
                          {.activity = QStringLiteral("malíř"), .text = QStringLiteral("Maloval v Praze.")});
    // Put in front to keep the list in name order. With him there are 61 persons with the word
    // malíř.
    persons.prepend(person(QStringLiteral("Malíř Jan"), {.text = QStringLiteral("Učitel.")}));
    return writePersonFile(persons);
}

} // namespace

class TestFullTextCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pages_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("excerpt");
        // A page holds 50 results. The hit in a name comes first, and its excerpt is taken from
        // the name.
        QTest::newRow("first page") << QStringList{"--query", "malíř"} << 1 << 50 << "Malíř Jan"
                                    << "<mark>Malíř</mark> Jan";
        // The first page takes Malíř Jan and the 49 persons from Malý 10 to Malý 58. The second
        // begins with Malý 59 and ends with Malý 69, which makes 11.
        QTest::newRow("second page") << QStringList{"--query", "malíř", "--page", "2"} << 2 << 11 << "Malý 59"
                                     << "<mark>malíř</mark>";
        // A page number beyond the end gives the last page, and the answer tells page 2, not the 9
        // asked for.
        QTest::newRow("past the last page") << QStringList{"--query", "malíř", "--page", "9"} << 2 << 11 << "Malý 59"
                                            << "<mark>malíř</mark>";
        // The query has no diacritics and still finds malíř and Praze. Malíř Jan has no Praze in
        // his record, so Malý 10 leads.
        QTest::newRow("loose") << QStringList{"--query", "malir praze", "--loose"} << 1 << 50 << "Malý 10"
                               << "Maloval v <mark>Praze</mark>.";
    }
    void pages()
    {
        QFETCH(QStringList, options);
        QFETCH(int, page);
        QFETCH(int, listed);
        QFETCH(QString, first);
        QFETCH(QString, excerpt);
        TestEnv env;
        env.writeFile(QStringLiteral("csr230.dat"), database());
        const DbToolRun r = runDbToolCaptured(QStringList{"fulltext", env.path("csr230.dat")} + options);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
        const QJsonObject o = r.json();
        QCOMPARE(o.value("page").toInt(), page);
        QCOMPARE(o.value("pages").toInt(), 2);
        const QJsonArray results = o.value("results").toArray();
        QCOMPARE(results.size(), listed);
        QCOMPARE(results.first()[QStringLiteral("name")].toString(), first);
        QCOMPARE(results.first()[QStringLiteral("excerpt")].toString(), excerpt);
        // A missing key would read as 0, so this also checks that the position is there.
        QVERIFY(results.first()[QStringLiteral("position")].toInt() > 0);
    }

    void badUse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        // The file is missing in each row, yet the first three give 2: arguments are checked
        // before the file is opened.
        QTest::newRow("no query") << QStringList{"fulltext", "FILE"} << 2;
        QTest::newRow("bad page") << QStringList{"fulltext", "FILE", "--query", "a", "--page", "0"} << 2;
        QTest::newRow("unknown option") << QStringList{"fulltext", "FILE", "--query", "a", "--fast"} << 2;
        QTest::newRow("missing file") << QStringList{"fulltext", "FILE", "--query", "a"} << 1;
    }
    void badUse()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        TestEnv env;
        // The second argument is only a placeholder, since the path is not known until TestEnv
        // exists.
        args.replace(1, env.path("nothing.dat"));
        const DbToolRun r = runDbToolCaptured(args);
        QCOMPARE(r.code, code);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
    }
};

QTEST_MAIN(TestFullTextCli)
#include "test_fulltextcli.moc"
