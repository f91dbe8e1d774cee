/*
 * Describes a step between two tables of persons as runs of carried places plus the persons added,
 * removed or changed, and turns that description into blocks of bytes and back. between() works
 * out by values where each person came from and leaves the rest to fromOrigins(); fromTouched()
 * does the same work when the full table before is not at hand. After decode() the changed persons
 * hold only their changed fields, so complete() must succeed against the table after the step
 * before tableBefore() can rebuild the one before it. inverted() swaps the two sides, so undo and
 * redo can use the same code.
 */
#include "almanor/history/stepchanges.h"

#include <QHash>

#include <algorithm>
#include <unordered_map>

#include "almanor/history/bytereader.h"
#include "almanor/history/bytewriter.h"
#include "common/textutil.h"

namespace {

// A block of values is closed once it holds this many bytes: blocks are
// compressed on several threads and read back one at a time.
constexpr qsizetype kBlockBytes = 4 << 20;

// Copies of one string share their data, so equal pointers and sizes settle it without comparing
// characters.
bool sameString(const QString& a, const QString& b)
{
    return (a.constData() == b.constData() && a.size() == b.size()) || a == b;
}

bool sameText(const PackedText& a, const PackedText& b)
{
    return a.sharesDataWith(b) || a == b;
}

// The fields in the order the history writes them, with their bits.
constexpr quint8 kFieldOrder[] = {FieldBit::kName, FieldBit::kBirthDate, FieldBit::kDeathDate, FieldBit::kActivity,
                                  FieldBit::kText, FieldBit::kPhotoFile, FieldBit::kSex};

// Name is also the answer for a bit not listed, kText among them, because Text is not a QString.
// Callers must deal with kText before they come here.
QString PersonRecord::*stringField(quint8 bit)
{
    switch (bit) {
    case FieldBit::kBirthDate: return &PersonRecord::BirthDate;
    case FieldBit::kDeathDate: return &PersonRecord::DeathDate;
    case FieldBit::kActivity: return &PersonRecord::Activity;
    case FieldBit::kPhotoFile: return &PersonRecord::PhotoFile;
    case FieldBit::kSex: return &PersonRecord::Sex;
    default: break;
    }
    return &PersonRecord::Name;
}

void writeField(ByteWriter& w, const PersonRecord& p, quint8 bit)
{
    if (bit == FieldBit::kText) {
        // The leading byte tells readField() which form follows: 0 for packed bytes, 1 for wide
        // text.
        if (p.Text.isPacked()) {
            w.u8(0);
            w.bytes(p.Text.bytes());
        } else {
            w.u8(1);
            w.text(p.Text.wide().toString());
        }
        return;
    }
    w.text(p.*stringField(bit));
}

void readField(ByteReader& r, PersonRecord& p, quint8 bit)
{
    if (bit == FieldBit::kText) {
        const quint8 tag = r.u8();
        if (tag == 0)
            p.Text = PackedText::fromCp1250(r.bytes().toByteArray());
        else if (tag == 1)
            p.Text = r.text();
        else
            r.fail();
        return;
    }
    p.*stringField(bit) = r.text();
}

void writeFields(ByteWriter& w, const PersonRecord& p, quint8 mask)
{
    // No field names are stored with the values. Reading works only because both directions walk
    // kFieldOrder with the same mask, so a new order would make stored steps unreadable.
    for (const quint8 bit : kFieldOrder)
        if (mask & bit)
            writeField(w, p, bit);
}

void readFields(ByteReader& r, PersonRecord& p, quint8 mask)
{
    for (const quint8 bit : kFieldOrder)
        if (mask & bit)
            readField(r, p, bit);
}

size_t recordHash(const PersonRecord& p)
{
    // The hash only picks candidates; between() confirms each with sameValues(), so two different
    // persons with one hash are not mixed up.
    size_t h = qHash(p.Name);
    h = h * 31 + qHash(p.BirthDate);
    h = h * 31 + qHash(p.DeathDate);
    h = h * 31 + qHash(p.Activity);
    h = h * 31 + (p.Text.isPacked() ? qHash(p.Text.bytes()) : qHash(p.Text.wide()));
    h = h * 31 + qHash(p.PhotoFile);
    h = h * 31 + qHash(p.Sex);
    return h;
}

bool matches(const PersonRecord& current, const PersonChange& c)
{
    if (!c.partial)
        return sameValues(current, c.now);
    // A partial change knows only the fields in its mask. Laying those over the current person
    // must alter nothing; with mask 16 only the text is really compared.
    const PersonRecord masked = withFields(current, c.now, c.fields);
    return sameValues(masked, current);
}

} // namespace

quint8 differingFields(const PersonRecord& a, const PersonRecord& b)
{
    // The bits add up: a new name and a new photo give 1 + 32 = 33, and 0 means equal.
    quint8 mask = 0;
    if (!sameString(a.Name, b.Name))
        mask |= FieldBit::kName;
    if (!sameString(a.BirthDate, b.BirthDate))
        mask |= FieldBit::kBirthDate;
    if (!sameString(a.DeathDate, b.DeathDate))
        mask |= FieldBit::kDeathDate;
    if (!sameString(a.Activity, b.Activity))
        mask |= FieldBit::kActivity;
    if (!sameText(a.Text, b.Text))
        mask |= FieldBit::kText;
    if (!sameString(a.PhotoFile, b.PhotoFile))
        mask |= FieldBit::kPhotoFile;
    if (!sameString(a.Sex, b.Sex))
        mask |= FieldBit::kSex;
    return mask;
}

PersonRecord withFields(PersonRecord base, const PersonRecord& other, quint8 mask)
{
    for (const quint8 bit : kFieldOrder) {
        if (!(mask & bit))
            continue;
        if (bit == FieldBit::kText)
            base.Text = other.Text;
        else
            base.*stringField(bit) = other.*stringField(bit);
    }
    return base;
}

bool sameValues(const PersonRecord& a, const PersonRecord& b)
{
    return differingFields(a, b) == 0;
}

bool StepChanges::isEmpty() const
{
    if (!persons.isEmpty() || countBefore != countAfter)
        return false;
    // A pure reordering changes no person but still counts as a change. Two persons swapped give
    // the runs {1, 2, 1} and {2, 1, 1}, whose places differ.
    for (const CarriedRun& run : carried)
        if (run.after != run.before)
            return false;
    return true;
}

StepChanges StepChanges::fromOrigins(const QList<PersonRecord>& before, const QList<PersonRecord>& after,
                                     const std::vector<int>& origin)
{
    StepChanges c;
    c.countBefore = static_cast<int>(before.size());
    c.countAfter = static_cast<int>(after.size());
    // Places count from 1, so the extra element lets them serve as indexes directly.
    std::vector<bool> used(static_cast<size_t>(c.countBefore) + 1, false);
    for (int j = 1; j <= c.countAfter; ++j) {
        const int o = j - 1 < static_cast<int>(origin.size()) ? origin[static_cast<size_t>(j - 1)] : 0;
        // A place before can be carried over only once. A second person claiming it is recorded as
        // added, as is one whose origin is missing or out of range, which keeps the places in the
        // form placesAreWhole() demands.
        if (o < 1 || o > c.countBefore || used[static_cast<size_t>(o)]) {
            c.persons << PersonChange{0, j, {}, after[j - 1], 0, false};
            continue;
        }
        used[static_cast<size_t>(o)] = true;
        if (!c.carried.isEmpty()) {
            CarriedRun& last = c.carried.last();
            // A run grows only while both sides go on without a gap. With four persons before and
            // origins 1, 2, 4 the runs are {1, 1, 2} and {3, 4, 1}, and place 3 is left over as
            // removed.
            if (last.after + last.length == j && last.before + last.length == o) {
                ++last.length;
            } else {
                c.carried << CarriedRun{j, o, 1};
            }
        } else {
            c.carried << CarriedRun{j, o, 1};
        }
        const PersonRecord& was = before[o - 1];
        const PersonRecord& now = after[j - 1];
        // A changed person stands both in its run and in persons; an unchanged one only in the
        // run.
        if (const quint8 fields = differingFields(was, now))
            c.persons << PersonChange{o, j, was, now, fields, false};
    }
    for (int i = 1; i <= c.countBefore; ++i)
        if (!used[static_cast<size_t>(i)])
            c.persons << PersonChange{i, 0, before[i - 1], {}, 0, false};
    return c;
}

StepChanges StepChanges::fromTouched(int countBefore, const QHash<int, PersonRecord>& touched,
                                     const QList<PersonRecord>& after, const std::vector<int>& origin)
{
    StepChanges c;
    c.countBefore = countBefore;
    c.countAfter = static_cast<int>(after.size());
    std::vector<bool> used(static_cast<size_t>(countBefore) + 1, false);
    for (int j = 1; j <= c.countAfter; ++j) {
        const int o = j - 1 < static_cast<int>(origin.size()) ? origin[static_cast<size_t>(j - 1)] : 0;
        if (o < 1 || o > countBefore || used[static_cast<size_t>(o)]) {
            c.persons << PersonChange{0, j, {}, after[j - 1], 0, false};
            continue;
        }
        used[static_cast<size_t>(o)] = true;
        if (!c.carried.isEmpty() && c.carried.last().after + c.carried.last().length == j
            && c.carried.last().before + c.carried.last().length == o)
            ++c.carried.last().length;
        else
            c.carried << CarriedRun{j, o, 1};
        // A carried person missing from touched is taken as unchanged without any comparison, so
        // the caller must have put in each one the step altered.
        if (const auto it = touched.constFind(o); it != touched.cend())
            if (const quint8 fields = differingFields(*it, after[j - 1]))
                c.persons << PersonChange{o, j, *it, after[j - 1], fields, false};
    }
    // A removed person missing from touched would be recorded with empty values, since value()
    // then gives a default record. Removed persons must therefore be in it as well.
    for (int i = 1; i <= countBefore; ++i)
        if (!used[static_cast<size_t>(i)])
            c.persons << PersonChange{i, 0, touched.value(i), {}, 0, false};
    return c;
}

StepChanges StepChanges::between(const QList<PersonRecord>& before, const QList<PersonRecord>& after)
{
    const int na = static_cast<int>(before.size());
    const int nb = static_cast<int>(after.size());
    std::vector<int> origin(static_cast<size_t>(nb), 0);
    int prefix = 0;
    // Equal persons at the head and then at the tail are paired by position, so after a small edit
    // only a short middle is left to be hashed.
    while (prefix < na && prefix < nb && sameValues(before[prefix], after[prefix])) {
        origin[static_cast<size_t>(prefix)] = prefix + 1;
        ++prefix;
    }
    int suffix = 0;
    // The limits subtract the prefix so that no person is paired twice. For A, A before and A
    // after, the prefix takes one, the suffix may take none, and the second A is removed.
    while (suffix < na - prefix && suffix < nb - prefix
           && sameValues(before[na - 1 - suffix], after[nb - 1 - suffix])) {
        origin[static_cast<size_t>(nb - 1 - suffix)] = na - suffix;
        ++suffix;
    }
    // The middle: equal values are the same person; of equal ones the first
    // not yet taken.
    std::unordered_multimap<size_t, int> byValue;
    std::vector<bool> taken(static_cast<size_t>(na), false);
    for (int i = prefix; i < na - suffix; ++i)
        byValue.emplace(recordHash(before[i]), i);
    std::vector<int> unmatched;
    for (int j = prefix; j < nb - suffix; ++j) {
        int found = -1;
        const auto range = byValue.equal_range(recordHash(after[j]));
        // The order of equal keys in the map is not fixed, so the lowest free index is searched
        // for. Duplicates are thus paired in table order.
        for (auto it = range.first; it != range.second; ++it)
            if (!taken[static_cast<size_t>(it->second)] && sameValues(before[it->second], after[j])
                && (found < 0 || it->second < found))
                found = it->second;
        if (found >= 0) {
            taken[static_cast<size_t>(found)] = true;
            origin[static_cast<size_t>(j)] = found + 1;
        } else {
            unmatched.push_back(j);
        }
    }
    // A person of the same name and birth date with other values changed.
    QHash<QString, QList<int>> byIdentity;
    // Filled from the back, each list ends with its lowest index, which takeLast() below hands out
    // first. The line break keeps name and birth date from running together into a false match.
    for (int i = na - suffix - 1; i >= prefix; --i)
        if (!taken[static_cast<size_t>(i)])
            byIdentity[trimBlanks(before[i].Name) + u'\n' + trimBlanks(before[i].BirthDate)] << i;
    // Persons still without a partner keep origin 0, which fromOrigins() turns into added ones;
    // those before that were not taken become removed.
    for (const int j : unmatched) {
        const auto it = byIdentity.find(trimBlanks(after[j].Name) + u'\n' + trimBlanks(after[j].BirthDate));
        if (it == byIdentity.end() || it->isEmpty())
            continue;
        const int i = it->takeLast();
        taken[static_cast<size_t>(i)] = true;
        origin[static_cast<size_t>(j)] = i + 1;
    }
    return fromOrigins(before, after, origin);
}

StepChanges StepChanges::inverted() const
{
    StepChanges c;
    c.countBefore = countAfter;
    c.countAfter = countBefore;
    c.carried.reserve(carried.size());
    for (const CarriedRun& run : carried)
        c.carried << CarriedRun{run.before, run.after, run.length};
    // The runs came ordered by the places that are now the before side, so after a move they need
    // sorting to stand by their after places again.
    std::sort(c.carried.begin(), c.carried.end(),
              [](const CarriedRun& a, const CarriedRun& b) { return a.after < b.after; });
    c.persons.reserve(persons.size());
    for (const PersonChange& p : persons)
        c.persons << PersonChange{p.after, p.before, p.now, p.was, p.fields, p.partial};
    return c;
}

std::optional<QString> StepChanges::complete(const QList<PersonRecord>& current)
{
    // An empty text is still a value and means a wrong count; only nullopt means success. This
    // check also has to come first, because the places below index current.
    if (current.size() != countAfter)
        return QString();
    for (PersonChange& c : persons) {
        if (c.after < 1)
            continue;
        const PersonRecord& here = current[c.after - 1];
        // A partial change without a new name holds none, so the name comes from the table.
        if (!matches(here, c))
            return trimBlanks(c.partial && !(c.fields & FieldBit::kName) ? here.Name : c.now.Name);
        // The fields that did not change are the same before and after, so the current person
        // supplies them for both sides. If a later person differs, those already completed stay
        // so, and another call simply compares them whole.
        if (c.partial) {
            c.was = withFields(here, c.was, c.fields);
            c.now = here;
            c.partial = false;
        }
    }
    return std::nullopt;
}

QList<PersonRecord> StepChanges::tableBefore(const QList<PersonRecord>& current) const
{
    // The runs go first and bring a changed person over with its new values; the second loop then
    // puts the old ones in its place. The other order would lose them. Added persons are in no run
    // and drop out. Places are not checked here, so current must have countAfter persons.
    QList<PersonRecord> out(countBefore);
    for (const CarriedRun& run : carried)
        for (int k = 0; k < run.length; ++k)
            out[run.before - 1 + k] = current[run.after - 1 + k];
    for (const PersonChange& c : persons)
        if (c.before >= 1)
            out[c.before - 1] = c.was;
    return out;
}

// ---------------------------------------------------------------- the blocks

StepPersons StepChanges::who() const
{
    StepPersons w;
    w.countBefore = countBefore;
    w.countAfter = countAfter;
    w.persons.reserve(persons.size());
    for (const PersonChange& c : persons) {
        StepPersons::Person p;
        p.before = c.before;
        p.after = c.after;
        p.fields = c.fields;
        // A partial change holds the old name only if the name is among its changed fields.
        if (c.before && (!c.partial || (c.fields & FieldBit::kName)))
            p.wasName = trimBlanks(c.was.Name);
        if (c.before)
            p.wasBirth = trimBlanks(c.was.BirthDate);
        if (c.after)
            p.nowName = trimBlanks(c.now.Name);
        if (c.after)
            p.nowBirth = trimBlanks(c.now.BirthDate);
        w.persons << p;
    }
    return w;
}

QList<QByteArray> StepChanges::encode() const
{
    // The first block: the places and who.
    ByteWriter index;
    // decode() and decodePersons() both read this layout, so a change here has to be made in both.
    index.u32(static_cast<quint32>(countBefore));
    index.u32(static_cast<quint32>(countAfter));
    index.u32(static_cast<quint32>(carried.size()));
    for (const CarriedRun& run : carried) {
        index.u32(static_cast<quint32>(run.after));
        index.u32(static_cast<quint32>(run.before));
        index.u32(static_cast<quint32>(run.length));
    }
    index.u32(static_cast<quint32>(persons.size()));
    for (const PersonChange& c : persons) {
        index.u32(static_cast<quint32>(c.before));
        index.u32(static_cast<quint32>(c.after));
        index.u8(c.fields);
        // The names and birth dates, also of a person kept under its name:
        // a person's history finds it by them.
        const PersonRecord& shown = c.after ? c.now : c.was;
        // An added person has no values before, so its first pair repeats the new name and date; a
        // removed person's second pair repeats the old ones.
        index.text(trimBlanks(c.before ? c.was.Name : shown.Name));
        index.text(trimBlanks(c.before ? c.was.BirthDate : shown.BirthDate));
        index.text(trimBlanks(c.after ? c.now.Name : shown.Name));
        index.text(trimBlanks(c.after ? c.now.BirthDate : shown.BirthDate));
    }
    QList<QByteArray> blocks{index.take()};
    // The values: whole persons added or removed, the changed fields of the others.
    ByteWriter values;
    for (const PersonChange& c : persons) {
        if (c.before && c.after) {
            // Old and new value of a field stand side by side: mask 33 writes the old name, the
            // new name, the old photo, the new photo.
            for (const quint8 bit : kFieldOrder) {
                if (!(c.fields & bit))
                    continue;
                writeField(values, c.was, bit);
                writeField(values, c.now, bit);
            }
        } else {
            writeFields(values, c.after ? c.now : c.was, FieldBit::kAll);
        }
        // A block is closed only between persons, since decode() reads a person from a single
        // block. It can therefore exceed the limit by the values of its last person.
        if (values.size() >= kBlockBytes)
            blocks << values.take();
    }
    // A step with no persons still gets a second block, an empty one, which decode() lets pass.
    if (values.size() > 0 || blocks.size() == 1)
        blocks << values.take();
    return blocks;
}

std::optional<StepPersons> StepChanges::decodePersons(const QByteArray& first)
{
    ByteReader r(first);
    StepPersons w;
    w.countBefore = static_cast<int>(r.u32());
    w.countAfter = static_cast<int>(r.u32());
    const quint32 runs = r.count(12);
    // The runs are read only to get past them to the persons.
    for (quint32 k = 0; k < runs; ++k) {
        r.u32();
        r.u32();
        r.u32();
    }
    // Two places and the mask take 4 + 4 + 1 bytes, which leaves 4 for each of the four texts.
    const quint32 n = r.count(25);
    w.persons.reserve(n);
    for (quint32 k = 0; k < n && r.ok(); ++k) {
        StepPersons::Person p;
        p.before = static_cast<int>(r.u32());
        p.after = static_cast<int>(r.u32());
        p.fields = r.u8();
        p.wasName = r.text();
        p.wasBirth = r.text();
        p.nowName = r.text();
        p.nowBirth = r.text();
        w.persons << p;
    }
    // A stored count above 2147483647 turns negative in the cast to int and is refused here.
    if (!r.ok() || w.countBefore < 0 || w.countAfter < 0)
        return std::nullopt;
    return w;
}

std::optional<StepChanges> StepChanges::decode(const QList<QByteArray>& blocks)
{
    if (blocks.isEmpty())
        return std::nullopt;
    ByteReader r(blocks[0]);
    StepChanges c;
    c.countBefore = static_cast<int>(r.u32());
    c.countAfter = static_cast<int>(r.u32());
    const quint32 runs = r.count(12);
    c.carried.reserve(runs);
    for (quint32 k = 0; k < runs; ++k) {
        CarriedRun run;
        run.after = static_cast<int>(r.u32());
        run.before = static_cast<int>(r.u32());
        run.length = static_cast<int>(r.u32());
        c.carried << run;
    }
    const quint32 n = r.count(25);
    c.persons.reserve(n);
    for (quint32 k = 0; k < n && r.ok(); ++k) {
        PersonChange p;
        p.before = static_cast<int>(r.u32());
        p.after = static_cast<int>(r.u32());
        // The mask drops the one bit that stands for no field, so 129 is read as 1.
        p.fields = r.u8() & FieldBit::kAll;
        for (int t = 0; t < 4; ++t)
            r.text(); // the names, for the lists
        c.persons << p;
    }
    if (!r.ok() || !r.atEnd())
        return std::nullopt;
    // The values, block after block.
    int block = 1;
    std::optional<ByteReader> values;
    const auto next = [&]() -> ByteReader* {
        // Moves on when a block is used up and passes over empty ones. No block left while a
        // person still waits for values makes decode() give up.
        while (!values || values->atEnd()) {
            if (values && !values->ok())
                return nullptr;
            if (block >= blocks.size())
                return nullptr;
            values.emplace(blocks[block++]);
        }
        return &*values;
    };
    for (PersonChange& p : c.persons) {
        ByteReader* v = next();
        if (!v)
            return std::nullopt;
        if (p.before && p.after) {
            // The builders record a kept person only when some field differs, so an empty mask
            // cannot come from a step they made.
            if (p.fields == 0)
                return std::nullopt;
            for (const quint8 bit : kFieldOrder) {
                if (!(p.fields & bit))
                    continue;
                readField(*v, p.was, bit);
                readField(*v, p.now, bit);
            }
            p.partial = true;
        } else {
            readFields(*v, p.after ? p.now : p.was, FieldBit::kAll);
            // For a whole person the mask goes back to 0, as fromOrigins() sets it for added and
            // removed ones.
            p.fields = 0;
        }
        if (!v->ok())
            return std::nullopt;
    }
    // Values left over mean that index and blocks do not belong together. Further blocks are
    // accepted only when empty.
    if (values && !values->atEnd())
        return std::nullopt;
    for (; block < blocks.size(); ++block)
        if (!blocks[block].isEmpty())
            return std::nullopt;
    // tableBefore() uses the places as indexes without checking them, so a step whose places do
    // not add up must stop here.
    if (!c.placesAreWhole())
        return std::nullopt;
    return c;
}

bool StepChanges::placesAreWhole() const
{
    // Every place before and after is accounted for exactly once: by a run
    // or by a person removed (before) or added (after); a changed person
    // lies inside a run at its own places.
    if (countBefore < 0 || countAfter < 0 || countBefore > 1 << 20 || countAfter > 1 << 20)
        return false;
    // Holds for each place after the step: -1 not accounted for yet, 0 a person added, otherwise
    // the place before. The limit above, 1048576 persons a side, also bounds these two vectors.
    std::vector<int> originOf(static_cast<size_t>(countAfter) + 1, -1);
    std::vector<bool> beforeUsed(static_cast<size_t>(countBefore) + 1, false);
    for (const CarriedRun& run : carried) {
        // The length is subtracted from the count rather than added to the place, so a huge stored
        // length cannot overflow. With 10 persons and a length of 3, the last allowed start is 8.
        if (run.length < 1 || run.after < 1 || run.before < 1 || run.after > countAfter - run.length + 1
            || run.before > countBefore - run.length + 1)
            return false;
        for (int k = 0; k < run.length; ++k) {
            // A place already taken on either side means two runs overlap.
            if (originOf[static_cast<size_t>(run.after + k)] >= 0 || beforeUsed[static_cast<size_t>(run.before + k)])
                return false;
            originOf[static_cast<size_t>(run.after + k)] = run.before + k;
            beforeUsed[static_cast<size_t>(run.before + k)] = true;
        }
    }
    for (const PersonChange& p : persons) {
        if (p.before < 0 || p.after < 0 || p.before > countBefore || p.after > countAfter
            || (p.before == 0 && p.after == 0))
            return false;
        if (p.before && p.after) {
            // A changed person takes up no place of its own; its run must already join exactly
            // these two places.
            if (originOf[static_cast<size_t>(p.after)] != p.before)
                return false;
        } else if (p.after) {
            if (originOf[static_cast<size_t>(p.after)] >= 0)
                return false;
            originOf[static_cast<size_t>(p.after)] = 0;
        } else {
            if (beforeUsed[static_cast<size_t>(p.before)])
                return false;
            beforeUsed[static_cast<size_t>(p.before)] = true;
        }
    }
    // Finds the gaps: with three persons after and a single run of two, the third place must have
    // been claimed by an added person.
    for (int j = 1; j <= countAfter; ++j)
        if (originOf[static_cast<size_t>(j)] < 0)
            return false;
    for (int i = 1; i <= countBefore; ++i)
        if (!beforeUsed[static_cast<size_t>(i)])
            return false;
    return true;
}
