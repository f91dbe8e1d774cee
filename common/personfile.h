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
#include <QStringList>
#include <functional>
#include <optional>

#include "common/personrecord.h"

inline constexpr char kFieldMark = '\x87';
inline constexpr char16_t kFieldMarkChar = u'\u2021'; // the mark as a character: ‡
inline constexpr int kMaxPersons = 32762;

// What a file holds beyond what its persons show: places where reading it
// loses or misplaces data. A file the program wrote has none of these.
struct PersonFileDamage {
    bool tooMany = false;       // line 1 announces more persons than the table holds
    bool noCount = false;       // line 1 holds no number, yet field lines follow it
    int missingPersons = 0;     // announced persons the file ends before completing
    int linesAfterEnd = 0;      // lines after the last announced person: not read
    int fieldLinesAfterEnd = 0; // field lines among them (seven to a person)
    int orphanLines = 0;        // continuation lines that belong to no field: dropped
    int shiftedFrom = 0;        // 1-based person from which fields seem out of step
    int emptyLines = 0;         // empty lines, dropped as the format says (no damage)

    // True when reading lost or misplaced persons or lines.
    bool any() const
    {
        return tooMany || noCount || missingPersons > 0 || linesAfterEnd > 0 || orphanLines > 0 || shiftedFrom > 0;
    }
    // One Czech line for each finding (empty lines not included), for
    // example "ohlašuje 5 osob, ale úplná je v ní jen 1".
    QStringList describe(int announced, int read) const;
    friend bool operator==(const PersonFileDamage&, const PersonFileDamage&) = default;
};

struct PersonFileContent {
    int announced = 0;           // the number line 1 announces
    QList<PersonRecord> persons; // the complete persons, in file order
    int photoCount = 0;          // complete persons with a PhotoFile
    PersonFileDamage damage;
    // True when the file ended before the announced persons were complete.
    bool truncated() const { return damage.missingPersons > 0; }
};

// Called with the position of the next record whenever that position is a
// multiple of 200 (once for each such position).
using ReadProgress = std::function<void(int)>;

// The number line 1 begins with (leading blanks skipped; 0 when none).
int readAnnouncedCount(QByteArrayView firstLine);

// Reads a whole file's bytes. At most maxPersons are read, whatever line 1 says.
// The values go into the records of recycle where their strings are free to
// take them (the persons of the database being replaced), else into new ones.
PersonFileContent readPersonFile(QByteArrayView bytes, const ReadProgress& progress = {}, int maxPersons = kMaxPersons,
                                 QList<PersonRecord> recycle = {});
// (A file read from disk piece by piece, or only counted: common/personfilereader.h.)

// The string of a person's field by its number in the file (1 Name,
// 2 Activity, 3 BirthDate, 4 DeathDate, 5 PhotoFile, 7 Sex); the text (6)
// is not a string.
QString& personStringField(PersonRecord& person, int field);

// A value the file format cannot hold. Every writer refuses such a value
// before it writes anything: no character is ever replaced silently.
struct UnwritableValue {
    enum class Kind {
        Character,     // a character Windows-1250 does not have
        FieldMarkLine, // a line of the value begins with ‡, which opens a field
        MultiLineSex,  // Sex ends the record, so it must be a single line
    };
    int person = 0; // index into the persons checked, 0-based
    int field = 0;  // 1..7 in file order: Name, Activity, BirthDate, DeathDate, PhotoFile, Text, Sex
    Kind kind = Kind::Character;
    char32_t character = 0; // Character: the character (a surrogate pair as one)
};

// The first value of persons [0, count) that a file cannot hold, if any.
std::optional<UnwritableValue> findUnwritableValue(const PersonRecord* persons, int count);
std::optional<UnwritableValue> findUnwritableValue(const PersonRecord& person);
// The same for one value of field (1..7 in file order).
std::optional<UnwritableValue> findUnwritableValue(int field, QStringView value);

// The label of a field in file order (1..7), as the windows show it:
// "Příjmení a jméno", ..., "Pohlaví".
QString personFieldLabel(int field);
// Czech words for what is wrong with a value of the person named name, for
// example: u osoby „Novák Jan“ obsahuje pole „Text“ znak „漢“, který
// kódování Windows-1250 nezná.
QString unwritableValueText(const UnwritableValue& value, const QString& name);

// Writes persons [first, first + count) as a whole file; values are trimmed of
// blanks, memory is untouched. The values must have passed
// findUnwritableValue.
QByteArray writePersonFile(const PersonRecord* persons, int count);
QByteArray writePersonFile(const QList<PersonRecord>& persons);

// The same file piece by piece, without holding all of it in memory: sink
// gets consecutive pieces of whole records (about pieceSize bytes each).
// Stops and returns false as soon as sink returns false, or at the first
// person with a value the file cannot hold (nothing is ever written as "?"):
// its index goes to unwritable.
using PersonFileSink = std::function<bool(QByteArrayView piece)>;
bool writePersonFile(const PersonRecord* persons, int count, const PersonFileSink& sink,
                     qsizetype pieceSize = 1024 * 1024, int* unwritable = nullptr);
