/*
 * Carries out the start of the quiz on one shared state object and reports problems through its
 * Dialogs. The settings come first: both the folder comparison and the choice of database files
 * depend on them.
 */
#include "hra/quizstate.h"

#include <QDir>

#include "common/datafolder.h"
#include "common/dialogs.h"
#include "common/platformtext.h"
#include "common/settingsstore.h"

QString hraVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(kHraVersionMajor).arg(kHraVersionMinor).arg(kHraVersionRevision);
}

QString hraPlatformText()
{
    return platformText();
}

QuizState::QuizState(QString folder, Dialogs& dialogs_, SettingsStore& store, RandomSource& random_)
    : programFolder(std::move(folder))
    , dialogs(dialogs_)
    , settingsStore(store)
    , random(random_)
{
}

QString QuizState::picturesFolder() const
{
    return QDir(programFolder).filePath(QStringLiteral("Pictures"));
}

void QuizState::readSettings()
{
    settings.load(settingsStore);
}

void QuizState::tellDataFolderChange(const DataFolderChoice& folder)
{
    const QString message = dataFolderChangeMessage(settings.lastDataFolder, folder);
    if (!message.isEmpty())
        dialogs.message(message, MsgButtons::Ok, MsgIcon::Information);
    // Written only when the folder differs, so an unchanged start leaves the store alone.
    if (settings.lastDataFolder != folder.folder) {
        settings.lastDataFolder = folder.folder;
        settings.saveDataFolder(settingsStore);
    }
}

void QuizState::loadQuizTable()
{
    // The leading :: picks the free function, which this method's own name would hide.
    QuizLoad load = ::loadQuizTable(programFolder, settings);
    // Built while load still holds its table; the next line moves the table out.
    const QString message = load.message();
    table = std::move(load.table);
    if (!message.isEmpty())
        dialogs.message(message, MsgButtons::Ok, MsgIcon::Exclamation);
}
