#pragma once
// The web site over a data folder: each request's path leads to its page,
// its API call or its file. Only GET and HEAD are answered; a target longer
// than kLongestTarget, an unknown path and a bad parameter get a Czech page
// (or, under /api, a Czech {"error": ...}) with 414, 404 or 400.
//
//   /                          both databases, today's anniversaries and tips
//   /vyroci?datum=D.M.         the anniversaries and tips of another day
//   /{db}                      a database: its counts, the alphabet, the searches
//   /{db}/abeceda/{letter}     the persons of a letter ("vse": all), ?strana=N
//   /{db}/hledat?dotaz=Q&rezim=M&volne=1&strana=N   a search
//   /{db}/osoba/{name}/{birth}[/{n}]                 a person
//   /{db}/jubilea?rok=Y        the jubilees of a year
//   /fotka/{file}, /nahled/{file}   a photo of Pictures, its thumbnail
//   /static/…                  the style sheet, the script, the icons
//   /api/{db}/…                the JSON interface (web/apiroutes.h)
// {db} is csr or svet.
#include "web/webrequest.h"
#include "web/webresponse.h"

class ServedFolder;

class WebSite {
public:
    static constexpr qsizetype kLongestTarget = 2048;

    explicit WebSite(ServedFolder& folder);
    WebResponse handle(const WebRequest& request);

private:
    ServedFolder& m_folder;
};
