#pragma once
// The frame of every page: the head with the style sheet and the script, the
// bar with the databases, the name search of the database a page belongs
// to, the messages, the content and the foot. Every value the frame writes
// is escaped; the content comes as HTML made by the pages.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

#include "almanor/app/services.h"
#include "web/webresponse.h"

struct Page {
    QString title;                          // of the page, shown as its heading by the pages themselves
    std::optional<PersonDatabase> database; // the database the page belongs to
    bool calendar = false;                  // a page of the anniversaries
    QString query;                          // what the name box shows
    bool loose = false;                     // whether the loose search is ticked
    QStringList notices;                    // messages of the program, shown above the content
    QString body;                           // the content, HTML
};

QByteArray renderPage(const Page& page);

// A page telling what went wrong (400, 404, 405, 414) in Czech.
WebResponse errorPage(int status, const QString& message);

// "Česko a Slovensko", "Svět".
QString databaseTitle(PersonDatabase db);
