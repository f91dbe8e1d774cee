/*
 * Goes through the persons once, adding each to one group of every division (photo, sex, living or
 * dead, birth known or not), so the groups of a division add up to persons. Centuries and fields
 * of activity are gathered in maps on the way and turned into lists after the loop. The table is
 * only read, and nothing is kept between calls.
 */
#include "almanor/overview/databasestatistics.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <map>

#include "almanor/database/collation.h"
#include "almanor/database/persontable.h"
#include "almanor/overview/lifespan.h"
#include "common/personrecord.h"
#include "common/textutil.h"

// Subtracting 1 first keeps the round year in its century: 1900 gives 1899 / 100 + 1 = 19, and
// 1901 gives 20. Year 0 gives 1, as the division truncates toward zero.
int centuryOf(int year)
{
    return (year - 1) / 100 + 1;
}

QString centuryLabel(int century)
{
    return QStringLiteral("%1. století").arg(century);
}

DatabaseStatistics countStatistics(const PersonTable& table, int topActivities)
{
    DatabaseStatistics st;
    const int last = table.count();
    // An ordered map, so the list made from it after the loop is already in order of century.
    std::map<int, int> centuries;
    // A field is counted without regard to case and shown as it is written
    // most often (of equal counts, as it was written first).
    QHash<QString, int> fields;
    QHash<QString, QList<CountedItem>> spellings;
    // own holds the lower-case keys of one person and ownSpelling the same fields as written; the
    // two grow together and share an index.
    QStringList own;
    QStringList ownSpelling;
    // Positions in the table run from 1 up to and including count().
    for (int i = 1; i <= last; ++i) {
        const PersonRecord& p = table.at(i);
        ++st.persons;

        if (const auto birth = readLifeDate(p.BirthDate))
            ++centuries[centuryOf(CzechDate::fromDayNumber(birth->first).year)];
        else
            ++st.birthUnknown;

        // The fields of activity, separated by commas or semicolons, each
        // counted once per person.
        own.clear();
        ownSpelling.clear();
        const QStringView activity(p.Activity);
        qsizetype start = 0;
        // "<=" lets the part after the last separator be read. For "a, b" the parts start at 0 and
        // 2, then start becomes 5, past the size of 4. Empty parts, as in "a,,b", are dropped
        // below.
        while (start <= activity.size()) {
            qsizetype end = start;
            while (end < activity.size() && activity[end] != u',' && activity[end] != u';')
                ++end;
            const QStringView part = trimBlanks(activity.sliced(start, end - start));
            if (!part.isEmpty()) {
                QString field = part.toString().toLower();
                if (!own.contains(field)) {
                    own.append(std::move(field));
                    ownSpelling.append(part.toString());
                }
            }
            start = end + 1;
        }
        if (own.isEmpty())
            ++st.withoutActivity;
        // With "Malíř" written by three persons and "malíř" by two, the field counts 5 and is
        // shown as "Malíř".
        for (qsizetype k = 0; k < own.size(); ++k) {
            ++fields[own[k]];
            QList<CountedItem>& written = spellings[own[k]];
            const auto same = std::find_if(written.begin(), written.end(),
                                           [&](const CountedItem& w) { return w.label == ownSpelling[k]; });
            if (same != written.end())
                ++same->count;
            else
                written.append({ownSpelling[k], 1});
        }

        if (p.hasPhoto())
            ++st.withPhoto;
        else
            ++st.withoutPhoto;

        // Any other value, an empty one included, counts as unknown.
        const QStringView sex = trimBlanks(QStringView(p.Sex));
        if (sex.compare(u"zena", Qt::CaseInsensitive) == 0)
            ++st.women;
        else if (sex.compare(u"muz", Qt::CaseInsensitive) == 0)
            ++st.men;
        else
            ++st.sexUnknown;

        // Any text here counts as dead, even one that cannot be read as a date.
        if (trimBlanks(QStringView(p.DeathDate)).isEmpty())
            ++st.living;
        else
            ++st.dead;
    }
    for (const auto& [century, count] : centuries)
        st.centuries.append({centuryLabel(century), count});

    // Taken before the list is cut, so it counts all the different fields.
    st.activityKinds = static_cast<int>(fields.size());
    QList<CountedItem> all;
    all.reserve(fields.size());
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        // Holds at least one spelling, as the loop above fills both maps for every key; the
        // iterator below can therefore be dereferenced.
        const QList<CountedItem>& written = spellings[it.key()];
        const auto most =
            std::max_element(written.begin(), written.end(), [](const CountedItem& a, const CountedItem& b) {
                return a.count < b.count; // the first of the largest
            });
        all.append({most->label, it.value()});
    }
    // The hash gives its keys in no fixed order, so the comparison must leave no ties. Labels of
    // different keys differ, and the plain comparison at the end decides where nameOrder sees them
    // as equal.
    std::sort(all.begin(), all.end(), [](const CountedItem& a, const CountedItem& b) {
        if (a.count != b.count)
            return a.count > b.count;
        const int order = nameOrder(a.label, b.label);
        return order != 0 ? order < 0 : a.label < b.label;
    });
    // A negative limit is treated as 0, since a list cannot be resized below that.
    if (all.size() > topActivities)
        all.resize(std::max(topActivities, 0));
    st.activities = all;
    return st;
}
