// almanor-db day, jubilees, tip and same-day: the calendar of the main
// program over a database file, each printing one JSON object with the
// persons as {"position": p, "name": trimmed name} in table order.
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "almanor/answers/jsonanswers.h"
#include "almanor/app/services.h"
#include "almanor/search/calendar.h"
#include "almanor/search/searchengine.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"
#include "tools/dbcommands.h"

namespace {

// A database file loaded into services of its own, with default settings
// from a scratch store (the user's settings stay untouched).
struct LoadedFile {
    // The order of these members matters. The store's path comes from scratch, which must exist
    // first, and destruction runs backwards: the services go before the dialogs and the store they
    // were built with, and the folder is removed last.
    QTemporaryDir scratch;
    SettingsStore store{kAlmanorApplication, scratch.filePath(QStringLiteral("settings.ini"))};
    RecordingDialogs dialogs;
    std::unique_ptr<Services> services;
};

// FILE and the options named in valued (each with one value); false after
// telling what is wrong.
bool parseArgs(const QStringList& args, const QStringList& valued, const QString& usage, QString& file,
               QMap<QString, QString>& values, QTextStream& err)
{
    // "a.db --date 5.3." leaves file as "a.db" and values["--date"] as "5.3.". Both are filled as
    // the loop goes, so after a false return they may hold part of the line.
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // The known options are tested before the "--" prefix, since their own names begin with it
        // and would otherwise be told as unknown.
        if (valued.contains(arg)) {
            if (i + 1 >= args.size()) {
                err << "Volbě " << arg << " chybí hodnota.\n";
                return false;
            }
            // The following argument is taken unseen, even one beginning with "--"; when an option
            // is repeated, the last value stays.
            values[arg] = args[++i];
        } else if (arg.startsWith(u"--")) {
            err << "Neznámá volba: " << arg << "\n";
            return false;
        } else if (file.isEmpty()) {
            file = arg;
        } else {
            err << "Nadbytečný argument: " << arg << "\n";
            return false;
        }
    }
    if (file.isEmpty()) {
        err << "Použití: " << usage << "\n";
        return false;
    }
    return true;
}

// Exit code 0 when loaded; otherwise the code to end with.
int load(const QString& file, LoadedFile& l, QTextStream& err)
{
    // isFile() is false for a folder as well as for a missing path, so both end with this message.
    if (!QFileInfo(file).isFile()) {
        err << "Soubor " << file << " neexistuje.\n";
        return 1;
    }
    l.services = std::make_unique<Services>(QFileInfo(file).absolutePath(), l.dialogs, l.store);
    // The dialogs only record what they are asked to show, so when loading fails the reason is
    // read back from them and printed to err.
    if (!l.services->session().load(QFileInfo(file).absoluteFilePath())) {
        for (const QString& m : l.dialogs.messages())
            err << m << "\n";
        return 1;
    }
    // Whatever a successful load recorded is dropped, so that the command starts with an empty
    // record.
    l.dialogs.requests.clear();
    return 0;
}

// The day of --date as the anniversaries window reads "&Jiné datum", today
// without the option; false (exit 2) with the window's message.
bool dayOf(const QMap<QString, QString>& values, Services& s, CzechDate& day, QTextStream& err)
{
    // Needed on both paths: today is the answer without --date, and its year goes along when the
    // option's text is read.
    const CzechDate today = s.engine().today();
    if (!values.contains(QStringLiteral("--date"))) {
        day = today;
        return true;
    }
    QString problem;
    // On failure problem is printed and day stays unset, so a caller must not use day after a
    // false return.
    const std::optional<CzechDate> read = readDayOption(values.value(QStringLiteral("--date")), today.year, problem);
    if (!read) {
        err << problem << "\n";
        return false;
    }
    day = *read;
    return true;
}

using Command = std::function<int(LoadedFile&, const QMap<QString, QString>&, QTextStream&, QTextStream&)>;

// The common path of the four commands below: arguments, then loading, then the command itself.
// Wrong arguments end with 2 before any file is touched, and a failed load with its own code. The
// command runs while l is still on the stack, so references it takes into the services are good
// until it returns, but must not be kept longer.
int runWith(const QStringList& args, const QStringList& valued, const QString& usage, QTextStream& out,
            QTextStream& err, const Command& command)
{
    QString file;
    QMap<QString, QString> values;
    if (!parseArgs(args, valued, usage, file, values, err))
        return 2;
    LoadedFile l;
    // Zero means loaded, so only a non-zero code enters the branch.
    if (const int code = load(file, l, err))
        return code;
    return command(l, values, out, err);
}

} // namespace

// The lambda captures nothing and gets all it needs as parameters; its out and err are the same
// streams that were passed to runWith. A day that cannot be read ends with 2 before anything is
// written to out, so no partial JSON appears.
int runDay(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return runWith(args, {QStringLiteral("--date")}, QStringLiteral("almanor-db day SOUBOR [--date D.M.]"), out, err,
                   [](LoadedFile& l, const QMap<QString, QString>& values, QTextStream& out, QTextStream& err) {
                       Services& s = *l.services;
                       CzechDate day;
                       if (!dayOf(values, s, day, err))
                           return 2;
                       out << dayJson(s.engine(), day);
                       return 0;
                   });
}

int runJubilees(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return runWith(args, {QStringLiteral("--year")}, QStringLiteral("almanor-db jubilees SOUBOR [--year R]"), out, err,
                   [](LoadedFile& l, const QMap<QString, QString>& values, QTextStream& out, QTextStream& err) {
                       Services& s = *l.services;
                       // The year of the engine's today stands unless --year is given; a value
                       // that cannot be read ends with 2 and does not fall back to this year.
                       int year = s.engine().today().year;
                       if (values.contains(QStringLiteral("--year"))) {
                           QString problem;
                           const std::optional<int> read =
                               readYearOption(values.value(QStringLiteral("--year")), problem);
                           if (!read) {
                               err << problem << "\n";
                               return 2;
                           }
                           year = *read;
                       }
                       out << jubileesJson(s.table(), s.jubilees(), year);
                       return 0;
                   });
}

// Takes the same way through the arguments and the day as runDay and differs in the answer it
// prints, so a change to dayOf reaches both commands.
int runTip(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return runWith(args, {QStringLiteral("--date")}, QStringLiteral("almanor-db tip SOUBOR [--date D.M.]"), out, err,
                   [](LoadedFile& l, const QMap<QString, QString>& values, QTextStream& out, QTextStream& err) {
                       Services& s = *l.services;
                       CzechDate day;
                       if (!dayOf(values, s, day, err))
                           return 2;
                       out << tipJson(s.engine(), day);
                       return 0;
                   });
}

// With no valued options, any argument beginning with "--" is refused as unknown, and the lambda
// leaves its values and err parameters unnamed.
int runSameDay(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return runWith(args, {}, QStringLiteral("almanor-db same-day SOUBOR"), out, err,
                   [](LoadedFile& l, const QMap<QString, QString>&, QTextStream& out, QTextStream&) {
                       Services& s = *l.services;
                       // The outer object is written by hand here, and personsJson supplies the
                       // value of "results".
                       out << "{\n  \"results\": "
                           << personsJson(s.table(), sameDayPositions(s.table(), s.progress()), QString()) << "\n}\n";
                       return 0;
                   });
}
