// almanor-db fulltext: "Hledat všude" over a database file, the ranked
// persons holding every word of the query with their excerpts, a page of
// them as JSON, on the code the window and almanor-web use.
#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "almanor/search/fulltextsearch.h"
#include "tools/loadeddatabase.h"
#include "tools/subcommand.h"

int runFullText(const Arguments& args, QTextStream& out, QTextStream& err)
{
    if (!args.has(QStringLiteral("--query")))
        return kWrongUsage;
    int page = 1;
    if (args.has(QStringLiteral("--page"))) {
        QString problem;
        page = readPageOption(args.value(QStringLiteral("--page")), problem).value_or(1);
    }
    LoadedDatabase loaded;
    if (const int code = loaded.load(args.file(), err))
        return code;
    out << fullTextJson(loaded.services().engine(),
                        {.query = args.value(QStringLiteral("--query")), .loose = args.has(QStringLiteral("--loose"))},
                        page);
    return 0;
}
