#pragma once
// What the pages take besides themselves: the style sheet, the script, the
// icons (compiled into the program) and the photos of Pictures with their
// thumbnails, each with a validator so that a browser asks again cheaply.
#include <QString>

#include "web/webrequest.h"
#include "web/webresponse.h"

class PhotoCatalog;

// /static/{name}, /static/ikony/{name}
WebResponse staticResponse(const QStringList& rest, const WebRequest& request);
// /fotka/{name} (thumbnail false), /nahled/{name} (thumbnail true), with
// its Cache-Control, its Last-Modified and the byte ranges it answers.
WebResponse photoResponse(PhotoCatalog& photos, const QString& name, bool thumbnail, const WebRequest& request,
                          const QByteArray& cacheControl);
