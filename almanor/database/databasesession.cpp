#include "almanor/database/databasesession.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include "almanor/database/databasejournal.h"
#include "almanor/database/historystep.h"
#include "almanor/database/persontable.h"
#include "almanor/database/progress.h"
#include "common/filewritelock.h"
#include "common/personfile.h"
#include "common/personfilereader.h"
#include "common/recordrules.h"
#include "common/textutil.h"

namespace {

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// "1 osobu", "3 osoby", "5 osob".
QString personsWord(int n)
{
    return czechCount(n, QStringLiteral("osobu"), QStringLiteral("osoby"), QStringLiteral("osob"));
}

} // namespace

DatabaseSession::DatabaseSession(const ProgramFolder& folder, PersonTable& table, Dialogs& dialogs, Progress& progress,
                                 QObject* parent)
    : QObject(parent)
    , m_folder(folder)
    , m_table(table)
    , m_dialogs(dialogs)
    , m_progress(progress)
{
    setObjectName(QStringLiteral("DatabaseSession"));
    setActiveDatabase(PersonDatabase::csr);
}

DatabaseSession::~DatabaseSession() = default;

void DatabaseSession::setActiveDatabase(PersonDatabase db)
{
    m_active = db;
    m_activeFilePath = m_folder.databasePath(db);
}

void DatabaseSession::setCanSave(bool on)
{
    on = on && !saveRefused();
    m_canSave = on;
    Q_EMIT canSaveChanged(on);
}

void DatabaseSession::setCanBackUp(bool on)
{
    m_canBackUp = on;
    Q_EMIT canBackUpChanged(on);
}

bool DatabaseSession::backupExists() const
{
    return QFile::exists(m_folder.backupPath(m_active));
}

bool DatabaseSession::newsFileExists() const
{
    return QFile::exists(m_folder.newsFilePath());
}

bool DatabaseSession::oldVersionExists() const
{
    return QFile::exists(m_folder.oldVersionPath(PersonDatabase::csr))
        || QFile::exists(m_folder.oldVersionPath(PersonDatabase::svet));
}

bool DatabaseSession::loadStart(PersonDatabase db)
{
    setActiveDatabase(db);
    const bool loaded = load(m_activeFilePath);
    m_activeLoaded = loaded;
    return loaded;
}

void DatabaseSession::loadActive()
{
    // The other database's persons must never stay in memory under this
    // database's file name.
    m_activeLoaded = load(m_activeFilePath);
    if (!m_activeLoaded)
        emptyTable();
}

bool DatabaseSession::switchToHolding(PersonDatabase db)
{
    if (!settleUnsavedChanges())
        return false;
    if (!holdFile(m_folder.databasePath(db)))
        return false;
    return switchTo(db);
}

bool DatabaseSession::switchTo(PersonDatabase db)
{
    if (!settleUnsavedChanges())
        return false;
    setActiveDatabase(db);
    setCanSave(false);
    Q_EMIT switching(db);
    loadActive();
    Q_EMIT switched(db);
    return true;
}

void DatabaseSession::reloadActive()
{
    const PersonDatabase db = m_active;
    m_unsaved = false;
    setActiveDatabase(db);
    setCanSave(false);
    Q_EMIT switching(db);
    loadActive();
    Q_EMIT switched(db);
}

bool DatabaseSession::settleBeforeClose(const std::function<void(bool)>& busyPointer)
{
    if (!m_unsaved)
        return true;
    switch (askSaveChanges()) {
    case MsgAnswer::Yes: {
        if (busyPointer)
            busyPointer(true);
        const bool saved = save();
        if (busyPointer)
            busyPointer(false);
        return saved;
    }
    case MsgAnswer::No: return true; // the changes go with the program
    default: return false;
    }
}

void DatabaseSession::emptyTable()
{
    m_table.clear();
}

// ---------------------------------------------------------------- moving the table

bool DatabaseSession::load(const QString& path)
{
    setCanBackUp(false);
    const bool active = path == m_activeFilePath;
    // The history of the active database follows what the table now stands
    // for: the file read, or nothing when it could not be.
    FileStamp loaded;
    const auto tellJournal = qScopeGuard([&] {
        if (active && m_journal)
            m_journal->databaseLoaded(path, loaded);
    });
    if (!QFileInfo::exists(path)) {
        if (active)
            m_activeFileStamp = FileStamp(); // a file that appears later was written by someone else
        m_dialogs.message(
            QStringLiteral("Databaze ") + shownPath(path)
                + QStringLiteral(" není v adresáři programu. Nejde ji načíst. Použijte prosím, záložní soubor"),
            MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    const auto refuse = [&](const QString& text) {
        // The table does not stand for this file: nothing may be saved over it.
        if (active)
            m_refusedLoadPath = path;
        m_dialogs.message(text, MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return refuse(QStringLiteral("Databázi ") + shownPath(path) + QStringLiteral(" nejde přečíst (")
                      + file.errorString() + QStringLiteral("). Databáze nebyla načtena."));
    // The stamp of the very file opened, taken before reading: a file
    // renamed into place meanwhile or a change during the read makes the
    // next save ask.
    const FileStamp stamp = fileStampOf(file);
    // The file is read in pieces through one small buffer, straight into
    // the table: it is never held whole beside it. A file that another
    // program shortens or lengthens in the meantime is read as it then is
    // (a shortened one is reported as damaged).
    const QString unreadable = QStringLiteral("Databázi ") + shownPath(path) + QStringLiteral(" nejde přečíst (");
    // The first piece: line 1 at least, which says how many persons follow.
    std::optional<PersonFileReader::Opening> opening = PersonFileReader::readOpening(file);
    if (!opening)
        return refuse(unreadable + file.errorString() + QStringLiteral("). Databáze nebyla načtena."));
    const int announced = opening->announced;
    if (announced > kMaxPersons)
        return refuse(QStringLiteral("Databáze ") + shownPath(path) + QStringLiteral(" ohlašuje ")
                      + QString::number(announced)
                      + QStringLiteral(" osob, program jich pojme nejvýše 32 762. Databáze nebyla načtena."));

    // The new persons are read into the records of the old ones: their
    // strings take the new values in place once nothing else shares them
    // (the search engine lets go of its copy, the sort keys go), so a reload
    // hardly allocates or frees.
    PersonFileReader reader([this](int pos) { m_progress.move(pos); }, kMaxPersons, m_table.takeRecords());
    m_progress.start(announced + 1);
    const bool whole = reader.readDevice(file, std::move(opening->bytes));
    PersonFileContent content = reader.finish();
    m_progress.finish();
    if (!whole) {
        // The old persons went into the reading: the table is empty now and
        // stands for no file, so nothing may be saved over the active one.
        const QString error = file.errorString();
        m_table.clear();
        m_refusedLoadPath = m_activeFilePath;
        m_loadedDamage.reset();
        m_dialogs.message(unreadable + error + QStringLiteral("). Databáze nebyla načtena."), MsgButtons::Ok,
                          MsgIcon::Exclamation);
        return false;
    }
    file.close();

    const int count = static_cast<int>(content.persons.size());
    const PersonFileDamage damage = content.damage;
    const int announcedInFile = content.announced;
    m_progress.finish();

    setCanBackUp(true);
    if (active) {
        m_activeFileStamp = stamp;
        m_refusedLoadPath.clear();
        loaded = stamp;
    }
    m_loadedDamage.reset();
    m_table.load(std::move(content));

    if (damage.any()) {
        m_loadedDamage = LoadedDamage{path, announcedInFile, count};
        QString text = QStringLiteral("Databáze ") + shownPath(path) + QStringLiteral(" je poškozená:");
        for (const QString& line : damage.describe(announcedInFile, count))
            text += QStringLiteral("\n– ") + line + u'.';
        text += u'\n'
            + czechPlural(count, QStringLiteral("Načtena byla "), QStringLiteral("Načteny byly "),
                          QStringLiteral("Načteno bylo "))
            + czechCount(count, QStringLiteral("osoba"), QStringLiteral("osoby"), QStringLiteral("osob"))
            + QStringLiteral(". Před prvním uložením se program zeptá, zda má soubor přepsat.");
        m_dialogs.message(text, MsgButtons::Ok, MsgIcon::Exclamation);
    }
    return true;
}

bool DatabaseSession::writeFile(const QString& path)
{
    return writePersons(path, m_table.records().constData(), m_table.count());
}

bool DatabaseSession::writePersons(const QString& path, const PersonRecord* first, int count)
{
    // Encoded and written piece by piece: the file is never held whole in
    // memory. A value the file cannot hold stops the writing; the temporary
    // file goes, the database file is not touched.
    int unwritable = -1;
    const SafeWriteProducer produce = [first, count, &unwritable](const SafeWriteSink& write) {
        return writePersonFile(first, count, write, 1024 * 1024, &unwritable);
    };
    const FileWriteLock* held = heldLockOf(path);
    std::unique_ptr<FileWriteLock> own;
    if (m_journal && !held) {
        // The history is written with the file's lock held, from the look at
        // the file to its rename.
        own = std::make_unique<FileWriteLock>(path);
        if (!own->acquire()) {
            m_journal->afterReplace(path, false); // nothing written, nothing expected any more
            m_dialogs.message(fileBusyRefusal(path, own->holder()), MsgButtons::Ok, MsgIcon::Exclamation);
            return false;
        }
        held = own.get();
    }
    bool journalRefused = false;
    const SafeWriteWitness witness = [&](const FileStamp& written) {
        journalRefused = !m_journal->beforeReplace(path, fileStampOf(path), written, first, count);
        return !journalRefused;
    };
    const SafeWriteResult result = !held ? writeFileSafely(path, produce)
        : m_journal                      ? writeFileSafely(*held, produce, witness)
                                         : writeFileSafely(*held, produce);
    if (m_journal)
        m_journal->afterReplace(path, bool(result));
    if (journalRefused)
        return false; // the history told the user why
    if (unwritable >= 0) {
        std::optional<UnwritableValue> bad = findUnwritableValue(first[unwritable]);
        const QString what = bad ? unwritableValueText(*bad, first[unwritable].Name) : QString();
        m_dialogs.message(QStringLiteral("Soubor ") + shownPath(path) + QStringLiteral(" nejde uložit: ") + what
                              + QStringLiteral(".\nOpravte prosím tento údaj. Původní soubor zůstal beze změny."),
                          MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (!result) {
        m_dialogs.message(safeWriteMessage(path, result), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    return true;
}

// The questions and refusals before the active database file is replaced.
bool DatabaseSession::mayReplaceActiveFile()
{
    const QString path = m_activeFilePath;
    const FileStamp now = fileStampOf(path);
    if (saveRefused() && now.exists) {
        m_dialogs.message(QStringLiteral("Databáze ") + shownPath(path)
                              + QStringLiteral(" nebyla načtena, a proto ji program neuloží: uložením by se přepsal "
                                               "soubor, který se nepodařilo přečíst.\nZměny zůstávají jen v paměti."),
                          MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    if (m_loadedDamage) {
        const LoadedDamage& d = *m_loadedDamage;
        const QString source = d.path == path
            ? QStringLiteral("Soubor ohlašoval ")
            : QStringLiteral("Soubor ") + shownPath(d.path) + QStringLiteral(", ze kterého byla načtena, ohlašoval ");
        const MsgAnswer a = m_dialogs.message(
            QStringLiteral("Databáze ") + shownPath(path) + QStringLiteral(" byla při načtení poškozená. ") + source
                + personsWord(d.announced) + QStringLiteral(", uloží se ") + personsWord(m_table.count())
                + QStringLiteral(".\nMám databázi přesto uložit a soubor přepsat?"),
            MsgButtons::YesNo, MsgIcon::Exclamation, QString(), MsgAnswer::No);
        if (a != MsgAnswer::Yes)
            return false;
    }
    if (now.exists && now != m_activeFileStamp) {
        const MsgAnswer a = m_dialogs.message(
            QStringLiteral("Soubor ") + shownPath(path)
                + QStringLiteral(" byl mezitím změněn jiným programem.\nMám jej přesto přepsat? Změny, které v něm "
                                 "provedl jiný program, se tím ztratí."),
            MsgButtons::YesNo, MsgIcon::Exclamation, QString(), MsgAnswer::No);
        if (a != MsgAnswer::Yes)
            return false;
    }
    return true;
}

const FileWriteLock* DatabaseSession::heldLockOf(const QString& path) const
{
    for (const auto& lock : m_heldLocks)
        if (lock->targetPath() == path)
            return lock.get();
    return nullptr;
}

bool DatabaseSession::holdFile(const QString& path)
{
    if (heldLockOf(path))
        return true;
    auto lock = std::make_unique<FileWriteLock>(path);
    if (!lock->acquire()) {
        m_dialogs.message(fileBusyRefusal(path, lock->holder()), MsgButtons::Ok, MsgIcon::Exclamation);
        return false;
    }
    m_heldLocks.push_back(std::move(lock));
    return true;
}

void DatabaseSession::releaseFile(const QString& path)
{
    std::erase_if(m_heldLocks, [&path](const auto& lock) { return lock->targetPath() == path; });
}

bool DatabaseSession::holdActiveFile()
{
    return holdFile(m_activeFilePath);
}

void DatabaseSession::releaseActiveFile()
{
    releaseFile(m_activeFilePath);
}

bool DatabaseSession::save()
{
    // The file's lock is held from the look at the file to the rename: no
    // other writer can change it between the questions and the write.
    const QString path = m_activeFilePath;
    const bool holding = heldLockOf(path) != nullptr;
    if (!holding && !holdFile(path))
        return false;
    const auto letGo = qScopeGuard([this, holding, &path] {
        if (!holding)
            releaseFile(path);
    });
    if (!mayReplaceActiveFile())
        return false; // the save commands stay as they are, the changes stay marked
    if (!writeFile(m_activeFilePath))
        return false;
    m_activeFileStamp = fileStampOf(m_activeFilePath);
    m_loadedDamage.reset();
    setCanSave(false);
    m_unsaved = false;
    Q_EMIT saved();
    return true;
}

bool DatabaseSession::saveBackup()
{
    const QString name = m_active == PersonDatabase::csr ? QStringLiteral("csr230.bak") : QStringLiteral("svet230.bak");
    const MsgAnswer a = m_dialogs.message(QStringLiteral("Záloha bude uložena do souboru ") + name,
                                          MsgButtons::OkCancel, MsgIcon::Information);
    if (a != MsgAnswer::Ok)
        return false;
    const QString path = m_folder.backupPath(m_active);
    // A table read from a damaged file may lack persons: it replaces a
    // backup only when the user says so, knowing what each holds.
    if (m_loadedDamage) {
        const LoadedDamage& d = *m_loadedDamage;
        QString text = QStringLiteral("Databáze ") + shownPath(d.path)
            + QStringLiteral(" byla při načtení poškozená. Soubor ohlašoval ") + personsWord(d.announced)
            + QStringLiteral(", záloha bude obsahovat ") + personsWord(m_table.count());
        const bool replacing = QFileInfo::exists(path);
        if (const std::optional<int> held = personCountOf(path); replacing && held)
            text += QStringLiteral(" a dosavadní záloha ") + name + QStringLiteral(" obsahuje ") + personsWord(*held);
        else if (replacing)
            text += QStringLiteral(" a dosavadní zálohu ") + name + QStringLiteral(" nejde přečíst");
        text += replacing ? QStringLiteral(".\nMám zálohu přesto uložit a dosavadní zálohu přepsat?")
                          : QStringLiteral(".\nMám zálohu přesto uložit?");
        if (m_dialogs.message(text, MsgButtons::YesNo, MsgIcon::Exclamation, QString(), MsgAnswer::No)
            != MsgAnswer::Yes)
            return false;
    }
    return writeFile(path);
}

bool DatabaseSession::restoreBackup()
{
    if (!settleUnsavedChanges())
        return false;

    const QString path = m_folder.backupPath(m_active);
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
    const MsgAnswer a = m_dialogs.message(QStringLiteral("Chcete nahrát záložní soubor?") + u'\n' + u'\n'
                                              + QStringLiteral("datum vzniku:   ") + when + u'\n'
                                              + QStringLiteral("počet položek:  ") + QString::number(count),
                                          MsgButtons::YesNo, MsgIcon::Information, QString(), MsgAnswer::No);
    if (a != MsgAnswer::Yes)
        return false;
    // One step of the history: the table before and after the restore.
    HistoryStep step(m_journal, StepKind::BackupRestore,
                     QStringLiteral("Obnova ze zálohy ") + QFileInfo(path).fileName());
    if (!load(path)) { // builds the letter index of the restored table
        step.withdraw();
        return false;
    }
    // The restored table now stands for the active database: the next save
    // writes it there, also over a file whose own load was refused.
    m_refusedLoadPath.clear();
    markChanged();
    step.end();
    tellMissingPhotos(path);
    return true;
}

// A backup holds no photos: persons whose photo file is gone from Pictures
// come back without it, and the user is told how many.
void DatabaseSession::tellMissingPhotos(const QString& backupPath)
{
    int missing = 0;
    int first = 0;
    for (int i = 1; i <= m_table.count(); ++i) {
        const PersonRecord& p = m_table.at(i);
        if (!p.hasPhoto())
            continue;
        const std::optional<QString> photo = safePhotoPath(m_folder.picturesFolder(), p.PhotoFile);
        if (photo && QFileInfo::exists(*photo))
            continue;
        if (missing++ == 0)
            first = i;
    }
    if (missing == 0)
        return;
    const PersonRecord& example = m_table.at(first);
    m_dialogs.message(QStringLiteral("Záloha ") + QFileInfo(backupPath).fileName()
                          + QStringLiteral(" byla načtena, ale u ") + QString::number(missing)
                          + (missing == 1 ? QStringLiteral(" osoby") : QStringLiteral(" osob"))
                          + QStringLiteral(" chybí ve složce Pictures soubor fotografie (")
                          + (missing == 1 ? QString() : QStringLiteral("například ")) + QStringLiteral("„")
                          + trimBlanks(example.Name) + QStringLiteral("“: ") + trimBlanks(example.PhotoFile)
                          + QStringLiteral(").\nZáloha obsahuje jen údaje osob, ne jejich fotografie, a proto je "
                                           "nevrátí. ")
                          + (missing == 1 ? QStringLiteral("Tato osoba se ukáže bez fotografie.")
                                          : QStringLiteral("Tyto osoby se ukážou bez fotografie.")),
                      MsgButtons::Ok, MsgIcon::Information);
}

void DatabaseSession::markChanged()
{
    m_unsaved = true;
    setCanSave(true);
}

MsgAnswer DatabaseSession::askSaveChanges()
{
    return m_dialogs.message(QStringLiteral("Obsah databáze byl změněn. ") + u'\n' + QStringLiteral("Mám ji uložit ?"),
                             MsgButtons::YesNoCancel, MsgIcon::Exclamation, QStringLiteral("Konec programu"));
}

bool DatabaseSession::settleUnsavedChanges()
{
    if (!m_unsaved)
        return true;
    switch (askSaveChanges()) {
    case MsgAnswer::Yes: return save();
    case MsgAnswer::No:
        m_unsaved = false;
        if (m_journal)
            m_journal->changesDropped();
        return true;
    default: return false;
    }
}
