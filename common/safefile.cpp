/*
 * Replaces a file so that its name leads to either the old content or the complete new one. The
 * bytes go to a temporary file, which is flushed to disk and then renamed over the target; the
 * steps depend on that order. A failure after the temporary file is created removes it and returns
 * an error kind with a Czech reason, which safeWriteMessage() turns into a text for the user.
 * fileStampOf() takes a snapshot of a file's identity, size and time for comparing.
 */
#include "common/safefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
    case ECANCELED: return QStringLiteral("zápis byl přerušen");
    default: return QString::fromLocal8Bit(std::strerror(err));
    }
}

// The error number comes in as a value, read before unlink() can overwrite errno.
SafeWriteResult fail(SafeWriteError e, int err, const QByteArray& temp)
{
    if (!temp.isEmpty())
        ::unlink(temp.constData());
    return SafeWriteResult{e, reasonOf(err)};
}

} // namespace

SafeWriteResult writeFileSafely(const QString& targetPath, const QByteArray& data, const QString& tempPath)
{
    return writeFileSafely(
        targetPath, [&data](const SafeWriteSink& write) { return write(data); }, tempPath);
}

// Both paths must be on the same file system, since rename() cannot move a file across two. The
// sink handed to produce refers to local variables here and must not be kept after produce
// returns.
SafeWriteResult writeFileSafely(const QString& targetPath, const SafeWriteProducer& produce, const QString& tempPath)
{
    const QByteArray temp = QFile::encodeName(tempPath);
    const QByteArray target = QFile::encodeName(targetPath);

    // A temporary file left by a crash goes first. The new one is created
    // afresh and never through a link: whatever stood there before, the
    // bytes can only land in a file of this program's own making.
    if (::unlink(temp.constData()) != 0 && errno != ENOENT)
        return SafeWriteResult{SafeWriteError::CannotCreate, reasonOf(errno)};
    struct stat old { };
    const bool replacing = ::stat(target.constData(), &old) == 0;
    // While replacing, the file is open to its owner alone until the old permission bits are
    // copied, so a private file's new content is not readable by others in between. A new file
    // gets 0666 less the umask.
    const int fd =
        ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, replacing ? 0600 : 0666);
    if (fd < 0)
        return SafeWriteResult{SafeWriteError::CannotCreate, reasonOf(errno)};

    int writeError = 0;
    const SafeWriteSink write = [fd, &writeError](QByteArrayView piece) {
        const char* p = piece.data();
        qsizetype left = piece.size();
        // write() may take only part of the bytes: of 100 it may take 60, and the loop goes on
        // with the other 40. A call interrupted by a signal is repeated.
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
    // writeError is checked as well, in case the producer ignored a false from the sink. A
    // producer that stops by itself leaves it 0, and the reason becomes ECANCELED.
    if (!produce(write) || writeError != 0) {
        ::close(fd);
        return fail(SafeWriteError::WriteFailed, writeError != 0 ? writeError : ECANCELED, temp);
    }
    // The new file keeps the permission bits of the one it replaces.
    if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
        // Saved first, because close() may change errno.
        const int err = errno;
        ::close(fd);
        return fail(SafeWriteError::WriteFailed, err, temp);
    }
    // The data must be on disk before the rename; otherwise a power cut could leave the target's
    // name on an empty or partial file.
    if (::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(SafeWriteError::WriteFailed, err, temp);
    }
    if (::close(fd) != 0)
        return fail(SafeWriteError::WriteFailed, errno, temp);

    // rename() replaces the target in one step: there is never a moment
    // without a complete file under the target's name.
    if (::rename(temp.constData(), target.constData()) != 0)
        return fail(SafeWriteError::RenameFailed, errno, temp);

    // Make the new directory entry durable too.
    const QByteArray dir = QFile::encodeName(QFileInfo(targetPath).absolutePath());
    // The new file is already in place, so a failure to open or flush the folder is not reported
    // as a failed save.
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return {};
}

QString safeWriteMessage(const QString& targetPath, const SafeWriteResult& result)
{
    const QString file = QDir::toNativeSeparators(targetPath);
    QString what;
    switch (result.error) {
    case SafeWriteError::None: return QString();
    case SafeWriteError::CannotCreate: what = QStringLiteral("Dočasný soubor nejde vytvořit"); break;
    case SafeWriteError::WriteFailed: what = QStringLiteral("Zápis se nepodařil"); break;
    case SafeWriteError::RenameFailed: what = QStringLiteral("Nový soubor nejde přejmenovat na původní jméno"); break;
    }
    // The last sentence holds for each error kind, as all of them are returned before a rename has
    // succeeded.
    return QStringLiteral("Soubor %1 se nepodařilo uložit.\n%2 (%3).\nPůvodní soubor zůstal beze změny.")
        .arg(file, what, result.systemReason);
}

FileStamp fileStampOf(const QString& path)
{
    FileStamp stamp;
    struct stat st { };
    // When stat() fails for whatever reason, the stamp keeps its default values.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    // Seconds and nanoseconds in one number: 2 s and 5 ns give 2000000005.
    stamp.modified = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    // A file replaced through a rename has another inode than the one it replaced, so the stamps
    // differ even when size and time are equal.
    stamp.inode = st.st_ino;
    stamp.device = st.st_dev;
    return stamp;
}
