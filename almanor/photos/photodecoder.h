#pragma once
// Reading a photo file at the size it is shown: the header gives the natural
// size (EXIF orientation applied), a rule gives the size to draw, and the
// decoder scales while it reads (a JPEG is decoded at a fraction of its size
// and never at full size when it is shown small). Safe on any thread.
#include <QImage>
#include <QSize>
#include <QString>

// What a photo is drawn at, in logical pixels, for its natural size in pixels.
using PhotoSizeRule = QSize (*)(QSize naturalPixels);

struct DecodedPhoto {
    QSize natural; // pixels of the file, turned upright; empty when unreadable
    QImage image;  // at the rule's size times the pixel ratio; null when unreadable
    bool ok() const { return !image.isNull(); }
};

// Reads the photo at path. A missing, damaged or unsupported file gives an
// empty result; nothing is reported.
DecodedPhoto decodePhoto(const QString& path, PhotoSizeRule rule, qreal pixelRatio = 1.0);
