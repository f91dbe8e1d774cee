#include "almanor/database/recentpersons.h"

#include "almanor/database/databasesession.h"
#include "almanor/database/programfolder.h"
#include "common/dialogs.h"
#include "common/filewritelock.h"
#include "common/safefile.h"
#include "common/textutil.h"

RecentPersons::RecentPersons(const ProgramFolder& folder, const DatabaseSession& session, Dialogs& dialogs,
                             QObject* parent)
    : QObject(parent)
    , m_folder(folder)
    , m_session(session)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("RecentPersons"));
}

int RecentPersons::firstOfActive() const
{
    return m_session.active() == PersonDatabase::csr ? 0 : 10;
}

QString RecentPersons::entry(int n) const
{
    const int index = firstOfActive() + n - 1;
    return n >= 1 && n <= 10 ? m_entries.value(index) : QString();
}

void RecentPersons::read()
{
    m_stamp = fileStampOf(m_folder.memoryFilePath());
    m_entries = readRecentPersons(m_folder.memoryFilePath());
    Q_EMIT changed();
}

bool RecentPersons::push(const QString& name)
{
    // The file's lock from the look at it to the write: what another
    // program (a second window) put on the lists since this one read them
    // is read first, so the push lands on top of it and nothing is lost.
    const QString path = m_folder.memoryFilePath();
    FileWriteLock lock(path);
    if (!lock.acquire()) {
        m_dialogs.message(fileBusyRefusal(path, lock.holder()), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (const FileStamp now = fileStampOf(path); now != m_stamp) {
        m_stamp = now;
        m_entries = readRecentPersons(path);
    }
    const int first = firstOfActive();
    // The list holds what the file holds, so the menu shows what the next
    // start reads: a long name cut to its record.
    const QString entry = recentPersonsEntry(name);
    const QString top = trimBlanks(m_entries.value(first));
    if (!entry.isEmpty() && top.compare(entry, Qt::CaseInsensitive) != 0) {
        for (int k = first + 9; k > first; --k)
            m_entries[k] = trimBlanks(m_entries[k - 1]);
        m_entries[first] = entry;
    }
    // Written whole after every store, the same name on top included.
    const SafeWriteResult written = writeFileSafely(lock, recentPersonsFileBytes(m_entries));
    if (written)
        m_stamp = fileStampOf(path);
    else
        m_dialogs.message(safeWriteMessage(path, written), MsgButtons::Ok, MsgIcon::Exclamation);
    Q_EMIT changed();
    return bool(written);
}
