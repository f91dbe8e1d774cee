/*
 * Draws two persons of the same sex for a question about one photo and one name. The photo is the
 * second person's, so drawSecond demands one that can be shown, while drawFirst asks only for a
 * stored photo and a pictured partner. The parity of the second position then settles whose name
 * is offered and so the answer.
 */
#include "hra/portraitgame.h"

#include <QHash>

#include "common/textutil.h"
#include "hra/quizgame.h"

namespace {

// Blanks and case are ignored, so "M " and "m" match. Persons with an empty Sex share the empty
// key and are matched with each other.
QString sexKey(const PersonRecord& p)
{
    return trimBlanks(p.Sex).toLower();
}

QString failure()
{
    return QStringLiteral("Ve vybraných databázích nejsou dvě osoby stejného pohlaví, jejichž fotografie jsou ve "
                          "složce Pictures.\nHru „Poznáš je?“ teď nelze hrát.");
}

} // namespace

QString PortraitGame::title() const
{
    return QStringLiteral("Poznáš je?");
}

QString PortraitGame::menuCaption() const
{
    return QStringLiteral("Poznáš je?");
}

bool PortraitGame::drawFirst(QuizDraws& draws, QuizQuestion& q) const
{
    // The first person needs a pictured person of the same sex beside itself.
    QHash<QString, int> picturedBySex;
    for (int p = 1; p <= draws.count(); ++p)
        if (draws.pictured(p))
            ++picturedBySex[sexKey(draws.person(p))];
    QList<int> suitable;
    for (int p = 1; p <= draws.count(); ++p) {
        const PersonRecord& r = draws.person(p);
        if (!r.hasPhoto())
            continue;
        // A pictured person is part of the count and must be taken off. With three pictured
        // persons of one sex, each of them has two partners, and one not pictured has three.
        const int partners = picturedBySex.value(sexKey(r)) - (draws.pictured(p) ? 1 : 0);
        if (partners > 0)
            suitable << p;
    }
    if (suitable.isEmpty())
        return draws.fail(failure());
    q = QuizQuestion();
    q.game = game();
    q.first = draws.pick(suitable);
    q.firstPerson = draws.person(q.first);
    return true;
}

bool PortraitGame::drawSecond(QuizDraws& draws, QuizQuestion& q) const
{
    const QString sex = sexKey(q.firstPerson);
    QList<int> suitable;
    for (int p = 1; p <= draws.count(); ++p)
        if (p != q.first && draws.pictured(p) && sexKey(draws.person(p)) == sex)
            suitable << p;
    if (suitable.isEmpty())
        return draws.fail(failure());
    q.second = draws.pick(suitable);
    q.secondPerson = draws.person(q.second);
    // The name offered is the first person's for an odd second position.
    q.mismatch = q.second % 2;
    return true;
}

QString PortraitGame::correctAnswer(const QuizQuestion& q) const
{
    // A second person at position 8 gives mismatch 0, their own name and ANO; position 7 gives 1,
    // the first person's name and NE.
    return q.mismatch == 0 ? kAnswerYes : kAnswerNo;
}
