#include "almanor/app/services.h"

#include <limits>

Services::Services(const QString& programFolder, Dialogs& dialogs, SettingsStore& store, HistoryUse history)
    : m_folder(programFolder)
    , m_dialogs(dialogs)
    , m_store(store)
    , m_links(m_table)
    , m_session(m_folder, m_table, dialogs, m_progress)
    , m_recent(m_folder, m_session, dialogs)
    , m_navigation(m_table, dialogs)
    , m_engine(m_table, m_progress)
    , m_jubilees(m_table)
    , m_photos(m_folder, m_table, m_session, dialogs)
    , m_printouts(dialogs, m_table, m_session, m_folder, [this] { return m_engine.today(); })
    , m_history(m_folder, m_table, m_session, dialogs)
{
    // Every change of a database goes into its history, with the limits
    // of the settings.
    if (history != HistoryUse::None) {
        m_session.setJournal(&m_history);
        m_photos.setHistory(&m_history);
    }
    if (history == HistoryUse::KeptWhole)
        m_history.setLimits([] {
            return HistoryLimits{std::numeric_limits<int>::max(), std::numeric_limits<qint64>::max(), 0};
        });
    else
        m_history.setLimits([this] {
            return HistoryLimits{m_settings.historySteps, qint64(m_settings.historyMegabytes) * 1024 * 1024,
                                 m_settings.trashDays};
        });
    m_history.setPhotoNamed([this](const QString& name, bool beyondTable) {
        return beyondTable ? m_photos.isNamedBeyondTable(name) : m_photos.isNamed(name);
    });
    // Going to a person of the result list ends the editor's mode.
    QObject::connect(&m_navigation, &Navigation::positionChanged, &m_navigation,
                     [this] { m_editorRun.setMode(EditorMode::None); });
    // While the loose search is on, a table loaded or filled anew gets its
    // loose fields folded when the event loop is idle.
    QObject::connect(&m_table, &PersonTable::changed, &m_engine, [this](PersonTable::Change change) {
        if (m_settings.looseSearch
            && (change == PersonTable::Change::Loaded || change == PersonTable::Change::Inserted))
            m_engine.prepareLooseSearch();
    });
}

EditorServices Services::editing()
{
    return EditorServices{m_table,     m_session,  m_navigation, m_engine, m_photos, m_recent,
                          m_editorRun, m_settings, m_dialogs,    m_folder, m_links};
}

NewsImportServices Services::news()
{
    return NewsImportServices{m_table, m_session, m_folder, m_dialogs, m_progress};
}

UserSearch Services::userSearch()
{
    return UserSearch(m_engine, m_navigation, m_settings, m_session);
}
