#include "database/recentpersons.h"

#include <QFile>

#include "common/cp1250.h"
#include "common/dialogs.h"
#include "common/safefile.h"
#include "common/textutil.h"
#include "database/appstate.h"

QStringList ReadRecentPersons(const QString& path)
{
    QStringList entries(kRecentEntries);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    const QByteArray bytes = file.read(kRecentEntries * kRecentEntryBytes);
    for (int n = 0; n < kRecentEntries; ++n) {
        QByteArray record = bytes.mid(n * kRecentEntryBytes, kRecentEntryBytes);
        const qsizetype nul = record.indexOf('\0');
        if (nul >= 0)
            record.truncate(nul);
        entries[n] = trimBlanks(decodeCp1250(record));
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

bool PushRecentPerson(AppState& s, const QString& name)
{
    const int first = s.ActiveDatabase == PersonDatabase::csr ? 0 : 10;
    const QString top = trimBlanks(s.RecentPersons.value(first));
    if (top.compare(trimBlanks(name), Qt::CaseInsensitive) != 0) {
        for (int k = first + 9; k > first; --k)
            s.RecentPersons[k] = trimBlanks(s.RecentPersons[k - 1]);
        s.RecentPersons[first] = trimBlanks(name);
    }
    // Written whole after every store, the same name on top included.
    const QString path = s.memoryFilePath();
    const SafeWriteResult written = writeFileSafely(path, RecentPersonsFileBytes(s.RecentPersons),
                                                    s.programFile(QStringLiteral("memory.xxx")));
    if (!written) {
        s.dialogs.message(safeWriteMessage(path, written), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    return true;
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
