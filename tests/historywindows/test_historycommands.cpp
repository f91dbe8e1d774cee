// The history's commands in the main window: "Vrátit zpět" and "Znovu" in
// the menu "Osobnos&ti", enabled and named by the step they take, the
// record view afterwards showing the person brought back or nobody.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "almanor/database/history.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/search/navigation.h"
#include "common/personfile.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/person.h"

namespace {

// The names stand in alphabetical order and positions count from 1, so showPerson(3) in the tests
// below means „Němcová Božena“.
QList<PersonRecord> czech()
{
    return {person(QStringLiteral("Čapek Karel"), {.birth = "9.1.1890", .sex = "muz"}),
            person(QStringLiteral("Hašek Jaroslav"), {.birth = "30.4.1883", .sex = "muz"}),
            person(QStringLiteral("Němcová Božena"), {.birth = "4.2.1820", .sex = "zena"})};
}

// Both databases are on disk before a test calls open(); a test may therefore read csr230.dat at
// once and keep its bytes as the state to come back to.
struct Fixture : MainWindowFixture {
    Fixture()
    {
        writeDatabase(PersonDatabase::csr, czech());
        writeDatabase(PersonDatabase::svet, {person(QStringLiteral("Curie Marie"))});
    }
};

} // namespace

// Each test builds its own Fixture, so the steps of one test can't show up in the undo of another.
class TestHistoryCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void undoAndRedoADeletion()
    {
        Fixture f;
        f.open();
        QAction* undo = f.act("mi_vratit");
        QAction* redo = f.act("mi_znovu");
        QVERIFY(undo && redo);
        QCOMPARE(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Y));
        QVERIFY(!undo->isEnabled());
        const QByteArray before = f.env.readFile(QStringLiteral("csr230.dat"));

        f.navigation.showPerson(3);
        // The answer has to be planned before the trigger, because the question comes up while
        // trigger() runs. A question without a planned answer would be counted in unplanned, which
        // is checked at the end.
        f.env.dialogs.plan(MsgAnswer::Yes);
        f.act("mi_vymazat")->trigger();
        QCOMPARE(f.table.count(), 2);
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("Vrátit zpět: Vymazání „Němcová Božena“"));

        undo->trigger();
        // Undo is judged by the bytes of the file, not by the table alone: it has to be written
        // back exactly as it was before the deletion.
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), before);
        QCOMPARE(f.text4(0), QStringLiteral("Němcová Božena"));
        QVERIFY(f.act("mi_vymazat")->isEnabled());
        QVERIFY(!undo->isEnabled());
        QCOMPARE(undo->text(), QStringLiteral("Vrátit zpět"));
        QCOMPARE(redo->text(), QStringLiteral("Znovu: Vymazání „Němcová Božena“"));

        // No answer is planned here, so the final check of unplanned also proves that neither undo
        // nor redo asks anything.
        redo->trigger();
        QCOMPARE(f.table.count(), 2);
        QVERIFY(f.text4(0).isEmpty());
        QVERIFY(!f.act("mi_vymazat")->isEnabled());
        QCOMPARE(f.env.dialogs.unplanned, 0);
    }

    // Ctrl+Z reaches the command from the name box too (a box without
    // anything of its own to undo).
    void keysFromTheNameBox()
    {
        Fixture f;
        MainWindow& w = f.open();
        w.show();
        // Qt delivers shortcuts only within the active window, so the keys below would go nowhere
        // before this wait has succeeded.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        const QByteArray before = f.env.readFile(QStringLiteral("csr230.dat"));
        f.navigation.showPerson(3);
        f.env.dialogs.plan(MsgAnswer::Yes);
        f.act("mi_vymazat")->trigger();
        auto* box = f.get<QLineEdit>(QStringLiteral("Text1"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), before);
        // The box still has the focus. The count of 2 shows that the deletion was carried out
        // again from the same place.
        QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(f.table.count(), 2);
    }

    // The history's commands stand first in "Osobnos&ti", the lists after them.
    void placeInTheMenu()
    {
        Fixture f;
        MainWindow& w = f.open();
        const QList<QAction*> items = w.menu(QStringLiteral("menu_osobnosti"))->actions();
        QCOMPARE(items.first()->objectName(), QStringLiteral("mi_vratit"));
        QCOMPARE(items[1]->objectName(), QStringLiteral("mi_znovu"));
        // Only the two history commands have a fixed place; for the lists it is enough that one of
        // them is in the menu.
        QVERIFY(std::any_of(items.cbegin(), items.cend(),
                            [](QAction* a) { return a->objectName() == QStringLiteral("miPanovnici"); }));
    }
};

QTEST_MAIN(TestHistoryCommands)
#include "test_historycommands.moc"
