#pragma once
// Enter, Esc and the access keys in the windows of both programs, as a user
// of any desktop expects them:
// - Enter presses the focused button; with the focus in a text box, a list
//   or a check box it presses the window's default button (where it has
//   one). A control that uses Enter itself (a multi-line text box, a list
//   whose Enter does what its double click does) keeps it.
// - Esc presses the window's cancel button while that can be pressed, and
//   otherwise closes the window as its "Zpět" or "Zavřít" does.
// - An access key that two controls of one window share presses the one the
//   user sees first, instead of only moving the focus between them.
#include <QList>
#include <functional>

class QAbstractButton;
class QToolButton;
class QAbstractItemView;
class QObject;
class QWidget;

struct WindowKeys {
    // Enter with the focus off the buttons; none: Enter there does nothing
    // more than the control itself does.
    QAbstractButton* defaultButton = nullptr;
    // Esc while it is enabled and, when given, while cancelApplies holds.
    QAbstractButton* cancelButton = nullptr;
    std::function<bool()> cancelApplies = {};
    // Esc otherwise ("Zpět", "Zavřít"); none: the window closes (a dialog
    // is rejected), unless escapeCloses is false (a program's main window).
    QAbstractButton* closeButton = nullptr;
    bool escapeCloses = true;
};

// Gives a window (a dialog, a main window or a plain window) these keys.
// The default button is also shown as the default one. Keys given later
// come first: a window with a part that has its own cancel button (and no
// close button and escapeCloses false there) passes Esc on while the part
// does not apply.
void installWindowKeys(QWidget* window, const WindowKeys& keys);

// Enter on a line of the list does what a double click on it does.
void enterLikeDoubleClick(QAbstractItemView* list);

// The access key of a button that other controls of its window share (the
// menu bar's menus included) presses this button whenever it is shown and
// enabled; otherwise the key goes on to the others as before.
void preferAccessKey(QAbstractButton* button, const QList<QObject*>& rivals);

// A flat picture button (an auto-raised tool button, which shows no focus
// of its own) stands raised while it has the focus, so the keyboard's place
// can be seen.
void raiseWhileFocused(QToolButton* button);
