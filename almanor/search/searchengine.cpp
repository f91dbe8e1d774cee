#include "almanor/search/searchengine.h"

#include <QScopeGuard>
#include <QTimer>

#include "almanor/database/progress.h"
#include "almanor/search/foldedmatcher.h"
#include "almanor/search/lettergroups.h"
#include "common/dialogs.h"
#include "common/personrecord.h"
#include "common/textutil.h"

namespace {

int numberOf(const QString& text)
{
    return trimBlanks(text).toInt();
}

// The year of a date as the year modes read it: a whole date d.m.yyyy.
std::optional<int> yearOfDate(QStringView trimmed)
{
    if (const auto d = parseCzechDate(trimmed))
        return d->year;
    return std::nullopt;
}

// Born or died in year N: exactly the four digits of N, or, for any other
// length, the year of the date.
bool isInYear(QStringView trimmed, int year)
{
    if (trimmed.size() == 4)
        return trimmed == QString::number(year);
    const auto y = yearOfDate(trimmed);
    return y && *y == year;
}

// The year of birth for the "more than 100 years" test of mode 42: the year
// of a whole date, or a year written alone.
std::optional<int> birthYear(QStringView trimmed)
{
    if (const auto y = yearOfDate(trimmed))
        return y;
    if (trimmed.isEmpty() || trimmed.size() > 4)
        return std::nullopt;
    for (QChar c : trimmed)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return trimmed.toInt();
}

int ageNumber(const PersonRecord& p, const CzechDate& today)
{
    return trimBlanks(personAge(p.BirthDate, QString(), today).text).toInt();
}

// Whether a query that found nothing is tried again shortened: only the
// modes that compare the beginning of a text with it (the name and the two
// dates). The other modes compare no text: a shorter placeholder would
// change nothing but the query.
bool shortensQuery(SearchMode mode)
{
    return mode == SearchMode::NameBeginning || mode == SearchMode::BirthDate || mode == SearchMode::DeathDate;
}

} // namespace

SearchEngine::SearchEngine(const PersonTable& table, Progress& progress, QObject* parent)
    : QObject(parent)
    , m_table(table)
    , m_progress(progress)
{
    setObjectName(QStringLiteral("SearchEngine"));
    connect(&table, &PersonTable::aboutToLoad, this, [this] { m_folded.clear(); });
    connect(&table, &PersonTable::changed, this, &SearchEngine::tableChanged);
    rebuildFoldedCopy();
}

SearchEngine::~SearchEngine() = default;

CzechDate SearchEngine::today() const
{
    return m_today ? *m_today : CzechDate::today();
}

void SearchEngine::tableChanged(PersonTable::Change change, int pos)
{
    using C = PersonTable::Change;
    switch (change) {
    case C::Loaded:
    case C::Inserted: rebuildFoldedCopy(); break;
    case C::Removed: m_folded.remove(pos); break;
    case C::Replaced: m_folded.refresh(m_table, pos); break;
    case C::FieldReplaced:
        // Changed names fold again at their next use; the loose fields,
        // once a loose search made room for them, fold ahead at idle time.
        if (m_folded.looseReserved())
            prepareLooseSearch();
        break;
    case C::Added:
    case C::Sorted:
    case C::TransferBox: break; // the fields moved or added fold again on their next use
    }
}

void SearchEngine::rebuildFoldedCopy()
{
    // The names fold at the first search or suggestion that looks at them
    // (the first keystroke in the name box folds only its letter's
    // stretch): a load does not wait for them, and names no search looked
    // at take no room.
    m_folded.rebuild(m_table);
}

void SearchEngine::prepareLooseSearch()
{
    QTimer::singleShot(0, this, [this] { m_folded.foldLooseRest(m_table); });
}

bool SearchEngine::looseNameBegins(int pos, const LooseQuery& query)
{
    return query.beginsWords(m_folded.field(m_table, pos, FoldedCopy::LooseName));
}

bool SearchEngine::looseNameHolds(int pos, const LooseQuery& query)
{
    return query.occursIn(m_folded.field(m_table, pos, FoldedCopy::LooseName));
}

void SearchEngine::startProgress(int maximum)
{
    m_progress.start(maximum);
}

bool SearchEngine::matches(SearchMode mode, int pos, const QString& query, const QString& foldedQuery, int n)
{
    using M = SearchMode;
    const PersonRecord& p = m_table.at(pos);
    switch (mode) {
    case M::Photo: return !trimBlanks(QStringView(p.PhotoFile)).isEmpty();
    case M::NoPhoto: return trimBlanks(QStringView(p.PhotoFile)).isEmpty();
    case M::NameBeginning: {
        const QString& name = m_folded.field(m_table, pos, FoldedCopy::Name);
        if (isJustC(query) && isChBeginning(name))
            return false;
        return name.startsWith(foldedQuery);
    }
    case M::BirthDate: return p.BirthDate.startsWith(query, Qt::CaseInsensitive);
    case M::DeathDate: return p.DeathDate.startsWith(query, Qt::CaseInsensitive);
    case M::Living: return trimBlanks(QStringView(p.DeathDate)).isEmpty();
    case M::LivingOlder: return trimBlanks(QStringView(p.DeathDate)).isEmpty() && ageNumber(p, today()) > n;
    case M::LivingYounger: {
        if (!trimBlanks(QStringView(p.DeathDate)).isEmpty())
            return false;
        const QString age = personAge(p.BirthDate, QString(), today()).text;
        return !age.isEmpty() && trimBlanks(age).toInt() < n;
    }
    case M::BornInYear: return isInYear(trimBlanks(QStringView(p.BirthDate)), n);
    case M::DiedInYear: {
        const QStringView death = trimBlanks(QStringView(p.DeathDate));
        return !death.isEmpty() && isInYear(death, n);
    }
    case M::Women: return trimBlanks(QStringView(p.Sex)).compare(u"zena", Qt::CaseInsensitive) == 0;
    case M::Men: return trimBlanks(QStringView(p.Sex)).compare(u"muz", Qt::CaseInsensitive) == 0;
    case M::IncompleteBirth: {
        const qsizetype len = trimBlanks(QStringView(p.BirthDate)).size();
        return len >= 1 && len <= 7;
    }
    case M::EmptyBirth: return trimBlanks(QStringView(p.BirthDate)).isEmpty();
    case M::IncompleteDeath: {
        const QStringView death = trimBlanks(QStringView(p.DeathDate));
        if (!death.isEmpty())
            return death.size() <= 7;
        const auto born = birthYear(trimBlanks(QStringView(p.BirthDate)));
        return born && today().year - *born > 100;
    }
    case M::EmptyNote: return p.Text.trimmedSize() < 5;
    case M::ShortNote: return p.Text.trimmedSize() < n;
    default: return false; // 4 (the letter panel) and unknown modes are never scanned
    }
}

SearchOutcome SearchEngine::search(const SearchRequest& request)
{
    if (request.query == CancelMarker) {
        SearchOutcome out;
        out.end = SearchOutcome::End::Cancelled;
        return out; // only the query is emptied
    }
    return isSubstringSearchMode(request.mode) ? substringSearch(request) : scan(request);
}

SearchOutcome SearchEngine::scan(const SearchRequest& request)
{
    SearchOutcome out;
    out.query = request.query;
    const SearchMode mode = request.mode;
    const int parameter = numberOf(request.parameter);
    // The name box's loose search looks at every name: its words may stand
    // in any order, so no letter's stretch holds all it finds.
    const bool loose = mode == SearchMode::NameBeginning && request.loose;
    m_folded.reserve(m_table.count());
    if (loose)
        m_folded.reserveLoose(m_table.count());

    bool progressShown = false;
    for (;;) {
        out.found.clear();
        if (out.query.isEmpty() && mode != SearchMode::Photo) {
            if (progressShown)
                m_progress.finish();
            out.end = SearchOutcome::End::NothingEntered;
            out.message = SearchMessages::NothingEntered;
            out.icon = MsgIcon::Information;
            out.similar = false;
            return out;
        }
        ScanRange range = wholeTable(m_table);
        int maximum = m_table.count();
        if (mode == SearchMode::NameBeginning && request.scope == SearchScope::LetterStretch && !loose) {
            range = letterStretch(m_table, out.query);
            maximum = range.end;
        }
        startProgress(maximum);
        progressShown = true;

        const QString folded = FoldedCopy::fold(out.query);
        const std::optional<LooseQuery> looseQuery = loose ? std::optional<LooseQuery>(out.query) : std::nullopt;
        // The dates of the calendar's searches lie apart from each other:
        // ask for those of a person a few ahead.
        const QString PersonRecord::*date = mode == SearchMode::BirthDate ? &PersonRecord::BirthDate
            : mode == SearchMode::DeathDate                               ? &PersonRecord::DeathDate
                                                                          : nullptr;
        for (int i = range.start; i <= range.end; ++i) {
#if defined(__GNUC__)
            if (date && i + 8 <= range.end)
                __builtin_prefetch((m_table.at(i + 8).*date).constData());
#endif
            if (looseQuery ? looseNameBegins(i, *looseQuery) : matches(mode, i, out.query, folded, parameter))
                out.found << i;
            if (i % 200 == 0)
                m_progress.move(i);
        }
        // A silent run (the calendar) never shortens: persons born on the
        // 14th of another month are no anniversaries of 14 December.
        if (request.retry && !request.silent && shortensQuery(mode) && out.found.isEmpty() && out.query.size() > 3) {
            out.query.chop(1);
            out.similar = true;
            continue;
        }
        if (out.found.isEmpty())
            out.similar = false;
        break;
    }
    m_progress.finish();

    if (request.silent) {
        // Nothing is shown, so nothing will report the similar name.
        out.similar = false;
        out.end = SearchOutcome::End::Silent;
        return out;
    }
    if (out.found.isEmpty()) {
        out.end = SearchOutcome::End::NotFound;
        out.message = SearchMessages::NotFound;
        out.icon = MsgIcon::Information;
        return out;
    }
    out.end = SearchOutcome::End::Found;
    if (out.similar) {
        out.message = SearchMessages::SimilarName;
        out.icon = MsgIcon::Information;
    }
    return out;
}

SearchOutcome SearchEngine::substringSearch(const SearchRequest& request)
{
    SearchOutcome out;
    out.query = request.query;
    // Found by the query as typed, never by a shortened one.
    startProgress(m_table.count());

    FoldedCopy::Field field = FoldedCopy::Name;
    if (request.mode == SearchMode::InActivity)
        field = FoldedCopy::Activity;
    else if (request.mode == SearchMode::InText)
        field = FoldedCopy::Text;

    const int last = wholeTable(m_table).end;
    m_folded.reserve(m_table.count());
    if (request.loose) {
        // Every word anywhere in the field, without diacritics.
        m_folded.reserveLoose(m_table.count());
        const auto looseField = static_cast<FoldedCopy::Field>(field + FoldedCopy::LooseName);
        const LooseQuery query(request.query);
        for (int j = 1; j <= last; ++j) {
            if (query.occursIn(QStringView(m_folded.field(m_table, j, looseField))))
                out.found << j;
            if (j % 200 == 0)
                m_progress.move(j);
        }
    } else {
        const FoldedMatcher matcher(request.query);
        for (int j = 1; j <= last; ++j) {
            const PersonRecord& p = m_table.at(j);
            const bool found = field == FoldedCopy::Text ? matcher.occursIn(p.Text)
                : field == FoldedCopy::Name              ? matcher.occursIn(p.Name)
                                                         : matcher.occursIn(p.Activity);
            if (found)
                out.found << j;
            if (j % 200 == 0)
                m_progress.move(j);
        }
    }
    m_progress.finish();
    if (out.found.isEmpty()) {
        out.end = SearchOutcome::End::NotFound;
        out.message = SearchMessages::NotInList;
        out.icon = MsgIcon::None;
        return out;
    }
    out.end = SearchOutcome::End::Found;
    return out;
}
