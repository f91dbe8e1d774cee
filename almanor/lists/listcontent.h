#pragma once
// What the reference list windows show: the built-in lines, the display line
// of each file entry, the filled lists with the record behind each line, the
// map from list positions to records and the rule that tells entry lines from
// built-in lines.
#include <QList>
#include <QString>
#include <QStringList>

#include "almanor/lists/listrecords.h"

enum class BuiltinList {
    Rulers,
    Queens,
    Presidents,
    PrimeMinisters,
    Physics,
    Chemistry,
    Medicine,
    Literature,
    Peace,
    Economics,
    Un,
    Nato,
    Ussr,
    Usa,
    Popes
};

// The built-in lines of a list, exactly as the data file holds them.
const QStringList& builtinLines(BuiltinList list);
// The data file behind it, e.g. "panovnici.txt".
QString builtinFileName(BuiltinList list);
// Built-in list of a Nobel discipline 1..6.
BuiltinList nobelBuiltin(int discipline);

// ListKind values: the list an office entry belongs to. A Slovak president
// or prime minister is stored with the list's value + 1.
namespace ListKinds {
inline constexpr int Presidents = 0;
inline constexpr int PrimeMinisters = 2;
inline constexpr int Rulers = 4; // rulers and queens, read-only
inline constexpr int Un = 5;
inline constexpr int Nato = 6;
inline constexpr int Ussr = 7; // read-only
inline constexpr int Usa = 8;
inline constexpr int Popes = 9;
} // namespace ListKinds

// The state a list window shares with its entry dialog.
struct ReferenceListState {
    int listKind = ListKinds::Rulers; // ListKind
    int discipline = 1;               // IndexOsobnosti: the Nobel window's discipline of the tab shown
    bool entryAccepted = false;       // EntryAccepted
};

// For each list position that shows a file entry, that entry's record
// number. Positions 0..lastPosition; nothing is kept past the last one.
class PositionMap {
public:
    explicit PositionMap(int lastPosition)
        : m_records(lastPosition + 1, 0)
    {
    }
    int lastPosition() const { return static_cast<int>(m_records.size()) - 1; }
    // How many list lines the map can cover.
    int capacity() const { return static_cast<int>(m_records.size()); }
    void clear() { m_records.fill(0); }
    void set(int position, int recordNumber)
    {
        if (position >= 0 && position < capacity())
            m_records[position] = recordNumber;
    }
    // 0 when the line shows no file entry.
    int at(int position) const { return position >= 0 && position < capacity() ? m_records[position] : 0; }

private:
    QList<int> m_records;
};

// A filled list: its lines and, for each line, the record it shows (0 for a
// built-in line).
struct FilledList {
    QStringList lines;
    QList<int> records;
    void add(const QString& line, int recordNumber = 0)
    {
        lines << line;
        records << recordNumber;
    }
    void addList(const FilledList& more)
    {
        lines += more.lines;
        records += more.records;
    }
    int size() const { return static_cast<int>(lines.size()); }
};

enum class EntryLineStyle {
    NameThenYears, // presidents, prime ministers: "Name 1993 - 2003"
    Organisation,  // UN, NATO: "1997 - 2006    Name"
    Usa,           // "2001 - 2009   Name"
    Pope           // "Name 1978-2005"
};

QString officeEntryLine(const OfficeRecord& r, EntryLineStyle style);
QString laureateEntryLine(const LaureateRecord& r);

// Built-in lines, then the entries of the given Kind in file order.
FilledList fillOfficeList(BuiltinList list, const QList<OfficeRecord>& records, int kind, EntryLineStyle style);
// Presidents or prime ministers: built-in lines, the Czech entries (czechKind),
// the Slovak header, the Slovak entries (czechKind + 1).
FilledList fillSectionedList(BuiltinList list, const QList<OfficeRecord>& records, int czechKind);
// Built-in years of a discipline, then its entries in file order.
FilledList fillLaureateList(int discipline, const QList<LaureateRecord>& records);
// The entries of a discipline alone, in file order.
FilledList laureateEntries(int discipline, const QList<LaureateRecord>& records);
// The built-in lines alone (read-only lists).
FilledList fillBuiltinOnly(BuiltinList list);

// A section header: 20 hyphens, the name, then a run of hyphens.
QString listSectionHeader(const QString& name, int trailingHyphens);

// Whether the line at position shows a file entry of an editable list:
// at or after the first entry position and, in the lists with sections,
// neither a header ("-----") nor blank.
struct ListSelectionRule {
    bool editable = false;
    int firstEntryPosition = 0;
    bool sectioned = false;
};
bool entryLineSelected(const ListSelectionRule& rule, int position, const QString& text);

// Help texts of the windows' Nápověda button.
namespace ListHelpTexts {
QString rulersAndQueens();
QString presidents();
QString primeMinisters();
QString nobel();
QString un();
QString nato();
QString ussr();
QString usa();
QString popes();
} // namespace ListHelpTexts
