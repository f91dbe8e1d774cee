// almanor-db import: a database file from a CSV of persons, in name order,
// refused whole when the file could not hold a value. A database it replaces
// (--force) keeps that replacement as one step of its history.
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <numeric>

#include "almanor/app/services.h"
#include "almanor/database/persontable.h"
#include "common/csv.h"
#include "common/emptylines.h"
#include "common/personfile.h"
#include "common/recordingdialogs.h"
#include "common/safefile.h"
#include "common/textutil.h"
#include "tools/databasefile.h"
#include "tools/historyjson.h"
#include "tools/subcommand.h"

int runImport(const Arguments& args, QTextStream& out, QTextStream& err)
{
    const QString& csvPath = args.file();
    const QString target = args.value(QStringLiteral("-o"));
    const bool force = args.has(QStringLiteral("--force"));
    // The target's lock from the look at it to the write, and its history.
    QTemporaryDir settingsDir;
    SettingsStore store(kAlmanorApplication, settingsDir.filePath(QStringLiteral("settings.ini")));
    RecordingDialogs dialogs;
    Services services(QFileInfo(target).absolutePath(), dialogs, store, Services::HistoryUse::KeptWhole);
    DatabaseSession& session = services.session();
    if (!session.holdFile(target)) {
        tellMessages(dialogs, err);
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
    for (const QString& name : personColumns()) {
        const int at = static_cast<int>(header.indexOf(name));
        if (at < 0) {
            err << "V záhlaví CSV chybí sloupec \"" << name << "\" (potřebné jsou: " << personColumns().join(u',')
                << ").\n";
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

    if (QFileInfo::exists(target))
        services.history().expectWrite(
            target, StepKind::Import,
            QStringLiteral("Import z ") + QFileInfo(csvPath).fileName() + QStringLiteral(" (")
                + czechCount(sorted.size(), QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob"))
                + u')');
    if (!session.writePersons(target, sorted.constData(), static_cast<int>(sorted.size()))) {
        tellMessages(dialogs, err);
        return 1;
    }
    out << "Zapsáno osob: " << sorted.size() << " do " << target << "\n";
    return 0;
}
