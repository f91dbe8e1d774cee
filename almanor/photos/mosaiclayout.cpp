#include "almanor/photos/mosaiclayout.h"

#include <QtGlobal>

MosaicLayout::MosaicLayout(QSize innerTwips)
    : m_inner(innerTwips)
{
    // Tile k (k >= 1) stands at kLeft + k * kStepX when that is at most the
    // inner width minus kStepX; row j (j >= 1) at kTop + j * kStepY when it
    // ends (kStepY further down) at or above the top of the bar.
    const int spareWidth = m_inner.width() - kStepX - kLeft;
    m_columns = 1 + (spareWidth > 0 ? spareWidth / kStepX : 0);
    const int spareHeight = barTop() - kTop - kStepY;
    m_rows = 1 + (spareHeight > 0 ? spareHeight / kStepY : 0);
}

QPoint MosaicLayout::slot(int i) const
{
    const int column = i % m_columns;
    const int row = i / m_columns;
    return {kLeft + column * kStepX, kTop + row * kStepY};
}
