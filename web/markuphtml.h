#pragma once
// A person's text as HTML, from the same parse the record view formats:
// links as anchors, bold passages as <strong>, everything else escaped.
// Line breaks stay in the text (the page shows it with its line breaks).
#include <QString>
#include <functional>

#include "almanor/markup/markup.h"

// linkHref gives the address a link leads to from its target as stored.
QString markupHtml(const ParsedMarkup& parsed, const std::function<QString(const QString& target)>& linkHref);
