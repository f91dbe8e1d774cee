/*
 * Returns today unchanged without --date; otherwise readDayOption reads the value in today's year,
 * and its complaint goes to err on failure.
 */
#include "tools/dayargument.h"

#include "almanor/answers/jsonanswers.h"
#include "tools/arguments.h"

std::optional<CzechDate> dayOfArguments(const Arguments& args, const CzechDate& today, QTextStream& err)
{
    if (!args.has(QStringLiteral("--date")))
        return today;
    QString problem;
    const std::optional<CzechDate> read = readDayOption(args.value(QStringLiteral("--date")), today.year, problem);
    if (!read)
        err << problem << "\n";
    return read;
}
