#pragma once
// The editing commands in the main window that need no record view: the
// transfer box ("Uložit data do schránky" and its toolbar button) and
// find-and-replace ("Přepsat - Nahradit ").
#include "almanor/commands/commandregistry.h"

struct EditorServices;

void registerEditingCommands(CommandRegistry& registry, const EditorServices& services, const CommandWindow& window);
