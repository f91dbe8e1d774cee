#include "almanor/database/recentpersonsfile.h"

#include <QFile>

#include <algorithm>

#include "common/cp1250.h"
#include "common/textutil.h"

QStringList readRecentPersons(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList(kRecentEntries);
    return recentPersonsFromBytes(file.read(kRecentEntries * kRecentEntryBytes));
}

namespace {

// The entry one record holds: up to its first zero byte, trimmed; a damaged
// record (line breaks, control bytes) holds no name.
QString readRecord(QByteArrayView record)
{
    const qsizetype nul = record.indexOf('\0');
    if (nul >= 0)
        record.truncate(nul);
    const QString entry = trimBlanks(decodeCp1250(record));
    const bool damaged =
        std::any_of(entry.begin(), entry.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    return damaged ? QString() : entry;
}

// Writes a record of kRecentEntryBytes bytes for an entry: the name in
// Windows-1250, one byte a character, cut to the record and padded with
// blanks; zero bytes for an empty entry.
void writeRecord(char* record, const QString& entry)
{
    const QString name = trimBlanks(entry).left(kRecentEntryBytes);
    if (name.isEmpty()) {
        std::fill(record, record + kRecentEntryBytes, '\0');
        return;
    }
    std::fill(record, record + kRecentEntryBytes, ' ');
    encodeCp1250Into(record, name);
}

} // namespace

QStringList recentPersonsFromBytes(QByteArrayView bytes)
{
    QStringList entries(kRecentEntries);
    for (int n = 0; n < kRecentEntries; ++n) {
        const qsizetype at = qsizetype(n) * kRecentEntryBytes;
        if (at >= bytes.size())
            break;
        entries[n] = readRecord(bytes.sliced(at, qMin<qsizetype>(kRecentEntryBytes, bytes.size() - at)));
    }
    return entries;
}

QByteArray recentPersonsFileBytes(const QStringList& entries)
{
    QByteArray out(kRecentEntries * kRecentEntryBytes, '\0');
    for (int n = 0; n < kRecentEntries; ++n)
        writeRecord(out.data() + n * kRecentEntryBytes, entries.value(n));
    return out;
}

QString recentPersonsEntry(const QString& name)
{
    char record[kRecentEntryBytes];
    writeRecord(record, name);
    return readRecord(QByteArrayView(record, kRecentEntryBytes));
}

QString recentMenuCaption(int n, const QString& entry)
{
    return QString::number(n) + QStringLiteral("] ") + trimBlanks(entry);
}

bool recentEntryShown(const QString& entry)
{
    const QString e = trimBlanks(entry);
    return !e.isEmpty() && e[0].unicode() > 48;
}
