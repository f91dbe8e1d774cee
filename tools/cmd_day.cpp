// almanor-db day: the anniversaries of a day as the anniversaries window
// finds them, the persons as {"position": p, "name": trimmed name} in table
// order.
#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "tools/dayargument.h"
#include "tools/loadeddatabase.h"
#include "tools/subcommand.h"

int runDay(const Arguments& args, QTextStream& out, QTextStream& err)
{
    LoadedDatabase loaded;
    if (const int code = loaded.load(args.file(), err))
        return code;
    Services& s = loaded.services();
    const std::optional<CzechDate> day = dayOfArguments(args, s.engine().today(), err);
    if (!day)
        return 2;
    out << dayJson(s.engine(), *day);
    return 0;
}
