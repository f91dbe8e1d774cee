/*
 * Builds the paths of the program's data files by joining fixed names to the folder given at
 * construction. The path methods go through file(), so the folder is applied in one place; the
 * disk is not touched.
 */
#include "almanor/database/programfolder.h"

#include <QDir>

ProgramFolder::ProgramFolder(QString path)
    : m_path(std::move(path))
{
}

QString ProgramFolder::file(const QString& name) const
{
    // QDir::filePath returns an absolute name unchanged and doesn't check that the file exists.
    return QDir(m_path).filePath(name);
}

QString ProgramFolder::databaseFileName(PersonDatabase db)
{
    return db == PersonDatabase::csr ? QStringLiteral("csr230.dat") : QStringLiteral("svet230.dat");
}

QString ProgramFolder::databasePath(PersonDatabase db) const
{
    // For the folder "/almanor" and svet this gives "/almanor/svet230.dat".
    return file(databaseFileName(db));
}

QString ProgramFolder::backupPath(PersonDatabase db) const
{
    return file(db == PersonDatabase::csr ? QStringLiteral("csr230.bak") : QStringLiteral("svet230.bak"));
}

QString ProgramFolder::picturesFolder() const
{
    return file(QStringLiteral("Pictures"));
}

QString ProgramFolder::dataFolder() const
{
    return file(QStringLiteral("data"));
}

QString ProgramFolder::newsFilePath() const
{
    return file(QStringLiteral("novinky230.dat"));
}

QString ProgramFolder::oldVersionPath(PersonDatabase db) const
{
    return file(db == PersonDatabase::csr ? QStringLiteral("csr204.dat") : QStringLiteral("svet204.dat"));
}

QString ProgramFolder::memoryFilePath() const
{
    return file(QStringLiteral("memory.dat"));
}
