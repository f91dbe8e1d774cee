#pragma once
// The web site over a data folder: each request's path leads to its page,
// its API call or its file. Only GET and HEAD are answered; a target longer
// than kLongestTarget, an unknown path and a bad parameter get a Czech page
// (or, under /api, a Czech {"error": ...}) with 414, 404 or 400.
//
//   /                          both databases, today's anniversaries and tips
//   /vyroci?datum=D.M.         the anniversaries and tips of another day
//   /vsude?dotaz=Q&volne=1     "Hledat všude" in both databases
//   /{db}                      a database: its counts, the alphabet, the searches
//   /{db}/abeceda/{letter}     the persons of a letter ("vse": all), ?strana=N
//   /{db}/hledat?dotaz=Q&rezim=M&volne=1&strana=N   a search
//   /{db}/vsude?dotaz=Q&volne=1&strana=N            "Hledat všude", ranked
//   /{db}/osoba/{name}/{birth}[/{n}]                 a person
//   /{db}/jubilea?rok=Y        the jubilees of a year
//   /fotka/{file}, /nahled/{file}   a photo of Pictures, its thumbnail
//   /static/…                  the style sheet, the script, the icons
//   /api/{db}/…                the JSON interface and the calendar feed (web/apiroutes.h)
// {db} is csr or svet.
//
// A request is routed on the thread that answers the requests: the folder
// is brought up to its files and the request's view of it taken. A quick
// answer is made there at once; a long one (the searches that scan the
// table, the calendar, "Hledat všude", the feed) comes as a job that makes
// it from that view alone, to be run on another thread.
#include <QDateTime>
#include <functional>
#include <optional>
#include <utility>

#include "common/czechdate.h"
#include "web/webrequest.h"
#include "web/webresponse.h"

class ServedFolder;

class WebSite {
public:
    static constexpr qsizetype kLongestTarget = 2048;

    explicit WebSite(ServedFolder& folder);

    struct Routed {
        std::optional<WebResponse> ready; // made at once
        std::function<WebResponse()> job; // or made by this, on any thread
        // Of a page or an API answer: what its answer 200 is made from (the
        // address, the day, the stamps of the files it reads), quoted; it is
        // the answer's entity tag. Empty for the files (they carry their own).
        QByteArray validator;
        QDateTime lastModified; // of the files it reads, and the day's start where the day counts
    };
    Routed route(const WebRequest& request);
    // The answer made here and now (tests, benchmarks).
    WebResponse handle(const WebRequest& request);

    // Runs before every long answer, on the thread that makes it (tests
    // hold a long answer back with it).
    void setBeforeLongAnswer(std::function<void()> hook) { m_beforeLongAnswer = std::move(hook); }
    // How long browsers and proxies keep a photo (its Cache-Control).
    void setPhotoCacheControl(QByteArray value) { m_photoCacheControl = std::move(value); }

private:
    ServedFolder& m_folder;
    QByteArray m_photoCacheControl = "no-cache";
    std::pair<CzechDate, QDateTime> m_dayStart; // the start of the last day a page counted to
    std::function<void()> m_beforeLongAnswer;
};
