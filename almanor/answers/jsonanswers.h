#pragma once
// The JSON answers of the search, the calendar and the links over a loaded
// person table, and the readers of their options. Each answer is
// made from its request alone (the engine's outcome, the calendar's
// answer): nothing of one answer shows in another.
// almanor-db prints them and almanor-web serves them: both give the same
// bytes for the same file. No widgets.
#include <QList>
#include <QString>
#include <array>
#include <optional>

#include "almanor/search/searchmode.h"
#include "common/czechdate.h"

class JubileeIndex;
class LinkIndex;
struct LinksRequest;
class PersonTable;
class SearchEngine;
struct FullTextRequest;
struct SearchRequest;

// A JSON string literal with the value escaped.
QString jsonString(const QString& value);

// A search mode the engines scan; nothing, with the reason in problem, for
// another text.
std::optional<SearchMode> readSearchMode(const QString& text, QString& problem);
// A day and month read as the anniversaries window reads "&Jiné datum", in
// the year given; nothing, with the window's message in problem.
std::optional<CzechDate> readDayOption(const QString& text, int year, QString& problem);
// A whole year; nothing, with the reason in problem.
std::optional<int> readYearOption(const QString& text, QString& problem);

// Runs the search and gives the query as the engine left it, whether a
// shortened query found the persons, the message the program would show
// and the persons found.
QString searchJson(SearchEngine& engine, const SearchRequest& request);
// Persons as {"position": p, "name": trimmed name}, one a line, the lines
// indented by indent and two blanks; [] for none.
QString personsJson(const PersonTable& table, const QList<int>& positions, const QString& indent);

// The persons born and dead on the day and month of day.
QString dayJson(SearchEngine& engine, const CzechDate& day);
// The eight jubilee lists of a year.
QString jubileesJson(const PersonTable& table, JubileeIndex& jubilees, int year);
QString jubileesJson(const PersonTable& table, const std::array<QList<int>, 8>& lists, int year);
// The tip of the day and month of day, or the message that nobody was born then.
QString tipJson(SearchEngine& engine, const CzechDate& day);

// The links a request of the link index finds, one a line: the person whose
// text holds it (position, trimmed name, birth date), its place among that
// text's links (link, from 0), its visible text and its target; for the
// links whose target finds several persons, how many (found). [] for none.
QString linksJson(const LinkIndex& links, const LinksRequest& request);
// "Hledat všude": the persons holding every word of the query, in rank
// order, a page of them (kFullTextPage a page; the page brought into the
// pages there are), each with its position, name, the field of its best
// hit, its hits and its excerpt (HTML, the words in <mark>).
inline constexpr int kFullTextPage = 50;
QString fullTextJson(SearchEngine& engine, const FullTextRequest& request, int page);
// A page number (1 and more); nothing, with the reason in problem.
std::optional<int> readPageOption(const QString& text, QString& problem);
