/*
 * Computes the new position for each way of moving through a result list and adjusts the button
 * states in place. The states are also read as input: whether one step switches on a jump of ten
 * depends on the opposite jump being enabled. A set of results therefore starts with
 * installResultButtons on cleared buttons, and each later move passes on the same NavButtons
 * value.
 */
#include "almanor/search/navbuttons.h"

#include <algorithm>

using B = NavButton;

QString navButtonName(NavButton b)
{
    switch (b) {
    case B::ComPrvni: return QStringLiteral("ComPrvni");
    case B::Com_vzad10: return QStringLiteral("Com_vzad10");
    case B::Com_vzad: return QStringLiteral("Com_vzad");
    case B::Com_vpred: return QStringLiteral("Com_vpred");
    case B::Com_vpred10: return QStringLiteral("Com_vpred10");
    case B::ComPosledni: return QStringLiteral("ComPosledni");
    }
    return {};
}

QString navButtonTip(NavButton b)
{
    switch (b) {
    case B::ComPrvni: return QStringLiteral("První položka");
    case B::Com_vzad10: return QStringLiteral("Vzad o 10");
    case B::Com_vzad: return QStringLiteral("Vzad");
    case B::Com_vpred: return QStringLiteral("Vpřed");
    case B::Com_vpred10: return QStringLiteral("Vpřed o 10");
    case B::ComPosledni: return QStringLiteral("Poslední položka");
    }
    return {};
}

int pressNavButton(NavButtons& b, NavButton pressed, int p, int c)
{
    if (c < 1)
        return p; // nothing to move through
    int n = p;
    switch (pressed) {
    case B::Com_vpred:
        n = std::min(p + 1, c);
        b.set({B::Com_vzad, B::ComPrvni}, true);
        // The forward jump being enabled carries over to the backward one: with 12 results, a step
        // from 1 to 2 enables the jump back, which then stops at 1. This must be read before the
        // end of the list switches it off below.
        if (c > 10 && b[B::Com_vpred10])
            b[B::Com_vzad10] = true;
        if (n == c)
            b.set({B::Com_vpred, B::Com_vpred10, B::ComPosledni}, false);
        break;
    case B::Com_vpred10:
        n = std::min(p + 10, c);
        b.set({B::Com_vzad, B::ComPrvni, B::Com_vzad10}, true);
        // Reaching the end exactly counts too: from 10 of 20 the jump lands on 20 and nothing lies
        // ahead.
        if (p + 10 >= c)
            b.set({B::Com_vpred, B::Com_vpred10, B::ComPosledni}, false);
        break;
    case B::Com_vzad:
        n = std::max(p - 1, 1);
        // With a single result n equals c, so the forward buttons are left alone.
        if (n < c) {
            b.set({B::Com_vpred, B::ComPosledni}, true);
            if (c > 10 && b[B::Com_vzad10])
                b[B::Com_vpred10] = true;
        }
        if (n == 1)
            b.set({B::Com_vzad, B::Com_vzad10, B::ComPrvni}, false);
        break;
    case B::Com_vzad10:
        n = std::max(p - 10, 1);
        if (n < c)
            b.set({B::Com_vpred, B::Com_vpred10, B::ComPosledni}, true);
        // From 11 the jump lands on 1, so the backward buttons go off.
        if (p - 10 <= 1)
            b.set({B::Com_vzad, B::Com_vzad10, B::ComPrvni}, false);
        break;
    case B::ComPosledni:
        n = c;
        b.set({B::Com_vzad, B::ComPrvni}, true);
        if (c > 10)
            b[B::Com_vzad10] = true;
        b.set({B::Com_vpred, B::Com_vpred10, B::ComPosledni}, false);
        break;
    case B::ComPrvni:
        n = 1;
        if (c > 1) {
            b.set({B::Com_vpred, B::ComPosledni}, true);
            if (c > 10)
                b[B::Com_vpred10] = true;
        }
        b.set({B::Com_vzad, B::Com_vzad10, B::ComPrvni}, false);
        break;
    }
    return n;
}

int goToNumber(QStringView text)
{
    int v = 0;
    for (QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            break;
        // Limiting at each digit keeps the product small, so a long row of digits cannot overflow.
        v = std::min(v * 10 + (ch.unicode() - u'0'), 32000);
    }
    return v;
}

int goToPosition(NavButtons& b, QStringView text, int c)
{
    if (c < 1)
        return 0;
    // An empty text or 0 goes to the first entry, and 500 among 120 goes to 120. The limits are in
    // order because c is at least 1 here.
    const int n = std::clamp(goToNumber(text), 1, c);
    b.set({B::Com_vzad, B::ComPrvni, B::Com_vzad10}, true);
    if (n < c)
        b.set({B::Com_vpred, B::Com_vpred10, B::ComPosledni}, true);
    if (n >= c)
        b.set({B::Com_vpred, B::Com_vpred10, B::ComPosledni}, false);
    // Comes after the general switching on above, so entry 1 ends with the backward buttons off.
    if (n <= 1)
        b.set({B::Com_vzad, B::Com_vzad10, B::ComPrvni}, false);
    return n;
}

// Only switches on and never off: the caller clears the states left by an earlier result set. The
// backward buttons are not touched, as the first entry is the one shown.
InstallPanels installResultButtons(NavButtons& b, int c)
{
    InstallPanels shown;
    if (c > 1) {
        b.set({B::Com_vpred, B::ComPosledni}, true);
        shown.navigationBar = true;
    }
    if (c > 10)
        b[B::Com_vpred10] = true;
    if (c > 100)
        shown.goToPanel = true;
    return shown;
}

bool goToBoxAccepts(QChar ch)
{
    return (ch >= u'0' && ch <= u'9') || ch.category() == QChar::Other_Control || ch == u'\b';
}
