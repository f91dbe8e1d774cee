#pragma once
// The window shown while the quiz starts: a picture with the version and the
// maker's name, borderless, centred on the screen, not in the task bar.
#include "common/picturesplash.h"

class QuizSplash : public PictureSplash {
    Q_OBJECT
public:
    explicit QuizSplash(QWidget* parent = nullptr);
};
