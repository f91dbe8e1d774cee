/*
 * Builds the window colours from stored values; dimmed captions take each channel's midpoint, so 0
 * and 255 give 127.
 */
#include "common/colourscheme.h"

#include "common/colors.h"

ColourScheme ColourScheme::fromStored(qint64 background, qint64 text)
{
    return {colorFromStored(background), colorFromStored(text)};
}

QColor ColourScheme::dimmedText() const
{
    return QColor((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                  (text.blue() + background.blue()) / 2);
}
