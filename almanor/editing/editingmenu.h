#pragma once
// The editing commands in the main window that need no record view: the
// transfer box ("Uložit data do schránky" and its toolbar button),
// find-and-replace ("Přepsat - Nahradit ") and the broken links ("Porušené
// odkazy...", whose "&Opravit..." opens the editor on the person shown by
// editShownPerson).
#include "almanor/commands/commandregistry.h"

struct EditorServices;

void registerEditingCommands(CommandRegistry& registry, const EditorServices& services, const CommandWindow& window,
                             const Command& editShownPerson = {});
