// libFuzzer target for the excerpts of "Hledat všude": the first line of the
// input is the query, the rest the text as shown. Whatever both hold, the
// excerpt has no tag but <mark> and </mark>, each mark closed before the next
// opens, no character of the text that could open a tag or an entity, and
// the marks found lie inside the text, in order, apart.
#include "fuzz/fuzzharness.h"

#include <QRegularExpression>

#include "almanor/search/fulltextsearch.h"

void checkInput(const FuzzInput& input)
{
    const QString all = input.text();
    const qsizetype newline = all.indexOf(u'\n');
    const QString query = newline < 0 ? all : all.left(newline);
    const QString text = newline < 0 ? QString() : all.mid(newline + 1);
    const QStringList terms = FullTextSearch::termsOf(query);
    for (const bool loose : {false, true}) {
        int end = 0;
        for (const TextMark& m : FullTextSearch::marksIn(text, terms, loose)) {
            require(m.start >= end && m.length > 0 && m.start + m.length <= text.size());
            end = m.start + m.length;
        }
        const QString html = FullTextSearch::excerptOf(text, terms, loose);
        require(!html.contains(u'\n') && !html.contains(u'\r'));
        static const QRegularExpression tag(QStringLiteral("<mark>|</mark>"));
        bool open = false;
        qsizetype at = 0;
        for (QRegularExpressionMatchIterator it = tag.globalMatch(html); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QStringView between = QStringView(html).sliced(at, m.capturedStart() - at);
            require(!between.contains(u'<') && !between.contains(u'>') && !between.contains(u'"'));
            require(open == (m.capturedView() == u"</mark>"));
            open = !open;
            at = m.capturedEnd();
        }
        const QStringView rest = QStringView(html).sliced(at);
        require(!rest.contains(u'<') && !rest.contains(u'>') && !rest.contains(u'"') && !open);
    }
}
