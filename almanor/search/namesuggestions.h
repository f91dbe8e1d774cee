#pragma once
// The names suggested for a typed name: under the main window's name box
// (List2), in the editor's side list (the persons of the name typed) and by
// almanor-web's name box. The main window's name box keeps for itself whether
// its next change suggests at all (a suggestion taken into the box does not).
#include <QString>
#include <QStringList>

#include "almanor/search/searchengine.h"

// The names beginning with text (trimmed, any case) as suggestion lines:
// "*" (photo) or " " followed by the trimmed name, from the stretch of the
// name's letter. With the loose rule, the names whose words the words of
// text begin (LooseQuery::beginsWords), from the whole table in table order.
// The names are compared in the engine's folded copy.
QStringList nameSuggestions(SearchEngine& engine, const QString& text, NameRule rule = NameRule::Beginning);
