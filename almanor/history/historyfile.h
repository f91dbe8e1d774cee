#pragma once
// The history file of one database ("historie/csr230.hist"): a header, then
// entries appended one after another, each with the lengths and checksums
// of its parts before it and its whole length after it, so that the last
// entry is found from the end of the file and a torn one (a write that
// stopped half-way) is seen. The file is only written by a writer that holds
// the database file's lock: an entry is appended and synced before the new
// database file takes the old one's name, so the history never lacks a
// change the file holds. Reading never trusts the file: every length is
// checked against what is there, and a damaged entry ends the readable part.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "almanor/history/historyrecords.h"

class HistoryFile {
public:
    explicit HistoryFile(QString path);

    const QString& path() const { return m_path; }

    // One entry as read: where it lies and what it says (payload places
    // counted from the start of the file).
    struct Entry {
        qint64 offset = 0; // where the entry begins
        qint64 end = 0;    // where the next one begins
        EntryMeta meta;
    };

    enum class State {
        Missing, // no history yet
        Whole,   // every entry readable to the end of the file
        Torn,    // readable entries, then bytes that make no entry (a torn append)
        Foreign, // not a history file (its header is wrong)
    };

    // The last readable entry, read from the end of the file when the file
    // ends with a whole entry, else found by reading it from the start.
    struct Tail {
        State state = State::Missing;
        std::optional<Entry> last;
        qint64 readableEnd = 0; // where the readable entries end
        qint64 fileSize = 0;
    };
    Tail readTail() const;

    // Every readable entry, in order.
    struct Scan {
        State state = State::Missing;
        QList<Entry> entries;
        qint64 readableEnd = 0;
        qint64 fileSize = 0;
    };
    Scan readAll() const;

    // The bytes at a place of the file, checked against their checksum;
    // nothing when they are not there or damaged.
    std::optional<QByteArray> readPlace(const PayloadPlace& place) const;

    // Appends one entry at offset at (the end of the readable entries: torn
    // bytes after them, or an entry that is to be forgotten, are cut off
    // first) and syncs it to the disk. A new file gets its header first.
    // False, with the operating system's words in error, when it failed (the
    // readable entries before at stay as they were).
    bool appendEntry(const EntryMeta& meta, const QByteArray& payload, qint64 at, QString* error) const;

    // Writes the file anew with these entries, through a temporary file
    // (writeFileSafely): the old history or the new one, whole.
    bool rewrite(const QList<QPair<EntryMeta, QByteArray>>& entries, QString* error) const;

    // The bytes of one entry as the file holds it.
    static QByteArray entryBytes(const EntryMeta& meta, const QByteArray& payload);
    static QByteArray fileHeader();
    static constexpr qint64 kHeaderSize = 16;

private:
    std::optional<Entry> entryAt(class QFile& file, qint64 offset, qint64 fileSize) const;

    QString m_path;
};
