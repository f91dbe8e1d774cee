#pragma once
// The records of one reference list file, in file order, numbered from 1.
// The file is read whole when a list window opens (load) and written whole
// after every change, safely (a temporary file of its own, flushed and then
// renamed over the ".dat" file, with the file's lock held), so a failed or
// interrupted write always leaves the previous list complete. A list file
// that another program changed since it was read is not written over.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include "almanor/lists/listrecords.h"
#include "common/safefile.h"

struct ListFileResult {
    bool ok = true;
    QString message; // Czech text for the user when !ok
    explicit operator bool() const { return ok; }
};

namespace listfile {
// Makes sure the data folder exists and the list file is there (created empty
// when missing), then reads it. A trailing partial record is not returned.
// stamp: the file as read.
ListFileResult readAll(const QString& dataFolder, const QString& datPath, int recordLength, QByteArray& bytes,
                       FileStamp& stamp);
// Written only over the file of stamp (then the stamp of the new one).
ListFileResult writeAll(const QString& dataFolder, const QString& datPath, const QByteArray& bytes, FileStamp& stamp);
QString refusedBecauseUnreadable(const QString& datPath);
// The refusal of an entry with a character the list file cannot hold, in the
// words of the other writers: the file, the entry, the field, the character.
QString unwritableEntryMessage(const QString& datPath, const QString& entryName, const UnwritableEntryField& bad);
// The refusal of r for the list file datPath; empty when the file can hold r.
template <typename Record> QString refusalOf(const QString& datPath, const Record& r)
{
    const std::optional<UnwritableEntryField> bad = r.unwritableField();
    return bad ? unwritableEntryMessage(datPath, r.entryName(), *bad) : QString();
}
} // namespace listfile

template <typename Record> class RecordTable {
public:
    // fileName: "panovnici.dat", "nobel.dat", ... in dataFolder.
    RecordTable(const QString& dataFolder, const QString& fileName)
        : m_dataFolder(dataFolder)
        , m_datPath(QDir(dataFolder).filePath(fileName))
    {
    }

    // Loads the list file. On a read error the table is empty and refuses
    // every change, so the unread file is never overwritten.
    ListFileResult load() // Nacti
    {
        m_records.clear();
        QByteArray bytes;
        const ListFileResult r = listfile::readAll(m_dataFolder, m_datPath, Record::Length, bytes, m_stamp);
        m_readable = r.ok;
        if (!r.ok)
            return r;
        const int count = static_cast<int>(bytes.size() / Record::Length);
        reserveRoom(count);
        for (int i = 0; i < count; ++i)
            m_records.append(
                Record::decode(QByteArrayView(bytes).sliced(qsizetype(i) * Record::Length, Record::Length)));
        return r;
    }

    // NastavPan: room for count + 5 records.
    void reserveRoom(int count) { m_records.reserve(count + 5); }
    void reserveRoom() { reserveRoom(count()); }

    // Stores rec as record recordNumber (1..count) or appends it (count + 1)
    // and rewrites the file. On failure nothing changes, on disk or here; an
    // entry with a character the file cannot hold is refused.
    ListFileResult store(int recordNumber, const Record& rec) // Uloz
    {
        Q_ASSERT(recordNumber >= 1 && recordNumber <= count() + 1);
        if (QString refused = refusal(rec); !refused.isEmpty())
            return {false, std::move(refused)};
        // Kept as the file holds it: fields cut and padded to their width.
        const Record stored = Record::decode(rec.encode());
        QList<Record> next = m_records;
        if (recordNumber == count() + 1)
            next.append(stored);
        else
            next[recordNumber - 1] = stored;
        return rewrite(std::move(next));
    }

    // Removes record recordNumber; the later ones move up by one.
    ListFileResult remove(int recordNumber)
    {
        Q_ASSERT(recordNumber >= 1 && recordNumber <= count());
        QList<Record> next = m_records;
        next.removeAt(recordNumber - 1);
        return rewrite(std::move(next));
    }

    // Why the list file cannot hold rec; empty when it can.
    QString refusal(const Record& rec) const { return listfile::refusalOf(m_datPath, rec); }

    int count() const { return static_cast<int>(m_records.size()); }
    const Record& record(int recordNumber) const { return m_records.at(recordNumber - 1); }
    const QList<Record>& records() const { return m_records; }
    bool readable() const { return m_readable; }
    const QString& datPath() const { return m_datPath; }

private:
    ListFileResult rewrite(QList<Record> next)
    {
        if (!m_readable)
            return {false, listfile::refusedBecauseUnreadable(m_datPath)};
        QByteArray bytes;
        bytes.reserve(next.size() * Record::Length);
        for (const Record& r : next)
            bytes += r.encode();
        const ListFileResult r = listfile::writeAll(m_dataFolder, m_datPath, bytes, m_stamp);
        if (r.ok)
            m_records = std::move(next);
        return r;
    }

    QString m_dataFolder;
    QString m_datPath;
    FileStamp m_stamp; // the file as last read or written
    QList<Record> m_records;
    bool m_readable = true;
};
