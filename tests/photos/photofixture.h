#pragma once
// Photos for the tests of the photo windows: JPEG files written into the
// Pictures folder of a test's program folder, and damaged ones.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSize>
#include <QString>

#include "almanor/photos/mosaicmemory.h"
#include "almanor/photos/thumbnailloader.h"
#include "tests/search/searchfixture.h"

// A JPEG of size in the colour given, with a dark band at its top so that
// its orientation can be seen; transformation is stored as its EXIF tag.
inline bool writeJpeg(const QString& path, QSize size, const QColor& color = QColor(200, 160, 120),
                      QImageIOHandler::Transformations transformation = QImageIOHandler::TransformationNone)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QPainter(&image).fillRect(0, 0, size.width(), qMax(1, size.height() / 5), Qt::black);
    QImageWriter writer(path, "jpg");
    writer.setTransformation(transformation);
    writer.setQuality(90);
    return writer.write(image);
}

// Bytes that only look like a photo by their name.
inline void writeDamaged(const QString& path)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArrayLiteral("\xFF\xD8\xFF\xE0 this is no photo at all"));
}

struct PhotoFixture : SearchFixture {
    // What the program keeps for its photo windows beside its services.
    MosaicMemory mosaicMemory;
    ThumbnailLoader thumbnails;

    QString picture(const QString& name) const { return QDir(folder.picturesFolder()).filePath(name); }
    void photo(const QString& name, QSize size = {220, 290}, const QColor& color = QColor(200, 160, 120))
    {
        writeJpeg(picture(name), size, color);
    }
};
