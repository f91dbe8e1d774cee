/*
 * Splits a news file into its header lines and the records after them, and hands the records to
 * the database file's reader under a first line built here, so that both formats share one set of
 * line rules. The same header split serves the quick bound for the progress bar and the full read.
 * What the read finds short, left over or nameless stays in the table as counts, from which the
 * Czech sentences are made.
 */
#include "almanor/database/newsfile.h"

#include <limits>

#include "almanor/database/programfolder.h"
#include "common/cp1250.h"
#include "common/textutil.h"

namespace {

// The header lines: [begin, end) without the line end, and where the records begin.
struct Header {
    // Views into the caller's bytes: a Header must not outlive them.
    QByteArrayView lines[5];
    int count = 0; // header lines present
    qsizetype recordsAt = 0;
};

Header headerOf(QByteArrayView bytes)
{
    Header h;
    qsizetype at = 0;
    while (h.count < 5 && at < bytes.size()) {
        const qsizetype nl = bytes.indexOf('\n', at);
        // A last line without a line end runs to the end of the bytes, and at then equals the
        // size, which ends the loop. With fewer than five lines recordsAt is the size too, so the
        // part with the records is empty.
        const qsizetype end = nl < 0 ? bytes.size() : nl;
        QByteArrayView line = bytes.sliced(at, end - at);
        if (line.endsWith('\r'))
            line.chop(1);
        h.lines[h.count++] = line;
        at = nl < 0 ? bytes.size() : nl + 1;
    }
    h.recordsAt = at;
    return h;
}

} // namespace

bool NewsRecord::belongsTo(PersonDatabase db) const
{
    // A key that is neither word makes the record belong to neither database.
    const QStringView k = trimBlanks(QStringView(key));
    return k.compare(db == PersonDatabase::csr ? u"csr" : u"svet", Qt::CaseInsensitive) == 0;
}

bool NewsRecord::hasName() const
{
    return !trimBlanks(QStringView(person.Name)).isEmpty();
}

QStringList NewsTable::problems() const
{
    QStringList out;
    const auto records = [](qint64 n) {
        return czechCount(n, QStringLiteral("záznam"), QStringLiteral("záznamy"), QStringLiteral("záznamů"));
    };
    if (missing > 0)
        out << QStringLiteral("Soubor je neúplný: ohlašuje %1, úplných je v něm jen %2.")
                   .arg(records(announced))
                   .arg(newsCount());
    if (linesAfterEnd > 0)
        out << QStringLiteral("Za posledním ohlášeným záznamem %1 ještě %2, které se nenačtou.")
                   .arg(czechPlural(linesAfterEnd, QStringLiteral("následuje"), QStringLiteral("následují"),
                                    QStringLiteral("následuje")),
                        czechCount(linesAfterEnd, QStringLiteral("řádek"), QStringLiteral("řádky"),
                                   QStringLiteral("řádků")));
    if (emptyNames > 0)
        out << QStringLiteral("%1 bez jména %2 do žádné databáze.")
                   .arg(records(emptyNames),
                        czechPlural(emptyNames, QStringLiteral("se nenahraje"), QStringLiteral("se nenahrají"),
                                    QStringLiteral("se nenahraje")));
    return out;
}

int newsCountBound(QByteArrayView bytes)
{
    const Header h = headerOf(bytes);
    if (h.count < 2)
        return 0;
    // A record takes at least seven field marks and their line ends.
    const qsizetype room = (bytes.size() - h.recordsAt) / 7 + 1;
    return static_cast<int>(qMin<qsizetype>(readAnnouncedCount(h.lines[1]), room));
}

NewsTable readNewsFile(QByteArrayView bytes, const ReadProgress& progress)
{
    NewsTable news;
    const Header h = headerOf(bytes);
    if (h.count >= 1)
        news.date = decodeCp1250(h.lines[0]);
    int* numbers[] = {&news.announced, &news.world, &news.newCsr, &news.newSvet};
    for (int i = 1; i < h.count; ++i)
        *numbers[i - 1] = readAnnouncedCount(h.lines[i]);

    // The records follow the rules of a database file's records: read them
    // as one whose line 1 announces newsCount. The seven fields arrive in the
    // person's file order; they are moved to the places they mean here.
    QByteArray body = ' ' + QByteArray::number(news.announced) + "\r\n";
    body += bytes.sliced(h.recordsAt);
    PersonFileContent content = readPersonFile(body, progress, std::numeric_limits<int>::max());
    news.missing = content.damage.missingPersons;
    news.linesAfterEnd = content.damage.linesAfterEnd;
    news.records.reserve(content.persons.size());
    for (PersonRecord& p : content.persons) {
        NewsRecord r;
        r.person.Name = std::move(p.Name);
        r.person.Activity = std::move(p.Activity);
        r.person.BirthDate = std::move(p.BirthDate);
        r.person.DeathDate = std::move(p.DeathDate);
        r.person.Text = std::move(p.PhotoFile); // field 5
        r.person.Sex = std::move(p.Text);       // field 6
        r.key = std::move(p.Sex);               // field 7
        // Counted but still added, so that record n keeps its place in the file.
        if (!r.hasName())
            ++news.emptyNames;
        news.records << std::move(r);
    }
    return news;
}

NewsSummary summaryOf(const NewsTable& news)
{
    NewsSummary s;
    s.date = news.date;
    s.total = news.newsCount();
    // With 10 records, S = 4, 3 new Czech and Slovak persons and 1 new in the world: 6 records for
    // the first database, 3 of them edits, and 4 for the world, 3 of them edits.
    s.csrTotal = s.total - news.world;
    s.csrNew = news.newCsr;
    s.csrEdits = s.csrTotal - news.newCsr;
    s.svetTotal = news.world;
    s.svetNew = news.newSvet;
    s.svetEdits = news.world - news.newSvet;
    return s;
}
