#pragma once
// "Hledat všude" on the pages: the ranked search over names, fields of
// activity and texts, each person found with the excerpt around its first
// hit, the words marked; in one database page by page, or in both at once
// (the best of each, with the way to all of them).
#include <QString>

#include "almanor/app/services.h"
#include "web/webrequest.h"
#include "web/webresponse.h"

class SiteView;

// /{db}/vsude?dotaz=Q[&volne=1][&strana=N]
WebResponse fullTextPage(const SiteView& folder, PersonDatabase db, const WebRequest& request);
// /vsude?dotaz=Q[&volne=1]: both databases.
WebResponse fullTextBothPage(const SiteView& folder, const WebRequest& request);

// The form of "Hledat všude": in one database, or in both without db.
QString fullTextForm(std::optional<PersonDatabase> db, const QString& query, bool loose);
