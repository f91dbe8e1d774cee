#pragma once
// Stored colours: 0x00BBGGRR (red in the lowest byte), or a reference to a
// system colour (highest bit set, the colour's number in the low byte).
#include <QColor>
#include <QtGlobal>

class QPalette;
class QWidget;

inline constexpr qint32 kSystemButtonFace = static_cast<qint32>(0x8000000F);

// The colour a stored value stands for; system references take the
// application palette's matching colour.
QColor colorFromStored(qint64 value);
qint32 storedFromColor(const QColor& color);

// Gives a widget a background colour (it fills its area), or its captions a
// text colour (the colour passes on to child widgets without their own).
void applyBackground(QWidget* widget, const QColor& color);
void applyTextColor(QWidget* widget, const QColor& color);
