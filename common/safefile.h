#pragma once
// Writing a whole file so that a crash, a power cut or a full disk at any
// moment leaves either the old or the new file complete: the bytes go to a
// temporary file beside the target, which is flushed to disk and then
// renamed over the target. Each write makes a temporary file of its own
// (".csr230.dat.k3Xq9a.tmp"), which no other writer uses or removes, and
// holds the target's FileWriteLock while it writes: two writers in one
// folder, of one file or of two, never cross.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

class FileWriteLock;
class QFileDevice;

enum class SafeWriteError { None, Busy, CannotCreate, WriteFailed, RenameFailed };

struct SafeWriteResult {
    SafeWriteError error = SafeWriteError::None;
    QString systemReason; // the operating system's own words, for the message
    QString holder;       // Busy: the program that holds the lock, when known
    explicit operator bool() const { return error == SafeWriteError::None; }
};

// Writes data to a temporary file of its own beside targetPath, syncs it,
// renames it over targetPath, with the target's lock held (Busy when
// another program holds it longer than FileWriteLock::kWait). On failure the
// temporary file is removed and the target is untouched. Temporary files of
// the target left by a crash are removed first; the new one is created
// exclusively, never through a link, and gets the permission bits of the
// target it replaces.
SafeWriteResult writeFileSafely(const QString& targetPath, const QByteArray& data);

// The same with the data produced piece by piece: produce calls write for
// each piece in order and returns false to give up (the target then stays
// untouched). write returns false once writing has failed.
using SafeWriteSink = std::function<bool(QByteArrayView piece)>;
using SafeWriteProducer = std::function<bool(const SafeWriteSink& write)>;
SafeWriteResult writeFileSafely(const QString& targetPath, const SafeWriteProducer& produce);
// The same for a writer that holds the target's lock already, from reading
// the file to this write (lock.held() must be true).
SafeWriteResult writeFileSafely(const FileWriteLock& lock, const SafeWriteProducer& produce);
SafeWriteResult writeFileSafely(const FileWriteLock& lock, const QByteArray& data);

struct FileStamp;
// Told the stamp the new file will have once it has the target's name, when
// it is complete on the disk and before the rename; false gives up the write
// (the target stays untouched). A database's history records the change
// there, so that the history never lacks a change the file holds.
using SafeWriteWitness = std::function<bool(const FileStamp& written)>;
SafeWriteResult writeFileSafely(const FileWriteLock& lock, const SafeWriteProducer& produce,
                                const SafeWriteWitness& beforeRename);

// Whether a file name is one of the temporary files of a write ("." + the
// target's name + "." + six characters + ".tmp").
bool isTemporaryFileName(const QString& fileName);

// A Czech message for a failed write of targetPath.
QString safeWriteMessage(const QString& targetPath, const SafeWriteResult& result);

// What a file looked like when it was read or written: another program that
// writes it changes the stamp.
struct FileStamp {
    bool exists = false;
    qint64 size = 0;
    qint64 modified = 0; // ns
    quint64 inode = 0;
    quint64 device = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};
FileStamp fileStampOf(const QString& path);
// The stamp of the very file an open device reads, whatever its name leads
// to by now (another program may have renamed a new file into place).
FileStamp fileStampOf(const QFileDevice& open);
