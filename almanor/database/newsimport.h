#pragma once
// The news import, "Nahrát novinky": reads "novinky230.dat", shows its
// summary, merges its records into the Czech and Slovak database and then
// into the world database, saves each, and renames the news file to
// "novinky230.da$". The windows it shows come from the caller.
#include <functional>

#include "almanor/database/newsmerge.h"

class DatabaseSession;
class Dialogs;
class PersonTable;
class ProgramFolder;
class Progress;

struct NewsImportWindows {
    // The summary window; false when the user cancelled the import there.
    std::function<bool(const NewsSummary& summary)> summary;
    // The merge dialog for a person who only looks alike.
    MergeDialogRunner merge;
    // The busy pointer: true when the import starts, false before its last
    // message and whenever it ends.
    std::function<void(bool on)> busyPointer;
};

enum class NewsImportResult {
    Imported,  // both databases merged and saved (the news file renamed unless it was incomplete)
    Cancelled, // a question or the summary cancelled it; the news file kept
    Stopped,   // a file could not be read, loaded or saved (the user was told); the news file kept
};

// What the import works with: the table and its session, the program
// folder of the news file, the dialogs and the progress of reading.
struct NewsImportServices {
    PersonTable& table;
    DatabaseSession& session;
    const ProgramFolder& folder;
    Dialogs& dialogs;
    Progress& progress;
};

NewsImportResult importNews(const NewsImportServices& services, const NewsImportWindows& windows);

// What renaming the news file after the import needs: "novinky230.da$" is
// replaced by the news file. False (reason in error) when it failed.
bool retireNewsFile(const QString& newsPath, QString* error = nullptr);
