// almanor-db search: runs the program's search engine over a database file
// and prints what the main window would find and say, as one JSON object.
// The request is made from the arguments alone: the shortening retry unless
// --no-retry, the whole table for a name search with --changed, the loose
// search with --loose.
#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "almanor/search/searchengine.h"
#include "tools/loadeddatabase.h"
#include "tools/subcommand.h"

int runSearch(const Arguments& args, QTextStream& out, QTextStream& err)
{
    QString problem;
    const std::optional<SearchMode> mode = readSearchMode(args.value(QStringLiteral("--mode")), problem);
    if (!mode)
        return kWrongUsage;
    LoadedDatabase loaded;
    if (const int code = loaded.load(args.file(), err))
        return code;
    SearchRequest request;
    request.mode = *mode;
    request.query = args.value(QStringLiteral("--query"));
    request.parameter = args.value(QStringLiteral("--param"));
    request.retry = !args.has(QStringLiteral("--no-retry"));
    request.scope = args.has(QStringLiteral("--changed")) ? SearchScope::WholeTable : SearchScope::LetterStretch;
    request.loose = args.has(QStringLiteral("--loose"));
    out << searchJson(loaded.services().engine(), request);
    return 0;
}
