#pragma once
// The search's commands in the main window: the menu "&Vyhledat" with its
// searches, the calendar's windows and the special searches, the searches
// by photo of "&Obrázky", the recent persons of "Sou&bor" and the toolbar's
// anniversaries and tip of the day.
#include "almanor/commands/commandregistry.h"

struct SearchServices;

void registerSearchCommands(CommandRegistry& registry, const SearchServices& services, const CommandWindow& window);
