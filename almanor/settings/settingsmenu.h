#pragma once
// The commands of "&Nápověda" in the main window that open the settings'
// windows and pages: the web links, the database information and the about
// box.
#include <functional>

#include "almanor/commands/commandregistry.h"

struct SettingsServices;
class UrlOpener;

// opener: where web addresses go at the moment they are opened.
void registerSettingsCommands(CommandRegistry& registry, const SettingsServices& services,
                              std::function<UrlOpener&()> opener, const CommandWindow& window);
