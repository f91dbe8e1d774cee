#pragma once
// Game 1, "Mohli se setkat?": two persons whose dates can be read; could
// they have met, their lifetimes overlapping?
#include "hra/quizrules.h"

class MeetingGame final : public QuizRules {
public:
    int game() const override { return 1; }
    QString title() const override;
    QString menuCaption() const override;
    bool drawFirst(QuizDraws& draws, QuizQuestion& q) const override;  // vyber_1
    bool drawSecond(QuizDraws& draws, QuizQuestion& q) const override; // vyber_druhy
    QString correctAnswer(const QuizQuestion& q) const override;
};
