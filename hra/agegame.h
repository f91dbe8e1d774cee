#pragma once
// Game 2, "Jak je znáš?": two living persons whose ages differ by 1 to 7000
// days; is the first one the older?
#include "hra/quizrules.h"

class AgeGame final : public QuizRules {
public:
    int game() const override { return 2; }
    QString title() const override;
    QString menuCaption() const override;
    bool drawFirst(QuizDraws& draws, QuizQuestion& q) const override;  // najdi_2
    bool drawSecond(QuizDraws& draws, QuizQuestion& q) const override; // najdi_druhy
    QString correctAnswer(const QuizQuestion& q) const override;
};
