#pragma once
// The overview's commands in the main window: the lifespan timeline of the
// result set ("&Vyhledat", enabled while there is one) and the statistics
// of the database ("&Nápověda").
#include "almanor/commands/commandregistry.h"

struct OverviewServices;

void registerOverviewCommands(CommandRegistry& registry, const OverviewServices& services, const CommandWindow& window);
