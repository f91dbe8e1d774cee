#pragma once
// The sizes a photo takes in the photo windows. Natural sizes in pixels of
// the file (its EXIF orientation applied); the rules work in twips, as the
// windows are laid out (15 twips are one logical pixel).
#include <QSize>
#include <QSizeF>

// The tile of the mosaic (ObrazkyVelikost): with W and H the photo's size in
// twips, the divisor starts at H / 1200 (1 when smaller: never enlarged) and
// grows by 0.1 while W / divisor exceeds 910 or H / divisor, rounded, exceeds
// 1200. The tile is W / divisor by H / divisor rounded. Empty for an empty size.
QSizeF tileSize(QSizeF naturalTwips);

// The tile of a photo of naturalPixels in logical pixels (at least 1 x 1;
// empty for an empty size).
QSize tilePixels(QSize naturalPixels);

// Twips to whole logical pixels, at least 1 x 1; empty for an empty size.
QSize roundedPixels(QSizeF twips);
QSizeF twipsOf(QSize pixels);

// The tile of the usual photo of 220 x 290 pixels: the placeholder's size
// while a tile's photo is read.
QSize usualTilePixels();
