// almanor-db tip: the tip of a day, the person born on it with the longest
// text, or the message that nobody was born then.
#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "tools/dayargument.h"
#include "tools/loadeddatabase.h"
#include "tools/subcommand.h"

int runTip(const Arguments& args, QTextStream& out, QTextStream& err)
{
    LoadedDatabase loaded;
    if (const int code = loaded.load(args.file(), err))
        return code;
    Services& s = loaded.services();
    const std::optional<CzechDate> day = dayOfArguments(args, s.engine().today(), err);
    if (!day)
        return 2;
    out << tipJson(s.engine(), *day);
    return 0;
}
