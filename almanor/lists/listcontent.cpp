/*
 * Produces the lines shown in the reference lists and the help texts that go with them. Fixed
 * lines come from built-in files, read once and kept; the user's records are formatted and added
 * after them. An added record line carries the record's position counted from 1, while fixed
 * lines, headers and spacers are added without a number. entryLineSelected() then decides from a
 * line's position and text whether it counts as an entry.
 */
#include "almanor/lists/listcontent.h"

#include <QFile>
#include <array>

#include "common/textutil.h"

namespace {

struct BuiltinFile {
    BuiltinList list;
    const char* name;
};

// builtinFileName() indexes this table by the enum value, so the rows must stand in the order of
// BuiltinList. A new list needs its row in the matching place and a larger array size.
constexpr std::array<BuiltinFile, 15> kFiles{{
    {BuiltinList::Rulers, "panovnici.txt"},
    {BuiltinList::Queens, "kralovny.txt"},
    {BuiltinList::Presidents, "prezidenti.txt"},
    {BuiltinList::PrimeMinisters, "vlady.txt"},
    {BuiltinList::Physics, "fyzika.txt"},
    {BuiltinList::Chemistry, "chemie.txt"},
    {BuiltinList::Medicine, "medicina.txt"},
    {BuiltinList::Literature, "literatura.txt"},
    {BuiltinList::Peace, "mir.txt"},
    {BuiltinList::Economics, "ekonomika.txt"},
    {BuiltinList::Un, "osn.txt"},
    {BuiltinList::Nato, "nato.txt"},
    {BuiltinList::Ussr, "sssr.txt"},
    {BuiltinList::Usa, "usa.txt"},
    {BuiltinList::Popes, "papezove.txt"},
}};

// A file that can't be opened gives an empty list and no message. An empty file gives the same,
// since splitting it yields one empty piece, which is removed.
QStringList readBuiltin(BuiltinList list)
{
    QFile f(QStringLiteral(":/lists/") + builtinFileName(list));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    // Every line ends with a line break: the piece after the last one is empty.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

const QString kFixedData =
    QStringLiteral("Tato data jsou pevně dána v programu a případné změny jsou možné jenom na úrovni programování. ");
const QString kAddOfficeHolders = QStringLiteral(" Nové osobnosti je možno přidat a také je editovat. ");

} // namespace

QString builtinFileName(BuiltinList list)
{
    return QString::fromLatin1(kFiles[static_cast<size_t>(list)].name);
}

// The first call reads all the files, whichever list is asked for, and later calls only index the
// cache. The returned reference stays valid until the program ends, and a file that failed to open
// stays empty for the whole run.
const QStringList& builtinLines(BuiltinList list)
{
    static const std::array<QStringList, kFiles.size()> cache = [] {
        std::array<QStringList, kFiles.size()> all;
        for (const BuiltinFile& f : kFiles)
            all[static_cast<size_t>(f.list)] = readBuiltin(f.list);
        return all;
    }();
    return cache[static_cast<size_t>(list)];
}

// Disciplines count from 1 and the array from 0, so 4 gives index 3, Literature. Q_ASSERT does
// nothing in a release build, so callers must keep to 1 to 6.
BuiltinList nobelBuiltin(int discipline)
{
    static constexpr std::array<BuiltinList, 6> lists{BuiltinList::Physics,  BuiltinList::Chemistry,
                                                      BuiltinList::Medicine, BuiltinList::Literature,
                                                      BuiltinList::Peace,    BuiltinList::Economics};
    Q_ASSERT(discipline >= 1 && discipline <= 6);
    return lists[static_cast<size_t>(discipline - 1)];
}

// Formats one office holder in the style of its list. Where the years come first, a missing final
// year is made up for with three more blanks: in the Organisation style "1997 - 2006" is followed
// by four and "1997 - " by seven.
QString officeEntryLine(const OfficeRecord& r, EntryLineStyle style)
{
    const QString name = trimBlanks(r.HolderName);
    const bool inOffice = trimBlanks(r.To).isEmpty();
    switch (style) {
    case EntryLineStyle::NameThenYears: return name + u' ' + r.From + QStringLiteral(" - ") + r.To;
    case EntryLineStyle::Organisation:
        return r.From + QStringLiteral(" - ") + r.To + QString(inOffice ? 7 : 4, u' ') + name;
    case EntryLineStyle::Usa: return r.From + QStringLiteral(" - ") + r.To + QString(inOffice ? 6 : 3, u' ') + name;
    case EntryLineStyle::Pope: return name + u' ' + r.From + u'-' + r.To;
    }
    return name;
}

QString laureateEntryLine(const LaureateRecord& r)
{
    return r.Year + u' ' + trimBlanks(r.Laureates);
}

FilledList fillBuiltinOnly(BuiltinList list)
{
    FilledList out;
    for (const QString& line : builtinLines(list))
        out.add(line);
    return out;
}

// The built-in lines come first, then the records of the given kind in their stored order. The
// number is the position in the whole record list, not among the matches: if the first and third
// records match, their lines carry 1 and 3.
FilledList fillOfficeList(BuiltinList list, const QList<OfficeRecord>& records, int kind, EntryLineStyle style)
{
    FilledList out = fillBuiltinOnly(list);
    for (int i = 0; i < records.size(); ++i)
        if (records[i].Kind == kind)
            out.add(officeEntryLine(records[i], style), i + 1);
    return out;
}

// The twenty leading hyphens also mark the line for entryLineSelected(), which rejects lines
// starting with five of them. A shorter run must keep at least five.
QString listSectionHeader(const QString& name, int trailingHyphens)
{
    return QString(20, u'-') + u' ' + name + u' ' + QString(trailingHyphens, u'-');
}

// Shows both republics in one list: the built-in lines, the Czech records, a header between two
// empty lines, then the Slovak records, whose kind is one higher. The header appears even when no
// Slovak record follows.
FilledList fillSectionedList(BuiltinList list, const QList<OfficeRecord>& records, int czechKind)
{
    FilledList out = fillBuiltinOnly(list);
    auto addKind = [&](int kind) {
        for (int i = 0; i < records.size(); ++i)
            if (records[i].Kind == kind)
                out.add(officeEntryLine(records[i], EntryLineStyle::NameThenYears), i + 1);
    };
    addKind(czechKind);
    out.add(QString());
    out.add(listSectionHeader(QStringLiteral("Slovenská republika"), czechKind == ListKinds::Presidents ? 62 : 49));
    out.add(QString());
    addKind(czechKind + 1);
    return out;
}

// Only the user's records of one discipline, without the built-in lines, numbered by their
// position in the whole list.
FilledList laureateEntries(int discipline, const QList<LaureateRecord>& records)
{
    FilledList out;
    for (int i = 0; i < records.size(); ++i)
        if (records[i].Discipline == discipline)
            out.add(laureateEntryLine(records[i]), i + 1);
    return out;
}

FilledList fillLaureateList(int discipline, const QList<LaureateRecord>& records)
{
    FilledList out = fillBuiltinOnly(nobelBuiltin(discipline));
    out.addList(laureateEntries(discipline, records));
    return out;
}

// Tells whether the line at a position is an entry. Lines before firstEntryPosition are refused,
// and in a sectioned list so are the header and the empty lines around it, which stand among the
// entries and can't be told by position.
bool entryLineSelected(const ListSelectionRule& rule, int position, const QString& text)
{
    if (!rule.editable || position < rule.firstEntryPosition)
        return false;
    if (rule.sectioned && (text.startsWith(QStringLiteral("-----")) || trimBlanks(text).isEmpty()))
        return false;
    return true;
}

namespace ListHelpTexts {

// The help texts are joined without separators, so the blanks at the ends of the pieces keep the
// sentences apart.
QString rulersAndQueens()
{
    return QStringLiteral(" Program ALMANOR... neumožňuje přidávat nebo editovat sekci Panovníci nebo Naše královny. ")
        + kFixedData;
}

QString presidents()
{
    return QStringLiteral(" Program ALMANOR... umožňuje editaci osobností, ale ne před datem 1993.") + kFixedData
        + QStringLiteral(
               " Nové prezidenty je možno přidávat. Je třeba rozlišit pouze, jedná li se o hlavu státu ČR nebo SR. ");
}

QString primeMinisters()
{
    return QStringLiteral(" Program ALMANOR... umožňuje editaci osobností, ale ne před datem 1993.") + kFixedData
        + QStringLiteral(" Nové předsedy vlády je možno přidávat. Je třeba rozlišit pouze, jedná li se o politika z ČR "
                         "nebo SR. ");
}

QString nobel()
{
    return QStringLiteral(" Program ALMANOR... umožňuje editaci osobností, ale ne před datem 2003.") + kFixedData
        + QStringLiteral(" Nové laureáty je možno přidávat a data editovat. Je třeba pouze rozlišit, v jakém oboru "
                         "byla Nobelova cena udělana. ");
}

QString un()
{
    return QStringLiteral(" Program ALMANOR... umožňuje editaci tajemníků OSN, ale ne před datem 1997.") + kFixedData
        + kAddOfficeHolders;
}

QString nato()
{
    return QStringLiteral(" Program ALMANOR... umožňuje editaci tajemníků NATO, ale ne před datem 2003.") + kFixedData
        + kAddOfficeHolders;
}

// This list has no entries to add, so the sentence about adding office holders is left out.
QString ussr()
{
    return QStringLiteral(" Program ALMANOR... neumožňuje přidávat nebo editovat sekci SSSR. ") + kFixedData;
}

QString usa()
{
    return QStringLiteral(" Program ALMANOR... umožňuje editaci prezidentů USA, ale ne před datem 2001.") + kFixedData
        + kAddOfficeHolders;
}

QString popes()
{
    return QStringLiteral(" Program ALMANOR... umožňuje editaci papežů, ale ne před datem 1998.") + kFixedData
        + kAddOfficeHolders;
}

} // namespace ListHelpTexts
