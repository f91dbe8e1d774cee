#pragma once
// The day of the calendar commands' --date option.
#include <QTextStream>
#include <optional>

#include "common/czechdate.h"

class Arguments;

// The day of --date as the anniversaries window reads "&Jiné datum", in
// today's year; today without the option. Nothing, after telling err the
// window's message, for a date the window would refuse.
std::optional<CzechDate> dayOfArguments(const Arguments& args, const CzechDate& today, QTextStream& err);
