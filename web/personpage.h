#pragma once
// The page of one person: name, field of activity, dates, age, sex icon,
// photo and the text with its bold passages and links, as the record view
// shows them.
#include <QStringList>

#include "almanor/app/services.h"
#include "web/webresponse.h"

class SiteView;

// /{db}/osoba/{name}/{birth}[/{ordinal}]: segments after "osoba".
WebResponse personPage(const SiteView& folder, PersonDatabase db, const QStringList& address);
