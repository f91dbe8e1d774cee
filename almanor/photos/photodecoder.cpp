/*
 * Reads a photo at the size its rule gives, times the pixel ratio. The size is taken before any
 * pixels are decoded, so the reader can shrink while it reads; a final scaling makes up what is
 * left. A failure returns before out is filled.
 */
#include "almanor/photos/photodecoder.h"

#include <QImageReader>
#include <cmath>

DecodedPhoto decodePhoto(const QString& path, PhotoSizeRule rule, qreal pixelRatio)
{
    DecodedPhoto out;
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        return out;
    // A photo taken sideways is stored across and turned by its EXIF tag.
    const bool across = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    // A photo stored 4000 x 3000 and turned a quarter counts as 3000 x 4000 for the rule and the
    // caller.
    const QSize natural = across ? stored.transposed() : stored;
    const QSize shown = rule ? rule(natural) : natural;
    if (shown.isEmpty())
        return out;
    const qreal ratio = pixelRatio > 0 ? pixelRatio : 1.0;
    // 100 x 75 at ratio 1.5 gives 150 x 113; a side never drops to 0.
    const QSize target(qMax(1, static_cast<int>(std::lround(shown.width() * ratio))),
                       qMax(1, static_cast<int>(std::lround(shown.height() * ratio))));
    // The scaled size applies to the picture as stored, before it is turned.
    if (target.width() < natural.width() || target.height() < natural.height())
        reader.setScaledSize(across ? target.transposed() : target);
    QImage image = reader.read();
    if (image.isNull())
        return out;
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (image.format() != QImage::Format_RGB32 && !image.hasAlphaChannel())
        image = image.convertToFormat(QImage::Format_RGB32);
    out.natural = natural;
    out.image = std::move(image);
    return out;
}
