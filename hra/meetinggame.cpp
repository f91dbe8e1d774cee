/*
 * Draws two persons whose dates can be read and decides whether their lifetimes overlap. Both
 * draws filter the pool by the photo rule and by QuizDraws::lifeDays, then copy the birth and
 * death days into the question. correctAnswer works from those four day numbers alone, so it needs
 * both draws to have succeeded.
 */
#include "hra/meetinggame.h"

#include "hra/quizgame.h"

namespace {

QString failure(bool withPhotos)
{
    return withPhotos
        ? QStringLiteral("Ve vybraných databázích nejsou aspoň dvě osoby s fotografií a s úplným datem narození "
                         "(u zemřelých i úmrtí).\nHru „Mohli se setkat?“ teď nelze hrát.\n\nV nastavení můžete vybrat "
                         "obě databáze nebo vypnout volbu „Používat pouze osoby, které mají foto“.")
        : QStringLiteral("Ve vybraných databázích nejsou aspoň dvě osoby s úplným datem narození "
                         "(u zemřelých i úmrtí).\nHru „Mohli se setkat?“ teď nelze hrát.");
}

} // namespace

QString MeetingGame::title() const
{
    return QStringLiteral("Mohli se setkat ?");
}

QString MeetingGame::menuCaption() const
{
    return QStringLiteral("Mohli se setkat?");
}

bool MeetingGame::drawFirst(QuizDraws& draws, QuizQuestion& q) const
{
    QList<int> suitable;
    // lifeDays gives nothing when the birth date or a stated death date cannot be read; a person
    // with no death date counts as living until today.
    for (int p = 1; p <= draws.count(); ++p)
        if (draws.photoRule(p) && draws.lifeDays(p))
            suitable << p;
    // Every suitable person is a partner of every other one.
    if (suitable.size() < 2)
        return draws.fail(failure(draws.withPhotos()));
    q = QuizQuestion();
    q.game = game();
    q.first = draws.pick(suitable);
    q.firstPerson = draws.person(q.first);
    // The position comes from suitable, where lifeDays has already given a value, so the optional
    // can be dereferenced.
    const auto days = *draws.lifeDays(q.first);
    q.firstBirth = days.first;
    q.firstDeath = days.second;
    return true;
}

bool MeetingGame::drawSecond(QuizDraws& draws, QuizQuestion& q) const
{
    QList<int> suitable;
    for (int p = 1; p <= draws.count(); ++p)
        if (p != q.first && draws.photoRule(p) && draws.lifeDays(p))
            suitable << p;
    if (suitable.isEmpty())
        return draws.fail(failure(draws.withPhotos()));
    q.second = draws.pick(suitable);
    q.secondPerson = draws.person(q.second);
    const auto days = *draws.lifeDays(q.second);
    q.secondBirth = days.first;
    q.secondDeath = days.second;
    return true;
}

QString MeetingGame::correctAnswer(const QuizQuestion& q) const
{
    // The lifetimes overlap, a birth on the other's day of death included.
    if (q.secondBirth < q.firstBirth)
        return q.firstBirth > q.secondDeath ? kAnswerNo : kAnswerYes;
    // Only the later birth and the other person's death matter. If the first lived from day 100 to
    // day 500, a second born on day 500 gives ANO and one born on day 501 gives NE.
    return q.secondBirth > q.firstDeath ? kAnswerNo : kAnswerYes;
}
