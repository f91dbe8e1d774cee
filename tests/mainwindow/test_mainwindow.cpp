// The main window frame: its controls and menus, the start database, the
// database switch, closing, save, backup and restore, the colours, the size
// rules, activation and the start of the program.
#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "almanor/app/startup.h"
#include "almanor/commands/commandregistry.h"
#include "almanor/database/recentpersons.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/splash.h"
#include "almanor/search/navigation.h"
#include "common/personfile.h"
#include "common/settingsstore.h"
#include "common/windowcolours.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/person.h"
#include "tests/support/tableedit.h"

namespace {

// Makes records that differ in name and photo only. The first withPhoto names get a photo named
// after their first word in lower case: persons(kCzech, 1) gives "čapek.jpg" to Čapek Karel and
// leaves the other two without one. The counter drops by one per name and may run below zero,
// which still means no photo.
QList<PersonRecord> persons(const QStringList& names, int withPhoto = 0)
{
    QList<PersonRecord> out;
    for (const QString& n : names)
        out << person(
            n,
            {.birth = "1.1.1900",
             .photo = withPhoto-- > 0 ? n.section(u' ', 0, 0).toLower() + QStringLiteral(".jpg") : QString()});
    return out;
}

// Three persons here and four in kWorld, with one and two photos in the fixture: the counts alone
// tell which database is loaded. Many tests below rely on 3 and 1 against 4 and 2, and on Čapek
// Karel being number 1 and Havel Václav number 2.
const QStringList kCzech = {QStringLiteral("Čapek Karel"), QStringLiteral("Havel Václav"),
                            QStringLiteral("Němcová Božena")};
const QStringList kWorld = {QStringLiteral("Curie Marie"), QStringLiteral("Dante Alighieri"),
                            QStringLiteral("Einstein Albert"), QStringLiteral("Goethe Johann Wolfgang")};

// Writes the two database files but does not open the window, so that a test can still put
// settings, backups or other files in place before open() reads them. Either file can be left out
// to test a missing database.
struct Fixture : MainWindowFixture {
    explicit Fixture(bool czechFile = true, bool worldFile = true)
    {
        if (czechFile)
            writeDatabase(PersonDatabase::csr, persons(kCzech, 1));
        if (worldFile)
            writeDatabase(PersonDatabase::svet, persons(kWorld, 2));
    }
    QTimer* timer() const { return window->findChild<QTimer*>(QStringLiteral("Timer1")); }
    QAction* act(const char* name) const { return window->action(QString::fromUtf8(name)); }
    // Sends the close event itself, because the accepted flag is the answer wanted: false means
    // that the window refused to close, as after Cancel.
    bool closeWindow()
    {
        QCloseEvent e;
        QApplication::sendEvent(window.get(), &e);
        return e.isAccepted();
    }
};

} // namespace

// The tests drive the real window on files in the folder of the fixture, with dialog answers
// planned beforehand. Table, session and settings belong to the fixture and start afresh, but the
// override cursor is shared by the whole application, which is why several tests check that it is
// gone at the end.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void controlsHaveTheirNames();
    void controlsStartHiddenOrDisabled();
    void alphabetInThreeRowsOfTen();
    void menuItems_data();
    void menuItems();
    void menuOrderAndSeparators();
    void commandTableNamesAndKeysUnique();
    void deleteKeyInATextBoxDeletesText();
    void toolbarKeysTooltipsAndStates();
    void toolbarKeyIgnoresCase();
    void toolbarButtonIsItsMenuItem_data();
    void toolbarButtonIsItsMenuItem();

    void referenceListsOpenModally();
    void startDatabase_data();
    void startDatabase();
    void missingStartDatabaseIsReported();
    void switchDatabase_data();
    void switchDatabase();
    void switchButtonsMoveFocusToTheNameBox();
    void switchToMissingDatabaseEmptiesTheTable();
    void closingStoresStartAndStartPanel_data();
    void closingStoresStartAndStartPanel();
    void closingAsksWhenChanged_data();
    void closingAsksWhenChanged();

    void saveCommands();
    void backupCommand();
    void restoreCommand_data();
    void restoreCommand();
    void fileMenuOpeningRules();
    void progressPanelFollowsTheLoad();

    void colourScheme();
    void systemColourReference();
    void windowStateFlag();
    void activation();
    void startup();
};

// Checks names, captions and tips as fixed data. Other tests and the settings find controls by
// these names, so a renamed control breaks more than this test.
void TestMainWindow::controlsHaveTheirNames()
{
    Fixture f;
    MainWindow& w = f.open();
    QCOMPARE(w.objectName(), QStringLiteral("Form1"));
    const QStringList names = {
        "Toolbar1",     "Picture6",    "ProgressBar1", "Picture8",    "CommCesko",    "CommSvet",     "Picture9",
        "Picture7",     "Picture1",    "Frame1",       "Frame2",      "Text4(0)",     "Text4(1)",     "Text4(2)",
        "Text4(3)",     "Text4(4)",    "RichTextBox1", "Picture5",    "Picture10",    "Picture12",    "Text1",
        "List2",        "ComOk",       "CommESC",      "Picture16",   "ComPrvni",     "Com_vzad10",   "Com_vzad",
        "Com_vpred",    "Com_vpred10", "ComPosledni",  "Picture11",   "Text3",        "CommOKporadi", "Picture13",
        "List1",        "Text2",       "ComPohyb(0)",  "ComPohyb(1)", "ComPohyb(2)",  "ComUkazat",    "ComVse",
        "ComZpet",      "Label1(0)",   "Label1(12)",   "Label3(0)",   "Label3(1)",    "Label3(2)",    "Label3(3)",
        "Label3(4)",    "znakx",       "Picture2",     "Picture3",    "Picture14(1)", "Picture14(6)", "Picture15(1)",
        "Picture15(6)",
    };
    // Exactly one widget for each name: a missing control and a doubled one both fail, and the
    // message gives the name.
    for (const QString& n : names)
        QVERIFY2(w.findChildren<QWidget*>(n).size() == 1, qPrintable(n));
    QVERIFY(w.findChild<QTimer*>(QStringLiteral("Timer1")));
    // The 26 letters from znak(97) to znak(122) and the three extra ones 8, 9 and 10 make 29. The
    // pattern wants digits in brackets, so znakx is not counted.
    QCOMPARE(w.findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^znak\\(\\d+\\)$"))).size(), 29);
    QCOMPARE(f.get<QLabel>(QStringLiteral("Label1(12)"))->text(), QStringLiteral("(* osobnosti s připojenou fotkou )"));
    QCOMPARE(f.timer()->interval(), 500);
    // Opening the window must not start the timer; the first activation does that.
    QVERIFY(f.timer()->isSingleShot() && !f.timer()->isActive());

    // Captions of the window, exactly.
    const QList<std::pair<QString, QString>> captions = {
        {"CommCesko", "Čes&ko a Slovenslo"},
        {"CommSvet", "&Svět"},
        {"ComOk", "Hledej"},
        {"CommOKporadi", "&OK"},
        {"ComPohyb(0)", "První"},
        {"ComPohyb(1)", "1 / 2 "},
        {"ComPohyb(2)", "Posledni"},
        {"ComUkazat", " &Ukázat"},
        {"ComVse", " &Vybrat vše"},
        {"ComZpet", " &Zpět"},
        {"CommESC", "ESC"},
    };
    // Compared to the letter, with the ampersands of the access keys and the spaces at either end.
    for (const auto& [name, text] : captions)
        QCOMPARE(f.get<QAbstractButton>(name)->text(), text);
    QStringList labels;
    // The texts of the Label1 array are gathered first and then searched, so the test fixes which
    // captions exist but not which index carries them.
    for (QLabel* l : w.findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label1\\("))))
        labels << l->text();
    for (const char* t : {"Celkem osob:", "Celkem foto:", "Pořadí:", "Vybráno:", "Příjmení a jméno - obor působení ",
                          "Narození", "Úmrtí", "Věk", "Text", "Hledat v databázi podle jména ",
                          "Jdi na pořadí:", "Počet", "Pořadí", "Hledat v databázi"})
        QVERIFY2(labels.contains(QString::fromUtf8(t)), t);
    const QList<std::pair<QString, QString>> tips = {
        {"CommCesko", "Přepnout na databázi Česka a Slovenska "},
        {"CommSvet", "Přepnout na databázi svět"},
        {"ComPrvni", "První položka"},
        {"Com_vzad10", "Vzad o 10"},
        {"Com_vzad", "Vzad"},
        {"Com_vpred", "Vpřed"},
        {"Com_vpred10", "Vpřed o 10"},
        {"ComPosledni", "Poslední položka"},
        {"znakx", "Zobrazit celý obsah databáze"},
        {"Text1", "Zde napište příjmení a jméno osoby, kterou hledáte"},
        {"ComOk", "Start hledání v databázi"},
    };
    for (const auto& [name, tip] : tips)
        QCOMPARE(f.get<QWidget>(name)->toolTip(), tip);
    QCOMPARE(f.get<QLineEdit>(QStringLiteral("Text3"))->maxLength(), 5);
    QCOMPARE(f.get<QPushButton>(QStringLiteral("CommCesko"))->font().bold(), true);
}

// The state straight after the load, when a database is open but no person is shown yet.
void TestMainWindow::controlsStartHiddenOrDisabled()
{
    Fixture f;
    MainWindow& w = f.open();
    // Needed for the checks below: children of a window that is not shown are never visible, so
    // they would all pass without it.
    w.show();
    for (const char* hidden :
         {"Picture6", "Picture13", "Picture16", "Picture11", "List2", "Picture5", "Picture10", "Picture12"})
        QVERIFY2(!f.get<QWidget>(QString::fromLatin1(hidden))->isVisible(), hidden);
    // There is no current person to move from, so all six movement buttons are off.
    for (const char* b : {"ComPrvni", "Com_vzad10", "Com_vzad", "Com_vpred", "Com_vpred10", "ComPosledni"})
        QVERIFY(!f.get<QToolButton>(QString::fromLatin1(b))->isEnabled());
    QVERIFY(!f.get<QPushButton>(QStringLiteral("ComOk"))->isEnabled());
    // The cancel button stands outside the visible area, and Esc presses it.
    QVERIFY(!w.rect().intersects(QRect(f.get<QPushButton>(QStringLiteral("CommESC"))->mapTo(&w, QPoint(0, 0)),
                                       f.get<QPushButton>(QStringLiteral("CommESC"))->size())));
    QSignalSpy pressed(f.get<QPushButton>(QStringLiteral("CommESC")), &QPushButton::clicked);
    // The window has to be active before the key is sent, since Qt matches keys to buttons and
    // shortcuts for the active window.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    QCOMPARE(pressed.size(), 1);
    // Three persons and one photo from the fixture; the position in Label3(0) stays empty until a
    // person is shown.
    QCOMPARE(f.label3(2), QStringLiteral("3"));
    QCOMPARE(f.label3(3), QStringLiteral("1"));
    QCOMPARE(f.label3(0), QString());
}

// Fixes the reading order of the letters: 9 stands after 99, 8 after 104 and 10 after 115, so the
// order cannot be got by sorting the codes.
void TestMainWindow::alphabetInThreeRowsOfTen()
{
    Fixture f;
    f.open();
    const QList<int> order = {97,  98,  99,  9,   100, 101, 102, 103, 104, 8,   105, 106, 107, 108, 109,
                              110, 111, 112, 113, 114, 115, 10,  116, 117, 118, 119, 120, 121, 122};
    QList<QWidget*> buttons;
    for (int i : order) {
        QToolButton* b = f.get<QToolButton>(QStringLiteral("znak(%1)").arg(i));
        QVERIFY(b);
        QCOMPARE(b->parentWidget(), f.get<QWidget>(QStringLiteral("Frame1")));
        buttons << b;
    }
    // The button for the whole database takes the thirtieth place, which fills the third row.
    buttons << f.get<QWidget>(QStringLiteral("znakx"));
    // Each button is measured against the first of its row, its left neighbour and the one above.
    // For i = 23 that means: same height as button 20, right of button 22, below button 13.
    for (int i = 0; i < 30; ++i) {
        QCOMPARE(buttons[i]->y(), buttons[(i / 10) * 10]->y());
        if (i % 10)
            QVERIFY(buttons[i]->x() > buttons[i - 1]->x());
        if (i >= 10)
            QVERIFY(buttons[i]->y() > buttons[i - 10]->y());
    }
}

// The expected state of the menus after opening the Czech database with no person shown and no
// extra files in the folder. Commands that need a person, a change, a result or a backup are
// therefore off. A change of a caption, a key or a starting state in the command table has to be
// repeated here.
void TestMainWindow::menuItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");
    // The defaults describe the common item: no key, enabled and visible, so a row names only what
    // differs.
    auto row = [](const char* name, const char* caption, const char* key = "", bool enabled = true,
                  bool visible = true) {
        QTest::newRow(name) << QString::fromUtf8(name) << QString::fromUtf8(caption) << QString::fromLatin1(key)
                            << enabled << visible;
    };
    row("menu_soubor", "Sou&bor");
    row("mi_novy", "&Nový záznam...", "F2");
    row("mi_edit", "&Edit... ", "F4", false);
    row("mi_vymazat", "&Vymazat   ", "Del", false);
    row("mi_ulozit", "&Uložit...", "", false);
    row("mi_tisk", "&Tisk...", "Ctrl+P", false); // a person shown is printed
    row("mi_pdf", "Uložit jako &PDF...", "", false);
    row("mi_zaloha", "&Uložit data jako záložní soubor *.bak"); // enabled by the load
    row("mi_obnova", "Načíst &data ze záložního souboru ", "", false);
    row("menu_prevod", "Převod dat a novinky    ");
    row("mi_novinky", "Nahrát novinky", "", false);
    row("mi_prevod", "Převod dat za starší verze ", "", false);
    row("miTrezor", "Uložit data do schránky", "", false);
    row("mi_nastaveni", "Nastavení...            ");
    // The database in use cannot be chosen again, hence F5 is off and F6 on; after a switch the
    // two change places.
    row("mi_cesko", "Česko a Slovens&ko", "F5", false);
    row("mi_svet", "&Svět", "F6");
    // hidden items count as disabled too
    row("mi_sepHledej", "", "", false, false);
    // The entries of recent persons are hidden until there are persons to show; the first and the
    // last of the ten stand for the rest.
    row("miHledej(1)", "1] ", "", false, false);
    row("miHledej(10)", "10] ", "", false, false);
    row("mi_konec", "&Konec");
    row("menu_vyhledat", "&Vyhledat");
    row("mi_vyroci", "&Výročí dnešního dne...");
    row("miJubilanti", "&Jubilanty...");
    row("jmeno_all", "&Hledat uprostřed jména           ", "Ctrl+U");
    row("miHledejObor", "Hledat v &oboru", "Ctrl+O");
    row("miHledejNarozeni", "Hledat podle data narození ");
    row("miHledejUmrti", "Hledat podle data úmrtí");
    row("miHledejPoznamku", "Hledat v &textu", "Ctrl+T");
    row("miSex(17)", "Zobrazit pouze  ženy");
    row("miSex(18)", "Zobrazit pouze muže");
    row("miShoda", "&Shodné datum narození a úmrtí");
    row("miNajdi(12)", "&Všechny žijící osoby");
    row("miNajdi(13)", "Všechny žijící &osoby starší než...");
    row("miNajdi(14)", "Všechny žijící osoby &mladší než...");
    row("miNajdi(15)", "Osoby, které se narodily v roce...    ");
    row("miNajdi(16)", "Osoby, které zemřely v roce...     ");
    row("menu_special", "Speciál edit  ");
    row("miNajdiSpec(40)", "Neúplné datum narození              ");
    row("miNajdiSpec(41)", "Prázdné datum narození ");
    row("miNajdiSpec(42)", "Neúplné datum úmrtí");
    row("miNajdiSpec(43)", "Prázdná poznámka");
    row("miNajdiSpec(44)", "Krátká poznámka");
    row("mi_nahradit", "Přepsat - Nahradit ");
    row("miCasovaOsa", "Č&asová osa...", "", false);               // enabled while there is a result set
    row("miTiskVysledku", "Tisk výsledku hle&dání...", "", false); // enabled while "Vybráno:" shows a list
    row("miPdfVysledku", "Výsledek hledání jako &PDF...", "", false);
    row("miCsvVysledku", "Uložit seznam jako CSV...", "", false);
    row("menu_obrazky", "&Obrázky");
    row("miOsobnostiFoto", "&Osobnosti s fotem     ");
    row("miOsobnostiNoneFota", "Osobnosti bez fota");
    row("mi_fotky", "&Seznam všech fotek...           ");
    row("mi_mozaika", "Mozaika obrázků");
    row("menu_osobnosti", "Osobnos&ti");
    row("miPanovnici", "&Panovníci našich zemí...");
    row("miNobel", "&Nositelé Nobelovy ceny...");
    row("miTajemník", "&Generální tajemníci a prezidenti...");
    row("miPapež", "&Seznam papežů...");
    row("menu_napoveda", "&Nápověda");
    row("mi_napoveda", "&Nápověda", "F1");
    row("menu_odkazy", "Odkazy na Internetu");
    row("mi_odkaz(1)", "Kosmonautika");
    row("mi_odkaz(2)", "Nobelovy ceny");
    row("mi_odkaz(3)", "Osobnosti - životopisy   ");
    row("mi_odkaz(4)", "České filmové nebe            ");
    row("mi_odkaz(5)", "Filmová databáze");
    row("mi_info", "Info panel...");
    row("miStatistika", "&Statistika databáze...");
    row("mi_oprogramu", "&O programu Almanor...");
}

void TestMainWindow::menuItems()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);
    Fixture f;
    MainWindow& w = f.open();
    QAction* a = w.action(name);
    QVERIFY(a);
    QCOMPARE(a->objectName(), name);
    QCOMPARE(a->text(), caption);
    // The portable form is the same on every platform and in every language, unlike the native
    // text of a key.
    QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), shortcut);
    QCOMPARE(a->isEnabled(), enabled);
    QCOMPARE(a->isVisible(), visible);
}

void TestMainWindow::menuOrderAndSeparators()
{
    Fixture f;
    MainWindow& w = f.open();
    // Turns a menu into a list of object names with "-" for a separator. Hidden entries are in
    // actions() too, so the ten places for recent persons and the hidden separator before them
    // appear in the expected list.
    const auto layout = [](QMenu* m) {
        QStringList out;
        for (QAction* a : m->actions())
            out << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return out;
    };
    QStringList top;
    for (QAction* a : w.menuBar()->actions())
        top << a->text();
    // The top level is compared by caption, since the order and the access keys are what the user
    // sees there.
    QCOMPARE(top, (QStringList{"Sou&bor", "&Vyhledat", "&Obrázky", "Osobnos&ti", "&Nápověda"}));
    QStringList file = {"mi_novy",  "mi_edit",   "mi_vymazat", "mi_ulozit",   "-",        "mi_tisk",      "mi_pdf",
                        "-",        "mi_zaloha", "mi_obnova",  "menu_prevod", "miTrezor", "mi_nastaveni", "-",
                        "mi_cesko", "mi_svet",   "-"};
    // Ten places are made in advance; showing a recent person fills and reveals one of them and
    // does not change the menu's order.
    for (int n = 1; n <= 10; ++n)
        file << QStringLiteral("miHledej(%1)").arg(n);
    file << "-"
         << "mi_konec";
    QCOMPARE(layout(w.menu(QStringLiteral("menu_soubor"))), file);
    QStringList search{"mi_vyroci",
                       "miJubilanti",
                       "-",
                       "jmeno_all",
                       "miHledejObor",
                       "miHledejNarozeni",
                       "miHledejUmrti",
                       "miHledejPoznamku",
                       "miHledejVsude",
                       "-",
                       "miSex(17)",
                       "miSex(18)",
                       "miShoda",
                       "miNajdi(12)",
                       "miNajdi(13)",
                       "miNajdi(14)",
                       "miNajdi(15)",
                       "miNajdi(16)",
                       "-",
                       "menu_special"};
    search << "-"
           << "miCasovaOsa"; // the timeline
    // The result list of the last search, printed and saved.
    search << "-"
           << "miTiskVysledku"
           << "miPdfVysledku"
           << "miCsvVysledku";
    QCOMPARE(layout(w.menu(QStringLiteral("menu_vyhledat"))), search);
    QCOMPARE(layout(w.menu(QStringLiteral("menu_special"))),
             (QStringList{"miNajdiSpec(40)", "miNajdiSpec(41)", "miNajdiSpec(42)", "miNajdiSpec(43)", "miNajdiSpec(44)",
                          "-", "mi_nahradit", "mi_odkazy"})); // the broken links after the replacement
    QCOMPARE(layout(w.menu(QStringLiteral("menu_napoveda"))),
             (QStringList{"mi_napoveda", "-", "menu_odkazy", "mi_info", "miStatistika", "mi_oprogramu"}));
    QCOMPARE(layout(w.menu(QStringLiteral("menu_prevod"))), (QStringList{"mi_novinky", "mi_prevod"}));
    // An unknown name gives null, so callers can test the result.
    QCOMPARE(w.action(QStringLiteral("no such item")), nullptr);
}

// Checks the rules of the command table itself, so a new row with a used name, a used key or no
// handler fails here with its name.
void TestMainWindow::commandTableNamesAndKeysUnique()
{
    Fixture f;
    MainWindow& w = f.open();
    QSet<QString> names;
    QSet<int> keys;
    QSet<QString> menus;
    // The rows are walked in table order, as the check of the parent menu depends on what has been
    // seen so far.
    for (const MenuRow& row : w.commandRegistry().menuRows()) {
        const QString& name = row.name;
        QVERIFY2(!names.contains(name), qPrintable(name));
        names << name;
        // Zero means no shortcut and may be repeated; two rows with the same key would make the
        // shortcut ambiguous and neither command would run.
        if (row.key) {
            QVERIFY2(!keys.contains(row.key), qPrintable(name));
            keys << row.key;
        }
        // Every row stands in a menu made before it, and the window has it.
        if (!row.menu.isEmpty())
            QVERIFY2(menus.contains(row.menu), qPrintable(name));
        // Added after the check of its own parent, so a menu cannot count as made before itself.
        if (row.kind == MenuRow::Kind::Menu)
            menus << name;
        // No item is left without its command.
        if (row.kind == MenuRow::Kind::Item)
            QVERIFY2(bool(row.handler), qPrintable(name));
        QVERIFY2(w.action(name), qPrintable(name));
        if (row.kind == MenuRow::Kind::Item && row.visible) // the recent persons get theirs at run time
            QCOMPARE(w.action(name)->text(), row.caption);
    }
    QSet<QString> toolbarKeys;
    for (const ToolbarRow& row : w.commandRegistry().toolbarRows()) {
        const QString& key = row.key;
        // A toolbar key must differ from the other toolbar keys and also from the names of the
        // menu rows.
        QVERIFY2(!toolbarKeys.contains(key) && !names.contains(key), qPrintable(key));
        QVERIFY2(bool(row.handler), qPrintable(key));
        toolbarKeys << key;
    }
    // The whole window: no two widgets of one name (arrays carry their index).
    QSet<QString> widgets;
    // Names beginning with qt_ are given by Qt to its inner widgets and may repeat, so they are
    // passed over, as are widgets without a name.
    for (QWidget* child : w.findChildren<QWidget*>()) {
        if (child->objectName().isEmpty() || child->objectName().startsWith(u"qt_"))
            continue;
        QVERIFY2(!widgets.contains(child->objectName()), qPrintable(child->objectName()));
        widgets << child->objectName();
    }
}

// Del is both an editing key and the shortcut of a command that removes a person. The test makes
// sure that typing in the name box cannot set off the removal.
void TestMainWindow::deleteKeyInATextBoxDeletesText()
{
    Fixture f;
    MainWindow& w = f.open();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A person has to be shown, or the command would be disabled and its silence below would prove
    // nothing.
    f.navigation.showPerson(1);
    QVERIFY(f.act("mi_vymazat")->isEnabled());
    QSignalSpy deletes(f.act("mi_vymazat"), &QAction::triggered);
    QLineEdit* box = f.get<QLineEdit>(QStringLiteral("Text1"));
    box->setFocus();
    box->setText(QStringLiteral("Havel"));
    box->setCursorPosition(0);
    // With the caret at 0 the key removes the H. An editable line edit claims the key before Qt
    // looks for shortcuts, so the command is not triggered.
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->text(), QStringLiteral("avel"));
    QCOMPARE(deletes.size(), 0);
    // Elsewhere Del is the shortcut of "&Vymazat   ".
    f.get<QLineEdit>(QStringLiteral("Text4(0)"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    QCOMPARE(deletes.size(), 1);
}

void TestMainWindow::toolbarKeysTooltipsAndStates()
{
    Fixture f;
    MainWindow& w = f.open();
    // Key, tip and state in the order from left to right. The states are those without a shown
    // person and without changes, so edit, uloz and lupa are off.
    const QList<std::tuple<QString, QString, bool>> keys = {
        {"novy", "Nová položka", true},
        {"edit", "Editace položky", false},
        {"uloz", "Uložit databázi", false},
        {"zpet", "Zpět na výchozí stránku", false},
        {"taska", "Uložit data do přchodné schránky", false},
        {"lupa", "Náhled na položku", false},
        {"vyroci", "Výročí dnešního dne", true},
        {"tip", "Tip pro dnešní den", true},
        {"foto", "Zobrazit všechny fotky", true},
        {"sachy", "Mozaika obrázků ", true},
        {"kral", "Panovníci Českých zemí", true},
    };
    auto* bar = f.get<QWidget>(QStringLiteral("Toolbar1"));
    QList<QToolButton*> buttons;
    // The buttons are taken in the order they were added and matched with the table by index, so
    // the order of the toolbar is tested together with its contents.
    for (QToolButton* b : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        buttons << b;
    QCOMPARE(buttons.size(), 11);
    // Starts below zero so that a first button at the very left edge still passes.
    int x = -1;
    for (int i = 0; i < keys.size(); ++i) {
        const auto& [key, tip, enabled] = keys[i];
        QAction* a = w.toolbarAction(key);
        QVERIFY2(a, qPrintable(key));
        QCOMPARE(a->toolTip(), tip);
        QCOMPARE(a->isEnabled(), enabled);
        QVERIFY(!a->icon().isNull());
        QCOMPARE(buttons[i]->defaultAction(), a);
        QVERIFY(buttons[i]->x() > x);
        x = buttons[i]->x();
    }
}

// Keys are matched without regard to case, both when pressed and when looked up; an unknown or
// empty key does nothing.
void TestMainWindow::toolbarKeyIgnoresCase()
{
    Fixture f;
    MainWindow& w = f.open();
    int presses = 0;
    connect(w.toolbarAction(QStringLiteral("kral")), &QAction::triggered, this, [&presses] { ++presses; });
    w.pressToolbarButton(QStringLiteral("KRAL"));
    w.pressToolbarButton(QStringLiteral("Kral"));
    w.pressToolbarButton(QStringLiteral("kral"));
    QCOMPARE(presses, 3);
    w.pressToolbarButton(QStringLiteral("nic"));
    w.pressToolbarButton(QString());
    QCOMPARE(presses, 3);
    QCOMPARE(w.toolbarAction(QStringLiteral("LUPA")), w.toolbarAction(QStringLiteral("lupa")));
}

// The toolbar buttons checked for sharing an action with a menu item, each with the name of that
// item.
void TestMainWindow::toolbarButtonIsItsMenuItem_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("item");
    QTest::newRow("new record") << "novy"
                                << "mi_novy";
    QTest::newRow("transfer box") << "taska"
                                  << "miTrezor";
    QTest::newRow("anniversaries") << "vyroci"
                                   << "mi_vyroci";
    QTest::newRow("photo list") << "foto"
                                << "mi_fotky";
    QTest::newRow("mosaic") << "sachy"
                            << "mi_mozaika";
}

void TestMainWindow::toolbarButtonIsItsMenuItem()
{
    // One command, one action: the button and the menu item share their
    // state and run the command once.
    QFETCH(QString, key);
    QFETCH(QString, item);
    Fixture f;
    MainWindow& w = f.open();
    QAction* button = w.toolbarAction(key);
    // The same pointer, not merely an equal action: enabling the menu item therefore enables the
    // button, and no second connection can run the command twice.
    QCOMPARE(button, w.action(item));
    QCOMPARE(button->objectName(), item);
    // The shared action has an icon for the toolbar, which must not appear in the menu.
    QVERIFY(!button->isIconVisibleInMenu());
}

// Opens the four lists from the menu and the first one again from the toolbar, noting the object
// name of each dialog in turn.
void TestMainWindow::referenceListsOpenModally()
{
    Fixture f;
    MainWindow& w = f.open();
    QStringList opened;
    // Starts as true so that the test fails if no window opens; each dialog then overwrites it,
    // and the last one decides.
    bool busyWhileShown = true;
    f.onModal = [&](QDialog& dialog) {
        opened << dialog.objectName();
        busyWhileShown = QApplication::overrideCursor() != nullptr;
    };
    for (const char* item : {"miPanovnici", "miNobel", "miTajemník", "miPapež"})
        f.act(item)->trigger();
    w.pressToolbarButton(QStringLiteral("KRAL"));
    QCOMPARE(opened, (QStringList{"Form17", "Form2", "Form9", "Form19", "Form17"}));
    QVERIFY(!busyWhileShown);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// StartPodminka chooses the rule: False follows the fixed choice in StartCssr, True follows Start,
// the database used last. In the first four rows the setting that must be ignored holds the
// opposite value, so reading the wrong one loads the wrong database. Empty text means that the key
// is not written at all.
void TestMainWindow::startDatabase_data()
{
    QTest::addColumn<QString>("podminka");
    QTest::addColumn<QString>("cssr");
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("czech");
    QTest::newRow("fixed world whatever Start") << "False"
                                                << "False"
                                                << "True" << false;
    QTest::newRow("fixed Czech whatever Start") << "False"
                                                << "True"
                                                << "False" << true;
    QTest::newRow("last used world") << "True"
                                     << "True"
                                     << "False" << false;
    QTest::newRow("last used Czech") << "True"
                                     << "False"
                                     << "True" << true;
    QTest::newRow("fresh user") << ""
                                << ""
                                << "" << true;
}

void TestMainWindow::startDatabase()
{
    QFETCH(QString, podminka);
    QFETCH(QString, cssr);
    QFETCH(QString, start);
    QFETCH(bool, czech);
    Fixture f;
    // Written before open(), which reads the settings and loads the database. Empty values are
    // skipped so that the fresh user really has no keys.
    const QList<std::pair<QString, QString>> values = {
        {"StartPodminka", podminka}, {"StartCssr", cssr}, {"Start", start}};
    for (const auto& [key, value] : values)
        if (!value.isEmpty())
            f.env.store->writeText(kAlmanorSection, key, value);
    MainWindow& w = f.open();
    QCOMPARE(f.session.active(), czech ? PersonDatabase::csr : PersonDatabase::svet);
    QCOMPARE(f.session.activeFilePath(), f.env.path(czech ? "csr230.dat" : "svet230.dat"));
    QCOMPARE(f.table.count(), czech ? 3 : 4);
    QCOMPARE(f.label3(2), czech ? QStringLiteral("3") : QStringLiteral("4"));
    QCOMPARE(f.label3(3), czech ? QStringLiteral("1") : QStringLiteral("2"));
    QCOMPARE(w.windowTitle(),
             czech ? QStringLiteral("Almanor v Česku a Slovensku") : QStringLiteral("Almanor ve světe"));
    QCOMPARE(f.get<QPushButton>(QStringLiteral("CommCesko"))->isEnabled(), !czech);
    QCOMPARE(f.get<QPushButton>(QStringLiteral("CommSvet"))->isEnabled(), czech);
    QCOMPARE(f.act("mi_cesko")->isEnabled(), !czech);
    QCOMPARE(f.act("mi_svet")->isEnabled(), czech);
    // The picture of the active database is compared by its pixels with the one kept in Picture2
    // for the Czech or Picture3 for the world database.
    QCOMPARE(f.get<QLabel>(QStringLiteral("Picture1"))->pixmap().toImage(),
             f.get<QLabel>(czech ? QStringLiteral("Picture2") : QStringLiteral("Picture3"))->pixmap().toImage());
    QVERIFY(f.act("mi_zaloha")->isEnabled());
    QCOMPARE(f.env.dialogs.requests.size(), 0);
}

// The start goes on without the file: one message, an empty table and a zero count, while the
// title still names the database that was asked for. Backup stays off, as there is nothing to back
// up.
void TestMainWindow::missingStartDatabaseIsReported()
{
    Fixture f(false, true);
    MainWindow& w = f.open();
    QCOMPARE(f.env.dialogs.messages().size(), 1);
    QVERIFY(f.env.dialogs.messages().first().startsWith(QStringLiteral("Databaze ")));
    QCOMPARE(f.table.count(), 0);
    QCOMPARE(f.label3(2), QStringLiteral("0"));
    QVERIFY(!f.act("mi_zaloha")->isEnabled());
    QCOMPARE(w.windowTitle(), QStringLiteral("Almanor v Česku a Slovensku"));
}

// An answer of -1 means that no question is expected and none is planned. Yes saves and switches,
// No switches and drops the change, Cancel does neither.
void TestMainWindow::switchDatabase_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer"); // MsgAnswer, when asked
    QTest::addColumn<bool>("switched");
    QTest::addColumn<bool>("saved");
    QTest::newRow("no changes") << false << -1 << true << false;
    QTest::newRow("changes, Yes") << true << int(MsgAnswer::Yes) << true << true;
    QTest::newRow("changes, No") << true << int(MsgAnswer::No) << true << false;
    QTest::newRow("changes, Cancel") << true << int(MsgAnswer::Cancel) << false << false;
}

void TestMainWindow::switchDatabase()
{
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, switched);
    QFETCH(bool, saved);
    Fixture f;
    MainWindow& w = f.open();
    f.navigation.showPerson(2);
    // Texts are put by hand into the labels and the name box, so the end of the test can tell
    // whether they were cleared by the switch or left alone by Cancel.
    f.get<QLabel>(QStringLiteral("Label3(0)"))->setText(QStringLiteral("1"));
    f.get<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("Hav"));
    if (changed) {
        setPersonField(f.table, 2, &PersonRecord::Activity, QStringLiteral("dramatik"));
        // Editing the table does not mark it as changed; the session has to be told, or the switch
        // would not ask.
        f.session.markChanged();
    }
    if (answer >= 0)
        f.env.dialogs.plan(MsgAnswer(answer));
    // The bytes before the switch are kept, so that No and Cancel can be shown to leave the file
    // exactly as it was.
    const QByteArray before = f.env.readFile(QStringLiteral("csr230.dat"));

    w.switchToWorld(); // as the menu item "&Svět"

    QCOMPARE(f.env.dialogs.requests.size(), changed ? 1 : 0);
    if (changed) {
        QCOMPARE(f.env.dialogs.last().title, QStringLiteral("Konec programu"));
        QCOMPARE(f.env.dialogs.last().buttons, MsgButtons::YesNoCancel);
    }
    QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")) != before, saved);
    QCOMPARE(f.session.active(), switched ? PersonDatabase::svet : PersonDatabase::csr);
    // After a switch nothing of the old person may remain: the boxes are empty, the commands for a
    // shown person are off, and counts, title and picture belong to the new database.
    if (switched) {
        QCOMPARE(f.table.count(), 4);
        QCOMPARE(f.session.activeFilePath(), f.env.path(QStringLiteral("svet230.dat")));
        QVERIFY(!f.session.unsaved());
        QCOMPARE(w.windowTitle(), QStringLiteral("Almanor ve světe"));
        QVERIFY(f.get<QPushButton>(QStringLiteral("CommCesko"))->isEnabled()
                && !f.get<QPushButton>(QStringLiteral("CommSvet"))->isEnabled());
        QVERIFY(f.act("mi_cesko")->isEnabled() && !f.act("mi_svet")->isEnabled());
        QVERIFY(!f.act("mi_edit")->isEnabled() && !f.act("mi_vymazat")->isEnabled());
        QVERIFY(!w.toolbarAction(QStringLiteral("edit"))->isEnabled());
        QVERIFY(!w.toolbarAction(QStringLiteral("uloz"))->isEnabled() && !f.act("mi_ulozit")->isEnabled());
        QCOMPARE(f.label3(0), QString());
        QCOMPARE(f.label3(1), QString());
        QCOMPARE(f.label3(2), QStringLiteral("4"));
        QCOMPARE(f.label3(3), QStringLiteral("2"));
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("Text4(0)"))->text(), QString());
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("Text1"))->text(), QString());
        QCOMPARE(f.get<QLabel>(QStringLiteral("Picture1"))->pixmap().toImage(),
                 f.get<QLabel>(QStringLiteral("Picture3"))->pixmap().toImage());
        // The wait cursor of the load must be taken back.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    } else {
        // After Cancel the person, the position, the title and the unsaved mark are all as before,
        // and the switch can be tried again.
        QCOMPARE(f.table.count(), 3);
        QVERIFY(f.session.unsaved());
        QCOMPARE(w.windowTitle(), QStringLiteral("Almanor v Česku a Slovensku"));
        QVERIFY(f.get<QPushButton>(QStringLiteral("CommSvet"))->isEnabled() && f.act("mi_svet")->isEnabled());
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("Text4(0)"))->text(), QStringLiteral("Havel Václav"));
        QCOMPARE(f.label3(0), QStringLiteral("1"));
    }
    if (saved) {
        // Read back from the file and not from memory. Persons in the file list count from 0 and
        // in the table from 1, so at(1) is person 2.
        const PersonFileContent back = readPersonFile(f.env.readFile(QStringLiteral("csr230.dat")));
        QCOMPARE(back.persons.at(1).Activity, QStringLiteral("dramatik"));
    }
}

// The two ways to switch differ: the button moves the focus to the name box, ready for typing,
// while the menu item leaves it where it was.
void TestMainWindow::switchButtonsMoveFocusToTheNameBox()
{
    Fixture f;
    MainWindow& w = f.open();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The focus is first put elsewhere, or a focus already in the name box would hide a missing
    // move.
    f.get<QLineEdit>(QStringLiteral("Text4(0)"))->setFocus();
    f.get<QPushButton>(QStringLiteral("CommSvet"))->click();
    QCOMPARE(f.session.active(), PersonDatabase::svet);
    QCOMPARE(QApplication::focusWidget(), f.get<QLineEdit>(QStringLiteral("Text1")));
    f.get<QLineEdit>(QStringLiteral("Text4(0)"))->setFocus();
    f.act("mi_cesko")->trigger();
    QCOMPARE(f.session.active(), PersonDatabase::csr);
    QCOMPARE(QApplication::focusWidget(), f.get<QLineEdit>(QStringLiteral("Text4(0)")));
    f.get<QPushButton>(QStringLiteral("CommCesko"))->click(); // disabled: nothing happens
    QCOMPARE(f.session.active(), PersonDatabase::csr);
}

// The session counts as switched even though the file is missing, so whatever stays in the table
// would belong to the wrong file.
void TestMainWindow::switchToMissingDatabaseEmptiesTheTable()
{
    Fixture f(true, false);
    MainWindow& w = f.open();
    QCOMPARE(f.table.count(), 3);
    f.table.putInTransferBox(person(QStringLiteral("Schránka")));
    w.switchToWorld();
    QCOMPARE(f.env.dialogs.messages().size(), 1);
    QVERIFY(f.env.dialogs.messages().first().startsWith(QStringLiteral("Databaze ")));
    QCOMPARE(f.session.active(), PersonDatabase::svet);
    // The Czech persons must not be saved under the world's file name.
    QCOMPARE(f.table.count(), 0);
    // Reading a person from the empty table gives an empty record.
    QCOMPARE(f.table.at(1).Name, QString());
    // The transfer box is not part of a database and survives the switch, so a person can be
    // carried from one database to the other.
    QCOMPARE(f.table.transferBox().Name, QStringLiteral("Schránka"));
    QCOMPARE(f.label3(2), QStringLiteral("0"));
    QVERIFY(!f.act("mi_zaloha")->isEnabled());
}

void TestMainWindow::closingStoresStartAndStartPanel_data()
{
    QTest::addColumn<bool>("world");
    QTest::addColumn<bool>("maximized");
    QTest::newRow("Czech, normal") << false << false;
    QTest::newRow("world, normal") << true << false;
    QTest::newRow("world, maximized") << true << true;
}

// Closing stores two things for the next start: Start tells whether the Czech database was in use,
// StartPanel whether the window was not in its normal state.
void TestMainWindow::closingStoresStartAndStartPanel()
{
    QFETCH(bool, world);
    QFETCH(bool, maximized);
    Fixture f;
    // Written first so that applyLoadState() leaves the window normal; the maximized row then
    // changes the state itself.
    f.env.store->writeText(kAlmanorSection, QStringLiteral("StartPanel"), QStringLiteral("False"));
    MainWindow& w = f.open();
    w.applyLoadState();
    w.show();
    if (world)
        w.switchToWorld();
    if (maximized)
        w.showMaximized();
    QCOMPARE(w.notNormalState(), maximized);
    QSignalSpy ends(&w, &MainWindow::programEnds);
    QVERIFY(f.closeWindow());
    QCOMPARE(ends.size(), 1);
    // A second store on the same file shows that the values have reached the disk and are not just
    // held in memory.
    SettingsStore reread(kAlmanorApplication, f.env.path(QStringLiteral("settings.ini")));
    QCOMPARE(reread.readText(kAlmanorSection, QStringLiteral("Start"), {}),
             world ? QStringLiteral("False") : QStringLiteral("True"));
    QCOMPARE(reread.readText(kAlmanorSection, QStringLiteral("StartPanel"), {}),
             maximized ? QStringLiteral("True") : QStringLiteral("False"));
    QCOMPARE(f.env.dialogs.requests.size(), 0);
}

void TestMainWindow::closingAsksWhenChanged_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes") << int(MsgAnswer::Yes) << true << true;
    QTest::newRow("No") << int(MsgAnswer::No) << true << false;
    QTest::newRow("Cancel") << int(MsgAnswer::Cancel) << false << false;
}

// Cancel keeps the program open and stores nothing. Yes and No both close it, but only Yes writes
// the change to the database.
void TestMainWindow::closingAsksWhenChanged()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    Fixture f;
    MainWindow& w = f.open();
    w.show();
    setPersonField(f.table, 1, &PersonRecord::Activity, QStringLiteral("spisovatel"));
    f.session.markChanged();
    f.env.dialogs.plan(MsgAnswer(answer));
    QCOMPARE(f.closeWindow(), closes);
    QCOMPARE(f.env.dialogs.messages(), QStringList{QStringLiteral("Obsah databáze byl změněn. \nMám ji uložit ?")});
    const PersonFileContent back = readPersonFile(f.env.readFile(QStringLiteral("csr230.dat")));
    QCOMPARE(back.persons.at(0).Activity == QStringLiteral("spisovatel"), saved);
    SettingsStore reread(kAlmanorApplication, f.env.path(QStringLiteral("settings.ini")));
    // The default "-" marks a key that was never written: after Cancel it must come back,
    // otherwise the refused closing would already have changed the settings.
    QCOMPARE(reread.readText(kAlmanorSection, QStringLiteral("Start"), QStringLiteral("-")),
             closes ? QStringLiteral("True") : QStringLiteral("-"));
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Saves once from the menu and once from the toolbar. Both commands turn on with the unsaved mark
// and off after the save, and neither asks or tells anything.
void TestMainWindow::saveCommands()
{
    Fixture f;
    MainWindow& w = f.open();
    setPersonField(f.table, 3, &PersonRecord::Activity, QStringLiteral("spisovatelka"));
    f.session.markChanged();
    QVERIFY(f.act("mi_ulozit")->isEnabled() && w.toolbarAction(QStringLiteral("uloz"))->isEnabled());
    f.act("mi_ulozit")->trigger();
    QCOMPARE(readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons.at(2).Activity,
             QStringLiteral("spisovatelka"));
    QVERIFY(!f.session.unsaved());
    QVERIFY(!f.act("mi_ulozit")->isEnabled() && !w.toolbarAction(QStringLiteral("uloz"))->isEnabled());

    // A second, different text, so that the file proves the save from the toolbar and not the
    // earlier one.
    setPersonField(f.table, 3, &PersonRecord::Activity, QStringLiteral("autorka"));
    f.session.markChanged();
    w.pressToolbarButton(QStringLiteral("uloz"));
    QCOMPARE(readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons.at(2).Activity,
             QStringLiteral("autorka"));
    QVERIFY(!f.session.unsaved());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    QCOMPARE(f.env.dialogs.requests.size(), 0);
}

// A backup goes to the .bak file of the active database and does not count as a save: the change
// is still unsaved afterwards.
void TestMainWindow::backupCommand()
{
    Fixture f;
    MainWindow& w = f.open();
    f.session.markChanged();
    f.env.dialogs.plan(MsgAnswer::Ok);
    f.act("mi_zaloha")->trigger();
    QCOMPARE(f.env.dialogs.messages(), QStringList{QStringLiteral("Záloha bude uložena do souboru csr230.bak")});
    QCOMPARE(readPersonFile(f.env.readFile(QStringLiteral("csr230.bak"))).persons.size(), 3);
    QVERIFY(f.session.unsaved());
    QVERIFY(f.act("mi_ulozit")->isEnabled());

    w.switchToWorld();
    // The change is still unsaved, so the switch asked about it; that question is cleared away,
    // and the list below holds the message of the backup alone.
    f.env.dialogs.clear();
    f.env.dialogs.plan(MsgAnswer::Cancel);
    f.act("mi_zaloha")->trigger();
    QCOMPARE(f.env.dialogs.messages(), QStringList{QStringLiteral("Záloha bude uložena do souboru svet230.bak")});
    // Cancel must not leave even an empty file behind, as the mere presence of a backup enables
    // the restore.
    QVERIFY(!QFile::exists(f.env.path(QStringLiteral("svet230.bak"))));
}

void TestMainWindow::restoreCommand_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("restored");
    QTest::newRow("Yes") << int(MsgAnswer::Yes) << true;
    QTest::newRow("No") << int(MsgAnswer::No) << false;
}

// The backup holds five persons with two photos against three and one in the open database, so the
// counts show which of them is in the table after the answer.
void TestMainWindow::restoreCommand()
{
    QFETCH(int, answer);
    QFETCH(bool, restored);
    Fixture f;
    f.env.writeFile(QStringLiteral("csr230.bak"),
                    writePersonFile(persons({"Adam A", "Beneš B", "Cyril C", "Dvořák D", "Eva E"}, 2)));
    // The photos of the backup are there (a restore tells of missing ones).
    f.env.writeFile(QStringLiteral("Pictures/adam.jpg"), "photo");
    // The names follow persons(): the first word in lower case, here "beneš" from "Beneš B".
    f.env.writeFile(QStringLiteral("Pictures/beneš.jpg"), "photo");
    MainWindow& w = f.open();
    f.navigation.showPerson(1);
    // Put in by hand to show that the number of chosen persons is cleared, whatever the answer.
    f.get<QLabel>(QStringLiteral("Label3(1)"))->setText(QStringLiteral("7"));
    f.env.dialogs.plan(MsgAnswer(answer));
    Q_EMIT w.menu(QStringLiteral("menu_soubor"))->aboutToShow(); // the item is enabled while the backup exists
    f.act("mi_obnova")->trigger();

    QCOMPARE(f.env.dialogs.messages().size(), 1);
    QVERIFY(f.env.dialogs.messages().first().startsWith(QStringLiteral("Chcete nahrát záložní soubor?")));
    // The number comes from the backup, which is thus read before the user decides.
    QVERIFY(f.env.dialogs.messages().first().endsWith(QStringLiteral("počet položek:  5")));
    QCOMPARE(f.get<QLineEdit>(QStringLiteral("Text4(0)"))->text(), QString()); // cleared either way
    QVERIFY(!f.act("mi_edit")->isEnabled());
    QCOMPARE(f.label3(0), QString());
    QCOMPARE(f.label3(1), QString());
    QCOMPARE(f.table.count(), restored ? 5 : 3);
    QCOMPARE(f.label3(2), restored ? QStringLiteral("5") : QStringLiteral("3"));
    QCOMPARE(f.label3(3), restored ? QStringLiteral("2") : QStringLiteral("1"));
    // A restored table differs from the database file, so it counts as an unsaved change; with No
    // there is nothing to save.
    QCOMPARE(f.session.unsaved(), restored);
    QCOMPARE(f.act("mi_ulozit")->isEnabled(), restored);
    QCOMPARE(w.toolbarAction(QStringLiteral("uloz"))->isEnabled(), restored);
}

// The three commands depend on files that may come and go while the program runs, so their state
// is worked out each time a menu is about to open. One byte as content is enough here, as the
// rules ask just whether the files exist.
void TestMainWindow::fileMenuOpeningRules()
{
    Fixture f;
    MainWindow& w = f.open();
    QMenu* file = w.menu(QStringLiteral("menu_soubor"));
    QMenu* conversion = w.menu(QStringLiteral("menu_prevod"));
    // Sends the signals that Qt sends before showing a menu. Without them the states would remain
    // those of the last opening.
    const auto opened = [&] {
        Q_EMIT file->aboutToShow();
        Q_EMIT conversion->aboutToShow();
    };
    opened();
    QVERIFY(!f.act("mi_obnova")->isEnabled());
    QVERIFY(!f.act("mi_novinky")->isEnabled());
    QVERIFY(!f.act("mi_prevod")->isEnabled());

    f.env.writeFile(QStringLiteral("csr230.bak"), "x");
    f.env.writeFile(QStringLiteral("novinky230.dat"), "x");
    f.env.writeFile(QStringLiteral("svet204.dat"), "x");
    opened();
    QVERIFY(f.act("mi_obnova")->isEnabled());
    QVERIFY(f.act("mi_novinky")->isEnabled());
    QVERIFY(f.act("mi_prevod")->isEnabled());

    // The restore looks for the backup of the active database, so csr230.bak no longer helps after
    // the switch.
    w.switchToWorld(); // the world has no backup
    QFile::rename(f.env.path(QStringLiteral("svet204.dat")), f.env.path(QStringLiteral("svet204.da$")));
    QFile::remove(f.env.path(QStringLiteral("novinky230.dat")));
    opened();
    QVERIFY(!f.act("mi_obnova")->isEnabled());
    QVERIFY(!f.act("mi_novinky")->isEnabled());
    QVERIFY(!f.act("mi_prevod")->isEnabled());
    // The old Czech file alone enables the conversion, even with the world database active: one
    // old file of either kind is enough.
    f.env.writeFile(QStringLiteral("csr204.dat"), "x");
    opened();
    QVERIFY(f.act("mi_prevod")->isEnabled());
}

// The load reports after every 200 persons, so 450 persons give 200 and 400. The maximum is one
// more than the number of persons, 451.
void TestMainWindow::progressPanelFollowsTheLoad()
{
    Fixture f;
    QStringList many;
    // Numbers are padded to three digits, as in "Osoba 007", which gives unique names already in
    // order.
    for (int i = 0; i < 450; ++i)
        many << QStringLiteral("Osoba %1").arg(i, 3, 10, QLatin1Char('0'));
    f.env.writeFile(QStringLiteral("svet230.dat"), writePersonFile(persons(many)));
    MainWindow& w = f.open();
    w.show();
    QList<int> seen;
    bool shownWhileLoading = false;
    // Connected after open(), and Qt calls the slots of a signal in the order of connection. The
    // bar has therefore been moved already, and the test reads its value in place of the signal's
    // own.
    connect(&f.progress, &Progress::moved, this, [&](int v) {
        seen << f.get<QProgressBar>(QStringLiteral("ProgressBar1"))->value();
        shownWhileLoading = f.get<QWidget>(QStringLiteral("Picture6"))->isVisible();
        Q_UNUSED(v);
    });
    w.switchToWorld();
    QCOMPARE(seen, (QList<int>{200, 400}));
    QVERIFY(shownWhileLoading);
    QCOMPARE(f.get<QProgressBar>(QStringLiteral("ProgressBar1"))->maximum(), 451);
    QVERIFY(!f.get<QWidget>(QStringLiteral("Picture6"))->isVisible());
}

// Colours are stored with red in the lowest byte and blue in the highest. 0x0080FF gives red FF,
// green 80, blue 00, and 0x400000 gives blue 40 alone; swapping the bytes would turn the orange
// into blue.
void TestMainWindow::colourScheme()
{
    Fixture f;
    f.env.store->writeText(kAlmanorSection, QStringLiteral("Pozadi"), QString::number(0x0080FF)); // orange
    f.env.store->writeText(kAlmanorSection, QStringLiteral("Pismo"), QString::number(0x400000));  // dark blue
    MainWindow& w = f.open();
    // The colours are checked after the first activation, as the user sees the window.
    w.onActivated();
    const QColor back(0xFF, 0x80, 0x00);
    const QColor text(0x00, 0x00, 0x40);
    for (const char* name :
         {"Picture7", "Picture1", "Picture13", "Picture16", "Picture11", "Frame1", "Frame2", "Form1Client"})
        QCOMPARE(f.get<QWidget>(QString::fromLatin1(name))->palette().color(QPalette::Window), back);
    // These captions stand directly on the coloured background and take the text colour; Label1(0)
    // shows a value and is left out.
    for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        QCOMPARE(f.get<QLabel>(QStringLiteral("Label1(%1)").arg(i))->palette().color(QPalette::WindowText), text);
    QCOMPARE(f.get<QLabel>(QStringLiteral("Label3(0)"))->palette().color(QPalette::WindowText), text);
    QCOMPARE(f.get<QLabel>(QStringLiteral("Label3(1)"))->palette().color(QPalette::WindowText), text);
    // Boxes that show values keep their own colours.
    QCOMPARE(f.get<QLabel>(QStringLiteral("Label3(2)"))->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(f.get<QLabel>(QStringLiteral("Label1(0)"))->palette().color(QPalette::Window), QColor(Qt::white));
    QVERIFY(f.get<QLineEdit>(QStringLiteral("Text4(0)"))->palette().color(QPalette::Base) != back);

    // A change of the settings shows once the scheme is set again.
    f.settings.backgroundColour = 0x00FF00;
    WindowColours::setScheme(f.settings.colourScheme());
    QCOMPARE(f.get<QWidget>(QStringLiteral("Frame1"))->palette().color(QPalette::Window), QColor(0, 0xFF, 0));
}

// Negative values are references to system colours: -2147483633 is 0x8000000F as a signed 32-bit
// number, with the top bit set and 15 below it, and must give the button colour of the palette,
// not a mixed colour.
void TestMainWindow::systemColourReference()
{
    Fixture f;
    f.env.store->writeText(kAlmanorSection, QStringLiteral("Pozadi"), QStringLiteral("-2147483633")); // &H8000000F
    f.open();
    QCOMPARE(f.get<QWidget>(QStringLiteral("Picture7"))->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Button));
    // A fresh user: &H808000 and white.
    Fixture g;
    g.open();
    // The default background 0x808000 has blue 80, green 80 and no red, which gives teal.
    QCOMPARE(g.get<QWidget>(QStringLiteral("Frame2"))->palette().color(QPalette::Window), QColor(0x00, 0x80, 0x80));
    QCOMPARE(g.get<QLabel>(QStringLiteral("Label1(6)"))->palette().color(QPalette::WindowText), QColor(Qt::white));
}

// Both minimized and maximized count as not normal, and going back to normal must restore the
// fixed places of the panels.
void TestMainWindow::windowStateFlag()
{
    Fixture f;
    MainWindow& w = f.open();
    w.show();
    QVERIFY(!w.notNormalState());
    QCOMPARE(f.get<QWidget>(QStringLiteral("Picture9"))->pos(), QPoint(0, 28));
    w.showMinimized();
    QVERIFY(w.notNormalState());
    w.showNormal();
    QVERIFY(!w.notNormalState());
    QCOMPARE(f.get<QWidget>(QStringLiteral("Picture9"))->pos(), QPoint(0, 28));
    QCOMPARE(f.get<QWidget>(QStringLiteral("Picture13"))->pos(), QPoint(3, 30));
    w.showMaximized();
    QVERIFY(w.notNormalState());
    // Maximized: the record panel stands in the middle, never under the toolbar.
    QVERIFY(f.get<QWidget>(QStringLiteral("Picture9"))->y() >= 28);
    // The result panel keeps to the record panel wherever centring puts it, 3 pixels in from its
    // corner each way.
    QCOMPARE(f.get<QWidget>(QStringLiteral("Picture13"))->pos(),
             f.get<QWidget>(QStringLiteral("Picture9"))->pos() + QPoint(3, 3));

    // The load state follows StartPanel.
    Fixture g;
    g.env.store->writeText(kAlmanorSection, QStringLiteral("StartPanel"), QStringLiteral("True"));
    MainWindow& v = g.open();
    // StartPanel takes effect in a call of its own after open(), which is why the test has to make
    // that call.
    v.applyLoadState();
    QVERIFY(v.windowState() & Qt::WindowMaximized);
}

// The first activation closes the splash, takes back the wait cursor and starts the timer, which
// runs the anniversaries command once. Later activations must repeat none of this.
void TestMainWindow::activation()
{
    Fixture f;
    MainWindow& w = f.open();
    QSignalSpy ticks(f.act("mi_vyroci"), &QAction::triggered);
    // A guarded pointer, as the splash deletes itself: it turns null then and the checks below do
    // not touch a dead window.
    QPointer<SplashWindow> splash = new SplashWindow;
    splash->show();
    w.setSplash(splash);
    QApplication::setOverrideCursor(Qt::WaitCursor);

    w.onActivated();
    QVERIFY(!splash || !splash->isVisible());
    QVERIFY(f.timer()->isActive());
    QVERIFY(w.firstActivationDone());
    QCOMPARE(QApplication::overrideCursor(), nullptr);
    // The timer needs half a second of running event loop, so the check is repeated until the
    // command has run.
    QTRY_COMPARE(ticks.size(), 1);
    QVERIFY(!f.timer()->isActive());

    // Later activations never start the timer again.
    f.navigation.showPerson(1);
    // A second activation must also leave the shown person in place.
    w.onActivated();
    QCOMPARE(f.get<QLineEdit>(QStringLiteral("Text4(0)"))->text(), QStringLiteral("Čapek Karel"));
    QVERIFY(!f.timer()->isActive());
    // The splash is hidden at once, but its deletion waits for the event loop.
    QTRY_VERIFY(!splash);

    // Without Panel the timer never starts.
    Fixture g;
    g.env.store->writeText(kAlmanorSection, QStringLiteral("Panel"), QStringLiteral("False"));
    MainWindow& v = g.open();
    v.onActivated();
    QVERIFY(!g.timer()->isActive());
}

// Runs the whole start: the splash first, the database loaded while the main window is still
// hidden, then the window in place of the splash.
void TestMainWindow::startup()
{
    ProgramFixture<AlmanorApp> p;
    TestEnv& env = p.env;
    // Only the world file exists. Loading the Czech database by mistake would report a missing
    // file and break the last check, that no dialog was asked for.
    env.writeFile(QStringLiteral("svet230.dat"), writePersonFile(persons(kWorld)));
    env.store->writeText(kAlmanorSection, QStringLiteral("StartCssr"), QStringLiteral("False"));
    env.store->writeText(kAlmanorSection, QStringLiteral("StartPanel"), QStringLiteral("False"));
    // Keeps the anniversaries from opening after the activation below, which would add a window to
    // the start.
    env.store->writeText(kAlmanorSection, QStringLiteral("Panel"), QStringLiteral("False"));
    Startup start(p.app);
    // A short interval, in milliseconds, so that the test does not wait for the normal splash
    // time.
    start.setSplashInterval(50);
    // The file holds 20 names: places 0 to 9 for the Czech database, 10 to 19 for the world. With
    // the world loaded, place 10 becomes the first menu entry. The text at place 11 starts with 0
    // and is not shown, so entry 2 stays hidden.
    QStringList recent(20);
    recent[0] = QStringLiteral("Čapek Karel");
    recent[10] = QStringLiteral("Curie Marie");
    recent[11] = QStringLiteral("0 not shown");
    env.writeFile(QStringLiteral("memory.dat"), recentPersonsFileBytes(recent));
    // Set up before run(), so that the signal cannot be missed; it comes later from the event
    // loop, when the splash time is over.
    QSignalSpy shown(&start, &Startup::mainWindowShown);
    start.run();
    QVERIFY(start.splash() && start.splash()->isVisible());
    // The window is already built and filled at this point but not yet shown.
    QVERIFY(start.mainWindow() && !start.mainWindow()->isVisible());
    QCOMPARE(p.settings.startWithCzech, false); // settings were read
    QCOMPARE(p.session.active(), PersonDatabase::svet);
    QCOMPARE(p.table.count(), 4);
    // The entries of recent persons belong to the database that was loaded.
    QAction* first = start.mainWindow()->action(QStringLiteral("miHledej(1)"));
    QVERIFY(first->isVisible());
    QCOMPARE(first->text(), QStringLiteral("1] Curie Marie"));
    QVERIFY(start.mainWindow()->action(QStringLiteral("mi_sepHledej"))->isVisible());
    QVERIFY(!start.mainWindow()->action(QStringLiteral("miHledej(2)"))->isVisible());
    QVERIFY(shown.wait(2000));
    QVERIFY(start.mainWindow()->isVisible());
    // Without any activation the splash still goes away soon after.
    QTRY_VERIFY_WITH_TIMEOUT(!start.splash() || !start.splash()->isVisible(), 4000);
    start.mainWindow()->onActivated();
    // The activation ends the splash for good: splash() becomes null once the event loop has
    // deleted it.
    QTRY_VERIFY(!start.splash());
    QCOMPARE(env.dialogs.requests.size(), 0);
}

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
