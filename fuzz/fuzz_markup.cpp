// libFuzzer target for the markup of a person's text (links and bold
// passages): any text parses; every span lies within the displayed text and
// the positions map to the text document and back.
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include <QTextDocument>

#include "mainwindow/markup.h"

namespace {

// Stops at a broken promise, naming it.
void requireThat(bool condition, const char* what, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s:%d: %s\n", __FILE__, line, what);
    std::abort();
}
#define require(condition) requireThat((condition), #condition, __LINE__)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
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
    if (size < 4096) {
        QTextDocument document;
        formatMarkup(document, parsed);
    }
    return 0;
}
