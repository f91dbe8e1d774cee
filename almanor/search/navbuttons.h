#pragma once
// The six navigation buttons that move through the result list, and the
// rules by which each press moves the position and enables the buttons.
// The navigation keeps the states of the main window's buttons, the
// magnifier keeps its own; the widgets only mirror a NavButtons value.
#include <QString>
#include <QStringView>
#include <array>
#include <initializer_list>

enum class NavButton : int { ComPrvni, Com_vzad10, Com_vzad, Com_vpred, Com_vpred10, ComPosledni };

inline constexpr std::array<NavButton, 6> kNavButtons{NavButton::ComPrvni,    NavButton::Com_vzad10,
                                                      NavButton::Com_vzad,    NavButton::Com_vpred,
                                                      NavButton::Com_vpred10, NavButton::ComPosledni};

// The control name of a button ("ComPrvni") and its tooltip ("První položka").
QString navButtonName(NavButton b);
QString navButtonTip(NavButton b);

// Enabled state of the six buttons.
struct NavButtons {
    std::array<bool, 6> enabled{};

    bool operator[](NavButton b) const { return enabled[static_cast<size_t>(b)]; }
    bool& operator[](NavButton b) { return enabled[static_cast<size_t>(b)]; }
    void set(std::initializer_list<NavButton> buttons, bool on)
    {
        for (NavButton b : buttons)
            (*this)[b] = on;
    }
    friend bool operator==(const NavButtons&, const NavButtons&) = default;
};

// A press of one of the six buttons at position p of c results: changes the
// buttons and returns the new position.
int pressNavButton(NavButtons& buttons, NavButton pressed, int p, int c);

// The number typed in the go-to box: its leading digits, 0 when there are
// none, at most 32000.
int goToNumber(QStringView text);

// The go-to button with the box's text: changes the buttons and returns the
// new position, limited to 1..c.
int goToPosition(NavButtons& buttons, QStringView text, int c);

// Installing a result set of c entries enables the forward buttons; says
// which panels it shows.
struct InstallPanels {
    bool navigationBar = false; // the six buttons (c > 1)
    bool goToPanel = false;     // the go-to box (c > 100)
};
InstallPanels installResultButtons(NavButtons& buttons, int c);

// Characters the go-to box accepts: digits, control characters, Backspace.
bool goToBoxAccepts(QChar ch);
