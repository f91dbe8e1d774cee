#include "database/recentpersonsfile.h"

#include <QFile>

#include <algorithm>

#include "common/cp1250.h"
#include "common/textutil.h"

QStringList ReadRecentPersons(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringList(kRecentEntries);
    return RecentPersonsFromBytes(file.read(kRecentEntries * kRecentEntryBytes));
}

QStringList RecentPersonsFromBytes(QByteArrayView bytes)
{
    QStringList entries(kRecentEntries);
    for (int n = 0; n < kRecentEntries; ++n) {
        const qsizetype at = qsizetype(n) * kRecentEntryBytes;
        if (at >= bytes.size())
            break;
        QByteArrayView record = bytes.sliced(at, qMin<qsizetype>(kRecentEntryBytes, bytes.size() - at));
        const qsizetype nul = record.indexOf('\0');
        if (nul >= 0)
            record.truncate(nul);
        const QString entry = trimBlanks(decodeCp1250(record));
        // A damaged record (line breaks, control bytes) holds no name.
        const bool damaged = std::any_of(entry.begin(), entry.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
        entries[n] = damaged ? QString() : entry;
    }
    return entries;
}

QByteArray RecentPersonsFileBytes(const QStringList& entries)
{
    QByteArray out(kRecentEntries * kRecentEntryBytes, '\0');
    for (int n = 0; n < kRecentEntries; ++n) {
        const QString name = trimBlanks(entries.value(n)).left(kRecentEntryBytes);
        if (name.isEmpty())
            continue;
        char* record = out.data() + n * kRecentEntryBytes;
        std::fill(record, record + kRecentEntryBytes, ' ');
        encodeCp1250Into(record, name);
    }
    return out;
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
