#pragma once
// The size a photo takes in a picture box: scaled down to a maximum size,
// never enlarged. Sizes in twips (1/1440 inch; 15 twips are one pixel at
// 96 dpi). No widgets: the print of a person takes the same size.
#include <QSizeF>

// The photo box of the main window's record view, in twips.
inline constexpr int kRecordPhotoMaxWidth = 3350;
inline constexpr int kRecordPhotoMaxHeight = 4350;

// The size a photo of the given natural size takes in a box of at most
// maxWidth x maxHeight. A portrait or square photo is scaled by its height,
// a landscape one by its width unless that leaves it too high. The width of
// a portrait or square photo is not limited.
QSizeF fitPhotoSize(QSizeF natural, double maxWidth, double maxHeight);
