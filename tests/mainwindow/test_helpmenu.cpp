// The Help menu and the settings item of the main window: each web link
// through the opener, the help and F1 at the page of each window, the
// information and about windows, the settings window with its colours and
// sex icon shown at once afterwards.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "almanor/app/maincommands.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/search/navigation.h"
#include "almanor/settings/weblinks.h"
#include "common/personfile.h"
#include "help/helplauncher.h"
#include "help/helpwindow.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/person.h"
#include "tests/support/recordingurlopener.h"

namespace {

// Fills the Czech database with two men born on the same day, opens the main window on it and
// replaces the opener of the links, so a triggered link ends up in opener.opened. The order
// matters: the file must exist before open() loads it, and commands() finds its object among the
// children of the window that open() makes.
struct Fixture : MainWindowFixture {
    RecordingUrlOpener opener;

    Fixture()
    {
        PersonFields man;
        man.birth = QStringLiteral("1.1.1900");
        man.sex = QStringLiteral("muz");
        writeDatabase(PersonDatabase::csr,
                      {person(QStringLiteral("Čapek Karel"), man), person(QStringLiteral("Havel Václav"), man)});
        open();
        commands().setUrlOpener(opener);
    }
    MainCommands& commands() const { return *window->findChild<MainCommands*>(QStringLiteral("MainCommands")); }
    QAction* act(const QString& name) const { return window->action(name); }
    // Null while no help window is open, which the tests use to tell that the help has gone.
    HelpWindow* help() const { return commands().helpLauncher().window(); }
    QLabel* label(const char* name) const { return window->findChild<QLabel*>(QString::fromLatin1(name)); }
};

} // namespace

// The tests trigger the real actions of the window and look at what came out: addresses in the
// opener, requests in env.dialogs, dialogs through onModal. Each test body makes its own Fixture,
// so a planned answer or an opened help does not reach the next test.
class TestHelpMenu : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void webLinks_data()
    {
        QTest::addColumn<int>("item");
        // Links are numbered from 1 and the last number is included; the row is named after the
        // menu item, so a failure names the link.
        for (int n = 1; n <= kWebLinkCount; ++n)
            QTest::newRow(webLink(n).item) << n;
    }
    void webLinks()
    {
        QFETCH(int, item);
        Fixture f;
        QAction* a = f.act(QString::fromLatin1(webLink(item).item));
        QVERIFY(a);
        QCOMPARE(a->text(), QString::fromUtf8(webLink(item).caption));
        a->trigger();
        // The whole list is compared, so a link opened twice fails as well as a wrong address.
        QCOMPARE(f.opener.opened, QList<QUrl>{webLinkUrl(item)});
        QVERIFY(f.env.dialogs.requests.isEmpty());
        // A browser that cannot be started is told.
        f.opener.succeeds = false;
        // The same action again, now with an opener that reports failure. No request had been made
        // before, so exactly one message must come from this second trigger.
        a->trigger();
        QCOMPARE(f.env.dialogs.messages().size(), 1);
        QVERIFY(f.env.dialogs.messages().first().startsWith(
            QStringLiteral("Webovou stránku %1 se nepodařilo otevřít.").arg(webLinkUrl(item).toDisplayString())));
    }

    void helpItemAndF1()
    {
        Fixture f;
        QCOMPARE(f.act("mi_napoveda")->shortcut(), QKeySequence(Qt::Key_F1));
        f.act("mi_napoveda")->trigger();
        QVERIFY(f.help());
        QCOMPARE(f.help()->currentPage(), QStringLiteral("index.html"));
        QCOMPARE(f.help()->parentWidget(), f.window.get());
        QCOMPARE(f.help()->windowTitle(), QStringLiteral("Nápověda – Almanor"));
        // A web address in the help goes through the same opener.
        f.help()->followLink(QUrl(QStringLiteral("https://www.nobelprize.org/")));
        QCOMPARE(f.opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.nobelprize.org/"))});
    }

    // F1 in each window the main window opens goes to that window's page.
    void f1InEachWindow_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("page");
        QTest::newRow("settings") << "mi_nastaveni"
                                  << "nastaveni.html#okno";
        QTest::newRow("information") << "mi_info"
                                     << "nastaveni.html#info";
        QTest::newRow("about") << "mi_oprogramu"
                               << "nastaveni.html#o-programu";
        QTest::newRow("rulers") << "miPanovnici"
                                << "seznamy.html#panovnici";
        QTest::newRow("Nobel") << "miNobel"
                               << "seznamy.html#nobel";
        QTest::newRow("leaders") << "miTajemník"
                                 << "seznamy.html#organizace";
        QTest::newRow("popes") << "miPapež"
                               << "seznamy.html#papezove";
    }
    // The callback shows the dialog itself, sends F1 to it and copies the page out, because the
    // help is a child of that dialog and no longer exists when trigger() returns. A failed QVERIFY
    // inside the lambda leaves only the lambda, so the page is compared once more outside.
    void f1InEachWindow()
    {
        QFETCH(QString, item);
        QFETCH(QString, page);
        Fixture f;
        QString shown;
        QWidget* over = nullptr;
        f.onModal = [&](QDialog& d) {
            d.show();
            QTest::keyClick(&d, Qt::Key_F1);
            shown = f.help() ? f.help()->currentPage() : QString();
            over = f.help() ? f.help()->parentWidget() : nullptr;
            QVERIFY(over == &d);
        };
        f.act(item)->trigger();
        QCOMPARE(shown, page);
        QVERIFY(!f.help()); // gone with its window
        QVERIFY(f.env.dialogs.requests.isEmpty());
    }

    void informationAndAbout()
    {
        Fixture f;
        QStringList opened;
        // Name and title are joined to check both at once and in order; the space at the end of
        // the second title belongs to the title.
        f.onModal = [&](QDialog& d) { opened << d.objectName() + u' ' + d.windowTitle(); };
        f.act("mi_info")->trigger();
        f.act("mi_oprogramu")->trigger();
        QCOMPARE(opened, QStringList({"Form6 Informace o databázích", "Form11 O programu Almanor "}));
        // No wait cursor may be left over once both windows are closed.
        QVERIFY(!QApplication::overrideCursor());
    }

    // After the settings window the main window shows the new colours and
    // the new sex icon at once.
    void settingsShowAtOnce()
    {
        Fixture f;
        f.navigation.showPerson(1);
        QLabel* male = f.label("Picture10");
        QVERIFY(!male->isHidden());
        // cacheKey() is equal only for pixmaps that share their data, so this asks for the very
        // picture of pair 1 and not merely one that looks the same.
        QCOMPARE(male->pixmap().cacheKey(), f.window->sexIconPixmap(1, true).cacheKey());
        // Planned before the dialog opens, as the click on ComPozadi asks for a colour at once.
        f.env.dialogs.planColor(QColor(10, 20, 30));
        f.onModal = [](QDialog& d) {
            d.findChild<QPushButton*>("ComPozadi")->click();
            d.findChild<QRadioButton*>("Option3(3)")->click();
            d.findChild<QPushButton*>("CommOK")->click();
        };
        f.act("mi_nastaveni")->trigger();
        QCOMPARE(f.window->centralWidget()->palette().color(QPalette::Window), QColor(10, 20, 30));
        QCOMPARE(male->pixmap().cacheKey(), f.window->sexIconPixmap(3, true).cacheKey());
        // Colours are stored as decimal text with red in the lowest byte: 30, 20, 10 for blue,
        // green, red give 0x1E140A, stored as 1971210.
        QCOMPARE(f.env.store->readText(kAlmanorSection, "Pozadi", {}), QString::number(0x1E140A));

        // The sex icon switched off goes at once; Zpět still keeps a new pair.
        f.onModal = [](QDialog& d) {
            d.findChild<QCheckBox*>("Check1")->click();
            d.findChild<QPushButton*>("CommOK")->click();
        };
        f.act("mi_nastaveni")->trigger();
        QVERIFY(male->isHidden());
        // Check1 is ticked again and pair 6 chosen, then the window is left by ComZpet. The tick
        // is dropped, so the icon stays hidden, while the picture behind it is already pair 6.
        f.onModal = [](QDialog& d) {
            d.findChild<QCheckBox*>("Check1")->click();
            d.findChild<QRadioButton*>("Option3(6)")->click();
            d.findChild<QPushButton*>("ComZpet")->click();
        };
        f.act("mi_nastaveni")->trigger();
        QVERIFY(male->isHidden()); // Sex stays off
        QCOMPARE(male->pixmap().cacheKey(), f.window->sexIconPixmap(6, true).cacheKey());
        // Pair 6 lives only in the running program: the store still has the 3 written by the
        // earlier OK.
        QCOMPARE(f.env.store->readText(kAlmanorSection, "Ikony", {}), QStringLiteral("3"));
    }
};

QTEST_MAIN(TestHelpMenu)
#include "test_helpmenu.moc"
