#pragma once
// The commands of almanor-db. Each takes its arguments (without the command
// word), writes its result to out and its complaints to err, and returns the
// process exit code.
#include <QStringList>
#include <QTextStream>

int runInfo(const QStringList& args, QTextStream& out, QTextStream& err);
int runExport(const QStringList& args, QTextStream& out, QTextStream& err);
int runImport(const QStringList& args, QTextStream& out, QTextStream& err);
// Searches through the program's search engine (when it is built in).
int runSearch(const QStringList& args, QTextStream& out, QTextStream& err);
// "Hledat všude": the ranked search over names, fields and texts.
int runFullText(const QStringList& args, QTextStream& out, QTextStream& err);
// The calendar: anniversaries of a day, jubilees of a year, the tip of a
// day, persons born and dead on the same day.
int runDay(const QStringList& args, QTextStream& out, QTextStream& err);
int runJubilees(const QStringList& args, QTextStream& out, QTextStream& err);
int runTip(const QStringList& args, QTextStream& out, QTextStream& err);
int runSameDay(const QStringList& args, QTextStream& out, QTextStream& err);

// Converts an older version's file into a database file (in name order).
int runConvertOld(const QStringList& args, QTextStream& out, QTextStream& err);
// What the news import would do with a program folder, as JSON; changes nothing.
int runNews(const QStringList& args, QTextStream& out, QTextStream& err);

// Replaces or deletes a text in one field of every person of a database
// file, as the window "Nahradit v databázi" does, and saves it.
int runReplace(const QStringList& args, QTextStream& out, QTextStream& err);

// Runs a whole command line (args[0] is the command word).
int runDbTool(const QStringList& args, QTextStream& out, QTextStream& err);
