#pragma once
// The reference lists' commands in the main window: the menu "Osobnos&ti"
// and the toolbar's rulers.
#include "almanor/commands/commandregistry.h"
#include "almanor/lists/listcontext.h"

void registerListCommands(CommandRegistry& registry, const ListContext& context, const CommandWindow& window);
