#include "database/databasesession.h"

#include <QFile>

#include "common/settingsstore.h"
#include "database/collation.h"
#include "database/store.h"

DatabaseSession& DatabaseSession::of(AppState& state)
{
    if (auto* session = state.findChild<DatabaseSession*>(QString(), Qt::FindDirectChildrenOnly))
        return *session;
    return *new DatabaseSession(state);
}

DatabaseSession::DatabaseSession(AppState& state)
    : QObject(&state)
    , m_state(state)
{
    setObjectName(QStringLiteral("DatabaseSession"));
}

bool DatabaseSession::backupExists() const
{
    return QFile::exists(m_state.backupPath());
}

bool DatabaseSession::newsFileExists() const
{
    return QFile::exists(m_state.newsFilePath());
}

bool DatabaseSession::oldVersionExists() const
{
    return QFile::exists(m_state.oldVersionPath(PersonDatabase::csr))
        || QFile::exists(m_state.oldVersionPath(PersonDatabase::svet));
}

bool DatabaseSession::loadStart()
{
    m_state.setActiveDatabase(m_state.settings.startWithCzechDatabase() ? PersonDatabase::csr : PersonDatabase::svet);
    const bool loaded = LoadDatabase(m_state, m_state.ActiveFilePath);
    m_activeLoaded = loaded;
    return loaded;
}

void DatabaseSession::loadActive()
{
    // The other database's persons must never stay in memory under this
    // database's file name.
    m_activeLoaded = LoadDatabase(m_state, m_state.ActiveFilePath);
    if (!m_activeLoaded)
        emptyTable();
}

bool DatabaseSession::switchTo(PersonDatabase db)
{
    if (!SettleUnsavedChanges(m_state))
        return false;
    m_state.setActiveDatabase(db);
    m_state.setSaveCommandsEnabled(false);
    Q_EMIT switching(db);
    loadActive();
    Q_EMIT switched(db);
    return true;
}

void DatabaseSession::reloadActive()
{
    const PersonDatabase db = m_state.ActiveDatabase;
    m_state.DatabaseChanged = false;
    m_state.setActiveDatabase(db);
    m_state.setSaveCommandsEnabled(false);
    Q_EMIT switching(db);
    loadActive();
    Q_EMIT switched(db);
}

bool DatabaseSession::settleBeforeClose(const std::function<void(bool)>& busyPointer)
{
    if (!m_state.DatabaseChanged)
        return true;
    switch (AskSaveChanges(m_state)) {
    case MsgAnswer::Yes: {
        if (busyPointer)
            busyPointer(true);
        const bool saved = SaveDatabase(m_state);
        if (busyPointer)
            busyPointer(false);
        return saved;
    }
    case MsgAnswer::No: return true; // the changes go with the program
    default: return false;
    }
}

void DatabaseSession::storeEndSettings(bool windowNotNormal)
{
    m_state.settings.Start = m_state.ActiveDatabase == PersonDatabase::csr;
    m_state.settings.StartPanel = windowNotNormal;
    m_state.settings.save(m_state.settingsStore, QStringLiteral("Start"));
    m_state.settings.save(m_state.settingsStore, QStringLiteral("StartPanel"));
    m_state.settingsStore.sync();
}

bool DatabaseSession::save()
{
    return SaveDatabase(m_state);
}

bool DatabaseSession::saveBackup()
{
    return SaveBackup(m_state);
}

bool DatabaseSession::restoreBackup()
{
    return RestoreBackup(m_state);
}

void DatabaseSession::markChanged()
{
    MarkChanged(m_state);
}

void DatabaseSession::emptyTable()
{
    m_state.table.clear();
}
