/*
 * Works out the printable area and the content's body once, in the constructor, from the device's
 * resolution and page layout, and draws the footer into the strip kept free below the body.
 * Callers lay their content out within body() and then call drawFooter for each page.
 */
#include "almanor/printing/pageframe.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include "almanor/search/calendar.h"

namespace {

const QMarginsF kMargins(20, 15, 20, 12); // millimetres: left, top, right, bottom
constexpr qreal kFooterHeight = 9;        // millimetres, its rule included
constexpr qreal kFooterPoints = 8;

} // namespace

PageFrame::PageFrame(QPagedPaintDevice& device)
    : m_device(device)
{
    // Must come before the page layout is read below, as the printable rectangle depends on the
    // margins.
    device.setPageMargins(kMargins, QPageLayout::Millimeter);
    m_dpi = device.logicalDpiY();
    const QRect paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    // Starts at 0,0 because a painter on the device has its origin at the corner of the printable
    // area, not of the paper.
    m_page = QRectF(0, 0, paint.width(), paint.height());
    m_body = m_page.adjusted(0, 0, 0, -fromMillimetres(kFooterHeight));
}

QFont PageFrame::font(qreal points, bool bold, bool italic)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QString PageFrame::pageNumberText(int page, int pages)
{
    return QStringLiteral("Strana %1 z %2").arg(page).arg(pages);
}

void PageFrame::drawFooter(QPainter& painter, const PrintFooter& footer, int page, int pages) const
{
    painter.save();
    const QFont f = font(kFooterPoints);
    painter.setFont(f);
    const QFontMetricsF metrics(f, &m_device);
    // The rule lies 1.5 mm above the footer's single line of text, which rests on the bottom of
    // the printable area.
    const qreal rule = m_page.bottom() - metrics.height() - fromMillimetres(1.5);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), fromPoints(0.5)));
    painter.drawLine(QPointF(m_page.left(), rule), QPointF(m_page.right(), rule));
    painter.setPen(QColor(0x40, 0x40, 0x40));
    const QRectF line(m_page.left(), m_page.bottom() - metrics.height(), m_page.width(), metrics.height());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, footer.source);
    // A date without a year is left out; the source and the page number still stand.
    if (footer.printed.year > 0)
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, czechLongDate(footer.printed));
    painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter, pageNumberText(page, pages));
    painter.restore();
}
