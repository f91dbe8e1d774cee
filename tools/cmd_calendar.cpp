// almanor-db day, jubilees, tip and same-day: the calendar of the main
// program over a database file, each printing one JSON object with the
// persons as {"position": p, "name": trimmed name} in table order.
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "common/recordingdialogs.h"
#include "common/settingsstore.h"
#include "common/textutil.h"
#include "database/appstate.h"
#include "database/store.h"
#include "search/calendar.h"
#include "search/jubilees.h"
#include "search/searchengine.h"
#include "tools/dbcommands.h"

namespace {

// A database file loaded into a state of its own, with default settings
// from a scratch store (the user's settings stay untouched).
struct LoadedFile {
    QTemporaryDir scratch;
    SettingsStore store{kAlmanorApplication, scratch.filePath(QStringLiteral("settings.ini"))};
    RecordingDialogs dialogs;
    std::unique_ptr<AppState> state;
};

// FILE and the options named in valued (each with one value); false after
// telling what is wrong.
bool parseArgs(const QStringList& args, const QStringList& valued, const QString& usage, QString& file,
               QMap<QString, QString>& values, QTextStream& err)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (valued.contains(arg)) {
            if (i + 1 >= args.size()) {
                err << "Volbě " << arg << " chybí hodnota.\n";
                return false;
            }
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
    if (!QFileInfo(file).isFile()) {
        err << "Soubor " << file << " neexistuje.\n";
        return 1;
    }
    l.state = std::make_unique<AppState>(QFileInfo(file).absolutePath(), l.dialogs, l.store);
    if (!LoadDatabase(*l.state, QFileInfo(file).absoluteFilePath())) {
        for (const QString& m : l.dialogs.messages())
            err << m << "\n";
        return 1;
    }
    l.dialogs.requests.clear();
    return 0;
}

QString personJson(const AppState& s, int pos)
{
    return QStringLiteral("{\"position\": %1, \"name\": %2}").arg(pos).arg(jsonString(trimBlanks(s.Persons[pos].Name)));
}

QString personsJson(const AppState& s, const QList<int>& positions, const QString& indent)
{
    if (positions.isEmpty())
        return QStringLiteral("[]");
    QStringList lines;
    for (int pos : positions)
        lines << indent + QStringLiteral("  ") + personJson(s, pos);
    return QStringLiteral("[\n") + lines.join(QStringLiteral(",\n")) + u'\n' + indent + u']';
}

// The day of --date as the anniversaries window reads "&Jiné datum", today
// without the option; false (exit 2) with the window's message.
bool dayOf(const QMap<QString, QString>& values, AppState& s, CzechDate& day, QTextStream& err)
{
    const CzechDate today = SearchEngine::of(s).today();
    if (!values.contains(QStringLiteral("--date"))) {
        day = today;
        return true;
    }
    const std::optional<CzechDate> read = otherDay(values.value(QStringLiteral("--date")), today.year);
    if (!read) {
        err << CalendarTexts::BadDate << "\n";
        return false;
    }
    day = *read;
    return true;
}

using Command = std::function<int(LoadedFile&, const QMap<QString, QString>&, QTextStream&, QTextStream&)>;

int runWith(const QStringList& args, const QStringList& valued, const QString& usage, QTextStream& out,
            QTextStream& err, const Command& command)
{
    QString file;
    QMap<QString, QString> values;
    if (!parseArgs(args, valued, usage, file, values, err))
        return 2;
    LoadedFile l;
    if (const int code = load(file, l, err))
        return code;
    return command(l, values, out, err);
}

} // namespace

int runDay(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return runWith(args, {QStringLiteral("--date")}, QStringLiteral("almanor-db day SOUBOR [--date D.M.]"), out, err,
                   [](LoadedFile& l, const QMap<QString, QString>& values, QTextStream& out, QTextStream& err) {
                       AppState& s = *l.state;
                       CzechDate day;
                       if (!dayOf(values, s, day, err))
                           return 2;
                       const QString query = dayMonthQuery(day);
                       const DayAnniversaries found = AnniversariesOfDay(s, query);
                       out << "{\n  \"date\": " << jsonString(query) << ",\n"
                           << "  \"births\": " << personsJson(s, found.births, QStringLiteral("  ")) << ",\n"
                           << "  \"deaths\": " << personsJson(s, found.deaths, QStringLiteral("  ")) << "\n}\n";
                       return 0;
                   });
}

int runJubilees(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return runWith(args, {QStringLiteral("--year")}, QStringLiteral("almanor-db jubilees SOUBOR [--year R]"), out, err,
                   [](LoadedFile& l, const QMap<QString, QString>& values, QTextStream& out, QTextStream& err) {
                       AppState& s = *l.state;
                       int year = SearchEngine::of(s).today().year;
                       if (values.contains(QStringLiteral("--year"))) {
                           bool ok = false;
                           year = values.value(QStringLiteral("--year")).trimmed().toInt(&ok);
                           if (!ok) {
                               err << "Rok " << values.value(QStringLiteral("--year")) << " není celé číslo.\n";
                               return 2;
                           }
                       }
                       const JubileeIndex::Lists lists = JubileeIndex::of(s).lists(year);
                       out << "{\n  \"year\": " << year << ",\n  \"lists\": {";
                       for (int k = 0; k < JubileeIndex::kLists; ++k)
                           out << (k ? ",\n" : "\n") << "    \"" << JubileeIndex::yearsOf(k)
                               << "\": " << personsJson(s, lists[static_cast<size_t>(k)], QStringLiteral("    "));
                       out << "\n  }\n}\n";
                       return 0;
                   });
}

int runTip(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return runWith(args, {QStringLiteral("--date")}, QStringLiteral("almanor-db tip SOUBOR [--date D.M.]"), out, err,
                   [](LoadedFile& l, const QMap<QString, QString>& values, QTextStream& out, QTextStream& err) {
                       AppState& s = *l.state;
                       CzechDate day;
                       if (!dayOf(values, s, day, err))
                           return 2;
                       const QString query = dayMonthQuery(day);
                       const int pos = TipDnesniDen(s, query);
                       const QStringList shown = l.dialogs.messages();
                       out << "{\n  \"date\": " << jsonString(query) << ",\n"
                           << "  \"person\": " << (pos ? personJson(s, pos) : QStringLiteral("null")) << ",\n"
                           << "  \"message\": " << jsonString(shown.isEmpty() ? QString() : shown.last()) << "\n}\n";
                       return 0;
                   });
}

int runSameDay(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return runWith(args, {}, QStringLiteral("almanor-db same-day SOUBOR"), out, err,
                   [](LoadedFile& l, const QMap<QString, QString>&, QTextStream& out, QTextStream&) {
                       AppState& s = *l.state;
                       out << "{\n  \"results\": " << personsJson(s, sameDayPositions(s), QString()) << "\n}\n";
                       return 0;
                   });
}
