#pragma once
// A case-folded copy of the searched fields of every person (name, field of
// activity, text), so that a search compares without folding inside its
// loop. Each folded field remembers the text it was made from (sharing its
// data), so a field that was replaced or changed since is noticed and
// folded again on its next use; refresh() and rebuild() do it ahead.
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

class PersonTable;
struct PersonRecord;

class FoldedCopy {
public:
    enum Field { Name = 0, Activity = 1, Text = 2 };

    // Folds the names of positions 0..count of the table at once; the other
    // fields fold on first use or through foldRest().
    void rebuild(const PersonTable& table, int count);
    // Folds every field not yet folded (idle work after a load).
    void foldRest(const PersonTable& table, int count);
    // Folds one position again (after an editor changed the person).
    void refresh(const PersonTable& table, int pos);
    // The person at pos left the table: the positions after it move up.
    void remove(int pos);
    // Drops everything (no positions).
    void clear();
    // Makes room for positions 0..count; new positions fold on first use.
    void reserve(int count);

    // The folded field of the person at pos (pos within the reserved room).
    const QString& field(const PersonTable& table, int pos, Field f)
    {
        Slot& s = m_slots[f][static_cast<size_t>(pos)];
        const QString& source = sourceOf(table, pos, f);
        if (s.source.constData() != source.constData() || s.source.size() != source.size())
            assign(s, source);
        return s.folded;
    }

    int size() const { return static_cast<int>(m_slots[0].size()); }

    // The folding every search comparison uses (Unicode simple case folding
    // of each character: Č and č, Ř and ř compare equal, accents still
    // differ). A text with nothing to fold is returned sharing its data.
    static QString fold(const QString& text);

private:
    struct Slot {
        QString source; // the field as folded last, sharing its data
        QString folded;
    };
    static const QString& sourceOf(const PersonTable& table, int pos, Field f);
    static void assign(Slot& s, const QString& source);

    std::array<std::vector<Slot>, 3> m_slots;
};
