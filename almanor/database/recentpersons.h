#pragma once
// The list of recent persons: for each database the names of the ten persons
// the editor stored last, newest first (kept in memory.dat).
#include <QString>

#include "database/recentpersonsfile.h"

class AppState;

// Puts name on top of the active database's list, as its record in the file
// holds it (RecentPersonsEntry: a long name cut to 100 bytes), unless it
// stands there already (case ignored), and writes memory.dat whole. A failed
// write is told; the list in memory keeps the name. Announces
// recentPersonsChanged either way; false when writing failed.
bool PushRecentPerson(AppState& state, const QString& name);
