#include "almanor/database/newsmerge.h"

#include <QCollatorSortKey>
#include <QVarLengthArray>

#include <map>

#include "almanor/database/collation.h"
#include "almanor/database/czechcollator.h"
#include "almanor/database/databasesession.h"
#include "almanor/database/persontable.h"
#include "common/textutil.h"

namespace {

struct KeyLess {
    bool operator()(const QCollatorSortKey& a, const QCollatorSortKey& b) const { return a.compare(b) < 0; }
};

// The persons of the table by the collation key of their names (blanks
// removed): every position of a name in one look-up, however long the
// table. Persons added during the merge join it.
class NameLookup {
public:
    explicit NameLookup(const PersonTable& table)
        : m_table(table)
    {
        for (int pos = 1; pos <= table.count(); ++pos)
            add(pos);
    }

    // Positions must be added in increasing order: among equal names they
    // then stand in table order.
    void add(int pos)
    {
        const QString& name = m_table.at(pos).Name;
        const QStringView trimmed = trimBlanks(QStringView(name));
        // A trimmed name (the usual case) uses the key the table keeps for its
        // sort, so the sort after the merge finds it made.
        QCollatorSortKey key =
            trimmed.size() == name.size() ? m_table.sortKey(pos) : czechCollator().sortKey(trimmed.toString());
        m_byName.emplace(std::move(key), pos);
    }

    // The positions whose name equals the key's, in increasing order; empty
    // when none.
    QList<int> all(const QCollatorSortKey& key) const
    {
        QList<int> positions;
        for (auto it = m_byName.lower_bound(key); it != m_byName.end() && it->first.compare(key) == 0; ++it)
            positions << it->second;
        return positions;
    }

private:
    const PersonTable& m_table;
    std::multimap<QCollatorSortKey, int, KeyLess> m_byName;
};

bool sameValue(const QString& a, const QString& b)
{
    const QStringView x = trimBlanks(QStringView(a));
    const QStringView y = trimBlanks(QStringView(b));
    return x == y || nameOrder(x, y) == 0; // equal texts need no collation
}

bool sameText(const QString& a, const QString& b)
{
    return trimBlanks(QStringView(a)) == trimBlanks(QStringView(b));
}

// The person among the namesakes that the record corrects without a
// question, 0 when there is none: the one born on the record's birth date
// (of several, one that already holds the record); where the name stands
// once, also a person of the same field of activity, unless that person was
// added by this merge (persons at firstAdded and after): records of one
// news file are corrections of one another only by their birth date.
int correctedNamesake(const PersonTable& table, const QList<int>& namesakes, const NewsRecord& record, int firstAdded)
{
    QVarLengthArray<int, 4> born;
    for (const int p : namesakes)
        if (sameValue(table.at(p).BirthDate, record.person.BirthDate))
            born.append(p);
    if (born.size() == 1)
        return born[0];
    for (const int p : born)
        if (holdsNewsRecord(table.at(p), record))
            return p;
    if (born.isEmpty() && namesakes.size() == 1 && namesakes[0] < firstAdded
        && sameValue(table.at(namesakes[0]).Activity, record.person.Activity))
        return namesakes[0];
    return 0;
}

// The namesake that the dialog's choice stands for: itself when it is one of
// them, otherwise the nearest before it (the first when none is).
int chosenNamesake(const QList<int>& namesakes, int chosen)
{
    int p = namesakes.first();
    for (const int n : namesakes)
        if (n <= chosen)
            p = n;
    return p;
}

} // namespace

QList<int> MergeState::namesakePositions() const
{
    if (!namesakes.isEmpty())
        return namesakes;
    QList<int> positions;
    for (int i = 0; i < qMax(1, similarCount); ++i)
        positions << comparePerson + i;
    return positions;
}

bool holdsNewsRecord(const PersonRecord& p, const NewsRecord& news)
{
    const PersonRecord& n = news.person;
    return sameText(p.Name, n.Name) && sameText(p.Activity, n.Activity) && sameText(p.BirthDate, n.BirthDate)
        && sameText(p.DeathDate, n.DeathDate) && sameText(p.Text, n.Text) && sameText(p.Sex, n.Sex);
}

namespace {

// The person at p (an empty record for none) with the six values of the record.
PersonRecord withNewsRecord(const PersonTable& table, int p, const NewsRecord& news)
{
    PersonRecord r = table.at(p);
    r.Name = news.person.Name;
    r.Activity = news.person.Activity;
    r.BirthDate = news.person.BirthDate;
    r.DeathDate = news.person.DeathDate;
    r.Text = news.person.Text;
    r.Sex = news.person.Sex;
    return r;
}

} // namespace

void copyNewsRecord(PersonTable& table, DatabaseSession& session, int p, const NewsRecord& news)
{
    table.replace(p, withNewsRecord(table, p, news));
    session.markChanged();
}

NewsMergeReport checkForNews(PersonTable& table, DatabaseSession& session, const NewsTable& news,
                             const MergeDialogRunner& dialog)
{
    NewsMergeReport report;
    const PersonDatabase db = session.active();
    NameLookup lookup(table);
    // Persons added by this merge stand from here on.
    const int firstAdded = table.count() + 1;

    // A new person at the end of the table, without a photo, until the table is full.
    const auto addPerson = [&](const NewsRecord& record, NewsOutcome& outcome) {
        const int pos = table.add(withNewsRecord(table, 0, record));
        if (pos == 0) {
            ++report.notAdded;
            return;
        }
        session.markChanged();
        lookup.add(pos);
        ++report.added;
        outcome.added = true;
    };
    // The record over the person at p, unless the person holds it already.
    const auto correct = [&](int p, const NewsRecord& record, NewsOutcome& outcome) {
        if (holdsNewsRecord(table.at(p), record)) {
            outcome.unchanged = true;
            ++report.unchanged;
            return;
        }
        copyNewsRecord(table, session, p, record);
        ++report.corrected;
    };

    for (int n = 1; n <= news.newsCount(); ++n) {
        const NewsRecord& record = news.record(n);
        if (!record.belongsTo(db))
            continue;
        NewsOutcome outcome;
        outcome.n = n;
        if (!record.hasName()) {
            report.outcomes << outcome; // ignored
            continue;
        }
        const QCollatorSortKey key = czechCollator().sortKey(trimBlanks(record.person.Name));
        const QList<int> namesakes = lookup.all(key);
        const int corrected = namesakes.isEmpty() ? 0 : correctedNamesake(table, namesakes, record, firstAdded);
        // A name borne only by persons this merge added, none born on the
        // record's date: another person of that name, added too.
        if (corrected == 0 && (namesakes.isEmpty() || namesakes.first() >= firstAdded)) {
            outcome.action = NewsAction::New;
            addPerson(record, outcome);
        } else if (const int p = corrected) {
            outcome.action = NewsAction::Correction;
            outcome.position = p;
            correct(p, record, outcome);
        } else {
            outcome.action = NewsAction::Similar;
            outcome.position = namesakes.first();
            MergeState merge;
            merge.comparePerson = namesakes.first();
            merge.compareNews = n;
            merge.similarCount = static_cast<int>(namesakes.size());
            merge.namesakes = namesakes;
            merge.choice = MergeChoice::Skip;
            if (dialog)
                dialog(merge, record);
            outcome.similarCount = static_cast<int>(namesakes.size());
            outcome.choice = merge.choice;
            if (merge.choice == MergeChoice::Overwrite) {
                // Only one of the namesakes shown may be overwritten.
                const int chosen = chosenNamesake(namesakes, merge.comparePerson);
                outcome.position = chosen;
                correct(chosen, record, outcome);
            } else if (merge.choice == MergeChoice::Add) {
                addPerson(record, outcome);
            }
        }
        report.outcomes << outcome;
    }
    return report;
}
