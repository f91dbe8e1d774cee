// libFuzzer target for the markup of a person's text (links and bold
// passages): any text parses; every span lies within the displayed text and
// the positions map to the text document and back.
#include "fuzz/fuzzharness.h"

#include <QTextDocument>

#include "almanor/markup/markup.h"

void checkInput(const FuzzInput& input)
{
    const QString text = input.text();
    const ParsedMarkup parsed = parseMarkup(text);
    const int shown = static_cast<int>(parsed.displayed.size());
    require(shown <= text.size());
    for (const QList<MarkupSpan>* spans : {&parsed.links, &parsed.bolds})
        for (const MarkupSpan& s : *spans)
            require(s.start >= 0 && s.length >= 0 && s.start + s.length <= shown);
    int last = -1;
    for (int pos = 0; pos <= shown; ++pos) {
        const int doc = parsed.toDocumentPosition(pos);
        require(doc >= last);
        last = doc;
        require(parsed.toDisplayedPosition(doc) == pos || parsed.lineBreaks.contains(pos - 1));
    }
    if (input.size() < 4096) {
        QTextDocument document;
        formatMarkup(document, parsed);
    }
}
