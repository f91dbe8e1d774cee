// What the reference lists show: the built-in data files (counts, first and
// last lines, the rows that tell their format), the display lines of file
// entries, the filled lists and the rule that tells entry lines apart.
#include <QRegularExpression>
#include <QTest>

#include "almanor/lists/listcontent.h"

// Compares the lists produced by the list-content functions with exact expected texts, counts and
// positions. Three stages are covered: the built-in lines as read, the lists after entries from
// office or laureate records have been appended, and the rule that decides whether a chosen line
// is such an entry. They hang together through one number: the count of built-in lines is also the
// position of the first appended entry, so a change of a data file moves the expected positions in
// several tests. Positions in a list count from 0, while the record numbers kept beside the lines
// count from 1, leaving 0 for lines without a record.
Q_DECLARE_METATYPE(BuiltinList)
Q_DECLARE_METATYPE(EntryLineStyle)

namespace {

// Encodes the record and decodes it again, so the tests see the padding that stored fields carry.
// A start year of "200" comes back as "200 " and an empty end year as four blanks, which the
// expected display lines below depend on. The kind must fit in a quint8; the tests use 0 to 3.
OfficeRecord office(const QString& from, const QString& to, const QString& name, int kind)
{
    // As read back from a file: fields padded to their width.
    return OfficeRecord::decode(OfficeRecord{from, to, name, static_cast<quint8>(kind)}.encode());
}

// Builds the expected section header: 20 hyphens, a blank, the name, a blank, then the given
// number of hyphens. The right-hand count is passed in because it differs from header to header
// and cannot be worked out from the name: "Československá republika" has 65 among the presidents
// and 66 among the prime ministers.
QString header(const QString& name, int hyphens)
{
    return QString(20, u'-') + u' ' + name + u' ' + QString(hyphens, u'-');
}

int countBlank(const QStringList& lines)
{
    // The comparison gives a bool that is added as 0 or 1. Because lines are trimmed first, a line
    // holding a single blank counts as well as an empty one.
    int n = 0;
    for (const QString& l : lines)
        n += l.trimmed().isEmpty();
    return n;
}

} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data, and runs it once for each
// row that one adds. A slot without such a partner runs once. A failed QCOMPARE or QVERIFY leaves
// the slot or the current row at once, so later checks may rely on earlier ones.
class TestListContent : public QObject {
    Q_OBJECT
private slots:
    void builtinCounts_data();
    void builtinCounts();
    void tellingRows_data();
    void tellingRows();
    void sectionHeaders();
    void queenGroups();
    void nobelYears_data();
    void nobelYears();
    void officeLineFormats();
    void popesStructure();

    void entryLines_data();
    void entryLines();
    void sectionedFill();
    void laureateFill();

    void selectionRule_data();
    void selectionRule();
    void positionMap();
};

void TestListContent::builtinCounts_data()
{
    // The type and the name of a column must agree with the QFETCH in the test slot, and the
    // values of a row must be streamed in the order the columns were added.
    QTest::addColumn<BuiltinList>("list");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    // Trailing blanks belong to the expected text, as the comparison is exact. Rulers and early
    // laureates end in a blank, while the 2003 laureates do not.
    QTest::newRow("rulers") << BuiltinList::Rulers << 67 << "Sámo 623 "
                            << "Karel I. 1916 - 1918 ";
    QTest::newRow("queens") << BuiltinList::Queens << 93 << "Svatá Ludmila (po 850-921, m. Bořivoj I.)"
                            << "Zita Parmská (1892-1989, m. Karel I.)";
    // The last line of both sectioned lists is empty: they end with the header of the Czech
    // section and a blank line, so that appended entries follow directly below it.
    QTest::newRow("presidents") << BuiltinList::Presidents << 14 << header("Československá republika", 65) << "";
    QTest::newRow("prime ministers") << BuiltinList::PrimeMinisters << 38 << header("Československá republika", 66)
                                     << "";
    QTest::newRow("physics") << BuiltinList::Physics << 103 << "1901 Wilhelm Conrad Röntgen "
                             << "2003 Alexej Alexejevič Abrikosov, Vitalij Lazarevič Ginzburg, Anthony James Leggett";
    QTest::newRow("chemistry") << BuiltinList::Chemistry << 103 << "1901 Jacobus Henricus van 't Hoff "
                               << "2003 Peter Agre, Roderick MacKinnon";
    QTest::newRow("medicine") << BuiltinList::Medicine << 103 << "1901 Emil Adolf von Behring "
                              << "2003 Paul Christian Lauterbur, Peter Mansfield";
    QTest::newRow("literature") << BuiltinList::Literature << 103 << "1901 Sully Prudhomme "
                                << "2003 John Maxwell Coetzee";
    QTest::newRow("peace") << BuiltinList::Peace << 103 << "1901 Henry Dunant, Frédéric Passy "
                           << "2003 Širín Ebadiová";
    QTest::newRow("economics") << BuiltinList::Economics << 35 << "1969 Ragnar Frisch, Jan Tinbergen "
                               << "2003 Robert Engle, Clive Granger";
    QTest::newRow("UN") << BuiltinList::Un << 6 << "1946 - 1953    Trygve Lie (Norsko)"
                        << "1992 - 1996    Butrus Butrus Ghálí (Egypt)";
    QTest::newRow("NATO") << BuiltinList::Nato << 9 << "1952 - 1957    Lionel Ismay (Velká Británie)"
                          << "1995 - 1999    Javier Solana (Španělsko)";
    QTest::newRow("USSR") << BuiltinList::Ussr << 26 << "      Předsedové Prezídia Nejvyššího sovětu:  "
                          << "1985 - 1991   M. S. Gorbačov ";
    QTest::newRow("USA") << BuiltinList::Usa << 44 << "              Prezidenti USA "
                         << "1993 - 2001   William Jefferson Clinton ";
    QTest::newRow("popes") << BuiltinList::Popes << 351 << "     Papežové v letech 0-100 n. l.:"
                           << "Jan Pavel I. 1978  ";
}

void TestListContent::builtinCounts()
{
    QFETCH(BuiltinList, list);
    QFETCH(int, lines);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const QStringList& l = builtinLines(list);
    // The size is compared first because first() and last() need a list that is not empty; a wrong
    // count ends the row before they are reached.
    QCOMPARE(l.size(), lines);
    QCOMPARE(l.first(), first);
    QCOMPARE(l.last(), last);
}

void TestListContent::tellingRows_data()
{
    QTest::addColumn<BuiltinList>("list");
    // Counts from 0, so in the Nobel lists that begin in 1901 the position is the year less 1901:
    // 1916 is at 15 and 2001 at 100.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("line");

    QTest::newRow("Pribina") << BuiltinList::Rulers << 1 << "Pribina ";
    QTest::newRow("Mojmír I.") << BuiltinList::Rulers << 2 << "Mojmír I. kolem 830 - 846";
    QTest::newRow("Jaromír") << BuiltinList::Rulers << 14 << "Jaromír 1004 - 1012, 1033 - 1034 ";
    QTest::newRow("Zikmund") << BuiltinList::Rulers << 42 << "Zikmund Lucemburský (1419) - 1436 - 1437";
    QTest::newRow("Marie Terezie") << BuiltinList::Rulers << 59 << "Marie Terezie 1740 - 1780 ";
    // The missing blank after the bracket is part of the expected line, and so is the one missing
    // before 1939 in the protectorate line of Beran. Tidying such spacing here makes the
    // comparison fail.
    QTest::newRow("Eliška Rejčka") << BuiltinList::Queens << 29
                                   << "Eliška (Alžběta)Rejčka (1288-1335, m. Václav II. a Rudolf)";
    QTest::newRow("Marie Terezie, queen") << BuiltinList::Queens << 79 << "Marie Terezie (1740-1780)";
    QTest::newRow("the only reigning queen") << BuiltinList::Queens << 80 << "Jediná skutečně vládnoucí královna";
    QTest::newRow("Masaryk") << BuiltinList::Presidents << 2 << "Tomáš Garrigue Masaryk 1918 - 1935 ";
    QTest::newRow("Beneš") << BuiltinList::Presidents << 3 << "Edvard Beneš 1935 - 1938, 1945 - 1948 ";
    QTest::newRow("Hácha") << BuiltinList::Presidents << 4 << "Emil Hácha 1938 - 1945 ( Protektorát Čechy a Morava ) ";
    QTest::newRow("Havel") << BuiltinList::Presidents << 10 << "Václav Havel 1989 - 1992 ";
    QTest::newRow("Kramář") << BuiltinList::PrimeMinisters << 2 << "Karel Kramář 1918 - 1919";
    QTest::newRow("Beran, protectorate") << BuiltinList::PrimeMinisters << 17 << "Rudolf Beran (protektorát)1939 ";
    QTest::newRow("Eliáš") << BuiltinList::PrimeMinisters << 18 << "Alois Eliáš (protektorát) 1939 - 1941";
    QTest::newRow("Krejčí") << BuiltinList::PrimeMinisters << 19 << "Jaroslav Krejčí (protektorát) 1941 - 1945";
    QTest::newRow("Bienert") << BuiltinList::PrimeMinisters << 20 << "Richard Bienert (protektorát) 1945";
    QTest::newRow("Šrámek") << BuiltinList::PrimeMinisters << 21 << "Jan Šrámek (v exilu) 1940 - 1945";
    QTest::newRow("Stráský") << BuiltinList::PrimeMinisters << 34 << "Jan Stráský 1992 - 1992";
    QTest::newRow("Lorentz, Zeeman") << BuiltinList::Physics << 1 << "1902 Hendrik Antoon Lorentz, Pieter Zeeman ";
    QTest::newRow("physics 1916") << BuiltinList::Physics << 15 << "1916 neuděleno ";
    QTest::newRow("Red Cross 1917") << BuiltinList::Peace << 16 << "1917 Mezinárodní červený kříž ";
    QTest::newRow("UN, Annan") << BuiltinList::Peace << 100 << "2001 OSN, Kofi Annan";
    QTest::newRow("Heyrovský") << BuiltinList::Chemistry << 58 << "1959 Jaroslav Heyrovský ";
    QTest::newRow("Seifert") << BuiltinList::Literature << 83 << "1984 Jaroslav Seifert ";
    QTest::newRow("Malenkov") << BuiltinList::Ussr << 20 << "1953             G. M. Malenkov ";
    QTest::newRow("party header") << BuiltinList::Ussr << 16 << "     KSSS - představitelé strany ";
    QTest::newRow("Harrison") << BuiltinList::Usa << 10 << "1841             William Henry Harrison ";
    QTest::newRow("Washington") << BuiltinList::Usa << 2 << "1789 - 1797   George Washington ";
    QTest::newRow("Petr") << BuiltinList::Popes << 1 << "sv. Petr 33-67  ";
    QTest::newRow("Eulalius") << BuiltinList::Popes << 59 << "Eulalius 418-419 (vzdoropapež)  ";
    QTest::newRow("last century header") << BuiltinList::Popes << 342 << "     Papežové v letech 1900 - současnost: ";
}

void TestListContent::tellingRows()
{
    QFETCH(BuiltinList, list);
    QFETCH(int, position);
    QFETCH(QString, line);
    // at() needs a position inside the list; the row positions are below the sizes that
    // builtinCounts expects.
    QCOMPARE(builtinLines(list).at(position), line);
}

void TestListContent::sectionHeaders()
{
    const QStringList& p = builtinLines(BuiltinList::Presidents);
    // The 14 lines are laid out as header 0, blank 1, presidents 2 to 10, blank 11, header 12 and
    // blank 13. The second section has no names of its own here; they come from records when the
    // list is filled.
    QCOMPARE(p[0], header("Československá republika", 65));
    QCOMPARE(p[12], header("Česká republika", 69));
    QVERIFY(p[1].isEmpty() && p[11].isEmpty() && p[13].isEmpty());
    // The pattern is searched for anywhere in the line rather than anchored, since a line may hold
    // two terms, as Beneš does, or a note after the years, as Hácha does.
    for (int i = 2; i <= 10; ++i)
        QVERIFY2(p[i].contains(QRegularExpression(QStringLiteral("\\d{4} - \\d{4}"))), qPrintable(p[i]));

    const QStringList& v = builtinLines(BuiltinList::PrimeMinisters);
    // Four headers, at 0, 15, 23 and 36, divide the 38 lines. With the seven blank lines checked
    // below, that leaves 27 lines for the names.
    QCOMPARE(v[0], header("Československá republika", 66));
    QCOMPARE(v[15], header("Protektorát Čechy a Morava", 63));
    QCOMPARE(v[23], header("Československá republika", 66));
    QCOMPARE(v[36], header("Česká republika", 86));
    for (int blank : {1, 14, 16, 22, 24, 35, 37})
        QVERIFY2(v[blank].isEmpty(), qPrintable(QString::number(blank)));
    // Together with the loop above, this shows that the seven positions listed there are the
    // complete set of blank lines.
    QCOMPARE(countBlank(v), 7);
}

void TestListContent::queenGroups()
{
    const QStringList& q = builtinLines(BuiltinList::Queens);
    // 37 blank and 56 filled lines make up the 93 that builtinCounts expects, so adding a queen or
    // a group means changing both tests.
    QCOMPARE(countBlank(q), 37);
    QCOMPARE(q.size() - countBlank(q), 56);
    QVERIFY(!q.first().isEmpty() && !q.last().isEmpty());
    // Starts at 1 because each line is compared with the one before it.
    for (int i = 1; i < q.size(); ++i)
        QVERIFY2(!(q[i].isEmpty() && q[i - 1].isEmpty()), "single blank lines between groups");
    // Every queen line: name (years, m. husband); the notes stand alone.
    const QRegularExpression queen(QStringLiteral(
        "^\\S.* \\((?:(?:po|před|asi|kolem) )?\\d{3,4}-(?:(?:po|před|asi|kolem) )?\\d{3,4}(?:, m\\. .+)?\\)$"));
    // Counts the matching lines instead of demanding a match from each, because 54 of the 56
    // filled lines are queens and the other two are notes, such as "Jediná skutečně vládnoucí
    // královna". The husband is optional in the pattern, so "Marie Terezie (1740-1780)" counts,
    // and so does a rough year such as "po 850-921".
    int queens = 0;
    for (const QString& l : q)
        queens += queen.match(l).hasMatch();
    QCOMPARE(queens, 54);
}

void TestListContent::nobelYears_data()
{
    // The discipline numbers 1 to 6 are the ones nobelBuiltin turns into a list; laureate records
    // and fillLaureateList use the same numbering.
    QTest::addColumn<int>("discipline");
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("notAwarded");
    // Years without a prize as the Nobel Foundation records them.
    QTest::newRow("physics") << 1 << 1901 << 6;
    QTest::newRow("chemistry") << 2 << 1901 << 8;
    QTest::newRow("medicine") << 3 << 1901 << 9;
    QTest::newRow("literature") << 4 << 1901 << 7;
    QTest::newRow("peace") << 5 << 1901 << 19;
    QTest::newRow("economics") << 6 << 1969 << 0;
}

void TestListContent::nobelYears()
{
    QFETCH(int, discipline);
    QFETCH(int, firstYear);
    QFETCH(int, notAwarded);
    const QStringList& lines = builtinLines(nobelBuiltin(discipline));
    int none = 0;
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines[i].startsWith(QString::number(firstYear + i) + u' '), qPrintable(lines[i]));
        // Skips the four digits of the year and the blank after them. Trimming removes the
        // trailing blank that many lines carry, so "1916 neuděleno " leaves exactly "neuděleno"
        // for the count below.
        const QString rest = lines[i].mid(5).trimmed();
        QVERIFY(!rest.isEmpty());
        QVERIFY2(!rest.contains(QStringLiteral("  ")) && !rest.endsWith(u','), qPrintable(lines[i]));
        none += rest == QStringLiteral("neuděleno");
    }
    // With consecutive years already proved, a last line of 2003 also fixes the length: 103 lines
    // when starting in 1901, 35 when starting in 1969.
    QCOMPARE(lines.last().left(4), QStringLiteral("2003"));
    QCOMPARE(none, notAwarded);
}

void TestListContent::officeLineFormats()
{
    // Four blanks separate the years from the name, and a country in brackets must close the line.
    // These two lists have no header or blank lines, so the pattern is applied to them from the
    // first line on.
    const QRegularExpression org(QStringLiteral("^\\d{4} - \\d{4}    \\S.* \\(.+\\)$"));
    for (BuiltinList l : {BuiltinList::Un, BuiltinList::Nato})
        for (const QString& line : builtinLines(l))
            QVERIFY2(org.match(line).hasMatch(), qPrintable(line));

    // Takes either a range of years with three blanks after it, or a single year with a wider gap,
    // as in the lines of Harrison and Malenkov. The name must start right after that gap and the
    // line must end in a blank. Headers begin with blanks and so do not match.
    const QRegularExpression years(QStringLiteral("^(\\d{4} - \\d{4}   |\\d{4}             )\\S.* $"));
    const QStringList& usa = builtinLines(BuiltinList::Usa);
    // Starts at 2 to pass over the header and the line below it, which holds one blank and is not
    // empty.
    for (int i = 2; i < usa.size(); ++i)
        QVERIFY2(years.match(usa[i]).hasMatch(), qPrintable(usa[i]));
    QCOMPARE(usa[1], QStringLiteral(" "));

    const QStringList& s = builtinLines(BuiltinList::Ussr);
    QCOMPARE(s[1], QStringLiteral(" "));
    QVERIFY(s[15].isEmpty() && s[17].isEmpty());
    int leaders = 0;
    for (const QString& line : s)
        leaders += years.match(line).hasMatch();
    // 13 lines of the first section, at 2 to 14, and 8 of the party section, at 18 to 25. The
    // remaining five of the 26 lines are the two headers and three spacers.
    QCOMPARE(leaders, 13 + 8);
}

void TestListContent::popesStructure()
{
    const QStringList& p = builtinLines(BuiltinList::Popes);
    int headers = 0, spacers = 0, popes = 0, antipopes = 0;
    // The first year may have two digits, for "33-67"; a single year is enough, and further reigns
    // may follow after commas. The antipope note comes after the years, and two blanks must end
    // the line.
    const QRegularExpression pope(
        QStringLiteral("^\\S.* \\d{2,4}(-\\d{2,4})?(, \\d{3,4}(-\\d{3,4})?)*( \\(vzdoropapež\\))?  $"));
    // Sorts each line into exactly one of three groups, so the totals below must add up to the
    // size of the list: 20 + 38 + 293 = 351. A line that is neither a header nor blank has to
    // match the pattern for popes.
    for (const QString& l : p) {
        if (l.startsWith(QStringLiteral("     Papežové v letech ")))
            ++headers;
        else if (l.trimmed().isEmpty())
            ++spacers;
        else {
            QVERIFY2(pope.match(l).hasMatch(), qPrintable(l));
            ++popes;
            antipopes += l.contains(QStringLiteral("(vzdoropapež)"));
        }
    }
    QCOMPARE(headers, 20);
    QCOMPARE(spacers, 38);
    QCOMPARE(popes, 293);
    // 261 popes up to Jan Pavel I.; the rest of the 293 lines are antipopes.
    QCOMPARE(popes - antipopes, 261);
    QVERIFY(p.contains(QStringLiteral("sv. Inocenc I. 401-417  ")));
}

void TestListContent::entryLines_data()
{
    // The style decides both the order and the gaps: names come first for presidents and popes,
    // years first for organisations and the USA.
    QTest::addColumn<EntryLineStyle>("style");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("line");

    QTest::newRow("president") << EntryLineStyle::NameThenYears << "1993"
                               << "2003"
                               << "Václav Havel 1993 - 2003";
    // The empty end year is still shown as its four blanks. With the blank after the hyphen, that
    // makes five blanks at the end of the line, which the exact comparison requires.
    QTest::newRow("president in office") << EntryLineStyle::NameThenYears << "2013"
                                         << ""
                                         << "Václav Havel 2013 -     ";
    QTest::newRow("UN") << EntryLineStyle::Organisation << "1997"
                        << "2006"
                        << "1997 - 2006    Václav Havel";
    // Still in office: " - ", the four spaces of the empty field, then 7 (UN, NATO) or 6 (USA).
    QTest::newRow("UN in office") << EntryLineStyle::Organisation << "1997"
                                  << ""
                                  << "1997 - " + QString(4 + 7, u' ') + "Václav Havel";
    // The USA style puts three blanks between a given end year and the name, where the
    // organisation style puts four.
    QTest::newRow("USA") << EntryLineStyle::Usa << "2001"
                         << "2009"
                         << "2001 - 2009   Václav Havel";
    QTest::newRow("USA in office") << EntryLineStyle::Usa << "2009"
                                   << ""
                                   << "2009 - " + QString(4 + 6, u' ') + "Václav Havel";
    QTest::newRow("pope") << EntryLineStyle::Pope << "1978"
                          << "2005"
                          << "Václav Havel 1978-2005";
    QTest::newRow("pope in office") << EntryLineStyle::Pope << "2005"
                                    << ""
                                    << "Václav Havel 2005-    ";
    // Padding fills each year up to four places: "200 " + " - " + "9   " and the three blanks of
    // the style give six blanks after the 9. An end year of one digit is not empty, so the wider
    // gap for someone still in office does not apply.
    QTest::newRow("short years kept as typed") << EntryLineStyle::Usa << "200"
                                               << "9"
                                               << "200  - 9      Václav Havel";
}

void TestListContent::entryLines()
{
    QFETCH(EntryLineStyle, style);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, line);
    // The name has no influence on the gaps, so one name serves for all rows. The kind is 0
    // throughout, as the style is passed separately.
    QCOMPARE(officeEntryLine(office(from, to, QStringLiteral("Václav Havel"), 0), style), line);
}

void TestListContent::sectionedFill()
{
    // The Slovak header is not among the built-in lines; filling the list adds it. Its right-hand
    // hyphens differ too: 62 for presidents, 49 for prime ministers.
    const QString slovakPresidents = header("Slovenská republika", 62);
    // No entries: built-in lines, blank, Slovak header, blank.
    FilledList empty = fillSectionedList(BuiltinList::Presidents, {}, 0);
    // 14 built-in lines, then a blank at 14, the header at 15 and a blank at 16. The Slovak
    // section appears even when there are no records.
    QCOMPARE(empty.size(), 17);
    QCOMPARE(empty.lines[15], slovakPresidents);
    QVERIFY(empty.lines[16].isEmpty());
    // The record numbers run parallel to the lines, one for each, with 0 where a line does not
    // come from a record.
    QCOMPARE(empty.records, QList<int>(17, 0));

    // The kinds are mixed on purpose of order: the third argument of the fill names the kind of
    // the Czech section, and the next higher kind goes to the Slovak one. That is 0 and 1 for
    // presidents, 2 and 3 for prime ministers.
    const QList<OfficeRecord> records{
        office("1993", "1998", "Michal Kováč", 1), office("1993", "2003", "Václav Havel", 0),
        office("1993", "1998", "Václav Klaus", 2), office("2003", "2013", "Václav Klaus", 0),
        office("1993", "1994", "Vladimír Mečiar", 3)};
    FilledList p = fillSectionedList(BuiltinList::Presidents, records, 0);
    // 14 built-in lines, two Czech entries at 14 and 15, a blank, the header at 17, a blank, and
    // one Slovak entry at 19.
    QCOMPARE(p.size(), 20);
    QCOMPARE(p.lines[14], QStringLiteral("Václav Havel 1993 - 2003"));
    // The number is the record's place in the whole unfiltered list, counted from 1. Havel is the
    // second record although he is the first entry shown; an index among the entries of his kind
    // would point to the wrong record.
    QCOMPARE(p.records[14], 2);
    QCOMPARE(p.lines[15], QStringLiteral("Václav Klaus 2003 - 2013"));
    QCOMPARE(p.records[15], 4);
    QCOMPARE(p.lines[17], slovakPresidents);
    QCOMPARE(p.lines[19], QStringLiteral("Michal Kováč 1993 - 1998"));
    QCOMPARE(p.records[19], 1);

    FilledList v = fillSectionedList(BuiltinList::PrimeMinisters, records, 2);
    // 38 built-in lines, one Czech entry, the three lines of blank, header and blank, and one
    // Slovak entry: 43 in all.
    QCOMPARE(v.size(), 38 + 1 + 3 + 1);
    QCOMPARE(v.lines[38], QStringLiteral("Václav Klaus 1993 - 1998"));
    QCOMPARE(v.lines[40], header("Slovenská republika", 49));
    QCOMPARE(v.lines[42], QStringLiteral("Vladimír Mečiar 1993 - 1994"));
    // Records of the presidents' kinds must not show up in the list of prime ministers.
    QVERIFY(!v.lines.contains(QStringLiteral("Michal Kováč 1993 - 1998")));
}

void TestListContent::laureateFill()
{
    const QList<LaureateRecord> records{
        LaureateRecord::decode(LaureateRecord{"2004", "Linda Bucková, Richard Axel", 3}.encode()),
        LaureateRecord::decode(LaureateRecord{"1960", "Někdo před rokem 1969", 6}.encode()),
        LaureateRecord::decode(LaureateRecord{"2004", "Finn Kydland, Edward Prescott", 6}.encode())};
    FilledList e = fillLaureateList(6, records);
    // 35 built-in lines and the two records of discipline 6; the medicine record is left out.
    QCOMPARE(e.size(), 37);
    QCOMPARE(e.lines[34], QStringLiteral("2003 Robert Engle, Clive Granger"));
    // Entries keep the order of the records and are not sorted by year, so 1960 stands after 2003.
    // A year before the prize existed does not remove the entry either.
    QCOMPARE(e.lines[35], QStringLiteral("1960 Někdo před rokem 1969"));
    QCOMPARE(e.records[35], 2);
    QCOMPARE(e.lines[36], QStringLiteral("2004 Finn Kydland, Edward Prescott"));
    QCOMPARE(e.records[36], 3);

    FilledList m = fillLaureateList(3, records);
    QCOMPARE(m.size(), 104);
    QCOMPARE(m.lines[103], QStringLiteral("2004 Linda Bucková, Richard Axel"));
    // No record has discipline 1, so the list stays at its 103 built-in lines.
    QCOMPARE(fillLaureateList(1, records).size(), 103);
}

void TestListContent::selectionRule_data()
{
    QTest::addColumn<BuiltinList>("list");
    QTest::addColumn<bool>("sectioned");
    // The threshold is the first position that can hold an entry. It is written out here rather
    // than computed, so the test also notices when a data file changes its length.
    QTest::addColumn<int>("threshold");

    QTest::newRow("presidents") << BuiltinList::Presidents << true << 14;
    QTest::newRow("prime ministers") << BuiltinList::PrimeMinisters << true << 38;
    QTest::newRow("UN") << BuiltinList::Un << false << 6;
    QTest::newRow("NATO") << BuiltinList::Nato << false << 9;
    QTest::newRow("USA") << BuiltinList::Usa << false << 44;
    QTest::newRow("popes") << BuiltinList::Popes << false << 351;
    QTest::newRow("physics") << BuiltinList::Physics << false << 103;
    QTest::newRow("peace") << BuiltinList::Peace << false << 103;
    QTest::newRow("economics") << BuiltinList::Economics << false << 35;
}

void TestListContent::selectionRule()
{
    QFETCH(BuiltinList, list);
    QFETCH(bool, sectioned);
    QFETCH(int, threshold);
    // The first entry position is the number of built-in lines.
    QCOMPARE(static_cast<int>(builtinLines(list).size()), threshold);

    // The first field switches selection on. The check further down with false shows that an
    // otherwise valid entry line is then refused.
    const ListSelectionRule rule{true, threshold, sectioned};
    const QString entry = QStringLiteral("Někdo 2004 - 2009");
    // Lines below the threshold are refused on both sides of the boundary: the first built-in line
    // and the one directly before the first entry. At the threshold itself an entry is accepted.
    QVERIFY(!entryLineSelected(rule, 0, builtinLines(list).first()));
    QVERIFY(!entryLineSelected(rule, threshold - 1, builtinLines(list).last()));
    QVERIFY(entryLineSelected(rule, threshold, entry));
    QVERIFY(entryLineSelected(rule, threshold + 40, entry));
    // A position of -1, which stands for no line, must be refused as well.
    QVERIFY(!entryLineSelected(rule, -1, QString()));
    QVERIFY(!entryLineSelected(ListSelectionRule{false, threshold, sectioned}, threshold, entry));

    // After the first entry, headers and blank lines of sectioned lists.
    const QString slovak = header("Slovenská republika", 62);
    // In sectioned lists the position alone does not decide, because the Slovak header and its
    // blank lines lie behind the first Czech entries; the text has to rule them out. In the other
    // lists the same texts are accepted, since there the threshold alone counts.
    QCOMPARE(entryLineSelected(rule, threshold + 1, slovak), !sectioned);
    QCOMPARE(entryLineSelected(rule, threshold + 2, QString()), !sectioned);
    QCOMPARE(entryLineSelected(rule, threshold + 2, QStringLiteral(" ")), !sectioned);
}

void TestListContent::positionMap()
{
    // Made for a last position of 100, the map holds 101 places, 0 to 100.
    PositionMap map(100);
    QCOMPARE(map.capacity(), 101);
    QCOMPARE(map.lastPosition(), 100);
    map.set(14, 3);
    map.set(100, 7);
    map.set(101, 9); // past the end: not kept
    QCOMPARE(map.at(14), 3);
    QCOMPARE(map.at(100), 7);
    // Reading outside the range gives 0, the same as a place never set, so a caller can treat both
    // as having no record and needs no range check first.
    QCOMPARE(map.at(101), 0);
    QCOMPARE(map.at(-1), 0);
    map.clear();
    // Clearing sets the stored numbers back to 0, so a position filled for an earlier list does
    // not lead to an old record.
    QCOMPARE(map.at(14), 0);
}

// Runs the tests with a QCoreApplication and without a GUI, which is enough for functions that
// work on strings and records. The moc file has to be included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestListContent)
#include "test_listcontent.moc"
