#pragma once
// Stored colours: 0x00BBGGRR (red in the lowest byte), or a reference to a
// system colour (highest bit set, the colour's number in the low byte).
#include <QColor>
#include <QtGlobal>

inline constexpr qint32 kSystemButtonFace = static_cast<qint32>(0x8000000F);

// The colour a stored value stands for; system references take the
// application palette's matching colour.
QColor colorFromStored(qint64 value);
qint32 storedFromColor(const QColor& color);
