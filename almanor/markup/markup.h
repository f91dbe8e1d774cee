#pragma once
// The light markup of a person's text: "{visible|target}" is a link to
// another person, "¶...¶" a bold passage. Parsing is plain text work; the
// formatting step puts the result into a text document.
#include <QList>
#include <QString>

class QTextDocument;

// One link or bold passage of the displayed text. Positions are zero-based
// characters of the displayed text (the stored text without its markup).
struct MarkupSpan {
    int start = 0;
    int length = 0;
    QString target; // links only: the person's name as stored
    friend bool operator==(const MarkupSpan&, const MarkupSpan&) = default;
};

struct ParsedMarkup {
    QString displayed;       // the text as it is shown
    QList<MarkupSpan> links; // in the order of their closing brace
    QList<MarkupSpan> bolds; // in the order of their opening mark
    QList<int> lineBreaks;   // displayed positions of the CR of each CR LF

    // A text document holds a CR LF as one paragraph break, so positions
    // after a line break differ between the displayed text and the document.
    int toDocumentPosition(int displayedPos) const;
    int toDisplayedPosition(int documentPos) const;
};

inline constexpr QChar kBoldMark = QChar(0x00B6); // ¶
inline constexpr unsigned kLinkColor = 0xC00000;  // &HBBGGRR: dark blue

// Reads the stored text one character at a time:
//  "{"  opens a link (a second "{" restarts it here),
//  "|"  inside an open link starts its target (shown as text elsewhere),
//  "}"  closes a link whose target has begun, and is never shown,
//  "¶"  toggles bold, also inside a target.
// A link whose target never closes swallows the rest of the text and is not
// recorded; a "{" without "|" leaves its text shown as plain text. A bold
// passage left open runs to the end of the text. Every link and passage is
// recorded, however many there are.
ParsedMarkup parseMarkup(const QString& stored);

// Replaces the document's text by the displayed text, all black, plain; then
// underlines the links in dark blue, then makes the bold passages bold.
void formatMarkup(QTextDocument& document, const ParsedMarkup& parsed);
