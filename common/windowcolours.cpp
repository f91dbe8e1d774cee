/*
 * Stores a control's colour role, and a window's own scheme, as dynamic properties on the widgets,
 * and keeps the program's scheme in one event filter on the application. A role set, a scheme
 * changed or a control polished ends in paintDeclared, which reads the role, finds the scheme
 * through schemeOf and recolours the palette. A control without a role is left alone, and so is
 * one for which no scheme is set yet.
 */
#include "common/windowcolours.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QPalette>
#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <optional>

namespace {

const char* const kRoleProperty = "colourRole";
const char* const kWindowSchemeProperty = "colourScheme";

void paint(QWidget* control, ColourRole role, const ColourScheme& scheme)
{
    QPalette pal = control->palette();
    switch (role) {
    case ColourRole::None: return;
    case ColourRole::Background: pal.setColor(QPalette::Window, scheme.background); break;
    case ColourRole::Caption: pal.setColor(QPalette::WindowText, scheme.text); break;
    case ColourRole::Panel:
    case ColourRole::Setting:
        pal.setColor(QPalette::Window, scheme.background);
        pal.setColor(QPalette::WindowText, scheme.text);
        // Check boxes and options would fill with the button colour.
        control->setBackgroundRole(QPalette::Window);
        break;
    }
    // Must follow the switch: setColor without a group sets WindowText for all groups, the
    // disabled one included, and would undo the dimming.
    if (role == ColourRole::Setting)
        pal.setColor(QPalette::Disabled, QPalette::WindowText, scheme.dimmedText());
    control->setPalette(pal);
    if (role != ColourRole::Caption)
        control->setAutoFillBackground(role != ColourRole::Setting
                                       || !qobject_cast<QGroupBox*>(control->parentWidget()));
}

// Holds the program's scheme and watches the whole application: a control
// takes its colours again when it is first shown, so one declared before it
// went into its window shows the window's colours.
class SchemeApplier final : public QObject {
public:
    explicit SchemeApplier(const ColourScheme& scheme)
        : QObject(qApp)
        , scheme(scheme)
    {
        qApp->installEventFilter(this);
    }

    ColourScheme scheme;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The application owns the filter and deletes it; the QPointer then turns null, so the next
// setScheme makes a new one.
QPointer<SchemeApplier>& applier()
{
    static QPointer<SchemeApplier> instance;
    return instance;
}

std::optional<ColourScheme> schemeOf(const QWidget* control)
{
    const QVariant own = control->window()->property(kWindowSchemeProperty);
    if (own.isValid())
        return own.value<ColourScheme>();
    if (applier())
        return applier()->scheme;
    return std::nullopt;
}

void paintDeclared(QWidget* control)
{
    const ColourRole role = WindowColours::role(control);
    if (role == ColourRole::None)
        return;
    if (const std::optional<ColourScheme> scheme = schemeOf(control))
        paint(control, role, *scheme);
}

bool SchemeApplier::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Polish && watched->isWidgetType())
        paintDeclared(static_cast<QWidget*>(watched));
    // False passes the event on, so the widget still does its own polishing.
    return false;
}

} // namespace

void WindowColours::setScheme(const ColourScheme& scheme)
{
    if (applier())
        applier()->scheme = scheme;
    else
        applier() = new SchemeApplier(scheme);
    // The new scheme must be stored by now, since painting reads it back through schemeOf; windows
    // with a scheme of their own get theirs again.
    for (QWidget* control : QApplication::allWidgets())
        paintDeclared(control);
}

void WindowColours::setWindowScheme(QWidget* window, const ColourScheme& scheme)
{
    window->setProperty(kWindowSchemeProperty, QVariant::fromValue(scheme));
    paintDeclared(window);
    // findChildren also returns the controls of dialogs parented to this window; their window() is
    // the dialog, so they are skipped.
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->window() == window)
            paintDeclared(control);
}

void WindowColours::setRole(QWidget* control, ColourRole role)
{
    control->setProperty(kRoleProperty, static_cast<int>(role));
    paintDeclared(control);
}

ColourRole WindowColours::role(const QWidget* control)
{
    const QVariant role = control->property(kRoleProperty);
    return role.isValid() ? static_cast<ColourRole>(role.toInt()) : ColourRole::None;
}
