#pragma once
// The desktop's own handler for web addresses: the default browser.
#include "common/urlopener.h"

class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override;
};
