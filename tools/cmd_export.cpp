// almanor-db export: every person of a database file in file order, as CSV
// or JSON in UTF-8, with the age the program shows.
#include "almanor/answers/jsonanswers.h"
#include "almanor/answers/personcsv.h"
#include "common/personfile.h"
#include "tools/databasefile.h"
#include "tools/subcommand.h"

namespace {

QStringList fieldsOf(const PersonRecord& p)
{
    return {p.Name,      p.Activity, p.BirthDate, p.DeathDate,
            p.PhotoFile, p.Text,     p.Sex,       personAge(p.BirthDate, p.DeathDate).text};
}

} // namespace

int runExport(const Arguments& args, QTextStream& out, QTextStream& err)
{
    const QString format =
        args.has(QStringLiteral("--format")) ? args.value(QStringLiteral("--format")) : QStringLiteral("csv");
    if (format != u"csv" && format != u"json")
        return kWrongUsage;
    const std::optional<PersonFileContent> read = readDatabaseFile(args.file(), err);
    if (!read)
        return 1;
    const PersonFileContent& c = *read;
    if (c.truncated())
        err << "Varování: soubor ohlašuje " << c.announced << " osob, úplných je " << c.persons.size() << ".\n";
    // The same CSV as the windows' "Uložit seznam jako CSV...".
    const QStringList& keys = personCsvColumns();
    if (format == u"csv") {
        out << personCsvHeader();
        for (const PersonRecord& p : c.persons)
            out << personCsvRecord(p);
    } else {
        out << "[";
        for (qsizetype i = 0; i < c.persons.size(); ++i) {
            const QStringList f = fieldsOf(c.persons[i]);
            out << (i ? ",\n  {" : "\n  {");
            for (qsizetype k = 0; k < keys.size(); ++k)
                out << (k ? ", " : "") << jsonString(keys[k]) << ": " << jsonString(f[k]);
            out << "}";
        }
        out << (c.persons.isEmpty() ? "]\n" : "\n]\n");
    }
    return 0;
}
