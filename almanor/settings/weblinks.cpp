#include "almanor/settings/weblinks.h"

#include <QString>
#include <array>

namespace {

const std::array<WebLink, kWebLinkCount> kLinks = {{
    // Malá encyklopedie kosmonautiky, the Czech encyclopedia of spaceflight
    {"mi_odkaz(1)", "Kosmonautika", "https://mek.kosmo.cz/"},
    // the Nobel Foundation's official site
    {"mi_odkaz(2)", "Nobelovy ceny", "https://www.nobelprize.org/"},
    // Biografický slovník českých zemí of the Institute of History of the
    // Czech Academy of Sciences: biographies of personalities of the Czech lands
    {"mi_odkaz(3)", "Osobnosti - životopisy   ", "https://biography.hiu.cas.cz/"},
    // Filmový přehled of the National Film Archive: Czech films and their makers
    {"mi_odkaz(4)", "České filmové nebe            ", "https://www.filmovyprehled.cz/"},
    // ČSFD, the Czech and Slovak film database
    {"mi_odkaz(5)", "Filmová databáze", "https://www.csfd.cz/"},
}};

} // namespace

const WebLink& webLink(int n)
{
    return kLinks.at(static_cast<size_t>(qBound(1, n, kWebLinkCount) - 1));
}

QUrl webLinkUrl(int n)
{
    return QUrl(QString::fromUtf8(webLink(n).address));
}
