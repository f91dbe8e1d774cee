/*
 * Sets up a row of six buttons, passes each click on as pressed with that button's identity, and
 * carries the enabled states in and out as one NavButtons value. After follow, the navigation's
 * changed signal drives both the states and the visibility.
 */
#include "almanor/mainwindow/navigationbar.h"

#include <QToolButton>

#include "almanor/mainwindow/artwork.h"
#include "almanor/search/navigation.h"

NavigationBar::NavigationBar(QSize button, int step, QSize icon, QWidget* parent)
    : QFrame(parent)
{
    std::array<QToolButton**, 6> targets;
    for (size_t i = 0; i < 6; ++i)
        targets[i] = &m_buttons[i];
    Artwork::navigationButtons(this, targets, QPoint(4, 3), button, step, icon);
    // Four pixels are left on both sides and three above and below the buttons.
    resize(8 + 5 * step + button.width(), 6 + button.height());
    for (NavButton b : kNavButtons)
        connect(this->button(b), &QToolButton::clicked, this, [this, b] { Q_EMIT pressed(b); });
}

NavButtons NavigationBar::buttons() const
{
    NavButtons state;
    for (NavButton b : kNavButtons)
        state[b] = button(b)->isEnabled();
    return state;
}

void NavigationBar::setButtons(const NavButtons& state)
{
    for (NavButton b : kNavButtons)
        button(b)->setEnabled(state[b]);
}

void NavigationBar::follow(const Navigation& navigation)
{
    const auto show = [this, &navigation] {
        setButtons(navigation.buttons());
        setVisible(navigation.barShown());
    };
    connect(&navigation, &Navigation::changed, this, show);
    // Run once at once, since changed reports only later changes.
    show();
}
