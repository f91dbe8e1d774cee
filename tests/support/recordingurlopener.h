#pragma once
// The web browser of a test: every address asked for is recorded, none is
// opened. succeeds says what the desktop answers.
#include <QList>
#include <QUrl>

#include "common/urlopener.h"

class RecordingUrlOpener final : public UrlOpener {
public:
    QList<QUrl> opened;
    bool succeeds = true;

    bool open(const QUrl& url) override
    {
        opened.append(url);
        return succeeds;
    }
};
