// almanor-db replace: the same replacement as the window, its JSON, the
// dry run, the save, and the refusals that leave the file as it was.
#include <QtTest>

#include "common/personfile.h"
#include "tests/support/dbtoolrun.h"
#include "tests/support/person.h"
#include "tests/support/testenv.h"
#include "tools/dbcommands.h"

namespace {

using Run = DbToolRun;

// The exit code is in code, the JSON or the help in out, and the refusals in err.
Run run(const QStringList& args)
{
    return runDbToolCaptured(args);
}

// Gives the same three sorted persons at each call, so the tests also use it as the expected
// content of an untouched file. "Praha" and "praha" differ in case alone, which shows that the
// search minds the case.
QByteArray database()
{
    return writePersonFile(QList<PersonRecord>{
        person(QStringLiteral("Čapek Karel"), {.birth = "9.1.1890", .activity = "spisovatel", .text = "Praha"}),
        person(QStringLiteral("Havel Václav"), {.birth = "5.10.1936", .activity = "dramatik", .text = "praha"}),
        person(QStringLiteral("Novák Jan"), {.birth = "1.1.1900", .activity = "spisovatel", .text = "Brno"}),
    });
}

} // namespace

// Each test writes a small database into its own TestEnv, runs the command and compares the output
// and the file. Code 0 stands for a replacement done or tried, 1 for one refused because of the
// data or the texts given, and 2 for wrong usage.
class TestReplaceCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The JSON is compared as plain text, so its blanks, the order of its keys and the final line
    // end count too.
    void replacesAndSaves_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("names"); // the file's names afterwards
        QTest::newRow("field of activity")
            << QStringList{"--field", "activity", "--find", "spisovatel", "--with", "autor"}
            << QStringLiteral("{\"replaced\": 2, \"positions\": [1, 3], \"emptyLinesDropped\": 0}\n")
            << QStringList{"Čapek Karel", "Havel Václav", "Novák Jan"};
        // Positions before the re-sort: Čapek becomes Zapek and moves last.
        QTest::newRow("names, sorted again")
            << QStringList{"--field", "name", "--find", "Čapek", "--with", "Zapek"}
            << QStringLiteral("{\"replaced\": 1, \"positions\": [1], \"emptyLinesDropped\": 0}\n")
            << QStringList{"Havel Václav", "Novák Jan", "Zapek Karel"};
        // Deleting "Praha" touches the first person only; "praha" of the second one stays.
        QTest::newRow("delete in the text")
            << QStringList{"--field", "text", "--find", "Praha", "--delete"}
            << QStringLiteral("{\"replaced\": 1, \"positions\": [1], \"emptyLinesDropped\": 0}\n")
            << QStringList{"Čapek Karel", "Havel Václav", "Novák Jan"};
    }
    void replacesAndSaves()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, json);
        QFETCH(QStringList, names);
        TestEnv env;
        env.writeFile(QStringLiteral("csr230.dat"), database());
        const QString file = env.path(QStringLiteral("csr230.dat"));

        // A dry run says the same and leaves the file byte for byte.
        const Run dry = run(QStringList{"replace", file} + args + QStringList{"--dry-run"});
        QCOMPARE(dry.code, 0);
        QCOMPARE(dry.out, json);
        QCOMPARE(env.readFile(QStringLiteral("csr230.dat")), database());

        // The real run starts from the same bytes as the dry run, so it must print the same JSON,
        // including positions that are those before the sorting.
        const Run r = run(QStringList{"replace", file} + args);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, json);
        QVERIFY(r.err.isEmpty());
        const PersonFileContent saved = readPersonFile(env.readFile(QStringLiteral("csr230.dat")));
        QStringList got;
        for (const PersonRecord& p : saved.persons)
            got << p.Name;
        QCOMPARE(got, names);
        // No file of this name may be left in the folder once the save is done.
        QVERIFY(!QFile::exists(env.path(QStringLiteral("soubor.xxx"))));
    }

    // A line emptied by the replacement: the database file cannot hold it,
    // the JSON says so before anything is stored, and the file holds none.
    void emptyLinesAreCountedAndDropped()
    {
        TestEnv env;
        // Without "Brno" the second and the fourth line of the first text are empty, which makes 2
        // dropped lines. The second text keeps its only line.
        const QByteArray bytes = writePersonFile(
            QList<PersonRecord>{person(QStringLiteral("Dvořák Antonín"), {.text = "Praha\r\nBrno\r\nKonec\r\nBrno"}),
                                person(QStringLiteral("Novák Jan"), {.text = "Brno a Praha"})});
        env.writeFile(QStringLiteral("csr230.dat"), bytes);
        const QStringList args{"replace", env.path(QStringLiteral("csr230.dat")), "--field", "text", "--find", "Brno",
                               "--delete"};
        // "replaced" counts persons, not places: "Brno" occurs three times in two texts, and the
        // number is 2.
        const QString json = QStringLiteral("{\"replaced\": 2, \"positions\": [1, 2], \"emptyLinesDropped\": 2}\n");
        const Run dry = run(args + QStringList{"--dry-run"});
        QCOMPARE(dry.out, json);
        QCOMPARE(env.readFile(QStringLiteral("csr230.dat")), bytes);
        const Run r = run(args);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, json);
        const PersonFileContent saved = readPersonFile(env.readFile(QStringLiteral("csr230.dat")));
        QCOMPARE(saved.damage.emptyLines, 0);
        QCOMPARE(saved.persons[0].Text, QStringLiteral("Praha\r\nKonec"));
        // Deleting "Brno" leaves a blank in front of "a Praha", and the saved text no longer has
        // it.
        QCOMPARE(saved.persons[1].Text, QStringLiteral("a Praha"));
    }

    // In each row the options are complete, so the refusal comes from the texts given or from what
    // the replacement would make of the data.
    void refusesAsTheWindowDoes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing found (case)")
            << QStringList{"--field", "text", "--find", "BRNO", "--with", "Ostrava"}
            << QStringLiteral("V databázi není žádný výraz podle zadaného klíče, musíte změnit klíč.");
        QTest::newRow("empty replacement") << QStringList{"--field", "text", "--find", "Brno", "--with", ""}
                                           << QStringLiteral("Není zadán řetezec, kterým se bude nahrazovat");
        QTest::newRow("empty search text")
            << QStringList{"--field", "text", "--find", "", "--delete"} << QStringLiteral("Není zadán vstupní řetezec");
        // The search text is the whole name, so deleting it would leave the person with none.
        QTest::newRow("an empty name") << QStringList{"--field", "name", "--find", "Novák Jan", "--delete"}
                                       << QStringLiteral("osoba „Novák Jan“ by přišla o jméno");
        // "9.1.1890" would become "9.1890", which is no longer a readable date.
        QTest::newRow("an unreadable date") << QStringList{"--field", "birth", "--find", ".1.", "--with", "."}
                                            << QStringLiteral("které program nepřečte jako datum");
        QTest::newRow("a character the file cannot hold")
            << QStringList{"--field", "activity", "--find", "dramatik", "--with", "劇作家"}
            << QStringLiteral("který kódování Windows-1250 nezná");
    }
    void refusesAsTheWindowDoes()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, message);
        TestEnv env;
        env.writeFile(QStringLiteral("csr230.dat"), database());
        const Run r = run(QStringList{"replace", env.path(QStringLiteral("csr230.dat"))} + args);
        // A refusal prints no JSON, and the file must keep its bytes.
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(env.readFile(QStringLiteral("csr230.dat")), database());
    }

    void damagedFileIsLeftAlone()
    {
        TestEnv env;
        QByteArray bytes = database();
        bytes.replace(" 3\r\n", " 5\r\n"); // announces more persons than it holds
        env.writeFile(QStringLiteral("csr230.dat"), bytes);
        // "Brno" does occur in this database, so the refusal is due to the damage and not to a
        // search without a result.
        const Run r = run({"replace", env.path(QStringLiteral("csr230.dat")), "--field", "text", "--find", "Brno",
                           "--with", "Ostrava"});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(QStringLiteral("poškozená")));
        QCOMPARE(env.readFile(QStringLiteral("csr230.dat")), bytes);
    }

    // x.dat need not exist: the usage is checked before the file, or these rows would give 1
    // instead of 2.
    void usage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no field") << QStringList{"x.dat", "--find", "a", "--with", "b"};
        QTest::newRow("unknown field") << QStringList{"x.dat", "--field", "photo", "--find", "a", "--with", "b"};
        QTest::newRow("neither --with nor --delete") << QStringList{"x.dat", "--field", "text", "--find", "a"};
        QTest::newRow("both") << QStringList{"x.dat", "--field", "text", "--find", "a", "--with", "b", "--delete"};
        QTest::newRow("no file") << QStringList{"--field", "text", "--find", "a", "--with", "b"};
    }
    void usage()
    {
        QFETCH(QStringList, args);
        const Run r = run(QStringList{"replace"} + args);
        QCOMPARE(r.code, 2);
        QVERIFY(r.err.contains(QStringLiteral("Použití: almanor-db replace")));
        // Help that was asked for goes to out with code 0, while the usage after a mistake goes to
        // err with code 2.
        const Run help = run({"replace", "--help"});
        QCOMPARE(help.code, 0);
        QVERIFY(help.out.startsWith(QStringLiteral("Použití: almanor-db replace SOUBOR --field")));
        QVERIFY(run({"help"}).out.contains(QStringLiteral("almanor-db replace SOUBOR")));
    }
};

QTEST_GUILESS_MAIN(TestReplaceCli)
#include "test_replacecli.moc"
