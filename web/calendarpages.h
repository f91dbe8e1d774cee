#pragma once
// The calendar on the pages: the home page with both databases and today's
// anniversaries and tips, the anniversaries of another day, the jubilees of
// a year.
#include "almanor/app/services.h"
#include "web/webrequest.h"
#include "web/webresponse.h"

class SiteView;

WebResponse homePage(const SiteView& folder);
// /vyroci?datum=D.M. (or a whole date d.m.yyyy): both databases.
WebResponse dayPage(const SiteView& folder, const WebRequest& request);
// /{db}/jubilea?rok=Y
WebResponse jubileesPage(const SiteView& folder, PersonDatabase db, const WebRequest& request);
