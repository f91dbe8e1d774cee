// libFuzzer target for a person's text as the web pages show it: whatever
// the text holds, the HTML has no tag but the links and bold passages it
// makes, properly nested, and no character of the text that could open a
// tag, an entity or leave an attribute.
#include "fuzz/fuzzharness.h"

#include <QRegularExpression>

#include "web/markuphtml.h"

void checkInput(const FuzzInput& input)
{
    const QString text = input.text();
    const QString html = markupHtml(parseMarkup(text), [](const QString& target) { return u'#' + target; });
    // The tags it makes, one at a time: <a …>, </a>, <strong>, </strong>.
    static const QRegularExpression tag(
        QStringLiteral("<a class=\"odkaz\" href=\"[^\"<>]*\">|</a>|<strong>|</strong>"));
    int inLink = 0, inBold = 0;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QStringView between = QStringView(html).sliced(at, m.capturedStart() - at);
        require(!between.contains(u'<') && !between.contains(u'>') && !between.contains(u'"'));
        const QStringView t = m.capturedView();
        if (t.startsWith(u"<a")) {
            require(inLink == 0 && inBold == 0);
            ++inLink;
        } else if (t == u"</a>") {
            require(inLink == 1 && inBold == 0);
            --inLink;
        } else if (t == u"<strong>") {
            require(inBold == 0);
            ++inBold;
        } else {
            require(inBold == 1);
            --inBold;
        }
        at = m.capturedEnd();
    }
    const QStringView rest = QStringView(html).sliced(at);
    require(!rest.contains(u'<') && !rest.contains(u'>') && !rest.contains(u'"'));
    require(inLink == 0 && inBold == 0);
}
