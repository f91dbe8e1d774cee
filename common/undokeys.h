#pragma once
// Ctrl+Z and Ctrl+Y in a one-line text box that has nothing of its own to
// undo or redo go on to the window's commands ("Vrátit zpět", "Znovu"): a
// box takes them only while they undo or redo its own typing.
class QLineEdit;

void passUndoKeysWhenIdle(QLineEdit* box);
