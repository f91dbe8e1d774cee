/*
 * Turns a parsed text with possibly overlapping link and bold spans into properly nested HTML. The
 * text is cut at every span boundary, so within one piece neither the link nor the boldness
 * changes. A single pass over the pieces then opens and closes tags where the state differs from
 * the piece before.
 */
#include "web/markuphtml.h"

#include <algorithm>
#include <vector>

#include "web/html.h"

namespace {

// The spans that show at least one character, in order of their start.
QList<MarkupSpan> shownSpans(const QList<MarkupSpan>& spans, int textLength)
{
    QList<MarkupSpan> out;
    for (MarkupSpan s : spans) {
        s.start = std::clamp(s.start, 0, textLength);
        s.length = std::min(s.length, textLength - s.start);
        // Spans left with no character inside the text are dropped here, so no empty tags are
        // written for them.
        if (s.length > 0)
            out << s;
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const MarkupSpan& a, const MarkupSpan& b) { return a.start < b.start; });
    return out;
}

// The span covering pos, moving index forward over the spans ended before it.
int spanAt(const QList<MarkupSpan>& spans, qsizetype& index, int pos)
{
    // The index only moves forward, so calls must come with rising positions and spans sorted by
    // start.
    while (index < spans.size() && spans[index].start + spans[index].length <= pos)
        ++index;
    return index < spans.size() && spans[index].start <= pos ? static_cast<int>(index) : -1;
}

} // namespace

QString markupHtml(const ParsedMarkup& parsed, const std::function<QString(const QString& target)>& linkHref)
{
    const QString& text = parsed.displayed;
    const int length = static_cast<int>(text.size());
    const QList<MarkupSpan> links = shownSpans(parsed.links, length);
    const QList<MarkupSpan> bolds = shownSpans(parsed.bolds, length);

    // With a link over 0 to 4 and bold over 2 to 6 in abcdef, the cuts are 0, 2, 4, 6. An empty
    // text leaves the single cut 0, and the loop below writes nothing.
    std::vector<int> cuts{0, length};
    for (const QList<MarkupSpan>* spans : {&links, &bolds})
        for (const MarkupSpan& s : *spans) {
            cuts.push_back(s.start);
            cuts.push_back(s.start + s.length);
        }
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());

    QString out;
    out.reserve(length + length / 8 + links.size() * 80);
    int openLink = -1;
    bool boldOpen = false;
    qsizetype linkIndex = 0, boldIndex = 0;
    for (size_t k = 0; k + 1 < cuts.size(); ++k) {
        const int from = cuts[k], to = cuts[k + 1];
        const int link = spanAt(links, linkIndex, from);
        const bool bold = spanAt(bolds, boldIndex, from) >= 0;
        // In that example, at 4 the bold and the link are both closed and the bold is opened again
        // for "ef", because overlapping tags would not be valid HTML.
        if (link != openLink) {
            // <strong> stays inside <a>: closed with it, opened again inside the next.
            if (boldOpen)
                out += QLatin1StringView("</strong>");
            if (openLink >= 0)
                out += QLatin1StringView("</a>");
            boldOpen = false;
            if (link >= 0)
                out += QLatin1StringView("<a class=\"odkaz\" href=\"") + Html::escape(linkHref(links[link].target))
                    + QLatin1StringView("\">");
            openLink = link;
        }
        if (bold != boldOpen) {
            out += bold ? QLatin1StringView("<strong>") : QLatin1StringView("</strong>");
            boldOpen = bold;
        }
        Html::appendEscaped(out, QStringView(text).sliced(from, to - from));
    }
    if (boldOpen)
        out += QLatin1StringView("</strong>");
    if (openLink >= 0)
        out += QLatin1StringView("</a>");
    return out;
}
