// almanor-db news: a dry run of the news import over a program folder, on
// the program's own code, as JSON; nothing is written.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "almanor/database/newsfile.h"
#include "almanor/database/newsmerge.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"
#include "common/textutil.h"
#include "tools/subcommand.h"

namespace {

// Null stands for "no position". Positions in the table count from 1, so 0 is free to mean none:
// 12 prints as 12, 0 as null.
QString jsonNumberOrNull(int value)
{
    return value > 0 ? QString::number(value) : QStringLiteral("null");
}

// Ignored leaves the switch by its break and shares the last return with a value outside the four
// cases, so each path gives a word for the JSON.
QString actionName(NewsAction a)
{
    switch (a) {
    case NewsAction::New: return QStringLiteral("new");
    case NewsAction::Correction: return QStringLiteral("correction");
    case NewsAction::Similar: return QStringLiteral("similar");
    case NewsAction::Ignored: break;
    }
    return QStringLiteral("ignored");
}

} // namespace

// The merge runs in memory for both databases first and the JSON goes out only after that, so a
// failed load leaves out empty and tells its reason in err. A finished run returns 0 even with
// warnings.
int runNews(const Arguments& args, QTextStream& out, QTextStream& err)
{
    // Only a dry run: the arguments' rules ask for --dry-run.
    const QString& folder = args.file();
    const QString newsPath = QDir(folder).filePath(QStringLiteral("novinky230.dat"));
    QFile file(newsPath);
    // The isFile test also refuses a folder of that name; the message then tells a missing path
    // from one that exists but can't be read.
    if (!QFileInfo(newsPath).isFile() || !file.open(QIODevice::ReadOnly)) {
        err << "Soubor " << newsPath << " nejde přečíst"
            << (QFileInfo::exists(newsPath) ? QStringLiteral(": ") + file.errorString()
                                            : QStringLiteral(": neexistuje"))
            << ".\n";
        return 1;
    }
    const NewsTable news = readNewsFile(file.readAll());
    // The problems of the news file open the list; the loop below adds a database that would
    // overflow. The list goes out twice, in the JSON and as lines in err.
    QStringList warnings = news.problems();

    // Each database merged in memory as the import would, a similar person
    // skipped as "&Další" does. Nothing is written.
    QList<NewsOutcome> outcomes(news.newsCount());
    // Record numbers start at 1 and the list at 0, so record 1 sits in outcomes[0]. Numbering them
    // all here gives an entry also to a record that neither database reports on.
    for (int n = 1; n <= news.newsCount(); ++n)
        outcomes[n - 1].n = n;
    // The settings live in a temporary folder that goes away with this object, so the run neither
    // reads nor changes the user's own. It must outlive the store and the services below.
    QTemporaryDir settingsDir;
    SettingsStore store(kAlmanorApplication, settingsDir.filePath(QStringLiteral("settings.ini")));
    // Each database gets its own dialogs and services, so messages and a loaded table don't carry
    // over from the first to the second. Only the store and the outcomes are shared.
    for (const PersonDatabase db : {PersonDatabase::csr, PersonDatabase::svet}) {
        RecordingDialogs dialogs;
        Services services(folder, dialogs, store, Services::HistoryUse::None);
        // This must come before the load, since activeFilePath answers for the database that is
        // active now.
        services.session().setActiveDatabase(db);
        const bool loaded = services.session().load(services.session().activeFilePath());
        for (const QString& message : dialogs.messages())
            err << message << "\n";
        // The messages were told above also for a load that succeeded; only a failed one ends the
        // run, with no JSON for the other database either.
        if (!loaded) {
            err << "Databázi " << services.session().activeFilePath()
                << " nejde načíst: nahrání novinek by se u ní zastavilo a nic by do ní nenahrálo.\n";
            return 1;
        }
        // Nobody is there to answer, so the callback settles each similar person it is asked about
        // with Skip.
        const NewsMergeReport report =
            checkForNews(services.table(), services.session(), news,
                         [](MergeState& merge, const NewsRecord&) { merge.choice = MergeChoice::Skip; });
        // An outcome finds its place by its own record number, not by its order in the report, so
        // the two passes fill one list together.
        for (const NewsOutcome& o : report.outcomes)
            outcomes[o.n - 1] = o;
        if (report.notAdded > 0)
            warnings << QStringLiteral("Databáze %1 pojme nejvýše 32 762 osob: %2 by se nepřidalo.")
                            .arg(ProgramFolder::databaseFileName(db))
                            .arg(czechCount(report.notAdded, QStringLiteral("nová osoba"), QStringLiteral("nové osoby"),
                                            QStringLiteral("nových osob")));
    }

    // The summary is counted from the news file alone, before any merge, so its numbers of new
    // persons and edits may differ from the actions listed below.
    const NewsSummary s = summaryOf(news);
    out << "{\"date\": " << jsonString(s.date) << ", \"count\": " << s.total << ",\n";
    out << " \"csr\": {\"total\": " << s.csrTotal << ", \"new\": " << s.csrNew << ", \"edits\": " << s.csrEdits
        << "},\n";
    out << " \"svet\": {\"total\": " << s.svetTotal << ", \"new\": " << s.svetNew << ", \"edits\": " << s.svetEdits
        << "},\n";
    out << " \"warnings\": [";
    for (qsizetype i = 0; i < warnings.size(); ++i)
        out << (i ? ", " : "") << jsonString(warnings[i]);
    out << "],\n \"records\": [";
    for (int n = 1; n <= news.newsCount(); ++n) {
        const NewsRecord& r = news.record(n);
        const NewsOutcome& o = outcomes[n - 1];
        // A record of neither database shows its key as the file has it, without the blanks around
        // it.
        const QString key = r.belongsTo(PersonDatabase::csr) ? QStringLiteral("csr")
            : r.belongsTo(PersonDatabase::svet)              ? QStringLiteral("svet")
                                                             : trimBlanks(r.key);
        // The position is passed on only for a correction or a similar person. A new one passes 0,
        // so it prints "position": null and "similar": 0.
        out << (n > 1 ? ",\n  " : "\n  ") << "{\"n\": " << n << ", \"key\": " << jsonString(key)
            << ", \"name\": " << jsonString(trimBlanks(r.person.Name))
            << ", \"action\": " << jsonString(actionName(o.action)) << ", \"position\": "
            << jsonNumberOrNull(o.action == NewsAction::Correction || o.action == NewsAction::Similar ? o.position : 0)
            << ", \"similar\": " << (o.action == NewsAction::Similar ? o.similarCount : 0)
            << ", \"unchanged\": " << (o.unchanged ? "true" : "false") << "}";
    }
    // With no records the bracket closes on its own line of text, giving "records": []}.
    out << (news.newsCount() ? "\n ]}\n" : "]}\n");
    for (const QString& w : warnings)
        err << "Varování: " << w << "\n";
    return 0;
}
