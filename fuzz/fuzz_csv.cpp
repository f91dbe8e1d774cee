// libFuzzer target for the CSV reader of almanor-db import: any text reads
// without a crash; a record written back as CSV reads as the same fields;
// the write guard judges every value without a crash.
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>

#include "common/personfile.h"
#include "tools/csv.h"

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
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const CsvParseResult csv = parseCsv(text);
    require(csv.records.size() == csv.lineOfRecord.size());
    if (!csv.error.isEmpty())
        require(csv.errorLine >= 1);
    for (const QStringList& fields : csv.records) {
        const CsvParseResult again = parseCsv(csvRecord(fields));
        require(again.error.isEmpty() && again.records.size() == 1 && again.records.first() == fields);
        PersonRecord p;
        QString* values[] = {&p.Name, &p.Activity, &p.BirthDate, &p.DeathDate, &p.PhotoFile, &p.Text, &p.Sex};
        for (qsizetype k = 0; k < 7 && k < fields.size(); ++k)
            *values[k] = fields[k];
        // A value the guard lets through is written and read back whole.
        if (!findUnwritableValue(p)) {
            const PersonFileContent back = readPersonFile(writePersonFile(&p, 1));
            require(back.persons.size() == 1);
        }
    }
    return 0;
}
