// The reference list windows driven as a user would: tabs, the selection
// rule on the shown lines, adding, changing and deleting entries through the
// entry dialogs (answered by a script instead of a nested event loop), the
// messages, the help window, the colour scheme and what survives a restart.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include "almanor/lists/entrydialogs.h"
#include "almanor/lists/listhelpwindow.h"
#include "almanor/lists/nobelwindow.h"
#include "almanor/lists/officewindows.h"
#include "almanor/lists/referencelists.h"
#include "common/filewritelock.h"
#include "common/windowcolours.h"
#include "tests/support/failingwrites.h"
#include "tests/support/programfixture.h"

namespace {

using Step = std::function<void(QDialog&)>;

// Answers the modal child windows one step at a time and notes their captions.
struct Script {
    // Steps are used up from the front, one for each window opened. Assigning a new list drops
    // whatever steps were still waiting.
    QList<Step> steps;
    QStringList shown;
    // Stands in for running the dialog modally. When no step is left, the dialog returns
    // untouched, which the calling window takes as not accepted; the caption is noted in either
    // case.
    void operator()(QDialog& d)
    {
        shown << d.windowTitle();
        if (!steps.isEmpty())
            steps.takeFirst()(d);
    }
};

// Makes a step that fills in the office dialog and presses OK. The step runs later, when the
// dialog opens, so it captures its values by copy. Pressing the real buttons sends the entry
// through the dialog's own checks.
Step officeEntry(const QString& from, const QString& to, const QString& name, bool slovak = false)
{
    return [=](QDialog& d) {
        auto* dlg = qobject_cast<OfficeEntryDialog*>(&d);
        // A failed check leaves only this step, not the test. The dialog then stays unconfirmed
        // and the test goes on.
        QVERIFY(dlg);
        dlg->fromYearBox->setText(from);
        dlg->toYearBox->setText(to);
        dlg->nameBox->setText(name);
        (slovak ? dlg->slovakOption : dlg->czechOption)->click();
        dlg->okButton->click();
    };
}

// The counterpart for the Nobel dialog. The discipline, 1 to 6, is used directly as the index of
// the option; index 0 is the hidden option that stands for no choice.
Step laureateEntry(const QString& year, const QString& name, int discipline)
{
    return [=](QDialog& d) {
        auto* dlg = qobject_cast<LaureateEntryDialog*>(&d);
        QVERIFY(dlg);
        dlg->yearBox->setText(year);
        dlg->laureatesBox->setText(name);
        dlg->disciplineOptions[discipline]->click();
        dlg->okButton->click();
    };
}

// One fixture holds the data folder, the planned message answers and the script. Opening a second
// window on the same fixture therefore acts as a restart on the same files.
struct Fixture : ServicesFixture {
    Script script;

    // What the lists' windows work with, as the program hands it to them.
    ListContext lists() { return ListContext{env.dialogs, folder.dataFolder(), app.printouts()}; }

    // The window must not outlive the fixture, because its runner calls back into the fixture's
    // script. The tests declare the window after the fixture, so it is destroyed first.
    template <typename W> std::unique_ptr<W> open()
    {
        auto w = std::make_unique<W>(lists());
        w->setModalRunner([this](QDialog& d) { script(d); });
        return w;
    }
    // Reads the raw bytes from the disk, so the tests judge what was stored and not what the
    // window shows.
    QByteArray file(const QString& name) const { return env.readFile(QStringLiteral("data/") + name); }
    QString listFile(const QString& name) const { return QDir(folder.dataFolder()).filePath(name); }
    // Fills a list file directly, without the dialogs, replacing what it held. It has to run
    // before the window is opened, as the tests do, for the window to start with these records.
    void writeRecords(const QString& name, int count, int kind)
    {
        QByteArray bytes;
        for (int i = 0; i < count; ++i)
            bytes += OfficeRecord{QStringLiteral("2004"), QString(), QStringLiteral("Osoba %1").arg(i + 1),
                                  static_cast<quint8>(kind)}
                         .encode();
        env.writeFile(QStringLiteral("data/") + name, bytes);
    }
};

QStringList lines(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// The row is the position in the shown list, counted from 0 and including built-in, blank and
// header lines. It is not a record number; positionMap() gives that.
void select(ReferenceListWindowBase& w, int row)
{
    w.lineList->setCurrentRow(row);
}

// True only when both buttons are enabled. Its negation is already met when one of them is off.
bool editable(const ReferenceListWindowBase& w)
{
    return w.changeButton->isEnabled() && w.deleteButton->isEnabled();
}

// Gives the dividing line between the Czech and the Slovak section. The left side has 20 hyphens;
// the right side is passed in because it differs by tab, 62 for presidents and 49 for prime
// ministers.
QString header(const QString& name, int hyphens)
{
    return QString(20, u'-') + u' ' + name + u' ' + QString(hyphens, u'-');
}

} // namespace

// These tests need real widgets and drive them through their public members and object names.
// Renaming such a child, for example "ComNovy" or "Text3", breaks the lookups here and not the
// build.
class TestListWindows : public QObject {
    Q_OBJECT
private slots:
    void entryPointCreatesEachWindow();
    void rulersAndQueensAreReadOnly();
    void presidentsTabWithoutEntries();
    void czechAndSlovakPresidents();
    void changeKeepsRecordAndMovesSection();
    void primeMinisterDeleteWording();
    void presidentsRefusedPastPositionMap();

    void officeDialogChecks_data();
    void officeDialogChecks();
    void officeDialogCaptions_data();
    void officeDialogCaptions();
    void yearBoxesTakeDigitsOnly();
    void backChangesNothing();

    void laureateDialogChecks_data();
    void laureateDialogChecks();
    void nobelWindowOpens();
    void nobelEntryOfAnotherDiscipline();
    void economicsEntryBefore1969();
    void nobelChangeAndDelete();

    void leadersTabs();
    void unEntryWithEmptyToYear();
    void natoEntryOnNatoTabOnly();
    void popesEntryAndFullList();

    void unwritableCharacterIsRefusedInTheDialog_data();
    void unwritableCharacterIsRefusedInTheDialog();
    void optionsFollowTheirState_data();
    void optionsFollowTheirState();

    void failedWriteKeepsListAndSaysWhy();
    void unreadableFileIsReportedAndKept();
    void missingDataFolderIsCreated();

    void helpTexts_data();
    void helpTexts();
    void colourScheme();
    void busyPointerIsRestored();
};

// Goes through the same entry function as the program, which returns a plain QDialog. The window
// is recognised by its object name, and its list and five buttons are looked up by theirs.
void TestListWindows::entryPointCreatesEachWindow()
{
    Fixture f;
    const QList<QPair<ReferenceListWindow, QString>> windows{{ReferenceListWindow::Rulers, QStringLiteral("Form17")},
                                                             {ReferenceListWindow::Nobel, QStringLiteral("Form2")},
                                                             {ReferenceListWindow::Leaders, QStringLiteral("Form9")},
                                                             {ReferenceListWindow::Popes, QStringLiteral("Form19")}};
    for (const auto& [which, name] : windows) {
        const std::unique_ptr<QDialog> w = createReferenceListWindow(which, f.lists(), nullptr);
        QCOMPARE(w->objectName(), name);
        QVERIFY(w->findChild<QListWidget*>(QStringLiteral("List1")));
        for (const char* button : {"ComNovy", "ComEdit", "ComDel", "ComHelp", "ComZpet"})
            QVERIFY2(w->findChild<QPushButton*>(QLatin1String(button)), button);
    }
    // Opening the windows on an empty data folder must not bring up a message.
    QVERIFY(f.env.dialogs.requests.isEmpty());
}

// Both read-only tabs carry list kind 4, so the kind alone does not tell them apart; their line
// counts, 67 and 93, do.
void TestListWindows::rulersAndQueensAreReadOnly()
{
    Fixture f;
    auto w = f.open<RulersWindow>();
    QCOMPARE(w->objectName(), QStringLiteral("Form17"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Panovníci našich zemí..."));
    QCOMPARE(w->tabStrip->count(), 4);
    const QStringList captions{"  Panovníci  ", "  Naše královny  ", "  Prezidenti  ", "  Předsedové vlád   "};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w->tabStrip->tabText(i), captions[i]);

    QCOMPARE(w->listState().listKind, 4);
    QCOMPARE(w->lineList->count(), 67);
    // A filled tab selects its last line: row 66 of 67. That is where newly added entries appear.
    QCOMPARE(w->lineList->currentRow(), 66);
    QVERIFY(!w->newButton->isEnabled() && !editable(*w));
    // The first, a middle and the last line are tried, because selecting a line works out the
    // state of the buttons anew.
    for (int row : {0, 30, 66}) {
        select(*w, row);
        QVERIFY(!w->newButton->isEnabled() && !editable(*w));
    }
    w->chooseTab(1);
    QCOMPARE(w->lineList->count(), 93);
    QCOMPARE(w->listState().listKind, 4);
    for (int row : {0, 1, 92}) {
        select(*w, row);
        QVERIFY(!w->newButton->isEnabled() && !editable(*w));
    }
    // Presidents and back: the buttons follow the tab.
    w->chooseTab(2);
    QVERIFY(w->newButton->isEnabled());
    w->chooseTab(0);
    QVERIFY(!w->newButton->isEnabled());
    // Moving along the tab strip with the keyboard fills the tab too.
    QTest::keyClick(w->tabStrip, Qt::Key_Right);
    QCOMPARE(w->tabStrip->currentIndex(), 1);
    QCOMPARE(w->lineList->count(), 93);
    QTest::keyClick(w->tabStrip, Qt::Key_Right);
    // The 17 lines of the presidents tab show that the key press filled the list; the current
    // index alone would only show that the tab moved.
    QCOMPARE(w->lineList->count(), 17);
    QCOMPARE(w->listState().listKind, 0);
    QVERIFY(w->newButton->isEnabled());
}

// Without stored entries the tab has 14 built-in lines, then a blank, the Slovak header and
// another blank at rows 14 to 16. The selected last row is thus a blank line, and nothing can be
// changed there.
void TestListWindows::presidentsTabWithoutEntries()
{
    Fixture f;
    auto w = f.open<RulersWindow>();
    w->chooseTab(2);
    QCOMPARE(w->listState().listKind, 0);
    QCOMPARE(w->lineList->count(), 17);
    QCOMPARE(w->lineList->item(15)->text(), header("Slovenská republika", 62));
    QCOMPARE(w->lineList->currentRow(), 16);
    QVERIFY(w->newButton->isEnabled());
    QVERIFY(!editable(*w));
}

// Follows two entries through adding, the selection rule, the stored bytes, a restart and a delete
// that is first declined and then confirmed.
void TestListWindows::czechAndSlovakPresidents()
{
    Fixture f;
    {
        auto w = f.open<RulersWindow>();
        w->chooseTab(2);
        f.script.steps = {officeEntry("1993", "2003", "Václav Havel"),
                          officeEntry("1993", "1998", "Michal Kováč", true)};
        // The two clicks use up the two steps in turn. The second entry is Slovak and so has to
        // land below the header.
        w->newButton->click();
        w->newButton->click();
        QCOMPARE(f.script.shown, QStringList({"Prezident republiky", "Prezident republiky"}));

        const QStringList l = lines(w->lineList);
        QCOMPARE(l.size(), 19);
        // Rows 0 to 13 are built in, so the Czech entry takes row 14 and pushes the blank lines
        // and the header to 15, 16 and 17. The Slovak entry follows at 18.
        QCOMPARE(l[14], QStringLiteral("Václav Havel 1993 - 2003"));
        QCOMPARE(l[16], header("Slovenská republika", 62));
        QCOMPARE(l[18], QStringLiteral("Michal Kováč 1993 - 1998"));
        QCOMPARE(w->lineList->currentRow(), 18);
        QVERIFY(editable(*w));
        // The last built-in line, the two blanks and the header: none of them has a record behind
        // it, so none may be changed or deleted.
        for (int row : {13, 15, 16, 17}) {
            select(*w, row);
            QVERIFY2(!editable(*w), qPrintable(QString::number(row)));
        }
        select(*w, 14);
        QVERIFY(editable(*w));

        const QByteArray bytes = f.file(QStringLiteral("panovnici.dat"));
        QCOMPARE(bytes.size(), 2 * 69);
        // The kind is the last byte of each 69-byte record: offset 68 in the first and 69 + 68 =
        // 137 in the second. 0 is a Czech president and 1 a Slovak one.
        QCOMPARE(bytes[68], '\0');
        QCOMPARE(bytes[137], '\1');

        // Never on the prime ministers tab.
        w->chooseTab(3);
        // Presidents and prime ministers share one file and are told apart by the kind. With no
        // prime minister stored, this tab has 38 built-in lines plus the three lines around the
        // Slovak header.
        QCOMPARE(w->lineList->count(), 38 + 3);
        QVERIFY(!lines(w->lineList).join(u'|').contains(QStringLiteral("Kováč")));
    }
    {
        // After a restart the entries are there; the Slovak one is deleted.
        auto w = f.open<RulersWindow>();
        w->chooseTab(2);
        QCOMPARE(w->lineList->item(18)->text(), QStringLiteral("Michal Kováč 1993 - 1998"));
        select(*w, 18);
        // The answer has to be planned before the click, because the question is asked and
        // answered within it.
        f.env.dialogs.plan(MsgAnswer::No);
        w->deleteButton->click();
        const auto& ask = f.env.dialogs.last();
        QCOMPARE(ask.text, QStringLiteral("Opravdu chcete Prezidenta Michal Kováč odstranit ze seznamu?  "));
        QCOMPARE(ask.buttons, MsgButtons::YesNo);
        QCOMPARE(ask.icon, MsgIcon::Exclamation);
        // No is the default button, so pressing Enter without reading does not delete the entry.
        QCOMPARE(ask.defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
        QCOMPARE(f.file(QStringLiteral("panovnici.dat")).size(), 2 * 69);
        QCOMPARE(w->lineList->count(), 19);

        f.env.dialogs.plan(MsgAnswer::Yes);
        w->deleteButton->click();
        // The Slovak entry was the second record, so the file shrinks to the first 69 bytes and
        // the Czech entry stays where it was.
        QCOMPARE(f.file(QStringLiteral("panovnici.dat")).size(), 69);
        QVERIFY(!QFileInfo::exists(f.env.path(QStringLiteral("data/panovnici.bak"))));
        QCOMPARE(w->lineList->count(), 18);
        QCOMPARE(w->lineList->item(14)->text(), QStringLiteral("Václav Havel 1993 - 2003"));
    }
    QCOMPARE(f.env.dialogs.unplanned, 0);
}

// Changing the republic moves the line to the other section of the list, while the record keeps
// its place in the file. The order on screen and the order in the file may therefore differ.
void TestListWindows::changeKeepsRecordAndMovesSection()
{
    Fixture f;
    auto w = f.open<RulersWindow>();
    w->chooseTab(2);
    f.script.steps = {officeEntry("1993", "2003", "Václav Havel"), officeEntry("2003", "", "Václav Klaus")};
    w->newButton->click();
    w->newButton->click();

    select(*w, 14);
    f.script.steps = {[](QDialog& d) {
        auto* dlg = qobject_cast<OfficeEntryDialog*>(&d);
        QVERIFY(dlg);
        // The dialog opens with the stored values without their padding; otherwise the blanks
        // would fill the 60 characters the name box can hold.
        QCOMPARE(dlg->fromYearBox->text(), QStringLiteral("1993"));
        QCOMPARE(dlg->toYearBox->text(), QStringLiteral("2003"));
        QCOMPARE(dlg->nameBox->text(), QStringLiteral("Václav Havel"));
        QVERIFY(dlg->czechOption->isChecked());
        dlg->slovakOption->click();
        dlg->fromYearBox->setText(QStringLiteral("1992"));
        dlg->okButton->click();
    }};
    w->changeButton->click();

    const QStringList l = lines(w->lineList);
    // Havel has left the Czech section, so Klaus moves up to row 14. The line ends in blanks
    // because the empty to-year is shown at its full width of four.
    QCOMPARE(l[14], QStringLiteral("Václav Klaus 2003 -     "));
    QCOMPARE(l[18], QStringLiteral("Václav Havel 1992 - 2003"));
    const QByteArray bytes = f.file(QStringLiteral("panovnici.dat"));
    QCOMPARE(bytes.size(), 2 * 69);
    // The first record still belongs to Havel, now with the year 1992 and kind 1. Klaus is still
    // second, starting at offset 69.
    QCOMPARE(bytes.left(8), QByteArray("19922003"));
    QCOMPARE(bytes[68], '\1');
    QCOMPARE(bytes.mid(69, 8), QByteArray("2003    "));

    // A changed Slovak entry is offered with its choice.
    select(*w, 18);
    f.script.steps = {[](QDialog& d) {
        auto* dlg = qobject_cast<OfficeEntryDialog*>(&d);
        QVERIFY(dlg->slovakOption->isChecked());
        dlg->backButton->click();
    }};
    w->changeButton->click();
    // Leaving through the back button must not rewrite the record, not even in a different form.
    QCOMPARE(f.file(QStringLiteral("panovnici.dat")), bytes);
}

// The same file and dialog as for presidents, but with kinds 2 and 3, 38 built-in lines and a
// question worded for a prime minister.
void TestListWindows::primeMinisterDeleteWording()
{
    Fixture f;
    auto w = f.open<RulersWindow>();
    w->chooseTab(3);
    QCOMPARE(w->listState().listKind, 2);
    f.script.steps = {officeEntry("1993", "1997", "Václav Klaus"),
                      officeEntry("1993", "1994", "Vladimír Mečiar", true)};
    w->newButton->click();
    w->newButton->click();
    QCOMPARE(f.script.shown, QStringList({"Předseda vlády", "Předseda vlády"}));
    // Rows 0 to 37 are built in. The Czech entry takes 38, blank, header and blank take 39 to 41,
    // and the Slovak entry gets 42.
    QCOMPARE(w->lineList->item(38)->text(), QStringLiteral("Václav Klaus 1993 - 1997"));
    QCOMPARE(w->lineList->item(40)->text(), header("Slovenská republika", 49));
    QCOMPARE(w->lineList->item(42)->text(), QStringLiteral("Vladimír Mečiar 1993 - 1994"));
    const QByteArray bytes = f.file(QStringLiteral("panovnici.dat"));
    QCOMPARE(bytes[68], '\2');
    QCOMPARE(bytes[137], '\3');

    // Row 37 is the last built-in line, directly above the first stored entry, so a boundary
    // shifted by one would show here.
    select(*w, 37);
    QVERIFY(!editable(*w));
    select(*w, 38);
    f.env.dialogs.plan(MsgAnswer::Yes);
    w->deleteButton->click();
    QCOMPARE(f.env.dialogs.last().text,
             QStringLiteral("Opravdu chcete Předsedu vlády Václav Klaus odstranit ze seznamu?  "));
    // With the Czech line gone, the Slovak entry moves up from row 42 to 41.
    QCOMPARE(w->lineList->item(41)->text(), QStringLiteral("Vladimír Mečiar 1993 - 1994"));
}

// The number of lines a tab can show is limited by its position map. A new entry is refused when
// the tab is full, before the user is asked to type anything.
void TestListWindows::presidentsRefusedPastPositionMap()
{
    Fixture f;
    // 14 built-in lines, 84 Czech presidents and the Slovak header with its
    // blank lines fill positions 0..100.
    f.writeRecords(QStringLiteral("panovnici.dat"), 84, 0);
    auto w = f.open<RulersWindow>();
    w->chooseTab(2);
    QCOMPARE(w->lineList->count(), 101);
    // Positions 14 to 97 belong to the 84 Czech presidents, so position 97 leads to record 84. The
    // map holds record numbers from 1, not offsets.
    QCOMPARE(w->positionMap().at(97), 84);
    w->newButton->click();
    // No caption was noted, so the entry dialog never opened.
    QVERIFY(f.script.shown.isEmpty());
    QCOMPARE(f.env.dialogs.messages().last(),
             QStringLiteral("Seznam je plný, další údaj se do tohoto okna už nevejde. Údaj nejde uložit."));

    // The prime ministers tab still has room for the Slovak ones.
    w->chooseTab(3);
    f.script.steps = {officeEntry("1993", "1994", "Vladimír Mečiar", true)};
    w->newButton->click();
    // The limit belongs to the tab and not to the file: the 85th record is stored although the
    // presidents tab is full.
    QCOMPARE(f.file(QStringLiteral("panovnici.dat")).size(), 85 * 69);
}

// An empty message column means that the entry has to be accepted. The rows also fix the order of
// the checks: name, from-year, to-year.
void TestListWindows::officeDialogChecks_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    const QString noName = QStringLiteral("Není zadáno žádné jméno. Údaj nejde uložit.");
    const QString badYear = QStringLiteral("Rok není zadán nebo je zadán špatně. Údaj nejde uložit.");
    const QString badEnd = QStringLiteral("Rok ukončení funkce je zadán špatně. Údaj nejde uložit.");
    // All three fields are wrong here, yet only the name may be reported; the user gets one
    // message at a time.
    QTest::newRow("name first, though all is wrong") << "19"
                                                     << "1"
                                                     << "   " << noName;
    QTest::newRow("no from-year") << ""
                                  << "2003"
                                  << "Václav Havel" << badYear;
    QTest::newRow("three-digit from-year") << "199"
                                           << ""
                                           << "Václav Havel" << badYear;
    QTest::newRow("to-year before from-year") << "1993"
                                              << "1992"
                                              << "Václav Havel" << badEnd;
    // Years are compared as numbers: 94 is less than 1993 and is refused. Compared as text, "94"
    // would come after "1993" and pass.
    QTest::newRow("short to-year compares by value") << "1993"
                                                     << "94"
                                                     << "Václav Havel" << badEnd;
    // Equal years are allowed, for someone who took and left the office within one year.
    QTest::newRow("equal years") << "1993"
                                 << "1993"
                                 << "Václav Havel" << QString();
    QTest::newRow("empty to-year") << "1993"
                                   << ""
                                   << "Václav Havel" << QString();
    QTest::newRow("blanks around the name") << "1993"
                                            << "2003"
                                            << "  Václav Havel  " << QString();
}

// Works on the dialog alone, without its list window. The result comes back through the state
// object handed in: entryAccepted is set there when the checks pass.
void TestListWindows::officeDialogChecks()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, name);
    QFETCH(QString, message);
    Fixture f;
    ReferenceListState list;
    list.listKind = 0;
    OfficeEntryDialog d(f.lists(), list, f.listFile("panovnici.dat"));
    d.fromYearBox->setText(from);
    d.toYearBox->setText(to);
    d.nameBox->setText(name);
    // Enter in a box confirms, as OK does.
    d.show();
    QTest::keyClick(d.nameBox, Qt::Key_Return);
    if (message.isEmpty()) {
        QVERIFY(f.env.dialogs.requests.isEmpty());
        QVERIFY(list.entryAccepted);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const OfficeRecord r = d.record();
        // record() returns the name without its outer blanks, also in the row that typed them.
        QCOMPARE(r.HolderName, QStringLiteral("Václav Havel"));
        QCOMPARE(r.From, from);
        QCOMPARE(r.To, to);
        QCOMPARE(r.Kind, quint8(0));
    } else {
        // Exactly one message is expected, so a dialog that went on checking after the first
        // problem would fail here.
        QCOMPARE(f.env.dialogs.messages(), QStringList{message});
        QCOMPARE(f.env.dialogs.last().buttons, MsgButtons::Ok);
        QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Information);
        QVERIFY(!list.entryAccepted);
        // The input stays for the user to mend.
        QCOMPARE(d.nameBox->text(), name);
        QCOMPARE(d.fromYearBox->text(), from);
    }
}

// Each number is the kind the list stores. The republic choice is offered for 0 and 2 only, where
// the next number, 1 or 3, stands for the Slovak entries.
void TestListWindows::officeDialogCaptions_data()
{
    QTest::addColumn<int>("listKind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("republicChoice");
    QTest::newRow("presidents") << 0 << "Prezident republiky" << true;
    QTest::newRow("prime ministers") << 2 << "Předseda vlády" << true;
    QTest::newRow("UN") << 5 << "Generální tajemník OSN" << false;
    QTest::newRow("NATO") << 6 << "Generální tajemník NATO" << false;
    QTest::newRow("USA") << 8 << "Prezident USA" << false;
    QTest::newRow("popes") << 9 << "Papež" << false;
}

void TestListWindows::officeDialogCaptions()
{
    QFETCH(int, listKind);
    QFETCH(QString, caption);
    QFETCH(bool, republicChoice);
    Fixture f;
    ReferenceListState list;
    list.listKind = listKind;
    OfficeEntryDialog d(f.lists(), list, f.listFile("panovnici.dat"));
    QCOMPARE(d.objectName(), QStringLiteral("Form12"));
    QCOMPARE(d.windowTitle(), caption);
    // The dialog is not on screen, so isVisible() would be false in every case. isVisibleTo() asks
    // whether the frame would appear along with the dialog.
    QCOMPARE(d.republicFrame->isVisibleTo(&d), republicChoice);
    QVERIFY(d.czechOption->isChecked());
    QCOMPARE(d.fieldCaptions[2]->text(), QStringLiteral("Jméno a příjmení"));
    // The box takes no more than the 60 characters the record has room for, so a typed name is not
    // cut when stored.
    QCOMPARE(d.nameBox->maxLength(), 60);

    // The stored Kind: the list's own, +1 for a Slovak entry where offered.
    d.fromYearBox->setText(QStringLiteral("2004"));
    d.nameBox->setText(QStringLiteral("Někdo"));
    d.slovakOption->setChecked(true);
    // The Slovak option is checked even where it is hidden, and must then have no effect. Counted
    // in for the UN list, it would turn kind 5 into 6, which is a NATO entry.
    QCOMPARE(int(d.record().Kind), listKind + (republicChoice ? 1 : 0));
}

// Keys are sent one by one here, because the filter under test acts on typing. The other tests use
// setText() and so can also put in years the user could hardly type.
void TestListWindows::yearBoxesTakeDigitsOnly()
{
    Fixture f;
    ReferenceListState list;
    OfficeEntryDialog office(f.lists(), list, f.listFile("panovnici.dat"));
    QTest::keyClicks(office.fromYearBox, QStringLiteral("1a9 9-3x5"));
    // The digits typed are 1, 9, 9, 3 and 5. The fifth finds the box full and is dropped.
    QCOMPARE(office.fromYearBox->text(), QStringLiteral("1993"));
    QTest::keyClick(office.fromYearBox, Qt::Key_Backspace);
    // The filter on the keys must still let editing keys such as Backspace through.
    QCOMPARE(office.fromYearBox->text(), QStringLiteral("199"));
    QTest::keyClicks(office.toYearBox, QStringLiteral("ab20+0 4"));
    QCOMPARE(office.toYearBox->text(), QStringLiteral("2004"));
    QTest::keyClicks(office.nameBox, QStringLiteral("Jan 2."));
    // The name box takes digits, blanks and full stops, as names like "Jan Pavel II." need.
    QCOMPARE(office.nameBox->text(), QStringLiteral("Jan 2."));

    LaureateEntryDialog laureate(f.lists(), list, f.listFile("nobel.dat"));
    QTest::keyClicks(laureate.yearBox, QStringLiteral("x2y0 0z45"));
    QCOMPARE(laureate.yearBox->text(), QStringLiteral("2004"));
    QCOMPARE(laureate.laureatesBox->maxLength(), 100);
}

// Covers two ways an entry can come to nothing: the back button, and an OK that the checks refuse.
// In both the list keeps its six built-in UN lines and the file stays empty.
void TestListWindows::backChangesNothing()
{
    Fixture f;
    auto w = f.open<LeadersWindow>();
    f.script.steps = {[](QDialog& d) {
        auto* dlg = qobject_cast<OfficeEntryDialog*>(&d);
        dlg->fromYearBox->setText(QStringLiteral("1997"));
        dlg->nameBox->setText(QStringLiteral("Kofi Annan"));
        dlg->backButton->click();
    }};
    w->newButton->click();
    QCOMPARE(w->lineList->count(), 6);
    QCOMPARE(f.file(QStringLiteral("osn.dat")).size(), 0);
    // A refused entry changes nothing either.
    f.script.steps = {officeEntry("97", "", "Kofi Annan")};
    // The step ends with the dialog neither accepted nor closed. The window must go by the
    // accepted flag and not store merely because the dialog has returned.
    w->newButton->click();
    QCOMPARE(f.env.dialogs.messages(),
             QStringList{QStringLiteral("Rok není zadán nebo je zadán špatně. Údaj nejde uložit.")});
    QCOMPARE(f.file(QStringLiteral("osn.dat")).size(), 0);
}

// The order of the checks differs from the office dialog: discipline, then name, then year. Its
// message texts also differ slightly, down to the punctuation, and are compared exactly.
void TestListWindows::laureateDialogChecks_data()
{
    QTest::addColumn<int>("discipline");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString noDiscipline = QStringLiteral("Není zadána, v jakém oboru byla cena udělana. Údaj nejde uložit");
    const QString noName = QStringLiteral("Není zadáno žádné jméno. Údaj nejde uložit");
    const QString badYear = QStringLiteral("Rok není zadán nebo je zadán špatně . Údaj nejde uložit");
    // Discipline 0 means that no option is clicked, so the dialog keeps the state it opened with.
    QTest::newRow("discipline first") << 0 << ""
                                      << "" << noDiscipline;
    QTest::newRow("then the name") << 3 << "04"
                                   << "  " << noName;
    QTest::newRow("then the year") << 3 << "204"
                                   << "Linda Bucková" << badYear;
    QTest::newRow("no year") << 6 << ""
                             << "Finn Kydland" << badYear;
    QTest::newRow("accepted") << 5 << "2004"
                              << " Wangari Maathaiová " << QString();
}

// As with the office dialog, acceptance is reported through the state object passed in, and
// record() gives the trimmed values.
void TestListWindows::laureateDialogChecks()
{
    QFETCH(int, discipline);
    QFETCH(QString, year);
    QFETCH(QString, name);
    QFETCH(QString, message);
    Fixture f;
    ReferenceListState list;
    LaureateEntryDialog d(f.lists(), list, f.listFile("nobel.dat"));
    QCOMPARE(d.objectName(), QStringLiteral("Form14"));
    QCOMPARE(d.windowTitle(), QStringLiteral(" Přidat - editovat nositle Nobelovy ceny"));
    // In a new entry the hidden option 0 is checked and stands for no choice. chosenDiscipline()
    // already gives 1 at this point, so its value alone does not show that the user has chosen.
    QCOMPARE(d.chosenDiscipline(), 1);
    QVERIFY(d.disciplineOptions[0]->isChecked());
    QVERIFY(!d.disciplineOptions[0]->isVisibleTo(&d));
    QCOMPARE(d.disciplineOptions[5]->text(), QStringLiteral("Nobelova cena za mír"));
    if (discipline > 0)
        d.disciplineOptions[discipline]->click();
    d.yearBox->setText(year);
    d.laureatesBox->setText(name);
    d.okButton->click();
    if (message.isEmpty()) {
        QVERIFY(list.entryAccepted);
        QVERIFY(f.env.dialogs.requests.isEmpty());
        // The name was typed with a blank on either side and must be stored without them.
        const LaureateRecord r = d.record();
        QCOMPARE(r.Discipline, quint8(discipline));
        QCOMPARE(r.Laureates, QStringLiteral("Wangari Maathaiová"));
        QCOMPARE(r.Year, year);
    } else {
        QVERIFY(!list.entryAccepted);
        QCOMPARE(f.env.dialogs.messages(), QStringList{message});
        QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Information);
    }
}

// Tab t shows discipline t + 1. Economics has only 35 built-in lines and the other five have 103
// each, so the first free row depends on the tab.
void TestListWindows::nobelWindowOpens()
{
    Fixture f;
    auto w = f.open<NobelWindow>();
    QCOMPARE(w->objectName(), QStringLiteral("Form2"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Nositelé Nobelovy ceny"));
    const QStringList captions{"   Fyzika   ",     "   Chemie   ",    "   Medicína   ",
                               "   Literatura   ", "   Cena míru   ", "   Ekonomika   "};
    QCOMPARE(w->tabStrip->count(), 6);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(w->tabStrip->tabText(i), captions[i]);
    QCOMPARE(w->listState().discipline, 1);
    QCOMPARE(w->lineList->count(), 103);
    // The blank at the end belongs to the built-in line; the texts are compared exactly.
    QCOMPARE(w->lineList->item(0)->text(), QStringLiteral("1901 Wilhelm Conrad Röntgen "));
    QCOMPARE(w->lineList->currentRow(), 102);
    QVERIFY(w->newButton->isEnabled());
    QVERIFY(!editable(*w));
    const QList<int> sizes{103, 103, 103, 103, 103, 35};
    for (int t = 0; t < 6; ++t) {
        w->chooseTab(t);
        QCOMPARE(w->listState().discipline, t + 1);
        QCOMPARE(w->lineList->count(), sizes[t]);
        QVERIFY(w->newButton->isEnabled());
        QVERIFY(!editable(*w));
    }
}

// The dialog lets the user pick another discipline than the open tab. The entry is stored, but the
// physics list keeps its 103 lines and nothing in it becomes editable.
void TestListWindows::nobelEntryOfAnotherDiscipline()
{
    Fixture f;
    auto w = f.open<NobelWindow>();
    f.script.steps = {laureateEntry("2004", "Aaron Ciechanover, Avram Hershko, Irwin Rose", 2)};
    w->newButton->click();
    QCOMPARE(f.script.shown, QStringList{QStringLiteral(" Přidat - editovat nositle Nobelovy ceny")});
    QCOMPARE(w->lineList->count(), 103);
    QVERIFY(!editable(*w));
    const QByteArray bytes = f.file(QStringLiteral("nobel.dat"));
    QCOMPARE(bytes.size(), 105);
    // The discipline is the last byte of the 105-byte record, at offset 104.
    QCOMPARE(bytes[104], '\2');

    w->chooseTab(1);
    QCOMPARE(w->lineList->count(), 104);
    QCOMPARE(w->lineList->item(103)->text(), QStringLiteral("2004 Aaron Ciechanover, Avram Hershko, Irwin Rose"));
    // Choosing the chemistry tab selects its last line, row 103, which is the stored entry. Row
    // 102 above it is built in and has to stay locked.
    QVERIFY(editable(*w));
    select(*w, 102);
    QVERIFY(!editable(*w));
}

// Stored entries are not sorted in by year: 1960 goes below the built-in line for 2003. What may
// be changed follows from the row and not from the year.
void TestListWindows::economicsEntryBefore1969()
{
    Fixture f;
    auto w = f.open<NobelWindow>();
    w->chooseTab(5);
    f.script.steps = {laureateEntry("1960", "Někdo dříve", 6)};
    w->newButton->click();
    QCOMPARE(w->lineList->count(), 36);
    QCOMPARE(w->lineList->item(34)->text(), QStringLiteral("2003 Robert Engle, Clive Granger"));
    QCOMPARE(w->lineList->item(35)->text(), QStringLiteral("1960 Někdo dříve"));
    QCOMPARE(w->lineList->currentRow(), 35);
    QVERIFY(editable(*w));
    select(*w, 34);
    QVERIFY(!editable(*w));
    select(*w, 0);
    QVERIFY(!editable(*w));
}

// The three records lie in the file as physics, literature, physics, so the second physics line
// belongs to record 3. Changing and deleting must go through the position map to hit the right
// one.
void TestListWindows::nobelChangeAndDelete()
{
    Fixture f;
    auto w = f.open<NobelWindow>();
    f.script.steps = {laureateEntry("2004", "David Gross, David Politzer, Frank Wilczek", 1),
                      laureateEntry("2004", "Elfriede Jelineková", 4),
                      laureateEntry("2005", "Roy J. Glauber, John L. Hall, Theodor W. Hänsch", 1)};
    for (int i = 0; i < 3; ++i)
        w->newButton->click();
    // The physics tab shows two of the three entries: 103 built-in lines plus 2.
    QCOMPARE(w->lineList->count(), 105);
    QCOMPARE(f.file(QStringLiteral("nobel.dat")).size(), 3 * 105);

    // A change keeps the record's place; a new discipline moves it to its tab.
    select(*w, 103);
    f.script.steps = {[](QDialog& d) {
        auto* dlg = qobject_cast<LaureateEntryDialog*>(&d);
        QCOMPARE(dlg->yearBox->text(), QStringLiteral("2004"));
        QCOMPARE(dlg->laureatesBox->text(), QStringLiteral("David Gross, David Politzer, Frank Wilczek"));
        QVERIFY(dlg->disciplineOptions[1]->isChecked());
        QCOMPARE(dlg->chosenDiscipline(), 1);
        // The new discipline takes the first entry off this tab, so row 103 now shows the third
        // record.
        dlg->disciplineOptions[2]->click();
        dlg->okButton->click();
    }};
    w->changeButton->click();
    QCOMPARE(w->lineList->count(), 104);
    QCOMPARE(w->lineList->item(103)->text(), QStringLiteral("2005 Roy J. Glauber, John L. Hall, Theodor W. Hänsch"));
    QCOMPARE(f.file(QStringLiteral("nobel.dat"))[104], '\2');

    select(*w, 103);
    f.env.dialogs.plan(MsgAnswer::Yes);
    // Row 103 now stands for record 3. Deleting by the line's place among the visible entries
    // would remove record 1 instead.
    w->deleteButton->click();
    QCOMPARE(f.env.dialogs.last().text,
             QStringLiteral("Opravdu chcete Roy J. Glauber, John L. Hall, Theodor W. Hänsch odstranit ze seznamu?  "));
    QCOMPARE(f.env.dialogs.last().defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
    QCOMPARE(w->lineList->count(), 103);
    const QByteArray bytes = f.file(QStringLiteral("nobel.dat"));
    QCOMPARE(bytes.size(), 2 * 105);
    // The two remaining records end at offsets 104 and 105 + 104 = 209. Their disciplines, 2 and
    // 4, show that the first two records were kept in order.
    QCOMPARE(bytes[104], '\2');
    QCOMPARE(bytes[209], '\4');
    w->chooseTab(3);
    QCOMPARE(w->lineList->item(103)->text(), QStringLiteral("2004 Elfriede Jelineková"));
}

// Four tabs with the kinds 5 to 8. The USSR tab, index 2, is the only one without a button for new
// entries.
void TestListWindows::leadersTabs()
{
    Fixture f;
    auto w = f.open<LeadersWindow>();
    QCOMPARE(w->objectName(), QStringLiteral("Form9"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Generální tajemníci světových organizací a prezidenti států"));
    const QStringList captions{"    OSN    ", "    NATO    ", "    SSSR    ", "    USA    "};
    const QList<int> kinds{5, 6, 7, 8};
    const QList<int> sizes{6, 9, 26, 44};
    for (int t = 0; t < 4; ++t) {
        QCOMPARE(w->tabStrip->tabText(t), captions[t]);
        w->chooseTab(t);
        QCOMPARE(w->listState().listKind, kinds[t]);
        QCOMPARE(w->lineList->count(), sizes[t]);
        QCOMPARE(w->newButton->isEnabled(), t != 2);
        QVERIFY(!editable(*w));
    }
    // The USSR tab: nothing to add, change or delete on any line.
    w->chooseTab(2);
    // The rows include the first and the last of the 26 lines, so neither end of the list may
    // become editable.
    for (int row : {0, 1, 14, 25}) {
        select(*w, row);
        QVERIFY(!w->newButton->isEnabled() && !editable(*w));
    }
    // A new US president goes below the 44 built-in lines.
    w->chooseTab(3);
    f.script.steps = {officeEntry("2001", "2009", "George Walker Bush")};
    w->newButton->click();
    QCOMPARE(f.script.shown, QStringList{QStringLiteral("Prezident USA")});
    // Office lines on this tab start with the years, unlike those of the presidents tab, where the
    // name comes first.
    QCOMPARE(w->lineList->item(44)->text(), QStringLiteral("2001 - 2009   George Walker Bush"));
    QVERIFY(editable(*w));
    select(*w, 43);
    QVERIFY(!editable(*w));
}

// An empty to-year is valid and stands for someone still in office. It is stored as four blanks
// and keeps its width in the shown line.
void TestListWindows::unEntryWithEmptyToYear()
{
    Fixture f;
    auto w = f.open<LeadersWindow>();
    QVERIFY(w->newButton->isEnabled());
    f.script.steps = {[](QDialog& d) {
        auto* dlg = qobject_cast<OfficeEntryDialog*>(&d);
        QVERIFY(!dlg->republicFrame->isVisibleTo(dlg));
        dlg->fromYearBox->setText(QStringLiteral("1997"));
        dlg->nameBox->setText(QStringLiteral("Kofi Annan"));
        dlg->okButton->click();
    }};
    w->newButton->click();
    QCOMPARE(f.script.shown, QStringList{QStringLiteral("Generální tajemník OSN")});
    // Four blanks stand for the padded to-year and seven separate it from the name, so the names
    // stay in one column whether or not the year is known.
    QCOMPARE(w->lineList->item(6)->text(),
             QStringLiteral("1997 - ") + QString(4 + 7, u' ') + QStringLiteral("Kofi Annan"));
    // The six built-in lines take positions 0 to 5, so position 6 leads to the first record.
    QCOMPARE(w->positionMap().at(6), 1);
    const QByteArray bytes = f.file(QStringLiteral("osn.dat"));
    QCOMPARE(bytes.left(8), QByteArray("1997    "));
    QCOMPARE(bytes[68], '\5');
}

// The UN, NATO and USA tabs share one file, and each must show only the records of its own kind.
void TestListWindows::natoEntryOnNatoTabOnly()
{
    Fixture f;
    auto w = f.open<LeadersWindow>();
    f.script.steps = {officeEntry("1997", "2006", "Kofi Annan")};
    w->newButton->click();
    w->chooseTab(1);
    f.script.steps = {officeEntry("1999", "2003", "George Robertson")};
    w->newButton->click();
    QCOMPARE(f.script.shown.last(), QStringLiteral("Generální tajemník NATO"));
    QCOMPARE(w->lineList->count(), 10);
    QCOMPARE(w->lineList->item(9)->text(), QStringLiteral("1999 - 2003    George Robertson"));
    // Row 9 is the first stored line of the NATO tab but belongs to record 2, because record 1 is
    // the UN entry. Here the row alone would give the wrong record.
    QCOMPARE(w->positionMap().at(9), 2);

    for (int t : {0, 3}) {
        w->chooseTab(t);
        QVERIFY(!lines(w->lineList).join(u'|').contains(QStringLiteral("Robertson")));
    }
    w->chooseTab(0);
    QCOMPARE(w->lineList->count(), 7);
    // The second record's kind, at offset 69 + 68 = 137, is 6 for NATO.
    QCOMPARE(f.file(QStringLiteral("osn.dat"))[137], '\6');
}

// This window has no tabs, its years are written without blanks around the dash, and its position
// map reaches further than that of the presidents.
void TestListWindows::popesEntryAndFullList()
{
    Fixture f;
    {
        auto w = f.open<PopesWindow>();
        QCOMPARE(w->objectName(), QStringLiteral("Form19"));
        QCOMPARE(w->windowTitle(), QStringLiteral(" Seznam papežů"));
        // The tab strip is a null pointer here. Code that works with any of the four windows has
        // to test it before use.
        QVERIFY(!w->tabStrip);
        QCOMPARE(w->listState().listKind, 9);
        QCOMPARE(w->lineList->count(), 351);
        QVERIFY(w->newButton->isEnabled());
        QVERIFY(!editable(*w));
        f.script.steps = {officeEntry("1978", "", "Jan Pavel II.")};
        w->newButton->click();
        QCOMPARE(f.script.shown, QStringList{QStringLiteral("Papež")});
        QCOMPARE(w->lineList->item(351)->text(), QStringLiteral("Jan Pavel II. 1978-    "));
        QVERIFY(editable(*w));
        select(*w, 350);
        QVERIFY(!editable(*w));
    }
    {
        // 150 entries reach the last position, 500; a 151st is refused.
        f.writeRecords(QStringLiteral("papez.dat"), 150, 9);
        auto w = f.open<PopesWindow>();
        // 351 built-in lines and 150 entries make 501 lines, positions 0 to 500. The last position
        // leads to record 150.
        QCOMPARE(w->lineList->count(), 501);
        QCOMPARE(w->positionMap().at(500), 150);
        QVERIFY(editable(*w));
        // The script belongs to the fixture and still holds the caption from the first block, so
        // it is cleared before checking that no dialog opens.
        f.script.shown.clear();
        w->newButton->click();
        QVERIFY(f.script.shown.isEmpty());
        QVERIFY(f.env.dialogs.messages().last().startsWith(QStringLiteral("Seznam je plný")));
        QCOMPARE(f.file(QStringLiteral("papez.dat")).size(), 150 * 69);
    }
}

// Every list refuses, in its entry dialog and before anything is stored, a
// character its file cannot hold: the message names the file, the entry, the
// field and the character; the dialog stays open with the input, the file
// keeps every byte; the corrected entry is then stored.
void TestListWindows::unwritableCharacterIsRefusedInTheDialog_data()
{
    QTest::addColumn<ReferenceListWindow>("window");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("change"); // change the entry already there, else a new one
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("named"); // the character as the message names it
    // Both ø and the later å are beyond the code page, but the message names only the first one
    // found.
    const QString o = QStringLiteral("znak „ø“ (U+00F8)");
    QTest::newRow("presidents, new") << ReferenceListWindow::Rulers << 2 << "panovnici.dat" << false << "Bjørn Åsgård"
                                     << o;
    QTest::newRow("prime ministers, change")
        << ReferenceListWindow::Rulers << 3 << "panovnici.dat" << true << "Bjørn Åsgård" << o;
    QTest::newRow("Nobel, new") << ReferenceListWindow::Nobel << 0 << "nobel.dat" << false << "Bjørn Åsgård" << o;
    QTest::newRow("Nobel, change") << ReferenceListWindow::Nobel << 0 << "nobel.dat" << true << "Bjørn Åsgård" << o;
    QTest::newRow("UN, new") << ReferenceListWindow::Leaders << 0 << "osn.dat" << false << "Bjørn Åsgård" << o;
    // A character outside the basic plane takes two UTF-16 units. It is tried on a change here and
    // must be reported as one character with its full number.
    QTest::newRow("USA, change, beyond the basic plane")
        << ReferenceListWindow::Leaders << 3 << "osn.dat" << true << "Usměvavý 😀 prezident"
        << "znak „😀“ (U+1F600)";
    QTest::newRow("popes, new") << ReferenceListWindow::Popes << 0 << "papez.dat" << false << "Li 李"
                                << "znak „李“ (U+674E)";
}

// One test body serves both kinds of dialog. It enters a bad name, confirms, checks that nothing
// was stored, corrects the name in the same open dialog and confirms again.
void TestListWindows::unwritableCharacterIsRefusedInTheDialog()
{
    QFETCH(ReferenceListWindow, window);
    QFETCH(int, tab);
    QFETCH(QString, fileName);
    QFETCH(bool, change);
    QFETCH(QString, name);
    QFETCH(QString, named);
    Fixture f;
    std::unique_ptr<QDialog> d = createReferenceListWindow(window, f.lists(), nullptr);
    // The entry function returns a QDialog. The cast is valid because the windows it creates
    // derive from ReferenceListWindowBase.
    auto* w = static_cast<ReferenceListWindowBase*>(d.get());
    // These windows do not come from open(), so the script has to be attached by hand before the
    // first button is pressed.
    w->setModalRunner([&f](QDialog& dialog) { f.script(dialog); });
    w->chooseTab(tab);
    const bool nobel = window == ReferenceListWindow::Nobel;
    // One entry is there before.
    f.script.steps = {nobel ? laureateEntry("2004", "Elfriede Jelineková", tab + 1)
                            : officeEntry("2004", "", "Jan Novák")};
    w->newButton->click();
    const QByteArray before = f.file(fileName);
    QCOMPARE(before.size(), nobel ? 105 : 69);
    const QStringList linesBefore = lines(w->lineList);

    // The message is built in full, with the path in the platform's own notation, so that the
    // file, entry, field and character are all checked at once.
    const QString message = QStringLiteral("Soubor ")
        + QDir::toNativeSeparators(f.env.path(QStringLiteral("data/") + fileName))
        + QStringLiteral(" nejde uložit: u záznamu „") + name + QStringLiteral("“ obsahuje pole „Jméno a příjmení“ ")
        + named
        + QStringLiteral(", který kódování Windows-1250 nezná.\nOpravte prosím tento údaj. Původní soubor zůstal "
                         "beze změny.");
    const QString corrected = QStringLiteral("Bjorn Asgard");
    f.script.steps = {[&](QDialog& dialog) {
        // Both entry dialogs use the object names "Text1" for the first year, "Text3" for the name
        // and "CommOK" for the OK button, so one step can serve either.
        auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("Text3"));
        box->setText(name);
        // A changed entry arrives with its year and discipline filled in. A new one needs them
        // here, or those checks would refuse it before the character is looked at.
        if (!change)
            dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("2005"));
        if (nobel && !change)
            qobject_cast<LaureateEntryDialog*>(&dialog)->disciplineOptions[tab + 1]->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("CommOK"))->click();
        QCOMPARE(f.env.dialogs.messages(), QStringList{message});
        QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Exclamation);
        QVERIFY(!w->listState().entryAccepted);
        // 0 is the result of a dialog that has not been accepted. The input has to be still in the
        // box and the file unchanged, so the user can go on from there.
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(box->text(), name);
        QCOMPARE(f.file(fileName), before);
        // The user corrects the name and confirms.
        box->setText(corrected);
        dialog.findChild<QPushButton*>(QStringLiteral("CommOK"))->click();
        QVERIFY(w->listState().entryAccepted);
    }};
    if (change) {
        const QString seeded = nobel ? QStringLiteral("Jelineková") : QStringLiteral("Jan Novák");
        int row = 0;
        // Looks for the line of the entry stored above. Its row differs from tab to tab, with the
        // number of built-in lines and, for prime ministers, the Slovak header below it.
        while (row < linesBefore.size() && !linesBefore[row].contains(seeded))
            ++row;
        select(*w, row);
        w->changeButton->click();
    } else {
        w->newButton->click();
    }
    // Shows that the step really ran. Had the dialog not opened, the checks inside the step would
    // have been skipped without a failure.
    QVERIFY(f.script.steps.isEmpty());
    QCOMPARE(f.env.dialogs.messages().size(), 1);
    const QByteArray after = f.file(fileName);
    // A change leaves one record and a new entry makes two, each 69 or 105 bytes long.
    QCOMPARE(after.size(), (change ? 1 : 2) * (nobel ? 105 : 69));
    QVERIFY(after.contains("Bjorn Asgard"));
    // Encoders commonly put a question mark in place of a character they cannot write. None may be
    // in the file.
    QVERIFY(!after.contains('?'));
    QVERIFY(lines(w->lineList).join(u'|').contains(corrected));
}

// The discipline and the republic are what the options show, however they
// were chosen: setChecked and toggle (what an assistive technology does)
// store the same as a click.
void TestListWindows::optionsFollowTheirState_data()
{
    QTest::addColumn<bool>("nobel");
    QTest::addColumn<bool>("change"); // of an entry stored as discipline 1, or as a Slovak president
    QTest::addColumn<bool>("toggle"); // toggle(), else setChecked(true)
    QTest::addColumn<int>("option");  // discipline 1..6; 1 Czech, 2 Slovak
    QTest::addColumn<int>("stored");  // the byte stored last in the record
    QTest::newRow("literature set checked") << true << false << false << 4 << 4;
    QTest::newRow("economics toggled") << true << false << true << 6 << 6;
    QTest::newRow("physics changed to literature") << true << true << false << 4 << 4;
    QTest::newRow("physics changed to peace, toggled") << true << true << true << 5 << 5;
    // For the republic, the option number and the stored byte differ: Czech is option 1 and stored
    // as 0, Slovak is option 2 and stored as 1.
    QTest::newRow("Slovak set checked") << false << false << false << 2 << 1;
    QTest::newRow("Slovak toggled") << false << false << true << 2 << 1;
    QTest::newRow("Slovak changed to Czech, toggled") << false << true << true << 1 << 0;
}

// Opens the real window, chooses an option without a click and compares the last byte of the
// record. A dialog that noted the choice only on clicks would store the old value.
void TestListWindows::optionsFollowTheirState()
{
    QFETCH(bool, nobel);
    QFETCH(bool, change);
    QFETCH(bool, toggle);
    QFETCH(int, option);
    QFETCH(int, stored);
    Fixture f;
    std::unique_ptr<QDialog> d =
        createReferenceListWindow(nobel ? ReferenceListWindow::Nobel : ReferenceListWindow::Rulers, f.lists(), nullptr);
    auto* w = static_cast<ReferenceListWindowBase*>(d.get());
    w->setModalRunner([&f](QDialog& dialog) { f.script(dialog); });
    // The Nobel window already opens on physics, the discipline of the seeded entry. The rulers
    // window has to be moved to the presidents tab first.
    if (!nobel)
        w->chooseTab(2);
    const QString file = nobel ? QStringLiteral("nobel.dat") : QStringLiteral("panovnici.dat");
    if (change) {
        f.script.steps = {nobel ? laureateEntry("2004", "David Gross", 1)
                                : officeEntry("1993", "1998", "Michal Kováč", true)};
        w->newButton->click();
        QCOMPARE(f.file(file).size(), nobel ? 105 : 69);
    }
    f.script.steps = {[&](QDialog& dialog) {
        QAbstractButton* chosen = nullptr;
        if (auto* laureate = qobject_cast<LaureateEntryDialog*>(&dialog)) {
            chosen = laureate->disciplineOptions[option];
        } else {
            auto* office = qobject_cast<OfficeEntryDialog*>(&dialog);
            QVERIFY(office);
            chosen = option == 2 ? office->slovakOption : office->czechOption;
        }
        // The option must be off beforehand, or setting it would change nothing and the test would
        // prove nothing.
        QVERIFY(!chosen->isChecked());
        if (toggle)
            chosen->toggle();
        else
            chosen->setChecked(true);
        QVERIFY(chosen->isChecked());
        if (auto* laureate = qobject_cast<LaureateEntryDialog*>(&dialog))
            QCOMPARE(laureate->chosenDiscipline(), option);
        // In a change the dialog is already filled in; only a new entry needs a year and a name to
        // pass the checks.
        if (!change) {
            dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("2004"));
            dialog.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("Někdo"));
        }
        dialog.findChild<QPushButton*>(QStringLiteral("CommOK"))->click();
    }};
    if (change) {
        // The seeded entry is the last line in both windows: below the built-in physics lines, or
        // in the Slovak section at the end of the presidents.
        select(*w, w->lineList->count() - 1);
        w->changeButton->click();
    } else {
        w->newButton->click();
    }
    QVERIFY(f.script.steps.isEmpty());
    QVERIFY(f.env.dialogs.requests.isEmpty());
    const QByteArray bytes = f.file(file);
    const int length = nobel ? 105 : 69;
    // A new entry and a changed one both leave exactly one record, so its last byte is also the
    // last of the file.
    QCOMPARE(bytes.size(), length);
    QCOMPARE(int(quint8(bytes[length - 1])), stored);
}

// Tries both kinds of failure through the window: a folder where no file can be made while adding,
// and a foreign write lock while deleting. Each time the list has to keep showing what the file
// holds.
void TestListWindows::failedWriteKeepsListAndSaysWhy()
{
    Fixture f;
    auto w = f.open<LeadersWindow>();
    f.script.steps = {officeEntry("1997", "2006", "Kofi Annan")};
    w->newButton->click();
    const QByteArray before = f.file(QStringLiteral("osn.dat"));

    f.script.steps = {officeEntry("2007", "2016", "Pan Ki-mun")};
    {
        NoNewFiles noRoom; // no file can be made in the folder
        w->newButton->click();
    }
    // Six built-in UN lines and the one entry stored earlier; the entry that could not be written
    // must not appear.
    QCOMPARE(w->lineList->count(), 7);
    QCOMPARE(f.file(QStringLiteral("osn.dat")), before);
    const auto& m = f.env.dialogs.last();
    QVERIFY2(m.text.contains(QStringLiteral("se nepodařilo uložit")), qPrintable(m.text));
    QCOMPARE(m.icon, MsgIcon::Critical);

    select(*w, 6);
    // The question comes before the attempt to write, so the user has already said yes when the
    // lock stops the delete.
    f.env.dialogs.plan(MsgAnswer::Yes);
    {
        // Another program writes the list all the while.
        FileWriteLock other(f.env.path(QStringLiteral("data/osn.dat")));
        QVERIFY(other.acquire());
        w->deleteButton->click();
    }
    QCOMPARE(w->lineList->count(), 7);
    QCOMPARE(f.file(QStringLiteral("osn.dat")), before);
}

// A folder in place of the list file makes reading fail. The window still opens with its 351
// built-in lines and reports the problem once.
void TestListWindows::unreadableFileIsReportedAndKept()
{
    Fixture f;
    QVERIFY(QDir(f.env.path(QStringLiteral("data"))).mkdir(QStringLiteral("papez.dat")));
    auto w = f.open<PopesWindow>();
    QCOMPARE(f.env.dialogs.messages().size(), 1);
    QVERIFY(f.env.dialogs.messages().first().contains(QStringLiteral("nejde přečíst")));
    QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Critical);
    QCOMPARE(w->lineList->count(), 351);

    w->newButton->click();
    // The new entry is refused before the dialog opens, so nobody types in data that could not be
    // stored.
    QVERIFY(f.script.shown.isEmpty());
    QVERIFY(f.env.dialogs.messages().last().contains(QStringLiteral("nejde měnit")));
    QVERIFY(QFileInfo(f.env.path(QStringLiteral("data/papez.dat"))).isDir());
}

// A data folder that does not exist is no error for the user: it is created without a message and
// the first entry can be stored at once.
void TestListWindows::missingDataFolderIsCreated()
{
    Fixture f;
    QVERIFY(QDir(f.env.path(QStringLiteral("data"))).removeRecursively());
    auto w = f.open<NobelWindow>();
    QVERIFY(f.env.dialogs.requests.isEmpty());
    f.script.steps = {laureateEntry("2004", "David Gross", 1)};
    w->newButton->click();
    QCOMPARE(f.file(QStringLiteral("nobel.dat")).size(), 105);
}

// The texts are compared letter by letter, including the blanks at the start and end and the
// places where two sentences join without one. The paragraph about fixed data is common to all of
// them.
void TestListWindows::helpTexts_data()
{
    QTest::addColumn<ReferenceListWindow>("window");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("text");
    const QString fixed = QStringLiteral(
        "Tato data jsou pevně dána v programu a případné změny jsou možné jenom na úrovni programování. ");
    const QString rulers =
        QStringLiteral(" Program ALMANOR... neumožňuje přidávat nebo editovat sekci Panovníci nebo Naše královny. ")
        + fixed;
    const QString addOffice = QStringLiteral(" Nové osobnosti je možno přidat a také je editovat. ");
    // Rulers and queens share one text, as do the Nobel tabs tried below; the other tabs have
    // their own.
    QTest::newRow("rulers") << ReferenceListWindow::Rulers << 0 << rulers;
    QTest::newRow("queens") << ReferenceListWindow::Rulers << 1 << rulers;
    QTest::newRow("presidents")
        << ReferenceListWindow::Rulers << 2
        << QStringLiteral(" Program ALMANOR... umožňuje editaci osobností, ale ne před datem 1993.") + fixed
            + QStringLiteral(
                " Nové prezidenty je možno přidávat. Je třeba rozlišit pouze, jedná li se o hlavu státu ČR nebo SR. ");
    QTest::newRow("prime ministers") << ReferenceListWindow::Rulers << 3
                                     << QStringLiteral(
                                            " Program ALMANOR... umožňuje editaci osobností, ale ne před datem 1993.")
            + fixed
            + QStringLiteral(" Nové předsedy vlády je možno přidávat. Je třeba rozlišit pouze, jedná li se o politika "
                             "z ČR nebo SR. ");
    const QString nobel = QStringLiteral(" Program ALMANOR... umožňuje editaci osobností, ale ne před datem 2003.")
        + fixed
        + QStringLiteral(" Nové laureáty je možno přidávat a data editovat. Je třeba pouze rozlišit, v jakém oboru "
                         "byla Nobelova cena udělana. ");
    QTest::newRow("Nobel") << ReferenceListWindow::Nobel << 0 << nobel;
    QTest::newRow("Nobel, economics") << ReferenceListWindow::Nobel << 5 << nobel;
    QTest::newRow("UN") << ReferenceListWindow::Leaders << 0
                        << QStringLiteral(" Program ALMANOR... umožňuje editaci tajemníků OSN, ale ne před datem 1997.")
            + fixed + addOffice;
    QTest::newRow("NATO") << ReferenceListWindow::Leaders << 1
                          << QStringLiteral(
                                 " Program ALMANOR... umožňuje editaci tajemníků NATO, ale ne před datem 2003.")
            + fixed + addOffice;
    QTest::newRow("USSR") << ReferenceListWindow::Leaders << 2
                          << QStringLiteral(" Program ALMANOR... neumožňuje přidávat nebo editovat sekci SSSR. ")
            + fixed;
    QTest::newRow("USA") << ReferenceListWindow::Leaders << 3
                         << QStringLiteral(
                                " Program ALMANOR... umožňuje editaci prezidentů USA, ale ne před datem 2001.")
            + fixed + addOffice;
    QTest::newRow("popes") << ReferenceListWindow::Popes << 0
                           << QStringLiteral(" Program ALMANOR... umožňuje editaci papežů, ale ne před datem 1998.")
            + fixed + addOffice;
}

// Reads the text from the help window itself and compares it with helpText(), so that both the
// choice by tab and its display are covered.
void TestListWindows::helpTexts()
{
    QFETCH(ReferenceListWindow, window);
    QFETCH(int, tab);
    QFETCH(QString, text);
    Fixture f;
    std::unique_ptr<QDialog> d = createReferenceListWindow(window, f.lists(), nullptr);
    auto* w = static_cast<ReferenceListWindowBase*>(d.get());
    QString shownText;
    QString shownName;
    // This runner replaces the script and copies the strings out, because the help window need not
    // exist any more once the click returns.
    w->setModalRunner([&](QDialog& help) {
        shownName = help.objectName();
        shownText = help.findChild<QLabel*>(QStringLiteral("Label1"))->text();
        QCOMPARE(help.windowTitle(), QStringLiteral("Nápověda"));
    });
    // Also called with tab 0 for the popes, whose window has no tab strip.
    w->chooseTab(tab);
    w->helpButton->click();
    QCOMPARE(shownName, QStringLiteral("Form16"));
    QCOMPARE(shownText, text);
    QCOMPARE(w->helpText(), text);
}

// Sets two strong colours and checks which parts follow the scheme and which keep their own: the
// list text, the tabs, the option indicators and the help text area.
void TestListWindows::colourScheme()
{
    Fixture f;
    // The red part is in the lowest byte and green in the next, the reverse of the order in QRgb.
    f.settings.backgroundColour = 0x000000FF; // red
    f.settings.captionColour = 0x0000FF00;    // green
    // The scheme is set through a static function and is not tied to this fixture. It has to be in
    // place before the windows below are created.
    WindowColours::setScheme(f.settings.colourScheme());
    const QColor red(255, 0, 0), green(0, 255, 0);

    for (ReferenceListWindow which : {ReferenceListWindow::Rulers, ReferenceListWindow::Nobel,
                                      ReferenceListWindow::Leaders, ReferenceListWindow::Popes}) {
        std::unique_ptr<QDialog> w = createReferenceListWindow(which, f.lists(), nullptr);
        QCOMPARE(w->palette().color(QPalette::Window), red);
        auto* list = w->findChild<QListWidget*>(QStringLiteral("List1"));
        // The list text is dark blue and does not take the green caption colour of the scheme.
        QCOMPARE(list->palette().color(QPalette::Text), QColor(0, 0, 0x80));
        QVERIFY(list->font().bold());
        // The tabs keep the desktop's colours: their captions stay readable
        // whatever background the scheme gives the window.
        if (auto* tabs = w->findChild<QTabBar*>()) {
            // The window is shown first, so the palette is checked in the state the user sees. The
            // popes window is left out because it has no tab bar.
            w->show();
            for (QPalette::ColorRole role :
                 {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText}) {
                QCOMPARE(tabs->palette().color(role), QApplication::palette().color(role));
                // The inactive group is compared separately, because a palette can hold other
                // colours for a window without the focus.
                QCOMPARE(tabs->palette().color(QPalette::Inactive, role),
                         QApplication::palette().color(QPalette::Inactive, role));
            }
            w->hide();
        }
    }

    ReferenceListState list;
    list.listKind = 0;
    OfficeEntryDialog office(f.lists(), list, f.listFile("panovnici.dat"));
    QCOMPARE(office.palette().color(QPalette::Window), red);
    QCOMPARE(office.republicFrame->palette().color(QPalette::Window), red);
    // Frame and options are checked one by one, since a child that kept its own background would
    // stand out as a patch in the dialog.
    QCOMPARE(office.slovakOption->palette().color(QPalette::Window), red);
    QCOMPARE(office.fieldCaptions[0]->palette().color(QPalette::WindowText), green);
    QCOMPARE(office.czechOption->palette().color(QPalette::WindowText), green);
    // The option fills its area with the background and keeps its own
    // indicator colours, so the chosen dot shows on any caption colour.
    QCOMPARE(office.czechOption->backgroundRole(), QPalette::Window);
    QCOMPARE(office.czechOption->palette().color(QPalette::Text), QApplication::palette().color(QPalette::Text));

    LaureateEntryDialog laureate(f.lists(), list, f.listFile("nobel.dat"));
    QCOMPARE(laureate.palette().color(QPalette::Window), red);
    QCOMPARE(laureate.disciplineOptions[6]->palette().color(QPalette::WindowText), green);
    QCOMPARE(laureate.fieldCaptions[1]->palette().color(QPalette::WindowText), green);

    ListHelpWindow help;
    QCOMPARE(help.palette().color(QPalette::Window), red);
    // The text area of the help window stays white on a coloured window.
    QCOMPARE(help.textLabel->palette().color(QPalette::Window), QColor(Qt::white));
}

// The caller sets the busy pointer before opening the window, and showing the window must take it
// off again. Qt keeps override pointers on a stack, so each one set needs one restore.
void TestListWindows::busyPointerIsRestored()
{
    Fixture f;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto w = f.open<RulersWindow>();
    w->show();
    QVERIFY(!QApplication::overrideCursor());
    w->close();
}

// Widgets need a full QApplication, which this main creates. The .moc include below brings in the
// meta-object code for the test class declared in this source file.
QTEST_MAIN(TestListWindows)
#include "test_listwindows.moc"
