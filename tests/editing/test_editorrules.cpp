// The plain rules of the editor: photo names from person names, the file
// name of a photo name field, which names the photo folder accepts, the
// markup written from a selection and what it refuses, and the side list's
// model.
#include <QTest>

#include "almanor/database/persontable.h"
#include "almanor/editing/markupedit.h"
#include "almanor/editing/namelistmodel.h"
#include "almanor/editing/photonaming.h"
#include "tests/support/person.h"

// Checks the editor's text rules and its side list model without opening a window. Apart from
// sideListModel, each test is a pair: the slot ending in _data fills a table, and Qt Test runs the
// slot of the same name once for each row, with QFETCH taking the values by column name. The rules
// that refuse something return a text, and an empty text means accepted, which is why those tables
// hold a bool and the tests compare isEmpty() with it.
class TestEditorRules : public QObject {
    Q_OBJECT
private slots:
    void photoNameOfAPerson_data();
    void photoNameOfAPerson();
    void targetName_data();
    void targetName();
    void nameProblem_data();
    void nameProblem();
    void markup_data();
    void markup();
    void linkTargets_data();
    void linkTargets();
    void sideListModel();
};

void TestEditorRules::photoNameOfAPerson_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("photo");
    QTest::newRow("háčky and čárky") << QStringLiteral("Šťastný Jiří") << QStringLiteral("stastny_jiri");
    QTest::newRow("Dvořák") << QStringLiteral("Dvořák Antonín") << QStringLiteral("dvorak_antonin");
    // The outer blanks go before the inner one becomes an underscore; otherwise the name would
    // begin and end with underscores.
    QTest::newRow("blanks around") << QStringLiteral("  Čapek Karel ") << QStringLiteral("capek_karel");
    QTest::newRow("ů ü ó ň ď") << QStringLiteral("Ůžasný Ďüóň") << QStringLiteral("uzasny_duon");
    // The result is not always plain ASCII: Ľ is lowered but keeps its mark, while Š and ú lose
    // theirs.
    QTest::newRow("letters foldLetter keeps") << QStringLiteral("Ľudovít Štúr") << QStringLiteral("ľudovit_stur");
    // Each character is replaced by itself and runs are not merged, so the colon and the blank
    // after it give two underscores.
    QTest::newRow("slash and colon") << QStringLiteral("AC/DC: Young") << QStringLiteral("ac_dc__young");
    QTest::newRow("empty") << QStringLiteral("   ") << QString();
}

void TestEditorRules::photoNameOfAPerson()
{
    QFETCH(QString, name);
    QFETCH(QString, photo);
    QCOMPARE(photoNameOf(name), photo);
}

void TestEditorRules::targetName_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("target");
    QTest::newRow("no ending") << QStringLiteral("stastny_jiri") << QStringLiteral("stastny_jiri.jpg");
    // Trimming comes first, or the blank at the end would hide the ending and a second .jpg would
    // be added.
    QTest::newRow("ending") << QStringLiteral(" capek.jpg ") << QStringLiteral("capek.jpg");
    // Only the exact lower-case ending counts as present; anything else, even .JPG or .jpeg, gets
    // .jpg added behind it.
    QTest::newRow("capital ending") << QStringLiteral("Foto.JPG") << QStringLiteral("Foto.JPG.jpg");
    QTest::newRow("jpeg") << QStringLiteral("foto.jpeg") << QStringLiteral("foto.jpeg.jpg");
}

void TestEditorRules::targetName()
{
    QFETCH(QString, field);
    QFETCH(QString, target);
    QCOMPARE(photoTargetName(field), target);
}

void TestEditorRules::nameProblem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain") << QStringLiteral("capek_karel.jpg") << true;
    QTest::newRow("accents and blanks") << QStringLiteral("Čapek Karel.jpg") << true;
    QTest::newRow("up") << QStringLiteral("../csr230.dat") << false;
    // Two dots in a row are refused anywhere in the name, not just as a step to the parent folder.
    QTest::newRow("dots inside") << QStringLiteral("a..b.jpg") << false;
    QTest::newRow("folder") << QStringLiteral("sub/a.jpg") << false;
    QTest::newRow("backslash") << QStringLiteral("sub\\a.jpg") << false;
    QTest::newRow("drive") << QStringLiteral("C:a.jpg") << false;
    QTest::newRow("control") << QStringLiteral("a\tb.jpg") << false;
    // 254 characters, but 504 bytes in UTF-8 because ž takes two, so a limit of 255 counted in
    // characters would let it through.
    QTest::newRow("too long") << QString(250, u'ž') + QStringLiteral(".jpg") << false;
}

void TestEditorRules::nameProblem()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QCOMPARE(photoNameProblem(name).isEmpty(), accepted);
}

void TestEditorRules::markup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("boldAllowed");
    QTest::addColumn<bool>("linkAllowed");
    // Positions count from 0: the brace opens at 4, the bar is at 11, the target runs from 12 to
    // 22, the brace closes at 23, and the pilcrows stand at 27 and 33. Changing this text shifts
    // the starts below.
    const QString t = QStringLiteral("Syn {Josefa|novák josef} a ¶Marie¶.");
    QTest::newRow("plain words") << t << 0 << 3 << true << true;
    QTest::newRow("holds a brace") << t << 4 << 6 << false << false;
    QTest::newRow("holds a pilcrow") << t << 27 << 6 << false << false;
    // Selects "Jos". Bold may stand inside the visible part, but a link there would put braces
    // within braces.
    QTest::newRow("inside the visible part of a link") << t << 5 << 3 << true << false;
    QTest::newRow("inside the target") << t << 12 << 5 << false << false;
    // Selects "Marie" without its pilcrows; touching one, as the row starting at 27 does, is what
    // gets refused.
    QTest::newRow("inside a bold passage") << t << 28 << 5 << true << true;
    QTest::newRow("after the link") << t << 25 << 1 << true << true;
}

void TestEditorRules::markup()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(bool, boldAllowed);
    QFETCH(bool, linkAllowed);
    QCOMPARE(boldRefusal(text, start, length).isEmpty(), boldAllowed);
    QCOMPARE(linkRefusal(text, start, length).isEmpty(), linkAllowed);
    // These two do not depend on the row. The visible text keeps its case, while the target is
    // trimmed and lowered.
    QCOMPARE(boldMarkup(QStringLiteral("Marie")), QStringLiteral("¶Marie¶"));
    QCOMPARE(linkMarkup(QStringLiteral("Josefa"), QStringLiteral(" Novák Josef ")),
             QStringLiteral("{Josefa|novák josef}"));
}

void TestEditorRules::linkTargets_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("name") << QStringLiteral("Novák Josef") << true;
    // These four characters delimit the markup itself, so a target holding one could not be read
    // back as the same link.
    for (const QString& c : {QStringLiteral("{"), QStringLiteral("|"), QStringLiteral("}"), QStringLiteral("¶")})
        QTest::newRow(qPrintable(QStringLiteral("holds ") + c))
            << QStringLiteral("Novák ") + c + QStringLiteral("Josef") << false;
}

void TestEditorRules::linkTargets()
{
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    QCOMPARE(linkTargetRefusal(target).isEmpty(), allowed);
}

void TestEditorRules::sideListModel()
{
    PersonTable table;
    table.load({person(QStringLiteral(" Čapek Karel ")), person(QStringLiteral("Havel Václav")),
                person(QStringLiteral("Němcová Božena"))});
    NameListModel model(table);
    model.showAllNames(3);
    QCOMPARE(model.rowCount(), 3);
    // The loaded name begins with a blank, which the model drops when it shows persons.
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Čapek Karel"));
    QCOMPARE(model.line(2), QStringLiteral("Němcová Božena"));
    // Given lines replace the names from the table, and their star or leading blank is kept as it
    // stands.
    model.showLines({QStringLiteral("*Havel Václav"), QStringLiteral(" Havel Ivan")});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.line(1), QStringLiteral(" Havel Ivan"));
    // A row past the end reads as empty text; only rows 0 and 1 exist here.
    QCOMPARE(model.line(5), QString());
}

QTEST_MAIN(TestEditorRules)
#include "test_editorrules.moc"
