/*
 * Works out in twips how far a photo must shrink, then gives the label that size in whole pixels
 * and a pixmap rendered for the screen's pixel density.
 */
#include "common/fitphoto.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

QSizeF fitPhotoSize(QSizeF natural, double maxWidth, double maxHeight)
{
    const double w = natural.width();
    const double h = natural.height();
    if (w <= 0 || h <= 0 || maxWidth <= 0 || maxHeight <= 0)
        return {0, 0};
    // Landscape 400 x 300 in a box of 200 x 100: the width gives 2, which leaves a height of 150,
    // so the height decides with 3.
    double ratio = (h >= w) ? h / maxHeight : w / maxWidth;
    if (h / ratio > maxHeight)
        ratio = h / maxHeight;
    if (ratio < 1)
        ratio = 1;
    return {w / ratio, h / ratio};
}

void fitPhoto(QLabel* box, const QImage& photo, int maxWidth, int maxHeight)
{
    box->setEnabled(false);
    const QSizeF natural(pixelsToTwips(photo.width()), pixelsToTwips(photo.height()));
    const QSizeF fitted = fitPhotoSize(natural, maxWidth, maxHeight);
    const QSize pixels(qMax(1, twipsToPixels(fitted.width())), qMax(1, twipsToPixels(fitted.height())));
    box->resize(pixels);
    box->setScaledContents(true);
    box->setPixmap(QPixmap::fromImage(
        photo.scaled(pixels * box->devicePixelRatioF(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    box->setEnabled(true);
}
