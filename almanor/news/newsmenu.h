#pragma once
// The commands of "Převod dat a novinky" in the main window's "Sou&bor": the
// news import with its windows and the conversion of the older version's
// files, each enabled when its files are there.
#include "almanor/commands/commandregistry.h"

struct NewsImportServices;

void registerNewsCommands(CommandRegistry& registry, const NewsImportServices& services, const CommandWindow& window);
