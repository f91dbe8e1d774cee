/*
 * Turns stored text into displayed text with the positions of its links and bold passages, then
 * applies these to a text document. parseMarkup() also notes each CR LF, and formatMarkup() relies
 * on those notes to convert displayed positions into document positions.
 */
#include "almanor/markup/markup.h"

#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

// "a{Jan|Novák Jan}b" displays "aJanb" and records a link with start 1, length 3 and target "Novák
// Jan".
ParsedMarkup parseMarkup(const QString& stored)
{
    ParsedMarkup out;
    out.displayed.reserve(stored.size());

    bool linkOpen = false;
    bool inTarget = false;
    int linkStart = 0;
    int linkLength = 0;
    QString target;
    bool bold = false;

    for (const QChar c : stored) {
        const int n = static_cast<int>(out.displayed.size());
        if (c == u'{') {
            linkOpen = true;
            linkStart = n;
            continue;
        }
        if (c == u'|' && linkOpen) {
            inTarget = true;
            linkLength = n - linkStart;
            continue;
        }
        if (c == kBoldMark) {
            // The opening mark appends a passage of length 0 and the closing mark fills in its
            // length, so last() always has an entry: "x¶ab¶" gives start 1, length 2.
            bold = !bold;
            if (bold)
                out.bolds.append({n, 0, {}});
            else
                out.bolds.last().length = n - out.bolds.last().start;
            continue;
        }
        if (c == u'}') {
            if (inTarget) {
                // A "{" inside the target restarted the link where the shown
                // text stands now: no visible character is left to it.
                out.links.append({linkStart, std::min(linkLength, n - linkStart), target});
                linkOpen = false;
                inTarget = false;
                target.clear();
            }
            continue;
        }
        if (inTarget) {
            target.append(c);
        } else {
            if (c == u'\n' && n > 0 && out.displayed.at(n - 1) == u'\r')
                out.lineBreaks.append(n - 1);
            out.displayed.append(c);
        }
    }
    if (bold) // an odd number of marks: the last passage reaches the end
        out.bolds.last().length = static_cast<int>(out.displayed.size()) - out.bolds.last().start;
    return out;
}

// In "a\r\nb" the break is at 1, so displayed position 3 (the "b") becomes 2, while position 1
// stays 1.
int ParsedMarkup::toDocumentPosition(int displayedPos) const
{
    // Every CR LF wholly before the position counts one character less.
    const auto end = std::lower_bound(lineBreaks.begin(), lineBreaks.end(), displayedPos - 1);
    return displayedPos - static_cast<int>(end - lineBreaks.begin());
}

int ParsedMarkup::toDisplayedPosition(int documentPos) const
{
    int pos = documentPos;
    for (const int lf : lineBreaks) {
        // Subtracting the characters already added turns the break's displayed position into its
        // document position. With breaks at 1 and 4, document position 4 passes both and gives 6.
        if (lf - (pos - documentPos) >= documentPos)
            break;
        ++pos;
    }
    return pos;
}

void formatMarkup(QTextDocument& document, const ParsedMarkup& parsed)
{
    document.setPlainText(parsed.displayed);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    QTextCharFormat plain;
    plain.setForeground(QColor(Qt::black));
    plain.setFontUnderline(false);
    plain.setFontWeight(QFont::Normal);
    cursor.mergeCharFormat(plain);

    const auto select = [&cursor, &parsed](const MarkupSpan& span) {
        cursor.setPosition(parsed.toDocumentPosition(span.start));
        // Both ends are converted separately, since a passage spanning a CR LF is shorter in the
        // document.
        cursor.setPosition(parsed.toDocumentPosition(span.start + span.length), QTextCursor::KeepAnchor);
    };
    QTextCharFormat link;
    link.setForeground(QColor(kLinkColor & 0xFF, (kLinkColor >> 8) & 0xFF, (kLinkColor >> 16) & 0xFF));
    link.setFontUnderline(true);
    for (const MarkupSpan& span : parsed.links) {
        select(span);
        cursor.mergeCharFormat(link);
    }
    QTextCharFormat strong;
    strong.setFontWeight(QFont::Bold);
    for (const MarkupSpan& span : parsed.bolds) {
        select(span);
        // Merging changes only the weight, so a bold link keeps its colour and underline.
        cursor.mergeCharFormat(strong);
    }
}
