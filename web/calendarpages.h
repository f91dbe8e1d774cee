#pragma once
// The calendar on the pages: the home page with both databases and today's
// anniversaries and tips, the anniversaries of another day, the jubilees of
// a year.
#include "almanor/app/services.h"
#include "web/webrequest.h"
#include "web/webresponse.h"

class ServedFolder;

WebResponse homePage(ServedFolder& folder);
// /vyroci?datum=D.M. (or a whole date d.m.yyyy): both databases.
WebResponse dayPage(ServedFolder& folder, const WebRequest& request);
// /{db}/jubilea?rok=Y
WebResponse jubileesPage(ServedFolder& folder, PersonDatabase db, const WebRequest& request);
