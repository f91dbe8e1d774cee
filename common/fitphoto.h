#pragma once
// Fitting a photo into a picture box: scaled down to a maximum size, never
// enlarged. Sizes in twips (1/1440 inch; 15 twips are one pixel at 96 dpi).
#include <QSize>
#include <QSizeF>

#include "common/twips.h"

class QLabel;
class QImage;

// The size a photo of the given natural size takes in a box of at most
// maxWidth x maxHeight. A portrait or square photo is scaled by its height,
// a landscape one by its width unless that leaves it too high. The width of
// a portrait or square photo is not limited.
QSizeF fitPhotoSize(QSizeF natural, double maxWidth, double maxHeight);

// Resizes the box to the fitted size of the photo and shows the photo
// stretched over the whole box. maxWidth and maxHeight in twips.
void fitPhoto(QLabel* box, const QImage& photo, int maxWidth, int maxHeight);
