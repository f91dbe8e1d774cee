#pragma once
// Byte ranges of a photo (RFC 9110): one range of "Range: bytes=…" is
// answered 206 with that part of the file, a range past its end 416; a
// header of another unit, of several ranges or of a form not understood,
// and an If-Range that names another version, get the whole file.
#include <optional>

#include "web/webrequest.h"
#include "web/webresponse.h"

// The part of whole (an answer 200 with its ETag) the request asks for;
// nothing when the whole goes.
std::optional<WebResponse> rangeAnswer(const WebResponse& whole, const WebRequest& request);
