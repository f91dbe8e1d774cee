#pragma once
// The commands of the history in the menu "Osobnos&ti": "Vrátit zpět"
// (Ctrl+Z) and "Znovu" (Ctrl+Y), each naming its step, "Historie osoby...",
// "Historie změn..." and "Koš...".
#include "almanor/commands/commandregistry.h"

struct HistoryServices;

void registerHistoryCommands(CommandRegistry& registry, const HistoryServices& services, const CommandWindow& window);
