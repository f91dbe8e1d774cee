// The loose search of the setting VolneHledani: the folding without
// diacritics, the two matching rules by tables of cases (diacritics, case,
// word order, Czech "ch"), and the engine with the setting off (every search
// as it always was) and on (the name box, its suggestions, the find box and
// the substring searches; links and the editor's list stay exact).
#include <QtTest>

#include "almanor/search/foldedcopy.h"
#include "almanor/search/loosequery.h"
#include "almanor/search/namesuggestions.h"
#include "almanor/search/navigation.h"
#include "almanor/search/resultpanelmodel.h"
#include "tests/search/searchfixture.h"
#include "tests/support/tableedit.h"

namespace {

// The names are picked to collide once the diacritics are gone: Čapek with the c names, Bacík with
// Bach, and Antonín as a first word in one name and a second word in another. Chalupa tests ch as
// one letter, and the hyphen and the apostrophe test where a word ends.
QList<PersonRecord> looseNames()
{
    return {
        found(QStringLiteral("Šilhavý Jan"), {}, {}, QStringLiteral("silhavy.jpg")),
        found(QStringLiteral("Dvořák Antonín"), {}, {}, {}, QStringLiteral("Skladatel, narodil se v Nelahozevsi."), {},
              QStringLiteral("hudební skladatel")),
        found(QStringLiteral("Antonín Josef")),
        found(QStringLiteral("Čapek Karel"), {}, {}, {}, QStringLiteral("Spisovatel, bratr {Josefa|čapek josef}."), {},
              QStringLiteral("spisovatel, novinář")),
        found(QStringLiteral("Cibulka Jan")),
        found(QStringLiteral("Chalupa Pavel")),
        found(QStringLiteral("Bach Johann Sebastian"), {}, {}, {}, {}, {}, QStringLiteral("skladatel")),
        found(QStringLiteral("Bacík Jiří")),
        found(QStringLiteral("Curie-Skłodowská Marie")),
        found(QStringLiteral("O'Neill Eugene")),
        found(QStringLiteral("Řehoř Říha")),
        found(QStringLiteral("Nováková Jana")),
    };
}

// Drops the first character of each suggestion, which is the photo mark, so that tests about names
// need not care who has a photo.
QStringList names(const QStringList& lines)
{
    QStringList out;
    for (const QString& line : lines)
        out << line.mid(1);
    return out;
}

} // namespace

// The first tests check the parts alone: looseFold, then the two rules of LooseQuery, beginsWords
// for names and occursIn for other fields. The later ones run the engine on one table with the
// setting off and on. A query is handed over as typed, while the name or field must already be
// folded, in the engine by the folded copy that it keeps and refreshes.
class TestLooseSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void folding_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("Czech") << "Šilhavý Řehoř Ůžasný Ďáblík Ťuhýk Ňadro Ěště"
                               << "silhavy rehor uzasny dablik tuhyk nadro este";
        QTest::newRow("Slovak") << "Ľubomír Ĺanko Ŕ Ô Ä"
                                << "lubomir lanko r o a";
        // Unicode does not split ł, ø and đ into a base letter and a mark, so removing marks is
        // not enough and these letters need a mapping of their own.
        QTest::newRow("stroked letters") << "Skłodowská Ørsted Đorđe"
                                         << "sklodowska orsted dorde";
        // Letters with marks lose them, but æ stays as it is and does not become ae.
        QTest::newRow("German and French") << "Müller Ærø Françoise Ñoño"
                                           << "muller æro francoise nono";
        // Both the straight and the curly apostrophe vanish without leaving a gap, which makes
        // O'Neill a single word.
        QTest::newRow("apostrophes") << "O'Neill D’Artagnan"
                                     << "oneill dartagnan";
        // Here the marks are separate characters after their letters; the result must equal that
        // of the composed spelling.
        QTest::newRow("decomposed") << QStringLiteral("S\u030Cilhavy\u0301") << "silhavy";
        // Folding treats ch as two ordinary letters. The rule that c does not begin a ch word
        // belongs to the matching.
        QTest::newRow("ch stays") << "CHALUPA Chudoba"
                                  << "chalupa chudoba";
        QTest::newRow("digits and marks") << "007 Agent-X (1.)"
                                          << "007 agent-x (1.)";
    }
    void folding()
    {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(FoldedCopy::looseFold(text), folded);
    }

    void foldingSharesPlainText()
    {
        const QString plain = QStringLiteral("novak jan");
        // The same data pointer shows that text which is folded already is returned shared,
        // without a copy being made.
        QCOMPARE(FoldedCopy::looseFold(plain).constData(), plain.constData());
    }

    // Name box and suggestions: every query word begins a different word of the name.
    void wordBeginnings_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        QTest::newRow("without diacritics") << "silh"
                                            << "Šilhavý Jan" << true;
        QTest::newRow("capitals") << "SILH"
                                  << "Šilhavý Jan" << true;
        QTest::newRow("with diacritics") << "Šílh"
                                         << "Šilhavý Jan" << true;
        QTest::newRow("two words") << "dvorak ant"
                                   << "Dvořák Antonín" << true;
        QTest::newRow("any order") << "ant dvorak"
                                   << "Dvořák Antonín" << true;
        // The letters are inside the name but do not start a word, which this rule asks for. The
        // rule for other fields would accept them.
        QTest::newRow("not a beginning") << "orak"
                                         << "Dvořák Antonín" << false;
        QTest::newRow("word too long") << "dvorak antoninx"
                                       << "Dvořák Antonín" << false;
        // Each query word uses up one word of the name, and Novák Jan has just one that begins
        // with jan.
        QTest::newRow("one word for two") << "jan jan"
                                          << "Novák Jan" << false;
        QTest::newRow("two words for two") << "jan jan"
                                           << "Jan Jan Novák" << true;
        // Both query words begin both words of the name, so the pairing must give each a word of
        // its own.
        QTest::newRow("nested beginnings") << "ja jan"
                                           << "Jan Janáček" << true;
        // The hyphen separates words here, so sklo may begin the second half of the surname.
        QTest::newRow("hyphen parts words") << "sklo cur"
                                            << "Curie-Skłodowská Marie" << true;
        QTest::newRow("apostrophe joins") << "oneill"
                                          << "O'Neill Eugene" << true;
        QTest::newRow("apostrophe typed") << "o'ne"
                                          << "O'Neill Eugene" << true;
        // Czech "ch" is one letter: c alone does not begin it.
        QTest::newRow("c and Č") << "c"
                                 << "Čapek Karel" << true;
        // A lone c must not bring up every ch name. The table checks this for the first word, for
        // a later word and for č, which folds to c.
        QTest::newRow("c and Ch") << "c"
                                  << "Chalupa Pavel" << false;
        QTest::newRow("č and Ch") << "č"
                                  << "Chalupa Pavel" << false;
        QTest::newRow("c and a later Ch") << "novak c"
                                          << "Novák Chalupa" << false;
        // The ch word is passed over and the search goes on to Cyril, so one ch word does not rule
        // out the whole name.
        QTest::newRow("c finds a C word beside Ch") << "c"
                                                    << "Chalupa Cyril" << true;
        QTest::newRow("ch") << "ch"
                            << "Chalupa Pavel" << true;
        QTest::newRow("CHA") << "CHA"
                             << "Chalupa Pavel" << true;
        // The ch rule does not reach inside a longer query word: bac is compared letter by letter
        // and begins bach.
        QTest::newRow("longer words letter by letter") << "bac"
                                                       << "Bach Johann" << true;
        // Without any word to look for nothing matches, unlike the exact matcher, which finds an
        // empty query everywhere. Blanks and a lone hyphen leave no word either.
        QTest::newRow("empty") << ""
                               << "Dvořák Antonín" << false;
        QTest::newRow("blanks") << "   "
                                << "Dvořák Antonín" << false;
        QTest::newRow("punctuation only") << "-"
                                          << "Dvořák Antonín" << false;
    }
    void wordBeginnings()
    {
        QFETCH(QString, query);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        // The name is folded before the call, and the query is passed as typed, with its capitals
        // and diacritics.
        QCOMPARE(LooseQuery(query).beginsWords(FoldedCopy::looseFold(name)), matches);
    }

    // Find box and substring searches: every blank-parted word anywhere.
    void wordsAnywhere_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("matches");
        QTest::newRow("inside a word") << "ová"
                                       << "Nováková Jana" << true;
        QTest::newRow("without diacritics") << "ova"
                                            << "Nováková Jana" << true;
        // The folded query also finds the accented spelling. Typing the diacritics, as in the row
        // above, neither helps nor hurts.
        QTest::newRow("any order") << "jana vak"
                                   << "Nováková Jana" << true;
        QTest::newRow("one missing") << "jana x"
                                     << "Nováková Jana" << false;
        // The rule for ch does not apply here, since a match may begin anywhere, even within the
        // two letters.
        QTest::newRow("c inside ch") << "c"
                                     << "Chalupa" << true;
        // The field is searched with its markup, and the brace is a part of the query word like
        // any other character.
        QTest::newRow("markup kept") << "{josefa"
                                     << "bratr {Josefa|čapek josef}" << true;
        // A query without words finds nobody here too, instead of everybody.
        QTest::newRow("blanks only") << "   "
                                     << "Nováková Jana" << false;
    }
    void wordsAnywhere()
    {
        QFETCH(QString, query);
        QFETCH(QString, field);
        QFETCH(bool, matches);
        QCOMPARE(LooseQuery(query).occursIn(FoldedCopy::looseFold(field)), matches);
    }

    // Off by default: the name box, its suggestions and the substring searches
    // keep the diacritics and match a name from its beginning.
    void offByDefault()
    {
        SearchFixture f;
        f.load(looseNames());
        QVERIFY(!f.settings.looseSearch);
        // The rule is derived from the settings and handed to each search, so suggestions and the
        // search itself cannot differ in it.
        QCOMPARE(typedNameRule(f.settings), NameRule::Beginning);
        QCOMPARE(nameSuggestions(f.engine, QStringLiteral("SILH"), typedNameRule(f.settings)).size(), 0);
        QCOMPARE(names(nameSuggestions(f.engine, QStringLiteral("ŠILH"), typedNameRule(f.settings))),
                 QStringList{"Šilhavý Jan"});
        // Neither Čapek nor Chalupa is offered: the exact search keeps č and ch apart from c as
        // well.
        QCOMPARE(names(nameSuggestions(f.engine, QStringLiteral("C"), typedNameRule(f.settings))),
                 (QStringList{"Cibulka Jan", "Curie-Skłodowská Marie"}));
        f.app.userSearch().searchName(QStringLiteral("ANT"), typedNameRule(f.settings));
        // Dvořák Antonín is missing because the exact rule compares from the beginning of the
        // whole name, not of each word.
        QCOMPARE(f.found(), QStringList{"Antonín Josef"});
        f.env.dialogs.clear();
        // With the retry on, a name that is not found is shortened and tried again, and DVO would
        // then find Dvořák. Switched off, the plain failure can be seen.
        f.settings.retryShortenedName = false;
        f.app.userSearch().searchName(QStringLiteral("DVORAK"), typedNameRule(f.settings));
        QCOMPARE(f.env.dialogs.messages(), QStringList{SearchMessages::NotFound}); // DVOR is not DVOŘ
        f.run(SearchMode::InActivity, QStringLiteral("hudebni"));
        QCOMPARE(f.navigation.resultCount(), 0);
        f.run(SearchMode::InName, QStringLiteral("ova"));
        QCOMPARE(f.navigation.resultCount(), 0);
        f.run(SearchMode::InName, QStringLiteral("ová"));
        QCOMPARE(f.found(), QStringList{"Nováková Jana"});
        // Checked last, after all the searches above, so it shows that none of them caused the
        // loose fields to be prepared.
        QVERIFY(!f.engine.foldedCopy().looseReserved()); // nothing loose was even folded
    }

    void nameBoxWhenOn()
    {
        SearchFixture f;
        f.settings.looseSearch = true;
        f.load(looseNames());
        const NameRule rule = typedNameRule(f.settings);
        QCOMPARE(rule, NameRule::Loose);
        // The star belongs to the expected line, as this person has a photo name.
        QCOMPARE(nameSuggestions(f.engine, QStringLiteral("SILH"), rule), QStringList{"*Šilhavý Jan"});
        // Word order free, from every letter of the table, in table order.
        QCOMPARE(names(nameSuggestions(f.engine, QStringLiteral("ANT"), rule)),
                 (QStringList{"Antonín Josef", "Dvořák Antonín"}));
        // Čapek now counts as a c name, while Chalupa is still left out. The result follows the
        // table, where Čapek comes after Curie, and not the folded spelling.
        QCOMPARE(names(nameSuggestions(f.engine, QStringLiteral("C"), rule)),
                 (QStringList{"Cibulka Jan", "Curie-Skłodowská Marie", "Čapek Karel"}));
        // Bacík stands before Bach because the table sorts ch after c.
        QCOMPARE(names(nameSuggestions(f.engine, QStringLiteral("BAC"), rule)),
                 (QStringList{"Bacík Jiří", "Bach Johann Sebastian"}));

        QCOMPARE(f.app.userSearch().searchName(QStringLiteral("DVORAK ANT"), rule), SearchOutcome::End::Found);
        QCOMPARE(f.found(), QStringList{"Dvořák Antonín"});
        // A query that finds nothing is shortened as ever (Chyba), then found loosely.
        f.env.dialogs.clear();
        // RIHAX fits no name. One letter shorter, RIHA begins the second word of Řehoř Říha, which
        // the exact rule would not reach, and the user is told that the name is a similar one.
        f.app.userSearch().searchName(QStringLiteral("RIHAX"), rule);
        QCOMPARE(f.found(), QStringList{"Řehoř Říha"});
        QCOMPARE(f.env.dialogs.messages(), QStringList{SearchMessages::SimilarName});
        // Links, Back and the recent persons name one person: still exact.
        f.app.userSearch().searchName(QStringLiteral("ANTONÍN"));
        QCOMPARE(f.found(), QStringList{"Antonín Josef"});
        // So is the editor's list of namesakes.
        QCOMPARE(nameSuggestions(f.engine, QStringLiteral("SILH")).size(), 0);
    }

    void substringSearchesWhenOn_data()
    {
        // The mode travels as a plain number, which is why the rows use modeNumber.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("name") << modeNumber(SearchMode::InName) << "silh" << QStringList{"Šilhavý Jan"};
        QTest::newRow("name, words") << modeNumber(SearchMode::InName) << "jana ova" << QStringList{"Nováková Jana"};
        QTest::newRow("field") << modeNumber(SearchMode::InActivity) << "hudebni" << QStringList{"Dvořák Antonín"};
        // The word is in Bach's field alone but in both Dvořák's field and the end of his phrase
        // there, and the result comes in name order.
        QTest::newRow("field, two") << modeNumber(SearchMode::InActivity) << "skladatel"
                                    << QStringList{"Bach Johann Sebastian", "Dvořák Antonín"};
        // The words are in the reverse order of the text, and the first of them stands before a
        // full stop; neither matters.
        QTest::newRow("text") << modeNumber(SearchMode::InText) << "nelahozevsi narodil"
                              << QStringList{"Dvořák Antonín"};
        QTest::newRow("text, markup") << modeNumber(SearchMode::InText) << "{josefa" << QStringList{"Čapek Karel"};
    }
    void substringSearchesWhenOn()
    {
        QFETCH(int, mode);
        QFETCH(QString, query);
        QFETCH(QStringList, expected);
        SearchFixture f;
        f.settings.looseSearch = true;
        f.load(looseNames());
        f.run(mode, query);
        QCOMPARE(f.found(), expected);
        // Folding is for comparing alone. The query that navigation keeps must still be what the
        // user typed.
        QCOMPARE(f.navigation.query(), query); // used as typed
    }

    void findBoxWhenOn()
    {
        SearchFixture f;
        f.load(looseNames());
        ResultPanelModel model(f.engine, f.navigation, f.settings, f.folder.picturesFolder());
        QList<int> all;
        for (int i = 1; i <= f.table.count(); ++i)
            all << i;
        model.fill(all, ResultPanelModel::PhotoMark::NameGiven);
        // Rows count from 0 and positions from 1. Other names stand before Dvořák, so the row is
        // not 0 and a hit differs from the 0 of a failed search.
        const int dvorak = f.positionOf(QStringLiteral("Dvořák Antonín")) - 1;
        QCOMPARE(model.findRow(QStringLiteral("dvorak")), 0); // off: DVORAK is not in Dvořák
        QCOMPARE(model.findRow(QStringLiteral("dvoř")), dvorak);
        // The model is already filled, so the find box has to read the setting at each search and
        // not once when the model is made.
        f.settings.looseSearch = true;
        QCOMPARE(model.findRow(QStringLiteral("dvorak")), dvorak);
        // Extra blanks and the order of the words do not matter, and each word may be cut short.
        QCOMPARE(model.findRow(QStringLiteral(" antonin  dvo ")), dvorak);
        QCOMPARE(model.findRow(QStringLiteral("zzz")), 0);
    }

    // A name changed in the table is found by its new name (the folded copy
    // notices the change), and a removed person leaves no stale name behind.
    void changedNamesAreFoldedAgain()
    {
        SearchFixture f;
        f.settings.looseSearch = true;
        f.load(looseNames());
        const NameRule rule = typedNameRule(f.settings);
        // The empty result also makes the engine fold the names as they are now, so the change
        // below has an older copy to outdate.
        QCOMPARE(nameSuggestions(f.engine, QStringLiteral("STASTNY"), rule).size(), 0);
        setPersonField(f.table, f.positionOf(QStringLiteral("Cibulka Jan")), &PersonRecord::Name,
                       QStringLiteral("Šťastný Petr"));
        // A copy still holding Cibulka at this position would find nobody.
        QCOMPARE(names(nameSuggestions(f.engine, QStringLiteral("STASTNY"), rule)), QStringList{"Šťastný Petr"});
        // An added person changes the size of the table, so the copy has to grow as well as
        // refresh.
        f.append(found(QStringLiteral("Žáček Ondřej")));
        QCOMPARE(names(nameSuggestions(f.engine, QStringLiteral("ZAC"), rule)), QStringList{"Žáček Ondřej"});
    }

    // The loose fields are folded ahead when the event loop is idle.
    void foldedAheadWhenOn()
    {
        SearchFixture f;
        f.settings.looseSearch = true;
        f.load(looseNames());
        // No search is run here. QTRY_VERIFY keeps the event loop going while it waits, which
        // gives the folding its idle time; a plain check could come too early.
        QTRY_VERIFY(f.engine.foldedCopy().looseReserved());
        // The field folded ahead must equal folding the text directly, here for the person at
        // position 1.
        QCOMPARE(f.engine.foldedCopy().field(f.table, 1, FoldedCopy::LooseText),
                 FoldedCopy::looseFold(f.table.at(1).Text));
    }
};

QTEST_GUILESS_MAIN(TestLooseSearch)
#include "test_loosesearch.moc"
