#pragma once
// The six buttons that move through the result list (ComPrvni, Com_vzad10,
// Com_vzad, Com_vpred, Com_vpred10, ComPosledni). The main window shows them
// in its frame Picture16, the magnifier below its record view; both mirror a
// NavButtons value and report which button was pressed.
#include <QFrame>
#include <array>

#include "search/navigation.h"

class QToolButton;

class NavigationBar : public QFrame {
    Q_OBJECT
public:
    // button: the size of one button, step: from one to the next, icon: its picture.
    NavigationBar(QSize button, int step, QSize icon, QWidget* parent);

    NavButtons buttons() const;
    void setButtons(const NavButtons& buttons);
    QToolButton* button(NavButton b) const { return m_buttons[static_cast<size_t>(b)]; }

Q_SIGNALS:
    void pressed(NavButton button);

private:
    std::array<QToolButton*, 6> m_buttons{};
};
