/*
 * Derives the paths of the program's files from the program folder, and keeps the active database
 * and the states of the save and backup commands. The setters store the command states before they
 * emit them, so a slot that reads the field sees the new value.
 */
#include "database/appstate.h"

#include <QDir>

#include "common/textutil.h"

AppState::AppState(QString folder, Dialogs& d, SettingsStore& store, QObject* parent)
    : QObject(parent)
    , programFolder(std::move(folder))
    , dialogs(d)
    , settingsStore(store)
{
    // ActiveFilePath has no value until this call, which needs programFolder already set.
    setActiveDatabase(PersonDatabase::csr);
}

QString AppState::databaseFileName(PersonDatabase db) const
{
    return db == PersonDatabase::csr ? QStringLiteral("csr230.dat") : QStringLiteral("svet230.dat");
}

QString AppState::databasePath(PersonDatabase db) const
{
    return QDir(programFolder).filePath(databaseFileName(db));
}

QString AppState::backupPath() const
{
    // Follows the active database, while databasePath() takes the database as an argument.
    return QDir(programFolder)
        .filePath(ActiveDatabase == PersonDatabase::csr ? QStringLiteral("csr230.bak") : QStringLiteral("svet230.bak"));
}

QString AppState::tempFilePath() const
{
    return QDir(programFolder).filePath(QStringLiteral("soubor.xxx"));
}

QString AppState::picturesFolder() const
{
    return QDir(programFolder).filePath(QStringLiteral("Pictures"));
}

QString AppState::programFile(const QString& name) const
{
    return QDir(programFolder).filePath(name);
}

QString AppState::newsFilePath() const
{
    return programFile(QStringLiteral("novinky230.dat"));
}

QString AppState::oldVersionPath(PersonDatabase db) const
{
    return programFile(db == PersonDatabase::csr ? QStringLiteral("csr204.dat") : QStringLiteral("svet204.dat"));
}

QString AppState::memoryFilePath() const
{
    return programFile(QStringLiteral("memory.dat"));
}

QString AppState::dataFolder() const
{
    return QDir(programFolder).filePath(QStringLiteral("data"));
}

void AppState::setActiveDatabase(PersonDatabase db)
{
    // Both fields change together, because saveRefused() compares ActiveFilePath with the refused
    // path. No signal goes out, and saveCommandsEnabled keeps its old value until
    // setSaveCommandsEnabled() runs again.
    ActiveDatabase = db;
    ActiveFilePath = databasePath(db);
}

void AppState::setSaveCommandsEnabled(bool on)
{
    // The signal carries this reduced value: asking for true while saving is refused stores and
    // emits false.
    on = on && !saveRefused();
    saveCommandsEnabled = on;
    Q_EMIT saveCommandsEnabledChanged(on);
}

void AppState::setBackupCommandEnabled(bool on)
{
    backupCommandEnabled = on;
    Q_EMIT backupCommandEnabledChanged(on);
}
