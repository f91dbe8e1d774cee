#include "common/datafolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

bool writable(const QString& folder)
{
    return ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
}

// The data of an installed program: the databases, Pictures and data.
QStringList dataFiles(const QString& source)
{
    QStringList files;
    const QDir dir(source);
    for (const char* name : {"csr230.dat", "svet230.dat"})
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
    return holdsDatabases(executableFolder)
        ? executableFolder
        : QDir::cleanPath(QDir(executableFolder).filePath(QStringLiteral("../share/almanor")));
}

} // namespace

bool holdsDatabases(const QString& folder)
{
    const QDir dir(folder);
    return dir.exists(QStringLiteral("csr230.dat")) || dir.exists(QStringLiteral("svet230.dat"));
}

DataFolderChoice chooseDataFolder(const QString& executableFolder, const QString& installedData,
                                  const QString& userFolder)
{
    DataFolderChoice choice;
    if (holdsDatabases(executableFolder) && writable(executableFolder)) {
        choice.folder = executableFolder;
        return choice;
    }
    choice.folder = userDataFolder(userFolder);
    const QString source = installedDataFolder(executableFolder, installedData);

    QDir target(choice.folder);
    if (!target.mkpath(QStringLiteral("."))) {
        choice.problem = QStringLiteral("Složku dat %1 nejde vytvořit. Program nemá kam ukládat své soubory.")
                             .arg(QDir::toNativeSeparators(choice.folder));
        return choice;
    }
    target.mkpath(QStringLiteral("Pictures"));
    target.mkpath(QStringLiteral("data"));
    if (!QFileInfo(source).isDir() || QDir(source) == target)
        return choice;
    choice.seededFrom = source;
    // Seeding only adds what the user does not have: nothing of theirs is
    // ever replaced.
    for (const QString& file : dataFiles(source)) {
        const QString to = target.filePath(file);
        if (QFileInfo::exists(to))
            continue;
        target.mkpath(QFileInfo(file).path());
        if (!QFile::copy(QDir(source).filePath(file), to)) {
            choice.problem = QStringLiteral("Soubor %1 nejde zkopírovat do složky dat %2.")
                                 .arg(file, QDir::toNativeSeparators(choice.folder));
            continue;
        }
        // The installed copy is read-only; the user's copy is theirs to change.
        QFile::setPermissions(to, QFile::permissions(to) | QFileDevice::WriteOwner);
        choice.seeded << file;
    }
    return choice;
}

QString dataFolderToRead(const QString& executableFolder, const QString& installedData, const QString& userFolder)
{
    if (holdsDatabases(executableFolder) && writable(executableFolder))
        return executableFolder;
    const QString user = userDataFolder(userFolder);
    if (holdsDatabases(user))
        return user;
    return installedDataFolder(executableFolder, installedData);
}
