/*
 * Collects suggestion lines in table order by one of two scans. The loose rule tests the words of
 * every name in the table, because a match may begin at a later word; the other rule compares only
 * the start of the folded name and can keep to the stretch of its letter.
 */
#include "almanor/search/namesuggestions.h"

#include "almanor/search/lettergroups.h"
#include "almanor/search/loosequery.h"
#include "common/personrecord.h"
#include "common/textutil.h"

QStringList nameSuggestions(SearchEngine& engine, const QString& text, NameRule rule)
{
    QStringList lines;
    // Every name starts with an empty text, so the scan by beginning would list its whole range.
    if (text.isEmpty())
        return lines;
    const PersonTable& table = engine.table();
    FoldedCopy& folded = engine.foldedCopy();
    if (rule == NameRule::Loose) {
        const LooseQuery query(text);
        folded.reserveLoose(table.count());
        const int last = wholeTable(table).end;
        for (int j = 1; j <= last; ++j)
            if (engine.looseNameBegins(j, query)) {
                const PersonRecord& p = table.at(j);
                lines.append(markedLine(p.hasPhoto(), trimBlanks(p.Name)));
            }
        return lines;
    }
    const ScanRange range = letterStretch(table, text);
    folded.reserve(table.count());
    const QString foldedText = FoldedCopy::fold(text);
    const bool justC = isJustC(text);
    for (int j = range.start; j <= range.end; ++j) {
        const QString& name = folded.field(table, j, FoldedCopy::Name);
        if (justC && isChBeginning(name))
            continue;
        // The stretch ends on the first name of the next letter, which this test drops.
        if (name.startsWith(foldedText)) {
            const PersonRecord& p = table.at(j);
            lines.append(markedLine(p.hasPhoto(), trimBlanks(p.Name)));
        }
    }
    return lines;
}
