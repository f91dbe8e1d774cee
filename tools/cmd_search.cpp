// almanor-db search: runs the program's search engine over a database file
// and prints what the main window would find and say, as one JSON object.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/recordingdialogs.h"
#include "common/settingsstore.h"
#include "common/textutil.h"
#include "database/appstate.h"
#include "database/store.h"
#include "search/searchengine.h"
#include "tools/dbcommands.h"

namespace {

struct SearchArgs {
    QString file;
    int mode = -1;
    QString query;
    QString parameter;
    bool retry = true;
    bool changed = false;
    bool loose = false;
};

bool parseArgs(const QStringList& args, SearchArgs& a, QTextStream& err)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        auto value = [&](QString& into) {
            if (i + 1 >= args.size()) {
                err << "Volbě " << arg << " chybí hodnota.\n";
                return false;
            }
            into = args[++i];
            return true;
        };
        if (arg == u"--mode") {
            QString m;
            if (!value(m))
                return false;
            bool ok = false;
            a.mode = m.toInt(&ok);
            if (!ok || !isScannedSearchMode(a.mode)) {
                if (ok && a.mode == SearchModes::LetterPanel)
                    err << "Režim 4 (písmena abecedy) se neprohledává.\n";
                else
                    err << "Neznámý režim hledání: " << m
                        << " (známé jsou 0, 1, 2, 3, 5, 12 až 18, 30 až 32 a 40 až 44).\n";
                return false;
            }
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
            err << "Neznámá volba: " << arg << "\n";
            return false;
        } else if (a.file.isEmpty()) {
            a.file = arg;
        } else {
            err << "Nadbytečný argument: " << arg << "\n";
            return false;
        }
    }
    if (a.file.isEmpty() || a.mode < 0) {
        err << "Použití: almanor-db search SOUBOR --mode M [--query Q] [--param N] [--no-retry] [--changed] "
               "[--loose]\n";
        return false;
    }
    return true;
}

} // namespace

int runSearch(const QStringList& args, QTextStream& out, QTextStream& err)
{
    SearchArgs a;
    if (!parseArgs(args, a, err))
        return 2;
    if (!QFileInfo(a.file).isFile()) {
        err << "Soubor " << a.file << " neexistuje.\n";
        return 1;
    }

    // Default settings from a store of our own: the user's settings stay untouched.
    QTemporaryDir scratch;
    SettingsStore store(QStringLiteral("ALMANOR 230"), scratch.filePath(QStringLiteral("settings.ini")));
    RecordingDialogs dialogs;
    AppState state(QFileInfo(a.file).absolutePath(), dialogs, store);
    if (!LoadDatabase(state, QFileInfo(a.file).absoluteFilePath())) {
        for (const QString& m : dialogs.messages())
            err << m << "\n";
        return 1;
    }
    dialogs.requests.clear();

    state.settings.Chyba = a.retry;
    state.settings.VolneHledani = a.loose;
    state.DatabaseChanged = a.changed;
    state.SearchMode = a.mode;
    state.SearchQuery = a.query;
    state.SearchParameter = a.parameter;
    state.ResultPosition = 1;

    SearchEngine& engine = SearchEngine::of(state);
    // Mode 1 searches as the name box does: loosely with --loose.
    const SearchOutcome outcome =
        a.mode == SearchModes::NameBeginning ? engine.searchName(a.query, engine.typedNameRule()) : engine.search();

    out << "{\n  \"query\": " << jsonString(state.SearchQuery) << ",\n"
        << "  \"similar\": " << (outcome.similar ? "true" : "false") << ",\n"
        << "  \"message\": " << jsonString(dialogs.messages().isEmpty() ? QString() : dialogs.messages().last())
        << ",\n"
        << "  \"results\": [";
    for (int k = 1; k <= state.ResultCount; ++k) {
        const int pos = state.ResultList[k];
        out << (k > 1 ? ",\n" : "\n") << "    {\"position\": " << pos
            << ", \"name\": " << jsonString(trimBlanks(state.Persons[pos].Name)) << "}";
    }
    out << (state.ResultCount > 0 ? "\n  ]\n}\n" : "]\n}\n");
    return 0;
}
