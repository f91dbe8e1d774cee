/*
 * Chooses the folder the program's data live in and fills the user's own folder from the installed
 * data. chooseDataFolder prefers the program's folder; failing that, it creates the user's folder,
 * copies the installed files not yet in the record, then saves the record. dataFolderToRead makes
 * its choice without changing the disk. dataFolderChangeMessage takes a finished DataFolderChoice
 * and explains it, using the list of files copied at this start to say whether the earlier data
 * came along.
 */
#include "common/datafolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

#include <unistd.h>

#include "common/safefile.h"

namespace {

bool writableOnDisk(const QString& folder)
{
    // Asks the system about the permission without creating a test file; a folder that does not
    // exist counts as not writable.
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

const char* const kDatabaseFiles[] = {"csr230.dat", "svet230.dat"};

// True when every database of the source was copied into the folder now.
bool databasesCopiedNow(const DataFolderChoice& choice)
{
    // Stays false when the source holds no database, so that nothing is reported as copied. With
    // both databases in the source and only csr230.dat copied now, the result is false as well.
    bool any = false;
    for (const char* name : kDatabaseFiles) {
        const QString file = QString::fromLatin1(name);
        if (!QFileInfo::exists(QDir(choice.seededFrom).filePath(file)))
            continue;
        if (!choice.seeded.contains(file))
            return false;
        any = true;
    }
    return any;
}

// The data of an installed program: the databases (the older version's
// too), Pictures and data.
QStringList dataFiles(const QString& source)
{
    // The paths are relative to source, so the same string serves as the place in the source, the
    // place in the target and the entry in the record.
    QStringList files;
    const QDir dir(source);
    for (const char* name : {"csr230.dat", "svet230.dat", "csr204.dat", "svet204.dat"})
        if (dir.exists(QString::fromLatin1(name)))
            files << QString::fromLatin1(name);
    for (const char* sub : {"Pictures", "data"}) {
        QDirIterator it(dir.filePath(QString::fromLatin1(sub)), QDir::Files | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files << dir.relativeFilePath(it.next());
    }
    return files;
}

// The installed files the user's folder has been given (relative paths).
QSet<QString> readRecord(const QString& path)
{
    // A missing or unreadable record gives an empty set, as at the first start. Files already in
    // the folder are still kept, because chooseDataFolder checks for them before copying.
    QSet<QString> files;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return files;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(u'#'))
            files.insert(line);
    }
    return files;
}

bool writeRecord(const QString& path, const QSet<QString>& files)
{
    QStringList lines(files.begin(), files.end());
    // A set has no fixed order; sorting gives the same file for the same entries.
    lines.sort();
    QByteArray text = "# Installed files already given to this folder: they are never copied again.\n";
    for (const QString& line : lines)
        text += line.toUtf8() + '\n';
    return bool(writeFileSafely(path, text));
}

QString userDataFolder(const QString& userFolder)
{
    return !userFolder.isEmpty() ? userFolder
                                 : QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                                       .filePath(QStringLiteral("almanor"));
}

// The installed data: beside a read-only executable, else in share/almanor.
QString installedDataFolder(const QString& executableFolder, const QString& installedData)
{
    if (!installedData.isEmpty())
        return installedData;
    // For an executable in /usr/bin without data beside it this gives /usr/share/almanor.
    return holdsProgramData(executableFolder)
        ? executableFolder
        : QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral("../share/almanor")));
}

} // namespace

bool holdsDatabases(const QString& folder)
{
    const QDir dir(folder);
    // One of the two databases is enough.
    return dir.exists(QStringLiteral("csr230.dat")) || dir.exists(QStringLiteral("svet230.dat"));
}

bool holdsProgramData(const QString& folder)
{
    const QDir dir(folder);
    return holdsDatabases(folder) || dir.exists(QStringLiteral("csr204.dat"))
        || dir.exists(QStringLiteral("svet204.dat"));
}

DataFolderChoice chooseDataFolder(const QString& executableFolder, const QString& installedData,
                                  const QString& userFolder, const FolderWritable& writable)
{
    // The reason starts as PortableProgramFolder, which is what the early return below leaves in
    // place.
    DataFolderChoice choice;
    choice.programFolder = executableFolder;
    if (holdsProgramData(executableFolder)) {
        // A function given by the caller replaces the check on disk altogether.
        if (writable ? writable(executableFolder) : writableOnDisk(executableFolder)) {
            choice.folder = executableFolder;
            return choice;
        }
        choice.reason = DataFolderReason::ProgramFolderReadOnly;
    } else {
        choice.reason = DataFolderReason::NoDataInProgramFolder;
    }
    choice.folder = userDataFolder(userFolder);
    const QString source = installedDataFolder(executableFolder, installedData);

    QDir target(choice.folder);
    // Creates the folder with its missing parents, and succeeds when it is already there.
    if (!target.mkpath(QStringLiteral("."))) {
        choice.problem = QStringLiteral("Složku dat %1 nejde vytvořit. Program nemá kam ukládat své soubory.")
                             .arg(QDir::toNativeSeparators(choice.folder));
        return choice;
    }
    target.mkpath(QStringLiteral("Pictures"));
    target.mkpath(QStringLiteral("data"));
    // Without installed data, or when they are the target itself, there is nothing to copy and
    // seededFrom stays empty.
    if (!QFileInfo(source).isDir() || QDir(source) == target)
        return choice;
    // Set before any copying, so it names the source even when this start copies nothing; seeded
    // tells what was copied.
    choice.seededFrom = source;
    // Each installed file is given once: the record names those given, and
    // a file the user already has is never replaced.
    const QString recordPath = target.filePath(QString::fromLatin1(kInstalledDataRecord));
    QSet<QString> given = readRecord(recordPath);
    const qsizetype givenBefore = given.size();
    for (const QString& file : dataFiles(source)) {
        // A file in the record is skipped even when it is gone from the folder: the user has
        // deleted it.
        if (given.contains(file))
            continue;
        const QString to = target.filePath(file);
        // A file already present is not copied but still enters the record below, so deleting it
        // later is respected too.
        if (!QFileInfo::exists(to)) {
            // The folder part of the relative path, "." for a database at the top; subfolders of
            // Pictures and data are created as needed.
            target.mkpath(QFileInfo(file).path());
            if (!QFile::copy(QDir(source).filePath(file), to)) {
                choice.problem = QStringLiteral("Soubor %1 nejde zkopírovat do složky dat %2.")
                                     .arg(file, QDir::toNativeSeparators(choice.folder));
                continue; // tried again at the next start
            }
            // The installed copy is read-only; the user's copy is theirs to change.
            QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
            choice.seeded << file;
        }
        // Reached only when the file was copied or was there already; after a failed copy the
        // continue above keeps it out of the record.
        given.insert(file);
    }
    // Entries are only added to the set, so an equal size means nothing new and the record need
    // not be written.
    if (given.size() != givenBefore && !writeRecord(recordPath, given))
        choice.problem = QStringLiteral("Do složky dat %1 nejde zapsat soubor %2. Ukázková data, která smažete, "
                                        "se při příštím spuštění vrátí.")
                             .arg(QDir::toNativeSeparators(choice.folder), QString::fromLatin1(kInstalledDataRecord));
    return choice;
}

QString dataFolderToRead(const QString& executableFolder, const QString& installedData, const QString& userFolder)
{
    // The order matters: a writable program folder with databases comes first, then the user's
    // folder once it has databases, and the installed data last.
    if (holdsDatabases(executableFolder) && writableOnDisk(executableFolder))
        return executableFolder;
    const QString user = userDataFolder(userFolder);
    if (holdsDatabases(user))
        return user;
    return installedDataFolder(executableFolder, installedData);
}

bool sameFolder(const QString& a, const QString& b)
{
    // An empty path means no folder, so it equals nothing, not even another empty one.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a), second(b);
    // Comparing the cleaned absolute paths also works for folders that do not exist, such as a
    // remembered one that was removed.
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    // The same folder reached by another path (a link).
    const QString canonical = first.canonicalFilePath();
    // The canonical path of something that does not exist is empty; without this check two
    // different missing folders would count as the same.
    return !canonical.isEmpty() && canonical == second.canonicalFilePath();
}

QString dataFolderChangeMessage(const QString& remembered, const DataFolderChoice& choice)
{
    if (remembered.isEmpty() || sameFolder(remembered, choice.folder))
        return {};
    const QString before = QDir::toNativeSeparators(remembered);
    const QString program = QDir::toNativeSeparators(choice.programFolder);
    QString why;
    switch (choice.reason) {
    case DataFolderReason::PortableProgramFolder:
        why = QStringLiteral("Je to složka programu: obsahuje databáze a lze do ní zapisovat, proto se používají "
                             "data v ní.");
        break;
    case DataFolderReason::ProgramFolderReadOnly:
        why = QStringLiteral("Do složky programu %1 nelze zapisovat, proto se používá vaše vlastní složka dat.")
                  .arg(program);
        break;
    case DataFolderReason::NoDataInProgramFolder:
        why = QStringLiteral("Složka programu %1 neobsahuje databáze, proto se používá vaše vlastní složka dat.")
                  .arg(program);
        break;
    }
    // The data came along only if the remembered folder was the source and each of its databases
    // was copied at this start. If the user's folder already had its own csr230.dat, that one was
    // kept, and the message says that the changes stay in the old folder.
    const QString changes = sameFolder(choice.seededFrom, remembered) && databasesCopiedNow(choice)
        ? QStringLiteral("Data ze složky %1 do ní byla právě zkopírována.").arg(before)
        : QStringLiteral("Změny uložené ve složce %1 se zde neukážou, zůstávají uloženy tam.").arg(before);
    // All four texts are put in by one arg call, so a folder name containing something like %2 is
    // not taken for a marker.
    return QStringLiteral(
               "Data se nyní čtou a ukládají ve složce\n%1\n\nPři minulém spuštění to byla složka\n%2\n\n%3 %4")
        .arg(QDir::toNativeSeparators(choice.folder), before, why, changes);
}
