/*
 * Draws two living persons whose ages in days differ by 1 to 7000 and decides whether the first is
 * the older. drawFirst takes only persons who have a partner in that range, and drawSecond then
 * searches for the partners of the one drawn. The age stored by the first draw is what the second
 * compares with, so the order of the calls matters.
 */
#include "hra/agegame.h"

#include <algorithm>

#include "hra/quizgame.h"

namespace {

constexpr qint64 kMaxAgeDifference = 7000;

QString failure(bool withPhotos)
{
    return withPhotos
        ? QStringLiteral("Ve vybraných databázích nejsou dvě žijící osoby s fotografií a s úplným datem narození, "
                         "jejichž věk se liší o 1 až 7000 dní.\nHru „Jak je znáš?“ teď nelze hrát.\n\nV nastavení "
                         "můžete vybrat obě databáze nebo vypnout volbu „Používat pouze osoby, které mají foto“.")
        : QStringLiteral("Ve vybraných databázích nejsou dvě žijící osoby s úplným datem narození, jejichž věk se "
                         "liší o 1 až 7000 dní.\nHru „Jak je znáš?“ teď nelze hrát.");
}

} // namespace

QString AgeGame::title() const
{
    return QStringLiteral("Jak je znáš?");
}

QString AgeGame::menuCaption() const
{
    return QStringLiteral("Jak je znáš?");
}

bool AgeGame::drawFirst(QuizDraws& draws, QuizQuestion& q) const
{
    struct Aged {
        qint64 age;
        int position;
    };
    QList<Aged> aged;
    for (int p = 1; p <= draws.count(); ++p) {
        if (!draws.photoRule(p))
            continue;
        // Persons with a death date or without a readable birth date give no age and drop out
        // here.
        if (const auto age = draws.livingAge(p))
            aged.append({*age, p});
    }
    QList<qint64> ages;
    ages.reserve(aged.size());
    for (const Aged& a : aged)
        ages << a.age;
    std::sort(ages.begin(), ages.end());
    // A first person needs somebody whose age differs by 1 to 7000 days.
    auto countIn = [&ages](qint64 lo, qint64 hi) {
        // On sorted ages, two binary searches count the ages from lo to hi, both ends included.
        // With ages 100, 100 and 7100, the range 101 to 7100 gives 3 - 2 = 1.
        return std::upper_bound(ages.begin(), ages.end(), hi) - std::lower_bound(ages.begin(), ages.end(), lo);
    };
    QList<int> suitable;
    // Both ranges leave out a.age itself, so nobody is their own partner and equal ages do not
    // count. An age of 10000 needs another from 3000 to 9999 or from 10001 to 17000.
    for (const Aged& a : aged)
        if (countIn(a.age - kMaxAgeDifference, a.age - 1) + countIn(a.age + 1, a.age + kMaxAgeDifference) > 0)
            suitable << a.position;
    if (suitable.isEmpty())
        return draws.fail(failure(draws.withPhotos()));
    // The question is cleared only after somebody suitable was found, so a failed draw leaves q as
    // it was.
    q = QuizQuestion();
    q.game = game();
    q.first = draws.pick(suitable);
    q.firstPerson = draws.person(q.first);
    q.firstAge = *draws.livingAge(q.first);
    return true;
}

bool AgeGame::drawSecond(QuizDraws& draws, QuizQuestion& q) const
{
    QList<int> suitable;
    for (int p = 1; p <= draws.count(); ++p) {
        if (p == q.first || !draws.photoRule(p))
            continue;
        const auto age = draws.livingAge(p);
        if (!age)
            continue;
        const qint64 difference = qAbs(*age - q.firstAge);
        if (difference >= 1 && difference <= kMaxAgeDifference)
            suitable << p;
    }
    if (suitable.isEmpty())
        return draws.fail(failure(draws.withPhotos()));
    q.second = draws.pick(suitable);
    q.secondPerson = draws.person(q.second);
    q.secondAge = *draws.livingAge(q.second);
    return true;
}

QString AgeGame::correctAnswer(const QuizQuestion& q) const
{
    // The first person is the older one.
    return q.firstAge >= q.secondAge ? kAnswerYes : kAnswerNo;
}
