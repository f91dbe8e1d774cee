// The record editor without its window: the checks of OK with their
// messages, the duplicate rules of New and Edit mode with the four answers,
// the store into the sorted table with its save, counters and recent
// persons, the age question, and what opening the editor leaves alone.
#include <QSignalSpy>
#include <QTest>

#include "almanor/database/databasesession.h"
#include "almanor/database/recentpersons.h"
#include "almanor/search/namesuggestions.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "common/personfile.h"
#include "tests/editing/editorfixture.h"
#include "tests/support/linkedpersons.h"
#include "tests/support/results.h"
#include "tests/support/tableedit.h"

namespace {

// The list is already in table order, so the positions count from 1: Čapek is 1, Havel 2 and
// Němcová 3. Tests below rely on that, for instance when they expect the duplicate question for
// position 2 or show person 2. A change of names or order here shifts those numbers.
QList<PersonRecord> threePersons()
{
    return {person(QStringLiteral("Čapek Karel"), {.birth = "9.1.1890", .death = "25.12.1938", .sex = "muz"}),
            person(QStringLiteral("Havel Václav"), {.birth = "5.10.1936", .death = "18.12.2011", .sex = "muz"}),
            person(QStringLiteral("Němcová Božena"), {.birth = "4.2.1820", .death = "21.1.1862", .sex = "zena"})};
}

// Compared with the message letter for letter, line break included.
const QString kSameYear = QStringLiteral("Je zadáno shodné datum narození i úmrtí\nMám pokračovat ?");
const QString kAgeQuestion =
    QStringLiteral("Věk osobnosti je mimo obvyklou mez, chcete zkontrolovat datum narození a úmrtí?");

} // namespace

// The class has no fields, so the tests share no state: a test that needs a table builds its own
// EditorFixture. Qt Test pairs a slot with the one of the same name ending in _data and runs it
// once for each row, so both names must change together.
class TestRecordEditor : public QObject {
    Q_OBJECT
private slots:
    void okChecks_data();
    void okChecks();
    void femaleEnding_data();
    void femaleEnding();
    void dateOnLeaving_data();
    void dateOnLeaving();

    void newModeDuplicate_data();
    void newModeDuplicate();
    void newModeSameNameOtherBirthIsAdded();
    void editModeAsksForEveryOtherPersonOfTheName_data();
    void editModeAsksForEveryOtherPersonOfTheName();

    void addSortsSavesAndCounts();
    void editMovesThePersonAndKeepsTheResultList();
    void withoutAutoTheChangeStaysUnsaved();
    void openingChangesNothing();
    void ageQuestionThenCorrectingStoresTheSamePerson();
    void unwritableValueIsRefusedNamingTheField_data();
    void unwritableValueIsRefusedNamingTheField();
    void fullTableRefusesAdding();
    void goToResultEndsTheEditorMode();
    void renameCarriesItsLinks_data();
    void renameCarriesItsLinks();
    void renameTheLinksStillFollowAsksNothing_data();
    void renameTheLinksStillFollowAsksNothing();
};

void TestRecordEditor::okChecks_data()
{
    QTest::addColumn<EditorFields>("input");
    QTest::addColumn<QList<MsgAnswer>>("answers");
    QTest::addColumn<QStringList>("messages");
    // The messages are listed in the order they are expected, and stored tells whether OK ends
    // with a fourth person in the table.
    QTest::addColumn<bool>("stored");

    // A name of blanks alone counts as no name. The check comes with no question, so the row plans
    // no answer.
    QTest::newRow("no name") << typed(QStringLiteral("   ")) << QList<MsgAnswer>{}
                             << QStringList{QStringLiteral("Položka bez jména není přípustná")} << false;
    // Both dates fall in 1950, which is enough for the question. No refuses the input, so the age
    // question is not reached.
    QTest::newRow("same year, No") << typed(QStringLiteral("Nový Jan"), QStringLiteral("12.3.1950"),
                                            QStringLiteral("1.1.1950"))
                                   << QList<MsgAnswer>{MsgAnswer::No} << QStringList{kSameYear} << false;
    // The year alone is compared: born after the death, stored all the same,
    // then the age question.
    QTest::newRow("same year, Yes") << typed(QStringLiteral("Nový Jan"), QStringLiteral("12.3.1950"),
                                             QStringLiteral("1.1.1950"))
                                    << QList<MsgAnswer>{MsgAnswer::Yes, MsgAnswer::No}
                                    << QStringList{kSameYear, kAgeQuestion} << true;
    // Without a death date there is no second year to compare, so the question of equal years must
    // not appear.
    QTest::newRow("living: no same-year question") << typed(QStringLiteral("Nový Jan"), QStringLiteral("12.3.1950"))
                                                   << QList<MsgAnswer>{} << QStringList{} << true;
    // The message ends with a blank, and the comparison is exact, so the blank has to stay here as
    // long as the editor writes it.
    QTest::newRow("no sex") << typed(QStringLiteral("Novák Jan"), {}, {}, EditorSex::None) << QList<MsgAnswer>{}
                            << QStringList{QStringLiteral("Zvolte prosím pohlaví. ")} << false;
    // OK takes a bare year without a word. The question about the form of a date belongs to
    // keepDate, tested in dateOnLeaving.
    QTest::newRow("year alone: no age, no question")
        << typed(QStringLiteral("Nový Jan"), QStringLiteral("1950")) << QList<MsgAnswer>{} << QStringList{} << true;
    // From 1.1.1790 to 2.1.1950 is 160 years and a day. No declines to check the dates, so the
    // person is stored and the editor ends with Stored.
    QTest::newRow("age of 160") << typed(QStringLiteral("Nový Jan"), QStringLiteral("1.1.1790"),
                                         QStringLiteral("2.1.1950"))
                                << QList<MsgAnswer>{MsgAnswer::No} << QStringList{kAgeQuestion} << true;
}

void TestRecordEditor::okChecks()
{
    QFETCH(EditorFields, input);
    QFETCH(QList<MsgAnswer>, answers);
    QFETCH(QStringList, messages);
    QFETCH(bool, stored);
    EditorFixture f(threePersons());
    // The answers must be planned before OK runs, in the order in which the questions come.
    for (MsgAnswer a : answers)
        f.env.dialogs.plan(a);
    auto editor = f.editor(EditorMode::New);
    const OkEnd end = editor->ok(input);
    // The whole list is compared, so a question too many, one missing or two swapped all fail the
    // row.
    QCOMPARE(f.env.dialogs.messages(), messages);
    QCOMPARE(f.table.count(), stored ? 4 : 3);
    QCOMPARE(f.session.unsaved(), false); // Auto saved it, or nothing was stored
    if (stored)
        QCOMPARE(end, OkEnd::Stored);
    else
        QCOMPARE(end, OkEnd::Refused);
}

void TestRecordEditor::femaleEnding_data()
{
    // The female ending is looked for in the family name, which comes first, and counts only once
    // a first name follows it.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("female");
    QTest::newRow("-ová") << QStringLiteral("Nováková Jana") << true;
    QTest::newRow("-ská") << QStringLiteral("Dvorská Eva") << true;
    QTest::newRow("-ná") << QStringLiteral("Novotná Marie") << true;
    QTest::newRow("-cká") << QStringLiteral("Havlická Olga") << true;
    QTest::newRow("man") << QStringLiteral("Novák Jan") << false;
    // With no blank and no second word the answer is still no, although the ending is there.
    QTest::newRow("no first name yet") << QStringLiteral("Nováková") << false;
    // The endings are compared with their letter case, so a name in capitals is not recognised.
    QTest::newRow("capitals") << QStringLiteral("NOVÁKOVÁ JANA") << false;
}

void TestRecordEditor::femaleEnding()
{
    QFETCH(QString, name);
    QFETCH(bool, female);
    // Called on the class itself, so this test needs neither an editor nor a table.
    QCOMPARE(RecordEditor::hasFemaleEnding(name), female);
}

void TestRecordEditor::dateOnLeaving_data()
{
    QTest::addColumn<QString>("value");
    // True where the value is not a full date that exists in the calendar, so the user is asked
    // whether to keep it.
    QTest::addColumn<bool>("asked");
    QTest::newRow("written by the program") << QStringLiteral("9.1.1890") << false;
    QTest::newRow("leading zeros") << QStringLiteral("09.01.1890") << false;
    // Blanks alone count as an empty field, and an empty date is accepted.
    QTest::newRow("empty") << QStringLiteral("  ") << false;
    QTest::newRow("year alone") << QStringLiteral("1950") << true;
    // The form is right, day, month and year, but February has no 30th, so the calendar is checked
    // as well as the form.
    QTest::newRow("no such day") << QStringLiteral("30.2.2000") << true;
    QTest::newRow("words") << QStringLiteral("kolem 1900") << true;
}

void TestRecordEditor::dateOnLeaving()
{
    QFETCH(QString, value);
    QFETCH(bool, asked);
    EditorFixture f;
    auto editor = f.editor(EditorMode::New);
    // Planned for each row, though the rows with a good date never use it; there the list of
    // requests must stay empty.
    f.env.dialogs.plan(MsgAnswer::No);
    // keepDate returns true when the value may stay. With No planned, a value that is asked about
    // gives false, and one that is not gives true.
    QCOMPARE(editor->keepDate(value), !asked);
    if (asked) {
        QCOMPARE(f.env.dialogs.last().text,
                 QStringLiteral("Datum : ") + value + QStringLiteral("    nemá korektní tvar\nMám jej ponechat?"));
        // With No as the default button, confirming the question without choosing does not keep
        // the malformed date.
        QCOMPARE(f.env.dialogs.last().defaultButton, MsgAnswer::No);
        f.env.dialogs.plan(MsgAnswer::Yes);
        QVERIFY(editor->keepDate(value)); // kept on Yes
    } else {
        QVERIFY(f.env.dialogs.requests.isEmpty());
    }
}

void TestRecordEditor::newModeDuplicate_data()
{
    QTest::addColumn<DuplicateAnswer>("answer");
    QTest::addColumn<OkEnd>("end");
    QTest::addColumn<int>("persons");
    QTest::addColumn<int>("typedOnes"); // persons holding what was typed
    // Add puts a second Havel beside the first, so 3 persons become 4. Overwrite replaces the
    // record found, so the count stays 3, yet one record holds the typed activity.
    QTest::newRow("Add") << DuplicateAnswer::Add << OkEnd::Stored << 4 << 1;
    QTest::newRow("Overwrite") << DuplicateAnswer::Overwrite << OkEnd::Stored << 3 << 1;
    // Back and Cancel leave the table alike and differ only in the value OK returns.
    QTest::newRow("Back") << DuplicateAnswer::Back << OkEnd::Back << 3 << 0;
    QTest::newRow("Cancel") << DuplicateAnswer::Cancel << OkEnd::Cancelled << 3 << 0;
}

void TestRecordEditor::newModeDuplicate()
{
    QFETCH(DuplicateAnswer, answer);
    QFETCH(OkEnd, end);
    QFETCH(int, persons);
    QFETCH(int, typedOnes);
    EditorFixture f(threePersons());
    f.settings.editorSavesAtOnce = false; // DatabaseChanged tells what was stored
    const QByteArray fileBefore = f.env.readFile(QStringLiteral("csr230.dat"));
    // The duplicate question takes its answers from this list, while the plain messages take
    // theirs from f.env.dialogs.plan.
    f.answers = {answer};
    auto editor = f.editor(EditorMode::New);
    // The name and birth date equal those of person 2, which makes it a duplicate in New mode. The
    // activity is what sets the typed record apart from the one already there.
    EditorFields in = typed(QStringLiteral("Havel Václav"), QStringLiteral("5.10.1936"), QStringLiteral("18.12.2011"));
    in.activity = QStringLiteral("prezident");
    QCOMPARE(editor->ok(in), end);
    // The question names the person found by position. One entry also proves that it was asked
    // just once.
    QCOMPARE(f.asked, QList<int>{2});
    QCOMPARE(f.table.count(), persons);
    // Each comparison adds 0 or 1, so the sum is the number of records that hold the typed
    // activity.
    int holding = 0;
    for (int i = 1; i <= f.table.count(); ++i)
        holding += f.table.at(i).Activity == QStringLiteral("prezident");
    QCOMPARE(holding, typedOnes);
    const bool stored = end == OkEnd::Stored;
    // Overwrite counts as an added person too: the counter follows the mode of the editor, not the
    // size of the table, which stays at 3.
    QCOMPARE(f.editorRun.added(), stored ? 1 : 0);
    QCOMPARE(f.session.unsaved(), stored);
    // The recent list takes the name only after a store; after Back or Cancel its first entry is
    // still empty.
    QCOMPARE(f.recent.entries()[0], stored ? QStringLiteral("Havel Václav") : QString());
    // Saving at once is off, so even a stored person changes the table in memory and not the file.
    QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), fileBefore);
}

// In New mode the name alone does not make a duplicate: 1.1.1900 differs from Havel's 5.10.1936,
// so the person is added without a question.
void TestRecordEditor::newModeSameNameOtherBirthIsAdded()
{
    EditorFixture f(threePersons());
    auto editor = f.editor(EditorMode::New);
    QCOMPARE(editor->ok(typed(QStringLiteral("Havel Václav"), QStringLiteral("1.1.1900"))), OkEnd::Stored);
    QVERIFY(f.asked.isEmpty());
    QCOMPARE(f.table.count(), 4);
}

void TestRecordEditor::editModeAsksForEveryOtherPersonOfTheName_data()
{
    QTest::addColumn<QList<DuplicateAnswer>>("answers");
    QTest::addColumn<OkEnd>("end");
    // The number of questions asked. Back and Cancel end the scan, so Cancel as the first answer
    // leaves the second namesake unasked.
    QTest::addColumn<int>("dialogs");
    QTest::addColumn<QStringList>("births"); // of the persons named Novák Jan, in table order
    QTest::addColumn<bool>("josefStays");
    const QString first = QStringLiteral("1.1.1900"), second = QStringLiteral("2.2.1922"),
                  josef = QStringLiteral("3.3.1933");
    // Josef becomes the third Novák Jan and keeps his birth date, so his date joins the two others
    // and his old name is gone.
    QTest::newRow("Add, Add") << QList<DuplicateAnswer>{DuplicateAnswer::Add, DuplicateAnswer::Add} << OkEnd::Stored
                              << 2 << QStringList{first, second, josef} << false;
    // Overwrite goes on with the scan like Add: the persons found stay as
    // they are, the edited person takes the input.
    QTest::newRow("Add, Overwrite") << QList<DuplicateAnswer>{DuplicateAnswer::Add, DuplicateAnswer::Overwrite}
                                    << OkEnd::Stored << 2 << QStringList{first, second, josef} << false;
    // Overwrite for the first namesake has changed nothing by the time Back is given for the
    // second: the store waits until the scan is through.
    QTest::newRow("Overwrite, Back") << QList<DuplicateAnswer>{DuplicateAnswer::Overwrite, DuplicateAnswer::Back}
                                     << OkEnd::Back << 2 << QStringList{first, second} << true;
    QTest::newRow("Add, Back") << QList<DuplicateAnswer>{DuplicateAnswer::Add, DuplicateAnswer::Back} << OkEnd::Back
                               << 2 << QStringList{first, second} << true;
    QTest::newRow("Cancel") << QList<DuplicateAnswer>{DuplicateAnswer::Cancel} << OkEnd::Cancelled << 1
                            << QStringList{first, second} << true;
}

void TestRecordEditor::editModeAsksForEveryOtherPersonOfTheName()
{
    QFETCH(QList<DuplicateAnswer>, answers);
    QFETCH(OkEnd, end);
    QFETCH(int, dialogs);
    QFETCH(QStringList, births);
    QFETCH(bool, josefStays);
    const QString josef = QStringLiteral("3.3.1933");
    // Two other persons named Novák Jan, whatever their dates.
    EditorFixture f({person(QStringLiteral("Novák Jan"), {.birth = "1.1.1900", .sex = "muz"}),
                     person(QStringLiteral("Novák Jan"), {.birth = "2.2.1922", .sex = "muz"}),
                     person(QStringLiteral("Novák Josef"), {.birth = "3.3.1933", .sex = "muz"})});
    // Edit mode works on the person shown, so Josef must be shown before the editor is made.
    f.show(3);
    f.answers = answers;
    auto editor = f.editor(EditorMode::Edit);
    // Starting from the opening fields keeps his birth date and sex, so the name is the only
    // change.
    EditorFields in = editor->openingFields();
    in.name = QStringLiteral("Novák Jan");
    QCOMPARE(editor->ok(in), end);
    QCOMPARE(f.asked.size(), dialogs);
    // The scan runs from the start of the table, so the first namesake asked about is at position
    // 1.
    QCOMPARE(f.asked.first(), 1);
    QStringList janBirths;
    for (int i = 1; i <= f.table.count(); ++i)
        if (f.table.at(i).Name == QStringLiteral("Novák Jan"))
            janBirths << f.table.at(i).BirthDate;
    // Both lists are sorted as text, so the order among persons of the same name plays no part in
    // the comparison.
    janBirths.sort();
    births.sort();
    QCOMPARE(janBirths, births);
    // Position 0 means that nobody has the name, since the table counts from 1.
    QCOMPARE(f.find(QStringLiteral("Novák Josef")) != 0, josefStays);
    QCOMPARE(f.table.count(), 3);
    QCOMPARE(f.editorRun.edited(), end == OkEnd::Stored ? 1 : 0);
    if (end == OkEnd::Stored) // the editor and the view are on the person stored
        QCOMPARE(f.table.at(f.navigation.current()).BirthDate, josef);
}

void TestRecordEditor::addSortsSavesAndCounts()
{
    EditorFixture f(threePersons());
    // The spy must exist before OK, as it records only the signals sent after it is made.
    QSignalSpy counts(&f.table, &PersonTable::changed);
    auto editor = f.editor(EditorMode::New);
    // The blanks around the name are there on purpose: the stored name must come out without them,
    // as the list of names below shows.
    EditorFields in =
        typed(QStringLiteral("  Dvořák Antonín "), QStringLiteral("8.9.1841"), QStringLiteral("1.5.1904"));
    // The line break typed as \n is stored as \r\n; the ¶ marks stay as typed.
    in.text = QStringLiteral("Skladatel.\n¶Novosvětská¶ symfonie.");
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    QCOMPARE(f.names(),
             (QStringList{QStringLiteral("Čapek Karel"), QStringLiteral("Dvořák Antonín"),
                          QStringLiteral("Havel Václav"), QStringLiteral("Němcová Božena")}));
    // The store sorts the new person in between Čapek and Havel, and the view follows to position
    // 2. The result list then holds that one person.
    QCOMPARE(f.navigation.current(), 2);
    QCOMPARE(f.navigation.resultCount(), 1);
    QCOMPARE(f.navigation.resultAt(1), 2);
    // The index gives, for each letter, the position where its names begin. Havel was at 2 and
    // moves to 3 because Dvořák now stands before him.
    QCOMPARE(f.table.letterIndex()['d' - 'a'], 2);
    QCOMPARE(f.table.letterIndex()['h' - 'a'], 3);
    const PersonRecord& p = f.table.at(2);
    QCOMPARE(p.Text, QStringLiteral("Skladatel.\r\n¶Novosvětská¶ symfonie."));
    QCOMPARE(p.Sex, QStringLiteral("muz"));
    // Saved at once (Auto is on by default), the recent person written.
    QCOMPARE(f.saved().at(1), p);
    QVERIFY(!f.session.unsaved());
    QCOMPARE(readRecentPersons(f.folder.memoryFilePath()).first(), QStringLiteral("Dvořák Antonín"));
    QCOMPARE(f.editorRun.added(), 1);
    QVERIFY(!counts.isEmpty());
    QCOMPARE(f.table.count(), 4);
    // The main window is told: a new person stored (record commands on,
    // the toolbar's Edit button off, the view cleared and filled with the
    // person, its age); then the recent list.
    QCOMPARE(f.host.calls, (QStringList{QStringLiteral("stored as new"), QStringLiteral("recent persons")}));
    // 1904 less 1841 is 63, but he died on 1 May, before his birthday on 8 September, so the age
    // is 62.
    QCOMPARE(f.host.shownAge, QStringLiteral(" 62 let"));
    QCOMPARE(f.host.shownSex, QStringLiteral("muz"));
    QCOMPARE(f.editorRun.mode(), EditorMode::Edit); // it works on the stored person now
}

void TestRecordEditor::editMovesThePersonAndKeepsTheResultList()
{
    EditorFixture f({person(QStringLiteral("Adam Jan"), {.birth = "1.1.1900", .sex = "muz"}),
                     person(QStringLiteral("Beneš Edvard"), {.birth = "28.5.1884", .sex = "muz"}),
                     person(QStringLiteral("Cibulka Jan"), {.birth = "1.1.1901", .sex = "muz"}),
                     person(QStringLiteral("Dub Petr"), {.birth = "1.1.1902", .sex = "muz"})});
    // A result list of three persons, the second shown.
    setResults(f.navigation, {2, 1, 4});
    f.show(1);
    auto editor = f.editor(EditorMode::Edit);
    EditorFields in = editor->openingFields();
    in.name = QStringLiteral("Zeman Jan");
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    QCOMPARE(f.names(),
             (QStringList{QStringLiteral("Beneš Edvard"), QStringLiteral("Cibulka Jan"), QStringLiteral("Dub Petr"),
                          QStringLiteral("Zeman Jan")}));
    // Adam, renamed to Zeman, moves from 1 to 4, so those behind him move up one place: Beneš 2 to
    // 1, Cibulka 3 to 2, Dub 4 to 3. The result list keeps its order of persons, and its numbers
    // {2, 1, 4} become {1, 4, 3}.
    QCOMPARE(f.navigation.current(), 4);
    QCOMPARE(f.navigation.resultCount(), 3);
    QCOMPARE(f.navigation.resultAt(1), 1); // Beneš
    QCOMPARE(f.navigation.resultAt(2), 4); // the edited person
    QCOMPARE(f.navigation.resultAt(3), 3); // Dub
    // 0 marks a letter with no names: Adam was the only one under A.
    QCOMPARE(f.table.letterIndex()['a' - 'a'], 0);
    QCOMPARE(f.table.letterIndex()['z' - 'a'], 4);
    QCOMPARE(f.editorRun.edited(), 1);
    QCOMPARE(f.host.calls, (QStringList{QStringLiteral("stored"), QStringLiteral("recent persons")}));
    // The name box search finds the new name (the folded copy followed).
    QCOMPARE(nameSuggestions(f.engine, QStringLiteral("ZEMAN")), QStringList{QStringLiteral(" Zeman Jan")});
}

void TestRecordEditor::withoutAutoTheChangeStaysUnsaved()
{
    EditorFixture f(threePersons());
    f.settings.editorSavesAtOnce = false;
    const QByteArray fileBefore = f.env.readFile(QStringLiteral("csr230.dat"));
    QSignalSpy saveCommands(&f.session, &DatabaseSession::canSaveChanged);
    auto editor = f.editor(EditorMode::New);
    QCOMPARE(editor->ok(typed(QStringLiteral("Beneš Edvard"), QStringLiteral("28.5.1884"))), OkEnd::Stored);
    QVERIFY(f.session.unsaved());
    // The last signal counts, as it tells the state in which the save command is left.
    QCOMPARE(saveCommands.last().at(0).toBool(), true);
    QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), fileBefore);
}

void TestRecordEditor::openingChangesNothing()
{
    EditorFixture f(threePersons());
    f.show(2);
    // A copy of the list, so later changes to the table cannot reach it and the comparison at the
    // end means something.
    const QList<PersonRecord> before = f.table.records();
    // The editor of each pass goes out of scope at the end of the loop body, without an OK. After
    // the loop the mode must be back at None.
    for (EditorMode mode : {EditorMode::New, EditorMode::Edit}) {
        auto editor = f.editor(mode);
        QCOMPARE(f.editorRun.mode(), mode);
        if (mode == EditorMode::Edit) {
            const EditorFields o = editor->openingFields();
            QCOMPARE(o.name, QStringLiteral("Havel Václav"));
            QCOMPARE(o.birth, QStringLiteral("5.10.1936"));
            QCOMPARE(o.sex, EditorSex::Male);
        }
    }
    QCOMPARE(f.editorRun.mode(), EditorMode::None);
    QVERIFY(!f.session.unsaved());
    QCOMPARE(f.table.records(), before);
    QVERIFY(f.env.dialogs.requests.isEmpty());
}

void TestRecordEditor::ageQuestionThenCorrectingStoresTheSamePerson()
{
    // Two persons of the same name and birth date: the second OK must change
    // the one stored, not the first one of that name, and add nobody.
    EditorFixture f({person(QStringLiteral("Novák Jan"), {.birth = "1.1.1990", .text = "starší", .sex = "muz"})});
    auto editor = f.editor(EditorMode::New);
    // The typed name and birth date match the person already there, so New mode asks, and Add
    // keeps both.
    f.answers = {DuplicateAnswer::Add};
    f.env.dialogs.plan(MsgAnswer::Yes); // correct the dates
    // Death in 1980 lies ten years before birth in 1990. The years differ, so the question of
    // equal years stays out and only the age question comes.
    EditorFields in = typed(QStringLiteral("Novák Jan"), QStringLiteral("1.1.1990"), QStringLiteral("1.1.1980"));
    in.text = QStringLiteral("nový");
    // The person is already in the table when the age question is asked. Yes leaves the editor
    // open on that record, now in Edit mode, so the next OK is an edit.
    QCOMPARE(editor->ok(in), OkEnd::StoredStayOpen);
    QCOMPARE(f.env.dialogs.last().text, kAgeQuestion);
    QCOMPARE(f.table.count(), 2);
    QCOMPARE(editor->mode(), EditorMode::Edit);

    // With 2020 the age is 30, and this OK ends the editor with Stored.
    in.death = QStringLiteral("1.1.2020");
    f.answers = {DuplicateAnswer::Add}; // Edit mode asks about the other Novák Jan
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    QCOMPARE(f.table.count(), 2);
    // The two OKs count as one person added and one edited, not as two added.
    QCOMPARE(f.editorRun.added(), 1);
    QCOMPARE(f.editorRun.edited(), 1);
    // The texts tell the namesakes apart: the older one must still have no death date, and only
    // the new one may carry the corrected date.
    int older = 0, corrected = 0;
    for (int i = 1; i <= 2; ++i) {
        older += f.table.at(i).Text == QStringLiteral("starší") && f.table.at(i).DeathDate.isEmpty();
        corrected +=
            f.table.at(i).Text == QStringLiteral("nový") && f.table.at(i).DeathDate == QStringLiteral("1.1.2020");
    }
    QCOMPARE(older, 1);
    QCOMPARE(corrected, 1);
    QCOMPARE(f.table.at(f.navigation.current()).Text, QStringLiteral("nový"));
}

void TestRecordEditor::unwritableValueIsRefusedNamingTheField_data()
{
    QTest::addColumn<EditorFields>("input");
    // The part of the message that names the field by its label and then the character or line
    // that cannot be written.
    QTest::addColumn<QString>("words");
    EditorFields text = typed(QStringLiteral("Li Po"));
    // Two characters here cannot be written, and the message names the first of them.
    text.text = QStringLiteral("Básník 李白.");
    QTest::newRow("character") << text << QStringLiteral("„Text“ znak „李“");
    EditorFields mark = typed(QStringLiteral("Novák Jan"));
    // The mark ‡ is refused because it begins a line; here it opens the second line of the text.
    mark.text = QStringLiteral("první řádek\n‡druhý");
    QTest::newRow("field mark") << mark << QStringLiteral("„Text“ řádek začínající znakem ‡");
    EditorFields activity = typed(QStringLiteral("Novák Jan"));
    activity.activity = QStringLiteral("herec ☺");
    QTest::newRow("activity") << activity << QStringLiteral("„Obor působení“ znak „☺“");
}

void TestRecordEditor::unwritableValueIsRefusedNamingTheField()
{
    QFETCH(EditorFields, input);
    QFETCH(QString, words);
    EditorFixture f(threePersons());
    const QList<PersonRecord> before = f.table.records();
    auto editor = f.editor(EditorMode::New);
    QCOMPARE(editor->ok(input), OkEnd::Refused);
    // One message and no more: OK stops at the refusal without asking about anything else.
    QCOMPARE(f.env.dialogs.messages().size(), 1);
    QVERIFY2(f.env.dialogs.last().text.contains(words), qPrintable(f.env.dialogs.last().text));
    QVERIFY(f.env.dialogs.last().text.startsWith(QStringLiteral("Údaje nelze uložit: ")));
    QCOMPARE(f.table.records(), before);
    QVERIFY(!f.session.unsaved());
}

void TestRecordEditor::fullTableRefusesAdding()
{
    EditorFixture f;
    // The table is filled to exactly kMaxPersons with copies of one record, so there is no room
    // for one more.
    f.table.load(QList<PersonRecord>(kMaxPersons, person(QStringLiteral("Osoba"))));
    auto editor = f.editor(EditorMode::New);
    QCOMPARE(editor->ok(typed(QStringLiteral("Zeman Jan"))), OkEnd::Refused);
    QCOMPARE(f.env.dialogs.last().text,
             QStringLiteral("Databáze je plná: pojme nejvýše 32 762 osob. Novou osobu nelze přidat."));
    QCOMPARE(f.table.count(), kMaxPersons);
    // Overwriting a person is still possible.
    setPersonField(f.table, 5, &PersonRecord::Name, QStringLiteral("Zeman Jan"));
    f.answers = {DuplicateAnswer::Overwrite};
    // The same editor is used again: the refusal left it open and in New mode. Overwrite replaces
    // a record and needs no free place.
    QCOMPARE(editor->ok(typed(QStringLiteral("Zeman Jan"))), OkEnd::Stored);
    QCOMPARE(f.table.count(), kMaxPersons);
}

void TestRecordEditor::goToResultEndsTheEditorMode()
{
    EditorFixture f(threePersons());
    auto editor = f.editor(EditorMode::Edit);
    QCOMPARE(f.editorRun.mode(), EditorMode::Edit);
    setResults(f.navigation, {1});
    f.navigation.setPosition(1);
    // Going to a result shows a person from the list, and that alone ends Edit mode, although the
    // editor object still exists.
    f.navigation.goToResult();
    QCOMPARE(f.editorRun.mode(), EditorMode::None);
}

namespace {

// Returns the text of the first person with exactly this name. The words for nobody keep a missing
// person apart from one whose text is empty.
QString textOf(const QList<PersonRecord>& persons, const QString& name)
{
    for (const PersonRecord& p : persons)
        if (p.Name == name)
            return p.Text;
    return QStringLiteral("(nobody)");
}

} // namespace

void TestRecordEditor::renameCarriesItsLinks_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("Yes") << MsgAnswer::Yes;
    QTest::newRow("No") << MsgAnswer::No;
    QTest::newRow("Cancel") << MsgAnswer::Cancel;
}

void TestRecordEditor::renameCarriesItsLinks()
{
    QFETCH(MsgAnswer, answer);
    EditorFixture f(linkedPersons());
    const QByteArray fileBefore = f.env.readFile(QStringLiteral("csr230.dat"));
    const QList<PersonRecord> before = f.saved();
    f.show(f.find(QStringLiteral("Dvořák Antonín")));
    auto editor = f.editor(EditorMode::Edit);
    EditorFields in = editor->openingFields();
    // The new name lacks the accents, and a link to "dvořák antonín" does not lead to "dvorak
    // antonin". The rename would therefore cut the links, and so the editor asks.
    in.name = QStringLiteral("Dvorak Antonin");
    // Made after the fixture is set up, so it counts only the saves of this OK.
    QSignalSpy saves(&f.session, &DatabaseSession::saved);
    f.env.dialogs.clear();
    f.env.dialogs.plan(answer);
    // Cancel gives up the whole store, the rename included, while No stores the rename and leaves
    // the links as they are.
    QCOMPARE(editor->ok(in), answer == MsgAnswer::Cancel ? OkEnd::Refused : OkEnd::Stored);
    // Smetana, Li Po and Suková link to him; Janáček only seems to.
    QCOMPARE(
        f.env.dialogs.messages(),
        QStringList{QStringLiteral("Na osobu Dvořák Antonín odkazují 3 osoby. Mám odkazy upravit na nové jméno?")});
    QCOMPARE(f.env.dialogs.last().buttons, MsgButtons::YesNoCancel);
    if (answer == MsgAnswer::Cancel) {
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), fileBefore);
        QCOMPARE(f.find(QStringLiteral("Dvořák Antonín")) > 0, true);
        QCOMPARE(saves.count(), 0);
        return;
    }
    // One store, one save, the renamed person and the texts together.
    QCOMPARE(saves.count(), 1);
    const QList<PersonRecord> after = f.saved();
    QCOMPARE(after.size(), before.size());
    const QString smetana = QStringLiteral("Smetana Bedřich");
    const QString liPo = QStringLiteral("Li Po");
    const QString sukova = QStringLiteral("Suková Věra");
    const QString janacek = QStringLiteral("Janáček Leoš");
    if (answer == MsgAnswer::Yes) {
        // Only the target after the bar changes, written in small letters; the words shown before
        // it stay. This text has two links to him, yet the question counts persons, so it says 3.
        // Links to others, such as "novák josef", are not touched.
        QCOMPARE(textOf(after, smetana),
                 QStringLiteral("Přítel {Dvořáka|dvorak antonin} a ¶{Josefa|novák josef}¶, ¶učitel "
                                "{Antonína|dvorak antonin}¶.\r\nZnal {Nováky|novák} i {Horáka|horák pavel}."));
        QCOMPARE(textOf(after, liPo),
                 textOf(before, liPo).replace(QStringLiteral("|dvořák antonín}"), QStringLiteral("|dvorak antonin}")));
        QCOMPARE(textOf(after, sukova),
                 QStringLiteral("Vnučka {Dvořákova|dvorak antonin}, přítelkyně {Hanse|straßer hans}."));
    } else {
        // After No the texts still name the old target, so the search for links to the new name
        // finds no holder below, against three after Yes.
        for (const QString& name : {smetana, liPo, sukova})
            QCOMPARE(textOf(after, name), textOf(before, name));
    }
    QCOMPARE(textOf(after, janacek), textOf(before, janacek));
    const int renamed = f.find(QStringLiteral("Dvorak Antonin"));
    QCOMPARE(f.app.links().find({LinksRequest::Kind::ToPerson, renamed, SearchScope::LetterStretch}).holders().size(),
             answer == MsgAnswer::Yes ? 3 : 0);
}

void TestRecordEditor::renameTheLinksStillFollowAsksNothing_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // "novák josef" and "novák" still begin the new names; the case of the
    // letters is not compared; the links still lead to a namesake and to the
    // other persons of a name's beginning; nobody links to Hrabal.
    QTest::newRow("a longer name") << QStringLiteral("Novák Josef") << QStringLiteral("Novák Josef Karel");
    QTest::newRow("a namesake stays") << QStringLiteral("Novák Josef") << QStringLiteral("Nowak Josef");
    QTest::newRow("others of the beginning stay")
        << QStringLiteral("Nováková Marie") << QStringLiteral("Dvořáková Marie");
    QTest::newRow("other letter case") << QStringLiteral("Dvořák Antonín") << QStringLiteral("DVOŘÁK ANTONÍN");
    QTest::newRow("nobody links here") << QStringLiteral("Hrabal Bohumil") << QStringLiteral("Hrabal Bohouš");
}

void TestRecordEditor::renameTheLinksStillFollowAsksNothing()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    EditorFixture f(linkedPersons());
    f.show(f.find(from));
    auto editor = f.editor(EditorMode::Edit);
    EditorFields in = editor->openingFields();
    in.name = to;
    f.env.dialogs.clear();
    // If the new name meets a person already in the table, Add lets the store go on.
    f.answers = {DuplicateAnswer::Add};
    QCOMPARE(editor->ok(in), OkEnd::Stored);
    // An empty list proves that the question about links did not appear; the store itself is
    // checked by the lines around it.
    QCOMPARE(f.env.dialogs.messages(), QStringList{});
    QCOMPARE(f.find(to) > 0, true);
}

// The class with Q_OBJECT is declared in this source file, so the generated .moc has to be
// included at its end; without it the build fails.
QTEST_MAIN(TestRecordEditor)
#include "test_recordeditor.moc"
