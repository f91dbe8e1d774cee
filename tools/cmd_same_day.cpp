// almanor-db same-day: the persons dead on the day and month of their birth.
#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "almanor/search/calendar.h"
#include "tools/loadeddatabase.h"
#include "tools/subcommand.h"

int runSameDay(const Arguments& args, QTextStream& out, QTextStream& err)
{
    LoadedDatabase loaded;
    if (const int code = loaded.load(args.file(), err))
        return code;
    Services& s = loaded.services();
    out << "{\n  \"results\": " << personsJson(s.table(), sameDayPositions(s.table(), s.progress()), QString())
        << "\n}\n";
    return 0;
}
