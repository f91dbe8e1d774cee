// The alphabet's letter groups: the stretch of the table each scans, the
// names each lists and in which order.
#include <QtTest>

#include "almanor/search/lettergroups.h"
#include "almanor/search/namesuggestions.h"
#include "almanor/search/navigation.h"
#include "almanor/search/resultpanelmodel.h"
#include "tests/search/searchfixture.h"

namespace {

// The names are given out of order and include accented twins of a, c, e, l, s, y and z. Without
// the two z names, y becomes the last letter in use, so its stretch has no following letter to end
// at.
QList<PersonRecord> alphabetPersons(bool withZ = true)
{
    QList<PersonRecord> p{
        found(QStringLiteral("Ärm Hans")),      found(QStringLiteral("Adam Jan")),
        found(QStringLiteral("Ábel Petr")),     found(QStringLiteral("Cibulka Jan")),
        found(QStringLiteral("Čapek Karel")),   found(QStringLiteral("Ěrben Jan")),
        found(QStringLiteral("Ëgon Max")),      found(QStringLiteral("erben Karel")),
        found(QStringLiteral("Émile Zola")),    found(QStringLiteral("Horák Jiří")),
        found(QStringLiteral("Chalupa Pavel")), found(QStringLiteral("CHUDOBA Jan")),
        found(QStringLiteral("Ibsen Henrik")),  found(QStringLiteral("Ľudovít Štúr")),
        found(QStringLiteral("Lada Josef")),    found(QStringLiteral("Smetana Bedřich")),
        found(QStringLiteral("Šlitr Jiří")),    found(QStringLiteral("Yvetta Simonová")),
        found(QStringLiteral("Ýbl Jan")),
    };
    if (withZ)
        p << found(QStringLiteral("Žižka Jan")) << found(QStringLiteral("Zeman Karel"));
    return p;
}

// Joins the names of one group in the order the group lists them. The index must belong to a
// group, since the result of the lookup is used unchecked. The session's unsaved flag is passed on
// because it decides whether the letter's stretch or the whole table is scanned.
QString listed(const SearchFixture& f, int index)
{
    QStringList names;
    for (int pos : letterGroupPositions(f.table, *letterGroupByIndex(index), f.session.unsaved()))
        names << f.table.at(pos).Name;
    return names.join(u'|');
}

} // namespace

// Two layers are tested here: letterStretch, which finds the part of the table worth scanning for
// a letter, and letterGroupPositions, which picks and orders the names within it. The stretch may
// be wider than the letter, so the choice of names must not rely on it. The last tests cover the
// result panel that shows such lists.
class TestLetterGroups : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theAlphabet()
    {
        QStringList rows[3];
        // The row is used as an array index, so each group must lie in rows 0 to 2.
        for (const LetterGroup& g : letterGroups())
            rows[g.row] << QStringLiteral("%1=%2").arg(g.letter).arg(g.index);
        QCOMPARE(letterGroups().size(), 29);
        QCOMPARE(rows[0].join(u' '), QStringLiteral("a=97 b=98 c=99 č=9 d=100 e=101 f=102 g=103 h=104 ch=8"));
        // A plain letter's index is its character code, from a=97 to z=122. The letters ch, č and
        // š have no such code and take 8, 9 and 10.
        QCOMPARE(rows[1].join(u' '), QStringLiteral("i=105 j=106 k=107 l=108 m=109 n=110 o=111 p=112 q=113 r=114"));
        QCOMPARE(rows[2].join(u' '), QStringLiteral("s=115 š=10 t=116 u=117 v=118 w=119 x=120 y=121 z=122"));
        QVERIFY(!letterGroupByIndex(11));
    }

    void groupLists_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("withZ");
        QTest::addColumn<QString>("names");
        // Each variant of the letter is listed as a block of its own, so Ábel comes last here
        // although it is the first of the a names in the table.
        QTest::newRow("a, then ä, then á") << 97 << true << "Adam Jan|Ärm Hans|Ábel Petr";
        QTest::newRow("c without ch") << 99 << true << "Cibulka Jan";
        QTest::newRow("č") << 9 << true << "Čapek Karel";
        // The é names follow as a fourth block.
        QTest::newRow("e, then ë, then ě") << 101 << true << "erben Karel|Ëgon Max|Ěrben Jan|Émile Zola";
        QTest::newRow("h without ch") << 104 << true << "Horák Jiří";
        QTest::newRow("ch in any case") << 8 << true << "Chalupa Pavel|CHUDOBA Jan";
        // Ľ has no group of its own, so its names are listed after the plain l names.
        QTest::newRow("l with ľ") << 108 << true << "Lada Josef|Ľudovít Štúr";
        QTest::newRow("s without š") << 115 << true << "Smetana Bedřich";
        QTest::newRow("š") << 10 << true << "Šlitr Jiří";
        QTest::newRow("y with z present") << 121 << true << "Yvetta Simonová|Ýbl Jan";
        // The list must be the same with and without a z name to end the stretch.
        QTest::newRow("y without z runs to the end") << 121 << false << "Yvetta Simonová|Ýbl Jan";
        QTest::newRow("z then ž") << 122 << true << "Zeman Karel|Žižka Jan";
        QTest::newRow("letter without names") << 113 << true << "";
    }
    void groupLists()
    {
        QFETCH(int, index);
        QFETCH(bool, withZ);
        QFETCH(QString, names);
        SearchFixture f;
        f.load(alphabetPersons(withZ));
        QCOMPARE(listed(f, index), names);
    }

    // Unsaved changes: the whole table, so a person added out of order is listed.
    void wholeTableAfterChanges()
    {
        SearchFixture f;
        f.load(alphabetPersons());
        // The new person stands behind the z names, outside the stretch of c. While changes are
        // unsaved the whole table is scanned, and he is found.
        f.append(found(QStringLiteral("Cyril Out")));
        QCOMPARE(listed(f, 99), QStringLiteral("Cibulka Jan|Cyril Out"));
        // Nothing but the flag changes: the scan goes back to the stretch of c and misses the
        // person added at the end.
        f.session.setUnsaved(false);
        QCOMPARE(listed(f, 99), QStringLiteral("Cibulka Jan"));
    }

    // Positions count from 1. A stretch ends at the position of the first name beyond the letter,
    // or at the table's last position when there is none.
    void stretches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to"); // "" the end of the table
        QTest::newRow("a") << "a"
                           << "Ábel Petr"
                           << "Cibulka Jan";
        // There is no d name, so the end moves on to the first e name of the table, Ëgon.
        QTest::newRow("c runs to the first d-or-later") << "C"
                                                        << "Cibulka Jan"
                                                        << "Ëgon Max";
        QTest::newRow("č folds to c") << "Č"
                                      << "Cibulka Jan"
                                      << "Ëgon Max";
        // It begins where c begins but ends at i instead of d, so it covers ch names whether they
        // stand among the c names or after h.
        QTest::newRow("ch runs to i") << "CH"
                                      << "Cibulka Jan"
                                      << "Ibsen Henrik";
        QTest::newRow("z to the end") << "Z"
                                      << "Zeman Karel"
                                      << "";
        QTest::newRow("y to z") << "Ý"
                                << "Ýbl Jan"
                                << "Zeman Karel";
    }
    void stretches()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        SearchFixture f;
        f.load(alphabetPersons());
        const ScanRange r = letterStretch(f.table, text);
        QCOMPARE(f.table.at(r.start).Name, from);
        QCOMPARE(r.end, to.isEmpty() ? f.table.count() : f.positionOf(to));
    }

    void stretchOfNoLetterIsTheWholeTable_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("digit") << "1";
        QTest::newRow("punctuation") << "(";
        // Ľ names are reached through the group of l; asked for directly, the letter gets the
        // whole table.
        QTest::newRow("ľ is not indexed") << "Ľ";
        QTest::newRow("empty") << "";
    }
    void stretchOfNoLetterIsTheWholeTable()
    {
        QFETCH(QString, text);
        SearchFixture f;
        f.load(alphabetPersons());
        QCOMPARE(letterStretch(f.table, text), (ScanRange{1, f.table.count()}));
    }

    // The "1 / 2 " button of the result panel: banker's rounding.
    void middleLine_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("disablingRow"); // -2: never disabled
        // The lines fit count / 2 - 1 with a half rounded to the even neighbour: 5 gives 1.5 and
        // so 2, 7 gives 2.5 and also 2, 9 gives 3.5 and so 4. The button is disabled just where
        // the value is whole, so the odd counts have no such row.
        QTest::newRow("1") << 1 << 0 << -2;
        QTest::newRow("2") << 2 << 0 << 0;
        QTest::newRow("3") << 3 << 0 << -2;
        QTest::newRow("4") << 4 << 1 << 1;
        QTest::newRow("5") << 5 << 2 << -2;
        QTest::newRow("7") << 7 << 2 << -2;
        QTest::newRow("9") << 9 << 4 << -2;
        QTest::newRow("10") << 10 << 4 << 4;
    }
    void middleLine()
    {
        QFETCH(int, count);
        QFETCH(int, line);
        QFETCH(int, disablingRow);
        QCOMPARE(panelMiddleLine(count), line);
        // Rows start at 0, so an expected -2 equals none of them and the function must return
        // false throughout.
        for (int row = 0; row < count; ++row)
            QCOMPARE(isPanelMiddleLine(row, count), row == disablingRow);
    }

    // A letter without names never reaches the transfer box.
    void neverTheTransferBox()
    {
        SearchFixture f;
        f.load(alphabetPersons());
        // The boxed name begins with Q, a letter no person in the table has, so a scan that
        // strayed into the box would list it.
        f.table.putInTransferBox(found(QStringLiteral("Quido Schránka")));
        QCOMPARE(letterStretch(f.table, u"Q").start, 1);
        QCOMPARE(listed(f, 113), QString());
        QCOMPARE(nameSuggestions(f.engine, QStringLiteral("QUI")).size(), 0);
    }

    // The panel's lines come from the panel list: the photo mark by the
    // file for a letter, by the name for the whole database.
    void panelModelLines()
    {
        SearchFixture f;
        f.load({found(QStringLiteral("Adam Jan"), {}, {}, QStringLiteral("adam.jpg")),
                found(QStringLiteral("Beneš Petr"), {}, {}, QStringLiteral("chybi.jpg")),
                found(QStringLiteral(" Cyril "), {}, {}, QStringLiteral("../venku.jpg"))},
               false);
        f.env.writeFile(QStringLiteral("Pictures/adam.jpg"), "x");
        // This file exists, but outside the Pictures folder. The name that leads to it must not
        // earn a photo mark.
        f.env.writeFile(QStringLiteral("venku.jpg"), "x");
        ResultPanelModel model(f.engine, f.navigation, f.settings, f.folder.picturesFolder());
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.fill({3, 1, 2}, ResultPanelModel::PhotoMark::FileExists);
        // One fill means one reset, however many lines change.
        QCOMPARE(reset.size(), 1);
        QCOMPARE(f.navigation.panel().size(), 3);
        // The panel list keeps the order given and does not sort the positions.
        QCOMPARE(f.navigation.panel(), (QList<int>{3, 1, 2}));
        const auto lines = [&model] {
            QStringList out;
            for (int row = 0; row < model.rowCount(); ++row)
                out << model.index(row).data().toString();
            return out;
        };
        // The first character of a line is the photo mark, a star or a blank, and the name follows
        // untrimmed. Cyril's line thus begins with two blanks, one of them his own.
        QCOMPARE(lines(), (QStringList{"  Cyril ", "*Adam Jan", " Beneš Petr"}));
        // By name alone all three get the star, including the missing file and the one outside the
        // folder.
        model.fill({1, 2, 3}, ResultPanelModel::PhotoMark::NameGiven);
        QCOMPARE(lines(), (QStringList{"*Adam Jan", "*Beneš Petr", "* Cyril "}));
        QCOMPARE(model.positionAt(2), 3);
        // Row 3 is just past the end; rows outside the list give 0, which is no person's position
        // in the panel.
        QCOMPARE(model.positionAt(3), 0);
        QCOMPARE(model.positionAt(-1), 0);
        // The find box: the first line holding the text, trimmed, any case.
        QCOMPARE(model.findRow(QStringLiteral(" beneš ")), 1);
        QCOMPARE(model.findRow(QStringLiteral("RIL")), 2);
        // No match also gives row 0, the same as a match in the first line, so the result does not
        // tell the two apart.
        QCOMPARE(model.findRow(QStringLiteral("nikdo")), 0);
        QCOMPARE(model.findRow(QString()), 0);
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestLetterGroups)
#include "test_lettergroups.moc"
