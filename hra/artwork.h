#pragma once
// The quiz's pictures, drawn from the SVG files of its resources.
#include <QIcon>
#include <QPixmap>
#include <QString>

// A picture of the resources ("splash", "about", "hadolin") at the given size.
QPixmap hraPicture(const QString& name, const QSize& size);
// The program's icon.
QIcon hraIcon();
