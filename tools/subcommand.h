#pragma once
// One subcommand of almanor-db: a row of the table in tools/dbcommands.cpp
// with its name, its usage, its help, the rules of its arguments and its
// handler. The handlers live one a file, tools/cmd_NAME.cpp.
#include <QStringList>
#include <QTextStream>

#include "tools/arguments.h"

// A handler does the command's work with arguments read by the command's
// rules: it writes its result to out and its complaints to err and returns
// the exit code.
using SubcommandHandler = int (*)(const Arguments& args, QTextStream& out, QTextStream& err);

// What a handler returns when the arguments do not make a whole command:
// the command's usage goes to err and the exit code is 2.
inline constexpr int kWrongUsage = -1;

// How a command tells wrong usage: its usage line (and a note under it), or
// the usage lines of all commands.
struct UsageShown {
    bool all = false;
    const char* note = nullptr;
    static UsageShown line(const char* note = nullptr) { return {false, note}; }
    static UsageShown ofAll() { return {true, nullptr}; }
};

struct Subcommand {
    const char* name;
    const char* synopsis; // the usage line: "almanor-db info SOUBOR"
    const char* help;     // what --help says below the usage line
    UsageShown usage;
    ArgumentRules arguments;
    SubcommandHandler handler;
};

// The handlers, each in its own file.
int runInfo(const Arguments& args, QTextStream& out, QTextStream& err);       // cmd_info.cpp
int runExport(const Arguments& args, QTextStream& out, QTextStream& err);     // cmd_export.cpp
int runImport(const Arguments& args, QTextStream& out, QTextStream& err);     // cmd_import.cpp
int runSearch(const Arguments& args, QTextStream& out, QTextStream& err);     // cmd_search.cpp
int runFullText(const Arguments& args, QTextStream& out, QTextStream& err);   // cmd_fulltext.cpp
int runDay(const Arguments& args, QTextStream& out, QTextStream& err);        // cmd_day.cpp
int runJubilees(const Arguments& args, QTextStream& out, QTextStream& err);   // cmd_jubilees.cpp
int runTip(const Arguments& args, QTextStream& out, QTextStream& err);        // cmd_tip.cpp
int runSameDay(const Arguments& args, QTextStream& out, QTextStream& err);    // cmd_same_day.cpp
int runConvertOld(const Arguments& args, QTextStream& out, QTextStream& err); // cmd_convert_old.cpp
int runReplace(const Arguments& args, QTextStream& out, QTextStream& err);    // cmd_replace.cpp
int runNews(const Arguments& args, QTextStream& out, QTextStream& err);       // cmd_news.cpp
int runPrint(const Arguments& args, QTextStream& out, QTextStream& err);      // cmd_print.cpp
// The arguments of print (options beginning with one dash, as -o).
ArgumentRules printArguments();
int runLinks(const Arguments& args, QTextStream& out, QTextStream& err);   // cmd_links.cpp
int runHistory(const Arguments& args, QTextStream& out, QTextStream& err); // cmd_history.cpp
int runUndo(const Arguments& args, QTextStream& out, QTextStream& err);    // cmd_undo.cpp
int runRedo(const Arguments& args, QTextStream& out, QTextStream& err);    // cmd_undo.cpp
int runTrash(const Arguments& args, QTextStream& out, QTextStream& err);   // cmd_trash.cpp
int runRestore(const Arguments& args, QTextStream& out, QTextStream& err); // cmd_trash.cpp
int runDelete(const Arguments& args, QTextStream& out, QTextStream& err);  // cmd_delete.cpp
