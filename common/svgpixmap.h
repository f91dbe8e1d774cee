#pragma once
// An SVG picture of the resources drawn into a transparent pixmap of a
// logical size at a device pixel ratio, sharp on high-DPI screens. A
// picture that cannot be read gives the transparent pixmap.
#include <QPixmap>
#include <QSize>
#include <QString>

QPixmap svgPixmap(const QString& resourcePath, QSize size, qreal devicePixelRatio);
