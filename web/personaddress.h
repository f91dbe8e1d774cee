#pragma once
// The lasting address of a person page: the database, the name and the date
// of birth as shown, and among namesakes born the same day their order in
// the table. It stays the same while the table changes around the person:
// /csr/osoba/<name>/<birth date>, "/2" after it for the second namesake,
// "-" for an empty date of birth.
#include <QString>
#include <QStringList>
#include <optional>

#include "almanor/database/persontable.h"
#include "almanor/database/programfolder.h"

class NameIndex;

struct PersonAddress {
    QString name;  // trimmed
    QString birth; // trimmed; "-" when empty
    int ordinal = 1;
};

QString databaseKey(PersonDatabase db); // "csr", "svet"
std::optional<PersonDatabase> databaseOfKey(const QString& key);

// The address of the person at pos.
PersonAddress personAddressOf(const PersonTable& table, const NameIndex& names, int pos);
// The person of an address; 0 when there is none.
int findPerson(const PersonTable& table, const NameIndex& names, const PersonAddress& address);
// The path of the page, every part URL-encoded.
QString personPath(PersonDatabase db, const PersonAddress& address);
// The address of path segments after "osoba": name, birth and an optional
// ordinal; nothing when they do not make one.
std::optional<PersonAddress> personAddressOfSegments(const QStringList& segments);
