/*
 * Builds a rich text document of one person and draws it page by page on the device. paint binds
 * the document to the device and to the body of a PageFrame, buildDocument fills it from top to
 * bottom with the heading, the table of photo and data, and the text, and the document's own
 * layout then decides the page breaks. The text passes through parseMarkup, typesetMarkup and
 * formatMarkup in that order, since hyphenation shifts the positions that the formatting relies
 * on.
 */
#include "almanor/printing/personpages.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <algorithm>

#include "almanor/markup/markup.h"
#include "almanor/printing/czechtypesetting.h"
#include "almanor/printing/pageframe.h"
#include "almanor/printing/printedperson.h"
#include "almanor/printing/printfooter.h"
#include "common/twips.h"

namespace {

const QString kPhotoResource = QStringLiteral("almanor-photo:");

// Lengths of the document's formats (margins, paddings, fixed widths) are
// pixels of 96 per inch, which its layout scales to the device.
constexpr qreal millimetres(qreal mm)
{
    return mm * 96 / 25.4;
}
constexpr qreal points(qreal pt)
{
    return pt * 96 / 72;
}
constexpr qreal kPhotoDpi = 300; // the photo is kept at no more than this for its printed size

// The displayed text typeset the Czech way, its links, bold passages and
// line breaks moved past the soft hyphens put before them. A link or a bold
// passage is not divided: its words keep whole.
ParsedMarkup typesetMarkup(const ParsedMarkup& parsed)
{
    // Walks the typeset text beside the original and notes in at where each original character
    // ended up. This relies on typesetCzech adding nothing but soft hyphens: any other added
    // character would put the two out of step.
    const QString& original = parsed.displayed;
    const qsizetype n = original.size();
    QList<bool> whole(n, false);
    for (const QList<MarkupSpan>* spans : {&parsed.links, &parsed.bolds})
        for (const MarkupSpan& s : *spans)
            for (int k = std::max(0, s.start); k < std::min<qsizetype>(n, qsizetype(s.start) + s.length); ++k)
                whole[k] = true;
    // Takes positions outside the text too, as the caller asks about i - 1 at the start and i = n
    // at the end.
    const auto keptWhole = [&whole, n](qsizetype k) { return k >= 0 && k < n && whole[k]; };

    ParsedMarkup out;
    out.displayed.reserve(n + n / 4);
    QList<int> at(n + 1);
    qsizetype i = 0;
    for (const QChar c : typesetCzech(original)) {
        // A soft hyphen that the original has at this place is the text's own and is copied like
        // any other character.
        if (c == kSoftHyphen && (i >= n || original[i] != kSoftHyphen)) {
            // A division put before the character i.
            if (!keptWhole(i) && !keptWhole(i - 1))
                out.displayed += c;
            continue;
        }
        at[i++] = static_cast<int>(out.displayed.size());
        out.displayed += c;
    }
    // One entry past the last character, so that a position at the very end of the text can be
    // moved as well.
    at[n] = static_cast<int>(out.displayed.size());
    const auto moved = [&at](const MarkupSpan& span) {
        MarkupSpan m = span;
        m.start = at[span.start];
        // Measured from the span's last character. If one soft hyphen was put into an earlier
        // word, a link at 7 of length 2 has at[7] = 8 and at[8] = 9, which gives start 8 and
        // length 9 + 1 - 8 = 2. An empty span has no last character and stays empty.
        m.length = span.length == 0 ? 0 : at[span.start + span.length - 1] + 1 - m.start;
        return m;
    };
    for (const MarkupSpan& s : parsed.links)
        out.links << moved(s);
    for (const MarkupSpan& s : parsed.bolds)
        out.bolds << moved(s);
    for (const int lineBreak : parsed.lineBreaks)
        out.lineBreaks << at[lineBreak];
    return out;
}

QTextCharFormat charFormat(const QFont& font, const QColor& colour = Qt::black)
{
    QTextCharFormat f;
    f.setFont(font);
    f.setForeground(colour);
    return f;
}

// The dates, the age and the sex as captions and values.
QList<std::pair<QString, QString>> dataOf(const PrintedPerson& p)
{
    QList<std::pair<QString, QString>> rows;
    // Added even when the birth is empty, so the table built from these rows has at least one.
    rows << std::pair{QStringLiteral("Narození"), p.birth};
    if (!p.death.isEmpty())
        rows << std::pair{QStringLiteral("Úmrtí"), p.death};
    if (!p.age.isEmpty())
        rows << std::pair{QStringLiteral("Věk"), p.age};
    if (!p.sex.isEmpty())
        rows << std::pair{QStringLiteral("Pohlaví"), p.sex};
    return rows;
}

// Expects an empty document whose paint device, default font and page size are set already. The
// cursor c moves down the document as the parts are inserted, so their order here is their order
// on the page.
void buildDocument(QTextDocument& doc, const PrintedPerson& p)
{
    QTextCursor c(&doc);
    QTextBlockFormat heading;
    heading.setBottomMargin(points(2));
    c.setBlockFormat(heading);
    c.insertText(p.name, charFormat(PageFrame::font(20, true)));
    if (!p.activity.isEmpty()) {
        c.insertBlock(QTextBlockFormat(), charFormat(PageFrame::font(12, false, true)));
        c.insertText(p.activity, charFormat(PageFrame::font(12, false, true), QColor(0x30, 0x30, 0x30)));
    }

    // The photo beside the data: a table of the photo, spanning the rows,
    // the captions and the values.
    const QList<std::pair<QString, QString>> data = dataOf(p);
    const int rows = static_cast<int>(data.size());
    QTextTableFormat layout;
    layout.setBorder(0);
    layout.setCellSpacing(0);
    layout.setCellPadding(points(1.5));
    layout.setMargin(0);
    layout.setTopMargin(millimetres(4));
    layout.setBottomMargin(millimetres(5));
    const bool photo = !p.photo.isNull() && !p.photoTwips.isEmpty();
    // Twips become layout pixels, 15 twips each: a photo 2880 twips wide is 192 pixels, which is 2
    // inches in print.
    const QSizeF photoPixels = p.photoTwips / kTwipsPerPixel; // of 96 per inch
    QList<QTextLength> columns;
    if (photo)
        columns << QTextLength(QTextLength::FixedLength, photoPixels.width() + millimetres(6));
    columns << QTextLength(QTextLength::FixedLength, millimetres(24)) << QTextLength(QTextLength::VariableLength, 0);
    layout.setColumnWidthConstraints(columns);
    QTextTable* top = c.insertTable(rows, static_cast<int>(columns.size()), layout);
    // The captions move one column to the right when the photo takes column 0.
    const int first = photo ? 1 : 0;
    const QTextCharFormat caption = charFormat(PageFrame::font(11), QColor(0x50, 0x50, 0x50));
    const QTextCharFormat value = charFormat(PageFrame::font(11, true));
    for (int r = 0; r < rows; ++r) {
        top->cellAt(r, first).firstCursorPosition().insertText(data[r].first, caption);
        top->cellAt(r, first + 1).firstCursorPosition().insertText(data[r].second, value);
    }
    if (photo) {
        // Column 0 becomes one cell over all the rows, so the photo's height is shared by them and
        // does not stretch the first row alone.
        top->mergeCells(0, 0, rows, 1);
        // Kept at the resolution the print needs, the file's own when less.
        const QSize needed = (p.photoTwips / 1440.0 * kPhotoDpi).toSize();
        // Scaled down only when clearly larger than needed. At 2880 twips the print needs 600
        // pixels of width: a photo up to 900 pixels wide stays as it is, a wider one is reduced to
        // 600. A small photo is not enlarged here.
        const QImage image = p.photo.width() > needed.width() * 1.5
            ? p.photo.scaled(needed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            : p.photo;
        doc.addResource(QTextDocument::ImageResource, QUrl(kPhotoResource), image);
        QTextImageFormat picture;
        picture.setName(kPhotoResource);
        // The size is given explicitly, so the printed size does not depend on how many pixels the
        // image kept.
        picture.setWidth(photoPixels.width());
        picture.setHeight(photoPixels.height());
        QTextCursor inPhoto = top->cellAt(0, 0).firstCursorPosition();
        inPhoto.insertImage(picture);
    }

    // insertTable leaves the cursor inside the first cell; without this step the text would land
    // in the table.
    c.movePosition(QTextCursor::End);
    if (p.text.isEmpty())
        return;
    // Formatted in a document of its own and then copied in as a fragment, so formatMarkup does
    // not touch the heading and the table.
    QTextDocument text;
    formatMarkup(text, typesetMarkup(parseMarkup(p.text)));
    QTextBlockFormat body;
    body.setAlignment(Qt::AlignLeft);
    body.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
    body.setBottomMargin(points(4));
    c.setBlockFormat(body);
    // Remembered before the insertion, which carries the cursor to the end of the text.
    const int from = c.position();
    c.insertFragment(QTextDocumentFragment(&text));
    QTextCursor all(&doc);
    all.setPosition(from);
    all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    // The fragment brings the block formats of its own document, so the body format is merged over
    // all its paragraphs afterwards. Only block properties change; bold passages and links keep
    // their character formats.
    all.mergeBlockFormat(body);
}

} // namespace

int PersonPages::paint(QPagedPaintDevice& device, const PrintedPerson& person, const PrintFooter& footer)
{
    const PageFrame frame(device);
    QTextDocument doc;
    // Makes the layout measure with the device's resolution; pages and body are in the same pixels
    // from here on.
    doc.documentLayout()->setPaintDevice(&device);
    doc.setDocumentMargin(0);
    doc.setDefaultFont(PageFrame::font(11));
    const QRectF body = frame.body();
    // A document page is as high as the body, without the footer, so the breaks fall where drawing
    // needs them.
    doc.setPageSize(body.size());
    buildDocument(doc, person);

    const int pages = doc.pageCount();
    QPainter painter(&device);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        painter.save();
        // Each page is a slice of one tall document. With a body 3000 high, the page of index 2
        // shows 6000 to 9000, moved up by 6000. The restore below drops the shift and the clipping
        // before the footer is drawn in page coordinates.
        const qreal top = page * body.height();
        painter.translate(body.left(), body.top() - top);
        doc.drawContents(&painter, QRectF(0, top, body.width(), body.height()));
        painter.restore();
        frame.drawFooter(painter, footer, page + 1, pages);
    }
    return pages;
}
