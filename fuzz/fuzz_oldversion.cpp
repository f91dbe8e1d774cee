// libFuzzer target for the older version's files (400-byte records): any
// bytes convert without a crash; what may be written is sorted, no longer
// than the file allows, passes the write guard and holds no empty line that
// reading would drop, nor a zero byte.
#include "fuzz/fuzzharness.h"

#include "almanor/database/czechcollator.h"
#include "almanor/database/oldversion.h"
#include "common/personfile.h"

void checkInput(const FuzzInput& input)
{
    const QByteArrayView bytes = input.bytes();
    const OldConversion c = convertOldPersons(bytes);
    require(c.read == static_cast<int>(input.size() / 400));
    if (!c.problem.isEmpty())
        return;
    require(c.persons.size() == c.read);
    // Sorted as the table sorts, on collation keys: names that differ only in
    // characters the collation ignores count as equal there.
    const QCollator& collator = czechCollator();
    for (qsizetype i = 1; i < c.persons.size(); ++i)
        require(collator.sortKey(c.persons[i - 1].Name).compare(collator.sortKey(c.persons[i].Name)) <= 0);
    require(!findUnwritableValue(c.persons.constData(), static_cast<int>(c.persons.size())));
    require(c.textsWithEmptyLines >= 0 && c.textsWithEmptyLines <= c.read);
    require(c.textsWithZeroBytes >= 0 && c.textsWithZeroBytes <= c.read);
    for (const PersonRecord& p : c.persons) // zero bytes are dropped
        for (const QString& v : {p.Name, p.BirthDate, p.DeathDate, p.Activity, QString(p.Text), p.PhotoFile, p.Sex})
            require(!v.contains(QChar(u'\0')));
    const PersonFileContent back = readPersonFile(writePersonFile(c.persons));
    require(back.persons.size() == c.persons.size());
    require(back.damage.emptyLines == 0);
}
