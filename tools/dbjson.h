#pragma once
// The JSON answers of almanor-db's search and calendar commands over a
// database already loaded into the program's services, and the readers of
// their options.
// almanor-db prints them and almanor-web serves them: both give the same
// bytes for the same file.
#include <QList>
#include <QString>
#include <optional>

#include "common/czechdate.h"
#include "search/searchmode.h"

class Services;
class RecordingDialogs;

// One search as almanor-db search takes it on its command line.
struct SearchOptions {
    SearchMode mode = SearchMode::Photo;
    QString query;
    QString parameter;
    bool retry = true;    // the shortening retry of a name search (setting Chyba)
    bool changed = false; // as after unsaved changes: name searches scan the whole table
    bool loose = false;   // the loose search (setting VolneHledani)
};

// A search mode the engines scan; nothing, with the reason in problem, for
// another text.
std::optional<SearchMode> readSearchMode(const QString& text, QString& problem);
// A day and month read as the anniversaries window reads "&Jiné datum", in
// the year given; nothing, with the window's message in problem.
std::optional<CzechDate> readDayOption(const QString& text, int year, QString& problem);
// A whole year; nothing, with the reason in problem.
std::optional<int> readYearOption(const QString& text, QString& problem);

// Runs the search on the loaded services and gives the query as the engine left
// it, whether a shortened query found the persons, the message the program
// would show and the persons found. The settings keep what the search
// ran with. dialogs are the services' own.
QString searchJson(Services& services, RecordingDialogs& dialogs, const SearchOptions& options);
// Persons as {"position": p, "name": trimmed name}, one a line, the lines
// indented by indent and two blanks; [] for none.
QString personsJson(const Services& services, const QList<int>& positions, const QString& indent);

// The persons born and dead on the day and month of day.
QString dayJson(Services& services, const CzechDate& day);
// The eight jubilee lists of a year.
QString jubileesJson(Services& services, int year);
// The tip of the day and month of day, or the message that nobody was born then.
QString tipJson(Services& services, RecordingDialogs& dialogs, const CzechDate& day);
