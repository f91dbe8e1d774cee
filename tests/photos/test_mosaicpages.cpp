// The pages of the mosaic: the layout of a page by the window's size, which
// persons take a tile, paging forwards and back, the filter, and page starts
// that belong to one table, one filter and one page size.
#include <QtTest>

#include "almanor/photos/mosaiclayout.h"
#include "almanor/photos/mosaicmemory.h"
#include "almanor/photos/mosaicpages.h"
#include "tests/photos/photofixture.h"
#include "tests/support/tableedit.h"

namespace {

PersonRecord withPhoto(const QString& name, const QString& activity = {},
                       const QString& photo = QStringLiteral("x.jpg"))
{
    return person(name, {.activity = activity, .photo = photo});
}

// Ten persons, seven with a photo (one of them with blanks only: none).
QList<PersonRecord> table()
{
    return {
        withPhoto(QStringLiteral("Adámek Jiří"), QStringLiteral("Herec")),
        person(QStringLiteral("Bílá Marie")),
        withPhoto(QStringLiteral("Cibulka Jan"), QStringLiteral("zpěvák")),
        withPhoto(QStringLiteral("Čapek Karel"), QStringLiteral("spisovatel")),
        withPhoto(QStringLiteral("Dvořák Antonín"), QStringLiteral("skladatel")),
        withPhoto(QStringLiteral("Horák Jiří"), QStringLiteral("filmový herec")),
        withPhoto(QStringLiteral("Chalupa Pavel"), QStringLiteral("malíř"), QStringLiteral("   ")),
        withPhoto(QStringLiteral("Ibsen Henrik"), QStringLiteral("dramatik")),
        person(QStringLiteral("Novák Jan")),
        withPhoto(QStringLiteral("Žižka Jan"), QStringLiteral("HEREC a vojevůdce")),
    };
}

QStringList names(const PersonTable& table, const QList<int>& positions)
{
    QStringList out;
    for (int p : positions)
        out << trimBlanks(table.at(p).Name);
    return out;
}

} // namespace

class TestMosaicPages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Columns 980 twips apart from 150, while a tile starts at most 980
    // before the right edge; rows 1240 apart from 50 while they end above
    // the bar (700 above the bottom). One tile at least.
    void layout_data()
    {
        QTest::addColumn<QSize>("inner"); // twips
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::newRow("window at opening") << QSize(12000, 9000) << 12 << 6;
        QTest::newRow("exactly room for 2 columns") << QSize(150 + 980 + 980, 50 + 1240 + 700) << 2 << 1;
        QTest::newRow("a twip less") << QSize(150 + 980 + 979, 50 + 2 * 1240 + 700) << 1 << 2;
        QTest::newRow("tiny") << QSize(300, 300) << 1 << 1;
        QTest::newRow("large screen") << QSize(38400, 31500) << 39 << 24;
    }
    void layout()
    {
        QFETCH(QSize, inner);
        const MosaicLayout l(inner);
        QTEST(l.columns(), "columns");
        QTEST(l.rows(), "rows");
        QCOMPARE(l.slot(0), QPoint(150, 50));
        QCOMPARE(l.slot(l.columns()), QPoint(150, 50 + 1240));
        if (l.columns() > 1)
            QCOMPARE(l.slot(1), QPoint(150 + 980, 50));
    }

    void whoTakesATile()
    {
        const MosaicFilter off;
        const MosaicFilter herec{true, QStringLiteral("herec")};
        QVERIFY(takesTile(withPhoto(QStringLiteral("A"), QStringLiteral("Herec")), off));
        QVERIFY(!takesTile(person(QStringLiteral("A"), {.activity = QStringLiteral("Herec")}), herec));
        QVERIFY(!takesTile(withPhoto(QStringLiteral("A"), {}, QStringLiteral(" ")), off));
        QVERIFY(takesTile(withPhoto(QStringLiteral("A"), QStringLiteral("Herec")), herec));
        QVERIFY(takesTile(withPhoto(QStringLiteral("A"), QStringLiteral("filmový HEREC")), herec));
        QVERIFY(!takesTile(withPhoto(QStringLiteral("A"), QStringLiteral("zpěvák")), herec));
    }

    // Three tiles to a page: pages of 3, 3 and 0... never an empty page:
    // six persons with a photo give exactly two pages.
    void paging()
    {
        PhotoFixture f;
        f.load(table());
        MosaicPages pages;
        const MosaicFilter all;
        MosaicPages::Page p = pages.page(f.table, 1, 3, all);
        QCOMPARE(names(f.table, p.positions), (QStringList{"Adámek Jiří", "Cibulka Jan", "Čapek Karel"}));
        QVERIFY(p.more);
        p = pages.page(f.table, 2, 3, all);
        QCOMPARE(p.number, 2);
        QCOMPARE(names(f.table, p.positions), (QStringList{"Dvořák Antonín", "Horák Jiří", "Ibsen Henrik"}));
        QVERIFY(p.more);
        p = pages.page(f.table, 3, 3, all);
        QCOMPARE(names(f.table, p.positions), QStringList{"Žižka Jan"});
        QVERIFY(!p.more);
        // Past the last page: the last page; back: the same pages again.
        QCOMPARE(pages.page(f.table, 9, 3, all).number, 3);
        QCOMPARE(names(f.table, pages.page(f.table, 2, 3, all).positions).first(), QStringLiteral("Dvořák Antonín"));
        QCOMPARE(pages.page(f.table, 0, 3, all).number, 1);

        // Exactly full last page: no empty page after it.
        MosaicPages four;
        QVERIFY(four.page(f.table, 1, 4, all).more);
        p = four.page(f.table, 2, 4, all);
        QCOMPARE(p.positions.size(), 3);
        QVERIFY(!p.more);
        MosaicPages seven;
        p = seven.page(f.table, 1, 7, all);
        QCOMPARE(p.positions.size(), 7);
        QVERIFY(!p.more);
        QCOMPARE(seven.page(f.table, 2, 7, all).number, 1);

        // Fewer photos than a page: one page.
        MosaicPages big;
        p = big.page(f.table, 1, 72, all);
        QCOMPARE(p.positions.size(), 7);
        QVERIFY(!p.more);
    }

    // "herec" finds "Herec", "filmový herec" and "HEREC a vojevůdce".
    void filter()
    {
        PhotoFixture f;
        f.load(table());
        MosaicPages pages;
        const MosaicFilter herec{true, QStringLiteral("herec")};
        MosaicPages::Page p = pages.page(f.table, 1, 2, herec);
        QCOMPARE(names(f.table, p.positions), (QStringList{"Adámek Jiří", "Horák Jiří"}));
        QVERIFY(p.more);
        p = pages.page(f.table, 2, 2, herec);
        QCOMPARE(names(f.table, p.positions), QStringList{"Žižka Jan"});
        QVERIFY(!p.more);
    }

    // The page starts of the whole table and of the filter are kept apart:
    // the whole table's page 2 never begins where the filter's page 2 began.
    void startsApartForFilter()
    {
        PhotoFixture f;
        f.load(table());
        MosaicMemory& memory = f.mosaicMemory;
        const MosaicFilter herec{true, QStringLiteral("herec")};
        QCOMPARE(memory.pages(true).page(f.table, 2, 2, herec).positions, QList<int>{10});
        const MosaicPages::Page p = memory.pages(false).page(f.table, 2, 2, {});
        QCOMPARE(names(f.table, p.positions), (QStringList{"Čapek Karel", "Dvořák Antonín"}));
        QCOMPARE(&f.mosaicMemory, &memory);
        QCOMPARE(memory.pageNumber, 1);
    }

    // After an edit (the table's version moves on) and after a database
    // switch the starts are found anew: no page begins at a position of the
    // table before.
    void startsAfterChanges()
    {
        PhotoFixture f;
        f.load(table());
        MosaicPages pages;
        QCOMPARE(pages.page(f.table, 2, 3, {}).positions.first(), 5); // Dvořák
        QCOMPARE(pages.startOf(2), 5);

        // An edit: Bílá gets a photo; page 2 now begins with Čapek.
        setPersonField(f.table, 2, &PersonRecord::PhotoFile, QStringLiteral("bila.jpg"));
        f.session.markChanged();
        QCOMPARE(names(f.table, pages.page(f.table, 2, 3, {}).positions),
                 (QStringList{"Čapek Karel", "Dvořák Antonín", "Horák Jiří"}));

        // A capacity of another window size: the same.
        QCOMPARE(names(f.table, pages.page(f.table, 2, 4, {}).positions).first(), QStringLiteral("Dvořák Antonín"));

        // Another database with the same number of persons, loaded.
        QList<PersonRecord> other = table();
        for (PersonRecord& r : other)
            r.PhotoFile = QStringLiteral("p.jpg");
        f.load(other);
        QCOMPARE(pages.page(f.table, 2, 3, {}).positions, (QList<int>{4, 5, 6}));
        QCOMPARE(pages.page(f.table, 4, 3, {}).positions, (QList<int>{10}));

        // A smaller one: the page number is held to its last page.
        f.load({withPhoto(QStringLiteral("Jediný Jan"))});
        const MosaicPages::Page p = pages.page(f.table, 4, 3, {});
        QCOMPARE(p.number, 1);
        QCOMPARE(p.positions, QList<int>{1});
        f.load({});
        QCOMPARE(pages.page(f.table, 4, 3, {}).positions, QList<int>{});
    }
};

QTEST_GUILESS_MAIN(TestMosaicPages)
#include "test_mosaicpages.moc"
