#pragma once
// The reference lists' commands in the main window: the menu "Osobnos&ti"
// and the toolbar's rulers.
#include "commands/commandregistry.h"
#include "lists/listcontext.h"

void registerListCommands(CommandRegistry& registry, const ListContext& context, const CommandWindow& window);
