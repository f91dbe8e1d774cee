/*
 * Draws the questions of the three games, works out the right answers and keeps the score.
 * QuizDraws lists the 1-based positions that meet a game's conditions and then picks one of them.
 * A first draw resets the question and stores what the second draw compares with, so drawFirst
 * must succeed before drawSecond; drawShown runs both and repeats them while photos fail. The list
 * of persons is held by reference: it must outlive the QuizDraws and keep its order, because
 * excluded positions point into it. QuizFlow is separate and tracks the phase and counters of a
 * game.
 */
#include "hra/quizgame.h"

#include <QHash>
#include <algorithm>
#include <chrono>

#include "common/textutil.h"

namespace {

quint64 clockSeed()
{
    return static_cast<quint64>(std::chrono::system_clock::now().time_since_epoch().count());
}

QString sexKey(const PersonRecord& p)
{
    // Trimming and lower case make "M " and "m" one group. Persons with a blank Sex share the
    // empty key and so count as being of the same sex.
    return trimBlanks(p.Sex).toLower();
}

constexpr qint64 kMaxAgeDifference = 7000;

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

QString gameTitle(int game)
{
    switch (game) {
    case 2: return QStringLiteral("Jak je znáš?");
    case 3: return QStringLiteral("Poznáš je?");
    default: return QStringLiteral("Mohli se setkat ?");
    }
}

QString gameMenuCaption(int game)
{
    switch (game) {
    case 2: return QStringLiteral("Jak je znáš?");
    case 3: return QStringLiteral("Poznáš je?");
    default: return QStringLiteral("Mohli se setkat?");
    }
}

std::optional<qint64> dayNumberOf(const QString& text)
{
    // The shortest full date, "1.1.1900", has 8 characters and the longest, "31.12.1999", has 10.
    // Callers trim the text first, as blanks would count towards the length.
    if (text.size() < 8 || text.size() > 10)
        return std::nullopt;
    const auto date = parseCzechDate(text);
    if (!date)
        return std::nullopt;
    static const qint64 origin = CzechDate{1, 1, 100}.dayNumber();
    // 1.1.100 itself becomes day 0 and 2.1.100 day 1.
    return date->dayNumber() - origin;
}

QString correctAnswer(const QuizQuestion& q)
{
    switch (q.game) {
    case 1:
        // The lifetimes overlap, a birth on the other's day of death included.
        if (q.secondBirth < q.firstBirth)
            return q.firstBirth > q.secondDeath ? kAnswerNo : kAnswerYes;
        // With a first life from day 100 to day 200, a second birth on day 200 gives "ANO" and one
        // on day 201 gives "NE".
        return q.secondBirth > q.firstDeath ? kAnswerNo : kAnswerYes;
    // The draws of game 2 demand a difference of at least one day, so a drawn question has no tie
    // to settle here.
    case 2: return q.firstAge >= q.secondAge ? kAnswerYes : kAnswerNo;
    default: return q.mismatch == 0 ? kAnswerYes : kAnswerNo;
    }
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
    // Calling an empty std::function throws, so a missing check is replaced here and pictured()
    // can call it untested.
    if (!m_photoShown)
        m_photoShown = [](const PersonRecord& p) { return p.hasPhoto(); };
}

bool QuizDraws::pictured(int position) const
{
    return !m_excluded.contains(position) && m_photoShown(person(position));
}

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
    // A living person's span ends today, which lets correctAnswer compare the living and the dead
    // in the same way.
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
    // Any text in DeathDate rules the person out, even one that cannot be read as a date.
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

int QuizDraws::pick(const QList<int>& positions)
{
    // The whole part of count * r, r in [0, 1); a value at the count (a
    // rounding at r close to 1) is drawn again.
    const qsizetype n = positions.size();
    // The list must not be empty: with n = 0 no index passes the test and the loop would not end,
    // so callers test their lists first. With n = 5, r = 0.79 gives 3.95 and so index 3.
    for (;;) {
        const double r = m_random.next();
        const auto i = static_cast<qsizetype>(static_cast<double>(n) * r);
        if (i >= 0 && i < n)
            return positions.at(i);
    }
}

bool QuizDraws::fail(const QString& message)
{
    m_failure = message;
    return false;
}

// --- game 1 ----------------------------------------------------------------

namespace {

QString game1Failure(bool withPhotos)
{
    return withPhotos
        ? QStringLiteral("Ve vybraných databázích nejsou aspoň dvě osoby s fotografií a s úplným datem narození "
                         "(u zemřelých i úmrtí).\nHru „Mohli se setkat?“ teď nelze hrát.\n\nV nastavení můžete vybrat "
                         "obě databáze nebo vypnout volbu „Používat pouze osoby, které mají foto“.")
        : QStringLiteral("Ve vybraných databázích nejsou aspoň dvě osoby s úplným datem narození "
                         "(u zemřelých i úmrtí).\nHru „Mohli se setkat?“ teď nelze hrát.");
}

QString game2Failure(bool withPhotos)
{
    return withPhotos
        ? QStringLiteral("Ve vybraných databázích nejsou dvě žijící osoby s fotografií a s úplným datem narození, "
                         "jejichž věk se liší o 1 až 7000 dní.\nHru „Jak je znáš?“ teď nelze hrát.\n\nV nastavení "
                         "můžete vybrat obě databáze nebo vypnout volbu „Používat pouze osoby, které mají foto“.")
        : QStringLiteral("Ve vybraných databázích nejsou dvě žijící osoby s úplným datem narození, jejichž věk se "
                         "liší o 1 až 7000 dní.\nHru „Jak je znáš?“ teď nelze hrát.");
}

QString game3Failure()
{
    return QStringLiteral("Ve vybraných databázích nejsou dvě osoby stejného pohlaví, jejichž fotografie jsou ve "
                          "složce Pictures.\nHru „Poznáš je?“ teď nelze hrát.");
}

} // namespace

bool QuizDraws::vyber_1(QuizQuestion& q)
{
    QList<int> suitable;
    for (int p = 1; p <= count(); ++p)
        if (photoRule(p) && lifeDays(p))
            suitable << p;
    // Every suitable person is a partner of every other one.
    if (suitable.size() < 2)
        return fail(game1Failure(m_withPhotos));
    q = QuizQuestion();
    q.game = 1;
    q.first = pick(suitable);
    q.firstPerson = person(q.first);
    // This is dereferenced untested because a position enters the list only when lifeDays gave a
    // value.
    const auto days = *lifeDays(q.first);
    q.firstBirth = days.first;
    q.firstDeath = days.second;
    return true;
}

bool QuizDraws::vyber_druhy(QuizQuestion& q)
{
    QList<int> suitable;
    for (int p = 1; p <= count(); ++p)
        if (p != q.first && photoRule(p) && lifeDays(p))
            suitable << p;
    // The first draw found at least two persons, but the list can still be empty here once
    // partners have been excluded for failed photos.
    if (suitable.isEmpty())
        return fail(game1Failure(m_withPhotos));
    q.second = pick(suitable);
    q.secondPerson = person(q.second);
    const auto days = *lifeDays(q.second);
    q.secondBirth = days.first;
    q.secondDeath = days.second;
    return true;
}

// --- game 2 ----------------------------------------------------------------

bool QuizDraws::najdi_2(QuizQuestion& q)
{
    struct Aged {
        qint64 age;
        int position;
    };
    QList<Aged> aged;
    for (int p = 1; p <= count(); ++p) {
        if (!photoRule(p))
            continue;
        if (const auto age = livingAge(p))
            aged.append({*age, p});
    }
    QList<qint64> ages;
    ages.reserve(aged.size());
    for (const Aged& a : aged)
        ages << a.age;
    // The binary searches in countIn need sorted ages. They count partners without comparing every
    // pair of persons.
    std::sort(ages.begin(), ages.end());
    // A first person needs somebody whose age differs by 1 to 7000 days.
    auto countIn = [&ages](qint64 lo, qint64 hi) {
        return std::upper_bound(ages.begin(), ages.end(), hi) - std::lower_bound(ages.begin(), ages.end(), lo);
    };
    QList<int> suitable;
    // The two ranges leave out the person's own age, so neither the person nor anybody born the
    // same day counts. For an age of 10000 days they are 3000 to 9999 and 10001 to 17000.
    for (const Aged& a : aged)
        if (countIn(a.age - kMaxAgeDifference, a.age - 1) + countIn(a.age + 1, a.age + kMaxAgeDifference) > 0)
            suitable << a.position;
    if (suitable.isEmpty())
        return fail(game2Failure(m_withPhotos));
    q = QuizQuestion();
    q.game = 2;
    q.first = pick(suitable);
    q.firstPerson = person(q.first);
    q.firstAge = *livingAge(q.first);
    return true;
}

bool QuizDraws::najdi_druhy(QuizQuestion& q)
{
    QList<int> suitable;
    for (int p = 1; p <= count(); ++p) {
        if (p == q.first || !photoRule(p))
            continue;
        const auto age = livingAge(p);
        if (!age)
            continue;
        // The second person may be older or younger. Against a first age of 10000, ages 9999 and
        // 17000 fit, while 10000 and 17001 do not.
        const qint64 difference = qAbs(*age - q.firstAge);
        if (difference >= 1 && difference <= kMaxAgeDifference)
            suitable << p;
    }
    if (suitable.isEmpty())
        return fail(game2Failure(m_withPhotos));
    q.second = pick(suitable);
    q.secondPerson = person(q.second);
    q.secondAge = *livingAge(q.second);
    return true;
}

// --- game 3 ----------------------------------------------------------------

bool QuizDraws::hledej_3(QuizQuestion& q)
{
    // The first person needs a pictured person of the same sex beside itself.
    QHash<QString, int> picturedBySex;
    for (int p = 1; p <= count(); ++p)
        if (pictured(p))
            ++picturedBySex[sexKey(person(p))];
    QList<int> suitable;
    for (int p = 1; p <= count(); ++p) {
        const PersonRecord& r = person(p);
        if (!r.hasPhoto())
            continue;
        // The person is taken off the count only when counted in it. Of three pictured persons of
        // one sex each has 2 partners; a lone one has 0 and is left out.
        const int partners = picturedBySex.value(sexKey(r)) - (pictured(p) ? 1 : 0);
        if (partners > 0)
            suitable << p;
    }
    if (suitable.isEmpty())
        return fail(game3Failure());
    q = QuizQuestion();
    q.game = 3;
    q.first = pick(suitable);
    q.firstPerson = person(q.first);
    return true;
}

bool QuizDraws::hledej_druhy(QuizQuestion& q)
{
    // The key comes from the record copied into the question, so hledej_3 must have filled it.
    const QString sex = sexKey(q.firstPerson);
    QList<int> suitable;
    for (int p = 1; p <= count(); ++p)
        if (p != q.first && pictured(p) && sexKey(person(p)) == sex)
            suitable << p;
    if (suitable.isEmpty())
        return fail(game3Failure());
    q.second = pick(suitable);
    q.secondPerson = person(q.second);
    // The parity of the second position decides which name is offered: position 7 gives 1 and the
    // first person's name, position 8 gives 0 and the pictured person's own.
    q.mismatch = q.second % 2;
    return true;
}

// --- both draws -----------------------------------------------------------

bool QuizDraws::drawFirst(int game, QuizQuestion& q)
{
    switch (game) {
    case 2: return najdi_2(q);
    case 3: return hledej_3(q);
    default: return vyber_1(q);
    }
}

bool QuizDraws::drawSecond(QuizQuestion& q)
{
    switch (q.game) {
    case 2: return najdi_druhy(q);
    case 3: return hledej_druhy(q);
    default: return vyber_druhy(q);
    }
}

bool QuizDraws::drawShown(int game, QuizQuestion& q, const std::function<PhotoFailure(const QuizQuestion&)>& show)
{
    if (!drawFirst(game, q))
        return false;
    int failures = 0;
    // True while no second person has been found for the current first one. If drawSecond fails in
    // that state, drawing the first again would not help, and the loop stops instead of running
    // on.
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
        // Without a show function the first complete pair is accepted.
        const PhotoFailure failed = show ? show(q) : PhotoFailure::None;
        if (failed == PhotoFailure::None)
            return true;
        // The count runs across all redraws of both persons. It also bounds games 1 and 2 when
        // m_withPhotos is off, since photoRule then ignores exclusions and a failed person may be
        // drawn again.
        if (++failures >= kMaxPhotoFailures)
            return fail(QStringLiteral("Fotografie vybraných osob se nepodařilo načíst ze složky Pictures."));
        if (failed == PhotoFailure::Second) {
            exclude(q.second);
        } else {
            // The exclusion has to precede the draw, which builds its list of suitable persons
            // afresh.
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
    // The game number is kept, so a new game repeats the current kind.
    goodCount = 0;
    badCount = 0;
    givenAnswer.clear();
    expectedAnswer.clear();
    m_state = QuizPhase::Ready;
}

void QuizFlow::switchGame(int game)
{
    startNewGame();
    gameNumber = (game >= 1 && game <= 3) ? game : 1;
}

void QuizFlow::asked()
{
    m_state = QuizPhase::Asking;
}

bool QuizFlow::answer(const QString& user, const QString& correct)
{
    // A repeated click after the first answer changes no counter. The false returned here looks
    // the same as a wrong answer, so callers who need the difference must check state().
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
    // "&Start" appears only before the first question of a game; asking and answering both show
    // "&Další".
    return m_state == QuizPhase::Ready ? QStringLiteral("&Start") : QStringLiteral("&Další");
}
