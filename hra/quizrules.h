#pragma once
// The rules of one quiz game: its title and the item of the menu "Hry", how
// the two persons of a question are drawn from the pool of QuizDraws, and
// the correct answer. Each game is one such object: MeetingGame (game 1),
// AgeGame (game 2), PortraitGame (game 3).
#include <QString>

class QuizDraws;
struct QuizQuestion;

class QuizRules {
public:
    virtual ~QuizRules() = default;

    // The rules of game 1..3; anything else is game 1.
    static const QuizRules& of(int game);

    virtual int game() const = 0;
    virtual QString title() const = 0;       // shown above the game
    virtual QString menuCaption() const = 0; // the item of the menu "Hry"
    // A new question with its first person: drawn only from those for whom a
    // fitting second person exists. False, with the pool's failure message,
    // when nobody fits.
    virtual bool drawFirst(QuizDraws& draws, QuizQuestion& q) const = 0;
    // The second person of the question; false, with the failure message,
    // when nobody fits beside the first.
    virtual bool drawSecond(QuizDraws& draws, QuizQuestion& q) const = 0;
    // "ANO" or "NE" (SpravnaOdpoved).
    virtual QString correctAnswer(const QuizQuestion& q) const = 0;
};
