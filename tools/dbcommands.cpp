#include "tools/dbcommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <numeric>

#include "almanor/answers/jsonanswers.h"
#include "almanor/database/collation.h"
#include "almanor/database/persontable.h"
#include "common/emptylines.h"
#include "common/filewritelock.h"
#include "common/personfile.h"
#include "common/personfilereader.h"
#include "common/safefile.h"
#include "common/textutil.h"
#include "tools/csv.h"

namespace {

const QStringList kColumns{QStringLiteral("name"),  QStringLiteral("activity"), QStringLiteral("birth"),
                           QStringLiteral("death"), QStringLiteral("photo"),    QStringLiteral("text"),
                           QStringLiteral("sex")};

// Each command with its arguments and what it does (--help of a command).
struct CommandHelp {
    const char* name;
    const char* synopsis;
    const char* text;
};

const CommandHelp kCommands[] = {
    {"info", "almanor-db info SOUBOR",
     "Vypíše, kolik osob soubor ohlašuje a kolik jich je v něm úplných, kolik z nich má fotku a jaká poškození\n"
     "v souboru našel (stejně jako je ohlásí program při načtení). Návratový kód 3 znamená poškozený soubor."},
    {"export", "almanor-db export SOUBOR [--format csv|json]",
     "Vypíše všechny osoby v pořadí souboru v UTF-8, jako CSV (výchozí) nebo JSON, se sloupci name, activity,\n"
     "birth, death, photo, text, sex a age."},
    {"import", "almanor-db import CSV -o SOUBOR [--force]",
     "Zapíše databázový soubor z CSV se sloupci name, activity, birth, death, photo, text, sex, seřazený podle\n"
     "jmen. Existující soubor přepíše jen s volbou --force. Odmítne, co soubor nedokáže uložit. Prázdné řádky\n"
     "uvnitř údajů, které databázový soubor neuchová, vynechá a jejich počet oznámí na chybovém výstupu."},
    {"search", "almanor-db search SOUBOR --mode M [--query Q] [--param N] [--no-retry] [--changed] [--loose]",
     "Hledá jako program: režimy 0, 1, 2, 3, 5, 12 až 18, 30 až 32 a 40 až 44; vypíše dotaz, nalezené osoby\n"
     "a zprávu, kterou by program ukázal, jako JSON. S volbou --loose hledá jako se zapnutým nastavením\n"
     "„Hledat i bez diakritiky a podle začátků slov“ (režim 1 jako pole se jménem, režimy 30 až 32 po slovech)."},
    {"fulltext", "almanor-db fulltext SOUBOR --query Q [--loose] [--page N]",
     "Hledá všude jako příkaz „Hledat všude...“: osoby, v jejichž jménu, oboru nebo textu je každé slovo dotazu\n"
     "(část v uvozovkách jako celá fráze), seřazené od nejlepší shody (jméno, obor, text, více výskytů), každou\n"
     "s výňatkem kolem prvního výskytu, slova vyznačená značkou <mark>. Vypíše stranu po 50 osobách (výchozí\n"
     "první) jako JSON. S volbou --loose nerozlišuje diakritiku."},
    {"day", "almanor-db day SOUBOR [--date D.M.]",
     "Výročí dne jako v okně výročí: osoby narozené a zemřelé toho dne a měsíce (výchozí je dnešek), jako JSON."},
    {"jubilees", "almanor-db jubilees SOUBOR [--year R]",
     "Životní jubilea roku (výchozí je letošní) v osmi seznamech 30 až 100 let, jako JSON."},
    {"tip", "almanor-db tip SOUBOR [--date D.M.]",
     "Tip dne: osoba narozená toho dne a měsíce s nejdelším textem, nebo zpráva, že nikdo neslaví, jako JSON."},
    {"same-day", "almanor-db same-day SOUBOR",
     "Osoby, které se narodily a zemřely téhož dne a měsíce (úplná data), jako JSON."},
    {"convert-old", "almanor-db convert-old STARÝ -o SOUBOR [--force]",
     "Převede soubor starší verze (záznamy po 400 bajtech) na databázový soubor seřazený podle jmen;\n"
     "existující soubor přepíše jen s volbou --force. Prázdné řádky uvnitř textů, které databázový soubor\n"
     "neuchová, vypustí, stejně jako nulové bajty (text za nimi zachová). Vypíše počet přečtených a zapsaných\n"
     "osob a počet osob, jejichž údaje přišly o prázdné řádky (textsWithEmptyLines) a o nulové bajty\n"
     "(textsWithZeroBytes), jako JSON."},
    {"replace",
     "almanor-db replace SOUBOR --field name|activity|birth|death|text --find S (--with R | --delete) [--dry-run]",
     "Nahradí (--with) nebo smaže (--delete) text S ve zvoleném údaji všech osob jako okno „Nahradit v databázi“:\n"
     "rozlišuje malá a velká písmena, každý výskyt zleva doprava bez překrývání. Vypíše počet změněných osob, jejich\n"
     "pořadí před novým seřazením a počet prázdných řádků, které nahrazení vytvořilo a databázový soubor neuchová\n"
     "(emptyLinesDropped), jako JSON a soubor bezpečně uloží; s volbou --dry-run nic nezmění. Odmítne, co by\n"
     "osobu poškodilo (prázdné jméno, nečitelné datum, porušený odkaz nebo tučné písmo, znak mimo kódování):\n"
     "zprávu vypíše na chybový výstup, vrátí kód 1 a soubor nechá beze změny."},
    {"news", "almanor-db news SLOŽKA --dry-run",
     "Přečte novinky230.dat a obě databáze ve složce a vypíše jako JSON, co by nahrání novinek udělalo;\n"
     "nic nezmění."},
};

QString usage()
{
    QString text = QStringLiteral("Použití:\n");
    for (const CommandHelp& c : kCommands)
        text += QStringLiteral("  ") + QString::fromUtf8(c.synopsis) + u'\n';
    text += QStringLiteral("Nápověda k příkazu: almanor-db PŘÍKAZ --help\n");
    return text;
}

// The help of one command, or empty when there is no such command.
QString commandHelp(const QString& name)
{
    for (const CommandHelp& c : kCommands)
        if (name == QLatin1String(c.name))
            return QStringLiteral("Použití: ") + QString::fromUtf8(c.synopsis) + QStringLiteral("\n\n")
                + QString::fromUtf8(c.text) + u'\n';
    return {};
}

// Opens a file for reading, or says why not.
bool openForReading(QFile& f, QTextStream& err)
{
    if (!QFileInfo(f.fileName()).isFile()) {
        err << "Soubor " << f.fileName() << " neexistuje.\n";
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        err << "Soubor " << f.fileName() << " nejde přečíst: " << f.errorString() << "\n";
        return false;
    }
    return true;
}

bool readWhole(const QString& path, QByteArray& bytes, QTextStream& err)
{
    QFile f(path);
    if (!openForReading(f, err))
        return false;
    // Read into a buffer of the file's size (readAll would grow one to half
    // as much again).
    bytes = QByteArray(f.size(), Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const qint64 n = f.read(bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            err << "Soubor " << path << " nejde přečíst: " << f.errorString() << "\n";
            return false;
        }
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    if (!f.atEnd())
        bytes += f.readAll(); // it grew meanwhile
    return true;
}

// A database file read piece by piece: never held whole in memory.
std::optional<PersonFileContent> readDatabaseFile(const QString& path, QTextStream& err,
                                                  PersonFileReader::Values values = PersonFileReader::Values::all)
{
    QFile f(path);
    if (!openForReading(f, err))
        return std::nullopt;
    PersonFileReader reader({}, kMaxPersons, {}, values);
    if (!reader.readDevice(f)) {
        err << "Soubor " << path << " nejde přečíst: " << f.errorString() << "\n";
        return std::nullopt;
    }
    return reader.finish();
}

QStringList fieldsOf(const PersonRecord& p)
{
    return {p.Name,      p.Activity, p.BirthDate, p.DeathDate,
            p.PhotoFile, p.Text,     p.Sex,       personAge(p.BirthDate, p.DeathDate).text};
}

} // namespace

int runInfo(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << usage();
        return 2;
    }
    const std::optional<PersonFileContent> read = readDatabaseFile(args[0], err, PersonFileReader::Values::photoAndSex);
    if (!read)
        return 1;
    const PersonFileContent& c = *read;
    out << "soubor: " << args[0] << "\n";
    out << "ohlášeno osob: " << c.announced << "\n";
    out << "načteno osob: " << c.persons.size() << "\n";
    out << "osob s fotem: " << c.photoCount << "\n";
    // The same report the program gives when it loads the file.
    const QStringList damage = c.damage.describe(c.announced, static_cast<int>(c.persons.size()));
    if (c.damage.emptyLines > 0)
        out << "poznámka: "
            << czechCount(c.damage.emptyLines, QStringLiteral("prázdný řádek"), QStringLiteral("prázdné řádky"),
                          QStringLiteral("prázdných řádků"))
            << " (při čtení se vynechávají)\n";
    if (damage.isEmpty())
        out << "poškození: žádné\n";
    else
        for (const QString& line : damage)
            out << "poškození: " << line << "\n";
    return damage.isEmpty() ? 0 : 3;
}

int runExport(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString file, format = QStringLiteral("csv");
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == u"--format" && i + 1 < args.size())
            format = args[++i];
        else if (args[i].startsWith(u"--format="))
            format = args[i].mid(9);
        else if (file.isEmpty() && !args[i].startsWith(u"--"))
            file = args[i];
        else {
            err << "Neznámý argument: " << args[i] << "\n" << usage();
            return 2;
        }
    }
    if (file.isEmpty() || (format != u"csv" && format != u"json")) {
        err << usage();
        return 2;
    }
    const std::optional<PersonFileContent> read = readDatabaseFile(file, err);
    if (!read)
        return 1;
    const PersonFileContent& c = *read;
    if (c.truncated())
        err << "Varování: soubor ohlašuje " << c.announced << " osob, úplných je " << c.persons.size() << ".\n";
    if (format == u"csv") {
        out << csvRecord(kColumns + QStringList{QStringLiteral("age")});
        for (const PersonRecord& p : c.persons)
            out << csvRecord(fieldsOf(p));
    } else {
        static const QStringList keys = kColumns + QStringList{QStringLiteral("age")};
        out << "[";
        for (qsizetype i = 0; i < c.persons.size(); ++i) {
            const QStringList f = fieldsOf(c.persons[i]);
            out << (i ? ",\n  {" : "\n  {");
            for (qsizetype k = 0; k < keys.size(); ++k)
                out << (k ? ", " : "") << jsonString(keys[k]) << ": " << jsonString(f[k]);
            out << "}";
        }
        out << (c.persons.isEmpty() ? "]\n" : "\n]\n");
    }
    return 0;
}

int runImport(const QStringList& args, QTextStream& out, QTextStream& err)
{
    QString csvPath, target;
    bool force = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if ((args[i] == u"-o" || args[i] == u"--output") && i + 1 < args.size())
            target = args[++i];
        else if (args[i] == u"--force")
            force = true;
        else if (csvPath.isEmpty() && !args[i].startsWith(u'-'))
            csvPath = args[i];
        else {
            err << "Neznámý argument: " << args[i] << "\n" << usage();
            return 2;
        }
    }
    if (csvPath.isEmpty() || target.isEmpty()) {
        err << usage();
        return 2;
    }
    // The target's lock from the look at it to the write.
    FileWriteLock lock(target);
    if (!lock.acquire()) {
        err << fileBusyRefusal(target, lock.holder()) << "\n";
        return 1;
    }
    if (QFileInfo::exists(target) && !force) {
        err << "Soubor " << target << " už existuje; přepíše se jen s volbou --force.\n";
        return 1;
    }
    QByteArray bytes;
    if (!readWhole(csvPath, bytes, err))
        return 1;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    if (text.contains(QChar::ReplacementCharacter) && !bytes.contains("\xEF\xBF\xBD")) {
        err << "Soubor " << csvPath << " není v kódování UTF-8.\n";
        return 1;
    }
    const CsvParseResult csv = parseCsv(text);
    if (!csv.error.isEmpty()) {
        err << "Chybné CSV " << csvPath << " (řádek " << csv.errorLine << "): " << csv.error << "\n";
        return 1;
    }
    if (csv.records.isEmpty()) {
        err << "Soubor " << csvPath << " neobsahuje ani záhlaví.\n";
        return 1;
    }
    const QStringList header = csv.records[0];
    QList<int> column;
    for (const QString& name : kColumns) {
        const int at = static_cast<int>(header.indexOf(name));
        if (at < 0) {
            err << "V záhlaví CSV chybí sloupec \"" << name << "\" (potřebné jsou: " << kColumns.join(u',') << ").\n";
            return 1;
        }
        column << at;
    }

    QList<PersonRecord> persons;
    for (qsizetype r = 1; r < csv.records.size(); ++r) {
        const QStringList& rec = csv.records[r];
        if (rec.size() == 1 && rec[0].isEmpty())
            continue; // an empty line
        if (rec.size() != header.size()) {
            err << "Řádek " << csv.lineOfRecord[r] << " CSV má " << rec.size() << " polí, záhlaví " << header.size()
                << ".\n";
            return 1;
        }
        PersonRecord p;
        QString text;
        QString* fields[] = {&p.Name, &p.Activity, &p.BirthDate, &p.DeathDate, &p.PhotoFile, &text, &p.Sex};
        for (int k = 0; k < 7; ++k) {
            // Line breaks are CR LF in the database file. A lone LF becomes
            // one; a lone CR is no line break there and stays as it is.
            const QString& v = rec[column[k]];
            QString value;
            value.reserve(v.size());
            for (qsizetype i = 0; i < v.size(); ++i) {
                if (v[i] == u'\n' && (i == 0 || v[i - 1] != u'\r'))
                    value += u'\r';
                value += v[i];
            }
            *fields[k] = value;
        }
        p.Text = text;
        // The same guard as every writer of the program.
        if (const std::optional<UnwritableValue> bad = findUnwritableValue(p)) {
            err << "Řádek " << csv.lineOfRecord[r]
                << " CSV nejde zapsat do databáze: " << unwritableValueText(*bad, p.Name) << ".\n";
            return 1;
        }
        persons << p;
    }
    if (persons.size() > kMaxPersons) {
        err << "CSV obsahuje " << persons.size() << " osob, databáze jich pojme nejvýše 32 762.\n";
        return 1;
    }
    // Empty lines inside the values go, as the database file cannot keep
    // them; the note says how many, before the file is written.
    int emptyLines = 0, withEmptyLines = 0;
    for (PersonRecord& p : persons) {
        int lines = 0;
        for (QString* value : {&p.Name, &p.Activity, &p.BirthDate, &p.DeathDate, &p.PhotoFile})
            lines += dropEmptyLines(*value);
        if (QString text = p.Text; const int textLines = dropEmptyLines(text)) {
            p.Text = text;
            lines += textLines;
        }
        emptyLines += lines;
        withEmptyLines += lines > 0;
    }
    if (emptyLines > 0)
        err << "Poznámka: databázový soubor neuchová prázdné řádky uvnitř údajů, proto se vynechají: "
            << emptyLinesText(emptyLines) << " u "
            << czechCount(withEmptyLines, QStringLiteral("osoby"), QStringLiteral("osob"), QStringLiteral("osob"))
            << ".\n";

    // Name order of the names as they are written (trimmed of blanks); equal
    // names keep the order of the CSV.
    QList<PersonRecord> names(persons.size());
    for (qsizetype i = 0; i < persons.size(); ++i)
        names[i].Name = trimBlanks(persons[i].Name);
    PersonTable keys;
    keys.load(std::move(names));
    std::vector<int> order(static_cast<size_t>(persons.size()));
    std::iota(order.begin(), order.end(), 1);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys.sortKey(a).compare(keys.sortKey(b)) < 0; });
    QList<PersonRecord> sorted;
    sorted.reserve(persons.size());
    for (int i : order)
        sorted << persons[i - 1];

    const SafeWriteResult w = writeFileSafely(lock, writePersonFile(sorted));
    if (!w) {
        err << safeWriteMessage(target, w) << "\n";
        return 1;
    }
    out << "Zapsáno osob: " << sorted.size() << " do " << target << "\n";
    return 0;
}

int runDbTool(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.isEmpty()) {
        err << usage();
        return 2;
    }
    const QString cmd = args[0];
    const QStringList rest = args.mid(1);
    if (rest.contains(QStringLiteral("--help")) || rest.contains(QStringLiteral("-h"))) {
        const QString help = commandHelp(cmd);
        if (!help.isEmpty()) {
            out << help;
            return 0;
        }
    }
    if (cmd == u"info")
        return runInfo(rest, out, err);
    if (cmd == u"export")
        return runExport(rest, out, err);
    if (cmd == u"import")
        return runImport(rest, out, err);
    if (cmd == u"search")
        return runSearch(rest, out, err);
    if (cmd == u"fulltext")
        return runFullText(rest, out, err);
    if (cmd == u"day")
        return runDay(rest, out, err);
    if (cmd == u"jubilees")
        return runJubilees(rest, out, err);
    if (cmd == u"tip")
        return runTip(rest, out, err);
    if (cmd == u"same-day")
        return runSameDay(rest, out, err);
    if (cmd == u"convert-old")
        return runConvertOld(rest, out, err);
    if (cmd == u"news")
        return runNews(rest, out, err);
    if (cmd == u"replace")
        return runReplace(rest, out, err);
    if (cmd == u"--help" || cmd == u"-h" || cmd == u"help") {
        out << usage();
        return 0;
    }
    err << "Neznámý příkaz: " << cmd << "\n" << usage();
    return 2;
}
