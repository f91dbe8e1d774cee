/*
 * Draws one bar a row on a year axis and turns mouse, wheel and key input into zooming, clicks and
 * tooltips. setTimeline supplies the layout and fits it to the width. From then on m_geometry
 * holds the scale and the scroll bars hold the offset, and both painting and hit testing start
 * from these two. Code that changes the scale has to call updateScrollBars before it moves a
 * scroll bar, because a scroll bar cuts any value to the range it has at that moment.
 */
#include "almanor/overview/timelineview.h"

#include <QHelpEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kMaximumZoom = 400; // pixels per year
constexpr double kZoomStep = 1.5;

const QColor kHeaderFill(0xEE, 0xF1, 0xF4);
const QColor kStripe(0xF5, 0xF7, 0xF9);
const QColor kPickedRow(0xFF, 0xF1, 0xD6);
const QColor kGrid(0xE0, 0xE5, 0xEA);
const QColor kText(0x1A, 0x26, 0x33);
const QColor kPickedOutline(0xC0, 0x4A, 0x00);
const QColor kToday(0xC8, 0x20, 0x20);

// Compares the whole trimmed text without regard to case, so " Zena " matches; any other text gets
// the third colour.
QColor barColour(const QString& sex)
{
    const QString s = sex.trimmed();
    if (s.compare(u"zena", Qt::CaseInsensitive) == 0)
        return QColor(0xE8, 0xA5, 0xBA);
    if (s.compare(u"muz", Qt::CaseInsensitive) == 0)
        return QColor(0x8C, 0xB4, 0xE0);
    return QColor(0xB8, 0xC2, 0xB0);
}

} // namespace

TimelineView::TimelineView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("TimelineView"));
    setAccessibleName(QStringLiteral("Časová osa"));
    viewport()->setMouseTracking(true);
    // Qt no longer clears the background before a paint, so paintEvent must fill the whole
    // viewport itself, even when there is nothing to draw.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    verticalScrollBar()->setSingleStep(kRowHeight);
    horizontalScrollBar()->setSingleStep(20);
    m_geometry.rowHeight = kRowHeight;
    // The first and the last year's labels stand whole inside the axis.
    m_geometry.margin = std::max(m_geometry.margin, fontMetrics().horizontalAdvance(QStringLiteral("0000")) / 2 + 6);
}

// Keeps the pointer, not a copy of the layout. The index in sexes is the row of the bar. A null
// layout leaves the year range as it was, and the painting and hit tests check for null
// themselves. The picks are row numbers of the former layout, so they are dropped.
void TimelineView::setTimeline(const TimelineLayout* layout, const QList<QString>& sexes, double todayYear)
{
    m_layout = layout;
    m_sexes = sexes;
    m_todayYear = todayYear;
    m_picked.clear();
    if (layout) {
        m_geometry.firstYear = layout->firstYear;
        m_geometry.lastYear = layout->lastYear;
    }
    m_fitted = true;
    fitWidth();
}

double TimelineView::minimumZoom() const
{
    return TimelineGeometry::fitting(m_geometry.firstYear, m_geometry.lastYear, viewport()->width(), m_geometry.margin);
}

void TimelineView::fitWidth()
{
    m_fitted = true;
    // Few years in a wide window could fit at more than the maximum, so the cap applies here too;
    // the axis is then narrower than the window.
    m_geometry.pixelsPerYear = std::min(minimumZoom(), kMaximumZoom);
    updateScrollBars();
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

void TimelineView::setZoom(double pixelsPerYear, int anchor)
{
    // The lower bound is capped as well because std::clamp needs its low limit to be no greater
    // than its high one.
    const double lo = std::min(minimumZoom(), kMaximumZoom);
    const double wanted = std::clamp(pixelsPerYear, lo, kMaximumZoom);
    if (anchor < 0)
        anchor = viewport()->width() / 2;
    // The year under the anchor has to be read with the old scale and offset, before either
    // changes; afterwards the view scrolls so that this year lies under the anchor again, as far
    // as the scroll range allows.
    const double year = m_geometry.yearAt(anchor + horizontalScrollBar()->value());
    m_geometry.pixelsPerYear = wanted;
    // Zooming out to the lower limit counts as fitting again, so later resizes go back to
    // following the width.
    m_fitted = wanted <= lo;
    updateScrollBars();
    horizontalScrollBar()->setValue(static_cast<int>(std::lround(m_geometry.xOf(year) - anchor)));
    viewport()->update();
}

void TimelineView::zoomIn()
{
    setZoom(m_geometry.pixelsPerYear * kZoomStep);
}

void TimelineView::zoomOut()
{
    setZoom(m_geometry.pixelsPerYear / kZoomStep);
}

void TimelineView::setPicked(const QList<int>& rows)
{
    m_picked = rows;
    viewport()->update();
}

void TimelineView::showRow(int row)
{
    if (!m_layout || row < 0 || row >= m_layout->bars.size())
        return;
    const int areaHeight = viewport()->height() - kHeaderHeight;
    // With less than one row of height no scroll value could show the row whole.
    if (areaHeight < kRowHeight)
        return;
    const int top = row * kRowHeight;
    QScrollBar* v = verticalScrollBar();
    // Scrolls no further than needed. With 200 pixels for rows and the bar at 0, row 15 has its
    // top at 300 and its bottom at 320, so the value becomes 320 - 200 = 120; a row already whole
    // in view moves nothing.
    if (top < v->value())
        v->setValue(top);
    else if (top + kRowHeight > v->value() + areaHeight)
        v->setValue(top + kRowHeight - areaHeight);
    const TimelineBar& bar = m_layout->bars[row];
    QScrollBar* h = horizontalScrollBar();
    // Only the start of the bar is brought into view. It counts as hidden left of the viewport or
    // in its last 40 pixels, and is then placed 40 pixels from the left edge, where the scroll
    // range permits.
    const int x = static_cast<int>(m_geometry.xOf(bar.start));
    if (x < h->value() || x > h->value() + viewport()->width() - 40)
        h->setValue(x - 40);
}

void TimelineView::updateScrollBars()
{
    const int rows = m_layout ? static_cast<int>(m_layout->bars.size()) : 0;
    const int width = viewport()->width();
    const int areaHeight = std::max(0, viewport()->height() - kHeaderHeight);
    QScrollBar* h = horizontalScrollBar();
    h->setRange(0, std::max(0, m_geometry.contentWidth() - width));
    h->setPageStep(width);
    QScrollBar* v = verticalScrollBar();
    v->setRange(0, std::max(0, m_geometry.contentHeight(rows) - areaHeight));
    // A page is one row less than the height, so one row stays in view as a reference: 200 pixels
    // give a step of 180.
    v->setPageStep(std::max(kRowHeight, areaHeight - kRowHeight));
}

QPoint TimelineView::contentPoint(const QPoint& p) const
{
    // The header does not scroll vertically, so its height comes off before the offset is added: y
    // 50 with the bar at 100 gives 120, the top of row 6.
    return {p.x() + horizontalScrollBar()->value(), p.y() - kHeaderHeight + verticalScrollBar()->value()};
}

int TimelineView::barAtViewport(const QPoint& point) const
{
    // Rows scrolled up lie behind the header, and a point there must not hit them.
    if (!m_layout || point.y() < kHeaderHeight)
        return -1;
    const QPoint c = contentPoint(point);
    return barAt(*m_layout, m_geometry, c.x(), c.y());
}

void TimelineView::paintEvent(QPaintEvent*)
{
    QPainter p(viewport());
    const int w = viewport()->width();
    const int h = viewport()->height();
    p.fillRect(viewport()->rect(), Qt::white);
    // Reset before the early return, so that an empty view reports no painted rows instead of
    // those of an earlier paint.
    m_painted = {0, -1};
    if (!m_layout || m_layout->isEmpty())
        return;

    const TimelineGeometry& g = m_geometry;
    const int sx = horizontalScrollBar()->value();
    const int sy = verticalScrollBar()->value();
    const int rows = static_cast<int>(m_layout->bars.size());
    const auto [first, last] = g.visibleRows(sy, h - kHeaderHeight, rows);
    m_painted = {first, last};
    const auto rowTop = [&](int row) { return kHeaderHeight + row * kRowHeight - sy; };
    const auto xOf = [&](double year) { return g.xOf(year) - sx; };

    // The years in view, on the axis's steps.
    const int step = axisStep(g.pixelsPerYear);
    // Rounds the year at the left edge down to a multiple of step, but not below firstYear: with
    // step 10, 1873.4 gives 1870. The mark just left of the view is thus included, and its label
    // can still show in part.
    const int fromYear = std::max(g.firstYear, static_cast<int>(std::floor(g.yearAt(sx) / step)) * step);
    const int toYear = std::min(g.lastYear, static_cast<int>(std::ceil(g.yearAt(sx + w))));

    // Keeps rows that are partly scrolled out from drawing into the header. From here on the order
    // is the stacking: stripes, grid, shared span, today's line, then bars and names on top.
    p.setClipRect(0, kHeaderHeight, w, h - kHeaderHeight);
    for (int row = first; row <= last; ++row) {
        const QRect stripe(0, rowTop(row), w, kRowHeight);
        if (m_picked.contains(row))
            p.fillRect(stripe, kPickedRow);
        else if (row % 2)
            p.fillRect(stripe, kStripe);
    }
    p.setPen(kGrid);
    for (int year = fromYear; year <= toYear; year += step) {
        const int x = static_cast<int>(std::lround(xOf(year)));
        p.drawLine(x, kHeaderHeight, x, h);
    }

    // The span the two picked persons may have shared, and the part they surely did.
    if (m_picked.size() == 2) {
        const LifeSpan& a = m_layout->bars[m_picked[0]].span;
        const LifeSpan& b = m_layout->bars[m_picked[1]].span;
        const Meeting m = meetingOf(a, b);
        if (m.possibleDays > 0) {
            const double x1 = xOf(yearPosition(m.from));
            // The day after the last one is the right edge, so a span of a single day still has a
            // width. At low zoom that is far below a pixel, hence the minimum of 1.
            const double x2 = xOf(yearPosition(m.to + 1));
            p.fillRect(QRectF(x1, kHeaderHeight, std::max(1.0, x2 - x1), h), QColor(255, 200, 90, 60));
        }
        if (m.sureDays > 0) {
            // Both surely lived from the later of the two latest births to the earlier of the two
            // earliest ends. With births by day 100 and 250 and ends from day 900 and 700, that is
            // day 250 to 700, with the right edge at 701. The translucent fill lies over the first
            // one and so looks deeper.
            const double x1 = xOf(yearPosition(std::max(a.bornLast, b.bornLast)));
            const double x2 = xOf(yearPosition(std::min(a.endFirst, b.endFirst) + 1));
            p.fillRect(QRectF(x1, kHeaderHeight, std::max(1.0, x2 - x1), h), QColor(255, 160, 40, 70));
        }
    }

    // Today.
    {
        QPen pen(kToday, 1, Qt::DashLine);
        p.setPen(pen);
        const int x = static_cast<int>(std::lround(xOf(m_todayYear)));
        p.drawLine(x, kHeaderHeight, x, h);
    }

    const QFontMetrics fm(font());
    for (int row = first; row <= last; ++row) {
        const TimelineBar& bar = m_layout->bars[row];
        const double x1 = xOf(bar.start);
        // A very short life still gets a bar 2 pixels wide.
        const double x2 = std::max(xOf(bar.end), x1 + 2);
        const int y = rowTop(row);
        const QRectF rect(x1, y + 3, x2 - x1, kRowHeight - 6);
        // value() returns a default string when m_sexes is shorter than the bars, where indexing
        // would be out of range.
        const QColor fill = barColour(m_sexes.value(row));
        const QColor edge = fill.darker(150);
        if (x2 >= 0 && x1 <= w) {
            if (bar.span.living) {
                // Open to the right: the colour fades out at today.
                QLinearGradient fade(rect.topLeft(), rect.topRight());
                // The fade takes the last 18 pixels: a bar of 100 stays solid up to 0.82. At 18
                // pixels the formula would reach 0 and below that turn negative, which is no valid
                // gradient position, so bars up to 24 pixels use a fixed 0.3.
                const double solid = rect.width() > 24 ? 1.0 - 18.0 / rect.width() : 0.3;
                fade.setColorAt(0, fill);
                fade.setColorAt(solid, fill);
                QColor clear = fill;
                clear.setAlpha(40);
                fade.setColorAt(1, clear);
                p.fillRect(rect, fade);
            } else {
                p.fillRect(rect, fill);
            }
            // The pattern brush leaves the gaps between its lines unpainted, so the fill, faded or
            // not, shows through.
            if (bar.span.approximate)
                p.fillRect(rect, QBrush(edge, Qt::BDiagPattern));
            p.setPen(edge);
            // The right side is left out for the living, so the bar has no closing edge.
            if (bar.span.living) {
                p.drawLine(rect.topLeft(), rect.topRight());
                p.drawLine(rect.topLeft(), rect.bottomLeft());
                p.drawLine(rect.bottomLeft(), rect.bottomRight());
            } else {
                p.drawRect(rect);
            }
            if (m_picked.contains(row)) {
                p.setPen(QPen(kPickedOutline, 2));
                p.drawRect(rect.adjusted(-1, -1, 1, 1));
            }
        }
        // The name in its bar, or beside it, inside the plot.
        const LabelPlace place = barLabelPlace(x1, x2, fm.horizontalAdvance(bar.name), w);
        if (place.width > 0) {
            p.setPen(kText);
            p.drawText(QRect(place.x, y, place.width, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                       fm.elidedText(bar.name, Qt::ElideRight, place.width));
        }
    }

    // The axis.
    p.setClipping(false);
    const QRect header(0, 0, w, kHeaderHeight);
    p.fillRect(header, kHeaderFill);
    p.setPen(kGrid.darker(130));
    p.drawLine(0, kHeaderHeight - 1, w, kHeaderHeight - 1);
    // Short marks divide a step into fifths where that gives whole years, otherwise into halves:
    // 10 gives 2, 5 gives 1, 2 gives 1. A step of 1 gives 0, and the test below is essential, as a
    // loop advancing by 0 would never end.
    const int minor = step >= 5 && step % 5 == 0 ? step / 5 : (step % 2 == 0 ? step / 2 : 0);
    if (minor > 0)
        for (int year = fromYear; year <= toYear; year += minor) {
            const int x = static_cast<int>(std::lround(xOf(year)));
            p.drawLine(x, kHeaderHeight - 5, x, kHeaderHeight - 1);
        }
    p.setPen(kText);
    for (int year = fromYear; year <= toYear; year += step) {
        const int x = static_cast<int>(std::lround(xOf(year)));
        p.drawLine(x, kHeaderHeight - 10, x, kHeaderHeight - 1);
        const QString label = QString::number(year);
        const int tw = fm.horizontalAdvance(label);
        p.drawText(x - tw / 2, 4, tw, kHeaderHeight - 14, Qt::AlignCenter, label);
    }
}

void TimelineView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A fitted view takes the new fitting zoom. A zoom set by the user stays unless the wider
    // window now needs more: 6 pixels a year becomes 8 when the fitting zoom rises to 8.
    if (m_fitted)
        m_geometry.pixelsPerYear = std::min(minimumZoom(), kMaximumZoom);
    else
        m_geometry.pixelsPerYear = std::max(m_geometry.pixelsPerYear, std::min(minimumZoom(), kMaximumZoom));
    updateScrollBars();
}

void TimelineView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const int row = barAtViewport(event->position().toPoint());
        if (row >= 0)
            Q_EMIT barClicked(row);
    }
    QAbstractScrollArea::mousePressEvent(event);
}

void TimelineView::mouseMoveEvent(QMouseEvent* event)
{
    // Reaches here without a pressed button because the constructor turns on mouse tracking for
    // the viewport.
    const bool onBar = barAtViewport(event->position().toPoint()) >= 0;
    viewport()->setCursor(onBar ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QAbstractScrollArea::mouseMoveEvent(event);
}

void TimelineView::wheelEvent(QWheelEvent* event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        // A purely horizontal turn has a delta of 0 and must not count as zooming out; the event
        // is still accepted, so with Ctrl the wheel does not scroll.
        const int delta = event->angleDelta().y();
        if (delta != 0)
            setZoom(m_geometry.pixelsPerYear * (delta > 0 ? kZoomStep : 1 / kZoomStep),
                    static_cast<int>(event->position().x()));
        event->accept();
        return;
    }
    QAbstractScrollArea::wheelEvent(event);
}

void TimelineView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards plus is Shift with the equals key, so this zooms in without Shift as well.
    case Qt::Key_Equal: zoomIn(); return;
    case Qt::Key_Minus: zoomOut(); return;
    default: QAbstractScrollArea::keyPressEvent(event);
    }
}

bool TimelineView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The help event of the viewport carries viewport coordinates, as barAtViewport expects. A
        // row of 0 or more also means that m_layout is not null.
        const int row = barAtViewport(help->pos());
        if (row >= 0)
            QToolTip::showText(help->globalPos(), barTip(m_layout->bars[row]), viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TimelineView::scrollContentsBy(int, int)
{
    // Repaints everything instead of shifting pixels, since the header stays in place while the
    // rows move.
    viewport()->update();
}
