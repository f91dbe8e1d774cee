/*
 * Draws an SVG picture into a pixmap of size times devicePixelRatio real pixels.
 */
#include "common/svgpixmap.h"

#include <QPainter>
#include <QSvgRenderer>

QPixmap svgPixmap(const QString& resourcePath, QSize size, qreal devicePixelRatio)
{
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(resourcePath);
    if (renderer.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
    }
    // Set after drawing, so the painter works in real pixels: 16x16 at ratio 2 is drawn as 32x32
    // and laid out as 16x16.
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
