/*
 * Divides both sides of a photo by one ratio, never below 1: 3000 x 6000 in 3350 x 4350 gives 2175
 * x 4350.
 */
#include "common/photosize.h"

QSizeF fitPhotoSize(QSizeF natural, double maxWidth, double maxHeight)
{
    const double w = natural.width();
    const double h = natural.height();
    if (w <= 0 || h <= 0 || maxWidth <= 0 || maxHeight <= 0)
        return {0, 0};
    double ratio = (h >= w) ? h / maxHeight : w / maxWidth;
    if (h / ratio > maxHeight)
        ratio = h / maxHeight;
    if (ratio < 1)
        ratio = 1;
    return {w / ratio, h / ratio};
}
