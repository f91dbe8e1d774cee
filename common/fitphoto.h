#pragma once
// Fitting a photo into a picture box: scaled down to a maximum size, never
// enlarged. Sizes in twips (1/1440 inch; 15 twips are one pixel at 96 dpi).
#include <QSize>
#include <QSizeF>

#include "common/photosize.h"
#include "common/twips.h"

class QLabel;
class QImage;

// Resizes the box to the fitted size of the photo and shows the photo
// stretched over the whole box. maxWidth and maxHeight in twips.
void fitPhoto(QLabel* box, const QImage& photo, int maxWidth, int maxHeight);
