#pragma once
// A case-folded copy of the names of every person, so that the name searches
// and the suggestions compare without folding inside their loop. A name
// folds on its first use, so that a load does not wait for it. Each folded field remembers the text it was
// made from (sharing its data), so a field that was replaced or changed
// since is noticed and folded again on its next use; refresh() does it ahead.
// The field of activity and the text are searched where they are
// (FoldedMatcher), without a copy.
//
// The loose fields (LooseName, LooseActivity, LooseText) are the three
// searched fields folded further, without diacritics, for the loose search
// of the setting VolneHledani. They take room only once a loose search asked
// for them (reserveLoose); foldLooseRest() folds them ahead when the setting
// is on.
#include <QChar>
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

#include "common/packedtext.h"

class PersonTable;
struct PersonRecord;

class FoldedCopy {
public:
    enum Field { Name = 0, Activity = 1, Text = 2, LooseName = 3, LooseActivity = 4, LooseText = 5 };
    static constexpr int kFields = 6;

    // Drops what was folded and makes room for the table's persons; their
    // names fold on first use.
    void rebuild(const PersonTable& table);
    // Folds every loose field not yet folded (idle work while the setting is
    // on).
    void foldLooseRest(const PersonTable& table);
    // Folds one position again (after an editor changed the person).
    void refresh(const PersonTable& table, int pos);
    // The person at pos left the table: the positions after it move up.
    void remove(int pos);
    // Drops everything (no positions).
    void clear();
    // Makes room for positions 0..count; new positions fold on first use.
    void reserve(int count);
    // The same, and room for the loose fields, before a loose search.
    void reserveLoose(int count);
    bool looseReserved() const { return m_looseReserved; }

    // The folded field of the person at pos (pos within the reserved room;
    // for a loose field, the room reserveLoose made).
    const QString& field(const PersonTable& table, int pos, Field f)
    {
        if (f == LooseText)
            return looseTextField(table, pos);
        Slot& s = m_slots[f][static_cast<size_t>(pos)];
        const QString& source = sourceOf(table, pos, f);
        if (s.source.constData() != source.constData() || s.source.size() != source.size())
            assign(s, source, f);
        return s.folded;
    }

    int size() const { return static_cast<int>(m_slots[0].size()); }

    // The folding every search comparison uses (Unicode simple case folding
    // of each character: Č and č, Ř and ř compare equal, accents still
    // differ). A text with nothing to fold is returned sharing its data.
    static QString fold(const QString& text);
    // The folding of one UTF-16 unit.
    static char16_t foldChar(char16_t c)
    {
        if (c < 0x80)
            return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
        return QChar::toCaseFolded(c);
    }
    // The loose folding: case folded as fold() and, further, every letter
    // without its diacritics (š as s, Ř as r, ů as u, ł as l, ø as o),
    // combining marks and apostrophes left out ("O'Neill" as "oneill").
    // "ch" stays the two letters c and h. A text with nothing to change is
    // returned sharing its data.
    static QString looseFold(const QString& text);
    // The loose folding of one UTF-16 unit; kLeftOut for a character it
    // leaves out.
    static constexpr char16_t kLeftOut = 0xFFFF;
    static char16_t looseFoldChar(char16_t c);

private:
    struct Slot {
        QString source; // the field as folded last, sharing its data
        QString folded;
    };
    static const QString& sourceOf(const PersonTable& table, int pos, Field f);
    static void assign(Slot& s, const QString& source, Field f);
    // The loose text: its source is the person's text, kept in Windows-1250.
    const QString& looseTextField(const PersonTable& table, int pos);
    void foldLooseText(const PersonTable& table, int pos);
    // The columns that hold folded fields: the names and, once reserved, the
    // loose fields.
    bool inUse(int column) const { return column == Name || (m_looseReserved && column >= LooseName); }

    std::array<std::vector<Slot>, kFields> m_slots;
    // The texts as the loose column folded them last, sharing their data
    // (the column's slots keep no source of their own).
    std::vector<PackedText> m_looseTextSources;
    bool m_looseReserved = false;
};
