#pragma once
// The list of recent persons: for each database the names of the ten persons
// the editor stored last, newest first, kept in memory.dat (entries 1..10 of
// the Czech and Slovak database, 11..20 of the world database; index 0..19
// here).
#include <QObject>
#include <QString>
#include <QStringList>

#include "almanor/database/recentpersonsfile.h"
#include "common/safefile.h"

class DatabaseSession;
class Dialogs;
class ProgramFolder;

class RecentPersons : public QObject {
    Q_OBJECT
public:
    RecentPersons(const ProgramFolder& folder, const DatabaseSession& session, Dialogs& dialogs,
                  QObject* parent = nullptr);

    const QStringList& entries() const { return m_entries; }
    // Entry n (1..10) of the active database's list.
    QString entry(int n) const;
    // Reads memory.dat (a missing file gives an empty list).
    void read();
    // Puts name on top of the active database's list, as its record in the
    // file holds it (recentPersonsEntry: a long name cut to 100 bytes),
    // unless it stands there already (case ignored), and writes memory.dat
    // whole, on top of what another program wrote there since this one read
    // it. A failed write is told; the list in memory keeps the name. A file
    // another program is writing all the while is told about and left as it
    // is, and so is the list. Announces changed when the list was written
    // or the write failed; false when it was not written.
    bool push(const QString& name);

Q_SIGNALS:
    void changed();

private:
    int firstOfActive() const;

    const ProgramFolder& m_folder;
    const DatabaseSession& m_session;
    Dialogs& m_dialogs;
    QStringList m_entries = QStringList(kRecentEntries);
    FileStamp m_stamp; // memory.dat as last read or written
};
