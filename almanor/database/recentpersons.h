#pragma once
// The list of recent persons: for each database the names of the ten persons
// the editor stored last, newest first, kept in memory.dat (20 records of
// 100 bytes, Windows-1250; entries 1-10 the Czech and Slovak database, 11-20
// the world database; a name padded with blanks, an empty entry 100 zero
// bytes).
#include <QString>
#include <QStringList>

class AppState;

inline constexpr int kRecentEntries = 20;
inline constexpr int kRecentEntryBytes = 100;

// The twenty entries of the file, trimmed; a missing or short file gives
// empty entries, an entry of blanks or zero bytes is empty.
QStringList ReadRecentPersons(const QString& path);
// The file's bytes for twenty entries (names cut to 100 characters).
QByteArray RecentPersonsFileBytes(const QStringList& entries);

// Puts name on top of the active database's list unless it stands there
// already (case ignored), and writes memory.dat whole. A failed write is
// told; the list in memory keeps the name. False when writing failed.
bool PushRecentPerson(AppState& state, const QString& name);

// The caption of menu item n (1..10) for an entry, "1] Čapek Karel", and
// whether the item is shown: a non-empty entry whose first character's
// code is above 48 ("0").
QString recentMenuCaption(int n, const QString& entry);
bool recentEntryShown(const QString& entry);
