#include "tools/dbcommands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <numeric>

#include "common/cp1250.h"
#include "common/personfile.h"
#include "common/safefile.h"
#include "database/collation.h"
#include "database/persontable.h"
#include "tools/csv.h"

namespace {

const QStringList kColumns{QStringLiteral("name"),  QStringLiteral("activity"), QStringLiteral("birth"),
                           QStringLiteral("death"), QStringLiteral("photo"),    QStringLiteral("text"),
                           QStringLiteral("sex")};

QString usage()
{
    return QStringLiteral("Použití:\n"
                          "  almanor-db info SOUBOR\n"
                          "  almanor-db export SOUBOR [--format csv|json]\n"
                          "  almanor-db import CSV -o SOUBOR [--force]\n"
                          "  almanor-db search SOUBOR --mode M [--query Q] [--param N] [--no-retry] [--changed]\n");
}

bool readWhole(const QString& path, QByteArray& bytes, QTextStream& err)
{
    QFile f(path);
    if (!QFileInfo(path).isFile()) {
        err << "Soubor " << path << " neexistuje.\n";
        return false;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        err << "Soubor " << path << " nejde přečíst: " << f.errorString() << "\n";
        return false;
    }
    bytes = f.readAll();
    return true;
}

QStringList fieldsOf(const PersonRecord& p)
{
    return {p.Name,      p.Activity, p.BirthDate, p.DeathDate,
            p.PhotoFile, p.Text,     p.Sex,       PersonAge(p.BirthDate, p.DeathDate).text};
}

// Line-level findings the reader passes over silently.
struct Damage {
    int orphanLines = 0;   // continuation lines that belong to no field
    int emptyLines = 0;    // dropped on reading
    int linesAfterEnd = 0; // not read at all
};

Damage inspect(const QByteArray& bytes, int wanted)
{
    Damage d;
    const QList<QByteArray> lines = bytes.split('\n');
    int k = 0, complete = 0;
    bool open = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        if (i == lines.size() - 1 && line.isEmpty())
            break; // the final line end
        if (complete >= wanted) {
            ++d.linesAfterEnd;
            continue;
        }
        if (line.isEmpty()) {
            ++d.emptyLines;
            continue;
        }
        if (line[0] == kFieldMark) {
            k = k % 7 + 1;
            open = k != 7;
            if (k == 7)
                ++complete;
        } else if (!open) {
            ++d.orphanLines;
        }
    }
    return d;
}

} // namespace

QString jsonString(const QString& value)
{
    QString out;
    out.reserve(value.size() + 2);
    out += u'"';
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\b': out += QStringLiteral("\\b"); break;
        case '\f': out += QStringLiteral("\\f"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += u'"';
    return out;
}

int runInfo(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << usage();
        return 2;
    }
    QByteArray bytes;
    if (!readWhole(args[0], bytes, err))
        return 1;
    const PersonFileContent c = readPersonFile(bytes, {}, kMaxPersons);
    out << "soubor: " << args[0] << "\n";
    out << "ohlášeno osob: " << c.announced << "\n";
    out << "načteno osob: " << c.persons.size() << "\n";
    out << "osob s fotem: " << c.photoCount << "\n";
    QStringList damage;
    if (c.announced > kMaxPersons)
        damage << QStringLiteral("ohlašuje víc osob, než program pojme (nejvýše 32 762); program ji odmítne načíst");
    if (c.truncated() && c.announced <= kMaxPersons)
        damage << QStringLiteral("soubor končí dřív, než jsou všechny ohlášené osoby úplné");
    const Damage d = inspect(bytes, static_cast<int>(c.persons.size()));
    if (d.orphanLines)
        damage << QStringLiteral("%1 řádků nepatří k žádnému poli").arg(d.orphanLines);
    if (d.emptyLines)
        damage << QStringLiteral("%1 prázdných řádků (při čtení se vynechají)").arg(d.emptyLines);
    if (d.linesAfterEnd)
        damage << QStringLiteral("%1 řádků za poslední osobou (nečtou se)").arg(d.linesAfterEnd);
    const qsizetype firstEnd = bytes.indexOf('\n');
    if (!bytes.isEmpty() && (firstEnd < 0 || readAnnouncedCount(bytes.left(firstEnd)) == 0) && !bytes.startsWith(" 0")
        && !bytes.startsWith("0"))
        damage << QStringLiteral("první řádek nezačíná počtem osob");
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
    QByteArray bytes;
    if (!readWhole(file, bytes, err))
        return 1;
    const PersonFileContent c = readPersonFile(bytes, {}, kMaxPersons);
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
        QString* fields[] = {&p.Name, &p.Activity, &p.BirthDate, &p.DeathDate, &p.PhotoFile, &p.Text, &p.Sex};
        for (int k = 0; k < 7; ++k) {
            QString v = rec[column[k]];
            // Line breaks are CR LF in the database file.
            v.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            v.replace(u'\r', u'\n');
            const QStringList lines = v.split(u'\n');
            for (qsizetype l = 1; l < lines.size(); ++l) {
                if (lines[l].startsWith(QChar(0x2021))) {
                    err << "Řádek " << csv.lineOfRecord[r] << " CSV: pole \"" << kColumns[k]
                        << "\" má řádek začínající znakem ‡, který by se v databázi četl jako nové pole.\n";
                    return 1;
                }
            }
            if (k == 6 && lines.size() > 1) {
                err << "Řádek " << csv.lineOfRecord[r] << " CSV: pohlaví musí být na jednom řádku.\n";
                return 1;
            }
            v = lines.join(QStringLiteral("\r\n"));
            for (const QChar ch : v) {
                unsigned char b = 0;
                if (!unicodeToCp1250(ch.unicode(), b)) {
                    err << "Řádek " << csv.lineOfRecord[r] << " CSV: znak \"" << QString(ch)
                        << "\" nejde zapsat v kódování Windows-1250.\n";
                    return 1;
                }
            }
            *fields[k] = v;
        }
        persons << p;
    }
    if (persons.size() > kMaxPersons) {
        err << "CSV obsahuje " << persons.size() << " osob, databáze jich pojme nejvýše 32 762.\n";
        return 1;
    }

    // Name order; equal names keep the order of the CSV.
    PersonTable keys;
    keys.resize(static_cast<int>(persons.size()));
    for (qsizetype i = 0; i < persons.size(); ++i)
        keys[static_cast<int>(i)].Name = persons[i].Name;
    std::vector<int> order(static_cast<size_t>(persons.size()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys.sortKey(a).compare(keys.sortKey(b)) < 0; });
    QList<PersonRecord> sorted;
    sorted.reserve(persons.size());
    for (int i : order)
        sorted << persons[i];

    const QString temp = QFileInfo(target).absoluteDir().filePath(QStringLiteral("soubor.xxx"));
    const SafeWriteResult w = writeFileSafely(target, writePersonFile(sorted), temp);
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
    if (cmd == u"info")
        return runInfo(rest, out, err);
    if (cmd == u"export")
        return runExport(rest, out, err);
    if (cmd == u"import")
        return runImport(rest, out, err);
    if (cmd == u"search")
        return runSearch(rest, out, err);
    if (cmd == u"--help" || cmd == u"-h" || cmd == u"help") {
        out << usage();
        return 0;
    }
    err << "Neznámý příkaz: " << cmd << "\n" << usage();
    return 2;
}
