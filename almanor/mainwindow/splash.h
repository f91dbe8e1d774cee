#pragma once
// The splash window (Form3): borderless, centred, a picture with the maker's
// name and the version, shown while the start database loads.
#include "common/picturesplash.h"

class SplashWindow : public PictureSplash {
    Q_OBJECT
public:
    explicit SplashWindow(QWidget* parent = nullptr);
};
