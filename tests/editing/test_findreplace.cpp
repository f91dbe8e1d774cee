// Find-and-replace across a database: each field, the case rule, blanks,
// one pass without overlapping, every refusal before anything changes, the
// two questions, the sort after names with the shown person found again,
// and the window Form25 with its controls.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "almanor/database/databasesession.h"
#include "almanor/editing/findreplace.h"
#include "almanor/editing/replacewindow.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "common/windowcolours.h"
#include "tests/editing/editorfixture.h"
#include "tests/support/linkedpersons.h"
#include "tests/support/results.h"
#include "tests/support/tableedit.h"

namespace {

// The three persons stand in name order, so the positions 1, 2 and 3 used below match this list.
// The texts are chosen for the rows that follow: Havel's name has two inner blanks, his note holds
// both "Praha" and "praha", and Čapek's note has a line break, a link and a bold pair. A change to
// a string here shifts the expected positions and messages in several tests.
QList<PersonRecord> persons()
{
    return {
        person(QStringLiteral("Čapek Karel"),
               {.birth = "9.1.1890",
                .death = "25.12.1938",
                .activity = "spisovatel",
                .text = "Narozen v Malých Svatoňovicích, žil v Praze.\r\n"
                        "Bratr {Josefa|čapek josef}, ¶R.U.R.¶",
                .sex = "muz"}),
        person(QStringLiteral("Havel  Václav"),
               {.birth = "5.10.1936",
                .death = "18.12.2011",
                .activity = "spisovatel, politik",
                .text = "Narodil se v Praha-Vinohrady (praha).",
                .sex = "muz"}),
        person(QStringLiteral("Němcová Božena"),
               {.birth = "4.2.1820",
                .death = "21.1.1862",
                .activity = "spisovatelka",
                .text = "Zemřela v Praze.",
                .sex = "zena"}),
    };
}

// Compared character by character, so the blank at the end belongs to the message.
const QString kNothingFound = QStringLiteral("V databázi není žádný výraz podle zadaného klíče, musíte změnit klíč. "
                                             "Program zde rozlišuje malá a VELKÁ písmena. ");
// Follows the reason in the messages of outcome Refused; the missing-input and nothing-found
// messages come without it.
const QString kUnchanged = QStringLiteral("\nDatabáze zůstala beze změny.");

// With remove left at false, an empty replacement counts as forgotten input and not as a wish to
// delete. Rows that delete must therefore pass true.
ReplaceRequest request(ReplaceField field, const QString& find, const QString& with, bool remove = false)
{
    ReplaceRequest r;
    r.field = field;
    r.find = find;
    r.with = with;
    r.remove = remove;
    return r;
}

// Reads whichever field the row names as a plain string, so one comparison in eachField() serves
// names, dates, activities and notes alike.
QString field(const PersonRecord& p, ReplaceField f)
{
    return FindReplace::fieldOf(p, f);
}

} // namespace

// Test data columns travel through QVariant, which needs their types known to Qt's meta-type
// system. The macro specialises a Qt template, so it has to stand at global scope, after the
// anonymous namespace is closed.
Q_DECLARE_METATYPE(ReplaceField)
Q_DECLARE_METATYPE(ReplaceRequest)

class TestFindReplace : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot ending in _data with the slot of the same name without the ending: the
    // first fills a table of rows, the second runs once for each row. Both have to be private
    // slots with exactly matching names, or the rows are not found.
    void eachField_data();
    void eachField();
    void refusals_data();
    void refusals();
    void runAsksAndSaves_data();
    void runAsksAndSaves();
    void emptyLinesAreToldAndDropped_data();
    void emptyLinesAreToldAndDropped();
    void noToTheSaveQuestionKeepsTheChangesInMemory();
    void namesAreSortedAndTheShownPersonFoundAgain();
    void replacingInNamesCarriesTheLinks_data();
    void replacingInNamesCarriesTheLinks();
    void window();
};

// The positions in "changed" count from 1 and are those before the replacement, in table order.
// For a replacement in names, "value" also serves to find the person again, because the table may
// be sorted anew.
void TestFindReplace::eachField_data()
{
    QTest::addColumn<ReplaceRequest>("r");
    QTest::addColumn<QList<int>>("changed");
    QTest::addColumn<QString>("value"); // the field of the first changed person afterwards

    using F = ReplaceField;
    QTest::newRow("name") << request(F::Name, QStringLiteral("Karel"), QStringLiteral("Karl")) << QList<int>{1}
                          << QStringLiteral("Čapek Karl");
    // Part of a word is enough for a match: "spisovatelka" contains "spisovatel", so Němcová at
    // position 3 is changed too and becomes "autorka". The column "value" covers only Čapek, whose
    // whole activity becomes "autor".
    QTest::newRow("field of activity") << request(F::Activity, QStringLiteral("spisovatel"), QStringLiteral("autor"))
                                       << QList<int>{1, 2, 3} << QStringLiteral("autor");
    QTest::newRow("date of birth") << request(F::BirthDate, QStringLiteral("1936"), QStringLiteral("1937"))
                                   << QList<int>{2} << QStringLiteral("5.10.1937");
    // Taking "21.1." out of "21.1.1862" leaves "1862". A year alone still reads as a date, so the
    // plan is accepted, unlike the slashes in refusals_data().
    QTest::newRow("date of death, deleted to a year")
        << request(F::DeathDate, QStringLiteral("21.1."), QString(), true) << QList<int>{3} << QStringLiteral("1862");
    // Case and accents as typed: "praha" stays, "Praze" is no "Praha".
    QTest::newRow("text: the case rule") << request(F::Text, QStringLiteral("Praha"), QStringLiteral("Brno"))
                                         << QList<int>{2} << QStringLiteral("Narodil se v Brno-Vinohrady (praha).");
    // The match lies behind the bar in {Josefa|čapek josef}, inside the markup. Since the braces
    // and the bar survive, the link stays well formed and the plan is ready.
    QTest::newRow("text: link targets too")
        << request(F::Text, QStringLiteral("čapek josef"), QStringLiteral("čapek josef malíř")) << QList<int>{1}
        << QStringLiteral("Narozen v Malých Svatoňovicích, žil v Praze.\r\n"
                          "Bratr {Josefa|čapek josef malíř}, ¶R.U.R.¶");
    // Matches inside the shown part of a link and inside its target are doubled as well: "Josefa"
    // becomes "Josefaa" and "čapek" becomes "čaapek". An "á" is another letter and stays single.
    QTest::newRow("text: a by aa") << request(F::Text, QStringLiteral("a"), QStringLiteral("aa")) << QList<int>{1, 2, 3}
                                   << QStringLiteral("Naarozen v Maalých Svaatoňovicích, žil v Praaze.\r\n"
                                                     "Braatr {Josefaa|čaapek josef}, ¶R.U.R.¶");
    // One pass from left to right: "a" by "aa" ends, every "a" doubled once.
    QTest::newRow("a by aa") << request(F::Activity, QStringLiteral("a"), QStringLiteral("aa")) << QList<int>{1, 2, 3}
                             << QStringLiteral("spisovaatel");
    // Only Havel's name has two blanks in a row. Inner blanks count as a real change here, whereas
    // a difference in outer blanks alone does not, as refusals_data() shows.
    QTest::newRow("two blanks by one") << request(F::Name, QStringLiteral("  "), QStringLiteral(" ")) << QList<int>{2}
                                       << QStringLiteral("Havel Václav");
    // A blank deleted from the names: the inner blanks go.
    QTest::newRow("blank deleted in names") << request(F::Name, QStringLiteral(" "), QString(), true)
                                            << QList<int>{1, 2, 3} << QStringLiteral("ČapekKarel");
}

// Runs the two steps by hand, without dialogs: plan() decides and lists the positions, apply()
// carries the plan out. Between them the table has to be untouched, and afterwards only the one
// field of the person may differ.
void TestFindReplace::eachField()
{
    QFETCH(ReplaceRequest, r);
    QFETCH(QList<int>, changed);
    QFETCH(QString, value);
    EditorFixture f(persons());
    const ReplacePlan plan = FindReplace::plan(f.table, r);
    QCOMPARE(plan.outcome, ReplacePlan::Outcome::Ready);
    QCOMPARE(plan.positions, changed);
    // Nothing changes while planning.
    QCOMPARE(f.names(), (QStringList{"Čapek Karel", "Havel  Václav", "Němcová Božena"}));
    // A copy and not a reference, taken before apply(), because the entry in the table is about to
    // change and, for names, perhaps to move.
    const PersonRecord untouched = f.table.at(changed.first());
    // The result counts persons, not matches. Čapek's note alone has several an "a", yet the row
    // that doubles them expects 3, one for each person.
    QCOMPARE(FindReplace::apply(f.app.editing(), r.field, plan), int(changed.size()));
    QVERIFY(f.session.unsaved());
    QVERIFY(f.session.canSave());
    // New names can put the table in another order, so the person is looked up under the new name.
    // Replacing in another field moves nobody, and the planned position still holds.
    const int at = r.field == ReplaceField::Name ? f.find(value) : changed.first();
    // Positions start at 1, so a lookup that ends at 0 or below has found nobody and at() must not
    // be asked for it.
    QVERIFY(at > 0);
    QCOMPARE(field(f.table.at(at), r.field), value);
    // The other fields stay as they were.
    PersonRecord expected = untouched;
    // The expected record is the old copy with just this field set. Comparing whole records then
    // also catches a change that slipped into a neighbouring field.
    FindReplace::setField(expected, r.field, value);
    QCOMPARE(f.table.at(at), expected);
}

// Covers input that is missing, input that changes nothing, and results that the database could
// not hold or read back. The messages are compared in full, so they also fix which person and
// which character get named.
void TestFindReplace::refusals_data()
{
    QTest::addColumn<ReplaceRequest>("r");
    // The outcome is carried as an int, so the enum itself needs no meta-type declaration.
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("message");
    using F = ReplaceField;
    using O = ReplacePlan::Outcome;
    QTest::newRow("no search text") << request(F::Text, QString(), QStringLiteral("x")) << int(O::NoSearchText)
                                    << QStringLiteral("Není zadán vstupní řetezec, který se bude hledat! Není možno "
                                                      "pokračovat.");
    // The same empty replacement is valid once the request has its remove flag set; without the
    // flag it is turned down before anything is searched.
    QTest::newRow("no replacement") << request(F::Text, QStringLiteral("Praze"), QString()) << int(O::NoReplacement)
                                    << QStringLiteral("Není zadán řetezec, kterým se bude nahrazovat hledaný výraz! "
                                                      "Není možno pokračovat.");
    // "Praze" stands in two of the notes, but capitals are told apart, so "PRAZE" matches neither.
    QTest::newRow("nothing in this case")
        << request(F::Text, QStringLiteral("PRAZE"), QStringLiteral("Brně")) << int(O::NothingFound) << kNothingFound;
    // The search text does occur, in Němcová's activity. The result would differ only by two
    // blanks at its end, and outer blanks are not counted as a change, so the request ends as if
    // nothing had been found.
    QTest::newRow("only the outer blanks would change")
        << request(F::Activity, QStringLiteral("spisovatelka"), QStringLiteral("spisovatelka  "))
        << int(O::NothingFound) << kNothingFound;
    QTest::newRow("only the outer blanks of a text would change")
        << request(F::Text, QStringLiteral("(praha)."), QStringLiteral("(praha).  ")) << int(O::NothingFound)
        << kNothingFound;
    // The search text is the whole name, so deleting it would leave the person nameless. One such
    // person is enough to refuse the run.
    QTest::newRow("an empty name") << request(F::Name, QStringLiteral("Němcová Božena"), QString(), true)
                                   << int(O::Refused)
                                   << QStringLiteral("Nahrazení nelze provést: osoba „Němcová Božena“ by přišla o "
                                                     "jméno, pole „Příjmení a jméno“ by zůstalo prázdné.")
            + kUnchanged;
    // All three birth dates contain dots and would become unreadable. The message names only the
    // first person in table order, with the date before and after: "9.1.1890" and "9/1/1890".
    QTest::newRow("an unreadable date") << request(F::BirthDate, QStringLiteral("."), QStringLiteral("/"))
                                        << int(O::Refused)
                                        << QStringLiteral("Nahrazení nelze provést: u osoby „Čapek Karel“ by se datum "
                                                          "narození „9.1.1890“ změnilo na „9/1/1890“, které program "
                                                          "nepřečte jako datum.")
            + kUnchanged;
    // Shared by the next two rows, as a broken link and a lost bold mark are reported with the
    // same words.
    const QString markup = QStringLiteral("Nahrazení nelze provést: u osoby „Čapek Karel“ by se v poznámce porušil "
                                          "odkaz nebo tučné písmo (znaky { | } ¶ označují odkazy a tučný text).")
        + kUnchanged;
    // Without its bar the link would read {Josefačapek josef}, with nothing to part the shown text
    // from the target.
    QTest::newRow("a link broken") << request(F::Text, QStringLiteral("|"), QString(), true) << int(O::Refused)
                                   << markup;
    // "¶R.U.R.¶" would become "¶R.U.R.", leaving an opening mark without its partner.
    QTest::newRow("a bold mark lost") << request(F::Text, QStringLiteral("R.U.R.¶"), QStringLiteral("R.U.R."))
                                      << int(O::Refused) << markup;
    // "Bratr" opens the second line of the note, right after the line break, so the replacement
    // would put ‡ at the start of a line. There the reader of the file would take what follows for
    // another field.
    QTest::newRow("a line opening with the field mark")
        << request(F::Text, QStringLiteral("Bratr"), QStringLiteral("‡")) << int(O::Refused)
        << QStringLiteral("Nahrazení nelze provést: u osoby „Čapek Karel“ má pole „Text“ řádek začínající znakem ‡, "
                          "který by se při čtení považoval za začátek dalšího pole.")
            + kUnchanged;
    // Of the three characters that Windows-1250 lacks, the message names the first, 布, with its
    // code point. Havel's name is quoted as stored, with both inner blanks.
    QTest::newRow("a text the file cannot hold")
        << request(F::Text, QStringLiteral("(praha)"), QStringLiteral("(布拉格)")) << int(O::Refused)
        << QStringLiteral("Nahrazení nelze provést: u osoby „Havel  Václav“ obsahuje pole „Text“ znak „布“ "
                          "(U+5E03), který kódování Windows-1250 nezná.")
            + kUnchanged;
    QTest::newRow("what the file cannot hold")
        << request(F::Activity, QStringLiteral("politik"), QStringLiteral("政治家")) << int(O::Refused)
        << QStringLiteral("Nahrazení nelze provést: u osoby „Havel  Václav“ obsahuje pole „Obor působení“ znak „政“ "
                          "(U+653F), který kódování Windows-1250 nezná.")
            + kUnchanged;
}

// Checks each refusal twice: first through plan() and apply() directly, then through run(), which
// adds the dialogs. The two must agree on the message, and neither may touch the table.
void TestFindReplace::refusals()
{
    QFETCH(ReplaceRequest, r);
    QFETCH(int, outcome);
    QFETCH(QString, message);
    EditorFixture f(persons());
    const QList<PersonRecord> before = f.table.records();
    const ReplacePlan plan = FindReplace::plan(f.table, r);
    QCOMPARE(int(plan.outcome), outcome);
    QCOMPARE(plan.message, message);
    QVERIFY(plan.positions.isEmpty());
    // Carrying out a refused plan is harmless: its list of positions is empty, so nothing is
    // changed and the count is 0.
    QCOMPARE(FindReplace::apply(f.app.editing(), r.field, plan), 0);
    QCOMPARE(f.table.records(), before);
    QVERIFY(!f.session.unsaved());

    // The window's run shows the same message and changes nothing either.
    const bool asks =
        outcome != int(ReplacePlan::Outcome::NoSearchText) && outcome != int(ReplacePlan::Outcome::NoReplacement);
    // Missing input is reported at once, before the question whether to go on. For the other
    // outcomes that question comes first, so its Yes must be planned ahead of the Ok for the
    // message.
    if (asks)
        f.env.dialogs.plan(MsgAnswer::Yes);
    f.env.dialogs.plan(MsgAnswer::Ok);
    FindReplace run(f.app.editing());
    // run() has fewer endings than plan() has outcomes: missing search text and missing
    // replacement both end as Refused, and only NothingFound keeps an ending of its own.
    QCOMPARE(run.run(r),
             outcome == int(ReplacePlan::Outcome::NothingFound) ? FindReplace::End::NothingFound
                                                                : FindReplace::End::Refused);
    QCOMPARE(f.env.dialogs.messages().last(), message);
    // Two dialogs when the question came first, a single one when the input was incomplete.
    QCOMPARE(f.env.dialogs.messages().size(), asks ? 2 : 1);
    QCOMPARE(f.table.records(), before);
    QCOMPARE(f.env.dialogs.unplanned, 0);
}

void TestFindReplace::runAsksAndSaves_data()
{
    QTest::addColumn<bool>("remove");
    QTest::addColumn<QString>("question");
    QTest::newRow("replace") << false << QStringLiteral("Chcete opravdu přepsat všechna slova podle zadaného klíče?");
    QTest::newRow("delete") << true << QStringLiteral("Chcete opravdu smazat všechna slova podle zadaného klíče?");
}

// Goes through run() with its two questions, first whether to replace and then whether to save.
// The same object runs twice, so a declined run must leave nothing behind that disturbs the next.
void TestFindReplace::runAsksAndSaves()
{
    QFETCH(bool, remove);
    QFETCH(QString, question);
    EditorFixture f(persons());
    // The replacement text is filled in even for the deleting row. The result "Zemřela ." shows
    // that it is ignored once remove is set.
    const ReplaceRequest r = request(ReplaceField::Text, QStringLiteral("v Praze"), QStringLiteral("v Brně"), remove);
    // No to the first question changes nothing.
    f.env.dialogs.plan(MsgAnswer::No);
    FindReplace run(f.app.editing());
    QCOMPARE(run.run(r), FindReplace::End::Declined);
    const auto& q = f.env.dialogs.last();
    QCOMPARE(q.text, question);
    QCOMPARE(q.buttons, MsgButtons::YesNo);
    QCOMPARE(q.icon, MsgIcon::Information);
    // No is the default button, so pressing Enter without reading does not rewrite the database.
    QCOMPARE(q.defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
    QVERIFY(!f.session.unsaved());

    // Yes, and Yes to the save.
    f.env.dialogs.clear();
    // The answers are used in the order planned: the first Yes goes to the replacing question, the
    // second to the save.
    f.env.dialogs.plan(MsgAnswer::Yes);
    f.env.dialogs.plan(MsgAnswer::Yes);
    QCOMPARE(run.run(r), FindReplace::End::Replaced);
    // Čapek and Němcová have "v Praze". Havel's "v Praha-Vinohrady" does not match, which makes 2.
    QCOMPARE(run.replacedCount(), 2);
    QCOMPARE(f.env.dialogs.messages().last(),
             QStringLiteral("Všechna data byla změněna podle zadaného klíče.\n"
                            "Bylo přepsáno: 2 položek.\n\nMám uložit databázi?"));
    QVERIFY(!f.session.unsaved());
    // Deleting takes out exactly the search text: the blank before "v Praze" and the full stop
    // after it remain.
    const QString expected = remove ? QStringLiteral("Zemřela .") : QStringLiteral("Zemřela v Brně.");
    // The list read back from the file counts from 0, so index 2 is the person at table position
    // 3.
    QCOMPARE(f.saved()[2].Text, expected);
    QCOMPARE(f.env.dialogs.unplanned, 0);
}

// In each row "Brno" is the whole middle line, so deleting it would leave an empty line between
// "Praha" and "Konec".
void TestFindReplace::emptyLinesAreToldAndDropped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("find");
    QTest::addColumn<QString>("left");
    QTest::addColumn<MsgAnswer>("answer"); // to the question about the empty lines
    QTest::newRow("a text kept in bytes") << QStringLiteral("Praha\r\nBrno\r\nKonec") << QStringLiteral("Brno")
                                          << QStringLiteral("Praha\r\nKonec") << MsgAnswer::Yes;
    // A markup character in the search text: replaced as a string.
    QTest::newRow("a text with markup") << QStringLiteral("Praha\r\n¶Brno¶\r\nKonec") << QStringLiteral("¶Brno¶")
                                        << QStringLiteral("Praha\r\nKonec") << MsgAnswer::Yes;
    // When the question is declined the text must stay complete, so "left" equals the original.
    QTest::newRow("declined") << QStringLiteral("Praha\r\nBrno\r\nKonec") << QStringLiteral("Brno")
                              << QStringLiteral("Praha\r\nBrno\r\nKonec") << MsgAnswer::No;
}

// A line a replacement empties: the save question says it goes, and the
// table holds the text as the database file will.
void TestFindReplace::emptyLinesAreToldAndDropped()
{
    QFETCH(QString, text);
    QFETCH(QString, find);
    QFETCH(QString, left);
    QFETCH(MsgAnswer, answer);
    EditorFixture f(persons());
    // Havel's note is replaced directly in the table, so exactly one person contains the search
    // text and the counts below stay at 1.
    setPersonField(f.table, 2, &PersonRecord::Text, text);
    const ReplaceRequest r = request(ReplaceField::Text, find, QString(), true);
    // The plan already knows how many lines would become empty, which is what allows run() to ask
    // before it changes anything.
    QCOMPARE(FindReplace::plan(f.table, r).emptyLines, 1);
    f.env.dialogs.plan(MsgAnswer::Yes);
    // Second of three answers: go on with the replacement, accept the loss of the empty line, then
    // save. After a No here, the answer planned for the save is left unused.
    f.env.dialogs.plan(answer);
    f.env.dialogs.plan(MsgAnswer::No);
    FindReplace run(f.app.editing());
    QCOMPARE(run.run(r), answer == MsgAnswer::Yes ? FindReplace::End::Replaced : FindReplace::End::Declined);
    // Asked before anything changes.
    const auto& asked = f.env.dialogs.requests[1];
    QCOMPARE(asked.text,
             QStringLiteral("Nahrazením vznikne v údajích 1 prázdný řádek. Databázový soubor prázdné "
                            "řádky neuchová, údaje se proto uloží bez nich.\nMám nahrazení přesto "
                            "provést?"));
    QCOMPARE(asked.defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
    QCOMPARE(f.table.at(2).Text, left);
    if (answer == MsgAnswer::No) {
        // The run stops at the second question, so the question about saving does not appear.
        QCOMPARE(f.env.dialogs.requests.size(), 2);
        QVERIFY(!f.session.unsaved());
        return;
    }
    // The message tells of the dropped line again, with the count announced beforehand, and puts
    // the save question at its end.
    QCOMPARE(f.env.dialogs.messages().last(),
             QStringLiteral("Všechna data byla změněna podle zadaného klíče.\nBylo přepsáno: 1 položek.\n"
                            "Prázdné řádky, které nahrazení vytvořilo (1 prázdný řádek), databázový soubor neuchová, "
                            "proto se z údajů vypustily.\n\nMám uložit databázi?"));
    QCOMPARE(f.table.at(2).Text, left);
}

// Replacing and saving are separate decisions: a No to the save leaves the table changed and the
// file as it was, and the session must remember the difference until the program closes.
void TestFindReplace::noToTheSaveQuestionKeepsTheChangesInMemory()
{
    EditorFixture f(persons());
    // The raw bytes of the database file, so that even a rewrite with slightly different content
    // would be noticed.
    const QByteArray before = f.env.readFile(QStringLiteral("csr230.dat"));
    f.env.dialogs.plan(MsgAnswer::Yes);
    f.env.dialogs.plan(MsgAnswer::No);
    FindReplace run(f.app.editing());
    QCOMPARE(run.run(request(ReplaceField::Activity, QStringLiteral("spisovatel"), QStringLiteral("autor"))),
             FindReplace::End::Replaced);
    QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), before);
    QVERIFY(f.session.unsaved());
    QCOMPARE(f.table.at(3).Activity, QStringLiteral("autorka"));
    // The search finds the new value at once.
    f.navigation.setMode(SearchMode::InActivity);
    f.navigation.setQuery(QStringLiteral("autorka"));
    // "autorka" is Němcová's alone; the others now have "autor" and "autor, politik". A single hit
    // therefore shows that the search works on the changed table and not on the file.
    QCOMPARE(f.engine.search(f.navigation.request()).count(), 1);
    // Leaving the program asks to save.
    f.env.dialogs.clear();
    // Cancel makes settleBeforeClose() return false, which tells the caller not to go on closing;
    // the changes are neither saved nor given up.
    f.env.dialogs.plan(MsgAnswer::Cancel);
    QVERIFY(!f.session.settleBeforeClose());
    QCOMPARE(f.env.dialogs.messages(), QStringList{QStringLiteral("Obsah databáze byl změněn. \nMám ji uložit ?")});
}

// A replacement in names changes the order of the table, so whatever remembers positions has to be
// brought up to date: the shown person, the result list, the letter index and the search.
void TestFindReplace::namesAreSortedAndTheShownPersonFoundAgain()
{
    EditorFixture f(persons());
    Navigation& navigation = f.navigation;
    f.app.userSearch().searchName(QStringLiteral("Č"));
    QCOMPARE(navigation.resultCount(), 1);
    f.show(1); // Čapek Karel, shown
    // Two persons of the result list, the first shown.
    setResults(navigation, {navigation.resultAt(1), 3});
    // Čapek becomes Zapek and moves to the end of the table.
    const ReplaceRequest r = request(ReplaceField::Name, QStringLiteral("Čapek"), QStringLiteral("Zapek"));
    FindReplace::apply(f.app.editing(), r.field, FindReplace::plan(f.table, r));
    QCOMPARE(f.names(), (QStringList{"Havel  Václav", "Němcová Božena", "Zapek Karel"}));
    // The shown person is followed by identity and not by position: Čapek was at 1 and is now, as
    // Zapek, at 3.
    QCOMPARE(f.navigation.current(), 3);
    // The list held two persons before. It is cut down to the shown one, entered under its new
    // position.
    QCOMPARE(f.navigation.resultCount(), 1);
    QCOMPARE(f.navigation.resultAt(1), 3);
    QCOMPARE(f.navigation.position(), 1);
    // The index has one slot for each letter, counted from 'a', and holds the position of a person
    // under that letter. Slot 25 now gives 3; slot 2, where Čapek had been filed without his
    // accent, gives 0, which means nobody.
    QCOMPARE(f.table.letterIndex()['z' - 'a'], 3);
    QCOMPARE(f.table.letterIndex()['c' - 'a'], 0);
    QCOMPARE(navigation.countText(), QString());
    // The search engine knows the new names.
    f.app.userSearch().searchName(QStringLiteral("ZAPEK"));
    // The search by name ignores case, unlike the replacement: "ZAPEK" finds "Zapek Karel".
    QCOMPARE(navigation.resultCount(), 1);

    // Nobody shown: nobody to find again.
    EditorFixture g(persons());
    // A person is made current and then forgotten, so there is nobody to find again. Current must
    // end at 0 and not at whoever now stands at position 2.
    g.navigation.setCurrent(2);
    g.navigation.forgetShown();
    FindReplace::apply(g.app.editing(), r.field, FindReplace::plan(g.table, r));
    QCOMPARE(g.navigation.current(), 0);
    QCOMPARE(g.navigation.resultCount(), 0);
}

// One row for each button of the question about links: carry them along, leave them as they are,
// or give up the whole replacement.
void TestFindReplace::replacingInNamesCarriesTheLinks_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("Yes") << MsgAnswer::Yes;
    QTest::newRow("No") << MsgAnswer::No;
    QTest::newRow("Cancel") << MsgAnswer::Cancel;
}

// Renaming persons would leave links pointing at names that no longer exist. The test follows one
// replacement that renames six persons through the three possible answers and compares the saved
// notes and the number of broken links.
void TestFindReplace::replacingInNamesCarriesTheLinks()
{
    QFETCH(MsgAnswer, answer);
    EditorFixture f(linkedPersons());
    const QList<PersonRecord> before = f.saved();
    // "á" becomes "a" in six names: Dvořák, both Josefs Novák, Nováková,
    // Janáček and Suková.
    f.env.dialogs.plan(MsgAnswer::Yes);
    f.env.dialogs.plan(answer);
    f.env.dialogs.plan(MsgAnswer::Yes); // the save
    FindReplace run(f.app.editing());
    // Cancel at the link question gives up the new names as well, so the run ends as Declined. Yes
    // and No both go on to the replacement.
    QCOMPARE(run.run(request(ReplaceField::Name, QStringLiteral("á"), QStringLiteral("a"))),
             answer == MsgAnswer::Cancel ? FindReplace::End::Declined : FindReplace::End::Replaced);
    // Asked once for the whole run: the links to Dvořák and to the Josefs,
    // and "novák", which finds nobody afterwards, in the texts of Smetana,
    // Li Po, Suková and Nováková.
    QCOMPARE(f.env.dialogs.messages().value(1),
             QStringLiteral("Na 2 přejmenované osoby odkazují 4 osoby. Mám odkazy upravit na nová jména?"));
    QCOMPARE(f.env.dialogs.requests.value(1).buttons, MsgButtons::YesNoCancel);
    const QList<PersonRecord> after = f.saved();
    // Looks a person up by name in a saved list. The marker returned for a missing name cannot be
    // mistaken for an empty note, so a failed lookup shows plainly in the comparison.
    const auto textOf = [](const QList<PersonRecord>& persons, const QString& name) {
        for (const PersonRecord& p : persons)
            if (trimBlanks(p.Name) == name)
                return p.Text.toString();
        return QStringLiteral("(nobody)");
    };
    if (answer == MsgAnswer::Cancel) {
        // Only the two questions were shown; the one about saving is not reached.
        QCOMPARE(f.env.dialogs.messages().size(), 2);
        QCOMPARE(f.table.records(), before);
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(f.env.dialogs.unplanned, 0);
    QCOMPARE(run.replacedCount(), 6);
    const QString smetana = textOf(after, QStringLiteral("Smetana Bedřich"));
    // Only the targets behind the bar follow the new names. The shown words keep their "á", as in
    // {Dvořáka|dvořak antonín}, and "horák pavel" stays because no Horák is among the six renamed
    // persons.
    if (answer == MsgAnswer::Yes) {
        QCOMPARE(smetana,
                 QStringLiteral("Přítel {Dvořáka|dvořak antonín} a ¶{Josefa|novak josef}¶, ¶učitel "
                                "{Antonína|dvořak antonín}¶.\r\nZnal {Nováky|novak josef} i "
                                "{Horáka|horák pavel}."));
        QCOMPARE(textOf(after, QStringLiteral("Novakova Marie")), QStringLiteral("Dcera {Josefa|novak josef}."));
        QCOMPARE(textOf(after, QStringLiteral("Sukova Věra")),
                 QStringLiteral("Vnučka {Dvořákova|dvořak antonín}, přítelkyně {Hanse|straßer hans}."));
        // Five links are broken even after the others were carried along, so 5 is the base for the
        // comparison with the answer No.
        QCOMPARE(f.app.links().find({LinksRequest::Kind::Broken}).links.size(), 5);
    } else {
        // The names change but the note stays letter for letter, still pointing at the old
        // spellings.
        QCOMPARE(smetana, textOf(before, QStringLiteral("Smetana Bedřich")));
        QCOMPARE(f.app.links().find({LinksRequest::Kind::Broken}).links.size(),
                 5 + 7); // the seven links carried by Yes
    }
}

void TestFindReplace::window()
{
    EditorFixture f(persons());
    f.settings.backgroundColour = 0x00C0FFC0;
    // The colour number has blue in its high byte and red in its low one: 0x00800000 is expected
    // below as QColor(0x00, 0x00, 0x80), a dark blue. The background reads the same in both
    // directions and could not show this.
    f.settings.captionColour = 0x00800000;
    // The scheme is put in place before the window is built, so the palettes checked below are the
    // ones made from it.
    WindowColours::setScheme(f.settings.colourScheme());
    ReplaceWindow w(f.app.editing());
    QCOMPARE(w.objectName(), QStringLiteral("Form25"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Nahradit v databázi"));
    // The first argument is a typed null pointer that is not used; it only lets the compiler
    // deduce T, which spares the clumsy syntax for passing a template argument to a lambda. The
    // warning puts the name of a missing control in the log, since the null result alone would not
    // tell which one it was.
    const auto get = [&w]<typename T>(T*, const char* name) {
        T* c = w.findChild<T*>(QString::fromUtf8(name));
        if (!c)
            qWarning("no control %s", name);
        return c;
    };
    QLabel* explanation = get(static_cast<QLabel*>(nullptr), "Label2");
    QVERIFY(explanation->text().startsWith(QStringLiteral("Tato funkce umožnuje přepsat, nebo nahradit část textu "
                                                          "v databázi. Než ji začnete používat, doporučuji")));
    QVERIFY(explanation->text().endsWith(QStringLiteral("můžete  si nejdříve nová data prohlédnou běžným způsobem a "
                                                        "až poté uložit. ")));
    QCOMPARE(get(static_cast<QGroupBox*>(nullptr), "Frame1")->title(), QStringLiteral(" Vybrat funkci "));
    // The order matters, as the index is part of the object name: Option1(1) is the activity and
    // Option1(4) the note, and both are clicked further down. The blank at the end of the first
    // caption is compared too.
    const QStringList fields = {"Jméno a příjmení ", "Obor působení", "Narození", "Úmrtí", "Poznámka"};
    for (int i = 0; i < 5; ++i) {
        QRadioButton* o = get(static_cast<QRadioButton*>(nullptr), qPrintable(QStringLiteral("Option1(%1)").arg(i)));
        QCOMPARE(o->text(), fields[i]);
        QCOMPARE(o->isChecked(), i == 0);
        QCOMPARE(o->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
        QCOMPARE(o->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
    }
    QCOMPARE(get(static_cast<QLabel*>(nullptr), "Label1")->text(), QStringLiteral("Hledaný řetezec"));
    QRadioButton* replace = get(static_cast<QRadioButton*>(nullptr), "Option2(0)");
    QRadioButton* remove = get(static_cast<QRadioButton*>(nullptr), "Option2(1)");
    QCOMPARE(replace->text(), QStringLiteral("Nahradit čím..."));
    QCOMPARE(remove->text(), QStringLiteral("Zrušit"));
    QVERIFY(replace->isChecked());
    QPushButton* ok = get(static_cast<QPushButton*>(nullptr), "CommOK");
    QPushButton* clear = get(static_cast<QPushButton*>(nullptr), "Command1");
    QPushButton* back = get(static_cast<QPushButton*>(nullptr), "ComZpet");
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QCOMPARE(ok->toolTip(), QStringLiteral("Start přepisu"));
    QCOMPARE(clear->text(), QStringLiteral("Čistý"));
    QCOMPARE(clear->toolTip(), QStringLiteral("Start přepisu"));
    QCOMPARE(back->text(), QStringLiteral("&Zpět"));
    QCOMPARE(back->toolTip(), QStringLiteral("Zpět na hlavní panel"));

    // "Zrušit" hides the replacement, "Nahradit čím..." shows it again.
    w.show();
    QLineEdit* find = get(static_cast<QLineEdit*>(nullptr), "Text1");
    QLineEdit* with = get(static_cast<QLineEdit*>(nullptr), "Text2");
    // A widget reports itself visible only while its window is shown, so show() has to come before
    // these checks.
    QVERIFY(with->isVisible());
    remove->click();
    QVERIFY(!with->isVisible());
    replace->click();
    QVERIFY(with->isVisible());

    // "Čistý" empties both texts.
    find->setText(QStringLiteral("Praze"));
    with->setText(QStringLiteral("Brně"));
    clear->click();
    QVERIFY(find->text().isEmpty() && with->text().isEmpty());

    // Two runs one after the other; the window stays open.
    get(static_cast<QRadioButton*>(nullptr), "Option1(4)")->click();
    find->setText(QStringLiteral("Praze"));
    with->setText(QStringLiteral("Brně"));
    // Yes to the replacement, No to the save: the change stays in memory and goes to the file with
    // the second run.
    f.env.dialogs.plan(MsgAnswer::Yes);
    f.env.dialogs.plan(MsgAnswer::No);
    ok->click();
    QCOMPARE(f.table.at(3).Text, QStringLiteral("Zemřela v Brně."));
    QVERIFY(w.isVisible());
    get(static_cast<QRadioButton*>(nullptr), "Option1(1)")->click();
    remove->click();
    find->setText(QStringLiteral(", politik"));
    // In delete mode the request carries no replacement, although "Brně" was typed into Text2 for
    // the first run.
    QCOMPARE(w.request().with, QString());
    f.env.dialogs.plan(MsgAnswer::Yes);
    f.env.dialogs.plan(MsgAnswer::Yes);
    ok->click();
    // "spisovatel, politik" loses ", politik". Index 1 is Havel, at table position 2.
    QCOMPARE(f.saved()[1].Activity, QStringLiteral("spisovatel"));
    // Saving writes the whole table, so the change of the first run, whose own save was declined,
    // reaches the file here.
    QCOMPARE(f.saved()[2].Text, QStringLiteral("Zemřela v Brně."));
    QCOMPARE(f.env.dialogs.unplanned, 0);
    back->click();
    QVERIFY(!w.isVisible());
}

// Supplies main() with the application object that the window test needs. As the test class is
// declared in this source file, its moc output has to be included after it.
QTEST_MAIN(TestFindReplace)
#include "test_findreplace.moc"
