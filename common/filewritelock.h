#pragma once
// The lock of a file that several programs write: the window, almanor-db,
// a second window. Every writer of the file holds it from the moment it
// reads what it is going to change until the new file has taken the old
// one's name, so two writers never interleave. The lock is a small hidden
// file beside the target (".csr230.dat.lock"); the lock of a program that
// ended without letting go (a crash) is taken over at once.
#include <QString>
#include <chrono>
#include <memory>

class QLockFile;

class FileWriteLock {
public:
    // How long a writer waits for another one to finish.
    static constexpr std::chrono::milliseconds kWait{2000};

    explicit FileWriteLock(QString targetPath);
    ~FileWriteLock();
    FileWriteLock(const FileWriteLock&) = delete;
    FileWriteLock& operator=(const FileWriteLock&) = delete;

    // Waits up to wait for the lock. False only when another program holds
    // it all that time: a folder where no lock file can be made (read only,
    // full) is no other writer, and the write that follows says why it
    // fails.
    bool acquire(std::chrono::milliseconds wait = kWait);
    void release();
    // The lock is this program's (also when no lock file could be made).
    bool held() const { return m_held; }
    // The lock is held through its lock file: no other writer that locks
    // can be writing the target now.
    bool ownsLockFile() const { return m_held && m_lock != nullptr; }
    const QString& targetPath() const { return m_target; }
    // The program that held the lock when acquire gave up ("almanor-db"),
    // empty when it is not known.
    const QString& holder() const { return m_holder; }

    static QString lockPathOf(const QString& targetPath);
    // The target's name as the names of its lock and temporary files hold
    // it: the name itself, or for a name too long to take their additions
    // within the 255 bytes a file name may have, its beginning and a short
    // digest of the whole name.
    static QString writerNameOf(const QString& fileName);

private:
    QString m_target;
    std::unique_ptr<QLockFile> m_lock;
    bool m_held = false;
    QString m_holder;
};

// "Soubor … právě ukládá jiný program (almanor-db). …": the Czech message of
// a writer that gave up waiting, for the file at targetPath.
QString fileBusyMessage(const QString& targetPath, const QString& holder);
// The same, saying that the file stayed as it was (a writer that gave up
// before writing anything).
QString fileBusyRefusal(const QString& targetPath, const QString& holder);
