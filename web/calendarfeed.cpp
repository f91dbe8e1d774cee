/*
 * Writes the birth and death dates of a table as one iCalendar text. The table keeps the finished
 * bytes under a key, and the function passed to it walks the persons and adds up to two events for
 * each. Free text goes through calendarLine(), which escapes first and folds afterwards, so the
 * folding counts the bytes really sent. Lines put together by hand hold only fixed words, keys,
 * digits and hashes.
 */
#include "web/calendarfeed.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QTimeZone>

#include "common/czechdate.h"
#include "common/textutil.h"
#include "web/nameindex.h"
#include "web/pageframe.h"
#include "web/personaddress.h"
#include "web/serveddatabase.h"

namespace {

QByteArray dateValue(const CzechDate& d)
{
    // Padded with zeros to the eight digits a DATE value needs: 5 March 987 becomes "09870305".
    return QByteArray::number(d.year).rightJustified(4, '0') + QByteArray::number(d.month).rightJustified(2, '0')
        + QByteArray::number(d.day).rightJustified(2, '0');
}

} // namespace

QByteArray calendarLine(const QByteArray& name, const QString& text)
{
    QString escaped;
    escaped.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': escaped += QStringLiteral("\\\\"); break;
        case u';': escaped += QStringLiteral("\\;"); break;
        case u',': escaped += QStringLiteral("\\,"); break;
        case u'\n': escaped += QStringLiteral("\\n"); break;
        // Dropped, so that a CR LF in the text becomes one escaped line break and no bare CR gets
        // into the file.
        case u'\r': break;
        default: escaped += c;
        }
    }
    const QByteArray whole = name + ':' + escaped.toUtf8();
    // Folded: a line of at most 75 bytes, the next ones beginning with a blank.
    QByteArray out;
    // The first line has room for 75 bytes, the next ones for 74, because their leading blank
    // counts too. A line of 80 plain letters becomes 75 and then a blank with 5.
    qsizetype at = 0, room = 75;
    while (whole.size() - at > room) {
        qsizetype cut = at + room;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. The cut steps back until it
        // stands on a first byte, so a two-byte letter at bytes 75 and 76 moves whole to the next
        // line.
        while (cut > at && (static_cast<unsigned char>(whole[cut]) & 0xC0) == 0x80)
            --cut; // not inside a character
        out += whole.mid(at, cut - at) + "\r\n ";
        at = cut;
        room = 74;
    }
    return out + whole.mid(at) + "\r\n";
}

QByteArray calendarFeed(const DatabaseView& database)
{
    ServedTable* table = database.table();
    if (!table)
        return {};
    // The function captures database by reference and table by value; both must be alive while it
    // runs.
    return table->kept(QStringLiteral("vyroci.ics"), [&database, table] {
        const PersonTable& persons = table->services().table();
        const QByteArray key = databaseKey(database.which()).toUtf8();
        // The moment the file was saved: the feed stays the same while the file does.
        const QByteArray stamp = QDateTime::fromMSecsSinceEpoch(table->stamp.modified / 1000000, Qt::UTC)
                                     .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
                                     .toLatin1();
        QByteArray out;
        // A guess of 400 bytes a person that only spares reallocations; a longer feed still grows.
        out.reserve(persons.count() * 400);
        out += "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Almanor//almanor-web//CS\r\nCALSCALE:GREGORIAN\r\n";
        out += calendarLine("X-WR-CALNAME", QStringLiteral("Výročí – ") + databaseTitle(database.which()));
        for (int pos = 1; pos <= persons.count(); ++pos) {
            const PersonRecord& p = persons.at(pos);
            const QString name = trimBlanks(p.Name);
            const std::optional<CzechDate> birth = parseCzechDate(trimBlanks(p.BirthDate));
            const std::optional<CzechDate> death = parseCzechDate(trimBlanks(p.DeathDate));
            // A person with neither date readable has no event, so the address need not be made.
            if (!birth && !death)
                continue;
            const QString address = personPath(database.which(), personAddressOf(persons, table->names(), pos));
            const QString activity = trimBlanks(p.Activity);
            const auto event = [&](const char* kind, const CzechDate& d, const QString& what) {
                // The kind is hashed with the address, so the birth and the death of one person
                // get different identifiers. The first 24 of the 40 hexadecimal digits are kept.
                const QByteArray uid =
                    QCryptographicHash::hash((QByteArray(kind) + ' ' + address.toUtf8()), QCryptographicHash::Sha1)
                        .toHex()
                        .left(24);
                out += "BEGIN:VEVENT\r\nUID:" + key + '-' + kind + '-' + uid + "@almanor\r\nDTSTAMP:" + stamp
                    + "\r\nDTSTART;VALUE=DATE:" + dateValue(d) + "\r\nRRULE:FREQ=YEARLY\r\n";
                out += calendarLine("SUMMARY",
                                    what + QStringLiteral(": ") + name + QStringLiteral(" (") + QString::number(d.year)
                                        + u')');
                if (!activity.isEmpty())
                    out += calendarLine("DESCRIPTION", activity);
                // A transparent event does not mark the day as busy in the subscriber's calendar.
                out += "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
            };
            if (birth)
                event("narozeni", *birth, QStringLiteral("Narození"));
            if (death)
                event("umrti", *death, QStringLiteral("Úmrtí"));
        }
        out += "END:VCALENDAR\r\n";
        return out;
    });
}
