/*
 * Prints a list in two passes, because each footer shows the total number of pages. Layout::run
 * first wraps every text, measures it and gives it a page and a height on that page.
 * ListPages::paint then draws the placed blocks in that order, finishing each page with its footer
 * before it asks the device for the next one. Both passes use the same fonts, line heights and
 * paddings, so a change to how something is measured must be matched where it is drawn.
 */
#include "almanor/printing/listpages.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <vector>

#include "almanor/printing/czechtypesetting.h"
#include "almanor/printing/pageframe.h"
#include "almanor/printing/printedlist.h"
#include "almanor/printing/printfooter.h"

namespace {

// The column of the field of activity is hyphenated; names and dates are not.
constexpr int kHyphenatedColumn = 3;

// A font and its metrics on the device.
struct TextStyle {
    QFont font;
    QFontMetricsF metrics;
    // Metrics are taken for the device, so heights and widths come out in its own units, as the
    // page body does.
    TextStyle(const QFont& f, QPaintDevice* device)
        : font(f)
        , metrics(f, device)
    {
    }
    qreal lineHeight() const { return metrics.lineSpacing(); }
};

// The lines of a text no wider than width: broken between words, inside a
// word at its soft hyphens (the line then ends with a hyphen), anywhere in a
// word too long for a line.
QStringList wrap(const QString& text, const TextStyle& style, QPaintDevice* device, qreal width)
{
    QString plain = text;
    plain.remove(kSoftHyphen);
    // Measured without soft hyphens, since they show only at a break. An empty text also ends here
    // as one empty line, so an empty cell still has the height of a line.
    if (style.metrics.horizontalAdvance(plain) <= width)
        return {plain};
    QTextLayout layout(text, style.font, device);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // The layout's positions count the soft hyphens, so the part is cut from text and not from
        // plain.
        QString part = text.mid(line.textStart(), line.textLength());
        // A line that ends with a soft hyphen was divided there and gets a visible hyphen; the
        // soft hyphens inside the line are simply removed.
        const bool hyphen = part.endsWith(kSoftHyphen);
        part.remove(kSoftHyphen);
        part = part.trimmed();
        if (hyphen)
            part += u'-';
        lines << part;
    }
    layout.endLayout();
    return lines;
}

// One thing drawn on a page, at y below the top of the page's content.
struct Placed {
    enum class Kind { Title, Subtitle, Heading, Head, Row, Note };
    Kind kind = Kind::Row;
    int page = 0;
    qreal y = 0;
    qreal height = 0;
    QList<QStringList> cells; // the lines of each cell (one cell for the others)
    bool shaded = false;      // every other row of a table
};

// Sets blocks from top to bottom with a cursor of page (m_page, from 0) and height (m_y). run()
// must come before pages() and placed(). The list and the frame are kept by reference and must
// outlive it.
class Layout {
public:
    Layout(const PrintedList& list, const PageFrame& frame)
        : m_list(list)
        , m_frame(frame)
        , m_device(&frame.device())
        , m_title(PageFrame::font(16, true), m_device)
        , m_subtitle(PageFrame::font(11), m_device)
        , m_heading(PageFrame::font(12, true), m_device)
        , m_head(PageFrame::font(9.5, true), m_device)
        , m_cell(PageFrame::font(9.5), m_device)
        , m_line(PageFrame::font(10), m_device)
        , m_note(PageFrame::font(9.5, false, true), m_device)
        , m_width(frame.body().width())
        , m_height(frame.body().height())
        , m_padX(frame.fromMillimetres(1.2))
        , m_padY(frame.fromMillimetres(0.7))
    {
        qreal x = 0;
        // Widths are shares of the body's width, and each column starts where the last one ended:
        // shares 0.2 and 0.3 put the columns at 0 and at a fifth of the width.
        for (const double share : list.widths) {
            m_columnX << x;
            m_columnWidth << share * m_width;
            x += share * m_width;
        }
    }

    void run()
    {
        const auto block = [this](Placed::Kind kind, const QString& text, const TextStyle& style, qreal after) {
            Placed p;
            p.kind = kind;
            p.cells = {wrap(text, style, m_device, m_width)};
            // The gap after the block is part of its height, so it counts when the page is checked
            // for room.
            p.height = p.cells[0].size() * style.lineHeight() + after;
            return p;
        };
        if (!m_list.title.isEmpty())
            place(block(Placed::Kind::Title, m_list.title, m_title, m_frame.fromMillimetres(1.5)));
        if (!m_list.subtitle.isEmpty())
            place(block(Placed::Kind::Subtitle, m_list.subtitle, m_subtitle, 0));
        m_y += m_frame.fromMillimetres(5);

        const bool table = !m_list.columns.isEmpty();
        for (const PrintedList::Section& section : m_list.sections) {
            // Without a heading this stays a block of height 0, so the sum below holds either way;
            // the same goes for the head of a list without columns.
            Placed heading;
            if (!section.heading.isEmpty())
                heading = block(Placed::Kind::Heading, section.heading, m_heading, m_frame.fromMillimetres(1.5));
            const Placed head = table ? headRow() : Placed();
            // Made before anything of the section is placed, because its height decides whether
            // the section starts on a new page. The note for an empty section takes the same role.
            Placed first = section.rows.isEmpty() ? block(Placed::Kind::Note, m_list.emptyText, m_note, 0)
                                                  : row(section.rows.first(), table);
            // The heading and the head stay with the first row.
            if (m_y > 0 && m_y + heading.height + head.height + first.height > m_height)
                newPage();
            if (!section.heading.isEmpty())
                place(heading);
            if (table)
                place(head);
            // Points to the local head of this section, so it is cleared before the section ends.
            // place() takes a copy, which lets the same head be set again on later pages.
            m_tableHead = table ? &head : nullptr;
            for (int r = 0; r < section.rows.size(); ++r) {
                Placed p = r == 0 ? first : row(section.rows[r], table);
                // Counted from the section's first row; a new page does not restart the shading.
                p.shaded = table && r % 2 == 1;
                // place() would also turn the page, but without the head; the test is made here so
                // that the head is repeated above the row.
                if (m_y + p.height > m_height && m_y > 0) {
                    newPage();
                    if (m_tableHead)
                        place(*m_tableHead);
                }
                place(p);
            }
            m_tableHead = nullptr;
            if (section.rows.isEmpty())
                place(first);
            // The gap only moves the cursor. After the last section it adds no page, and a
            // following section that no longer fits begins a new one.
            m_y += m_frame.fromMillimetres(6);
        }
    }

    int pages() const { return m_page + 1; }
    const std::vector<Placed>& placed() const { return m_placed; }

    void draw(QPainter& painter, const Placed& p) const
    {
        const QRectF body = m_frame.body();
        // Heights are relative to the page's body. The page itself is not checked here: paint()
        // must have reached p.page already.
        const qreal top = body.top() + p.y;
        switch (p.kind) {
        case Placed::Kind::Title: drawLines(painter, p.cells[0], m_title, body.left(), top); break;
        case Placed::Kind::Subtitle:
            painter.setPen(QColor(0x30, 0x30, 0x30));
            drawLines(painter, p.cells[0], m_subtitle, body.left(), top);
            break;
        case Placed::Kind::Heading: drawLines(painter, p.cells[0], m_heading, body.left(), top); break;
        case Placed::Kind::Note:
            painter.setPen(QColor(0x50, 0x50, 0x50));
            drawLines(painter, p.cells[0], m_note, body.left() + m_padX, top);
            break;
        case Placed::Kind::Head:
        case Placed::Kind::Row: {
            const bool isHead = p.kind == Placed::Kind::Head;
            const bool table = !m_list.columns.isEmpty();
            // The background is filled before the text, which would otherwise be covered.
            const QRectF area(body.left(), top, m_width, p.height);
            if (isHead)
                painter.fillRect(area, QColor(0xDD, 0xDD, 0xDD));
            else if (p.shaded)
                painter.fillRect(area, QColor(0xF3, 0xF3, 0xF3));
            const TextStyle& style = isHead ? m_head : (table ? m_cell : m_line);
            // A plain line has one cell and is drawn at m_columnX[0], so the list needs at least
            // one width even without columns.
            for (int c = 0; c < p.cells.size(); ++c)
                drawLines(painter, p.cells[c], style, body.left() + m_columnX[c] + m_padX, top + m_padY);
            if (table) {
                painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), m_frame.fromPoints(0.4)));
                painter.drawLine(area.bottomLeft(), area.bottomRight());
            }
            break;
        }
        }
        // Subtitles, notes and table lines change the pen; the other kinds set none and rely on
        // finding it black.
        painter.setPen(Qt::black);
    }

private:
    Placed headRow() const
    {
        Placed p;
        p.kind = Placed::Kind::Head;
        int lines = 1;
        for (int c = 0; c < m_list.columns.size(); ++c) {
            // The padding is taken off both sides here, while draw() shifts the text by the left
            // one only.
            p.cells << wrap(m_list.columns[c], m_head, m_device, m_columnWidth[c] - 2 * m_padX);
            // The cell with the most lines sets the height of the whole row: cells of 1, 3 and 2
            // lines give three lines and the padding above and below.
            lines = std::max(lines, static_cast<int>(p.cells.last().size()));
        }
        p.height = lines * m_head.lineHeight() + 2 * m_padY;
        return p;
    }

    Placed row(const QStringList& values, bool table) const
    {
        Placed p;
        p.kind = Placed::Kind::Row;
        if (!table) {
            // A reference list's line; a blank line is a small gap.
            const QString line = values.value(0);
            if (line.trimmed().isEmpty()) {
                // One cell with no lines: draw() writes nothing, and only the half line of height
                // remains as the gap.
                p.cells << QStringList();
                p.height = m_line.lineHeight() / 2;
                return p;
            }
            p.cells << wrap(line.trimmed(), m_line, m_device, m_width - 2 * m_padX);
            // One padding only, since draw() starts the text that far below the top and nothing is
            // added underneath.
            p.height = p.cells[0].size() * m_line.lineHeight() + m_padY;
            return p;
        }
        int lines = 1;
        // The columns lead, not the values: a row with too few values gets empty cells, and values
        // beyond the last column are not printed.
        for (int c = 0; c < m_columnWidth.size(); ++c) {
            const QString value = values.value(c);
            p.cells << wrap(c == kHyphenatedColumn ? typesetCzech(value) : value, m_cell, m_device,
                            m_columnWidth[c] - 2 * m_padX);
            lines = std::max(lines, static_cast<int>(p.cells.last().size()));
        }
        p.height = lines * m_cell.lineHeight() + 2 * m_padY;
        return p;
    }

    void place(Placed p)
    {
        // The test of m_y keeps a block taller than a page from turning the page when it is
        // already at the top; it is placed there whole.
        if (m_y + p.height > m_height && m_y > 0)
            newPage();
        p.page = m_page;
        p.y = m_y;
        m_y += p.height;
        m_placed.push_back(std::move(p));
    }

    void newPage()
    {
        ++m_page;
        m_y = 0;
    }

    static void drawLines(QPainter& painter, const QStringList& lines, const TextStyle& style, qreal x, qreal top)
    {
        painter.setFont(style.font);
        // drawText takes the baseline, so the first line is lowered by the ascent to put its top
        // at top.
        qreal baseline = top + style.metrics.ascent();
        for (const QString& line : lines) {
            painter.drawText(QPointF(x, baseline), line);
            baseline += style.lineHeight();
        }
    }

    const PrintedList& m_list;
    const PageFrame& m_frame;
    QPaintDevice* m_device;
    TextStyle m_title, m_subtitle, m_heading, m_head, m_cell, m_line, m_note;
    qreal m_width, m_height, m_padX, m_padY;
    QList<qreal> m_columnX, m_columnWidth;
    std::vector<Placed> m_placed;
    const Placed* m_tableHead = nullptr;
    int m_page = 0;
    qreal m_y = 0;
};

} // namespace

int ListPages::paint(QPagedPaintDevice& device, const PrintedList& list, const PrintFooter& footer)
{
    const PageFrame frame(device);
    Layout layout(list, frame);
    layout.run();
    const int pages = layout.pages();
    QPainter painter(&device);
    int page = 0;
    for (const Placed& p : layout.placed()) {
        // Blocks are stored with rising page numbers, so going forward is enough. The footer is
        // drawn before newPage(), after which the old page can no longer be painted.
        while (page < p.page) {
            frame.drawFooter(painter, footer, page + 1, pages);
            device.newPage();
            ++page;
        }
        layout.draw(painter, p);
    }
    // Finishes the page the last block stands on. With three pages, page is 2 here: footer 3 of 3
    // is drawn, page becomes 3 and no blank page follows.
    while (page < pages) {
        frame.drawFooter(painter, footer, page + 1, pages);
        if (++page < pages)
            device.newPage();
    }
    return pages;
}
