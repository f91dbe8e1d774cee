#pragma once
// Every window of both programs fits the screen it opens on, also a small
// screen or one at a high scale factor:
// - a window that fits is only kept inside the screen's available area;
// - a resizable window is made no larger than that area;
// - a window that cannot shrink so far (a fixed-size window, or one whose
//   controls need more room) shows its content in a scroll area; the row of
//   buttons along its bottom edge stays below the scroll area, always in
//   view.
// The room counts the frame a window manager puts around a window.
#include <QMargins>
#include <QRect>

class QWidget;

// The frame assumed around a window that has no frame yet.
inline constexpr QMargins kAssumedWindowFrame{8, 32, 8, 8};

// The available area of the screen a window opens on (its own, its
// parent's or the primary screen).
QRect availableScreenArea(const QWidget* window);

// A laid-out window first gives up height from its largest list or text
// box, which scroll their own lines. A resizable window that places its
// controls by its size whenever it is resized says so with the dynamic
// property "placesItsControls": it only shrinks.
// Fits a top-level window into an available screen area (see above).
// A window that needed the scroll area has the dynamic property
// "scrolledToFit" set.
void fitWindowIntoArea(QWidget* window, const QRect& available);

// Fits every top-level window of the program at its first showing into
// the available area of its screen. Installed once at the program's start;
// installing again changes nothing.
void installWindowFitting();
