/*
 * Computes the size of a mosaic tile: pixels become twips, tileSize shrinks them to the limits,
 * and roundedPixels turns the result back into whole pixels.
 */
#include "almanor/photos/tilesize.h"

#include <cmath>

#include "common/twips.h"

QSize roundedPixels(QSizeF twips)
{
    if (twips.isEmpty())
        return {};
    return {qMax(1, twipsToPixels(twips.width())), qMax(1, twipsToPixels(twips.height()))};
}

QSizeF twipsOf(QSize pixels)
{
    return {static_cast<double>(pixelsToTwips(pixels.width())), static_cast<double>(pixelsToTwips(pixels.height()))};
}

QSizeF tileSize(QSizeF naturalTwips)
{
    const double w = naturalTwips.width();
    const double h = naturalTwips.height();
    // Written as a negation so that a NaN is turned away as well.
    if (!(w > 0) || !(h > 0))
        return {};
    // Whole numbers round halves to the even neighbour.
    const auto whole = [](double v) { return std::nearbyint(v); };
    double divisor = h / 1200;
    if (divisor < 1)
        divisor = 1;
    // For 3300 x 4350 twips the divisor starts at 3.625, where the width is 910.3; one step to
    // 3.725 gives about 885.9 x 1168.
    while (w / divisor > 910 || whole(h / divisor) > 1200)
        divisor += 0.1;
    return {w / divisor, whole(h / divisor)};
}

QSize tilePixels(QSize naturalPixels)
{
    return roundedPixels(tileSize(twipsOf(naturalPixels)));
}

QSize usualTilePixels()
{
    return tilePixels(QSize(220, 290));
}
