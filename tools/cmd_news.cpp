// almanor-db convert-old and news: the conversion of an older version's file
// and a dry run of the news import, on the program's own code.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "almanor/database/newsfile.h"
#include "almanor/database/newsmerge.h"
#include "almanor/database/oldversion.h"
#include "common/filewritelock.h"
#include "common/personfile.h"
#include "common/personfilereader.h"
#include "common/recordingdialogs.h"
#include "common/safefile.h"
#include "common/settingsstore.h"
#include "common/textutil.h"
#include "tools/dbcommands.h"

namespace {

QString jsonNumberOrNull(int value)
{
    return value > 0 ? QString::number(value) : QStringLiteral("null");
}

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

int runConvertOld(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString oldPath, target;
    bool force = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if ((args[i] == u"-o" || args[i] == u"--output") && i + 1 < args.size())
            target = args[++i];
        else if (args[i] == u"--force")
            force = true;
        else if (oldPath.isEmpty() && !args[i].startsWith(u'-'))
            oldPath = args[i];
        else {
            err << "Neznámý argument: " << args[i] << "\n";
            return 2;
        }
    }
    if (oldPath.isEmpty() || target.isEmpty()) {
        err << "Použití: almanor-db convert-old STARÝ -o SOUBOR [--force]\n";
        return 2;
    }
    // The target's lock from the look at it to the write.
    FileWriteLock lock(target);
    if (!lock.acquire()) {
        err << fileBusyRefusal(target, lock.holder()) << "\n";
        return 1;
    }
    const OldConversion c = convertOldFile(oldPath);
    if (QFileInfo::exists(target) && !force) {
        // An older file without persons would empty the database: the
        // refusal says so.
        const std::optional<int> held =
            c.problem.isEmpty() && c.persons.isEmpty() ? personCountOf(target) : std::optional<int>(0);
        if (!held)
            err << "Starší soubor " << oldPath << " neobsahuje žádnou osobu a databázi " << target
                << " nejde přečíst; prázdnou databází ji nahradí jen volba --force.\n";
        else if (*held > 0)
            err << "Starší soubor " << oldPath << " neobsahuje žádnou osobu, kdežto databáze " << target << " obsahuje "
                << czechCount(*held, QStringLiteral("osobu"), QStringLiteral("osoby"), QStringLiteral("osob"))
                << "; prázdnou databází ji nahradí jen volba --force.\n";
        else
            err << "Soubor " << target << " už existuje; přepíše se jen s volbou --force.\n";
        return 1;
    }
    if (!c.problem.isEmpty()) {
        err << "Soubor " << oldPath << " nejde převést: " << c.problem << ".\n";
        return 1;
    }
    const SafeWriteResult w = writeFileSafely(lock, writePersonFile(c.persons));
    if (!w) {
        err << safeWriteMessage(target, w) << "\n";
        return 1;
    }
    out << "{\"read\": " << c.read << ", \"written\": " << c.persons.size()
        << ", \"textsWithEmptyLines\": " << c.textsWithEmptyLines
        << ", \"textsWithZeroBytes\": " << c.textsWithZeroBytes << "}\n";
    return 0;
}

int runNews(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString folder;
    bool dryRun = false;
    for (const QString& arg : args) {
        if (arg == u"--dry-run")
            dryRun = true;
        else if (folder.isEmpty() && !arg.startsWith(u'-'))
            folder = arg;
        else {
            err << "Neznámý argument: " << arg << "\n";
            return 2;
        }
    }
    if (folder.isEmpty() || !dryRun) {
        err << "Použití: almanor-db news SLOŽKA --dry-run\n"
               "(příkaz jen ukáže, co by nahrání novinek udělalo; nic nemění)\n";
        return 2;
    }
    const QString newsPath = QDir(folder).filePath(QStringLiteral("novinky230.dat"));
    QFile file(newsPath);
    if (!QFileInfo(newsPath).isFile() || !file.open(QIODevice::ReadOnly)) {
        err << "Soubor " << newsPath << " nejde přečíst"
            << (QFileInfo::exists(newsPath) ? QStringLiteral(": ") + file.errorString()
                                            : QStringLiteral(": neexistuje"))
            << ".\n";
        return 1;
    }
    const NewsTable news = readNewsFile(file.readAll());
    QStringList warnings = news.problems();

    // Each database merged in memory as the import would, a similar person
    // skipped as "&Další" does. Nothing is written.
    QList<NewsOutcome> outcomes(news.newsCount());
    for (int n = 1; n <= news.newsCount(); ++n)
        outcomes[n - 1].n = n;
    QTemporaryDir settingsDir;
    SettingsStore store(kAlmanorApplication, settingsDir.filePath(QStringLiteral("settings.ini")));
    for (const PersonDatabase db : {PersonDatabase::csr, PersonDatabase::svet}) {
        RecordingDialogs dialogs;
        Services services(folder, dialogs, store);
        services.session().setActiveDatabase(db);
        const bool loaded = services.session().load(services.session().activeFilePath());
        for (const QString& message : dialogs.messages())
            err << message << "\n";
        if (!loaded) {
            err << "Databázi " << services.session().activeFilePath()
                << " nejde načíst: nahrání novinek by se u ní zastavilo a nic by do ní nenahrálo.\n";
            return 1;
        }
        const NewsMergeReport report =
            checkForNews(services.table(), services.session(), news,
                         [](MergeState& merge, const NewsRecord&) { merge.choice = MergeChoice::Skip; });
        for (const NewsOutcome& o : report.outcomes)
            outcomes[o.n - 1] = o;
        if (report.notAdded > 0)
            warnings << QStringLiteral("Databáze %1 pojme nejvýše 32 762 osob: %2 by se nepřidalo.")
                            .arg(ProgramFolder::databaseFileName(db))
                            .arg(czechCount(report.notAdded, QStringLiteral("nová osoba"), QStringLiteral("nové osoby"),
                                            QStringLiteral("nových osob")));
    }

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
        const QString key = r.belongsTo(PersonDatabase::csr) ? QStringLiteral("csr")
            : r.belongsTo(PersonDatabase::svet)              ? QStringLiteral("svet")
                                                             : trimBlanks(r.key);
        out << (n > 1 ? ",\n  " : "\n  ") << "{\"n\": " << n << ", \"key\": " << jsonString(key)
            << ", \"name\": " << jsonString(trimBlanks(r.person.Name))
            << ", \"action\": " << jsonString(actionName(o.action)) << ", \"position\": "
            << jsonNumberOrNull(o.action == NewsAction::Correction || o.action == NewsAction::Similar ? o.position : 0)
            << ", \"similar\": " << (o.action == NewsAction::Similar ? o.similarCount : 0)
            << ", \"unchanged\": " << (o.unchanged ? "true" : "false") << "}";
    }
    out << (news.newsCount() ? "\n ]}\n" : "]}\n");
    for (const QString& w : warnings)
        err << "Varování: " << w << "\n";
    return 0;
}
