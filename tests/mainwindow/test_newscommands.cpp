// The submenu "Převod dat a novinky    " of the main window: the news import
// and the conversion run from their menu items, the windows answered through
// the window's modal runner, the window showing the result.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "almanor/mainwindow/mainwindow.h"
#include "common/personfile.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/newsfiles.h"
#include "tests/support/person.h"

namespace {

// Supplies the starting state of a test and answers its modal windows from a script. A test sets
// the script after construction and before it triggers a menu item. With no merge buttons left,
// the handler returns without a click.
struct Fixture : MainWindowFixture {
    QString summaryButton = QStringLiteral("Command1");
    QStringList mergeButtons; // pressed in turn in the merge dialogs (">>>" is Command2)
    bool busyWhileShown = false;

    Fixture()
    {
        writeDatabase(PersonDatabase::csr,
                      {person("Čapek Karel", {.birth = "9.1.1890", .photo = "capek.jpg"}),
                       person("Havel Václav", {.birth = "5.10.1936", .activity = "dramatik"}),
                       person("Havel Václav", {.birth = "1.1.1800", .activity = "sládek"})});
        writeDatabase(PersonDatabase::svet, {person("Curie Marie")});
        onModal = [this](QDialog& d) {
            // Once true, the flag stays true, so a later window shown without the wait cursor
            // cannot hide an earlier one shown with it.
            busyWhileShown = busyWhileShown
                || (QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
            // Form7 reuses the same answer however often it appears, while another window consumes
            // the next entry of the list.
            const QString button = d.objectName() == u"Form7" ? summaryButton
                : mergeButtons.isEmpty()                      ? QString()
                                                              : mergeButtons.takeFirst();
            if (button.isEmpty())
                return;
            // One entry may press several buttons of the same window in order: "Command2+Command4"
            // clicks Command2 and then Command4. The names must exist in that window, as the
            // result of findChild is used directly.
            for (const QString& b : button.split(u'+'))
                d.findChild<QPushButton*>(b)->click();
        };
        // Comes last, so that both databases are on disk and the modal handler is set before the
        // window opens.
        open();
    }
    // Emits aboutToShow by hand because no menu is really popped up in the test. Call it before
    // reading whether an item is enabled, and again after a command that may change the answer.
    void openMenus()
    {
        Q_EMIT window->menu(QStringLiteral("menu_soubor"))->aboutToShow();
        Q_EMIT window->menu(QStringLiteral("menu_prevod"))->aboutToShow();
    }
    QString count() const { return window->findChild<QLabel*>(QStringLiteral("Label3(2)"))->text(); }
};

} // namespace

class TestNewsCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Four news records take three paths: Adam Jan is added to csr, Havel Václav meets namesakes
    // and needs the merge dialog, and two persons go to svet. Because one Havel is overwritten and
    // not added, csr grows from 3 to 4.
    void importFromTheMenu()
    {
        Fixture f;
        f.env.writeFile(QStringLiteral("novinky230.dat"),
                        newsFile({news("Adam Jan", "csr", {.birth = "1.1.1950"}),
                                  news("Havel Václav", "csr", {.birth = "1.1.1700", .activity = "truhlář"}),
                                  news("Bohr Niels", "svet"), news("Dirac Paul", "svet")}));
        f.openMenus();
        QVERIFY(f.act("mi_novinky")->isEnabled());
        // The merge dialog: ">>>" to the second Havel, then overwrite him.
        f.mergeButtons << QStringLiteral("Command2+Command4");

        f.act("mi_novinky")->trigger();

        // A single Form23 shows that the namesake alone led to a question; the three new names
        // went in without one.
        QCOMPARE(f.modals, (QStringList{"Form7", "Form23"}));
        QVERIFY(!f.busyWhileShown);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(f.env.dialogs.last().text, QStringLiteral("Aktualizace databází byla provedena"));
        // The world database is shown with its new count.
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Almanor ve světe"));
        QVERIFY(f.act("mi_cesko")->isEnabled());
        // One person was there before, and Bohr and Dirac make it three.
        QCOMPARE(f.count(), QStringLiteral("3"));
        // Read back from the disk, since the window now shows the other database. Sorted by name,
        // Adam is at 0, Čapek at 1 and the two Havels at 2 and 3.
        const QList<PersonRecord> csr = readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons;
        QCOMPARE(csr.size(), 4);
        QCOMPARE(csr[0].Name, QStringLiteral("Adam Jan"));
        QStringList havel{csr[2].Activity, csr[3].Activity};
        havel.sort(); // the sort does not keep the order of equal names
        QCOMPARE(havel, (QStringList{"dramatik", "truhlář"}));
        f.openMenus();
        QVERIFY(!f.act("mi_novinky")->isEnabled());
    }

    void backInTheSummaryChangesNothing()
    {
        Fixture f;
        f.env.writeFile(QStringLiteral("novinky230.dat"), newsFile({news("Adam Jan", "csr")}));
        f.summaryButton = QStringLiteral("Command2");
        // Taken before the command runs, so the later comparison covers the whole file byte by
        // byte and not just its person count.
        const QByteArray csr = f.env.readFile(QStringLiteral("csr230.dat"));
        f.openMenus();
        f.act("mi_novinky")->trigger();
        QCOMPARE(f.modals, QStringList{"Form7"});
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), csr);
        QVERIFY(QFile::exists(f.env.path(QStringLiteral("novinky230.dat"))));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Almanor v Česku a Slovensku"));
        QCOMPARE(f.env.dialogs.requests.size(), 0);
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The old file holds two persons in unsorted order. After the conversion the count is 2
    // instead of the fixture's 3, so the old data replaced the database and was not merged into
    // it.
    void conversionFromTheMenu()
    {
        Fixture f;
        f.env.writeFile(QStringLiteral("csr204.dat"), oldFile({person("Zeman Petr"), person("Adam Jan")}));
        f.openMenus();
        QVERIFY(f.act("mi_prevod")->isEnabled());
        // The answer has to be planned before the trigger, because the question is asked while the
        // command runs.
        f.env.dialogs.plan(MsgAnswer::Yes);
        f.act("mi_prevod")->trigger();
        QCOMPARE(f.env.dialogs.requests.size(), 1);
        QCOMPARE(f.count(), QStringLiteral("2"));
        // Positions in the table start at 1. Adam Jan was second in the old file, so finding him
        // first shows that the records were sorted.
        QCOMPARE(f.table.at(1).Name, QStringLiteral("Adam Jan"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        f.openMenus();
        QVERIFY(!f.act("mi_prevod")->isEnabled());
    }
};

QTEST_MAIN(TestNewsCommands)
#include "test_newscommands.moc"
