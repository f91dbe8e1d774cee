#pragma once
// The pictures of the main program: vector drawings kept as resources,
// rendered crisp at the screen's pixel ratio.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <array>

class QToolButton;
class QWidget;

namespace Artwork {

// ":/almanor/<name>.svg" rendered at the logical size.
QPixmap picture(const QString& name, QSize size, qreal devicePixelRatio = 0);
QIcon icon(const QString& name, QSize size);

// The picture of one alphabet button: the letter group on a tile.
QPixmap letterTile(const QString& letters, QSize size, qreal devicePixelRatio = 0);

// The program's own icon.
QIcon programIcon();

// The six navigation buttons (first, back 10, back, forward, forward 10,
// last) with their names, arrows and tooltips, disabled, in one row from
// origin; each is stored through its target.
void navigationButtons(QWidget* parent, const std::array<QToolButton**, 6>& targets, QPoint origin, QSize button,
                       int step, QSize iconSize);

} // namespace Artwork
