// The Czech name order, the sort and the letter index.
#include <QtTest>

#include <algorithm>
#include <functional>

#include <memory>

#include "almanor/database/collation.h"
#include "almanor/database/persontable.h"
#include "tests/support/tableedit.h"

namespace {

// Builds an unsorted table whose positions run from 1, while BirthDate holds the index in names
// counted from 0. A record loaded at position p therefore carries p - 1, and that mark stays with
// it through a sort.
std::unique_ptr<PersonTable> tableOf(const QStringList& names)
{
    QList<PersonRecord> persons(names.size());
    for (int i = 0; i < names.size(); ++i) {
        persons[i].Name = names[i];
        persons[i].BirthDate = QString::number(i); // tells equal names apart
    }
    auto t = std::make_unique<PersonTable>();
    t->load(persons);
    return t;
}

QStringList namesOf(const PersonTable& t)
{
    QStringList out;
    for (int i = 1; i <= t.count(); ++i)
        out << t.at(i).Name;
    return out;
}

} // namespace

// Each test builds its own table, so none depends on what another left behind. Order is checked
// first on pairs of names, then through whole sorts, and last through the letter index and the
// folding it needs.
class TestCollation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nameOrderCases_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("case ignored") << "Novák"
                                      << "novák" << 0;
        QTest::newRow("accent breaks a tie") << "Novak"
                                             << "Novák" << -1;
        // A tie is broken only when the letters agree throughout, and then the accented name goes
        // second. In the next row b against d settles the order, so the accent on the first letter
        // has no say.
        QTest::newRow("accent only breaks ties") << "Nováková"
                                                 << "Novakova" << 1;
        QTest::newRow("accent not before letters") << "Ábel"
                                                   << "Adam" << -1;
        QTest::newRow("č after c") << "Cyril"
                                   << "Čapek" << -1;
        // Ch counts as one letter between h and i. Compared letter by letter, Chalupa would come
        // before Hus.
        QTest::newRow("ch after h") << "Hus"
                                    << "Chalupa" << -1;
        QTest::newRow("ch before i") << "Chalupa"
                                     << "Ibsen" << -1;
        QTest::newRow("ř after r") << "Rys"
                                   << "Řezáč" << -1;
        QTest::newRow("š after s") << "Syka"
                                   << "Šafařík" << -1;
        QTest::newRow("ž after z") << "Zyka"
                                   << "Žižka" << -1;
        QTest::newRow("prefix first") << "Novák"
                                      << "Novák Jan" << -1;
    }
    void nameOrderCases()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        // Only the sign of the result is relied on, so it is reduced to -1, 0 or 1 before
        // comparing.
        const int r = nameOrder(a, b);
        QCOMPARE((r > 0) - (r < 0), sign);
        // Swapping the names must turn the sign round, and equal names must give 0 both ways. A
        // sort needs this to be consistent.
        QCOMPARE(nameOrder(b, a) > 0 ? 1 : nameOrder(b, a) < 0 ? -1 : 0, -sign);
    }

    void sortsTheExample()
    {
        const QStringList in{"Novák", "novák", "Nováková", "Čapek", "Chalupa", "Horák", "Cibulka"};
        const auto t = tableOf(in);
        const QList<int> movedTo = t->sort();
        QStringList got = namesOf(*t);
        QCOMPARE(got.mid(0, 4), (QStringList{"Cibulka", "Čapek", "Horák", "Chalupa"}));
        // Novák and novák compare as equal, so either may stand first. Lower-casing accepts both
        // orders.
        QCOMPARE(got[4].toLower(), QStringLiteral("novák"));
        QCOMPARE(got[5].toLower(), QStringLiteral("novák"));
        QCOMPARE(got[6], QStringLiteral("Nováková"));
        // The sort tells where each person went.
        QCOMPARE(movedTo.size(), 8);
        // movedTo is indexed by the old position and gives the new one. Its entry 0 belongs to no
        // person, hence 8 entries for 7 people. The person loaded at position 3 carries BirthDate
        // "2", which must be found at movedTo[3].
        for (int old = 1; old <= 7; ++old)
            QCOMPARE(t->at(movedTo[old]).BirthDate, QString::number(old - 1));
        QCOMPARE(t->movedTo(), movedTo);
    }

    void sortMovesWholeRecordsAndIsTheWrittenQuicksort()
    {
        // Equal names land where the middle-pivot quicksort puts them: for
        // B1 A B2 the pivot is A, so B1 and A are exchanged; in the part
        // B1 B2 the pivot B equals both, and they are exchanged as well.
        const auto t = tableOf({"B", "A", "B"});
        // The texts are set on the loaded table, so finding them beside the right names shows that
        // the other fields travel with the name.
        setPersonField(*t, 1, &PersonRecord::Text, QStringLiteral("first B"));
        setPersonField(*t, 3, &PersonRecord::Text, QStringLiteral("second B"));
        t->sort();
        QCOMPARE(namesOf(*t), (QStringList{"A", "B", "B"}));
        QCOMPARE(t->at(1).BirthDate, QStringLiteral("1"));
        QCOMPARE(t->at(2).Text, QStringLiteral("second B"));
        QCOMPARE(t->at(3).Text, QStringLiteral("first B"));
    }

    void sortOfLargeShuffledTable()
    {
        QStringList names;
        // 7919 has no common factor with 2000, so the remainders run through 0 to 1999 once each:
        // 0, 1919, 1838 and so on. Padding to four digits makes the order of the text agree with
        // that of the numbers.
        for (int i = 0; i < 2000; ++i)
            names << QStringLiteral("Jméno %1").arg((i * 7919) % 2000, 4, 10, QLatin1Char('0'));
        const auto t = tableOf(names);
        t->sort();
        for (int i = 1; i < 2000; ++i)
            QVERIFY(nameOrder(t->at(i).Name, t->at(i + 1).Name) <= 0);
        // A renamed record is sorted under its new name (the key cache follows).
        setPersonField(*t, 1, &PersonRecord::Name, QStringLiteral("Žák"));
        // The first sort has already run on the old names, so a key kept from it would leave this
        // record at the front instead of at position 2000.
        t->sort();
        QCOMPARE(t->at(2000).Name, QStringLiteral("Žák"));
    }

    // The sort compares cached collation keys; it must still make exactly
    // the exchanges of the written quicksort comparing the names themselves,
    // so equal names end up the same.
    void cachedKeysGiveTheWrittenQuicksort_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("shuffled with many equal names") << "shuffled";
        QTest::newRow("one out of place") << "nearly";
        QTest::newRow("reversed") << "reversed";
    }
    void cachedKeysGiveTheWrittenQuicksort()
    {
        QFETCH(QString, order);
        const QStringList surnames{"Novák", "novák",   "Nováková", "Čapek",   "Chalupa",
                                   "Horák", "Cibulka", "Řezník",   "Šťastný", "Žák"};
        QStringList names;
        const int n = 1500;
        // Both parts of the name repeat within 40 steps, so the 1500 records share 40 different
        // names, each used 37 or 38 times. With so many equal names, a different sequence of
        // exchanges would show in the result.
        for (int i = 0; i < n; ++i)
            names << surnames[(i * 7) % surnames.size()] + QStringLiteral(" %1").arg((i * 31) % 40);
        if (order != QStringLiteral("shuffled")) {
            std::stable_sort(names.begin(), names.end(),
                             [](const QString& a, const QString& b) { return nameOrder(a, b) < 0; });
            if (order == QStringLiteral("reversed"))
                std::reverse(names.begin(), names.end());
            else
                names.move(n / 4, 3 * n / 4);
        }
        const auto t = tableOf(names);
        const int slot = n + 3;
        // The quicksort as written, on the names (positions 1..n, an
        // exchange slot after them).
        QList<PersonRecord> plain(slot + 1);
        // The copy must be taken before the table is sorted, so that both sorts start from the
        // same order.
        for (int i = 1; i <= n; ++i)
            plain[i] = t->at(i);
        // The lambda calls itself through this variable, which is why it has a std::function type
        // and captures by reference.
        const std::function<void(int, int)> quicksort = [&](int lo, int hi) {
            // The pivot is a copy of the name, since an exchange may move the middle record while
            // the scans still compare with it.
            const QString pivot = plain[(lo + hi) / 2].Name;
            int i = lo, j = hi;
            do {
                // Both scans stop at a name equal to the pivot. That keeps the first pass inside
                // the range without a bounds check, and it also means equal names are exchanged.
                while (nameOrder(plain[i].Name, pivot) < 0)
                    ++i;
                while (nameOrder(plain[j].Name, pivot) > 0)
                    --j;
                if (i < j) {
                    plain[slot] = plain[i];
                    plain[i] = plain[j];
                    plain[j] = plain[slot];
                }
                // When the scans meet on one record there is nothing to exchange, but both must
                // still step past it, or the loop would never end.
                if (i <= j) {
                    ++i;
                    --j;
                }
            } while (i <= j);
            if (lo < j)
                quicksort(lo, j);
            if (i < hi)
                quicksort(i, hi);
        };
        quicksort(1, n);
        t->sort();
        // BirthDate is compared because equal names would hide a difference in order. It holds the
        // original index, so each position must have the very same record.
        for (int i = 1; i <= n; ++i)
            QCOMPARE(t->at(i).BirthDate, plain[i].BirthDate);

        // Renamed records are sorted under their new names, as written.
        for (int i = 1; i <= n; i += 97) {
            setPersonField(*t, i, &PersonRecord::Name, QStringLiteral("Adámek %1").arg(i));
            plain[i].Name = t->at(i).Name;
        }
        quicksort(1, n);
        t->sort();
        for (int i = 1; i <= n; ++i)
            QCOMPARE(t->at(i).BirthDate, plain[i].BirthDate);
    }

    // A table of one person or none is sorted as it stands; every person
    // stays where it was.
    void degenerateTablesChangeNothing()
    {
        const auto one = tableOf({"B"});
        // Entry 0 is present even for an empty table, so the result is always one longer than the
        // number of people.
        QCOMPARE(one->sort(), (QList<int>{0, 1}));
        QCOMPARE(namesOf(*one), (QStringList{"B"}));
        const auto none = tableOf({});
        QCOMPARE(none->sort(), (QList<int>{0}));
        QCOMPARE(none->count(), 0);
    }

    void letterIndex_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("letters"); // letter=position pairs expected
        // A letter keeps the first position that folds to it, so c stays at 3 although Čapek
        // follows at 4. A letter with no name gives 0, which is no valid position.
        QTest::newRow("C before Č") << QStringList{"Adam", "Beneš", "Cibulka", "Čapek"} << "a=1 b=2 c=3 d=0";
        QTest::newRow("Č alone") << QStringList{"Adam", "Čapek"} << "c=2";
        QTest::newRow("Ch folds to c after h") << QStringList{"Horák", "Chalupa"} << "c=2 h=1";
        // Skipped names still count as positions: Beneš remains at 2.
        QTest::newRow("empty name skipped") << QStringList{"", "Beneš"} << "b=2 a=0";
        QTest::newRow("digits and ľ skipped") << QStringList{"1848", "ľudovít", "Zeman"} << "z=3 l=0";
        QTest::newRow("lower case and accents") << QStringList{"ábel", "Ěrko", "Ůlehla"} << "a=1 e=2 u=3";
    }
    void letterIndex()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, letters);
        const auto t = tableOf(names);
        const LetterIndexTable idx = buildLetterIndex(*t);
        // The index the table hands out must agree with one built afresh from the same records.
        QCOMPARE(t->letterIndex(), idx);
        for (const QString& pair : letters.split(u' ')) {
            const char16_t c = pair[0].unicode();
            // In a pair such as "c=3" the letter is at 0 and the number starts at 2. The letter's
            // distance from a is its place in the index.
            QCOMPARE(idx[c - u'a'], pair.mid(2).toInt());
        }
    }

    void foldsLetters_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("Ř") << "Ř"
                           << "r";
        QTest::newRow("č") << "č"
                           << "c";
        QTest::newRow("ë") << "ë"
                           << "e";
        QTest::newRow("Ü") << "Ü"
                           << "u";
        QTest::newRow("ý") << "ý"
                           << "y";
        QTest::newRow("l") << "l"
                           << "l";
        // Not every accented letter is folded: ľ and ô come back as they are, which is why ľudovít
        // gives no entry under l.
        QTest::newRow("ľ") << "ľ"
                           << "ľ";
        QTest::newRow("ô") << "ô"
                           << "ô";
        // Only a single letter is folded; a longer string is returned unchanged.
        QTest::newRow("two letters") << "čř"
                                     << "čř";
    }
    void foldsLetters()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(foldLetter(in), out);
    }
};

QTEST_GUILESS_MAIN(TestCollation)
#include "test_collation.moc"
