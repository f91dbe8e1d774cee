#pragma once
// The page of a database (its counts, the alphabet and the searches of the
// menus) and the lists of the alphabet's letters.
#include "almanor/app/services.h"
#include "web/webrequest.h"
#include "web/webresponse.h"

class SiteView;

// /{db}
WebResponse databasePage(const SiteView& folder, PersonDatabase db);
// /{db}/abeceda/{letter}, /{db}/abeceda/vse; ?strana=N
WebResponse letterPage(const SiteView& folder, PersonDatabase db, const QString& letter, const WebRequest& request);

// The alphabet: a link to the list of each letter and of the whole database.
QString alphabetHtml(PersonDatabase db, const QString& current = {});
