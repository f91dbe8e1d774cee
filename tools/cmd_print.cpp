// almanor-db print: the pages the main program prints, drawn offscreen into
// a PDF file: one person of the table (--position), the result list of a
// search (--mode, --query, --param as almanor-db search takes them), or the
// anniversaries of a day (--day). No display is needed.
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "almanor/printing/listpages.h"
#include "almanor/printing/pdffile.h"
#include "almanor/printing/personpages.h"
#include "almanor/printing/printedperson.h"
#include "almanor/printing/printfooter.h"
#include "almanor/printing/resultlists.h"
#include "almanor/search/calendar.h"
#include "almanor/search/searchengine.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"
#include "tools/dbcommands.h"

namespace {

// The arguments as read, before any file is touched. The mode is optional so that one not given
// differs from every real mode.
struct PrintArgs {
    QString file;
    QString output;
    QString position;
    std::optional<SearchMode> mode;
    QString query;
    QString parameter;
    QString day;
    bool retry = true;
    bool loose = false;
    int kinds = 0; // how many of --position, --mode and --day were given
};

// The footer's source: the database the file's name tells.
PrintFooter footerFor(const QString& file, const CzechDate& today)
{
    // Only the start of the name counts and its case doesn't: CSR_old.dat gets the Czech and
    // Slovak source. Another name, such as Test.dat, is shown itself, in its own letter case.
    const QString name = QFileInfo(file).fileName().toLower();
    PrintFooter f;
    if (name.startsWith(u"csr"))
        f.source = QStringLiteral("Almanor – Česko a Slovensko");
    else if (name.startsWith(u"svet"))
        f.source = QStringLiteral("Almanor – Svět");
    else
        f.source = QStringLiteral("Almanor – ") + QFileInfo(file).fileName();
    f.printed = today;
    return f;
}

// Fits readSearchMode to the argument rules: the mode it reads is dropped here and only the text
// of the problem goes back. runPrint reads the value again to get the mode.
QString checkedSearchMode(const QString& value)
{
    QString problem;
    readSearchMode(value, problem);
    return problem;
}

} // namespace

// The rules tell which options exist, which take a value and that the output is needed. That
// exactly one of --position, --day and --mode must be given isn't among them; runPrint counts that
// itself.
ArgumentRules printArguments()
{
    ArgumentRules rules = ArgumentRules::named(
        {OptionRule::valued(QStringLiteral("-o")).alsoNamed(QStringLiteral("--output")).needed(),
         OptionRule::valued(QStringLiteral("--position")), OptionRule::valued(QStringLiteral("--day")),
         OptionRule::valued(QStringLiteral("--mode")).checkedBy(checkedSearchMode),
         OptionRule::valued(QStringLiteral("--query")), OptionRule::valued(QStringLiteral("--param")),
         OptionRule::flag(QStringLiteral("--no-retry")), OptionRule::flag(QStringLiteral("--loose"))});
    // One dash, not two, because -o is among the options.
    rules.optionMark = QStringLiteral("-");
    return rules;
}

// Picks one of three sources, prepares a title and a painter from it, and draws only at the end,
// inside writePdfFile. Wrong usage and unusable values are told apart from failures of files,
// which return 1.
int runPrint(const Arguments& args, QTextStream& out, QTextStream& err)
{
    PrintArgs a;
    a.file = args.file();
    a.output = args.value(QStringLiteral("-o"));
    a.position = args.value(QStringLiteral("--position"));
    a.day = args.value(QStringLiteral("--day"));
    a.query = args.value(QStringLiteral("--query"));
    a.parameter = args.value(QStringLiteral("--param"));
    a.retry = !args.has(QStringLiteral("--no-retry"));
    a.loose = args.has(QStringLiteral("--loose"));
    if (args.has(QStringLiteral("--mode"))) {
        QString problem;
        // The problem isn't told here. A mode that could not be read leaves a.mode empty, counts
        // as no kind below and so ends as wrong usage.
        a.mode = readSearchMode(args.value(QStringLiteral("--mode")), problem);
    }
    // --position 5 together with --day makes 2, none of the three makes 0; both are refused, as
    // the PDF holds one kind of pages.
    a.kinds =
        int(args.has(QStringLiteral("--position"))) + int(args.has(QStringLiteral("--day"))) + int(a.mode.has_value());
    if (a.file.isEmpty() || a.output.isEmpty() || a.kinds != 1)
        return kWrongUsage;
    // The cast gives null for a plain QCoreApplication as well as for no application. Qt needs the
    // GUI one for fonts, so this is checked before any painting.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        err << "Tisk potřebuje grafickou část Qt (platformu offscreen).\n";
        return 1;
    }
    if (!QFileInfo(a.file).isFile()) {
        err << "Soubor " << a.file << " neexistuje.\n";
        return 1;
    }
    // Default settings from a store of our own: the user's settings stay untouched.
    QTemporaryDir scratch;
    SettingsStore store(kAlmanorApplication, scratch.filePath(QStringLiteral("settings.ini")));
    RecordingDialogs dialogs;
    // The file's own folder stands for the program folder, so a printed person's photo is looked
    // for in the pictures folder that belongs to it.
    Services services(QFileInfo(a.file).absolutePath(), dialogs, store, Services::HistoryUse::KeptWhole);
    if (!services.session().load(QFileInfo(a.file).absoluteFilePath())) {
        for (const QString& m : dialogs.messages())
            err << m << "\n";
        return 1;
    }
    const PersonTable& table = services.table();
    SearchEngine& engine = services.engine();
    const PrintFooter footer = footerFor(a.file, engine.today());

    // Set by the painter, not here: both lambdas hold it by reference, so it stays 0 until
    // writePdfFile has run them, and it must live as long as paint does.
    int pages = 0;
    QString title;
    Dialogs::PagePainter paint;
    if (!a.position.isEmpty()) {
        bool ok = false;
        const int position = a.position.toInt(&ok);
        // Text that is no number fails by ok, a number outside the table by contains. In a table
        // of 50 persons, "abc" and 51 both end here with code 2.
        if (!ok || !table.contains(position)) {
            err << "Osoba na pozici " << a.position << " v souboru není (pozice 1 až " << table.count() << ").\n";
            return 2;
        }
        const PrintedPerson person =
            PrintedPerson::of(table.at(position), services.folder().picturesFolder(), engine.today());
        title = person.name;
        // The person and the footer are copied into the painter. The person is local to this
        // branch and would be gone when the painter runs.
        paint = [&pages, person, footer](QPagedPaintDevice& d) { pages = PersonPages::paint(d, person, footer); };
    } else {
        PrintedList list;
        if (a.mode) {
            SearchRequest request;
            request.mode = *a.mode;
            request.query = a.query;
            request.parameter = a.parameter;
            request.retry = a.retry;
            request.loose = a.loose;
            const SearchOutcome outcome = engine.search(request);
            // The search may end with another query than it began with, as the retry shortens it.
            // The list is made for the query that gave the result.
            request.query = outcome.query;
            list = searchResultList(table, request, outcome.found);
            // What the engine says about the search takes the place of the list's own text for an
            // empty result.
            if (!outcome.message.isEmpty())
                list.emptyText = outcome.message;
        } else {
            QString problem;
            // The current year goes along for reading the day. A day that can't be read is a wrong
            // argument, so it returns 2 like a wrong position.
            const std::optional<CzechDate> day = readDayOption(a.day, engine.today().year, problem);
            if (!day) {
                err << problem << "\n";
                return 2;
            }
            const DayAnniversaries found = findDayAnniversaries(engine, dayMonthQuery(*day));
            list = anniversariesList(table, *day, found.births, found.deaths);
        }
        title = list.title;
        paint = [&pages, list, footer](QPagedPaintDevice& d) { pages = ListPages::paint(d, list, footer); };
    }
    // The painter runs in this call, so the page count below is right only after it. A failed
    // write tells its reason and returns before the count is printed.
    const SafeWriteResult written = writePdfFile(a.output, title, paint);
    if (!written) {
        err << safeWriteMessage(a.output, written) << "\n";
        return 1;
    }
    out << "Zapsáno stran: " << pages << " do " << a.output << "\n";
    return 0;
}
