#pragma once
// Small helpers every window of both programs uses: the busy pointer, control
// names, fonts, centring over the parent and the fixed colours of controls
// (the colours of the scheme come from WindowColours).
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The busy pointer (hourglass) for as long as the object lives, or until end().
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer() { end(); }
    void end();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    bool m_on = true;
};

// Takes away every busy pointer still shown: the normal arrow.
void restoreNormalPointer();

// Assistive technologies (screen readers) learn every top-level window as a
// window named by its title: a window that is a plain widget (the help
// window, the splash windows) would otherwise report a plain pane. Dialogs
// and main windows keep the toolkit's own account. Both programs install it
// once at their start; installing again changes nothing.
void installWindowAccessibility();

// Gives a widget its control name and returns it.
template <typename W> W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

// The name of element i of a control array: "Text4(0)", "znak(97)".
QString indexedName(const char* array, int i);

// Arial at a pixel size (Arial 9 is 12 px, 9.75 is 13 px, 11.25 is 15 px,
// 12 is 16 px at 96 dpi).
QFont arialFont(int pixelSize, bool bold = false, bool italic = false);

// Places a window over the middle of its parent window.
void centreOverParent(QWidget* window);

// The colour a text box is filled with (QPalette::Base).
void setBaseColor(QWidget* widget, const QColor& color);

// Gives a widget a background colour (it fills its area), or its captions a
// text colour (the colour passes on to child widgets without their own).
void applyBackground(QWidget* widget, const QColor& color);
void applyTextColor(QWidget* widget, const QColor& color);
