/*
 * Finds photo files by name from a listing of the folder taken at construction and at each rescan.
 * Lookups read only that listing, so a file added later is not found until rescan runs again.
 */
#include "hra/quizphotos.h"

#include <QDir>

#include "common/textutil.h"

bool isSafePhotoName(const QString& photoFile)
{
    const QString name = trimBlanks(photoFile);
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QStringLiteral(".."));
}

PhotoShelf::PhotoShelf(QString picturesFolder)
    : m_folder(std::move(picturesFolder))
{
    rescan();
}

void PhotoShelf::rescan()
{
    m_files.clear();
    m_exact.clear();
    const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Readable | QDir::Hidden);
    m_files.reserve(names.size());
    m_exact.reserve(names.size());
    for (const QString& n : names) {
        m_exact.insert(n);
        m_files.insert(n.toLower(), n);
    }
}

QString PhotoShelf::pathOf(const QString& photoFile) const
{
    if (!isSafePhotoName(photoFile))
        return {};
    const QString name = trimBlanks(photoFile);
    // The exact name goes first: where "A.jpg" and "a.jpg" both exist, the lower-case table holds
    // just one of them.
    if (m_exact.contains(name))
        return QDir(m_folder).filePath(name);
    const auto it = m_files.constFind(name.toLower());
    if (it == m_files.constEnd())
        return {};
    return QDir(m_folder).filePath(*it);
}
