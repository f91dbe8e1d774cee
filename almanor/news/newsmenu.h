#pragma once
// The commands of "Převod dat a novinky" in the main window's "Sou&bor": the
// news import with its windows and the conversion of the older version's
// files, each enabled when its files are there.
#include "commands/commandregistry.h"

class Services;

void registerNewsCommands(CommandRegistry& registry, Services& services, const CommandWindow& window);
