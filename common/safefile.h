#pragma once
// Writing a whole file so that a crash, a power cut or a full disk at any
// moment leaves either the old or the new file complete: the bytes go to a
// temporary file, which is flushed to disk and then renamed over the target.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

enum class SafeWriteError { None, CannotCreate, WriteFailed, RenameFailed };

struct SafeWriteResult {
    SafeWriteError error = SafeWriteError::None;
    QString systemReason; // the operating system's own words, for the message
    explicit operator bool() const { return error == SafeWriteError::None; }
};

// Writes data to tempPath, syncs it, renames it over targetPath. On failure
// the temporary file is removed and the target is untouched. A temporary
// file that is already there (left by a crash) is removed first; the new one
// is created exclusively, never through a link, and gets the permission bits
// of the target it replaces.
SafeWriteResult writeFileSafely(const QString& targetPath, const QByteArray& data, const QString& tempPath);

// The same with the data produced piece by piece: produce calls write for
// each piece in order and returns false to give up (the target then stays
// untouched). write returns false once writing has failed.
using SafeWriteSink = std::function<bool(QByteArrayView piece)>;
using SafeWriteProducer = std::function<bool(const SafeWriteSink& write)>;
SafeWriteResult writeFileSafely(const QString& targetPath, const SafeWriteProducer& produce, const QString& tempPath);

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
