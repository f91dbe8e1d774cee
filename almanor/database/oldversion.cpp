#include "almanor/database/oldversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <numeric>
#include <optional>
#include <unistd.h>
#include <vector>

#include "almanor/database/czechcollator.h"
#include "almanor/database/databasejournal.h"
#include "almanor/database/databasesession.h"
#include "almanor/database/programfolder.h"
#include "common/cp1250.h"
#include "common/personfile.h"
#include "common/personfilereader.h"
#include "common/textutil.h"

namespace {

// A field's value without its filling blanks. Zero bytes are no characters
// of the file: they are dropped. Other tools padded values with them, so
// zero bytes often end a value; text after one is kept all the same, and
// keptAfterZero tells whether there was any (more than blanks and zero
// bytes).
QString fieldOf(QByteArrayView record, OldField f, bool& keptAfterZero)
{
    const QByteArrayView bytes = record.sliced(f.offset, f.width);
    const qsizetype nul = bytes.indexOf('\0');
    if (nul < 0)
        return trimBlanks(decodeCp1250(bytes));
    QByteArray kept;
    kept.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\0')
            continue;
        keptAfterZero = keptAfterZero || (i > nul && bytes[i] != ' ');
        kept += bytes[i];
    }
    return trimBlanks(decodeCp1250(kept));
}

// One pass of writing a value and reading it back: its blanks trimmed, its
// empty lines after the first dropped, its lines joined by CR LF. False, and
// the value untouched, when it holds no empty line.
bool dropEmptyLinesOnce(QString& value)
{
    if (!value.contains(u'\n'))
        return false;
    const QList<QStringView> pieces = QStringView(value).split(u'\n');
    // A line before a line feed loses the CR of its line end.
    const auto line = [&pieces](qsizetype i) {
        QStringView l = pieces[i];
        if (i + 1 < pieces.size() && l.endsWith(u'\r'))
            l.chop(1);
        return l;
    };
    bool any = false;
    for (qsizetype i = 1; i < pieces.size() && !any; ++i)
        any = line(i).isEmpty();
    if (!any)
        return false;
    QString kept;
    kept.reserve(value.size());
    kept += line(0);
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        if (line(i).isEmpty())
            continue;
        kept += QStringLiteral("\r\n");
        kept += line(i);
    }
    value = trimBlanks(kept);
    return true;
}

// Drops the empty lines of a (trimmed) value after its first, as writing
// the database file and reading it back drops them: the value becomes what
// the file gives back. Trimming can leave a last line of blanks empty, so
// the passes go on until none is left. False when the value held none.
bool dropEmptyLines(QString& value)
{
    bool dropped = false;
    while (dropEmptyLinesOnce(value))
        dropped = true;
    return dropped;
}

// Renames from to to unless to exists: an existing file is never replaced.
// False with the reason, and exists set, when it failed.
bool renameKeepingExisting(const QString& from, const QString& to, QString* reason, bool* exists)
{
    *exists = false;
    if (::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                    RENAME_NOREPLACE)
        == 0)
        return true;
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        // A file system without that kind of rename: a link fails as well
        // when the name is taken.
        if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0) {
            if (::unlink(QFile::encodeName(from).constData()) == 0)
                return true;
            err = errno;
            ::unlink(QFile::encodeName(to).constData());
        } else {
            err = errno;
        }
    }
    *exists = err == EEXIST;
    *reason = QString::fromLocal8Bit(std::strerror(err));
    return false;
}

// Free names tried for a converted file: "*_2.da$" up to "*_999.da$".
constexpr int kMaxRenameTries = 999;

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

PersonRecord readOldPersonRecord(QByteArrayView record, bool* keptAfterZero)
{
    bool kept = false;
    PersonRecord r;
    r.Name = fieldOf(record, kOldName, kept);
    r.BirthDate = fieldOf(record, kOldBirthDate, kept);
    r.DeathDate = fieldOf(record, kOldDeathDate, kept);
    r.Activity = fieldOf(record, kOldActivity, kept);
    r.Text = fieldOf(record, kOldText, kept);
    r.PhotoFile = fieldOf(record, kOldPhotoFile, kept);
    r.Sex = fieldOf(record, kOldSex, kept);
    if (keptAfterZero)
        *keptAfterZero = kept;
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
    for (int i = 0; i < c.read; ++i) {
        bool keptAfterZero = false;
        persons << readOldPersonRecord(bytes.sliced(qsizetype(i) * kOldRecordBytes, kOldRecordBytes), &keptAfterZero);
        c.textsWithZeroBytes += keptAfterZero;
    }

    // The same guard as every writer: nothing the file cannot hold is written.
    for (int i = 0; i < c.read; ++i) {
        const PersonRecord& p = persons[i];
        if (const std::optional<UnwritableValue> bad = findUnwritableValue(p)) {
            c.problem = QStringLiteral("%1. záznam: ").arg(i + 1) + unwritableValueText(*bad, p.Name);
            return c;
        }
    }
    // Empty lines inside a value go as the file would lose them; the user
    // is told how many persons lost some.
    for (PersonRecord& p : persons) {
        bool dropped = false;
        for (QString* value : {&p.Name, &p.Activity, &p.BirthDate, &p.DeathDate, &p.PhotoFile})
            dropped = dropEmptyLines(*value) || dropped;
        if (QString text = p.Text; dropEmptyLines(text)) {
            p.Text = text;
            dropped = true;
        }
        c.textsWithEmptyLines += dropped;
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

QString convertedOldName(const QString& oldPath, int k)
{
    const QFileInfo info(oldPath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("_%1.da$").arg(k));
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

QString emptyOldFileQuestion(const QString& oldPath, const QString& targetPath, std::optional<int> persons)
{
    const QString held = persons
        ? QStringLiteral(", kdežto databáze ") + QFileInfo(targetPath).fileName() + QStringLiteral(" obsahuje ")
            + czechCount(*persons, QStringLiteral("osobu"), QStringLiteral("osoby"), QStringLiteral("osob"))
        : QStringLiteral(", a databázi ") + QFileInfo(targetPath).fileName()
            + QStringLiteral(" nejde přečíst, takže nelze zjistit, kolik osob obsahuje");
    return QStringLiteral("Starší soubor ") + QFileInfo(oldPath).fileName() + QStringLiteral(" neobsahuje žádnou osobu")
        + held + QStringLiteral(".\nMám ji přesto nahradit prázdnou databází?");
}

bool convertOldData(DatabaseSession& session, Dialogs& dialogs, const QString& oldPath, const QString& targetPath)
{
    const auto tell = [&dialogs](const QString& text) { dialogs.message(text, MsgButtons::Ok, MsgIcon::Exclamation); };
    const OldConversion c = convertOldFile(oldPath);
    if (!c.problem.isEmpty()) {
        tell(QStringLiteral("Soubor ") + shown(oldPath) + QStringLiteral(" nejde převést: ") + c.problem
             + QStringLiteral(".\nŽádný soubor se nezměnil."));
        return false;
    }
    // The database file is held from the look at it to its write.
    if (!session.holdFile(targetPath))
        return false;
    const auto letGo = qScopeGuard([&session, &targetPath] { session.releaseFile(targetPath); });
    // An older file without persons empties a database that holds some (or
    // that cannot be read) only when the user says so; No leaves both files
    // as they were.
    if (c.persons.isEmpty()) {
        const std::optional<int> held = personCountOf(targetPath);
        if ((!held || *held > 0)
            && dialogs.message(emptyOldFileQuestion(oldPath, targetPath, held), MsgButtons::YesNo, MsgIcon::Exclamation,
                               {}, MsgAnswer::No)
                != MsgAnswer::Yes)
            return false;
    }
    // The database file first; the older file keeps its name until the new
    // one is complete. Its history records the conversion as one step.
    if (DatabaseJournal* journal = session.journal())
        journal->expectWrite(
            targetPath, StepKind::Conversion,
            QStringLiteral("Převod ze souboru ") + QFileInfo(oldPath).fileName() + QStringLiteral(" (")
                + czechCount(c.persons.size(), QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob"))
                + u')');
    if (!session.writePersons(targetPath, c.persons.constData(), static_cast<int>(c.persons.size())))
        return false;
    // An older "*.da$" (from an earlier conversion) stays: the file gets the
    // first free name.
    QString renamed = convertedOldName(oldPath);
    QString reason;
    bool taken = false;
    bool retired = renameKeepingExisting(oldPath, renamed, &reason, &taken);
    for (int k = 2; !retired && taken && k <= kMaxRenameTries; ++k) {
        renamed = convertedOldName(oldPath, k);
        retired = renameKeepingExisting(oldPath, renamed, &reason, &taken);
    }
    const QString usualName = QFileInfo(convertedOldName(oldPath)).fileName();
    const QString oldName = QFileInfo(oldPath).fileName();
    QStringList notes;
    if (!retired)
        notes << QStringLiteral("Soubor ") + oldName + QStringLiteral(" se ale nepodařilo přejmenovat na ") + usualName
                + QStringLiteral(" (") + reason + QStringLiteral("), příkaz převodu ho proto nabídne znovu.");
    else if (QFileInfo(renamed).fileName() != usualName)
        notes << QStringLiteral("Soubor ") + usualName
                + QStringLiteral(" z dřívějšího převodu zůstal, jak byl, a převedený soubor ") + oldName
                + QStringLiteral(" se proto přejmenoval na ") + QFileInfo(renamed).fileName() + u'.';
    if (c.textsWithEmptyLines > 0)
        notes << QStringLiteral("U ")
                + czechCount(c.textsWithEmptyLines, QStringLiteral("osoby"), QStringLiteral("osob"),
                             QStringLiteral("osob"))
                + QStringLiteral(" převod vypustil z údajů prázdné řádky, které databázový soubor neuchová.");
    if (c.textsWithZeroBytes > 0)
        notes << QStringLiteral("U ")
                + czechCount(c.textsWithZeroBytes, QStringLiteral("osoby"), QStringLiteral("osob"),
                             QStringLiteral("osob"))
                + QStringLiteral(" převod vypustil z údajů nulové bajty a zachoval text, který za nimi následoval.");
    if (!notes.isEmpty())
        dialogs.message(QStringLiteral("Databáze ") + shown(targetPath) + QStringLiteral(" byla převedena ze souboru ")
                            + shown(oldPath) + QStringLiteral(".\n") + notes.join(u'\n'),
                        MsgButtons::Ok, retired ? MsgIcon::Information : MsgIcon::Exclamation);
    return true;
}

void convertOlderVersions(DatabaseSession& session, const ProgramFolder& folder, Dialogs& dialogs)
{
    const bool csrOld = QFile::exists(folder.oldVersionPath(PersonDatabase::csr));
    const bool svetOld = QFile::exists(folder.oldVersionPath(PersonDatabase::svet));
    if (!csrOld && !svetOld)
        return;
    // The active database is loaded again at the end: its unsaved changes
    // are settled first, and Cancel leaves everything as it was.
    if (!session.settleUnsavedChanges())
        return;

    struct Step {
        PersonDatabase db;
        bool old;
        QString question;
        QString title;
    };
    const QString recommend =
        QStringLiteral("Doporučuji nejprve uložit originální databázi. Mám pokračovat v přepisu?");
    const Step steps[] = {
        {PersonDatabase::csr, csrOld,
         QStringLiteral("Pozor. Chcete přepsat originál databází Česka a Slovenska (csr230.dat) svou vlastni, ze "
                        "starší verze programu. ")
             + u'\n' + recommend,
         QStringLiteral("Databáze Česka a Slovenska ")},
        {PersonDatabase::svet, svetOld,
         QStringLiteral("Pozor. Chcete přepsat originál databází svět (svet230.dat) svou vlastni, ze starší verze "
                        "programu. ")
             + u'\n' + recommend,
         QStringLiteral("Databáze svět")},
    };
    for (const Step& step : steps) {
        if (!step.old)
            continue;
        const QString oldPath = folder.oldVersionPath(step.db);
        const QString target = folder.databasePath(step.db);
        // Without a current file there is nothing to overwrite: the older
        // file becomes the database without the question (a folder that
        // holds only the older version's files).
        if (!QFile::exists(target)) {
            convertOldData(session, dialogs, oldPath, target);
            continue;
        }
        const MsgAnswer a =
            dialogs.message(step.question, MsgButtons::YesNo, MsgIcon::Critical, step.title, MsgAnswer::No);
        if (a == MsgAnswer::Yes)
            convertOldData(session, dialogs, oldPath, target);
    }
    session.reloadActive();
}
