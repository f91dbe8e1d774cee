// The text searches' matcher, which scans a text in place: by a table of
// cases (case, accents, characters with several cased forms, the edges of a
// text and of the eight-character steps) and against folding the whole text
// and searching in the copy, over texts of every Windows-1250 character.
#include <QRandomGenerator>
#include <QtTest>

#include "almanor/search/foldedcopy.h"
#include "almanor/search/foldedmatcher.h"
#include "common/cp1250.h"
#include "common/packedtext.h"

// Every table case is checked three ways: the matcher over a QString, the matcher over the same
// text packed in Windows-1250, and a plain search in folded copies. The third way is the
// yardstick, so a wrong expectation in the table shows up too. The random test has no expectations
// of its own and takes them from the folded copies.
class TestFoldedMatcher : public QObject {
    Q_OBJECT
private slots:
    void cases_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");
        QTest::newRow("case") << "Narodil se v PRAZE."
                              << "praze" << true;
        QTest::newRow("query in capitals") << "narodil se v praze"
                                           << "PRAZE" << true;
        QTest::newRow("Czech capitals") << "ŘÍČANY U PRAHY"
                                        << "říčany" << true;
        QTest::newRow("accents differ") << "Rícany"
                                        << "říčany" << false;
        QTest::newRow("at the start") << "Praha je hlavní město"
                                      << "praha" << true;
        QTest::newRow("at the end") << "hlavní město je Praha"
                                    << "praha" << true;
        QTest::newRow("whole text") << "Praha"
                                    << "PRAHA" << true;
        QTest::newRow("longer than the text") << "Prah"
                                              << "praha" << false;
        QTest::newRow("one character") << "xyzQ"
                                       << "q" << true;
        QTest::newRow("one character missing") << "xyz"
                                               << "q" << false;
        // PRAHA covers indexes 7 to 11, so it begins in one group of eight characters and ends in
        // the next.
        QTest::newRow("across a step") << "abcdefgPRAHAxyz"
                                       << "praha" << true;
        QTest::newRow("last place of a step") << "0123456789abcdefghijklmnopQ"
                                              << "q" << true;
        // Both words have p first and a fifth, so a check of the query's two ends passes at
        // indexes 0 and 6. Comparing the middle is what rejects them.
        QTest::newRow("first and last fit, middle not") << "pxxxa pyyya"
                                                        << "praha" << false;
        QTest::newRow("across sixteen characters") << "0123456789abcdePRAHAxyz"
                                                   << "praha" << true;
        // "a " does occur in the text, so the match must fail on the last character, which no
        // Windows-1250 byte can stand for.
        QTest::newRow("a query character outside the code page") << "Praha a Brno" << QStringLiteral("a 漢") << false;
        // This sign and the long s below are not in Windows-1250, yet both rows must also hold for
        // the packed text.
        QTest::newRow("kelvin sign") << QStringLiteral("20 K") << "20 k" << true;
        QTest::newRow("long s") << QStringLiteral("ſe") << "SE" << true;
        QTest::newRow("micro sign") << QStringLiteral("5 µm") << QStringLiteral("5 Μm") << true;
        QTest::newRow("markup") << "{Josef|čapek josef} <b>"
                                << "|ČAPEK" << true;
        // An empty query is found everywhere, as QString::contains has it, so all three ways
        // agree.
        QTest::newRow("empty query") << "cokoli"
                                     << "" << true;
        QTest::newRow("empty text") << ""
                                    << "a" << false;
        QTest::newRow("line break") << "konec\r\nřádku"
                                    << "C\r\nŘ" << true;
    }
    void cases()
    {
        QFETCH(QString, text);
        QFETCH(QString, query);
        QFETCH(bool, found);
        QCOMPARE(FoldedMatcher(query).occursIn(text), found);
        // The same text kept in Windows-1250, scanned as bytes.
        QCOMPARE(FoldedMatcher(query).occursIn(PackedText(text)), found);
        QCOMPARE(FoldedCopy::fold(text).contains(FoldedCopy::fold(query)), found);
    }

    // Texts of random Windows-1250 characters, queries cut from them (so
    // most are found) and changed in one character (so many are not).
    void agreesWithFoldedCopy()
    {
        // The fixed seed gives the same texts on each run, so a failure can be repeated and the
        // two counts at the end do not vary.
        QRandomGenerator random(7);
        QString alphabet;
        for (int b = 0; b < 256; ++b)
            alphabet += QChar(cp1250ToUnicode(static_cast<unsigned char>(b)));
        // With just 13 letters, many of them cased or accented twins, near misses and repeats are
        // frequent.
        const QString small = QStringLiteral("aAáÁčČpPrRšŠ ");
        int found = 0, missed = 0;
        for (int round = 0; round < 4000; ++round) {
            const QString& letters = round % 2 ? alphabet : small;
            QString text;
            const int length = random.bounded(0, 80);
            for (int k = 0; k < length; ++k)
                text += letters[random.bounded(letters.size())];
            QString query;
            // An empty text leaves the query empty as well, a pair that counts as found.
            if (length > 0) {
                const int from = random.bounded(length);
                query = text.mid(from, random.bounded(1, 12));
                // The new character may fold to the same letter as the old one, so a changed query
                // can still be found.
                if (random.bounded(3) == 0)
                    query[random.bounded(query.size())] = letters[random.bounded(letters.size())];
                // Upper case can lengthen the query, as ß becomes SS, so the expected result is
                // worked out after this step.
                if (random.bounded(2) == 0)
                    query = query.toUpper();
            }
            const bool expected = FoldedCopy::fold(text).contains(FoldedCopy::fold(query));
            QVERIFY2(FoldedMatcher(query).occursIn(text) == expected, qPrintable(text + QStringLiteral(" / ") + query));
            QVERIFY2(FoldedMatcher(query).occursIn(PackedText(text)) == expected,
                     qPrintable(text + QStringLiteral(" / ") + query));
            (expected ? found : missed)++;
        }
        // These floors make sure that the 4000 rounds really exercised both outcomes.
        QVERIFY(found > 1000);
        QVERIFY(missed > 500);
    }
};

QTEST_GUILESS_MAIN(TestFoldedMatcher)
#include "test_foldedmatcher.moc"
