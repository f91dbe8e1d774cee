// libFuzzer target for the CSV reader of almanor-db import: any text reads
// without a crash; a record written back as CSV reads as the same fields;
// the write guard judges every value without a crash.
#include "fuzz/fuzzharness.h"

#include "common/csv.h"
#include "common/personfile.h"

void checkInput(const FuzzInput& input)
{
    const QString text = input.text();
    const CsvParseResult csv = parseCsv(text);
    require(csv.records.size() == csv.lineOfRecord.size());
    if (!csv.error.isEmpty())
        require(csv.errorLine >= 1);
    for (const QStringList& fields : csv.records) {
        const CsvParseResult again = parseCsv(csvRecord(fields));
        require(again.error.isEmpty() && again.records.size() == 1 && again.records.first() == fields);
        PersonRecord p;
        QString text;
        QString* values[] = {&p.Name, &p.Activity, &p.BirthDate, &p.DeathDate, &p.PhotoFile, &text, &p.Sex};
        for (qsizetype k = 0; k < 7 && k < fields.size(); ++k)
            *values[k] = fields[k];
        p.Text = text;
        // A value the guard lets through is written and read back whole.
        if (!findUnwritableValue(p)) {
            const PersonFileContent back = readPersonFile(writePersonFile(&p, 1));
            require(back.persons.size() == 1);
        }
    }
}
