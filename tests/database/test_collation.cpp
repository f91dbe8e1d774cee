// The Czech name order, the sort and the letter index.
#include <QtTest>

#include <algorithm>
#include <functional>

#include "database/collation.h"
#include "database/persontable.h"

namespace {

PersonTable tableOf(const QStringList& names)
{
    PersonTable t;
    t.resize(static_cast<int>(names.size()) + 6);
    for (int i = 0; i < names.size(); ++i) {
        t[i + 1].Name = names[i];
        t[i + 1].BirthDate = QString::number(i); // tells equal names apart
    }
    return t;
}

QStringList namesOf(const PersonTable& t, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << t[i].Name;
    return out;
}

} // namespace

class TestCollation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nameOrder_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("case ignored") << "Novák"
                                      << "novák" << 0;
        QTest::newRow("accent breaks a tie") << "Novak"
                                             << "Novák" << -1;
        QTest::newRow("accent only breaks ties") << "Nováková"
                                                 << "Novakova" << 1;
        QTest::newRow("accent not before letters") << "Ábel"
                                                   << "Adam" << -1;
        QTest::newRow("č after c") << "Cyril"
                                   << "Čapek" << -1;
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
    void nameOrder()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int r = NameOrder(a, b);
        QCOMPARE((r > 0) - (r < 0), sign);
        QCOMPARE(NameOrder(b, a) > 0 ? 1 : NameOrder(b, a) < 0 ? -1 : 0, -sign);
    }

    void sortsTheExample()
    {
        const QStringList in{"Novák", "novák", "Nováková", "Čapek", "Chalupa", "Horák", "Cibulka"};
        PersonTable t = tableOf(in);
        SortPersons(t, 1, 7, 10);
        QStringList got = namesOf(t, 7);
        QCOMPARE(got.mid(0, 4), (QStringList{"Cibulka", "Čapek", "Horák", "Chalupa"}));
        QCOMPARE(got[4].toLower(), QStringLiteral("novák"));
        QCOMPARE(got[5].toLower(), QStringLiteral("novák"));
        QCOMPARE(got[6], QStringLiteral("Nováková"));
        // The exchange slot holds a copy of a record that went through it.
        QVERIFY(!t[10].Name.isEmpty());
    }

    void sortMovesWholeRecordsAndIsTheWrittenQuicksort()
    {
        // Equal names land where the middle-pivot quicksort puts them: for
        // B1 A B2 the pivot is A, so B1 and A are exchanged; in the part
        // B1 B2 the pivot B equals both, and they are exchanged as well.
        PersonTable t = tableOf({"B", "A", "B"});
        t[1].Text = QStringLiteral("first B");
        t[3].Text = QStringLiteral("second B");
        SortPersons(t, 1, 3, 6);
        QCOMPARE(namesOf(t, 3), (QStringList{"A", "B", "B"}));
        QCOMPARE(t[1].BirthDate, QStringLiteral("1"));
        QCOMPARE(t[2].Text, QStringLiteral("second B"));
        QCOMPARE(t[3].Text, QStringLiteral("first B"));
    }

    void sortOfLargeShuffledTable()
    {
        QStringList names;
        for (int i = 0; i < 2000; ++i)
            names << QStringLiteral("Jméno %1").arg((i * 7919) % 2000, 4, 10, QLatin1Char('0'));
        PersonTable t = tableOf(names);
        SortPersons(t, 1, 2000, 2003);
        for (int i = 1; i < 2000; ++i)
            QVERIFY(NameOrder(t[i].Name, t[i + 1].Name) <= 0);
        // A renamed record is sorted under its new name (the key cache follows).
        t[1].Name = QStringLiteral("Žák");
        SortPersons(t, 1, 2000, 2003);
        QCOMPARE(t[2000].Name, QStringLiteral("Žák"));
    }

    // The sort compares cached collation keys; it must still make exactly
    // the exchanges of the written quicksort comparing the names themselves,
    // so equal names and the exchange slot end up the same.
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
        for (int i = 0; i < n; ++i)
            names << surnames[(i * 7) % surnames.size()] + QStringLiteral(" %1").arg((i * 31) % 40);
        if (order != QStringLiteral("shuffled")) {
            std::stable_sort(names.begin(), names.end(),
                             [](const QString& a, const QString& b) { return NameOrder(a, b) < 0; });
            if (order == QStringLiteral("reversed"))
                std::reverse(names.begin(), names.end());
            else
                names.move(n / 4, 3 * n / 4);
        }
        PersonTable t = tableOf(names);
        const int slot = n + 3;
        // The quicksort as written, on the names.
        QList<PersonRecord> plain = t.records();
        const std::function<void(int, int)> quicksort = [&](int lo, int hi) {
            const QString pivot = plain[(lo + hi) / 2].Name;
            int i = lo, j = hi;
            do {
                while (NameOrder(plain[i].Name, pivot) < 0)
                    ++i;
                while (NameOrder(plain[j].Name, pivot) > 0)
                    --j;
                if (i < j) {
                    plain[slot] = plain[i];
                    plain[i] = plain[j];
                    plain[j] = plain[slot];
                }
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
        SortPersons(t, 1, n, slot);
        for (int i = 1; i <= n; ++i)
            QCOMPARE(t[i].BirthDate, plain[i].BirthDate);
        QCOMPARE(t[slot], plain[slot]);

        // Renamed records are sorted under their new names, as written.
        for (int i = 1; i <= n; i += 97) {
            t[i].Name = QStringLiteral("Adámek %1").arg(i);
            plain[i].Name = t[i].Name;
        }
        quicksort(1, n);
        SortPersons(t, 1, n, slot);
        for (int i = 1; i <= n; ++i)
            QCOMPARE(t[i].BirthDate, plain[i].BirthDate);
    }

    void degenerateRangesChangeNothing()
    {
        PersonTable t = tableOf({"B", "A"});
        SortPersons(t, 1, 1, 5);
        SortPersons(t, 1, 0, 5);
        QCOMPARE(namesOf(t, 2), (QStringList{"B", "A"}));
    }

    void letterIndex_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("letters"); // letter=position pairs expected
        QTest::newRow("C before Č") << QStringList{"Adam", "Beneš", "Cibulka", "Čapek"} << "a=1 b=2 c=3 d=0";
        QTest::newRow("Č alone") << QStringList{"Adam", "Čapek"} << "c=2";
        QTest::newRow("Ch folds to c after h") << QStringList{"Horák", "Chalupa"} << "c=2 h=1";
        QTest::newRow("empty name skipped") << QStringList{"", "Beneš"} << "b=2 a=0";
        QTest::newRow("digits and ľ skipped") << QStringList{"1848", "ľudovít", "Zeman"} << "z=3 l=0";
        QTest::newRow("lower case and accents") << QStringList{"ábel", "Ěrko", "Ůlehla"} << "a=1 e=2 u=3";
    }
    void letterIndex()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, letters);
        const PersonTable t = tableOf(names);
        const LetterIndexTable idx = BuildLetterIndex(t, static_cast<int>(names.size()));
        for (const QString& pair : letters.split(u' ')) {
            const char16_t c = pair[0].unicode();
            QCOMPARE(idx[c - u'a'], pair.mid(2).toInt());
        }
    }

    void foldLetter_data()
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
        QTest::newRow("ľ") << "ľ"
                           << "ľ";
        QTest::newRow("ô") << "ô"
                           << "ô";
        QTest::newRow("two letters") << "čř"
                                     << "čř";
    }
    void foldLetter()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(FoldLetter(in), out);
    }
};

QTEST_GUILESS_MAIN(TestCollation)
#include "test_collation.moc"
