// The photo folder as the photo list reads it, the rules of the list's
// buttons and go-to box, and the tile rule of the mosaic.
#include <QDir>
#include <QtTest>

#include "almanor/photos/photofolder.h"
#include "almanor/photos/photolistmodel.h"
#include "almanor/photos/tilesize.h"
#include "tests/photos/photofixture.h"

class TestPhotoFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ".jpg" in any case, files only, Czech order without regard to case
    // ("ch" after "h", "č" after "c").
    void listing()
    {
        TestEnv env;
        const QDir pictures(env.path(QStringLiteral("Pictures")));
        for (const char* name : {"hus_jan.jpg", "Chaplin.JPG", "cibulka.jpg", "čapek.Jpg", "Adam.jpg", "beneš.jpg",
                                 "zeman.jpeg", "notes.txt", "jpg", "ztracený.jpg.bak", ".skryty.jpg"})
            env.writeFile(QStringLiteral("Pictures/") + QString::fromUtf8(name), "x");
        pictures.mkdir(QStringLiteral("folder.jpg"));
        QCOMPARE(photoFolderListing(pictures.path()),
                 (QStringList{"Adam.jpg", "beneš.jpg", "cibulka.jpg", "čapek.Jpg", "hus_jan.jpg", "Chaplin.JPG"}));
        QCOMPARE(photoFolderListing(env.path(QStringLiteral("nothing here"))), QStringList());
    }

    void title_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "capek_karel.jpg"
                               << "capek_karel";
        QTest::newRow("capitals") << "Foto.JPG"
                                  << "Foto";
        QTest::newRow("two dots") << "jan.novak.jpg"
                                  << "jan.novak";
    }
    void title()
    {
        QFETCH(QString, file);
        QFETCH(QString, title);
        QCOMPARE(photoTitle(file), title);
    }

    // The buttons by the selected line; "1 / 2 " goes to count / 2 - 1
    // rounded, halves to the even line.
    void buttons_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("middle");
        QTest::addColumn<bool>("first");
        QTest::addColumn<bool>("half");
        QTest::addColumn<bool>("last");
        QTest::newRow("4 files, first line") << 4 << 0 << 1 << false << true << true;
        QTest::newRow("4 files, second line") << 4 << 1 << 1 << true << false << true;
        QTest::newRow("4 files, last line") << 4 << 3 << 1 << true << true << false;
        QTest::newRow("5 files: never the middle") << 5 << 2 << 2 << true << true << true;
        QTest::newRow("7 files") << 7 << 6 << 2 << true << true << false;
        QTest::newRow("one file") << 1 << 0 << 0 << false << true << false;
        QTest::newRow("2 files, first line") << 2 << 0 << 0 << false << false << true;
    }
    void buttons()
    {
        QFETCH(int, count);
        QFETCH(int, row);
        QFETCH(int, middle);
        PhotoListModel m;
        QStringList names;
        for (int i = 0; i < count; ++i)
            names << QStringLiteral("f%1.jpg").arg(i);
        m.setNames(names);
        QCOMPARE(m.middleRow(), middle);
        const PhotoListModel::Buttons b = m.buttonsAt(row);
        QTEST(b.first, "first");
        QTEST(b.middle, "half");
        QTEST(b.last, "last");
        QCOMPARE(PhotoListModel().buttonsAt(0), PhotoListModel::Buttons{});
    }

    // "Jdi na řádek:" names a line from 1; 0, an empty box and numbers past
    // the end select nothing; five digits reach a line of a large folder.
    void lineNumbers_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row"); // -1 nothing
        QTest::newRow("first") << 4 << "1" << 0;
        QTest::newRow("last") << 4 << "4" << 3;
        QTest::newRow("past the end") << 4 << "5" << -1;
        QTest::newRow("zero") << 4 << "0" << -1;
        QTest::newRow("empty") << 4 << "" << -1;
        QTest::newRow("leading zeros") << 4 << "002" << 1;
        QTest::newRow("five digits") << 12000 << "11999" << 11998;
    }
    void lineNumbers()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QFETCH(int, row);
        PhotoListModel m;
        m.setNames(QStringList(count, QStringLiteral("a.jpg")));
        QCOMPARE(m.rowOfLineNumber(text).value_or(-1), row);
    }

    // ObrazkyVelikost in twips (15 twips a pixel): photos are never
    // enlarged; the divisor grows by 0.1 until the tile is at most 910 wide
    // and, rounded, 1200 high.
    void tileRule_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QSize>("tile");
        QTest::newRow("usual 220x290") << QSize(220, 290) << 885.906 << 1168.0 << QSize(59, 78);
        QTest::newRow("small: kept") << QSize(40, 50) << 600.0 << 750.0 << QSize(40, 50);
        QTest::newRow("a little too wide") << QSize(61, 80) << 831.818 << 1091.0 << QSize(55, 73);
        QTest::newRow("landscape") << QSize(400, 200) << 909.091 << 455.0 << QSize(61, 30);
        QTest::newRow("square") << QSize(1000, 1000) << 909.091 << 909.0 << QSize(61, 61);
        QTest::newRow("tall") << QSize(100, 200) << 600.0 << 1200.0 << QSize(40, 80);
    }
    void tileRule()
    {
        QFETCH(QSize, pixels);
        QFETCH(double, width);
        QFETCH(double, height);
        const QSizeF t = tileSize(QSizeF(pixels.width() * 15.0, pixels.height() * 15.0));
        QVERIFY2(qAbs(t.width() - width) < 0.01, qPrintable(QString::number(t.width())));
        QCOMPARE(t.height(), height);
        QTEST(tilePixels(pixels), "tile");
        QVERIFY(tileSize(QSizeF(0, 100)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPhotoFolder)
#include "test_photofolder.moc"
