#pragma once
// almanor-db: the table of its subcommands and the run of a command line.
// A new subcommand is a handler in a file of its own (tools/cmd_NAME.cpp),
// declared in tools/subcommand.h, and one row of the table in
// tools/dbcommands.cpp; the usage, its --help and its dispatch follow.
#include <QList>
#include <QStringList>
#include <QTextStream>

#include "tools/subcommand.h"

// Every subcommand, in the order the usage lists them.
const QList<Subcommand>& subcommands();

// Runs a whole command line (args[0] is the command word): writes the result
// to out and complaints to err, and returns the process exit code.
int runDbTool(const QStringList& args, QTextStream& out, QTextStream& err);
