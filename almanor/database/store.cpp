#include "database/store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/personfile.h"
#include "common/safefile.h"
#include "common/textutil.h"
#include "database/appstate.h"
#include "database/collation.h"

namespace {

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

bool LoadDatabase(AppState& s, const QString& path)
{
    s.setBackupCommandEnabled(false);
    const bool active = path == s.ActiveFilePath;
    if (!QFileInfo::exists(path)) {
        if (active)
            s.activeFileStamp = FileStamp(); // a file that appears later was written by someone else
        s.dialogs.message(
            QStringLiteral("Databaze ") + shownPath(path)
                + QStringLiteral(" není v adresáři programu. Nejde ji načíst. Použijte prosím, záložní soubor"),
            MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    const auto refuse = [&](const QString& text) {
        // The table does not stand for this file: nothing may be saved over it.
        if (active)
            s.refusedLoadPath = path;
        s.dialogs.message(text, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return refuse(QStringLiteral("Databázi ") + shownPath(path) + QStringLiteral(" nejde přečíst (")
                      + file.errorString() + QStringLiteral("). Databáze nebyla načtena."));
    // The stamp is taken before reading: a change during the read makes the
    // next save ask.
    const FileStamp stamp = fileStampOf(path);
    // Read whole into one buffer. A file that another program shortens in
    // the meantime simply ends early and is reported as damaged.
    const QString unreadable = QStringLiteral("Databázi ") + shownPath(path) + QStringLiteral(" nejde přečíst (");
    QByteArray bytes(file.size(), Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            return refuse(unreadable + file.errorString() + QStringLiteral("). Databáze nebyla načtena."));
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    if (got == file.size() && !file.atEnd())
        bytes += file.readAll(); // it grew meanwhile
    file.close();

    const qsizetype firstEnd = bytes.indexOf('\n');
    const int announced =
        readAnnouncedCount(firstEnd < 0 ? QByteArrayView(bytes) : QByteArrayView(bytes).first(firstEnd));
    if (announced > kMaxPersons)
        return refuse(QStringLiteral("Databáze ") + shownPath(path) + QStringLiteral(" ohlašuje ")
                      + QString::number(announced)
                      + QStringLiteral(" osob, program jich pojme nejvýše 32 762. Databáze nebyla načtena."));

    // Nothing can fail from here on. The new persons are read into the
    // records of the old ones: their strings take the new values in place
    // once nothing else shares them (the search engine lets go of its copy,
    // the sort keys go), so a reload hardly allocates or frees.
    QList<PersonRecord> old = s.table.takeRecords();
    Q_EMIT s.progressStarted(announced + 1);
    PersonFileContent content = readPersonFile(
        bytes, [&s](int pos) { Q_EMIT s.progressMoved(pos); }, kMaxPersons, std::move(old));
    bytes = QByteArray();

    const int count = static_cast<int>(content.persons.size());
    const PersonFileDamage damage = content.damage;
    const int announcedInFile = content.announced;
    Q_EMIT s.progressFinished();

    s.setBackupCommandEnabled(true);
    if (active) {
        s.activeFileStamp = stamp;
        s.refusedLoadPath.clear();
    }
    s.loadedDamage.reset();
    s.table.load(std::move(content));

    if (damage.any()) {
        s.loadedDamage = AppState::LoadedDamage{path, announcedInFile, count};
        QString text = QStringLiteral("Databáze ") + shownPath(path) + QStringLiteral(" je poškozená:");
        for (const QString& line : damage.describe(announcedInFile, count))
            text += QStringLiteral("\n– ") + line + u'.';
        text += u'\n'
            + czechPlural(count, QStringLiteral("Načtena byla "), QStringLiteral("Načteny byly "),
                          QStringLiteral("Načteno bylo "))
            + czechCount(count, QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob"))
            + QStringLiteral(". Před prvním uložením se program zeptá, zda má soubor přepsat.");
        s.dialogs.message(text, MsgButtons::Ok, MsgIcon::Exclamation);
    }
    return true;
}

bool WriteDatabaseFile(AppState& s, const QString& path)
{
    return WritePersonsFile(s, path, s.table.records().constData(), s.table.count());
}

bool WritePersonsFile(AppState& s, const QString& path, const PersonRecord* first, int count)
{
    // Encoded and written piece by piece: the file is never held whole in
    // memory. A value the file cannot hold stops the writing; the temporary
    // file goes, the database file is not touched.
    int unwritable = -1;
    const SafeWriteResult result = writeFileSafely(
        path,
        [first, count, &unwritable](const SafeWriteSink& write) {
            return writePersonFile(first, count, write, 1024 * 1024, &unwritable);
        },
        s.tempFilePath());
    if (unwritable >= 0) {
        std::optional<UnwritableValue> bad = findUnwritableValue(first[unwritable]);
        const QString what = bad ? unwritableValueText(*bad, first[unwritable].Name) : QString();
        s.dialogs.message(QStringLiteral("Soubor ") + shownPath(path) + QStringLiteral(" nejde uložit: ") + what
                              + QStringLiteral(".\nOpravte prosím tento údaj. Původní soubor zůstal beze změny."),
                          MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!result) {
        s.dialogs.message(safeWriteMessage(path, result), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

namespace {

// The questions and refusals before the active database file is replaced.
bool mayReplaceActiveFile(AppState& s)
{
    const QString path = s.ActiveFilePath;
    const FileStamp now = fileStampOf(path);
    if (s.saveRefused() && now.exists) {
        s.dialogs.message(QStringLiteral("Databáze ") + shownPath(path)
                              + QStringLiteral(" nebyla načtena, a proto ji program neuloží: uložením by se přepsal "
                                               "soubor, který se nepodařilo přečíst.\nZměny zůstávají jen v paměti."),
                          MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (s.loadedDamage) {
        const AppState::LoadedDamage& d = *s.loadedDamage;
        const auto persons = [](int n) {
            return czechCount(n, QStringLiteral("osobu"), QStringLiteral("osoby"), QStringLiteral("osob"));
        };
        const int written = s.table.count();
        const QString source = d.path == path
            ? QStringLiteral("Soubor ohlašoval ")
            : QStringLiteral("Soubor ") + shownPath(d.path) + QStringLiteral(", ze kterého byla načtena, ohlašoval ");
        const MsgAnswer a = s.dialogs.message(
            QStringLiteral("Databáze ") + shownPath(path) + QStringLiteral(" byla při načtení poškozená. ") + source
                + persons(d.announced) + QStringLiteral(", uloží se ") + persons(written)
                + QStringLiteral(".\nMám databázi přesto uložit a soubor přepsat?"),
            MsgButtons::YesNo, MsgIcon::Exclamation, QString(), MsgAnswer::No);
        if (a != MsgAnswer::Yes)
            return false;
    }
    if (now.exists && now != s.activeFileStamp) {
        const MsgAnswer a = s.dialogs.message(
            QStringLiteral("Soubor ") + shownPath(path)
                + QStringLiteral(" byl mezitím změněn jiným programem.\nMám jej přesto přepsat? Změny, které v něm "
                                 "provedl jiný program, se tím ztratí."),
            MsgButtons::YesNo, MsgIcon::Exclamation, QString(), MsgAnswer::No);
        if (a != MsgAnswer::Yes)
            return false;
    }
    return true;
}

} // namespace

bool SaveDatabase(AppState& s)
{
    if (!mayReplaceActiveFile(s))
        return false; // the save commands stay as they are, the changes stay marked
    if (!WriteDatabaseFile(s, s.ActiveFilePath))
        return false;
    s.activeFileStamp = fileStampOf(s.ActiveFilePath);
    s.loadedDamage.reset();
    s.setSaveCommandsEnabled(false);
    s.DatabaseChanged = false;
    Q_EMIT s.databaseSaved();
    return true;
}

bool SaveBackup(AppState& s)
{
    const QString name =
        s.ActiveDatabase == PersonDatabase::csr ? QStringLiteral("csr230.bak") : QStringLiteral("svet230.bak");
    const MsgAnswer a = s.dialogs.message(QStringLiteral("Záloha bude uložena do souboru ") + name,
                                          MsgButtons::OkCancel, MsgIcon::Information);
    if (a != MsgAnswer::Ok)
        return false;
    return WriteDatabaseFile(s, s.backupPath());
}

bool RestoreBackup(AppState& s)
{
    if (!SettleUnsavedChanges(s))
        return false;

    const QString path = s.backupPath();
    QString when;
    int count = 0;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        count = readAnnouncedCount(file.readLine(64));
        const QDateTime t = QFileInfo(path).lastModified();
        when = QStringLiteral("%1.%2.%3 %4")
                   .arg(t.date().day())
                   .arg(t.date().month())
                   .arg(t.date().year())
                   .arg(t.time().toString(QStringLiteral("H:mm:ss")));
    }
    const MsgAnswer a = s.dialogs.message(QStringLiteral("Chcete nahrát záložní soubor?") + u'\n' + u'\n'
                                              + QStringLiteral("datum vzniku:   ") + when + u'\n'
                                              + QStringLiteral("počet položek:  ") + QString::number(count),
                                          MsgButtons::YesNo, MsgIcon::Information, QString(), MsgAnswer::No);
    if (a != MsgAnswer::Yes)
        return false;
    if (!LoadDatabase(s, path)) // builds the letter index of the restored table
        return false;
    // The restored table now stands for the active database: the next save
    // writes it there, also over a file whose own load was refused.
    s.refusedLoadPath.clear();
    MarkChanged(s);
    return true;
}

void MarkChanged(AppState& s)
{
    s.DatabaseChanged = true;
    s.setSaveCommandsEnabled(true);
}

MsgAnswer AskSaveChanges(AppState& s)
{
    return s.dialogs.message(QStringLiteral("Obsah databáze byl změněn. ") + u'\n' + QStringLiteral("Mám ji uložit ?"),
                             MsgButtons::YesNoCancel, MsgIcon::Exclamation, QStringLiteral("Konec programu"));
}

bool SettleUnsavedChanges(AppState& s)
{
    if (!s.DatabaseChanged)
        return true;
    switch (AskSaveChanges(s)) {
    case MsgAnswer::Yes: return SaveDatabase(s);
    case MsgAnswer::No: s.DatabaseChanged = false; return true;
    default: return false;
    }
}
