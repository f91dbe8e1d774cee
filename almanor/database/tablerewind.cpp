#include "almanor/database/tablerewind.h"

#include <QSet>

#include <algorithm>

#include "almanor/database/persontable.h"
#include "almanor/history/stepchanges.h"

namespace {

// Above this many persons a step that moved persons is undone by loading
// the table before it: the table's operations would each move the rest.
constexpr qsizetype kFewPersons = 64;

// Every person stays at its place: only values change.
bool inPlace(const StepChanges& c)
{
    if (c.countBefore != c.countAfter)
        return false;
    for (const CarriedRun& run : c.carried)
        if (run.after != run.before)
            return false;
    for (const PersonChange& p : c.persons)
        if (p.before != p.after)
            return false;
    return true;
}

// The persons the step carried over unchanged keep their order.
bool othersKeepTheirOrder(const StepChanges& c)
{
    QSet<int> changed;
    for (const PersonChange& p : c.persons)
        if (p.after)
            changed.insert(p.after);
    QList<CarriedRun> runs = c.carried;
    std::sort(runs.begin(), runs.end(), [](const CarriedRun& a, const CarriedRun& b) { return a.after < b.after; });
    int last = 0;
    for (const CarriedRun& run : runs)
        for (int k = 0; k < run.length; ++k) {
            if (changed.contains(run.after + k))
                continue;
            if (run.before + k < last)
                return false;
            last = run.before + k;
        }
    return true;
}

template <class Field>
void replaceOneField(PersonTable& table, const StepChanges& c, quint8 bit, Field PersonRecord::*field)
{
    QList<int> positions;
    QList<Field> values;
    for (const PersonChange& p : c.persons) {
        if (!(p.fields & bit))
            continue;
        positions << p.after;
        values << p.was.*field;
    }
    if (positions.isEmpty())
        return;
    if constexpr (std::is_same_v<Field, QString>)
        table.replaceField(field, positions, QStringList(values));
    else
        table.replaceField(field, positions, values);
}

} // namespace

void rewindTable(PersonTable& table, const StepChanges& c)
{
    if (c.isEmpty())
        return;
    if (inPlace(c)) {
        if (c.persons.size() <= kFewPersons) {
            for (const PersonChange& p : c.persons)
                table.replace(p.after, p.was);
            return;
        }
        // One announcement for each field the step changed.
        replaceOneField(table, c, FieldBit::kName, &PersonRecord::Name);
        replaceOneField(table, c, FieldBit::kBirthDate, &PersonRecord::BirthDate);
        replaceOneField(table, c, FieldBit::kDeathDate, &PersonRecord::DeathDate);
        replaceOneField(table, c, FieldBit::kActivity, &PersonRecord::Activity);
        replaceOneField(table, c, FieldBit::kText, &PersonRecord::Text);
        replaceOneField(table, c, FieldBit::kPhotoFile, &PersonRecord::PhotoFile);
        replaceOneField(table, c, FieldBit::kSex, &PersonRecord::Sex);
        return;
    }
    if (c.persons.size() <= kFewPersons && othersKeepTheirOrder(c)) {
        // The persons the step put in or changed leave (from the last), then
        // those it removed or changed come back at their former places
        // (from the first): the others never moved among themselves.
        QList<int> leaving;
        QList<const PersonChange*> coming;
        for (const PersonChange& p : c.persons) {
            if (p.after)
                leaving << p.after;
            if (p.before)
                coming << &p;
        }
        std::sort(leaving.begin(), leaving.end(), std::greater<>());
        for (const int pos : leaving)
            table.remove(pos);
        std::sort(coming.begin(), coming.end(),
                  [](const PersonChange* a, const PersonChange* b) { return a->before < b->before; });
        for (const PersonChange* p : coming)
            table.insert(p->before, p->was);
        return;
    }
    table.load(c.tableBefore(table.records()));
}
