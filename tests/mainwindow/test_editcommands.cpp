// The editing commands of the main window: "&Vymazat   " (Del) with the
// record view, the counters and the navigation afterwards, the transfer box
// from the menu and the toolbar, "Přepsat - Nahradit " opening Form25, and
// the recent persons of the File menu for both databases and after a restart.
#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "almanor/database/databasesession.h"
#include "almanor/database/recentpersons.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "common/personfile.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/person.h"
#include "tests/support/tableedit.h"

namespace {

QList<PersonRecord> czech()
{
    return {person(QStringLiteral("Čapek Karel"), {.birth = "9.1.1890", .sex = "muz"}),
            person(QStringLiteral("Hašek Jaroslav"), {.birth = "30.4.1883", .sex = "muz"}),
            person(QStringLiteral("Havel Václav"), {.birth = "5.10.1936", .sex = "muz"}),
            person(QStringLiteral("Němcová Božena"), {.birth = "4.2.1820", .sex = "zena"})};
}

struct Fixture : MainWindowFixture {
    Fixture()
    {
        writeDatabase(PersonDatabase::csr, czech());
        writeDatabase(PersonDatabase::svet, {person(QStringLiteral("Curie Marie"))});
    }
};

} // namespace

class TestEditCommands : public QObject {
    Q_OBJECT
private slots:
    void deleteFromTheMenu();
    void deleteMovesThroughANameSearch();
    void saveKeepsTheNamesakeShown();
    void saveKeepsThePersonTheNavigationShowed();
    void transferBoxFromMenuAndToolbar();
    void replaceOpensItsWindow();
    void recentPersonsInTheFileMenu();
};

void TestEditCommands::deleteFromTheMenu()
{
    Fixture f;
    MainWindow& w = f.open();
    f.navigation.showPerson(4);
    QCOMPARE(f.text4(0), QStringLiteral("Němcová Božena"));
    QVERIFY(f.act("mi_vymazat")->isEnabled());

    f.env.dialogs.plan(MsgAnswer::No);
    f.act("mi_vymazat")->trigger();
    QCOMPARE(f.table.count(), 4);
    QCOMPARE(f.text4(0), QStringLiteral("Němcová Božena"));

    f.env.dialogs.plan(MsgAnswer::Yes);
    f.act("mi_vymazat")->trigger();
    QCOMPARE(f.table.count(), 3);
    QCOMPARE(f.label3(2), QStringLiteral("3"));
    // The only person of the result list: the view is empty, Edit and
    // Delete are disabled.
    QVERIFY(f.text4(0).isEmpty());
    QVERIFY(!f.act("mi_edit")->isEnabled());
    QVERIFY(!f.act("mi_vymazat")->isEnabled());
    QVERIFY(!w.toolbarAction(QStringLiteral("edit"))->isEnabled());
    QCOMPARE(f.navigation.current(), 0);
    QCOMPARE(readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons.size(), 3);
    QCOMPARE(f.env.dialogs.unplanned, 0);
}

void TestEditCommands::deleteMovesThroughANameSearch()
{
    Fixture f;
    MainWindow& w = f.open();
    f.app.userSearch().searchName(QStringLiteral("HA")); // Hašek, Havel
    QCOMPARE(f.navigation.resultCount(), 2);
    QCOMPARE(f.text4(0), QStringLiteral("Hašek Jaroslav"));
    f.env.dialogs.plan(MsgAnswer::Yes);
    f.act("mi_vymazat")->trigger();
    // The search ran again and shows what is left of it.
    QCOMPARE(f.navigation.resultCount(), 1);
    QCOMPARE(f.text4(0), QStringLiteral("Havel Václav"));
    QCOMPARE(f.label3(1), QStringLiteral("1"));
    QCOMPARE(f.table.at(f.navigation.current()).Name, QStringLiteral("Havel Václav"));
    QVERIFY(f.act("mi_vymazat")->isEnabled());
    Q_UNUSED(w);
}

// Two persons of one name and birth date: the one shown stays current
// through a save, and Delete removes that one, not its namesake.
void TestEditCommands::saveKeepsTheNamesakeShown()
{
    Fixture f;
    f.writeDatabase(PersonDatabase::csr,
                    {person(QStringLiteral("Novák Jan"), {.birth = "1.1.1900", .text = "první"}),
                     person(QStringLiteral("Novák Jan"), {.birth = "1.1.1900", .text = "druhý"}),
                     person(QStringLiteral("Svoboda Petr"), {.birth = "2.2.1902", .text = "třetí"})});
    MainWindow& w = f.open();
    f.navigation.showPerson(2);
    // Something else changed (a replacement whose question was answered
    // No leaves the changes to be saved).
    setPersonField(f.table, 3, &PersonRecord::Text, QStringLiteral("změněný"));
    f.session.markChanged();
    QAction* save = w.toolbarAction(QStringLiteral("uloz"));
    QVERIFY(save->isEnabled());
    save->trigger();
    QVERIFY(!f.session.unsaved());
    QCOMPARE(f.navigation.current(), 2);

    f.env.dialogs.plan(MsgAnswer::Yes);
    f.act("mi_vymazat")->trigger();
    const QList<PersonRecord> kept = readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons;
    QCOMPARE(kept.size(), 2);
    QCOMPARE(kept[0].Text, QStringLiteral("první"));
    QCOMPARE(kept[1].Text, QStringLiteral("změněný"));
}

void TestEditCommands::saveKeepsThePersonTheNavigationShowed()
{
    // The person shown is the one the navigation showed, never what a box of
    // the record view happens to hold.
    Fixture f;
    MainWindow& w = f.open();
    f.navigation.showPerson(4);
    f.get<QLineEdit>(QStringLiteral("Text4(0)"))->setText(QStringLiteral("Čapek Karel"));
    f.get<QLineEdit>(QStringLiteral("Text4(2)"))->clear();
    f.session.markChanged();
    w.toolbarAction(QStringLiteral("uloz"))->trigger();
    QVERIFY(!f.session.unsaved());
    QCOMPARE(f.navigation.current(), 4);
    QCOMPARE(f.navigation.query(), QStringLiteral("Němcová Božena"));
}

void TestEditCommands::transferBoxFromMenuAndToolbar()
{
    Fixture f;
    MainWindow& w = f.open();
    f.navigation.showPerson(1);
    QVERIFY(f.act("miTrezor")->isEnabled());
    f.act("miTrezor")->trigger();
    QCOMPARE(f.table.transferBox().Name, QStringLiteral("Čapek Karel"));
    QVERIFY(f.table.transferBoxFilled());
    // The empty box asks nothing, so it says that it took the person.
    QCOMPARE(f.env.dialogs.requests.size(), 1);
    QCOMPARE(f.env.dialogs.last().text, QStringLiteral("Osoba Čapek Karel je uložena v přenosné schránce."));
    QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Information);

    f.navigation.showPerson(3);
    f.env.dialogs.plan(MsgAnswer::Yes);
    w.pressToolbarButton(QStringLiteral("taska"));
    QCOMPARE(f.env.dialogs.last().text,
             QStringLiteral("V přenosné schránce je již uložena osoba: Čapek Karel\nChcete ji přepsat?"));
    QCOMPARE(f.table.transferBox().Name, QStringLiteral("Havel Václav"));
    QCOMPARE(f.env.dialogs.requests.size(), 2); // the question said enough

    // The box survives the switch to the other database.
    w.switchToWorld();
    QCOMPARE(f.session.active(), PersonDatabase::svet);
    QCOMPARE(f.table.transferBox().Name, QStringLiteral("Havel Václav"));
    QVERIFY(f.table.transferBoxFilled());
}

void TestEditCommands::replaceOpensItsWindow()
{
    Fixture f;
    f.open();
    f.act("mi_nahradit")->trigger();
    QCOMPARE(f.modals, QStringList{QStringLiteral("Form25")});
}

void TestEditCommands::recentPersonsInTheFileMenu()
{
    // After a restart the list of the file is in the menu.
    {
        Fixture first;
        first.recent.push(QStringLiteral("Procházka & syn"));
        first.recent.push(QStringLiteral("Čapek Karel"));
        first.session.setActiveDatabase(PersonDatabase::svet);
        for (int i = 1; i <= 11; ++i)
            first.recent.push(QStringLiteral("Svět %1").arg(i));
        first.env.dialogs.clear();

        Fixture f;
        f.env.writeFile(QStringLiteral("memory.dat"), first.env.readFile(QStringLiteral("memory.dat")));
        MainWindow& w = f.open();
        QCOMPARE(f.act("miHledej(1)")->text(), QStringLiteral("1] Čapek Karel"));
        // An "&" stands for itself, not for an access key.
        QCOMPARE(f.act("miHledej(2)")->text(), QStringLiteral("2] Procházka && syn"));
        QVERIFY(f.act("miHledej(2)")->isVisible());
        QVERIFY(!f.act("miHledej(3)")->isVisible());
        QVERIFY(f.act("mi_sepHledej")->isVisible());

        // The world database shows entries 11 to 20, numbered 1] to 10].
        w.switchToWorld();
        QCOMPARE(f.act("miHledej(1)")->text(), QStringLiteral("1] Svět 11"));
        QCOMPARE(f.act("miHledej(10)")->text(), QStringLiteral("10] Svět 2"));
        for (int n = 1; n <= 10; ++n)
            QVERIFY(f.act(qPrintable(QStringLiteral("miHledej(%1)").arg(n)))->isVisible());

        // Choosing an item searches the name as a name beginning.
        w.switchToCzech();
        f.act("miHledej(1)")->trigger();
        QCOMPARE(f.navigation.mode(), SearchMode::NameBeginning);
        QCOMPARE(f.navigation.query(), QStringLiteral("ČAPEK KAREL"));
        QCOMPARE(f.text4(0), QStringLiteral("Čapek Karel"));
    }
    // Without memory.dat: no entries and no separator, and no file made.
    Fixture empty;
    empty.open();
    QVERIFY(!empty.act("miHledej(1)")->isVisible());
    QVERIFY(!empty.act("mi_sepHledej")->isVisible());
    QVERIFY(!QFile::exists(empty.folder.memoryFilePath()));
}

QTEST_MAIN(TestEditCommands)
#include "test_editcommands.moc"
