// almanor-db jubilees: the persons born 30, 40, ... 100 years before a year,
// in the eight lists of the jubilees window.
#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "tools/loadeddatabase.h"
#include "tools/subcommand.h"

int runJubilees(const Arguments& args, QTextStream& out, QTextStream& err)
{
    LoadedDatabase loaded;
    if (const int code = loaded.load(args.file(), err))
        return code;
    Services& s = loaded.services();
    int year = s.engine().today().year;
    if (args.has(QStringLiteral("--year"))) {
        QString problem;
        const std::optional<int> read = readYearOption(args.value(QStringLiteral("--year")), problem);
        if (!read) {
            err << problem << "\n";
            return 2;
        }
        year = *read;
    }
    out << jubileesJson(s.table(), s.jubilees(), year);
    return 0;
}
