#pragma once
// Reading a person database file piece by piece: the file is never held
// whole in memory, and the values go straight from a small buffer into the
// records (see common/personfile.h for the format).
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

#include "common/personfile.h"

class QIODevice;

class PersonFileReader {
public:
    // What the persons read get of their values.
    enum class Values {
        all,
        photoAndSex, // only the photo name and the sex: counting, no values
    };
    static constexpr qsizetype kPieceSize = 256 * 1024;

    // At most maxPersons are read, whatever line 1 says. The values go into
    // the records of recycle where their strings are free to take them (the
    // persons of the database being replaced), else into new ones.
    explicit PersonFileReader(ReadProgress progress = {}, int maxPersons = kMaxPersons,
                              QList<PersonRecord> recycle = {}, Values values = Values::all);

    // The opening of a file: its bytes read until line 1 has come whole (or
    // the file ended), the first piece at least, and the number of persons
    // line 1 announces. readDevice goes on from the bytes.
    struct Opening {
        QByteArray bytes;
        int announced = 0;
    };
    // Nothing when the device fails to read (its errorString says why).
    static std::optional<Opening> readOpening(QIODevice& device, qsizetype pieceSize = kPieceSize);

    // The size of the whole file when known: room for its persons is made
    // at once.
    void expectSize(qint64 bytes) { m_expectedSize = bytes; }

    // Reads the complete lines at the start of bytes, and all of them when
    // they are the last bytes of the file. Returns how many bytes it used:
    // the others (an unfinished line, or the lines of a value whose end has
    // not come yet) must come again at the start of the next bytes.
    qsizetype read(QByteArrayView bytes, bool last);

    // Reads what the device gives until it ends, in pieces through one
    // buffer; the bytes of start (already read from it) come first. False
    // when the device fails to read (its errorString says why): the file
    // is then not read whole.
    bool readDevice(QIODevice& device, QByteArray start = {}, qsizetype pieceSize = kPieceSize);

    // What was read; the reader is spent.
    PersonFileContent finish();

private:
    ReadProgress m_progress;
    int m_maxPersons;
    QList<PersonRecord> m_recycle;
    bool m_allValues;
    qint64 m_expectedSize = -1;

    PersonFileContent m_content;
    bool m_started = false; // line 1 is read
    bool m_firstHoldsNumber = false;
    int m_wanted = 0;                            // persons to read
    int m_read = 0;                              // complete persons read
    int m_field = 0;                             // field number of the last field line, 1..7; 0 before the first
    bool m_resume = false;                       // the next bytes open with the field line of the value being read
    int m_emptyLinesInValue = 0;                 // empty lines since that field line
    PersonRecord m_current;                      // the record being read
    const QString m_muz = QStringLiteral("muz"); // the usual sexes share one string each
    const QString m_zena = QStringLiteral("zena");
};

// The complete persons of the database file at path, counted without
// decoding their values; 0 when there is no file, nothing when it cannot be
// read.
std::optional<int> personCountOf(const QString& path);
