/*
 * Replaces a file by way of a temporary one using POSIX calls, and words the failures in Czech.
 * The writeFileSafely overloads all end in writeLocked, which needs a held FileWriteLock and takes
 * the target's path from it; data already in memory becomes a producer of one piece. There the
 * steps run in a fixed order: clear leftovers, create, produce, set permissions, sync, close, ask
 * the witness, rename. The stamps given to the witness and those from fileStampOf are built by the
 * same function, so they can be compared.
 */
#include "common/safefile.h"

#include "common/filewritelock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ECANCELED is also what writeLocked passes in when the producer or the witness gave up without a
// system error. Codes not listed get the C library's text.
QString reasonOf(int err)
{
    switch (err) {
    case ENOSPC: return QStringLiteral("na disku není dost místa");
    case EDQUOT: return QStringLiteral("byla překročena disková kvóta");
    case EACCES:
    case EPERM: return QStringLiteral("chybí oprávnění k zápisu");
    case EROFS: return QStringLiteral("disk je jen pro čtení");
    case ENOENT: return QStringLiteral("složka neexistuje");
    case EIO: return QStringLiteral("chyba vstupu a výstupu");
    case EFBIG: return QStringLiteral("soubor by byl příliš velký");
    case EMFILE:
    case ENFILE: return QStringLiteral("je otevřeno příliš mnoho souborů");
    case ECANCELED: return QStringLiteral("zápis byl přerušen");
    default: return QString::fromLocal8Bit(std::strerror(err));
    }
}

FileStamp stampOfStat(const struct stat& st)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    // Seconds and nanoseconds become one count: 2 s and 5 ns give 2000000005. The cast keeps the
    // product in 64 bits.
    stamp.modified = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stamp.inode = st.st_ino;
    stamp.device = st.st_dev;
    return stamp;
}

// The error code comes by value, so the unlink here cannot overwrite the reason being reported.
// The descriptor must already be closed by the caller.
SafeWriteResult fail(SafeWriteError e, int err, const QByteArray& temp)
{
    if (!temp.isEmpty())
        ::unlink(temp.constData());
    return SafeWriteResult{e, reasonOf(err), QString()};
}

// The temporary files of target: "." + its name + "." + six letters or
// digits + ".tmp", in its folder.
QString temporaryPrefix(const QFileInfo& target)
{
    return u'.' + FileWriteLock::writerNameOf(target.fileName()) + u'.';
}

const QString kTemporarySuffix = QStringLiteral(".tmp");
constexpr int kUniqueLength = 6;

// The exact length keeps targets with similar names apart: for ".a.dat." a name must have 7 + 6 +
// 4 = 17 characters, so ".a.dat.b.k3Xq9a.tmp" with 19, a temporary of "a.dat.b", is refused.
bool isTemporaryOf(const QString& name, const QString& prefix)
{
    if (!name.startsWith(prefix) || !name.endsWith(kTemporarySuffix)
        || name.size() != prefix.size() + kUniqueLength + kTemporarySuffix.size())
        return false;
    // isLetterOrNumber accepts letters of every script; the second test narrows them to ASCII, the
    // only ones createTemporary uses.
    for (qsizetype i = prefix.size(); i < prefix.size() + kUniqueLength; ++i)
        if (!name[i].isLetterOrNumber() || name[i].unicode() > 0x7f)
            return false;
    return true;
}

// Temporary files of the target left by a writer that ended half-way (a
// crash, a kill): whoever holds the target's lock is its only writer, so
// any temporary file of the target found then is nobody's. Links are
// removed as links.
void removeLeftTemporaries(const QFileInfo& target)
{
    const QString prefix = temporaryPrefix(target);
    const QDir dir = target.absoluteDir();
    // Hidden is needed because the names begin with a dot, System so that links leading nowhere
    // are listed too.
    const QStringList names = dir.entryList(QStringList{u'*' + kTemporarySuffix},
                                            QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        if (isTemporaryOf(name, prefix))
            ::unlink(QFile::encodeName(dir.filePath(name)).constData());
}

// A new temporary file beside the target, made exclusively: no other
// writer's file, never through a link. Gives its descriptor (or -1 with
// errno set) and its name.
int createTemporary(const QFileInfo& target, mode_t mode, QByteArray& name)
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const QString prefix = target.absoluteDir().filePath(temporaryPrefix(target));
    // Only a name already taken is worth another try; any other error, such as a full disk,
    // returns at once with its errno.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString unique;
        // The array's size counts the closing zero byte, hence the minus one: bounded(62) gives 0
        // to 61.
        for (int i = 0; i < kUniqueLength; ++i)
            unique += QLatin1Char(letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))]);
        name = QFile::encodeName(prefix + unique + kTemporarySuffix);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

SafeWriteResult writeLocked(const FileWriteLock& lock, const SafeWriteProducer& produce,
                            const SafeWriteWitness& beforeRename = {})
{
    const QString& targetPath = lock.targetPath();
    const QFileInfo targetInfo(targetPath);
    const QByteArray target = QFile::encodeName(targetPath);
    // Must come before createTemporary, whose file would match the same pattern and be deleted.
    if (lock.ownsLockFile())
        removeLeftTemporaries(targetInfo);

    struct stat old { };
    // While replacing, the new file starts readable by its owner alone, so its content is not
    // exposed before fchmod sets the old bits. A new target gets 0666 less the process's umask.
    const bool replacing = ::stat(target.constData(), &old) == 0;
    QByteArray temp;
    const int fd = createTemporary(targetInfo, replacing ? 0600 : 0666, temp);
    if (fd < 0)
        return SafeWriteResult{SafeWriteError::CannotCreate, reasonOf(errno), QString()};

    int writeError = 0;
    // write() may take only part of a piece: if 4096 of 10000 bytes go out, the loop continues
    // with the remaining 5904. The sink refers to a local variable and an open descriptor, so a
    // producer must not keep it after returning.
    const SafeWriteSink write = [fd, &writeError](QByteArrayView piece) {
        const char* p = piece.data();
        qsizetype left = piece.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, p, static_cast<size_t>(left));
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                writeError = errno;
                return false;
            }
            p += n;
            left -= n;
        }
        return true;
    };
    // writeError is checked as well, so a producer that ignores a false from the sink still cannot
    // get an incomplete file renamed into place.
    if (!produce(write) || writeError != 0) {
        ::close(fd);
        return fail(SafeWriteError::WriteFailed, writeError != 0 ? writeError : ECANCELED, temp);
    }
    // The new file keeps the permission bits of the one it replaces.
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
        // Kept before close(), which may set errno itself.
        const int err = errno;
        ::close(fd);
        return fail(SafeWriteError::WriteFailed, err, temp);
    }
    // The content must reach the disk before the rename; otherwise a power cut could leave the
    // target's name on an incomplete file.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(SafeWriteError::WriteFailed, err, temp);
    }
    // The rename changes neither the file's length, its change time nor its
    // inode: the stamp it will have is known now.
    struct stat written { };
    if (beforeRename && ::fstat(fd, &written) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(SafeWriteError::WriteFailed, err, temp);
    }
    // Some file systems report a delayed write error only at close, so a failure here counts as a
    // failed write.
    if (::close(fd) != 0)
        return fail(SafeWriteError::WriteFailed, errno, temp);
    // A true answer does not yet mean success: the rename can still fail, and the witness has then
    // been told of a stamp the target never got.
    if (beforeRename && !beforeRename(stampOfStat(written)))
        return fail(SafeWriteError::WriteFailed, ECANCELED, temp);

    // rename() replaces the target in one step: there is never a moment
    // without a complete file under the target's name.
    if (::rename(temp.constData(), target.constData()) != 0)
        return fail(SafeWriteError::RenameFailed, errno, temp);

    // Make the new directory entry durable too.
    const QByteArray dir = QFile::encodeName(QFileInfo(targetPath).absolutePath());
    // A failure here is not reported, since the target has already been replaced.
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

} // namespace

SafeWriteResult writeFileSafely(const QString& targetPath, const QByteArray& data)
{
    return writeFileSafely(targetPath, [&data](const SafeWriteSink& write) { return write(data); });
}

SafeWriteResult writeFileSafely(const QString& targetPath, const SafeWriteProducer& produce)
{
    // Taken before the target is looked at and kept in scope until writeLocked returns.
    FileWriteLock lock(targetPath);
    if (!lock.acquire())
        return SafeWriteResult{SafeWriteError::Busy, QString(), lock.holder()};
    return writeLocked(lock, produce);
}

SafeWriteResult writeFileSafely(const FileWriteLock& lock, const SafeWriteProducer& produce)
{
    // Checked in debug builds only; holding the lock is the caller's duty.
    Q_ASSERT(lock.held());
    return writeLocked(lock, produce);
}

SafeWriteResult writeFileSafely(const FileWriteLock& lock, const SafeWriteProducer& produce,
                                const SafeWriteWitness& beforeRename)
{
    Q_ASSERT(lock.held());
    return writeLocked(lock, produce, beforeRename);
}

SafeWriteResult writeFileSafely(const FileWriteLock& lock, const QByteArray& data)
{
    return writeFileSafely(lock, [&data](const SafeWriteSink& write) { return write(data); });
}

bool isTemporaryFileName(const QString& fileName)
{
    // The name of the target is whatever stands between the first dot and
    // the unique part.
    if (!fileName.startsWith(u'.') || !fileName.endsWith(kTemporarySuffix))
        return false;
    // For ".a.k3Xq9a.tmp" this is 13 - 4 - 6 = 3, the least possible: a dot, one character of the
    // target's name and a dot. The test below also keeps the index from going negative.
    const qsizetype uniqueAt = fileName.size() - kTemporarySuffix.size() - kUniqueLength;
    if (uniqueAt < 3 || fileName[uniqueAt - 1] != u'.')
        return false;
    return isTemporaryOf(fileName, fileName.left(uniqueAt));
}

QString safeWriteMessage(const QString& targetPath, const SafeWriteResult& result)
{
    const QString file = QDir::toNativeSeparators(targetPath);
    QString what;
    switch (result.error) {
    case SafeWriteError::None: return QString();
    case SafeWriteError::Busy: return fileBusyRefusal(targetPath, result.holder);
    case SafeWriteError::CannotCreate: what = QStringLiteral("Dočasný soubor nejde vytvořit"); break;
    case SafeWriteError::WriteFailed: what = QStringLiteral("Zápis se nepodařil"); break;
    case SafeWriteError::RenameFailed: what = QStringLiteral("Nový soubor nejde přejmenovat na původní jméno"); break;
    }
    // The three texts are filled in by one call, so a "%1" inside a file name is not taken for a
    // placeholder.
    return QStringLiteral("Soubor %1 se nepodařilo uložit.\n%2 (%3).\nPůvodní soubor zůstal beze změny.")
        .arg(file, what, result.systemReason);
}

// Follows links, and any failure of stat, not just a missing file, gives the stamp with exists
// false.
FileStamp fileStampOf(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return FileStamp();
    return stampOfStat(st);
}

FileStamp fileStampOf(const QFileDevice& open)
{
    struct stat st { };
    // A device that is not open has the handle -1 and gets the empty stamp.
    if (open.handle() < 0 || ::fstat(open.handle(), &st) != 0)
        return FileStamp();
    return stampOfStat(st);
}
