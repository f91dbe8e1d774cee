#pragma once
// The editing commands in the main window that need no record view: the
// transfer box ("Uložit data do schránky" and its toolbar button) and
// find-and-replace ("Přepsat - Nahradit ").
#include "commands/commandregistry.h"

class Services;

void registerEditingCommands(CommandRegistry& registry, Services& services, const CommandWindow& window);
