#pragma once
// The searches on the pages: the name search of the name box (and of the
// links in the texts) and the searches of the menus, through the program's
// own commands; the persons found page by page.
#include <QString>

#include "almanor/app/services.h"
#include "almanor/search/searchmode.h"
#include "web/webrequest.h"
#include "web/webresponse.h"

class SiteView;

// /{db}/hledat?dotaz=Q[&rezim=M][&volne=1][&strana=N]; rezim 1 (the name
// search) when not given.
WebResponse searchPage(const SiteView& folder, PersonDatabase db, const WebRequest& request);

// The form of the menus' searches with the mode chosen and the text typed.
QString menuSearchForm(PersonDatabase db, SearchMode mode, const QString& query, bool loose);

// The address of the name search for a link's target, as the window follows it.
QString linkSearchPath(PersonDatabase db, const QString& target);
