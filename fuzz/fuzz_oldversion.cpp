// libFuzzer target for the older version's files (400-byte records): any
// bytes convert without a crash; what may be written is sorted, no longer
// than the file allows, passes the write guard and holds no empty line that
// reading would drop.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "common/personfile.h"
#include "database/czechcollator.h"
#include "database/oldversion.h"

namespace {

// Stops at a broken promise, naming it.
void requireThat(bool condition, const char* what, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s:%d: %s\n", __FILE__, line, what);
    std::abort();
}
#define require(condition) requireThat((condition), #condition, __LINE__)

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const OldConversion c = convertOldPersons(bytes);
    require(c.read == static_cast<int>(size / 400));
    if (!c.problem.isEmpty())
        return 0;
    require(c.persons.size() == c.read);
    // Sorted as the table sorts, on collation keys: names that differ only in
    // characters the collation ignores count as equal there.
    const QCollator& collator = czechCollator();
    for (qsizetype i = 1; i < c.persons.size(); ++i)
        require(collator.sortKey(c.persons[i - 1].Name).compare(collator.sortKey(c.persons[i].Name)) <= 0);
    require(!findUnwritableValue(c.persons.constData(), static_cast<int>(c.persons.size())));
    require(c.textsWithEmptyLines >= 0 && c.textsWithEmptyLines <= c.read);
    const PersonFileContent back = readPersonFile(writePersonFile(c.persons));
    require(back.persons.size() == c.persons.size());
    require(back.damage.emptyLines == 0);
    return 0;
}
