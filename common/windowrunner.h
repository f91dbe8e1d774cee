#pragma once
// Runs the windows of the program one way for every window: a modal window
// in the toolkit's own loop, or in what a test puts in its place so that
// nothing blocks; the busy pointer around long work. The program makes one
// runner and hands it to the windows that open others.
#include <functional>

class QDialog;

class WindowRunner {
public:
    using ModalHandler = std::function<void(QDialog&)>;

    // Shows dialog modally; the caller discards it afterwards.
    void runModal(QDialog& dialog) const;
    // What runModal does instead of the toolkit's loop (nothing given: the loop).
    void setModalHandler(ModalHandler handler) { m_modal = std::move(handler); }

    // The busy pointer on (true) and off again (false), as a pair.
    static void busyPointer(bool on);

private:
    ModalHandler m_modal;
};
