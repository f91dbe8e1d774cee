#include "common/filewritelock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

FileWriteLock::FileWriteLock(QString targetPath)
    : m_target(std::move(targetPath))
{
}

FileWriteLock::~FileWriteLock()
{
    release();
}

QString FileWriteLock::writerNameOf(const QString& fileName)
{
    constexpr qsizetype kKept = 200; // bytes; the additions take at most 13
    if (QFile::encodeName(fileName).size() <= kKept)
        return fileName;
    QString kept;
    for (const QChar c : fileName) {
        if (QFile::encodeName(kept + c).size() > kKept - 9)
            break;
        kept += c;
    }
    if (!kept.isEmpty() && kept.back().isHighSurrogate())
        kept.chop(1);
    const QByteArray digest = QCryptographicHash::hash(QFile::encodeName(fileName), QCryptographicHash::Sha1);
    return kept + u'~' + QString::fromLatin1(digest.toHex().left(8));
}

QString FileWriteLock::lockPathOf(const QString& targetPath)
{
    const QFileInfo info(targetPath);
    return QDir(info.absolutePath()).filePath(u'.' + writerNameOf(info.fileName()) + QStringLiteral(".lock"));
}

bool FileWriteLock::acquire(std::chrono::milliseconds wait)
{
    if (m_held)
        return true;
    m_holder.clear();
    m_lock = std::make_unique<QLockFile>(lockPathOf(m_target));
    // A lock is taken over only when the program holding it has ended; a
    // slow writer on a slow disk keeps its lock however long it takes.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(static_cast<int>(wait.count()))) {
        m_held = true;
        return true;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        // No lock file can be made here: neither can another writer's
        // temporary file, so nobody else writes this file now.
        m_lock.reset();
        m_held = true;
        return true;
    }
    qint64 pid = 0;
    QString host, application;
    if (m_lock->getLockInfo(&pid, &host, &application))
        m_holder = application;
    m_lock.reset();
    return false;
}

void FileWriteLock::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
    m_held = false;
}

QString fileBusyRefusal(const QString& targetPath, const QString& holder)
{
    return fileBusyMessage(targetPath, holder) + QStringLiteral("\nPůvodní soubor zůstal beze změny.");
}

QString fileBusyMessage(const QString& targetPath, const QString& holder)
{
    const QString who =
        holder.isEmpty() ? QStringLiteral("jiný program") : QStringLiteral("jiný program (%1)").arg(holder);
    return QStringLiteral("Soubor %1 právě ukládá %2.\nZkuste to prosím za chvíli znovu.")
        .arg(QDir::toNativeSeparators(targetPath), who);
}
