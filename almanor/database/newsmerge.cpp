#include "database/newsmerge.h"

#include <QCollatorSortKey>

#include <map>
#include <optional>
#include <vector>

#include "common/textutil.h"
#include "database/appstate.h"
#include "database/collation.h"
#include "database/czechcollator.h"
#include "database/store.h"

namespace {

struct KeyLess {
    bool operator()(const QCollatorSortKey& a, const QCollatorSortKey& b) const { return a.compare(b) < 0; }
};

// The persons of the table by the collation key of their names (blanks
// removed): the first position of a name in one look-up, however long the
// table. Persons added during the merge join it.
class NameLookup {
public:
    NameLookup(const PersonTable& table, int count)
        : m_table(table)
    {
        m_keys.reserve(static_cast<size_t>(count) + 64);
        m_keys.emplace_back(std::nullopt); // position 0, the transfer box, takes no part
        for (int pos = 1; pos <= count; ++pos)
            add(pos);
    }

    // Positions must be added in increasing order: among equal names the
    // first position then stands first.
    void add(int pos)
    {
        m_keys.resize(static_cast<size_t>(pos) + 1, std::nullopt);
        const QString& name = m_table[pos].Name;
        const QStringView trimmed = trimBlanks(QStringView(name));
        // A trimmed name (the usual case) uses the key the table keeps for its
        // sort, so the sort after the merge finds it made.
        QCollatorSortKey key =
            trimmed.size() == name.size() ? m_table.sortKey(pos) : czechCollator().sortKey(trimmed.toString());
        m_byName.emplace(key, pos);
        m_keys[static_cast<size_t>(pos)] = std::move(key);
    }

    // The first position whose name equals the key's; 0 when none.
    int first(const QCollatorSortKey& key) const
    {
        const auto it = m_byName.lower_bound(key);
        return it != m_byName.end() && it->first.compare(key) == 0 ? it->second : 0;
    }

    // 1 plus the number of positions directly after j (up to last) whose
    // name equals the key's.
    int namesakesFrom(int j, const QCollatorSortKey& key, int last) const
    {
        int count = 1;
        while (j + count <= last && static_cast<size_t>(j + count) < m_keys.size()
               && m_keys[static_cast<size_t>(j + count)]->compare(key) == 0)
            ++count;
        return count;
    }

private:
    const PersonTable& m_table;
    std::multimap<QCollatorSortKey, int, KeyLess> m_byName;
    std::vector<std::optional<QCollatorSortKey>> m_keys; // by position
};

bool sameValue(const QString& a, const QString& b)
{
    return NameOrder(trimBlanks(QStringView(a)), trimBlanks(QStringView(b))) == 0;
}

} // namespace

void CopyNewsRecord(AppState& s, int p, const NewsRecord& news)
{
    PersonRecord& r = s.Persons[p];
    r.Name = news.person.Name;
    r.Activity = news.person.Activity;
    r.BirthDate = news.person.BirthDate;
    r.DeathDate = news.person.DeathDate;
    r.Text = news.person.Text;
    r.Sex = news.person.Sex;
    MarkChanged(s);
}

NewsMergeReport KontrolujNovinky(AppState& s, const NewsTable& news, const MergeDialogRunner& dialog)
{
    NewsMergeReport report;
    const PersonDatabase db = s.ActiveDatabase;
    NameLookup lookup(s.Persons, s.PersonCount);

    // A new person at the end of the table, without a photo, until the table is full.
    const auto addPerson = [&](const NewsRecord& record, NewsOutcome& outcome) {
        if (s.PersonCount >= kMaxPersons) {
            ++report.notAdded;
            return;
        }
        ++s.PersonCount;
        GrowPersonTable(s);
        s.Persons[s.PersonCount] = PersonRecord(); // it may hold the sort's copy
        CopyNewsRecord(s, s.PersonCount, record);
        lookup.add(s.PersonCount);
        ++report.added;
        outcome.added = true;
    };

    for (int n = 1; n <= news.NewsCount(); ++n) {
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
        const int j = lookup.first(key);
        if (j == 0) {
            outcome.action = NewsAction::New;
            addPerson(record, outcome);
        } else if (sameValue(s.Persons[j].BirthDate, record.person.BirthDate)
                   || sameValue(s.Persons[j].Activity, record.person.Activity)) {
            // Only the first person of the name is compared.
            outcome.action = NewsAction::Correction;
            outcome.position = j;
            CopyNewsRecord(s, j, record);
            ++report.corrected;
        } else {
            outcome.action = NewsAction::Similar;
            outcome.position = j;
            MergeState merge;
            merge.comparePerson = j;
            merge.compareNews = n;
            const int similar = lookup.namesakesFrom(j, key, s.PersonCount);
            merge.SimilarCount = similar;
            merge.choice = MergeChoice::Skip;
            if (dialog)
                dialog(merge, record);
            outcome.SimilarCount = similar;
            outcome.choice = merge.choice;
            if (merge.choice == MergeChoice::Overwrite) {
                // Only one of the namesakes shown may be overwritten.
                const int p = qBound(j, merge.comparePerson, j + similar - 1);
                outcome.position = p;
                CopyNewsRecord(s, p, record);
                ++report.corrected;
            } else if (merge.choice == MergeChoice::Add) {
                addPerson(record, outcome);
            }
        }
        report.outcomes << outcome;
    }
    return report;
}
