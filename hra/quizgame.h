#pragma once
// The quiz apart from any window: the random draws from the pool of persons
// (each game's own rules in QuizRules), the day numbers of game 1, the
// correct answers and the states of the quiz window's buttons.
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>
#include <random>

#include "common/czechdate.h"
#include "common/personrecord.h"

// Random numbers in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// The quiz's generator: seeded once, from the system clock unless a seed is given.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    explicit ClockRandom(quint64 seed);
    double next() override;

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_uniform{0.0, 1.0};
};

inline const QString kAnswerYes = QStringLiteral("ANO");
inline const QString kAnswerNo = QStringLiteral("NE");

// Day number of a date text "d.m.yyyy", counted from 1.1.100. A text shorter
// than 8 or longer than 10 characters, or one that is no valid date, gives
// nothing.
std::optional<qint64> dayNumberOf(const QString& text); // CisloDne

// One question: the two persons drawn and what the answer is worked out from.
// The records are copies, so the question stays whole when the table is read
// again while it is open.
struct QuizQuestion {
    int game = 0;
    int first = 0; // positions in the QuizTable, 1-based
    int second = 0;
    PersonRecord firstPerson;
    PersonRecord secondPerson;
    qint64 firstBirth = 0, firstDeath = 0; // game 1: day numbers
    qint64 secondBirth = 0, secondDeath = 0;
    qint64 firstAge = 0, secondAge = 0; // game 2: ages in days
    int mismatch = 0;                   // game 3: 1 when the name shown is not the pictured person's

    // Game 3: the name and field of activity offered with the photo.
    const PersonRecord& offered() const { return mismatch == 1 ? firstPerson : secondPerson; }
};

// "ANO" or "NE", by the rules of the question's game.
QString correctAnswer(const QuizQuestion& q); // SpravnaOdpoved

// What the result shows under a person: "Narozen : " and the birth date as
// stored, then "   Úmrtí : " and the death date when there is one.
QString datesLine(const PersonRecord& person);

// Whether a person's photo can be shown: a safe name of a file in Pictures.
using PhotoCheck = std::function<bool(const PersonRecord&)>;

// Which photo of a drawn question could not be shown.
enum class PhotoFailure { None, First, Second };

// The draws of one question. Each draw takes a person at random from those
// that meet its conditions, every one of them equally likely, which is what
// drawing positions over and over until one fits would give; the first person
// is taken only from those for whom a fitting second person exists. So a draw
// always ends, and when nobody fits it fails with a message for the player.
class QuizDraws {
public:
    // photoShown: whether a photo can be shown; by default any person with a
    // PhotoFile.
    QuizDraws(const QList<PersonRecord>& persons, RandomSource& random, const CzechDate& today, bool withPhotos,
              PhotoCheck photoShown = {});

    // A person whose photo could not be loaded: from now on not drawn where
    // the photo would be shown.
    void exclude(int position) { m_excluded.insert(position); }

    // The first person of a new question of the game, and the second person
    // of the question, as the game's rules (QuizRules) draw them.
    bool drawFirst(int game, QuizQuestion& q);
    bool drawSecond(QuizQuestion& q);

    // Both persons of a question whose photos can be shown: show() loads the
    // photos of the question and tells which one failed. A failed second
    // photo draws the second person again, a failed first photo the first.
    // Gives up after kMaxPhotoFailures photos that could not be loaded.
    bool drawShown(int game, QuizQuestion& q, const std::function<PhotoFailure(const QuizQuestion&)>& show);
    static constexpr int kMaxPhotoFailures = 100;

    // Why the last draw failed.
    const QString& failure() const { return m_failure; }

    // The pool the games' rules draw from: the persons 1..count, the
    // conditions on them, and a draw among the positions that fit.
    int count() const { return static_cast<int>(m_persons.size()); }
    const PersonRecord& person(int position) const { return m_persons.at(position - 1); }
    bool withPhotos() const { return m_withPhotos; }
    bool photoRule(int position) const;                                    // games 1 and 2
    bool pictured(int position) const;                                     // the photo can be shown
    std::optional<std::pair<qint64, qint64>> lifeDays(int position) const; // game 1: birth, death
    std::optional<qint64> livingAge(int position) const;                   // game 2: age in days
    // One of the positions at random, each equally likely.
    int pick(const QList<int>& positions);
    // A failed draw: keeps the message for failure(); false.
    bool fail(const QString& message);

private:
    const QList<PersonRecord>& m_persons;
    RandomSource& m_random;
    CzechDate m_today;
    QString m_todayText;
    bool m_withPhotos;
    PhotoCheck m_photoShown;
    QSet<int> m_excluded;
    QString m_failure;
};

// The buttons of the quiz window through a game:
//   Ready:    Start "&Start" enabled; Ano, Ne, Nová hra disabled
//   Asking:   Start "&Další" disabled; Ano, Ne enabled; Nová hra enabled
//   Answered: Start "&Další" enabled; Ano, Ne disabled; Nová hra enabled
enum class QuizPhase { Ready, Asking, Answered };

class QuizFlow {
public:
    int gameNumber = 1;     // GameNumber
    int goodCount = 0;      // GoodCount
    int badCount = 0;       // BadCount
    QString givenAnswer;    // UserAnswer
    QString expectedAnswer; // CorrectAnswer

    QuizPhase state() const { return m_state; }

    // A new game: counters 0, Ready.
    void startNewGame(); // NovaHra
    // NovaHra, then the game 1..3 (anything else is game 1).
    void switchGame(int game);
    // Start or Další drew a question.
    void asked();
    // Ano or Ne: counts the answer; true when it was right. Ignored unless Asking.
    bool answer(const QString& user, const QString& correct);

    QString startCaption() const;
    bool startEnabled() const { return m_state != QuizPhase::Asking; }
    bool answersEnabled() const { return m_state == QuizPhase::Asking; }
    bool newGameEnabled() const { return m_state != QuizPhase::Ready; }
    bool resultShown() const { return m_state == QuizPhase::Answered; }

private:
    QuizPhase m_state = QuizPhase::Ready;
};
