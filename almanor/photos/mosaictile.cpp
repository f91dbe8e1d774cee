/*
 * Draws one tile in one of three looks. The show methods store the look, set or drop the pixmap,
 * resize the tile and ask for a repaint; paintEvent then works from that stored state alone and
 * adds a dotted ring for the focus.
 */
#include "almanor/photos/mosaictile.h"

#include <QPainter>

namespace {

const QColor kDarkRed(128, 0, 0);

} // namespace

MosaicTile::MosaicTile(QWidget* parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
}

void MosaicTile::showReading(QSize size)
{
    m_look = Look::Reading;
    m_photo = QPixmap();
    resize(size);
    update();
}

void MosaicTile::showPhoto(const QImage& photo, QSize size)
{
    m_look = Look::Photo;
    m_photo = QPixmap::fromImage(photo);
    // A photo 200 pixels wide in a tile 100 wide gets the ratio 2. The inner qMax prevents a
    // division by zero, the outer one keeps the ratio from falling below 1.
    m_photo.setDevicePixelRatio(qMax<qreal>(1.0, static_cast<qreal>(photo.width()) / qMax(1, size.width())));
    resize(size);
    update();
}

void MosaicTile::showUnreadable(QSize size)
{
    m_look = Look::Unreadable;
    m_photo = QPixmap();
    resize(size);
    update();
}

void MosaicTile::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    switch (m_look) {
    case Look::Reading: p.fillRect(r, kDarkRed); break;
    case Look::Photo: p.drawPixmap(r, m_photo); break;
    case Look::Unreadable:
        p.setPen(QPen(kDarkRed, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1, 1, -1, -1));
        break;
    }
    if (hasFocus()) {
        p.setPen(QPen(Qt::white, 2, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
}
