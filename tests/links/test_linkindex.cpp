// The index of the links: where a link leads is where the name search a
// click on it makes finds (compared with the search engine itself, for every
// link of every text, in both scopes and after every kind of change of the
// table), the persons linking to one person, the links to nobody and to
// several persons, and the key hashes of targets read from their bytes.
#include <QTest>

#include "almanor/links/linkindex.h"
#include "almanor/links/targetkey.h"
#include "almanor/markup/markup.h"
#include "common/cp1250.h"
#include "common/textutil.h"
#include "tests/support/linkedpersons.h"
#include "tests/support/programfixture.h"

Q_DECLARE_METATYPE(SearchScope)

namespace {

struct LinkFixture : ServicesFixture {
    LinkIndex& links = app.links();

    LinkFixture()
    {
        table.load(linkedPersons());
        table.sort();
    }
    int positionOf(const QString& name, const QString& birth = {}) const
    {
        for (int i = 1; i <= table.count(); ++i)
            if (trimBlanks(table.at(i).Name) == name && (birth.isEmpty() || table.at(i).BirthDate == birth))
                return i;
        return 0;
    }
    QStringList namesOf(const QList<int>& positions) const
    {
        QStringList names;
        for (int pos : positions)
            names << trimBlanks(table.at(pos).Name);
        return names;
    }

    // What the search engine finds for a link's target, as a click on it
    // searches it, without the shortening retry.
    QList<int> engineFinds(const QString& target, SearchScope scope)
    {
        SearchRequest r;
        r.mode = SearchMode::NameBeginning;
        r.query = target.toUpper();
        r.retry = false;
        r.scope = scope;
        const SearchOutcome out = engine.search(r);
        return out.end == SearchOutcome::End::Found ? out.found : QList<int>();
    }
    // Every link of every text with what the engine finds for it.
    struct Linked {
        FoundLink link;
        QList<int> found;
    };
    QList<Linked> everyLink(SearchScope scope)
    {
        QList<Linked> all;
        for (int h = 1; h <= table.count(); ++h) {
            const ParsedMarkup p = parseMarkup(table.at(h).Text.toString());
            for (int k = 0; k < p.links.size(); ++k) {
                FoundLink l;
                l.holder = h;
                l.link = k;
                l.text = p.displayed.mid(p.links[k].start, p.links[k].length);
                l.target = p.links[k].target;
                all.append({l, engineFinds(l.target, scope)});
            }
        }
        return all;
    }

    // The index answers every question as the engine does.
    void compareWithEngine(SearchScope scope)
    {
        const QList<Linked> all = everyLink(scope);
        QList<FoundLink> broken, ambiguous;
        for (const Linked& l : all) {
            if (l.found.isEmpty())
                broken << l.link;
            if (l.found.size() > 1) {
                FoundLink a = l.link;
                a.found = static_cast<int>(l.found.size());
                ambiguous << a;
            }
        }
        QCOMPARE(links.find({LinksRequest::Kind::Broken, 0, scope}).links, broken);
        QCOMPARE(links.find({LinksRequest::Kind::Ambiguous, 0, scope}).links, ambiguous);
        for (int p = 1; p <= table.count(); ++p) {
            QList<FoundLink> to;
            for (const Linked& l : all)
                if (l.link.holder != p && l.found.contains(p))
                    to << l.link;
            QCOMPARE(links.find({LinksRequest::Kind::ToPerson, p, scope}).links, to);
        }
        for (const Linked& l : all)
            QCOMPARE(links.personsFound(l.link.target, scope), l.found);
    }
};

} // namespace

class TestLinkIndex : public QObject {
    Q_OBJECT
private slots:
    void leadsWhereTheSearchFinds_data();
    void leadsWhereTheSearchFinds();
    void followsEveryChangeOfTheTable();
    void linksToOnePerson();
    void brokenAndAmbiguousLinks();
    void holdersLinkingOnlyToAPerson();
    void aLoadIsReadWhenIdleOrWhenAsked();
    void aLargeTableIsReadInStretches();
    void everyByteHashesAsItsKey();
};

void TestLinkIndex::leadsWhereTheSearchFinds_data()
{
    QTest::addColumn<SearchScope>("scope");
    QTest::newRow("the letter's stretch") << SearchScope::LetterStretch;
    QTest::newRow("the whole table") << SearchScope::WholeTable;
}

void TestLinkIndex::leadsWhereTheSearchFinds()
{
    QFETCH(SearchScope, scope);
    LinkFixture f;
    f.compareWithEngine(scope);
}

void TestLinkIndex::followsEveryChangeOfTheTable()
{
    LinkFixture f;
    PersonTable& t = f.table;
    const int dvorak = f.positionOf(QStringLiteral("Dvořák Antonín"));
    // A text that gains links to the namesakes and to Dvořák.
    PersonRecord cibulka = t.at(f.positionOf(QStringLiteral("Cibulka Petr")));
    cibulka.Text = QStringLiteral("{Josef|novák josef} a {Antonín|dvořák}");
    t.replace(f.positionOf(QStringLiteral("Cibulka Petr")), cibulka);
    f.compareWithEngine(SearchScope::LetterStretch);
    // Dvořák renamed: the links lead elsewhere; the table sorted.
    PersonRecord renamed = t.at(dvorak);
    renamed.Name = QStringLiteral("Antonín Dvořák");
    t.replace(dvorak, renamed);
    f.compareWithEngine(SearchScope::WholeTable);
    t.sort();
    f.compareWithEngine(SearchScope::LetterStretch);
    // A person added at the end, out of order, then one removed and put back.
    t.add(person(QStringLiteral("Dvořák Antonín"), {.text = QStringLiteral("{Hans|straßer hans}")}));
    f.compareWithEngine(SearchScope::WholeTable);
    f.compareWithEngine(SearchScope::LetterStretch);
    const int smetana = f.positionOf(QStringLiteral("Smetana Bedřich"));
    const PersonRecord removed = t.remove(smetana);
    f.compareWithEngine(SearchScope::WholeTable);
    t.insert(smetana, removed);
    f.compareWithEngine(SearchScope::WholeTable);
    // Many texts at once, and a load.
    t.replaceField(&PersonRecord::Text, {1, 2}, QStringList{QStringLiteral("{x|chalupa}"), QString()});
    f.compareWithEngine(SearchScope::WholeTable);
    t.sort();
    t.load(linkedPersons());
    t.sort();
    f.compareWithEngine(SearchScope::LetterStretch);
}

void TestLinkIndex::linksToOnePerson()
{
    LinkFixture f;
    const auto holdersOf = [&f](int pos) {
        return f.namesOf(f.links.find({LinksRequest::Kind::ToPerson, pos, SearchScope::LetterStretch}).holders());
    };
    // Two links of Smetana's (one in bold), and Li Po's text that the code
    // page cannot hold; a target in capitals leads as well. Neither
    // Janáček's broken markup nor a target with a leading blank leads there.
    QCOMPARE(holdersOf(f.positionOf(QStringLiteral("Dvořák Antonín"))),
             (QStringList{QStringLiteral("Li Po"), QStringLiteral("Smetana Bedřich"), QStringLiteral("Suková Věra")}));
    const LinksOutcome smetana = f.links.find(
        {LinksRequest::Kind::ToPerson, f.positionOf(QStringLiteral("Dvořák Antonín")), SearchScope::LetterStretch});
    QCOMPARE(smetana.links[1].text, QStringLiteral("Dvořáka"));
    QCOMPARE(smetana.links[2].text, QStringLiteral("Antonína"));
    // Both namesakes, and the beginning "novák" of three names.
    for (const QString& birth : {QStringLiteral("1.1.1900"), QStringLiteral("2.2.1950")})
        QCOMPARE(holdersOf(f.positionOf(QStringLiteral("Novák Josef"), birth)),
                 (QStringList{QStringLiteral("Nováková Marie"), QStringLiteral("Smetana Bedřich")}));
    QCOMPARE(holdersOf(f.positionOf(QStringLiteral("Nováková Marie"))), QStringList{QStringLiteral("Smetana Bedřich")});
    // "c" is not the beginning of a name of ch.
    QCOMPARE(holdersOf(f.positionOf(QStringLiteral("Cibulka Petr"))), QStringList{QStringLiteral("Hrabal Bohumil")});
    QCOMPARE(holdersOf(f.positionOf(QStringLiteral("Chalupa Jan"))),
             (QStringList{QStringLiteral("Hrabal Bohumil"), QStringLiteral("Chopin Frédéric")}));
}

void TestLinkIndex::brokenAndAmbiguousLinks()
{
    LinkFixture f;
    QStringList broken;
    for (const FoundLink& l : f.links.find({LinksRequest::Kind::Broken, 0, SearchScope::LetterStretch}).links)
        broken << trimBlanks(f.table.at(l.holder).Name) + u':' + l.text + u':' + l.target;
    // ß in capitals is SS: the search never finds a name written with ß.
    QCOMPARE(
        broken,
        (QStringList{QStringLiteral("Hrabal Bohumil:Nikdo: dvořák antonín"), QStringLiteral("Hrabal Bohumil:Prázdný:"),
                     QStringLiteral("Janáček Leoš::smetana bedřich a Dvořákadvořák antonín"),
                     QStringLiteral("Smetana Bedřich:Horáka:horák pavel"),
                     QStringLiteral("Suková Věra:Hanse:straßer hans")}));
    QStringList ambiguous;
    for (const FoundLink& l : f.links.find({LinksRequest::Kind::Ambiguous, 0, SearchScope::LetterStretch}).links)
        ambiguous << trimBlanks(f.table.at(l.holder).Name) + u':' + l.target + u':' + QString::number(l.found);
    QCOMPARE(ambiguous,
             (QStringList{QStringLiteral("Hrabal Bohumil:ch:2"), QStringLiteral("Nováková Marie:novák josef:2"),
                          QStringLiteral("Smetana Bedřich:novák josef:2"), QStringLiteral("Smetana Bedřich:novák:3")}));
}

void TestLinkIndex::holdersLinkingOnlyToAPerson()
{
    LinkFixture f;
    QCOMPARE(f.links.holdersLinkingOnlyTo(f.positionOf(QStringLiteral("Dvořák Antonín")), SearchScope::LetterStretch),
             3);
    // The namesakes keep each other's links working.
    QCOMPARE(f.links.holdersLinkingOnlyTo(f.positionOf(QStringLiteral("Novák Josef")), SearchScope::LetterStretch), 0);
    QCOMPARE(f.links.holdersLinkingOnlyTo(f.positionOf(QStringLiteral("Cibulka Petr")), SearchScope::LetterStretch), 1);
}

void TestLinkIndex::aLoadIsReadWhenIdleOrWhenAsked()
{
    LinkFixture f;
    QList<PersonRecord> persons = linkedPersons();
    persons << person(QStringLiteral("Žák Karel"), {.text = QStringLiteral("{a|b} {c|d}")});
    f.table.load(persons);
    // Asked before the event loop was idle, the index reads the table then.
    QCOMPARE(f.links.linkCount(), 18);
    f.table.load(linkedPersons());
    QCoreApplication::processEvents();
    QCOMPARE(f.links.linkCount(), 16);
}

void TestLinkIndex::aLargeTableIsReadInStretches()
{
    // Enough persons to be read in stretches side by side: each links to
    // the person seven on, every tenth also to nobody.
    LinkFixture f;
    QList<PersonRecord> persons;
    const int count = 6000;
    for (int i = 0; i < count; ++i) {
        QString text = QStringLiteral("Přítel {osoby|osoba %1}.").arg((i + 7) % count, 4, 10, QLatin1Char('0'));
        if (i % 10 == 0)
            text += QStringLiteral(" {Nikdo|nikdo}");
        persons << person(QStringLiteral("Osoba %1").arg(i, 4, 10, QLatin1Char('0')), {.text = text});
    }
    f.table.load(persons);
    QCOMPARE(f.links.linkCount(), count + count / 10);
    f.compareWithEngine(SearchScope::LetterStretch);
}

void TestLinkIndex::everyByteHashesAsItsKey()
{
    for (int b = 0; b < 256; ++b) {
        const QByteArray bytes = QByteArray("Ab") + char(b) + QByteArray("z");
        const QString target = decodeCp1250(bytes);
        QString withoutMarkup;
        for (const QChar c : target)
            if (c != u'{' && c != u'|' && c != kBoldMark)
                withoutMarkup += c;
        QCOMPARE(TargetKey::hashOfPacked(bytes), TargetKey::hashOf(TargetKey::of(withoutMarkup)));
    }
}

QTEST_MAIN(TestLinkIndex)
#include "test_linkindex.moc"
