// "Hledat všude" on a small table with diacritics, markup and phrases: who
// is found, in which order, and the excerpts with the words marked.
#include <QtTest>

#include "almanor/search/fulltextsearch.h"
#include "tests/search/searchfixture.h"

namespace {

// The words are spread so that each rank has its example: "praz" without diacritics is in the name
// of Pražák, in the field of Dvořák and in the texts of Čapek Karel and Němcová. The two Čapeks
// link to each other, which puts "čapek" into their raw texts as a link target that the reader
// does not see.
QList<PersonRecord> persons()
{
    return {
        found(QStringLiteral("Čapek Karel"), {}, {}, {},
              QStringLiteral("Spisovatel a novinář. Napsal ¶R.U.R.¶ a s bratrem {Josefem|čapek josef} Ze života "
                             "hmyzu; o Praze psal často."),
              {}, QStringLiteral("spisovatel")),
        found(QStringLiteral("Čapek Josef"), {}, {}, {},
              QStringLiteral("Malíř a spisovatel, bratr {Karla|čapek karel}. Zemřel v Bergen-Belsenu."), {},
              QStringLiteral("malíř")),
        found(QStringLiteral("Němcová Božena"), {}, {}, {},
              QStringLiteral("Napsala Babičku. Žila v Praze, v Litomyšli a jinde; o Čapkovi nevěděla."), {},
              QStringLiteral("spisovatelka")),
        found(QStringLiteral("Dvořák Antonín"), {}, {}, {},
              QStringLiteral("Skladatel z Nelahozevsi, v Praze učil <skladbu> & dirigoval."), {},
              QStringLiteral("skladatel, pražský varhaník")),
        found(QStringLiteral("Pražák Jan"), {}, {}, {}, QStringLiteral("Psal kroniky."), {},
              QStringLiteral("kronikář")),
    };
}

// Turns the hits' table positions into trimmed names and keeps the order of the hits, so comparing
// the lists checks the ranking as well as who was found.
QStringList names(const ServicesFixture& f, const FullTextOutcome& out)
{
    QStringList list;
    for (const FullTextHit& h : out.hits)
        list << trimBlanks(f.table.at(h.position).Name);
    return list;
}

} // namespace

// The tests follow a query through its stages: splitting into terms, ranking the persons who hold
// them all, and cutting and marking an excerpt. Ranking and excerpts run on a freshly loaded table
// of the same five persons, while splitting, cutting and marking are also called directly on plain
// strings.
class TestFullTextSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void terms_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("words") << "  karel   čapek " << QStringList{"karel", "čapek"};
        // A quoted phrase stays one term, and its run of blanks shrinks to one, so it can match
        // text with single blanks.
        QTest::newRow("phrase") << "\"ze  života\" hmyzu" << QStringList{"ze života", "hmyzu"};
        // Terms keep the case as typed; ignoring case is left to the matching.
        QTest::newRow("Czech quotes") << "„Ze života“ hmyzu" << QStringList{"Ze života", "hmyzu"};
        // A quote left open runs to the end of the query.
        QTest::newRow("unclosed quote") << "praha \"ze života" << QStringList{"praha", "ze života"};
        QTest::newRow("blanks only") << " \"  \" " << QStringList{};
    }
    void terms()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, terms);
        QCOMPARE(FullTextSearch::termsOf(query), terms);
    }

    // Who holds every word, in rank order: the name above the field of
    // activity above the text, more hits above fewer, then name order.
    void rankedOrder_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("loose");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("names in name order") << "čapek" << false << QStringList{"Čapek Josef", "Čapek Karel"};
        // Dvořák has the word in his field (pražský) and so comes before Čapek and Němcová, who
        // have it once each in the text and fall back on name order.
        QTest::newRow("name, field, text")
            << "praz" << true << QStringList{"Pražák Jan", "Dvořák Antonín", "Čapek Karel", "Němcová Božena"};
        // Here ž is not z, so Pražák drops out and Dvořák loses the hit in his field. All three
        // are left with one hit in the text, hence plain name order.
        QTest::newRow("exact keeps diacritics")
            << "praz" << false << QStringList{"Čapek Karel", "Dvořák Antonín", "Němcová Božena"};
        QTest::newRow("more hits first") << "capek spisovatel" << true << QStringList{"Čapek Karel", "Čapek Josef"};
        // Němcová's field holds the word inside "spisovatelka", which is enough to put her above
        // Josef, who has it in the text alone.
        QTest::newRow("field above text")
            << "spisovatel" << false << QStringList{"Čapek Karel", "Němcová Božena", "Čapek Josef"};
        QTest::newRow("every word") << "bratr praze" << false << QStringList{"Čapek Karel"};
        // The phrase runs over the link's shown word, so it is matched against the text as
        // displayed, without braces and target.
        QTest::newRow("phrase across a link") << "\"bratrem josefem ze\"" << false << QStringList{"Čapek Karel"};
        QTest::newRow("phrase in order only") << "\"josefem bratrem\"" << false << QStringList{};
        // Karel's raw text holds both terms, but "čapek josef" is there just as a link target, and
        // Josef, who has it as his name, lacks "hmyzu".
        QTest::newRow("a link's target is not shown") << "\"čapek josef\" hmyzu" << false << QStringList{};
        QTest::newRow("case") << "R.U.R." << false << QStringList{"Čapek Karel"};
    }
    void rankedOrder()
    {
        QFETCH(QString, query);
        QFETCH(bool, loose);
        QFETCH(QStringList, found);
        SearchFixture f;
        f.load(persons());
        const FullTextOutcome out = FullTextSearch(f.engine).run({.query = query, .loose = loose});
        QCOMPARE(names(f, out), found);
        QCOMPARE(out.message, found.isEmpty() ? SearchMessages::NotFound : QString());
    }

    void nothingEntered()
    {
        SearchFixture f;
        f.load(persons());
        // An empty pair of quotes gives no term and gets its own message, distinct from the one
        // for a search without hits.
        const FullTextOutcome out = FullTextSearch(f.engine).run({.query = QStringLiteral(" \"\" ")});
        QVERIFY(out.hits.isEmpty());
        QCOMPARE(out.message, SearchMessages::NothingEntered);
    }

    void excerpts_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("loose");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("excerpt");
        QTest::newRow("marked in the shown text")
            << "bratrem hmyzu" << false << "Čapek Karel"
            << "Spisovatel a novinář. Napsal R.U.R. a s <mark>bratrem</mark> Josefem Ze života <mark>hmyzu</mark>; "
               "o Praze psal často.";
        // The term is matched without diacritics, but the mark must enclose the letters as
        // written, so the place found is carried back to the shown text.
        QTest::newRow("loose marks the word as written")
            << "capkovi" << true << "Němcová Božena"
            << "Napsala Babičku. Žila v Praze, v Litomyšli a jinde; o <mark>Čapkovi</mark> nevěděla.";
        // The text's own angle brackets and ampersand are escaped while the mark tags are not, so
        // the two must not be escaped together.
        QTest::newRow("escaped") << "skladbu" << false << "Dvořák Antonín"
                                 << "Skladatel z Nelahozevsi, v Praze učil &lt;<mark>skladbu</mark>&gt; &amp; "
                                    "dirigoval.";
        QTest::newRow("phrase") << "\"ze života\"" << false << "Čapek Karel"
                                << "Spisovatel a novinář. Napsal R.U.R. a s bratrem Josefem <mark>Ze "
                                   "života</mark> hmyzu; o Praze psal často.";
        // "Psal kroniky." does not hold the word, so the excerpt comes from the field of activity.
        QTest::newRow("field when the text has none") << "kronikář" << false << "Pražák Jan"
                                                      << "<mark>kronikář</mark>";
    }
    void excerpts()
    {
        QFETCH(QString, query);
        QFETCH(bool, loose);
        QFETCH(QString, person);
        QFETCH(QString, excerpt);
        SearchFixture f;
        f.load(persons());
        const FullTextOutcome out = FullTextSearch(f.engine).run({.query = query, .loose = loose});
        const int pos = f.positionOf(person);
        const auto hit =
            std::find_if(out.hits.cbegin(), out.hits.cend(), [pos](const FullTextHit& h) { return h.position == pos; });
        // Must come before the next line, which reads through the iterator: a failed QVERIFY
        // leaves the function.
        QVERIFY(hit != out.hits.cend());
        QCOMPARE(hit->excerpt, excerpt);
    }

    // A long text: one line around the first hit, cut at blanks.
    void longTextIsCut()
    {
        // The 40 words take 310 characters and the line break two, so the hit begins at index 312,
        // with 40 more words after it. The excerpt therefore has to be cut on both sides.
        QString text;
        for (int i = 0; i < 40; ++i)
            text += QStringLiteral("slovo%1 ").arg(i);
        text += QStringLiteral("\r\nhledané místo ");
        for (int i = 40; i < 80; ++i)
            text += QStringLiteral("slovo%1 ").arg(i);
        const QString excerpt = FullTextSearch::excerptOf(text, {QStringLiteral("hledané")}, false);
        QVERIFY(excerpt.startsWith(QStringLiteral("…slovo")));
        QVERIFY(excerpt.endsWith(QStringLiteral(" …")));
        // The blank before the mark stands where the text had its line break.
        QVERIFY(excerpt.contains(QStringLiteral(" <mark>hledané</mark> místo slovo40")));
        QVERIFY(!excerpt.contains(u'\r') && !excerpt.contains(u'\n'));
        const QString plain = QString(excerpt).remove(QStringLiteral("<mark>")).remove(QStringLiteral("</mark>"));
        // The tags do not count towards the length. The four extra characters leave room for an
        // ellipsis at each end and the blank before the last.
        QVERIFY2(plain.size() <= FullTextSearch::kExcerptLength + 4, qPrintable(plain));
    }

    // A text without blanks, of characters beyond the basic plane, is cut
    // between characters, never inside one.
    void cutKeepsWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        // This character takes two UTF-16 units, so 200 of them make 400 units without a blank to
        // cut at.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        const QString many = emoji.repeated(200);
        QTest::addRow("end, even") << QStringLiteral("hledané") + many;
        // The extra letter moves each pair by one unit. A cut that counted units alone would split
        // a pair in either the even or the odd row.
        QTest::addRow("end, odd") << QStringLiteral("xhledané") + many;
        QTest::addRow("start, even") << many + QStringLiteral("hledané") + many;
        QTest::addRow("start, odd") << QStringLiteral("x") + many + QStringLiteral("hledané") + many;
    }
    void cutKeepsWholeCharacters()
    {
        QFETCH(QString, text);
        const QString excerpt = FullTextSearch::excerptOf(text, {QStringLiteral("hledané")}, false);
        QVERIFY(excerpt.contains(QStringLiteral("<mark>hledané</mark>")));
        QVERIFY(excerpt.endsWith(QStringLiteral(" …")));
        // Half a pair left at either end would make the string invalid UTF-16.
        QVERIFY(excerpt.isValidUtf16());
    }

    // Only the asked stretch of the ranked list gets its excerpts.
    void excerptsOfAPage()
    {
        SearchFixture f;
        f.load(persons());
        // excerptFrom counts from zero in the ranked list, so 1 means the second hit. The other
        // hits are still listed, with empty excerpts.
        const FullTextOutcome out =
            FullTextSearch(f.engine).run({.query = QStringLiteral("praze"), .excerptFrom = 1, .excerptCount = 1});
        QCOMPARE(out.hits.size(), 3);
        QVERIFY(out.hits[0].excerpt.isEmpty());
        QVERIFY(out.hits[1].excerpt.contains(QStringLiteral("<mark>Praze</mark>")));
        QVERIFY(out.hits[2].excerpt.isEmpty());
    }

    void marksInTheShownText()
    {
        const QString shown = QStringLiteral("Žil v Praze, v pražském domě; PRAŽE");
        // Each mark is a start and a length in the shown text. The loose search also takes the z
        // of "Praze" at index 6 for ž; the exact one below does not.
        QCOMPARE(FullTextSearch::marksIn(shown, {QStringLiteral("praž")}, true),
                 (QList<TextMark>{{6, 4}, {15, 4}, {30, 4}}));
        QCOMPARE(FullTextSearch::marksIn(shown, {QStringLiteral("praž")}, false), (QList<TextMark>{{15, 4}, {30, 4}}));
    }
};

QTEST_MAIN(TestFullTextSearch)
#include "test_fulltextsearch.moc"
