#pragma once
// memory.dat, the file of the list of recent persons: 20 records of 100
// bytes, Windows-1250; entries 1-10 belong to the Czech and Slovak database,
// 11-20 to the world database; a name is padded with blanks, an empty entry
// is 100 zero bytes.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

inline constexpr int kRecentEntries = 20;
inline constexpr int kRecentEntryBytes = 100;

// The twenty entries of the file, trimmed; a missing or short file gives
// empty entries, an entry of blanks or zero bytes is empty, and so is a
// damaged one (control characters). Reading never creates the file.
QStringList readRecentPersons(const QString& path);
// The same from the file's bytes.
QStringList recentPersonsFromBytes(QByteArrayView bytes);
// The file's bytes for twenty entries (names cut to 100 characters).
QByteArray recentPersonsFileBytes(const QStringList& entries);
// The entry a name becomes in the file, as reading the file gives it back:
// cut to the 100 bytes of its record (Windows-1250, one byte a character),
// trimmed; empty when the record could hold no name.
QString recentPersonsEntry(const QString& name);

// The caption of menu item n (1..10) for an entry, "1] Čapek Karel", and
// whether the item is shown: a non-empty entry whose first character's
// code is above 48 ("0").
QString recentMenuCaption(int n, const QString& entry);
bool recentEntryShown(const QString& entry);
