#pragma once
// The web sites of the submenu "Odkazy na Internetu": one long-lived address
// of a well-known site for each of its five items, in the items' order.
#include <QUrl>

struct WebLink {
    const char* item;    // the menu item's control name
    const char* caption; // its caption, exact
    const char* address; // the site it opens
};

inline constexpr int kWebLinkCount = 5;

// Item n of the submenu, 1..5.
const WebLink& webLink(int n);
QUrl webLinkUrl(int n);
