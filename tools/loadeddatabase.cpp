/*
 * Builds a set of services for the folder of one database file and reads the file into them,
 * reporting failure as an exit code. Services exist only once load() has got past its first check,
 * so services() must not be called before load() has returned 0.
 */
#include "tools/loadeddatabase.h"

#include <QFileInfo>

#include "almanor/app/services.h"
#include "almanor/settings/settings.h"

LoadedDatabase::LoadedDatabase()
    : m_store(kAlmanorApplication, m_scratch.filePath(QStringLiteral("settings.ini")))
{
}

// Defined here, where Services is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
LoadedDatabase::~LoadedDatabase() = default;

int LoadedDatabase::load(const QString& file, QTextStream& err, bool withHistory)
{
    if (!QFileInfo(file).isFile()) {
        err << "Soubor " << file << " neexistuje.\n";
        return 1;
    }
    m_services = std::make_unique<Services>(QFileInfo(file).absolutePath(), m_dialogs, m_store,
                                            withHistory ? Services::HistoryUse::KeptWhole : Services::HistoryUse::None);
    DatabaseSession& session = m_services->session();
    if (withHistory) {
        session.setActiveFile(QFileInfo(file).absoluteFilePath());
        // The lock comes before the read, so the history and the table describe the same state of
        // the file.
        if (!session.holdActiveFile()) {
            for (const QString& m : m_dialogs.messages())
                err << m << "\n";
            return 1;
        }
    }
    if (!session.load(QFileInfo(file).absoluteFilePath())) {
        for (const QString& m : m_dialogs.messages())
            err << m << "\n";
        return 1;
    }
    // What the history said on the load (a torn last entry) is told too.
    if (withHistory)
        for (const QString& m : m_dialogs.messages())
            err << m << "\n";
    m_dialogs.requests.clear();
    return 0;
}
