// The text markup: parsing into displayed text with its link and bold
// tables, and formatting into a text document.
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include "almanor/markup/markup.h"
#include "almanor/markup/storedlinks.h"
#include "common/cp1250.h"

using Spans = QList<MarkupSpan>;
// Qt derives the metatype of QList<MarkupSpan> from that of its element, so this declaration
// serves addColumn<Spans> and QFETCH(Spans). The macro has to stand at global scope, outside the
// anonymous namespace.
Q_DECLARE_METATYPE(MarkupSpan)

namespace {

// Start and length count characters of the displayed text, not of the stored markup. In "x{|t}y"
// the link starts at 1, after the "x", with length 0.
MarkupSpan link(int start, int length, const QString& target)
{
    return {start, length, target};
}
// A bold passage is a span with an empty target, so one type serves both tables.
MarkupSpan bold(int start, int length)
{
    return {start, length, {}};
}

// QTextCursor::charFormat() reports the character before the cursor. The selection leaves the
// cursor at pos + 1, which makes that the character at pos. pos + 1 must be a valid position of
// the document.
QTextCharFormat formatAt(QTextDocument& doc, int pos)
{
    QTextCursor c(&doc);
    c.setPosition(pos);
    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
}

const QColor kDarkBlue(0, 0, 192);

} // namespace

// The checks build on each other: parseMarkup is held against tables written by hand, then the
// stored-link functions are held against parseMarkup, and formatMarkup gets its parsed result. Qt
// Test runs the private slots and calls a slot's _data function first to get its rows.
class TestMarkup : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    // Takes over the rows of parse_data. The test fetches just the "stored" column, so a new row
    // there is checked here too.
    void storedLinksAreTheParsedLinks_data() { parse_data(); }
    void storedLinksAreTheParsedLinks();
    void storedLinksOfEveryShortMarkup();
    void newTargetsKeepTheMarkup();
    void manyLinksAndPassagesAreAllKept();
    void lineBreakPositions();
    void formatting();
};

void TestMarkup::parse_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("displayed");
    QTest::addColumn<Spans>("links");
    QTest::addColumn<Spans>("bolds");

    // The braces, the bar, the target and the pilcrows drop out of the displayed text. "Narodil se
    // v rodině " fills 0 to 19, so "Josefa" is at 20 with length 6; " a " takes 26 to 28 and
    // "Marie" starts at 29.
    QTest::newRow("link and bold") << QStringLiteral("Narodil se v rodině {Josefa|novák josef} a ¶Marie¶.")
                                   << QStringLiteral("Narodil se v rodině Josefa a Marie.")
                                   << Spans{link(20, 6, QStringLiteral("novák josef"))} << Spans{bold(29, 5)};
    QTest::newRow("bar outside a link") << QStringLiteral("a|b") << QStringLiteral("a|b") << Spans{} << Spans{};
    // Without its closing brace the link is not recorded, but its visible part "abc" still shows.
    QTest::newRow("target never closed") << QStringLiteral("{abc|def") << QStringLiteral("abc") << Spans{} << Spans{};
    // The open target takes in everything up to the end, yet both pilcrows in it still count. They
    // open and close a passage at displayed length 4, which leaves the empty span (4, 0).
    QTest::newRow("target swallows the rest")
        << QStringLiteral("x {ab|cd ¶ef¶ gh") << QStringLiteral("x ab") << Spans{} << Spans{bold(4, 0)};
    QTest::newRow("brace without bar") << QStringLiteral("{abc") << QStringLiteral("abc") << Spans{} << Spans{};
    QTest::newRow("stray closing brace") << QStringLiteral("x}y") << QStringLiteral("xy") << Spans{} << Spans{};
    QTest::newRow("bold link") << QStringLiteral("¶{Josef|novák josef}¶") << QStringLiteral("Josef")
                               << Spans{link(0, 5, QStringLiteral("novák josef"))} << Spans{bold(0, 5)};
    // The second brace moves the link's start to 2, where "cd" begins. "ab" stays as plain text.
    QTest::newRow("second brace restarts the link")
        << QStringLiteral("{ab{cd|t}") << QStringLiteral("abcd") << Spans{link(2, 2, QStringLiteral("t"))} << Spans{};
    // Before the bar a closing brace neither ends the link nor shows. The link runs on over "abc"
    // until the bar.
    QTest::newRow("closing brace before the bar is dropped")
        << QStringLiteral("{ab}c|t}") << QStringLiteral("abc") << Spans{link(0, 3, QStringLiteral("t"))} << Spans{};
    // The pilcrow is left out of the target, which becomes "bc", and opens a passage at displayed
    // length 1. The next pilcrow closes it after "d", giving (1, 1).
    QTest::newRow("pilcrow inside a target toggles bold")
        << QStringLiteral("{a|b¶c}d¶e") << QStringLiteral("ade") << Spans{link(0, 1, QStringLiteral("bc"))}
        << Spans{bold(1, 1)};
    // The third pilcrow has no partner, so its passage starts at 4 and takes the remaining three
    // characters.
    QTest::newRow("odd pilcrows: last passage to the end")
        << QStringLiteral("¶a¶ b ¶cde") << QStringLiteral("a b cde") << Spans{} << Spans{bold(0, 1), bold(4, 3)};
    QTest::newRow("empty") << QString() << QString() << Spans{} << Spans{};
    QTest::newRow("two links in order") << QStringLiteral("{A|a} a {B|b}") << QStringLiteral("A a B")
                                        << Spans{link(0, 1, QStringLiteral("a")), link(4, 1, QStringLiteral("b"))}
                                        << Spans{};
    QTest::newRow("empty visible text") << QStringLiteral("x{|t}y") << QStringLiteral("xy")
                                        << Spans{link(1, 0, QStringLiteral("t"))} << Spans{};
    // A "{" inside a target restarts the link at the end of the shown text:
    // the link keeps no visible character, never one past the text.
    QTest::newRow("brace inside a target")
        << QStringLiteral("{abc|x{y}z") << QStringLiteral("abcz") << Spans{link(3, 0, QStringLiteral("xy"))} << Spans{};
}

void TestMarkup::parse()
{
    QFETCH(QString, stored);
    QFETCH(QString, displayed);
    QFETCH(Spans, links);
    QFETCH(Spans, bolds);
    const ParsedMarkup p = parseMarkup(stored);
    // QCOMPARE leaves the function on a mismatch. The text comes first because the offsets in both
    // tables refer to it.
    QCOMPARE(p.displayed, displayed);
    QCOMPARE(p.links, links);
    QCOMPARE(p.bolds, bolds);
}

namespace {

// The targets the stored links give, read as UTF-16 and as Windows-1250.
QStringList storedTargets(const QString& stored)
{
    QStringList targets;
    for (const StoredLink& l : storedLinks(stored))
        targets << targetOf(stored, l);
    // Windows-1250 uses one byte per character, so for text it can hold, a byte offset is also the
    // offset in the QString. That is why the begin and end found in the bytes can cut the target
    // out of stored below.
    const QByteArray bytes = encodeCp1250(stored);
    QStringList fromBytes;
    forEachStoredLink(bytes.constData(), bytes.size(), [&](qsizetype begin, qsizetype end) {
        fromBytes << targetOf(stored, {begin, end});
    });
    // A disagreement between the two readings is passed on as a list that matches none of the
    // expected targets, so the caller's comparison fails and prints this text.
    return targets == fromBytes ? targets : QStringList{QStringLiteral("the bytes differ")};
}

QStringList parsedTargets(const QString& stored)
{
    QStringList targets;
    for (const MarkupSpan& l : parseMarkup(stored).links)
        targets << l.target;
    return targets;
}

} // namespace

void TestMarkup::storedLinksAreTheParsedLinks()
{
    QFETCH(QString, stored);
    QCOMPARE(storedTargets(stored), parsedTargets(stored));
}

void TestMarkup::storedLinksOfEveryShortMarkup()
{
    // Every text of up to six of these characters: the targets' view of the
    // markup finds the links the parse finds.
    const QString alphabet = QStringLiteral("{|}¶a");
    // The empty text is a case of its own and also the seed the first round extends. With five
    // characters and lengths 0 to 6 the list ends at 19531 texts.
    QList<QString> texts{QString()};
    for (int length = 1; length <= 6; ++length) {
        // The new texts are gathered apart and appended after the loop, because appending to texts
        // while iterating over it would invalidate the iterators. Just the texts of the previous
        // length are extended, which keeps duplicates out.
        QList<QString> longer;
        for (const QString& t : std::as_const(texts))
            if (t.size() == length - 1)
                for (const QChar c : alphabet)
                    longer << t + c;
        texts << longer;
    }
    for (const QString& t : std::as_const(texts))
        QCOMPARE(storedTargets(t), parsedTargets(t));
}

void TestMarkup::newTargetsKeepTheMarkup()
{
    // The first target holds a pilcrow, and the second a brace and a bar. These signs affect the
    // parse without being part of the target's text.
    const QString stored = QStringLiteral("x {a|b¶c} ¶y {d|e{f|g} z {h|i}");
    // The pairs give the link's index and its new target, here out of order. Link 2 is not named
    // and must keep "i".
    const QString changed = withTargets(stored, {{1, QStringLiteral("nový")}, {0, QStringLiteral("jiný cíl")}});
    // The new text replaces the letters of the old target, and the signs among them stay behind
    // it: "b¶c" becomes "jiný cíl¶" and "e{f|g" becomes "nový{|". Losing the pilcrow would shift
    // the bold passages, and losing the brace would move the link's start.
    QCOMPARE(changed, QStringLiteral("x {a|jiný cíl¶} ¶y {d|nový{|} z {h|i}"));
    const ParsedMarkup before = parseMarkup(stored);
    const ParsedMarkup after = parseMarkup(changed);
    QCOMPARE(after.displayed, before.displayed);
    QCOMPARE(after.bolds, before.bolds);
    QCOMPARE(parsedTargets(changed),
             (QStringList{QStringLiteral("jiný cíl"), QStringLiteral("nový"), QStringLiteral("i")}));
    // Starts and lengths are compared one by one, since whole spans differ in their targets by
    // design.
    for (int k = 0; k < after.links.size(); ++k) {
        QCOMPARE(after.links[k].start, before.links[k].start);
        QCOMPARE(after.links[k].length, before.links[k].length);
    }
    QVERIFY(canBeTarget(QStringLiteral("novák josef")));
    // A closing brace would end the target early and cut the name short.
    QVERIFY(!canBeTarget(QStringLiteral("novák}")));
}

void TestMarkup::manyLinksAndPassagesAreAllKept()
{
    QString stored;
    // arg() replaces all three %1 at once and pads to two digits, so the pieces run from L00 to
    // L13 and have equal lengths.
    for (int i = 0; i < 14; ++i)
        stored += QStringLiteral("{L%1|cíl %1} ¶B%1¶ ").arg(i, 2, 10, QLatin1Char('0'));
    const ParsedMarkup p = parseMarkup(stored);
    QCOMPARE(p.links.size(), 14);
    QCOMPARE(p.bolds.size(), 14);
    QCOMPARE(p.links.last().target, QStringLiteral("cíl 13"));
    // Cutting the text out by the last span checks start and length together, after thirteen
    // earlier links and passages could have shifted them.
    QCOMPARE(p.displayed.mid(p.links.last().start, p.links.last().length), QStringLiteral("L13"));
    QCOMPARE(p.displayed.mid(p.bolds.last().start, p.bolds.last().length), QStringLiteral("B13"));

    QTextDocument doc;
    formatMarkup(doc, p);
    // This text has no line breaks, so displayed offsets serve directly as document positions.
    const int lastBold = p.bolds.last().start;
    QCOMPARE(formatAt(doc, lastBold).fontWeight(), int(QFont::Bold));
    QVERIFY(formatAt(doc, p.links.last().start).fontUnderline());
}

void TestMarkup::lineBreakPositions()
{
    const ParsedMarkup p = parseMarkup(QStringLiteral("ab\r\n{cd|t}\r\n¶e¶"));
    QCOMPARE(p.displayed, QStringLiteral("ab\r\ncd\r\ne"));
    QCOMPARE(p.links, (Spans{link(4, 2, QStringLiteral("t"))}));
    // Each entry is the displayed position of a CR. The text is a0 b1 CR2 LF3 c4 d5 CR6 LF7 e8.
    QCOMPARE(p.lineBreaks, (QList<int>{2, 6}));
    // In the document each CR LF is one paragraph break.
    const QList<std::pair<int, int>> map = {{0, 0}, {2, 2}, {4, 3}, {5, 4}, {6, 5}, {8, 6}, {9, 7}};
    // Each CR LF before a position takes one off: "e" at displayed 8 stands at 6 in the document.
    // The LF positions 3 and 7 are not in the map, as the document has no separate place for them.
    for (const auto& [shown, doc] : map) {
        QCOMPARE(p.toDocumentPosition(shown), doc);
        QCOMPARE(p.toDisplayedPosition(doc), shown);
    }
    QTextDocument doc;
    formatMarkup(doc, p);
    QCOMPARE(doc.toPlainText(), QStringLiteral("ab\ncd\ne"));
    // Document positions 3 and 4 are "cd", displayed at 4 and 5.
    QVERIFY(formatAt(doc, 3).fontUnderline());
    QVERIFY(formatAt(doc, 4).fontUnderline());
    QVERIFY(!formatAt(doc, 1).fontUnderline());
    QVERIFY(!formatAt(doc, 5).fontUnderline());
    QCOMPARE(formatAt(doc, 6).fontWeight(), int(QFont::Bold));
}

void TestMarkup::formatting()
{
    QTextDocument doc;
    // Start from a document with leftovers: everything must come out plain.
    QTextCursor(&doc).insertText(QStringLiteral("stale"), [] {
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        f.setForeground(Qt::red);
        return f;
    }());
    const ParsedMarkup p = parseMarkup(QStringLiteral("a {bb|x} ¶c {dd|y}¶ e"));
    // The new content must replace "stale" and also shed its red bold format, which inserted text
    // could otherwise inherit.
    formatMarkup(doc, p);
    QCOMPARE(doc.toPlainText(), QStringLiteral("a bb c dd e"));
    struct Expect {
        int pos;
        bool linked;
        bool strong;
    };
    // Positions in "a bb c dd e". "dd" at 7 and 8 is a link inside a bold passage and must carry
    // both formats; the blank at 4 shows that the link's format ends with the link.
    const Expect expected[] = {{0, false, false}, {2, true, false}, {3, true, false}, {4, false, false},
                               {5, false, true},  {7, true, true},  {8, true, true},  {10, false, false}};
    for (const Expect& e : expected) {
        const QTextCharFormat f = formatAt(doc, e.pos);
        QCOMPARE(f.fontUnderline(), e.linked);
        // A format with no foreground returns a default brush, whose colour is black. Plain text
        // therefore passes without a colour of its own, while leftover red would not.
        QCOMPARE(f.foreground().color(), e.linked ? kDarkBlue : QColor(Qt::black));
        QCOMPARE(f.fontWeight() == QFont::Bold, e.strong);
    }
}

// Supplies main() with the application object. The moc include after it is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestMarkup)
#include "test_markup.moc"
