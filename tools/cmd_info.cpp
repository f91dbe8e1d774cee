// almanor-db info: what a database file announces and holds, and the damage
// the program would report when it loads it (exit code 3).
#include "common/textutil.h"
#include "tools/databasefile.h"
#include "tools/subcommand.h"

int runInfo(const Arguments& args, QTextStream& out, QTextStream& err)
{
    const QString& file = args.file();
    const std::optional<PersonFileContent> read = readDatabaseFile(file, err, PersonFileReader::Values::photoAndSex);
    if (!read)
        return 1;
    const PersonFileContent& c = *read;
    out << "soubor: " << file << "\n";
    out << "ohlášeno osob: " << c.announced << "\n";
    out << "načteno osob: " << c.persons.size() << "\n";
    out << "osob s fotem: " << c.photoCount << "\n";
    // The same report the program gives when it loads the file.
    const QStringList damage = c.damage.describe(c.announced, static_cast<int>(c.persons.size()));
    if (c.damage.emptyLines > 0)
        out << "poznámka: "
            << czechCount(c.damage.emptyLines, QStringLiteral("prázdný řádek"), QStringLiteral("prázdné řádky"),
                          QStringLiteral("prázdných řádků"))
            << " (při čtení se vynechávají)\n";
    if (damage.isEmpty())
        out << "poškození: žádné\n";
    else
        for (const QString& line : damage)
            out << "poškození: " << line << "\n";
    return damage.isEmpty() ? 0 : 3;
}
