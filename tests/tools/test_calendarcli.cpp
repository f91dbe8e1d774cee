// almanor-db day, jubilees, tip and same-day answer as the windows do, on
// the sample databases; the date forms the tool reads and its complaints.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include "almanor/mainwindow/mainwindow.h"
#include "almanor/search/calendar.h"
#include "almanor/search/navigation.h"
#include "almanor/search/personlinesmodel.h"
#include "almanor/searchwindows/anniversarieswindow.h"
#include "almanor/searchwindows/jubileeswindow.h"
#include "almanor/searchwindows/samedaywindow.h"
#include "tests/search/searchfixture.h"
#include "tests/support/dbtoolrun.h"
#include "tests/support/mainwindowfixture.h"
#include "tools/dbcommands.h"

namespace {

using Run = DbToolRun;

Run run(const QStringList& args)
{
    return runDbToolCaptured(args);
}

// "position name" of each person of a JSON list.
QStringList persons(const QJsonValue& list)
{
    // A value that is not an array counts as an empty list, so a key missing from the JSON looks
    // like a list without persons. Tests that need persons check a row count as well.
    QStringList out;
    for (const QJsonValue& v : list.toArray())
        out << QStringLiteral("%1 %2")
                   .arg(v[QStringLiteral("position")].toInt())
                   .arg(v[QStringLiteral("name")].toString());
    return out;
}

// The same of a window's list, in table order as the tool gives them.
QStringList persons(const PersonTable& table, const PersonLinesModel& m)
{
    // Rows may stand in the window's own order, so the positions are sorted before the lines are
    // built. Position 12 with the name "Novák Josef" gives "12 Novák Josef", the same form as from
    // the JSON.
    QList<int> positions;
    for (int r = 0; r < m.rowCount(); ++r)
        positions << m.positionAt(r);
    std::sort(positions.begin(), positions.end());
    QStringList out;
    for (int pos : positions)
        out << QStringLiteral("%1 %2").arg(pos).arg(trimBlanks(table.at(pos).Name));
    return out;
}

// A main window on a copy of a sample database, today fixed.
struct SampleWindow : MainWindowFixture {
    // The copy that the window loads; tests hand the same path to the tool, so both sides read the
    // same bytes.
    QString file;

    // The file, the settings and today must all stand before make(), which builds the window over
    // the settings as they are then, and before the start database is loaded. With world true the
    // copy is svet230.dat and startWithCzech is false, so file and setting have to be switched
    // together.
    SampleWindow(bool world, const CzechDate& today)
    {
        file = env.path(world ? QStringLiteral("svet230.dat") : QStringLiteral("csr230.dat"));
        QFile::copy(QStringLiteral(ALMANOR_SAMPLE_DIR "/") + QFileInfo(file).fileName(), file);
        settings.startWithCzech = !world;
        settings.startWithLastDatabase = false;
        engine.setToday(today);
        make().loadStartDatabase();
    }
};

// Both samples must exist, also for a row that uses one of them; otherwise the row is skipped, not
// failed.
bool samplesBuilt()
{
    return QFile::exists(QStringLiteral(ALMANOR_SAMPLE_DIR "/csr230.dat"))
        && QFile::exists(QStringLiteral(ALMANOR_SAMPLE_DIR "/svet230.dat"));
}

} // namespace

// The agreement tests run the tool and the matching window on one copied database and compare what
// each gives, so no expected persons are written down here. Qt Test calls each slot once for every
// row of the slot named like it with _data added.
class TestCalendarCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The date is both the argument and the expected answer, so rows must be written as the tool
    // prints them: day and month without leading zeros, with a closing dot.
    void dayAgreesWithTheWindow_data()
    {
        QTest::addColumn<bool>("world");
        QTest::addColumn<QString>("date");
        QTest::newRow("csr 28.10.") << false << "28.10.";
        QTest::newRow("csr 1.1.") << false << "1.1.";
        QTest::newRow("csr 14.12.") << false << "14.12.";
        QTest::newRow("svet 14.3.") << true << "14.3.";
        QTest::newRow("svet 25.12.") << true << "25.12.";
        QTest::newRow("svet 31.12.") << true << "31.12.";
    }
    void dayAgreesWithTheWindow()
    {
        QFETCH(bool, world);
        QFETCH(QString, date);
        if (!samplesBuilt())
            QSKIP("the sample databases are not built");
        // Today falls on none of the rows' dates, so a side that ignored the date asked for would
        // not pass by chance.
        SampleWindow s(world, CzechDate{1, 6, 2026});
        const Run r = run({"day", s.file, "--date", date});
        // Compared before the exit code, so that a failed run shows the tool's own message.
        QCOMPARE(r.err, QString());
        QCOMPARE(r.code, 0);
        const QJsonObject tool = r.json();
        QCOMPARE(tool.value("date").toString(), date);

        AnniversariesWindow w(s.engine, s.navigation, s.settings, *s.env.store, s.env.dialogs, s.app.printouts());
        // The answer has to be planned before the window asks; without it the dialog would return
        // an empty text.
        s.env.dialogs.planText(date);
        w.askOtherDay();
        QCOMPARE(persons(tool.value("births")), persons(s.table, w.list(0)));
        QCOMPARE(persons(tool.value("deaths")), persons(s.table, w.list(1)));
        // Two empty answers would agree too; at least one of the lists must hold somebody.
        QVERIFY(w.list(0).rowCount() + w.list(1).rowCount() > 0);
    }

    // The date as the window reads "&Jiné datum"; an unreadable one exits 2
    // with the window's message.
    void dateForms_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("code");
        // The expected answer drops the year and leading zeros: "14.12.2026" gives "14.12." and
        // "05.03." gives "5.3.". It is empty for exit code 2, where the test does not read it.
        // "31.4." is well formed, but April has 30 days.
        QTest::addColumn<QString>("date");
        QTest::newRow("14.12") << "14.12" << 0 << "14.12.";
        QTest::newRow("14.12.") << "14.12." << 0 << "14.12.";
        QTest::newRow("14.12.2026") << "14.12.2026" << 0 << "14.12.";
        QTest::newRow("05.03.") << "05.03." << 0 << "5.3.";
        QTest::newRow("abc") << "abc" << 2 << "";
        QTest::newRow("31.4.") << "31.4." << 2 << "";
    }
    void dateForms()
    {
        QFETCH(QString, given);
        QFETCH(int, code);
        QFETCH(QString, date);
        if (!samplesBuilt())
            QSKIP("the sample databases are not built");
        // Both commands must treat every form alike. No window takes part, so the sample is read
        // where it lies.
        for (const char* command : {"day", "tip"}) {
            const Run r = run({QString::fromLatin1(command), ALMANOR_SAMPLE_DIR "/csr230.dat", "--date", given});
            QCOMPARE(r.code, code);
            if (code == 0) {
                QCOMPARE(r.json().value("date").toString(), date);
            } else {
                // A refused date leaves standard output empty, and the error output is exactly the
                // message and one line feed.
                QVERIFY(r.out.isEmpty());
                QCOMPARE(r.err, CalendarTexts::BadDate + u'\n');
            }
        }
    }

    void jubileesAgreeWithTheWindow_data()
    {
        QTest::addColumn<bool>("world");
        QTest::addColumn<int>("year");
        QTest::newRow("csr 2018") << false << 2018;
        QTest::newRow("csr 2026") << false << 2026;
        QTest::newRow("svet 2018") << true << 2018;
        QTest::newRow("svet 1990") << true << 1990;
    }
    void jubileesAgreeWithTheWindow()
    {
        QFETCH(bool, world);
        QFETCH(int, year);
        if (!samplesBuilt())
            QSKIP("the sample databases are not built");
        SampleWindow s(world, CzechDate{1, 6, 2026});
        const Run r = run({"jubilees", s.file, "--year", QString::number(year)});
        QCOMPARE(r.code, 0);
        const QJsonObject tool = r.json();
        QCOMPARE(tool.value("year").toInt(), year);
        const QJsonObject lists = tool.value("lists").toObject();
        // The loop below looks up eight keys by name; this count catches a surplus list that it
        // would not notice.
        QCOMPARE(lists.keys().size(), 8);

        JubileesWindow w(s.table, s.jubilees, s.engine, s.app.printouts());
        // The year has to be set before computeJubilees fills the lists.
        w.jubileeYear = year;
        w.computeJubilees();
        int total = 0;
        for (int k = 1; k <= 8; ++k) {
            // The window numbers its lists from 1, the tool names them by age: list 1 is "30" and
            // list 8 is "100".
            QCOMPARE(persons(lists.value(QString::number(20 + 10 * k))), persons(s.table, w.list(k)));
            total += w.list(k).rowCount();
        }
        // A single list may be empty, but not all eight together.
        QVERIFY(total > 0);
    }

    void tipAgreesWithTheWindow_data()
    {
        QTest::addColumn<bool>("world");
        QTest::addColumn<QString>("date");
        QTest::newRow("csr 28.10.") << false << "28.10.";
        QTest::newRow("csr 9.1.") << false << "9.1.";
        QTest::newRow("svet 14.3.") << true << "14.3.";
        QTest::newRow("nobody") << false << "2.1.";
    }
    void tipAgreesWithTheWindow()
    {
        QFETCH(bool, world);
        QFETCH(QString, date);
        if (!samplesBuilt())
            QSKIP("the sample databases are not built");
        // The window's tip has no date to ask for and goes by the engine's today, so the row's
        // date becomes today here, while the tool gets it through --date. The result is
        // dereferenced unchecked, so rows must hold readable dates.
        const CzechDate today = *::otherDay(date, 2024);
        SampleWindow s(world, today);
        const Run r = run({"tip", s.file, "--date", date});
        QCOMPARE(r.code, 0);
        const QJsonObject tool = r.json();
        s.window->toolbarAction(QStringLiteral("tip"))->trigger();
        const QStringList shown = s.env.dialogs.messages();
        // When the window shows no message, the tool's must be empty as well.
        QCOMPARE(tool.value("message").toString(), shown.isEmpty() ? QString() : shown.last());
        // The tool's answer, not the row, chooses the branch. A missing key is undefined rather
        // than null, so it goes to the comparison with the window's person.
        if (tool.value("person").isNull()) {
            QCOMPARE(tool.value("message").toString(), CalendarTexts::NoBirthday);
        } else {
            // The action has moved the navigation to the person of the tip, so the current
            // position is read after the trigger.
            QCOMPARE(tool.value("person")[QStringLiteral("position")].toInt(), s.navigation.current());
            QCOMPARE(tool.value("person")[QStringLiteral("name")].toString(),
                     trimBlanks(s.table.at(s.navigation.current()).Name));
        }
    }

    void sameDayAgreesWithTheWindow_data()
    {
        QTest::addColumn<bool>("world");
        QTest::newRow("csr") << false;
        QTest::newRow("svet") << true;
    }
    void sameDayAgreesWithTheWindow()
    {
        QFETCH(bool, world);
        if (!samplesBuilt())
            QSKIP("the sample databases are not built");
        SampleWindow s(world, CzechDate{1, 6, 2026});
        const Run r = run({"same-day", s.file});
        QCOMPARE(r.code, 0);
        QStringList shown;
        // Set before the trigger, because the modal window is shown while the action runs and its
        // list has to be copied out there. The cast is unchecked and relies on this action opening
        // a SameDayWindow; if no window appears, shown stays empty.
        s.onModal = [&](QDialog& d) { shown = persons(s.table, static_cast<SameDayWindow&>(d).list()); };
        s.window->action(QStringLiteral("miShoda"))->trigger();
        QCOMPARE(persons(r.json().value("results")), shown);
    }

    void badUse_data()
    {
        // "FILE" is a placeholder that the test replaces by a path in its own folder. Code 2
        // stands for wrong arguments, code 1 for a file that is not there.
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("day without file") << QStringList{"day"} << 2;
        QTest::newRow("day missing value") << QStringList{"day", "FILE", "--date"} << 2;
        QTest::newRow("jubilees bad year") << QStringList{"jubilees", "FILE", "--year", "abc"} << 2;
        QTest::newRow("tip unknown option") << QStringList{"tip", "FILE", "--fast"} << 2;
        QTest::newRow("same-day missing file") << QStringList{"same-day", "FILE"} << 1;
    }
    void badUse()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        TestEnv env;
        if (args.size() > 1) {
            // The row with the bad year gets a real database, so that the year is all that is
            // wrong. The other rows get a path where nothing lies: those expecting 2 thereby also
            // require that wrong arguments are reported ahead of the missing file. "day without
            // file" has one argument and stays as it is.
            if (code == 2 && args.size() > 2 && args[2] == u"--year") {
                QVERIFY(QFile::copy(QStringLiteral(ALMANOR_SAMPLE_DIR "/csr230.dat"), env.path("csr230.dat")));
                args.replace(1, env.path("csr230.dat"));
            } else {
                args.replace(1, env.path("nothing.dat"));
            }
        }
        const Run r = run(args);
        QCOMPARE(r.code, code);
        QVERIFY(r.out.isEmpty());
        QVERIFY(!r.err.isEmpty());
    }
};

// Makes the application object that the windows need before the tests run. The moc include after
// it is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestCalendarCli)
#include "test_calendarcli.moc"
