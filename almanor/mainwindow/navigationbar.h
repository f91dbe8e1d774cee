#pragma once
// The six buttons that move through the result list (ComPrvni, Com_vzad10,
// Com_vzad, Com_vpred, Com_vpred10, ComPosledni). The main window shows them
// in its frame Picture16, following the navigation; the magnifier below its
// record view, with button states of its own. Both report which button was
// pressed.
#include <QFrame>
#include <array>

#include "almanor/search/navbuttons.h"

class Navigation;
class QToolButton;

class NavigationBar : public QFrame {
    Q_OBJECT
public:
    // button: the size of one button, step: from one to the next, icon: its picture.
    NavigationBar(QSize button, int step, QSize icon, QWidget* parent);

    NavButtons buttons() const;
    void setButtons(const NavButtons& buttons);
    QToolButton* button(NavButton b) const { return m_buttons[static_cast<size_t>(b)]; }
    // Shows the navigation's buttons, and itself while the navigation shows the bar.
    void follow(const Navigation& navigation);

Q_SIGNALS:
    void pressed(NavButton button);

private:
    std::array<QToolButton*, 6> m_buttons{};
};
