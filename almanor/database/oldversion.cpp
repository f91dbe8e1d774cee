#include "database/oldversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

#include "common/cp1250.h"
#include "common/personfile.h"
#include "common/textutil.h"
#include "database/appstate.h"
#include "database/czechcollator.h"
#include "database/databasesession.h"
#include "database/store.h"

namespace {

QString fieldOf(QByteArrayView record, OldField f)
{
    QByteArrayView bytes = record.sliced(f.offset, f.width);
    // Padding of zero bytes (written by other tools) ends the value.
    const qsizetype nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes = bytes.first(nul);
    return trimBlanks(decodeCp1250(bytes));
}

// A line of a value after its first that is empty: the file would hold an
// empty line there, which reading drops.
bool holdsEmptyLine(QStringView value)
{
    qsizetype start = value.indexOf(u'\n');
    while (start >= 0) {
        ++start;
        const qsizetype next = value.indexOf(u'\n', start);
        QStringView line = value.sliced(start, (next < 0 ? value.size() : next) - start);
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            return true;
        start = next;
    }
    return false;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString tooManyRecords(qint64 count)
{
    return QStringLiteral("obsahuje %1, databáze jich pojme nejvýše 32 762")
        .arg(czechCount(count, QStringLiteral("záznam"), QStringLiteral("záznamy"), QStringLiteral("záznamů")));
}

} // namespace

PersonRecord readOldPersonRecord(QByteArrayView record)
{
    PersonRecord r;
    r.Name = fieldOf(record, kOldName);
    r.BirthDate = fieldOf(record, kOldBirthDate);
    r.DeathDate = fieldOf(record, kOldDeathDate);
    r.Activity = fieldOf(record, kOldActivity);
    r.Text = fieldOf(record, kOldText);
    r.PhotoFile = fieldOf(record, kOldPhotoFile);
    r.Sex = fieldOf(record, kOldSex);
    return r;
}

qint64 oldRecordCount(qint64 fileSize)
{
    return fileSize / kOldRecordBytes;
}

OldConversion convertOldPersons(QByteArrayView bytes)
{
    OldConversion c;
    const qint64 count = oldRecordCount(bytes.size());
    if (count > kMaxPersons) {
        c.read = static_cast<int>(qMin<qint64>(count, std::numeric_limits<int>::max()));
        c.problem = tooManyRecords(count);
        return c;
    }
    c.read = static_cast<int>(count);
    QList<PersonRecord> persons;
    persons.reserve(c.read);
    for (int i = 0; i < c.read; ++i)
        persons << readOldPersonRecord(bytes.sliced(qsizetype(i) * kOldRecordBytes, kOldRecordBytes));

    // The same guard as every writer: nothing the file cannot hold is written.
    for (int i = 0; i < c.read; ++i) {
        const PersonRecord& p = persons[i];
        if (const std::optional<UnwritableValue> bad = findUnwritableValue(p)) {
            c.problem = QStringLiteral("%1. záznam: ").arg(i + 1) + unwritableValueText(*bad, p.Name);
            return c;
        }
        // Fields in the file's order, as personFieldLabel counts them.
        const QString* values[] = {&p.Name, &p.Activity, &p.BirthDate, &p.DeathDate, &p.PhotoFile, &p.Text, &p.Sex};
        for (int field = 1; field <= 7; ++field) {
            if (holdsEmptyLine(*values[field - 1])) {
                c.problem = QStringLiteral("%1. záznam: u osoby „%2“ má pole „%3“ prázdný řádek, který by se při "
                                           "čtení ztratil")
                                .arg(i + 1)
                                .arg(p.Name, personFieldLabel(field));
                return c;
            }
        }
    }

    // Name order, equal names in the order of the file: the letter index and
    // every name search rely on a sorted file.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<size_t>(c.read));
    const QCollator& collator = czechCollator();
    for (const PersonRecord& p : std::as_const(persons))
        keys.push_back(collator.sortKey(p.Name));
    std::vector<int> order(static_cast<size_t>(c.read));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[static_cast<size_t>(a)].compare(keys[static_cast<size_t>(b)]) < 0;
    });
    c.persons.reserve(c.read);
    for (const int i : order)
        c.persons << std::move(persons[i]);
    return c;
}

QString convertedOldName(const QString& oldPath)
{
    return oldPath.chopped(qMin<qsizetype>(3, oldPath.size())) + QStringLiteral("da$");
}

OldConversion convertOldFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        OldConversion c;
        c.problem = QStringLiteral("soubor nejde přečíst (") + file.errorString() + u')';
        return c;
    }
    if (const qint64 count = oldRecordCount(file.size()); count > kMaxPersons) {
        OldConversion c;
        c.read = static_cast<int>(qMin<qint64>(count, std::numeric_limits<int>::max()));
        c.problem = tooManyRecords(count);
        return c;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        OldConversion c;
        c.problem = QStringLiteral("soubor nejde přečíst (") + file.errorString() + u')';
        return c;
    }
    return convertOldPersons(bytes);
}

bool ConvertOldData(AppState& s, const QString& oldPath, const QString& targetPath)
{
    const auto tell = [&s](const QString& text) { s.dialogs.message(text, MsgButtons::Ok, MsgIcon::Exclamation); };
    const OldConversion c = convertOldFile(oldPath);
    if (!c.problem.isEmpty()) {
        tell(QStringLiteral("Soubor ") + shown(oldPath) + QStringLiteral(" nejde převést: ") + c.problem
             + QStringLiteral(".\nŽádný soubor se nezměnil."));
        return false;
    }
    // The database file first; the older file keeps its name until the new
    // one is complete.
    if (!WritePersonsFile(s, targetPath, c.persons.constData(), static_cast<int>(c.persons.size())))
        return false;
    const QString renamed = convertedOldName(oldPath);
    if (std::rename(QFile::encodeName(oldPath).constData(), QFile::encodeName(renamed).constData()) != 0) {
        const int err = errno;
        tell(QStringLiteral("Databáze ") + shown(targetPath) + QStringLiteral(" byla převedena ze souboru ")
             + shown(oldPath) + QStringLiteral(", ale ten se nepodařilo přejmenovat na ")
             + QFileInfo(renamed).fileName() + QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(err))
             + QStringLiteral(").\nPříkaz převodu ho proto nabídne znovu."));
    }
    return true;
}

void ConvertOlderVersions(AppState& s)
{
    const bool csrOld = QFile::exists(s.oldVersionPath(PersonDatabase::csr));
    const bool svetOld = QFile::exists(s.oldVersionPath(PersonDatabase::svet));
    if (!csrOld && !svetOld)
        return;
    // The active database is loaded again at the end: its unsaved changes
    // are settled first, and Cancel leaves everything as it was.
    if (!SettleUnsavedChanges(s))
        return;

    struct Step {
        PersonDatabase db;
        bool old;
        QString question;
        QString title;
        QString what; // the database in a sentence
    };
    const QString recommend =
        QStringLiteral("Doporučuji nejprve uložit originální databázi. Mám pokračovat v přepisu?");
    const Step steps[] = {
        {PersonDatabase::csr, csrOld,
         QStringLiteral("Pozor. Chcete přepsat originál databází Česka a Slovenska (csr230.dat) svou vlastni, ze "
                        "starší verze programu. ")
             + u'\n' + recommend,
         QStringLiteral("Databáze Česka a Slovenska "), QStringLiteral("databáze Česka a Slovenska")},
        {PersonDatabase::svet, svetOld,
         QStringLiteral("Pozor. Chcete přepsat originál databází svět (svet230.dat) svou vlastni, ze starší verze "
                        "programu. ")
             + u'\n' + recommend,
         QStringLiteral("Databáze svět"), QStringLiteral("databáze svět")},
    };
    for (const Step& step : steps) {
        if (!step.old)
            continue;
        const QString oldPath = s.oldVersionPath(step.db);
        const QString target = s.databasePath(step.db);
        if (!QFile::exists(target)) {
            s.dialogs.message(QStringLiteral("Soubor ") + QFileInfo(oldPath).fileName()
                                  + QStringLiteral(" se nepřevedl: převod nahrazuje existující databázi, ale ")
                                  + step.what + QStringLiteral(" (") + s.databaseFileName(step.db)
                                  + QStringLiteral(") v adresáři programu není."),
                              MsgButtons::Ok, MsgIcon::Exclamation, step.title);
            continue;
        }
        const MsgAnswer a =
            s.dialogs.message(step.question, MsgButtons::YesNo, MsgIcon::Critical, step.title, MsgAnswer::No);
        if (a == MsgAnswer::Yes)
            ConvertOldData(s, oldPath, target);
    }
    DatabaseSession::of(s).reloadActive();
}
