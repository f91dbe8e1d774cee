/*
 * Translates between a table position and a lasting address made of name, birth date and ordinal.
 * Both directions walk the same name index in table order and compare the same birth key, which is
 * what makes an address lead back to its person. Changing the counting or the key on one side only
 * would break links.
 */
#include "web/personaddress.h"

#include "common/textutil.h"
#include "web/html.h"
#include "web/nameindex.h"

namespace {

QString birthKey(const PersonRecord& p)
{
    const QString birth = trimBlanks(p.BirthDate);
    return birth.isEmpty() ? QStringLiteral("-") : birth;
}

} // namespace

QString databaseKey(PersonDatabase db)
{
    return db == PersonDatabase::csr ? QStringLiteral("csr") : QStringLiteral("svet");
}

std::optional<PersonDatabase> databaseOfKey(const QString& key)
{
    if (key == u"csr")
        return PersonDatabase::csr;
    if (key == u"svet")
        return PersonDatabase::svet;
    return std::nullopt;
}

PersonAddress personAddressOf(const PersonTable& table, const NameIndex& names, int pos)
{
    const PersonRecord& p = table.at(pos);
    PersonAddress a{trimBlanks(p.Name), birthKey(p), 1};
    // If positions 4, 9 and 12 share a name and only 9 has another birth date, position 12 gets
    // ordinal 2: 4 is counted, 9 is not.
    for (int other : names.positionsOf(a.name)) {
        if (other >= pos)
            break;
        if (birthKey(table.at(other)) == a.birth)
            ++a.ordinal;
    }
    return a;
}

int findPerson(const PersonTable& table, const NameIndex& names, const PersonAddress& address)
{
    int seen = 0;
    // The ordinal is counted up only on a matching birth date, so ordinal 2 in that example
    // returns 12.
    for (int pos : names.positionsOf(address.name))
        if (birthKey(table.at(pos)) == address.birth && ++seen == address.ordinal)
            return pos;
    return 0;
}

QString personPath(PersonDatabase db, const PersonAddress& address)
{
    QString path = u'/' + databaseKey(db) + QStringLiteral("/osoba/") + Html::urlComponent(address.name) + u'/'
        + Html::urlComponent(address.birth);
    // The first namesake has no ordinal in the path.
    if (address.ordinal > 1)
        path += u'/' + QString::number(address.ordinal);
    return path;
}

std::optional<PersonAddress> personAddressOfSegments(const QStringList& segments)
{
    if (segments.size() < 2 || segments.size() > 3 || segments[1].isEmpty())
        return std::nullopt;
    PersonAddress a{segments[0], segments[1], 1};
    if (segments.size() == 3) {
        bool ok = false;
        a.ordinal = segments[2].toInt(&ok);
        // Only the spelling personPath writes is accepted: 1, 02 and +2 are refused, so a person
        // has no second address.
        if (!ok || a.ordinal < 2 || segments[2] != QString::number(a.ordinal))
            return std::nullopt;
    }
    return a;
}
