#pragma once
// The person database file: Windows-1250 text, CR LF line ends. Line 1 holds a
// blank and the number of persons; then every person has seven field lines,
// each opened by the byte 0x87, in the order Name, Activity, BirthDate,
// DeathDate, PhotoFile, Text, Sex. A field's further lines follow as
// continuation lines; empty lines are dropped when reading.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>

#include "common/personrecord.h"

inline constexpr char kFieldMark = '\x87';
inline constexpr int kMaxPersons = 32762;

struct PersonFileContent {
    int announced = 0;           // the number line 1 announces
    QList<PersonRecord> persons; // the complete persons, in file order
    int photoCount = 0;          // complete persons with a PhotoFile
    // True when the file ended before the announced persons were complete.
    bool truncated() const { return persons.size() < announced; }
};

// Called with the position of the next record whenever that position is a
// multiple of 200 (once for each such position).
using ReadProgress = std::function<void(int)>;

// The number line 1 begins with (leading blanks skipped; 0 when none).
int readAnnouncedCount(const QByteArray& firstLine);

// Reads a whole file's bytes. At most maxPersons are read, whatever line 1 says.
PersonFileContent readPersonFile(const QByteArray& bytes, const ReadProgress& progress = {},
                                 int maxPersons = kMaxPersons);

// Writes persons [first, first + count) as a whole file; values are trimmed of
// blanks, memory is untouched.
QByteArray writePersonFile(const PersonRecord* persons, int count);
QByteArray writePersonFile(const QList<PersonRecord>& persons);

// The same file piece by piece, without holding all of it in memory: sink
// gets consecutive pieces of whole records (about pieceSize bytes each).
// Stops and returns false as soon as sink returns false.
using PersonFileSink = std::function<bool(QByteArrayView piece)>;
bool writePersonFile(const PersonRecord* persons, int count, const PersonFileSink& sink,
                     qsizetype pieceSize = 1024 * 1024);
