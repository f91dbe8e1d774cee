/*
 * Collects the facts about the database files and the photos, and formats dates and sizes for
 * display. readDatabaseInfo calls readFileInfo once for each fixed file name; nothing is cached,
 * so each call reads the disk again.
 */
#include "almanor/settings/databaseinfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "common/personfile.h"

namespace {

DatabaseFileInfo readFileInfo(const QString& folder, const QString& name)
{
    DatabaseFileInfo out;
    out.fileName = name;
    const QFileInfo fi(QDir(folder).filePath(name));
    if (!fi.isFile())
        return out;
    out.exists = true;
    out.size = fi.size();
    out.modified = fi.lastModified();
    QFile f(fi.filePath());
    // A file that exists but cannot be opened keeps its size and date; only the count stays empty.
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // Without a line end in these bytes, the whole piece goes to readAnnouncedCount.
    QByteArray head = f.read(kCountLineLimit);
    if (const qsizetype end = head.indexOf('\n'); end >= 0)
        head.truncate(end);
    out.persons = readAnnouncedCount(head);
    return out;
}

} // namespace

DatabaseInfo readDatabaseInfo(const QString& folder)
{
    DatabaseInfo info;
    // The order is a contract with the window, which shows file i in the boxes from 3 * i on.
    const char* const names[] = {"csr230.dat", "csr230.bak", "svet230.dat", "svet230.bak"};
    for (size_t i = 0; i < info.files.size(); ++i)
        info.files[i] = readFileInfo(folder, QString::fromLatin1(names[i]));
    const QDir pictures(QDir(folder).filePath(QStringLiteral("Pictures")));
    // Name filters ignore case by default, so "A.JPG" counts too. A missing folder gives 0.
    info.photos = static_cast<int>(pictures.entryList({QStringLiteral("*.jpg")}, QDir::Files).size());
    return info;
}

QString czechDateTime(const QDateTime& time)
{
    return time.toString(QStringLiteral("d. M. yyyy H:mm:ss"));
}

QString czechByteSize(qint64 bytes)
{
    return QLocale(QLocale::Czech, QLocale::CzechRepublic).toString(bytes) + QStringLiteral(" B");
}
