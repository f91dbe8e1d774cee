// The portrait painter: the same file name always gives the same picture,
// different names give different pictures, every picture has the photo size
// and fits the byte budget, and only plain .jpg names are accepted.
#include <QtTest>

#include "sample/portraits/portrait.h"

// Drives the portrait functions through Qt Test, which calls the slot ending in _data first and
// then runs its partner once per table row. Portraits are painted in memory, compared, encoded to
// JPEG and decoded again, so no file is touched. The year and file name checks are plain tables of
// input and expected result. The tests share no state and can run in any order.
class TestPortrait : public QObject {
    Q_OBJECT
private slots:
    void deterministicAndDistinct();
    void sizeAndBudget_data();
    void sizeAndBudget();
    void yearOfDate_data();
    void yearOfDate();
    void plainPhotoName_data();
    void plainPhotoName();
};

void TestPortrait::deterministicAndDistinct()
{
    // The fields are filled in declaration order: photo file, sex, activity, birth year, death
    // year.
    PortraitSubject s{QStringLiteral("capek_karel.jpg"), QStringLiteral("muz"), QStringLiteral("spisovatel"), 1890,
                      1938};
    const QImage a = paintPortrait(s);
    // QImage equality compares size and pixels, so one differing pixel fails.
    QCOMPARE(paintPortrait(s), a);
    // the seed ignores case and blanks around the name
    s.photoFile = QStringLiteral(" Capek_Karel.JPG ");
    QCOMPARE(portraitSeed(s.photoFile), portraitSeed(QStringLiteral("capek_karel.jpg")));
    s.photoFile = QStringLiteral("capek_josef.jpg");
    // Sex, activity and years are unchanged here, so only the new file name can make the pictures
    // differ.
    QVERIFY(paintPortrait(s) != a);
}

void TestPortrait::sizeAndBudget_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("activity");
    QTest::addColumn<int>("birth");
    QTest::addColumn<int>("death");
    QTest::newRow("man, modern") << "a.jpg"
                                 << "muz"
                                 << "herec" << 1950 << 0;
    QTest::newRow("woman, old") << "b.jpg"
                                << "zena"
                                << "spisovatelka" << 1820 << 1862;
    // The activity text steers the drawing, so it has to stay Czech, accents included.
    QTest::newRow("ruler with crown") << "c.jpg"
                                      << "muz"
                                      << "český král" << 1316 << 1378;
    QTest::newRow("pope") << "d.jpg"
                          << "muz"
                          << "papež" << 1920 << 2005;
    QTest::newRow("nun with veil") << "e.jpg"
                                   << "zena"
                                   << "řeholnice, misionářka" << 1910 << 1997;
    QTest::newRow("cosmonaut") << "f.jpg"
                               << "zena"
                               << "kosmonautka" << 1937 << 0;
    // Empty sex and activity with both years 0 is the unknown case, which must still give a full
    // picture.
    QTest::newRow("no sex, no dates") << "g.jpg"
                                      << ""
                                      << "" << 0 << 0;
}

void TestPortrait::sizeAndBudget()
{
    QFETCH(QString, file);
    QFETCH(QString, sex);
    QFETCH(QString, activity);
    QFETCH(int, birth);
    QFETCH(int, death);
    const QImage image = paintPortrait({file, sex, activity, birth, death});
    QCOMPARE(image.size(), QSize(kPortraitWidth, kPortraitHeight));
    const QByteArray jpeg = encodePortraitJpeg(image);
    QVERIFY(jpeg.size() <= 24 * 1024);
    QImage back;
    // An empty byte array would pass the size limit above; decoding it fails here.
    QVERIFY(back.loadFromData(jpeg, "JPEG"));
    QCOMPARE(back.size(), image.size());
    // a picture, not a flat box: the colours vary across it
    QSet<QRgb> colours;
    // Every seventh pixel gives 32 columns by 42 rows, 1344 samples, of which more than 200 must
    // differ in colour.
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 200, qPrintable(QString::number(colours.size())));
}

void TestPortrait::yearOfDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("year");
    QTest::newRow("full date") << "14.3.1879" << 1879;
    QTest::newRow("year alone") << "1564" << 1564;
    QTest::newRow("blanks") << " 1.1.1900 " << 1900;
    QTest::newRow("empty") << "" << 0;
    // Two closing digits are no year: "1.1.99" gives 0, not 99 or 1999.
    QTest::newRow("short year") << "1.1.99" << 0;
}

void TestPortrait::yearOfDate()
{
    QFETCH(QString, date);
    QFETCH(int, year);
    // The leading :: is needed because the test slot of the same name hides the free function
    // inside the class.
    QCOMPARE(::yearOfDate(date), year);
}

void TestPortrait::plainPhotoName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("plain") << "capek_karel.jpg" << true;
    QTest::newRow("upper-case extension") << "X.JPG" << true;
    QTest::newRow("sub-folder") << "a/b.jpg" << false;
    QTest::newRow("parent folder") << "../b.jpg" << false;
    QTest::newRow("backslash") << "..\\b.jpg" << false;
    QTest::newRow("drive") << "C:b.jpg" << false;
    // The extension alone has no base name and counts as hidden.
    QTest::newRow("hidden") << ".jpg" << false;
    QTest::newRow("other type") << "b.png" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPortrait::plainPhotoName()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(isPlainPhotoName(name), plain);
}

// QImage works without a GUI application, so the tests need no display.
QTEST_GUILESS_MAIN(TestPortrait)
#include "tst_portrait.moc"
