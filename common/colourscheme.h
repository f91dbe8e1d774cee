#pragma once
// The colours of a program's windows: the background of the windows and of
// what lies on it, and the colour of the captions on that background. Made
// from the two stored values (0x00BBGGRR or a system colour reference).
#include <QColor>
#include <QtGlobal>

struct ColourScheme {
    QColor background;
    QColor text;

    static ColourScheme fromStored(qint64 background, qint64 text);

    // Captions that cannot be chosen: a shade between the two colours.
    QColor dimmedText() const;

    bool operator==(const ColourScheme& other) const = default;
};
