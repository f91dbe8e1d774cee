/*
 * Holds the quiz's logic without its windows: random numbers, day numbers, the draws of a question
 * and the state of a game. QuizDraws offers the pool, its conditions and pick(), while
 * QuizRules::of chooses the game whose rules use them. drawShown repeats those draws until the
 * photos can be shown, excluding persons whose photos failed. QuizFlow separately counts the
 * answers and moves from Ready to Asking to Answered.
 */
#include "hra/quizgame.h"

#include <chrono>

#include "common/textutil.h"
#include "hra/quizrules.h"

namespace {

quint64 clockSeed()
{
    return static_cast<quint64>(std::chrono::system_clock::now().time_since_epoch().count());
}

} // namespace

ClockRandom::ClockRandom()
    : m_engine(clockSeed())
{
}

ClockRandom::ClockRandom(quint64 seed)
    : m_engine(seed)
{
}

double ClockRandom::next()
{
    return m_uniform(m_engine);
}

std::optional<qint64> dayNumberOf(const QString& text)
{
    // The limits fit a four-digit year: "1.1.2000" has 8 characters and "31.12.2000" has 10.
    if (text.size() < 8 || text.size() > 10)
        return std::nullopt;
    const auto date = parseCzechDate(text);
    if (!date)
        return std::nullopt;
    // Worked out once, on the first call that gets this far. The origin day itself has number 0.
    static const qint64 origin = CzechDate{1, 1, 100}.dayNumber();
    return date->dayNumber() - origin;
}

QString correctAnswer(const QuizQuestion& q)
{
    return QuizRules::of(q.game).correctAnswer(q);
}

QString datesLine(const PersonRecord& person)
{
    QString line = QStringLiteral("Narozen : ") + person.BirthDate;
    if (!trimBlanks(person.DeathDate).isEmpty())
        line += QStringLiteral("   Úmrtí : ") + person.DeathDate;
    return line;
}

// ---------------------------------------------------------------------------

QuizDraws::QuizDraws(const QList<PersonRecord>& persons, RandomSource& random, const CzechDate& today, bool withPhotos,
                     PhotoCheck photoShown)
    : m_persons(persons)
    , m_random(random)
    , m_today(today)
    , m_todayText(today.toText())
    , m_withPhotos(withPhotos)
    , m_photoShown(std::move(photoShown))
{
    // Calling an empty std::function would throw, so a default check is put in its place and
    // pictured() can call it without testing.
    if (!m_photoShown)
        m_photoShown = [](const PersonRecord& p) { return p.hasPhoto(); };
}

bool QuizDraws::pictured(int position) const
{
    return !m_excluded.contains(position) && m_photoShown(person(position));
}

// When photos are not required everybody passes, even persons excluded after a failed photo.
bool QuizDraws::photoRule(int position) const
{
    return !m_withPhotos || pictured(position);
}

std::optional<std::pair<qint64, qint64>> QuizDraws::lifeDays(int position) const
{
    const PersonRecord& p = person(position);
    const auto birth = dayNumberOf(trimBlanks(p.BirthDate));
    if (!birth)
        return std::nullopt;
    QString death = trimBlanks(p.DeathDate);
    // Somebody still living gets today as the end of the lifetime, so it can be compared like any
    // other.
    if (death.isEmpty())
        death = m_todayText;
    const auto end = dayNumberOf(death);
    if (!end)
        return std::nullopt;
    return std::make_pair(*birth, *end);
}

std::optional<qint64> QuizDraws::livingAge(int position) const
{
    const PersonRecord& p = person(position);
    if (!trimBlanks(p.DeathDate).isEmpty())
        return std::nullopt;
    const QString birth = trimBlanks(p.BirthDate);
    if (birth.size() < 8)
        return std::nullopt;
    const auto date = parseCzechDate(birth);
    if (!date)
        return std::nullopt;
    return daysBetween(*date, m_today);
}

// The list must not be empty, as with n = 0 no index fits and the loop would never end; the games'
// rules call fail() first in that case. With five positions, r = 0.5 gives 2.5, cut to index 2,
// the third position.
int QuizDraws::pick(const QList<int>& positions)
{
    // The whole part of count * r, r in [0, 1); a value at the count (a
    // rounding at r close to 1) is drawn again.
    const qsizetype n = positions.size();
    for (;;) {
        const double r = m_random.next();
        const auto i = static_cast<qsizetype>(static_cast<double>(n) * r);
        if (i >= 0 && i < n)
            return positions.at(i);
    }
}

bool QuizDraws::fail(const QString& message)
{
    // The constant false lets a rule store its message and end the draw in one return statement.
    m_failure = message;
    return false;
}

// --- both draws -----------------------------------------------------------

bool QuizDraws::drawFirst(int game, QuizQuestion& q)
{
    return QuizRules::of(game).drawFirst(*this, q);
}

bool QuizDraws::drawSecond(QuizQuestion& q)
{
    // The game is read from the question, so a successful drawFirst must have filled q before this
    // call.
    return QuizRules::of(q.game).drawSecond(*this, q);
}

bool QuizDraws::drawShown(int game, QuizQuestion& q, const std::function<PhotoFailure(const QuizQuestion&)>& show)
{
    if (!drawFirst(game, q))
        return false;
    // Failures are counted over the whole call, whichever photo failed and however often the first
    // person is drawn again.
    int failures = 0;
    // True while no second person has yet been drawn for the current first one. If drawSecond
    // fails in that state, drawing the first again would not help, so the loop gives up.
    bool freshFirst = true;
    for (;;) {
        if (!drawSecond(q)) {
            // Every partner of this first person has lost its photo: draw
            // the first again among those that still have a partner (a first
            // person is only drawn when it has one).
            if (freshFirst || !drawFirst(game, q))
                return false;
            freshFirst = true;
            continue;
        }
        freshFirst = false;
        const PhotoFailure failed = show ? show(q) : PhotoFailure::None;
        if (failed == PhotoFailure::None)
            return true;
        if (++failures >= kMaxPhotoFailures)
            return fail(QStringLiteral("Fotografie vybraných osob se nepodařilo načíst ze složky Pictures."));
        if (failed == PhotoFailure::Second) {
            // The first person stays, and the next round draws another partner without the
            // excluded one.
            exclude(q.second);
        } else {
            exclude(q.first);
            if (!drawFirst(game, q))
                return false;
            freshFirst = true;
        }
    }
}

// ---------------------------------------------------------------------------

void QuizFlow::startNewGame()
{
    goodCount = 0;
    badCount = 0;
    givenAnswer.clear();
    expectedAnswer.clear();
    m_state = QuizPhase::Ready;
}

void QuizFlow::switchGame(int game)
{
    startNewGame();
    // Set after startNewGame(), which clears the counters and answers but leaves the game number
    // alone.
    gameNumber = (game >= 1 && game <= 3) ? game : 1;
}

void QuizFlow::asked()
{
    m_state = QuizPhase::Asking;
}

bool QuizFlow::answer(const QString& user, const QString& correct)
{
    // The state becomes Answered below, so a second click on the same question is not counted.
    if (m_state != QuizPhase::Asking)
        return false;
    givenAnswer = user;
    expectedAnswer = correct;
    const bool right = user.compare(correct, Qt::CaseInsensitive) == 0;
    if (right)
        ++goodCount;
    else
        ++badCount;
    m_state = QuizPhase::Answered;
    return right;
}

QString QuizFlow::startCaption() const
{
    // The ampersand marks the letter that serves as the button's keyboard shortcut.
    return m_state == QuizPhase::Ready ? QStringLiteral("&Start") : QStringLiteral("&Další");
}
