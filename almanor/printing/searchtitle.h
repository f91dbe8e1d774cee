#pragma once
// What the print of a search's result list says it is: the search as the
// menu names it, with the query or the number it was given ("Hledat v
// oboru: „malíř“", "Všechny žijící osoby starší než 80 let").
#include <QString>

struct SearchRequest;

// The title of a search's result list: "Výsledek hledání v databázi".
QString searchListTitle();
// The search and its query or parameter.
QString searchDescription(const SearchRequest& request);
