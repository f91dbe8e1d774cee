#include "database/recentpersons.h"

#include "common/dialogs.h"
#include "common/safefile.h"
#include "common/textutil.h"
#include "database/appstate.h"

bool PushRecentPerson(AppState& s, const QString& name)
{
    const int first = s.ActiveDatabase == PersonDatabase::csr ? 0 : 10;
    // The list holds what the file holds, so the menu shows what the next
    // start reads: a long name cut to its record.
    const QString entry = RecentPersonsEntry(name);
    const QString top = trimBlanks(s.RecentPersons.value(first));
    if (!entry.isEmpty() && top.compare(entry, Qt::CaseInsensitive) != 0) {
        for (int k = first + 9; k > first; --k)
            s.RecentPersons[k] = trimBlanks(s.RecentPersons[k - 1]);
        s.RecentPersons[first] = entry;
    }
    // Written whole after every store, the same name on top included.
    const QString path = s.memoryFilePath();
    const SafeWriteResult written =
        writeFileSafely(path, RecentPersonsFileBytes(s.RecentPersons), s.programFile(QStringLiteral("memory.xxx")));
    if (!written)
        s.dialogs.message(safeWriteMessage(path, written), MsgButtons::Ok, MsgIcon::Exclamation);
    Q_EMIT s.recentPersonsChanged();
    return bool(written);
}
