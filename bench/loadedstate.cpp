/*
 * Builds the whole program over a synthetic folder, stopping the run through qFatal with the last
 * dialog's text when the load fails, and can later detach journal and photo history.
 */
#include "bench/loadedstate.h"

namespace synthetic {

LoadedState::LoadedState(const QByteArray& csrBytes)
    : folder(csrBytes)
    , store(kAlmanorApplication, folder.filePath(QStringLiteral("settings.ini")))
    , app(folder.path(), dialogs, store)
{
    if (!app.session().load(folder.csrPath()))
        qFatal("synthetic: the database did not load: %s",
               qPrintable(dialogs.requests.isEmpty() ? QString() : dialogs.last().text));
}

void LoadedState::withoutHistory()
{
    app.session().setJournal(nullptr);
    app.photos().setHistory(nullptr);
}

} // namespace synthetic
