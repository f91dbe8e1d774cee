/*
 * Small operations on the application's pointer and on single widgets. The pointer functions work
 * on Qt's stack of override cursors, where each set needs one restore. The colour functions copy a
 * widget's palette, change one role and set it back, so its other colours stay.
 */
#include "common/windowhelpers.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPalette>
#include <QWidget>
#include <utility>

BusyPointer::BusyPointer()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void BusyPointer::end()
{
    // end() may run twice, by hand and from the destructor; the flag keeps the second run from
    // restoring a pointer set by someone else.
    if (m_on)
        QApplication::restoreOverrideCursor();
    m_on = false;
}

void restoreNormalPointer()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

namespace {

// Top-level windows that are neither dialogs nor main windows.
QAccessibleInterface* plainWindowAccessibility(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Null means that this factory declines and Qt goes on to its other factories.
    if (!widget || qobject_cast<QDialog*>(widget) || qobject_cast<QMainWindow*>(widget))
        return nullptr;
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::SplashScreen: return new QAccessibleWidget(widget, QAccessible::Window);
    default: return nullptr;
    }
}

} // namespace

void installWindowAccessibility()
{
    static bool installed = false;
    if (!std::exchange(installed, true))
        QAccessible::installFactory(&plainWindowAccessibility);
}

QString indexedName(const char* array, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i);
}

QFont arialFont(int pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

void setBaseColor(QWidget* widget, const QColor& color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Base, color);
    widget->setPalette(pal);
}

void centreOverParent(QWidget* window)
{
    // A 200x100 window over a parent at 100,100 of size 400x300: 299,249 minus 99,49 moves it to
    // 200,200. Without a parent it stays where it is.
    if (const QWidget* parent = window->parentWidget())
        window->move(parent->geometry().center() - window->rect().center());
}

void applyBackground(QWidget* widget, const QColor& color)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, color);
    widget->setPalette(pal);
    // Without this a child widget would not fill its area with the Window colour.
    widget->setAutoFillBackground(true);
}

void applyTextColor(QWidget* widget, const QColor& color)
{
    QPalette pal = widget->palette();
    // Captions only: labels, frame titles, check-box and option captions draw
    // with WindowText. Text and ButtonText stay, so value boxes and buttons
    // inside a frame keep their own colours.
    pal.setColor(QPalette::WindowText, color);
    widget->setPalette(pal);
}
