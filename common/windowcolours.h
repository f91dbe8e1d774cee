#pragma once
// The colour scheme on the windows of a program. A window declares which of
// its controls take which colour (setRole); the program sets its scheme
// (setScheme) at its start and again when the settings change, and every
// window, open now or opened later, shows it: a control takes its colours
// when it is declared, when it is first shown and whenever the scheme
// changes. A window showing colours of its own (a settings window shows a
// choice before it is stored) sets them with setWindowScheme.
#include "common/colourscheme.h"

class QWidget;

enum class ColourRole {
    None,       // keeps the colours it has
    Background, // fills its area with the background colour
    Caption,    // its caption, and those of its children, in the text colour
    Panel,      // both: frames, panels, labels, check boxes and options on the background
    Setting,    // a control of a settings window: a panel whose caption dims
                // while it is disabled; inside a frame the frame's own panel
                // shows through
};

class WindowColours {
public:
    // The scheme of every window without colours of its own.
    static void setScheme(const ColourScheme& scheme);
    // The colours of one window and its controls, whatever the program's scheme.
    static void setWindowScheme(QWidget* window, const ColourScheme& scheme);

    static void setRole(QWidget* control, ColourRole role);
    static ColourRole role(const QWidget* control);
};
