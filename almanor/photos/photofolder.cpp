/*
 * Collects the .jpg names of a folder and sorts them. On Unix it walks the entries itself and
 * calls stat only where the entry's kind leaves the question open; elsewhere QDirIterator filters
 * the files.
 */
#include "almanor/photos/photofolder.h"

#include <QCollator>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <cstring>

#include "almanor/database/czechcollator.h"

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#endif

QStringList photoFolderListing(const QString& folder)
{
    QStringList names;
#ifdef Q_OS_UNIX
    // The folder's entries as the system lists them: the kind of each comes
    // with its name, so a folder of thousands of photos is read without
    // asking for each file's details.
    const QByteArray path = QFile::encodeName(folder);
    DIR* dir = opendir(path.constData());
    if (!dir)
        return names;
    while (const dirent* e = readdir(dir)) {
        const char* name = e->d_name;
        const size_t length = strlen(name);
        // The length is tested first, since name + length - 4 would otherwise point before the
        // name.
        if (length < 4 || name[0] == '.' || strcasecmp(name + length - 4, ".jpg") != 0)
            continue;
        bool file = e->d_type == DT_REG;
        // stat follows a link, so a link to a regular file is listed and a broken one is not.
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            struct stat st { };
            file = stat((path + '/' + name).constData(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (file)
            names.append(QFile::decodeName(name));
    }
    closedir(dir);
#else
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        it.next();
        QString name = it.fileName();
        if (name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive))
            names.append(std::move(name));
    }
#endif
    sortPhotoNames(names);
    return names;
}

void sortPhotoNames(QStringList& names)
{
    const QCollator& collator = czechCollator();
    std::sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        const int c = collator.compare(a, b);
        // Names the collator holds equal are ordered by their characters, so the result does not
        // depend on the order of reading.
        return c != 0 ? c < 0 : a < b;
    });
}

QString photoTitle(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // "a.b.jpg" gives "a.b"; a name with no dot, or only a leading one, stays whole.
    return dot > 0 ? fileName.left(dot) : fileName;
}
