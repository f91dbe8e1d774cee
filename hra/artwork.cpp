/*
 * Renders the quiz's pictures from SVG resources into pixmaps of the size asked for; the icon is
 * built from several such renderings, so small sizes are drawn rather than scaled.
 */
#include "hra/artwork.h"

#include <QPainter>
#include <QSvgRenderer>

static void initHraResources()
{
    static const bool done = [] {
        Q_INIT_RESOURCE(hra);
        return true;
    }();
    Q_UNUSED(done);
}

QPixmap hraPicture(const QString& name, const QSize& size)
{
    initHraResources();
    QPixmap pixmap(size);
    // A new pixmap holds undefined pixels, so it is cleared before the drawing is laid over it.
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/hra/%1.svg").arg(name));
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon hraIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(hraPicture(QStringLiteral("hadolin"), QSize(side, side)));
    return icon;
}
