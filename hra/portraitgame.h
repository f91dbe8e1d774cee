#pragma once
// Game 3, "Poznáš je?": a photo and a name; is the name that of the person
// pictured, or of another person of the same sex?
#include "hra/quizrules.h"

class PortraitGame final : public QuizRules {
public:
    int game() const override { return 3; }
    QString title() const override;
    QString menuCaption() const override;
    bool drawFirst(QuizDraws& draws, QuizQuestion& q) const override;  // hledej_3
    bool drawSecond(QuizDraws& draws, QuizQuestion& q) const override; // hledej_druhy
    QString correctAnswer(const QuizQuestion& q) const override;
};
