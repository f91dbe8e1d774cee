// Loading, saving, backup and restore with scripted answers.
#include <QtTest>

#include "common/personfile.h"
#include "database/appstate.h"
#include "database/store.h"
#include "tests/support/testenv.h"

namespace {

PersonRecord person(const QString& name, const QString& birth = QStringLiteral("1.1.1900"), const QString& photo = {})
{
    PersonRecord r;
    r.Name = name;
    r.BirthDate = birth;
    r.DeathDate = QStringLiteral("1.1.1950");
    r.Activity = QStringLiteral("herec");
    r.PhotoFile = photo;
    r.Text = QStringLiteral("text");
    r.Sex = QStringLiteral("muz");
    return r;
}

QByteArray fileOf(const QList<PersonRecord>& persons)
{
    return writePersonFile(persons);
}

struct Fixture {
    TestEnv env;
    AppState state{env.folder(), env.dialogs, *env.store};

    explicit Fixture(const QList<PersonRecord>& csr = {person("Adam"), person("Beneš", "2.2.1902", "b.jpg"),
                                                       person("Čapek")})
    {
        env.writeFile(QStringLiteral("csr230.dat"), fileOf(csr));
        state.setActiveDatabase(PersonDatabase::csr);
    }
    bool load() { return LoadDatabase(state, state.ActiveFilePath); }
};

} // namespace

class TestStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadFillsTableCountsAndIndex()
    {
        Fixture f;
        f.state.Persons[0].Name = QStringLiteral("transfer box");
        QSignalSpy started(&f.state, &AppState::progressStarted);
        QVERIFY(f.load());
        QCOMPARE(f.state.PersonCount, 3);
        QCOMPARE(f.state.PhotoCount, 1);
        QCOMPARE(f.state.Persons.size(), 9);
        QCOMPARE(f.state.ResultList.size(), 7);
        QCOMPARE(f.state.Persons[0].Name, QStringLiteral("transfer box"));
        QCOMPARE(f.state.Persons[3].Name, QStringLiteral("Čapek"));
        QCOMPARE(f.state.LetterIndex['c' - 'a'], 3);
        QVERIFY(f.state.backupCommandEnabled);
        QCOMPARE(started.value(0).value(0).toInt(), 4);
        QVERIFY(!f.state.DatabaseChanged);
        QCOMPARE(f.env.dialogs.requests.size(), 0);
    }

    void loadMovesProgressAt200And400()
    {
        QList<PersonRecord> many;
        for (int i = 0; i < 450; ++i)
            many << person(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')));
        Fixture f(many);
        QSignalSpy moved(&f.state, &AppState::progressMoved);
        QVERIFY(f.load());
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved[0][0].toInt(), 200);
        QCOMPARE(moved[1][0].toInt(), 400);
    }

    void missingFileLeavesTableAndBackupItem()
    {
        Fixture f;
        QVERIFY(f.load());
        QVERIFY(!LoadDatabase(f.state, f.env.path(QStringLiteral("svet230.dat"))));
        QCOMPARE(f.state.PersonCount, 3);
        QVERIFY(!f.state.backupCommandEnabled);
        QCOMPARE(f.env.dialogs.last().text,
                 QStringLiteral("Databaze ") + f.env.path(QStringLiteral("svet230.dat"))
                     + QStringLiteral(" není v adresáři programu. Nejde ji načíst. Použijte prosím, záložní soubor"));
        QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Exclamation);
    }

    void damagedFiles()
    {
        Fixture f;
        QVERIFY(f.load());
        // Announces too many for the table: refused, table unchanged.
        f.env.writeFile(QStringLiteral("big.dat"), " 40000\r\n");
        QVERIFY(!LoadDatabase(f.state, f.env.path(QStringLiteral("big.dat"))));
        QCOMPARE(f.state.PersonCount, 3);
        QVERIFY(f.env.dialogs.last().text.contains(QStringLiteral("32 762")));
        // Announces more than it holds: the complete persons, and a report.
        QByteArray truncated = fileOf({person("A"), person("B")});
        truncated.replace(" 2\r\n", " 5\r\n");
        truncated.chop(10);
        f.env.writeFile(QStringLiteral("short.dat"), truncated);
        QVERIFY(LoadDatabase(f.state, f.env.path(QStringLiteral("short.dat"))));
        QCOMPARE(f.state.PersonCount, 1);
        QCOMPARE(f.state.Persons[2].Name, QString());
        QVERIFY(f.env.dialogs.last().text.contains(QStringLiteral("ohlašuje 5 osob, ale úplných je v ní jen 1")));
    }

    void saveWritesThroughTemporaryAndRefinds()
    {
        Fixture f;
        QVERIFY(f.load());
        // The editor renamed the shown person and sorted the table.
        f.state.CurrentIndex = 1;
        f.state.Persons[1].Name = QStringLiteral("Dvořák");
        std::swap(f.state.Persons[1], f.state.Persons[3]);
        std::swap(f.state.Persons[1], f.state.Persons[2]);
        f.state.shownNameAndBirth = [] { return std::pair{QStringLiteral(" Dvořák "), QStringLiteral("1.1.1900")}; };
        MarkChanged(f.state);
        QVERIFY(f.state.saveCommandsEnabled);
        QVERIFY(SaveDatabase(f.state));
        QCOMPARE(f.state.CurrentIndex, 3);
        QCOMPARE(f.state.SearchQuery, QStringLiteral("Dvořák"));
        QVERIFY(!f.state.DatabaseChanged);
        QVERIFY(!f.state.saveCommandsEnabled);
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("soubor.xxx"))));
        const auto back = readPersonFile(f.env.readFile(QStringLiteral("csr230.dat")));
        QCOMPARE(back.persons[2].Name, QStringLiteral("Dvořák"));
    }

    void refindTakesTheFirstOfEqualPersons()
    {
        Fixture f({person("Novák"), person("novák"), person("Novák", "2.2.1902")});
        QVERIFY(f.load());
        f.state.shownNameAndBirth = [] { return std::pair{QStringLiteral("NOVÁK"), QStringLiteral("1.1.1900")}; };
        f.state.CurrentIndex = 3;
        RefindCurrent(f.state);
        QCOMPARE(f.state.CurrentIndex, 1);
        f.state.shownNameAndBirth = [] { return std::pair{QStringLiteral("Nikdo"), QString()}; };
        RefindCurrent(f.state);
        QCOMPARE(f.state.CurrentIndex, 1);
    }

    void failedSaveKeepsOldFileAndChangedState()
    {
        Fixture f;
        QVERIFY(f.load());
        const QByteArray before = f.env.readFile(QStringLiteral("csr230.dat"));
        f.state.Persons[1].Name = QStringLiteral("Změněný");
        MarkChanged(f.state);
        // The temporary file cannot be created: its place is a folder.
        QDir(f.env.folder()).mkpath(QStringLiteral("soubor.xxx/x"));
        QVERIFY(!SaveDatabase(f.state));
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), before);
        QVERIFY(f.state.DatabaseChanged);
        QVERIFY(f.state.saveCommandsEnabled);
        QVERIFY(
            f.env.dialogs.last().text.startsWith(QStringLiteral("Soubor ") + f.env.path(QStringLiteral("csr230.dat"))));
    }

    void backupAsksAndIsNoSave()
    {
        Fixture f;
        QVERIFY(f.load());
        MarkChanged(f.state);
        f.env.dialogs.plan(MsgAnswer::Cancel);
        QVERIFY(!SaveBackup(f.state));
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("csr230.bak"))));
        f.env.dialogs.plan(MsgAnswer::Ok);
        QVERIFY(SaveBackup(f.state));
        QCOMPARE(f.env.dialogs.last().text, QStringLiteral("Záloha bude uložena do souboru csr230.bak"));
        QCOMPARE(f.env.dialogs.last().buttons, MsgButtons::OkCancel);
        QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Information);
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.bak")), f.env.readFile(QStringLiteral("csr230.dat")));
        QVERIFY(f.state.DatabaseChanged);
        QVERIFY(f.state.saveCommandsEnabled);
    }

    void restore_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<MsgAnswer>>("answers");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<int>("questions");
        QTest::newRow("unchanged, confirmed") << false << QList<MsgAnswer>{MsgAnswer::Yes} << true << 1;
        QTest::newRow("unchanged, declined") << false << QList<MsgAnswer>{MsgAnswer::No} << false << 1;
        QTest::newRow("changed, cancel") << true << QList<MsgAnswer>{MsgAnswer::Cancel} << false << 1;
        QTest::newRow("changed, drop, confirm") << true << QList<MsgAnswer>{MsgAnswer::No, MsgAnswer::Yes} << true << 2;
        QTest::newRow("changed, save, confirm")
            << true << QList<MsgAnswer>{MsgAnswer::Yes, MsgAnswer::Yes} << true << 2;
    }
    void restore()
    {
        QFETCH(bool, changed);
        QFETCH(QList<MsgAnswer>, answers);
        QFETCH(bool, restored);
        QFETCH(int, questions);
        Fixture f;
        f.env.writeFile(QStringLiteral("csr230.bak"), fileOf({person("Záloha"), person("Žák")}));
        QVERIFY(f.load());
        if (changed) {
            f.state.Persons[1].Name = QStringLiteral("Upraven");
            MarkChanged(f.state);
        }
        for (MsgAnswer a : answers)
            f.env.dialogs.plan(a);
        QCOMPARE(RestoreBackup(f.state), restored);
        QCOMPARE(f.env.dialogs.requests.size(), questions);
        QCOMPARE(f.env.dialogs.unplanned, 0);
        if (changed) {
            QCOMPARE(f.env.dialogs.requests[0].title, QStringLiteral("Konec programu"));
            QCOMPARE(f.env.dialogs.requests[0].text, QStringLiteral("Obsah databáze byl změněn. \nMám ji uložit ?"));
            QCOMPARE(f.env.dialogs.requests[0].buttons, MsgButtons::YesNoCancel);
        }
        if (questions == 2 || !changed) {
            const auto& q = f.env.dialogs.last();
            QVERIFY(q.text.startsWith(QStringLiteral("Chcete nahrát záložní soubor?\n\ndatum vzniku:   ")));
            QVERIFY(q.text.endsWith(QStringLiteral("\npočet položek:  2")));
            QCOMPARE(q.defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
        }
        if (restored) {
            QCOMPARE(f.state.PersonCount, 2);
            QCOMPARE(f.state.Persons[1].Name, QStringLiteral("Záloha"));
            QVERIFY(f.state.DatabaseChanged);
            QVERIFY(f.state.saveCommandsEnabled);
            QCOMPARE(f.state.LetterIndex['z' - 'a'], 1);
        } else {
            QCOMPARE(f.state.PersonCount, 3);
        }
        if (changed && answers[0] == MsgAnswer::Yes)
            QCOMPARE(readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons[0].Name,
                     QStringLiteral("Upraven"));
    }

    void growKeepsContents()
    {
        Fixture f;
        QVERIFY(f.load());
        f.state.PersonCount = 10;
        GrowPersonTable(f.state);
        QCOMPARE(f.state.Persons.size(), 16);
        QCOMPARE(f.state.PanelList.size(), 14);
        QCOMPARE(f.state.Persons[2].Name, QStringLiteral("Beneš"));
        QVERIFY(f.state.Persons[15].Name.isEmpty());
    }
};

QTEST_MAIN(TestStore)
#include "test_store.moc"
