// almanor-db search: runs the program's search engine over a database file
// and prints what the main window would find and say, as one JSON object.
// The request is made from the arguments alone: the shortening retry unless
// --no-retry, the whole table for a name search with --changed, the loose
// search with --loose.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <optional>

#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "almanor/search/fulltextsearch.h"
#include "almanor/search/searchengine.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"
#include "tools/dbcommands.h"

namespace {

// The initial values are those of a run without flags: retry on, the narrower name search, no
// loose search. An empty mode means that --mode was not given, which parseArgs refuses.
struct SearchArgs {
    QString file;
    std::optional<SearchMode> mode;
    QString query;
    QString parameter;
    bool retry = true;
    bool changed = false;
    bool loose = false;
};

// Reads the words from left to right in any order of file and options, and stops at the first
// wrong one after telling err. An option given twice keeps its last value. On true, the file is
// named and the mode is set, so runSearch may use *a.mode without asking.
bool parseArgs(const QStringList& args, SearchArgs& a, QTextStream& err)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Takes the next word as the value and moves the loop's own index past it: with --mode at
        // index 1, it reads index 2 and the loop goes on at 3. The word is taken as it is, so
        // --query --loose searches for "--loose".
        auto value = [&](QString& into) {
            if (i + 1 >= args.size()) {
                err << "Volbě " << arg << " chybí hodnota.\n";
                return false;
            }
            into = args[++i];
            return true;
        };
        if (arg == u"--mode") {
            QString m, problem;
            if (!value(m))
                return false;
            // The mode is checked as soon as it is read, so its problem is told before those of
            // later words.
            const std::optional<SearchMode> mode = readSearchMode(m, problem);
            if (!mode) {
                err << problem << "\n";
                return false;
            }
            a.mode = mode;
        } else if (arg == u"--query") {
            if (!value(a.query))
                return false;
        } else if (arg == u"--param") {
            if (!value(a.parameter))
                return false;
        } else if (arg == u"--no-retry") {
            a.retry = false;
        } else if (arg == u"--changed") {
            a.changed = true;
        } else if (arg == u"--loose") {
            a.loose = true;
        } else if (arg.startsWith(u"--")) {
            // This test must follow the known options, or it would refuse them too. A word with a
            // single dash passes it and counts as the file.
            err << "Neznámá volba: " << arg << "\n";
            return false;
        } else if (a.file.isEmpty()) {
            a.file = arg;
        } else {
            err << "Nadbytečný argument: " << arg << "\n";
            return false;
        }
    }
    // Reached only when each word was fine by itself; what can still be wrong is that the file or
    // the mode is missing.
    if (a.file.isEmpty() || !a.mode) {
        err << "Použití: almanor-db search SOUBOR --mode M [--query Q] [--param N] [--no-retry] [--changed] "
               "[--loose]\n";
        return false;
    }
    return true;
}

} // namespace

// Returns 2 for wrong arguments, 1 for a file that is missing or doesn't load, and 0 once the JSON
// is out. A search that finds nothing is no failure here.
int runSearch(const QStringList& args, QTextStream& out, QTextStream& err)
{
    SearchArgs a;
    if (!parseArgs(args, a, err))
        return 2;
    // Checked before the services are built on the file's folder, so a mistyped name gets this
    // plain message.
    if (!QFileInfo(a.file).isFile()) {
        err << "Soubor " << a.file << " neexistuje.\n";
        return 1;
    }

    // Default settings from a store of our own: the user's settings stay untouched.
    QTemporaryDir scratch;
    SettingsStore store(QStringLiteral("ALMANOR 230"), scratch.filePath(QStringLiteral("settings.ini")));
    RecordingDialogs dialogs;
    Services services(QFileInfo(a.file).absolutePath(), dialogs, store);
    // The full path is given, so the load doesn't depend on how the services see relative paths.
    // The dialogs only record, so their messages must be passed on to err here.
    if (!services.session().load(QFileInfo(a.file).absoluteFilePath())) {
        for (const QString& m : dialogs.messages())
            err << m << "\n";
        return 1;
    }
    SearchRequest request;
    request.mode = *a.mode;
    request.query = a.query;
    request.parameter = a.parameter;
    request.retry = a.retry;
    request.scope = a.changed ? SearchScope::WholeTable : SearchScope::LetterStretch;
    request.loose = a.loose;
    // The search itself runs inside searchJson, on the engine over the table just loaded; the
    // request must be complete by now.
    out << searchJson(services.engine(), request);
    return 0;
}

// Reads its arguments in its own loop, as it takes a page and no mode, then loads the file the
// same way as runSearch. Its exit codes mean the same: 2 for arguments, 1 for the file, 0 when
// done.
int runFullText(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString file, query;
    bool hasQuery = false, loose = false;
    int page = 1;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // One check for both options that take a value, so the ++i in the branches below can't run
        // past the end of the list.
        if ((arg == u"--query" || arg == u"--page") && i + 1 >= args.size()) {
            err << "Volbě " << arg << " chybí hodnota.\n";
            return 2;
        }
        if (arg == u"--query") {
            query = args[++i];
            // Kept apart from the text, so that --query with an empty value counts as given and
            // only a missing option is refused below.
            hasQuery = true;
        } else if (arg == u"--page") {
            QString problem;
            // The page is read into an optional first, so the default of 1 is replaced only by a
            // value that was accepted.
            const std::optional<int> read = readPageOption(args[++i], problem);
            if (!read) {
                err << problem << "\n";
                return 2;
            }
            page = *read;
        } else if (arg == u"--loose") {
            loose = true;
        } else if (arg.startsWith(u"--")) {
            err << "Neznámá volba: " << arg << "\n";
            return 2;
        } else if (file.isEmpty()) {
            file = arg;
        } else {
            err << "Nadbytečný argument: " << arg << "\n";
            return 2;
        }
    }
    if (file.isEmpty() || !hasQuery) {
        err << "Použití: almanor-db fulltext SOUBOR --query Q [--loose] [--page N]\n";
        return 2;
    }
    if (!QFileInfo(file).isFile()) {
        err << "Soubor " << file << " neexistuje.\n";
        return 1;
    }
    QTemporaryDir scratch;
    SettingsStore store(QStringLiteral("ALMANOR 230"), scratch.filePath(QStringLiteral("settings.ini")));
    RecordingDialogs dialogs;
    Services services(QFileInfo(file).absolutePath(), dialogs, store);
    if (!services.session().load(QFileInfo(file).absoluteFilePath())) {
        for (const QString& m : dialogs.messages())
            err << m << "\n";
        return 1;
    }
    // The page isn't part of the request: the query and the loose flag say what to search, the
    // page which part of the answer to give.
    out << fullTextJson(services.engine(), {.query = query, .loose = loose}, page);
    return 0;
}
