#pragma once
// The database files of the older program version, "csr204.dat" and
// "svet204.dat": records of 400 bytes of Windows-1250 text one after another
// from byte 0, without a header, every field padded to its width. Converting
// one writes its persons as a database file of the current format and then
// renames the older file to its "*.da$" name, so it is not offered again.
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

#include "common/personrecord.h"

class DatabaseSession;
class Dialogs;
class ProgramFolder;

inline constexpr int kOldRecordBytes = 400;

// The fields of one record in its 400 bytes: offset and width.
struct OldField {
    int offset;
    int width;
};
inline constexpr OldField kOldName{0, 60};
inline constexpr OldField kOldBirthDate{60, 10};
inline constexpr OldField kOldDeathDate{70, 10};
inline constexpr OldField kOldActivity{80, 60};
inline constexpr OldField kOldText{140, 200};
inline constexpr OldField kOldPhotoFile{340, 50};
inline constexpr OldField kOldSex{390, 10};

// One record (at least 400 bytes): each field loses its zero bytes and its
// filling blanks. keptAfterZero, when given, tells whether a field held text
// after a zero byte (more than blanks and zero bytes): the value keeps it.
PersonRecord readOldPersonRecord(QByteArrayView record, bool* keptAfterZero = nullptr);

// The number of records of a file of this size: the length divided by 400,
// the remainder dropped.
qint64 oldRecordCount(qint64 fileSize);

// What converting an older file's bytes gives.
struct OldConversion {
    int read = 0;                // records in the older file
    QList<PersonRecord> persons; // in name order; equal names keep the file's order
    // Why nothing may be written (too many records, a value the database
    // file cannot hold), in Czech words that follow "nejde převést: ";
    // empty when the persons can be written.
    QString problem;
    // Persons whose values held empty lines after their first line: a
    // database file cannot hold those, so they are dropped, as reading the
    // file would drop them.
    int textsWithEmptyLines = 0;
    // Persons whose values held text after a zero byte: the zero bytes are
    // dropped, the text after them kept.
    int textsWithZeroBytes = 0;
};
OldConversion convertOldPersons(QByteArrayView bytes);
// The same for the file at path. A file of more than 32 762 records is
// refused before it is read; one that cannot be read gives the reason.
OldConversion convertOldFile(const QString& path);

// "csr204.dat" becomes "csr204.da$": the last three characters replaced.
QString convertedOldName(const QString& oldPath);
// The k-th name for a converted file when "csr204.da$" is taken:
// "csr204_2.da$" for k = 2 and so on.
QString convertedOldName(const QString& oldPath, int k);

// The question asked before an older file without persons replaces a
// database that holds persons, naming both files and the persons held.
// persons: what the database holds, nothing when it cannot be read.
QString emptyOldFileQuestion(const QString& oldPath, const QString& targetPath, std::optional<int> persons);

// Writes the persons of the older file at oldPath as the database file
// targetPath (through the temporary file), and only when that succeeded
// renames the older file to its "*.da$" name, or to the first free
// "*_2.da$", "*_3.da$" ... when that name is taken (an existing file is
// never replaced). An older file without persons replaces a database that
// holds persons only after a Yes to emptyOldFileQuestion (No by default).
// Every failure is told to the user; a failed read or write, or that No,
// leaves both files as they were. A free name other than "*.da$" and values
// that lost empty lines or zero bytes are told in one message at the end.
// True when the database file was written.
bool convertOldData(DatabaseSession& session, Dialogs& dialogs, const QString& oldPath, const QString& targetPath);

// The command "Převod dat za starší verze ": settles unsaved changes (Cancel
// ends it with nothing changed), converts each older file that exists after
// its question, and loads the active database again.
void convertOlderVersions(DatabaseSession& session, const ProgramFolder& folder, Dialogs& dialogs);
