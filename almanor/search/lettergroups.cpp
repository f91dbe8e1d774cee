/*
 * Turns the beginning of a name into positions in the sorted person table. A text is reduced to
 * its base letter, the letter index gives the stretch for that letter, and a prefix test over the
 * stretch picks the names. A stretch may hold names that do not match, so whoever scans one must
 * still test each name. The remaining functions settle the special case of ch against c and lay
 * out the lines of the panel.
 */
#include "almanor/search/lettergroups.h"

#include <algorithm>

#include "almanor/database/collation.h"
#include "almanor/database/persontable.h"
#include "common/cp1250.h"

namespace {

QList<LetterGroup> makeGroups()
{
    // Beside the prefixes of each letter, the accented capitals that the
    // letter index files under a base letter but that no other group lists
    // (á, é, í, ý, ů) come last, so that every indexed name has its button.
    struct Row {
        int index;
        const char* letter;
        const char* prefixes; // separated by blanks
    };
    static const Row rows[3][10] = {
        {{97, "a", "a ä á"},
         {98, "b", "b"},
         {99, "c", "c"},
         {9, "č", "č"},
         {100, "d", "d ď"},
         {101, "e", "e ë ě é"},
         {102, "f", "f"},
         {103, "g", "g"},
         {104, "h", "h"},
         {8, "ch", "ch"}},
        {{105, "i", "i í"},
         {106, "j", "j"},
         {107, "k", "k"},
         {108, "l", "l ľ"},
         {109, "m", "m"},
         {110, "n", "n ň"},
         {111, "o", "o ö ó"},
         {112, "p", "p"},
         {113, "q", "q"},
         {114, "r", "r ř"}},
        {{115, "s", "s"},
         {10, "š", "š"},
         {116, "t", "t ť"},
         {117, "u", "u ü ú ů"},
         {118, "v", "v"},
         {119, "w", "w"},
         {120, "x", "x"},
         {121, "y", "y ý"},
         {122, "z", "z ž"},
         {0, nullptr, nullptr}},
    };
    QList<LetterGroup> groups;
    // The third row has one letter fewer than the others; its filler entry with null texts is
    // passed over here.
    for (int r = 0; r < 3; ++r)
        for (const Row& row : rows[r])
            if (row.letter)
                groups.append(
                    {row.index, QString::fromUtf8(row.letter), QString::fromUtf8(row.prefixes).split(u' '), r});
    return groups;
}

} // namespace

const QList<LetterGroup>& letterGroups()
{
    // Built at the first call and kept until the program ends, so the pointers letterGroupByIndex
    // gives out stay valid.
    static const QList<LetterGroup> groups = makeGroups();
    return groups;
}

const LetterGroup* letterGroupByIndex(int index)
{
    for (const LetterGroup& g : letterGroups())
        if (g.index == index)
            return &g;
    return nullptr;
}

char16_t stretchLetterOf(QStringView text)
{
    if (text.isEmpty())
        return 0;
    char16_t c = text[0].toLower().unicode();
    unsigned char byte = 0;
    // Bytes up to 122 need no folding. A character the code page lacks stays as it is and fails
    // the range test below, which gives 0.
    if (unicodeToCp1250(c, byte) && byte > 122)
        c = FoldLetterChar(c);
    return (c >= u'a' && c <= u'z') ? c : 0;
}

ScanRange wholeTable(const PersonTable& table)
{
    return {1, table.count()};
}

bool isJustC(const QString& query)
{
    // The accented č does not count as this query.
    return query.size() == 1 && (query[0] == u'C' || query[0] == u'c');
}

bool isChBeginning(QStringView foldedName)
{
    return foldedName.size() >= 2 && foldedName[0] == u'c' && foldedName[1] == u'h';
}

ScanRange letterStretch(const PersonTable& table, QStringView text)
{
    const ScanRange all = wholeTable(table);
    const char16_t letter = stretchLetterOf(text);
    if (!letter)
        return all;
    const LetterIndexTable& index = table.letterIndex();
    ScanRange r;
    r.start = index[letter - u'a'];
    // Names in ch stand after h although their start is looked up under c, so ending at the next
    // letter, d, would cut them off.
    if (text.size() >= 2 && text.first(2).compare(u"ch", Qt::CaseInsensitive) == 0) {
        r.end = index[u'i' - u'a'] != 0 ? index[u'i' - u'a'] : table.count();
    } else if (letter == u'z') {
        r.end = table.count();
    } else {
        r.end = table.count();
        // Letters without names are skipped: for a, with b at 0 and c at 40, the stretch ends at
        // 40.
        for (char16_t next = letter + 1; next <= u'z'; ++next) {
            if (index[next - u'a'] != 0) {
                r.end = index[next - u'a'];
                break;
            }
        }
    }
    // A letter without names (index 0) scans from the first person, where
    // nothing of that letter stands.
    r.start = std::max(r.start, 1);
    // For an empty table the end becomes 0 while the start is 1, which is an empty range.
    r.end = std::min(r.end, all.end);
    return r;
}

QList<int> letterGroupPositions(const PersonTable& table, const LetterGroup& group, bool unsavedChanges)
{
    // The first prefix serves for the whole group, since the others fold to the same letter. The
    // stretch holds only while the order of the table agrees with the letter index.
    const ScanRange range = unsavedChanges ? wholeTable(table) : letterStretch(table, group.prefixes.value(0));
    const bool skipCh = group.index == 99;
    QList<int> positions;
    // The prefixes of a group begin with different characters, so no name is listed twice.
    for (const QString& prefix : group.prefixes) {
        for (int j = range.start; j <= range.end; ++j) {
            const QString& name = table.at(j).Name;
            if (skipCh && name.size() >= 2 && QStringView(name).first(2).compare(u"ch", Qt::CaseInsensitive) == 0)
                continue;
            if (name.startsWith(prefix, Qt::CaseInsensitive))
                positions.append(j);
        }
    }
    return positions;
}

QString markedLine(bool photo, const QString& name)
{
    QString line;
    line.reserve(name.size() + 1);
    line += photo ? u'*' : u' ';
    line += name;
    return line;
}

int panelMiddleLine(int count)
{
    // count / 2 - 1 is a whole number or lies halfway between two.
    if (count % 2 == 0)
        return count / 2 - 1;
    // 5 gives 1, which is odd and becomes 2; 7 gives 2, which stays; 1 gives -1, whose remainder
    // is -1, and becomes 0.
    const int lower = (count - 3) / 2; // the whole number below, for an odd count
    return (lower % 2 == 0) ? lower : lower + 1;
}

bool isPanelMiddleLine(int row, int count)
{
    return count % 2 == 0 && row == count / 2 - 1;
}
