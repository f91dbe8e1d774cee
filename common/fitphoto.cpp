/*
 * Converts the photo's pixel size to twips, fits it within the maximum and gives the label that
 * size.
 */
#include "common/fitphoto.h"

#include <QImage>
#include <QLabel>
#include <QPixmap>

void fitPhoto(QLabel* box, const QImage& photo, int maxWidth, int maxHeight)
{
    box->setEnabled(false);
    const QSizeF natural(pixelsToTwips(photo.width()), pixelsToTwips(photo.height()));
    const QSizeF fitted = fitPhotoSize(natural, maxWidth, maxHeight);
    // A very narrow photo could round to zero pixels, so each side keeps at least one.
    const QSize pixels(qMax(1, twipsToPixels(fitted.width())), qMax(1, twipsToPixels(fitted.height())));
    box->resize(pixels);
    box->setScaledContents(true);
    box->setPixmap(QPixmap::fromImage(
        photo.scaled(pixels * box->devicePixelRatioF(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    box->setEnabled(true);
}
