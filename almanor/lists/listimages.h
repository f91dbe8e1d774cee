#pragma once
// Pictures of the reference list windows: the decoration of each window and
// the flags of the Czech / Slovak choice.
#include <QPixmap>
#include <QSize>

class QLabel;
class QWidget;

enum class ListImage { Crown, Medal, Globe, Tiara, CzechFlag, SlovakFlag };

QPixmap listImage(ListImage image, QSize size);
// A label showing a small flag.
QLabel* listFlagLabel(QWidget* parent, const QString& objectName, ListImage flag);
