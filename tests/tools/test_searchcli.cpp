// almanor-db search: the engine's answer as JSON, the same as the window's.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/personfile.h"
#include "tests/search/searchfixture.h"
#include "tests/support/dbtoolrun.h"
#include "tests/support/mainwindowfixture.h"
#include "tools/dbcommands.h"

#include "almanor/mainwindow/mainwindow.h"
#include "almanor/search/navigation.h"

namespace {

using Run = DbToolRun;

// Hands the arguments to the tool inside this process and returns its exit code, output and error
// text, so a test needs no separate program.
Run run(const QStringList& args)
{
    return runDbToolCaptured(args);
}

// Flattens the answer into one comparable string, such as "14 Nováček Jan|15 Novotný Petr". An
// answer with no results, or without the key at all, gives an empty string, which is what the rows
// with no hits expect.
QString resultsText(const QJsonObject& o)
{
    QStringList parts;
    for (const QJsonValue& v : o.value(QStringLiteral("results")).toArray())
        parts << QStringLiteral("%1 %2")
                     .arg(v[QStringLiteral("position")].toInt())
                     .arg(v[QStringLiteral("name")].toString());
    return parts.join(u'|');
}

// Builds the bytes of a database file from the shared search names. The fixture sorts them first,
// because the expected rows name persons by their position in the sorted table. The table counts
// from 1 and the list from 0, so sorted[0] is the person at position 1.
QByteArray database()
{
    QList<PersonRecord> persons = namesForSearch();
    SearchFixture f;
    f.load(persons); // sorted as a saved file is
    QList<PersonRecord> sorted;
    for (int i = 1; i <= f.table.count(); ++i)
        sorted << f.table.at(i);
    // The first person gets a link as text, so that the "text" row can find "{KARLA" at position
    // 1.
    sorted[0].Text = QStringLiteral("odkaz na {Karla|čapek karel}");
    // The blanks are added after the sorting, so they cannot move the person from position 1. The
    // "trimmed name" row then expects the name to be found and reported without them.
    sorted[0].Name = QStringLiteral(" ") + sorted[0].Name + QStringLiteral("  ");
    return writePersonFile(sorted);
}

} // namespace

class TestSearchCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The query column holds the query the tool reports back, which can be shorter than the one
    // given.
    void answers_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("similar");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("results");

        QTest::newRow("name") << QStringList{"--mode", "1", "--query", "NOV"} << "NOV" << false << ""
                              << "14 Nováček Jan|15 Novotný Petr";
        // Nobody matches NOVAK, so the search is repeated with NOV. The answer reports the
        // shortened query, sets the similar flag and lists the same two persons as the row above.
        QTest::newRow("retry") << QStringList{"--mode", "1", "--query", "NOVAK"} << "NOV" << true
                               << SearchMessages::SimilarName << "14 Nováček Jan|15 Novotný Petr";
        QTest::newRow("no retry") << QStringList{"--mode", "1", "--query", "NOVAK", "--no-retry"} << "NOVAK" << false
                                  << SearchMessages::NotFound << "";
        // The marker ends the search quietly, with an empty query and no message, while the next
        // row, with no query at all, reports that nothing was entered.
        QTest::newRow("cancel marker") << QStringList{"--mode", "1", "--query", "##$$"} << "" << false << ""
                                       << "";
        QTest::newRow("empty query") << QStringList{"--mode", "2"} << "" << false << SearchMessages::NothingEntered
                                     << "";
        QTest::newRow("trimmed name") << QStringList{"--mode", "30", "--query", "007"} << "007" << false << ""
                                      << "1 007 Agent";
        QTest::newRow("text") << QStringList{"--mode", "32", "--query", "{KARLA"} << "{KARLA" << false << ""
                              << "1 007 Agent";
        QTest::newRow("substring not found")
            << QStringList{"--mode", "31", "--query", "xyz"} << "xyz" << false << SearchMessages::NotInList << "";
        // This mode needs no query, so leaving it out brings no message here.
        QTest::newRow("photo") << QStringList{"--mode", "0"} << "" << false << ""
                               << "3 Bílá Marie|7 Čapek Karel";
        QTest::newRow("born in") << QStringList{"--mode", "15", "--param", "1890", "--query", "najdi"} << "najdi"
                                 << false << ""
                                 << "7 Čapek Karel";
        QTest::newRow("changed scans all")
            << QStringList{"--mode", "1", "--query", "ČAPEK", "--changed"} << "ČAPEK" << false << ""
            << "6 Čapek Josef|7 Čapek Karel";
    }
    void answers()
    {
        QFETCH(QStringList, options);
        QFETCH(QString, query);
        QFETCH(bool, similar);
        QFETCH(QString, message);
        QFETCH(QString, results);
        TestEnv env;
        env.writeFile(QStringLiteral("csr230.dat"), database());
        const Run r = run(QStringList{"search", env.path("csr230.dat")} + options);
        // The error text is compared before the code, so a failed run shows its message in the
        // test log. A search that finds nobody must also end with code 0.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
        const QJsonObject o = r.json();
        QCOMPARE(o.value("query").toString(), query);
        QCOMPARE(o.value("similar").toBool(), similar);
        QCOMPARE(o.value("message").toString(), message);
        QCOMPARE(resultsText(o), results);
    }

    // Code 2 stands for a wrong command line, code 1 for a correct one whose file cannot be read.
    // FILE only holds the place of a path that the test puts in.
    void badUse_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("no mode") << QStringList{"search", "FILE"} << 2;
        QTest::newRow("bad mode") << QStringList{"search", "FILE", "--mode", "x"} << 2;
        // A mode that is a number can still be refused, so parsing the digits is not enough.
        QTest::newRow("letter mode") << QStringList{"search", "FILE", "--mode", "4"} << 2;
        QTest::newRow("unknown option") << QStringList{"search", "FILE", "--mode", "1", "--fast"} << 2;
        QTest::newRow("missing value") << QStringList{"search", "FILE", "--mode"} << 2;
        QTest::newRow("missing file") << QStringList{"search", "FILE", "--mode", "1", "--query", "A"} << 1;
    }
    void badUse()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        TestEnv env;
        // No such file is written, in any row. The rows expecting 2 therefore also show that a
        // wrong command line is reported ahead of the missing file.
        args.replace(1, env.path("nothing.dat"));
        const Run r = run(args);
        QCOMPARE(r.code, code);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
    }

    // The tool answers as the window does: "Hledej" in the name box against
    // the same query given to the tool, on the sample databases.
    void toolAgreesWithTheWindow_data()
    {
        QTest::addColumn<bool>("world");
        QTest::addColumn<QString>("typed");
        QTest::newRow("beginning") << false << "nov";
        QTest::newRow("Czech capitals") << false << "čapek";
        QTest::newRow("C") << false << "c";
        // CH is a letter of its own in Czech, sorted after H, so it is tried apart from the plain
        // C above.
        QTest::newRow("CH") << false << "ch";
        QTest::newRow("whole name") << false << "Havel Václav";
        QTest::newRow("retry") << false << "Novakx";
        QTest::newRow("nothing") << false << "xyzw";
        QTest::newRow("world") << true << "cur";
        QTest::newRow("world retry") << true << "Einsteinx";
    }
    void toolAgreesWithTheWindow()
    {
        QFETCH(bool, world);
        QFETCH(QString, typed);
        const QString file = world ? QStringLiteral("svet230.dat") : QStringLiteral("csr230.dat");
        const QString sample = QStringLiteral(ALMANOR_SAMPLE_DIR "/") + file;
        if (!QFile::exists(sample))
            QSKIP("the sample databases are not built");
        MainWindowFixture f;
        TestEnv& env = f.env;
        QVERIFY(QFile::copy(sample, env.path(file)));
        // The tool gets the query already trimmed and in capitals, while the window gets the text
        // as typed. The queries are compared below, so the window has to arrive at the same form,
        // for example "čapek" as "ČAPEK".
        const Run r = run({"search", env.path(file), "--mode", "1", "--query", typed.trimmed().toUpper()});
        QCOMPARE(r.code, 0);
        const QJsonObject tool = r.json();

        // Set before the window is made and loads its start database, so that it opens the same
        // file the tool has just searched.
        f.settings.startWithCzech = !world;
        f.settings.startWithLastDatabase = false;
        MainWindow& window = f.make();
        window.loadStartDatabase();
        // The widgets are looked up by object name, so these strings must follow the names set in
        // the window.
        window.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(typed);
        window.findChild<QPushButton*>(QStringLiteral("ComOk"))->click();
        QStringList found;
        // Results count from 1, and each is a position in the table. The name is trimmed because
        // the tool reports trimmed names.
        for (int k = 1; k <= f.navigation.resultCount(); ++k)
            found << QStringLiteral("%1 %2")
                         .arg(f.navigation.resultAt(k))
                         .arg(trimBlanks(f.table.at(f.navigation.resultAt(k)).Name));
        QCOMPARE(resultsText(tool), found.join(u'|'));
        QCOMPARE(tool.value("query").toString(), f.navigation.query());
        // Only the last dialog counts as the window's message. If none was shown, the tool's
        // message must be empty too.
        const QStringList shown = env.dialogs.messages();
        QCOMPARE(tool.value("message").toString(), shown.isEmpty() ? QString() : shown.last());
    }
};

QTEST_MAIN(TestSearchCli)
#include "test_searchcli.moc"
