// The photo list and the mosaic as the user meets them: captions, the
// moves of the list and its go-to box, the preview; the mosaic's pages with
// placeholders at once and photos after, leftover tiles hidden on the last
// page, back and forth, the filter, a damaged photo, reopening on the same
// page, and a click that chooses the person of the tile, never a namesake.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "almanor/photos/mosaicmemory.h"
#include "almanor/photos/mosaictile.h"
#include "almanor/photos/mosaicwindow.h"
#include "almanor/photos/photolistmodel.h"
#include "almanor/photos/photolistwindow.h"
#include "almanor/photos/tilesize.h"
#include "almanor/search/navigation.h"
#include "common/twips.h"
#include "tests/photos/photofixture.h"
#include "tests/support/tableedit.h"

namespace {

template <typename T> T* child(QWidget& w, const char* name)
{
    T* c = w.findChild<T*>(QString::fromUtf8(name));
    if (!c)
        qWarning("no control %s", name);
    return c;
}

PersonRecord withPhoto(const QString& name, const QString& photo, const QString& activity = {},
                       const QString& birth = {})
{
    return person(name, {.birth = birth, .activity = activity, .photo = photo});
}

// Seven persons with a photo (two namesakes, one damaged photo, one missing,
// one named outside the folder), two without.
struct MosaicFixture : PhotoFixture {
    MosaicFixture()
    {
        photo(QStringLiteral("adamek.jpg"), {220, 290}, QColor(200, 40, 40));
        photo(QStringLiteral("bila.jpg"), {440, 580}, QColor(40, 200, 40));
        photo(QStringLiteral("novak1.jpg"), {220, 290}, QColor(40, 40, 200));
        photo(QStringLiteral("novak2.jpg"), {61, 80}, QColor(200, 200, 40));
        writeDamaged(picture(QStringLiteral("zeman.jpg")));
        load({withPhoto(QStringLiteral("Adámek Petr"), QStringLiteral("adamek.jpg"), QStringLiteral("Herec")),
              withPhoto(QStringLiteral("Bílá Eva"), QStringLiteral("bila.jpg"), QStringLiteral("zpěvačka")),
              person(QStringLiteral("Cibulka Jan")),
              withPhoto(QStringLiteral("Novák Jan"), QStringLiteral("novak1.jpg"), QStringLiteral("kovář"),
                        QStringLiteral("1.1.1901")),
              withPhoto(QStringLiteral("Novák Jan"), QStringLiteral("novak2.jpg"), QStringLiteral("pekař"),
                        QStringLiteral("2.2.1950")),
              person(QStringLiteral("Ondra Petr")),
              withPhoto(QStringLiteral("Petr Pavel"), QStringLiteral("chybi.jpg"), QStringLiteral("filmový herec")),
              withPhoto(QStringLiteral("Roh Adam"), QStringLiteral("../adamek.jpg")),
              withPhoto(QStringLiteral("Zeman Karel"), QStringLiteral("zeman.jpg"),
                        QStringLiteral("pilot a kosmonaut"))},
             false);
    }
    // A mosaic of three tiles to a page: 3 columns, one row.
    std::unique_ptr<MosaicWindow> mosaic()
    {
        auto w = std::make_unique<MosaicWindow>(table, folder, mosaicMemory, thumbnails, navigation, env.dialogs);
        w->setMinimumSize(0, 0);
        w->resize(twipsToPixels(150 + 3 * 980 + 980), twipsToPixels(50 + 1240 + 700));
        return w;
    }
};

QStringList tileNames(const MosaicWindow& w)
{
    QStringList out;
    for (int n = 1; n <= w.tilesMade(); ++n)
        if (w.tile(n)->isVisibleTo(&w))
            out << w.tile(n)->toolTip();
    return out;
}

bool enabled(QWidget& w, const char* name)
{
    return child<QWidget>(w, name)->isEnabled();
}

} // namespace

class TestPhotoWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---------------------------------------------------------------- photo list

    void photoList()
    {
        PhotoFixture f;
        f.photo(QStringLiteral("dvorak_antonin.jpg"));
        f.photo(QStringLiteral("Capek_Karel.JPG"), {440, 580});
        f.photo(QStringLiteral("bila_eva.jpg"), {400, 200});
        writeDamaged(f.picture(QStringLiteral("zeman.jpg")));
        f.env.writeFile(QStringLiteral("Pictures/notes.txt"), "x");
        PhotoListWindow w(f.folder, f.thumbnails);
        QCOMPARE(w.objectName(), QStringLiteral("Form13"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Seznam obrázků"));
        QCOMPARE(child<QGroupBox>(w, "Frame1")->title(), QStringLiteral(" Seznam všech fotografií"));
        QCOMPARE(child<QPushButton>(w, "ComPohyb(0)")->text(), QStringLiteral("První"));
        QCOMPARE(child<QPushButton>(w, "ComPohyb(1)")->text(), QStringLiteral("1 / 2 "));
        QCOMPARE(child<QPushButton>(w, "ComPohyb(2)")->text(), QStringLiteral("Posledni"));
        QCOMPARE(child<QPushButton>(w, "ComOk")->text(), QStringLiteral("&OK"));
        QVERIFY(child<QPushButton>(w, "ComOk")->isDefault());
        QCOMPARE(child<QPushButton>(w, "ComZpet")->text(), QStringLiteral("&Zpět"));
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("4"));
        for (const char* caption : {"Počet položek v adresáři :", "Číslo řádku:", "Jdi na řádek:"}) {
            bool found = false;
            for (QLabel* l : w.findChildren<QLabel*>())
                found |= l->text() == QString::fromUtf8(caption);
            QVERIFY2(found, caption);
        }
        QCOMPARE(w.currentRow(), -1);

        w.onActivated();
        QCOMPARE(w.currentRow(), 0);
        QCOMPARE(w.list().nameAt(0), QStringLiteral("bila_eva.jpg"));
        QCOMPARE(child<QLabel>(w, "Label1(1)")->text(), QStringLiteral("bila_eva"));
        QCOMPARE(child<QLabel>(w, "Label4")->text(), QStringLiteral("1"));
        QVERIFY(!enabled(w, "ComPohyb(0)"));
        QVERIFY(enabled(w, "ComPohyb(1)"));
        QVERIFY(enabled(w, "ComPohyb(2)"));

        // The preview: a landscape 400 x 200 fitted to 3350 twips wide,
        // centred in the room 5000 + 6840 twips of the frame.
        QTRY_VERIFY(w.previewReady());
        auto* preview = child<QLabel>(w, "Picture1");
        QCOMPARE(preview->size(), QSize(223, 112));
        QCOMPARE(preview->x(), twipsToPixels(5000 + (6840 - 3350) / 2.0));
        QVERIFY(preview->isVisibleTo(&w));

        // "1 / 2 " with four files: the second line, and disabled there.
        child<QPushButton>(w, "ComPohyb(1)")->click();
        QCOMPARE(w.currentRow(), 1);
        QCOMPARE(child<QLabel>(w, "Label1(1)")->text(), QStringLiteral("Capek_Karel"));
        QVERIFY(!enabled(w, "ComPohyb(1)"));
        QTRY_VERIFY(w.previewReady());
        QCOMPARE(preview->size(), QSize(220, 290)); // 440 x 580 fitted to 4350 twips high
        QCOMPARE(preview->x(), twipsToPixels(5000 + (6840 - 3300) / 2.0));

        // Esc is "Posledni": the last line, and the window stays.
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.currentRow(), 3);
        QVERIFY(w.isVisible());
        QVERIFY(!enabled(w, "ComPohyb(2)"));
        // The damaged photo: an empty white box, nothing else.
        QTRY_VERIFY(w.previewReady());
        QVERIFY(preview->pixmap().isNull());
        QCOMPARE(child<QLabel>(w, "Label1(1)")->text(), QStringLiteral("zeman"));
        child<QPushButton>(w, "ComPohyb(0)")->click();
        QCOMPARE(w.currentRow(), 0);
        w.hide();
    }

    // Letters typed into "Jdi na řádek:" are not taken; 0 and numbers past
    // the last line select nothing; five digits fit.
    void goToLine()
    {
        PhotoFixture f;
        for (int i = 0; i < 4; ++i)
            f.photo(QStringLiteral("p%1.jpg").arg(i), {20, 30});
        PhotoListWindow w(f.folder, f.thumbnails);
        w.show(); // Enter reaches the default button of a window shown
        auto* box = child<QLineEdit>(w, "Text1");
        QTest::keyClicks(box, QStringLiteral("a3x"));
        QCOMPARE(box->text(), QStringLiteral("3"));
        child<QPushButton>(w, "ComOk")->click();
        QCOMPARE(w.currentRow(), 2);
        for (const char* typed : {"0", "5", "99999"}) {
            box->clear();
            QTest::keyClicks(box, QString::fromUtf8(typed));
            QTest::keyClick(box, Qt::Key_Return); // OK is the default button
            QCOMPARE(w.currentRow(), 2);
        }
        box->clear();
        QTest::keyClicks(box, QStringLiteral("1234567"));
        QCOMPARE(box->text(), QStringLiteral("12345"));
        box->clear();
        QTest::keyClicks(box, QStringLiteral("4"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(w.currentRow(), 3);
    }

    void emptyFolder()
    {
        PhotoFixture f;
        PhotoListWindow w(f.folder, f.thumbnails);
        w.onActivated();
        QCOMPARE(w.currentRow(), -1);
        QCOMPARE(child<QLabel>(w, "Label2")->text(), QStringLiteral("0"));
        for (const char* b : {"ComPohyb(0)", "ComPohyb(1)", "ComPohyb(2)"})
            QVERIFY(!enabled(w, b));
        child<QPushButton>(w, "ComOk")->click();
        QCOMPARE(w.currentRow(), -1);
    }

    // ---------------------------------------------------------------- mosaic

    void mosaicControls()
    {
        MosaicFixture f;
        f.navigation.setQuery(QStringLiteral("earlier"));
        MosaicWindow w(f.table, f.folder, f.mosaicMemory, f.thumbnails, f.navigation, f.env.dialogs);
        QCOMPARE(w.objectName(), QStringLiteral("Form24"));
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("Mozaika obrázků - kliknutím na fotku získáte plné informace o osobnosti"));
        QCOMPARE(f.navigation.query(), QString());
        QCOMPARE(child<QToolButton>(w, "ComPrvni")->toolTip(), QStringLiteral("První položka"));
        QCOMPARE(child<QToolButton>(w, "Com_vzad")->toolTip(), QStringLiteral("Vzad"));
        QCOMPARE(child<QToolButton>(w, "Com_vpred")->toolTip(), QStringLiteral("Vpřed"));
        for (const char* b : {"ComPrvni", "Com_vzad", "Com_vpred"})
            QCOMPARE(child<QToolButton>(w, b)->accessibleName(), child<QToolButton>(w, b)->toolTip());
        QCOMPARE(child<QPushButton>(w, "CommObor")->text(), QStringLiteral("&Výběr podle oboru"));
        QCOMPARE(child<QPushButton>(w, "CommSuma")->text(), QStringLiteral("Všichni"));
        QVERIFY(!enabled(w, "CommSuma"));
        QCOMPARE(child<QPushButton>(w, "ComZpet")->text(), QStringLiteral("&Zpět"));
        auto* bar = child<QFrame>(w, "Picture1");
        QCOMPARE(bar->height(), 45);
        QCOMPARE(bar->geometry().right(), w.width() - 1);
        QCOMPARE(bar->y(), w.height() - 47);

        // Fewer photos than a page: all on page 1, no paging.
        w.onActivated();
        QCOMPARE(child<QLabel>(w, "Label1")->text(), QStringLiteral("Strana číslo: 1"));
        QCOMPARE(w.shownPositions().size(), 7);
        for (const char* b : {"ComPrvni", "Com_vzad", "Com_vpred"})
            QVERIFY(!enabled(w, b));
        QCOMPARE(w.tile(1)->objectName(), QStringLiteral("Picture2(1)"));
        QCOMPARE(w.tile(1)->toolTip(), QStringLiteral("Adámek Petr  Herec"));
        QCOMPARE(w.tile(1)->accessibleName(), w.tile(1)->toolTip());
        QCOMPARE(w.tile(1)->pos(), QPoint(10, 3));
        QCOMPARE(w.tile(2)->pos(), QPoint(10 + 65, 3));
        QCOMPARE(w.tile(1)->cursor().shape(), Qt::PointingHandCursor);
    }

    // The page shows at once: tiles not in the cache are placeholders and
    // fill in as their photos arrive; a damaged, missing or outside photo
    // gives an empty frame. Back on the page, every tile comes from the cache.
    void tilesFillIn()
    {
        MosaicFixture f;
        MosaicWindow w(f.table, f.folder, f.mosaicMemory, f.thumbnails, f.navigation, f.env.dialogs);
        QSignalSpy completed(&w, &MosaicWindow::pageCompleted);
        w.onActivated();
        QVERIFY(!w.pageComplete());
        QCOMPARE(completed.size(), 0);
        const auto look = [&](int n) { return w.tile(n)->look(); };
        QCOMPARE(look(1), MosaicTile::Look::Reading);
        QCOMPARE(w.tile(1)->size(), usualTilePixels());
        QCOMPARE(look(5), MosaicTile::Look::Unreadable); // chybi.jpg is missing
        QCOMPARE(look(6), MosaicTile::Look::Unreadable); // ../adamek.jpg lies outside
        QTRY_VERIFY(w.pageComplete());
        QCOMPARE(completed.size(), 1);
        for (int n : {1, 2, 3, 4})
            QCOMPARE(look(n), MosaicTile::Look::Photo);
        QCOMPARE(look(7), MosaicTile::Look::Unreadable); // zeman.jpg is damaged
        QCOMPARE(w.tile(2)->size(), QSize(60, 79));      // 440 x 580
        QCOMPARE(w.tile(4)->size(), QSize(55, 73));      // 61 x 80
        // The photo is drawn from the tile's top-left corner, its own colours.
        const QImage shot = w.tile(3)->grab().toImage();
        QVERIFY(qBlue(shot.pixel(30, 60)) > 150 && qRed(shot.pixel(30, 60)) < 100);

        MosaicWindow again(f.table, f.folder, f.mosaicMemory, f.thumbnails, f.navigation, f.env.dialogs);
        again.onActivated();
        QVERIFY(again.pageComplete());
        QCOMPARE(again.tile(1)->look(), MosaicTile::Look::Photo);
    }

    // Three tiles to a page: pages 1, 2, 3 with 3, 3, 1 tiles; on the last
    // page the leftover tiles are hidden; "Vzad" makes "Vpřed" usable again.
    void paging()
    {
        MosaicFixture f;
        auto w = f.mosaic();
        QCOMPARE(w->capacity(), 0);
        w->onActivated();
        QCOMPARE(w->capacity(), 3);
        QCOMPARE(tileNames(*w), (QStringList{"Adámek Petr  Herec", "Bílá Eva  zpěvačka", "Novák Jan  kovář"}));
        QVERIFY(enabled(*w, "Com_vpred"));
        QVERIFY(!enabled(*w, "Com_vzad"));
        child<QToolButton>(*w, "Com_vpred")->click();
        QCOMPARE(child<QLabel>(*w, "Label1")->text(), QStringLiteral("Strana číslo: 2"));
        QCOMPARE(tileNames(*w), (QStringList{"Novák Jan  pekař", "Petr Pavel  filmový herec", "Roh Adam  "}));
        QVERIFY(enabled(*w, "Com_vzad") && enabled(*w, "ComPrvni"));
        child<QToolButton>(*w, "Com_vpred")->click();
        QCOMPARE(w->pageNumber(), 3);
        QCOMPARE(tileNames(*w), QStringList{"Zeman Karel  pilot a kosmonaut"});
        QCOMPARE(w->visibleTiles(), 1);
        QCOMPARE(w->tilesMade(), 3);
        QVERIFY(!enabled(*w, "Com_vpred"));
        child<QToolButton>(*w, "Com_vzad")->click();
        QCOMPARE(w->pageNumber(), 2);
        QCOMPARE(w->visibleTiles(), 3);
        QVERIFY(enabled(*w, "Com_vpred"));
        child<QToolButton>(*w, "ComPrvni")->click();
        QCOMPARE(w->pageNumber(), 1);
        QVERIFY(!enabled(*w, "ComPrvni") && !enabled(*w, "Com_vzad") && enabled(*w, "Com_vpred"));

        // A larger window holds every tile on one page.
        w->show();
        w->resize(800, 600);
        QCOMPARE(w->capacity(), 72);
        QCOMPARE(w->visibleTiles(), 7);
        QVERIFY(!enabled(*w, "Com_vpred"));
    }

    // The filter asks its question; "herec" finds Herec and herečka; "Všichni"
    // shows the whole table's page again from its own start.
    void fieldFilter()
    {
        MosaicFixture f;
        auto w = f.mosaic();
        w->onActivated();
        child<QToolButton>(*w, "Com_vpred")->click(); // page 2 of all

        f.env.dialogs.planText(QString());
        child<QPushButton>(*w, "CommObor")->click();
        QCOMPARE(f.env.dialogs.requests.size(), 1);
        QCOMPARE(
            f.env.dialogs.requests[0].text,
            QStringLiteral("Napište obor nebo jeho část, které hledáte. Program nerozlišuje VELKÁ a malá písmena."));
        QCOMPARE(f.env.dialogs.requests[0].title, QStringLiteral(" Hledat v oboru "));
        QCOMPARE(w->pageNumber(), 2); // nothing changed
        QVERIFY(!w->filter().on);

        f.env.dialogs.planText(QStringLiteral("herec"));
        child<QPushButton>(*w, "CommObor")->click();
        QCOMPARE(w->pageNumber(), 1);
        QCOMPARE(tileNames(*w), (QStringList{"Adámek Petr  Herec", "Petr Pavel  filmový herec"}));
        QVERIFY(!enabled(*w, "Com_vpred") && !enabled(*w, "Com_vzad"));
        QVERIFY(enabled(*w, "CommSuma"));

        // "k": four tiles, the filter's page 2 begins with Zeman Karel.
        f.env.dialogs.planText(QStringLiteral("k"));
        child<QPushButton>(*w, "CommObor")->click();
        child<QToolButton>(*w, "Com_vpred")->click();
        QCOMPARE(w->pageNumber(), 2);
        QCOMPARE(tileNames(*w), QStringList{"Zeman Karel  pilot a kosmonaut"});

        child<QPushButton>(*w, "CommSuma")->click();
        QVERIFY(!enabled(*w, "CommSuma"));
        QVERIFY(!w->filter().on);
        QCOMPARE(w->pageNumber(), 2);
        QCOMPARE(tileNames(*w), (QStringList{"Novák Jan  pekař", "Petr Pavel  filmový herec", "Roh Adam  "}));
        QCOMPARE(f.env.dialogs.unplanned, 0);
    }

    // A click chooses the tile's person by position (the second of two
    // namesakes) and keeps the page for the next opening; "&Zpět" chooses
    // nobody and sets the page back to 1; the close box keeps the page.
    void choosingAndReopening()
    {
        MosaicFixture f;
        {
            auto w = f.mosaic();
            w->onActivated();
            child<QToolButton>(*w, "Com_vpred")->click();
            w->tile(1)->click();
            QCOMPARE(w->result(), int(QDialog::Accepted));
            QCOMPARE(w->chosenPosition(), 5);
            QCOMPARE(f.table.at(5).BirthDate, QStringLiteral("2.2.1950"));
            QCOMPARE(f.navigation.query(), QStringLiteral("Novák Jan"));
        }
        {
            auto w = f.mosaic();
            QCOMPARE(f.navigation.query(), QString());
            w->onActivated();
            QCOMPARE(w->pageNumber(), 2);
            QCOMPARE(child<QLabel>(*w, "Label1")->text(), QStringLiteral("Strana číslo: 2"));
            w->show();
            w->close(); // the close box
            QCOMPARE(w->chosenPosition(), 0);
        }
        {
            auto w = f.mosaic();
            w->onActivated();
            QCOMPARE(w->pageNumber(), 2);
            child<QPushButton>(*w, "ComZpet")->click();
            QCOMPARE(w->result(), int(QDialog::Rejected));
            QCOMPARE(w->chosenPosition(), 0);
            QCOMPARE(f.navigation.query(), QString());
        }
        auto w = f.mosaic();
        w->onActivated();
        QCOMPARE(w->pageNumber(), 1);
    }

    // Page starts of an earlier opening are not used after an edit or a
    // database switch: the page shows what the table now holds.
    void reopeningAfterChanges()
    {
        MosaicFixture f;
        {
            auto w = f.mosaic();
            w->onActivated();
            child<QToolButton>(*w, "Com_vpred")->click();
            w->tile(3)->click(); // Roh Adam, page 2 kept
        }
        // An edit: Cibulka gets a photo, page 2 begins one person earlier.
        setPersonField(f.table, 3, &PersonRecord::PhotoFile, QStringLiteral("bila.jpg"));
        f.session.markChanged();
        {
            auto w = f.mosaic();
            w->onActivated();
            QCOMPARE(w->pageNumber(), 2);
            QCOMPARE(w->shownPositions(), (QList<int>{4, 5, 7}));
            w->tile(1)->click();
        }
        // Another database of four persons with a photo: page 2 is its last.
        f.load({withPhoto(QStringLiteral("A"), QStringLiteral("a.jpg")),
                withPhoto(QStringLiteral("B"), QStringLiteral("b.jpg")),
                withPhoto(QStringLiteral("C"), QStringLiteral("c.jpg")),
                withPhoto(QStringLiteral("D"), QStringLiteral("d.jpg"))});
        auto w = f.mosaic();
        w->onActivated();
        QCOMPARE(w->pageNumber(), 2);
        QCOMPARE(w->shownPositions(), QList<int>{4});
        QCOMPARE(w->visibleTiles(), 1);
        QVERIFY(!enabled(*w, "Com_vpred"));
    }
};

QTEST_MAIN(TestPhotoWindows)
#include "test_photowindows.moc"
