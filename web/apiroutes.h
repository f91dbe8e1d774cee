#pragma once
// The JSON interface: the same answers almanor-db prints for the same file,
// made by the same functions.
//   /api/{db}/search?mode=M&query=Q[&param=N][&loose=1]  almanor-db search FILE --mode M --query Q [--param N]
//   [--loose] /api/{db}/day[?date=D.M.]                            almanor-db day FILE [--date D.M.]
//   /api/{db}/jubilees[?year=Y]                          almanor-db jubilees FILE [--year Y]
//   /api/{db}/tip[?date=D.M.]                            almanor-db tip FILE [--date D.M.]
//   /api/{db}/person/{position}   one person of the table as loaded now
//   /api/{db}/suggest?text=T[&loose=1]  the names the name box suggests
//   /api/{db}/fulltext?q=Q[&loose=1][&page=N]  almanor-db fulltext FILE --query Q [--loose] [--page N]
//   /api/{db}/vyroci.ics          the birth and death anniversaries as a calendar (web/calendarfeed.h)
#include <QStringList>

#include "almanor/app/services.h"
#include "web/webrequest.h"
#include "web/webresponse.h"

class SiteView;

// rest: the path after /api/{db}.
WebResponse apiResponse(const SiteView& folder, PersonDatabase db, const QStringList& rest, const WebRequest& request);
