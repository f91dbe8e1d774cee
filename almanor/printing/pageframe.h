#pragma once
// The frame of every printed page: its margins on the device, the area the
// content takes above the footer, the fonts at the device's resolution, and
// the footer with the source, the day of the print and "Strana 1 z 2".
// Lengths are in the device's pixels, the coordinates of a painter on it.
#include <QFont>
#include <QRectF>
#include <QString>

#include "almanor/printing/printfooter.h"

class QPagedPaintDevice;
class QPainter;

class PageFrame {
public:
    // Sets the margins of the pages on the device; its page size and
    // orientation stay as they are.
    explicit PageFrame(QPagedPaintDevice& device);

    QPagedPaintDevice& device() const { return m_device; }
    qreal fromPoints(qreal points) const { return points * m_dpi / 72.0; }
    qreal fromMillimetres(qreal mm) const { return mm * m_dpi / 25.4; }
    // A length given in pixels of 96 per inch (the screen's, 15 twips each).
    qreal fromScreenPixels(qreal pixels) const { return pixels * m_dpi / 96.0; }
    // The content's area of a page, above the footer.
    QRectF body() const { return m_body; }

    // The typeface of the print in a size (points).
    static QFont font(qreal points, bool bold = false, bool italic = false);

    void drawFooter(QPainter& painter, const PrintFooter& footer, int page, int pages) const;
    static QString pageNumberText(int page, int pages); // "Strana 1 z 2"

private:
    QPagedPaintDevice& m_device;
    qreal m_dpi = 72;
    QRectF m_page; // the printable area
    QRectF m_body;
};
