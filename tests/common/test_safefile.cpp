// Writing a whole file never leaves a half-written one behind.
#include <QProcess>
#include <QSysInfo>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "common/filewritelock.h"
#include "common/safefile.h"
#include "tests/support/testenv.h"

class TestSafeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replacesTheTarget()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("a.dat"), "old");
        const auto r = writeFileSafely(env.path(QStringLiteral("a.dat")), "new");
        QVERIFY(r);
        QCOMPARE(env.readFile(QStringLiteral("a.dat")), QByteArray("new"));
        QCOMPARE(env.leftovers(), QStringList());
    }

    void failedCreateKeepsTheOldFile()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("a.dat"), "old");
        const auto r = writeFileSafely(env.path(QStringLiteral("missing/a.dat")), "new");
        QCOMPARE(r.error, SafeWriteError::CannotCreate);
        QCOMPARE(env.readFile(QStringLiteral("a.dat")), QByteArray("old"));
        const QString msg = safeWriteMessage(env.path(QStringLiteral("missing/a.dat")), r);
        QVERIFY(msg.contains(env.path(QStringLiteral("missing/a.dat"))));
        QVERIFY(msg.contains(QStringLiteral("Původní soubor zůstal beze změny.")));
    }

    void failedRenameKeepsTheOldFileAndRemovesTheTemporary()
    {
        TestEnv env;
        // A directory in the target's place cannot be replaced by a file.
        QDir(env.folder()).mkpath(QStringLiteral("a.dat/inner"));
        const auto r = writeFileSafely(env.path(QStringLiteral("a.dat")), "new");
        QCOMPARE(r.error, SafeWriteError::RenameFailed);
        QVERIFY(QFileInfo(env.path(QStringLiteral("a.dat"))).isDir());
        QCOMPARE(env.leftovers(), QStringList());
    }

    void failedWriteKeepsTheOldFile()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("a.dat"), "old");
        // A file size limit makes the write fail part-way, as a full disk does.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        small.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &small);
        const auto r = writeFileSafely(env.path(QStringLiteral("a.dat")), QByteArray(4096, 'x'));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(r.error, SafeWriteError::WriteFailed);
        QCOMPARE(env.readFile(QStringLiteral("a.dat")), QByteArray("old"));
        QCOMPARE(env.leftovers(), QStringList());
        QVERIFY(safeWriteMessage(env.path(QStringLiteral("a.dat")), r).startsWith(QStringLiteral("Soubor ")));
    }

    // Data produced piece by piece: the pieces in order make the new file; a
    // producer that gives up or a failed write leaves the old file as it was.
    void piecewiseWrite_data()
    {
        QTest::addColumn<int>("sizeLimit");   // file size limit, 0: none
        QTest::addColumn<int>("giveUpAfter"); // pieces before the producer gives up, -1: never
        QTest::addColumn<int>("error");
        QTest::newRow("complete") << 0 << -1 << int(SafeWriteError::None);
        QTest::newRow("producer gives up") << 0 << 2 << int(SafeWriteError::WriteFailed);
        QTest::newRow("disk full part-way") << 1000 << -1 << int(SafeWriteError::WriteFailed);
    }
    void piecewiseWrite()
    {
        QFETCH(int, sizeLimit);
        QFETCH(int, giveUpAfter);
        QFETCH(int, error);
        TestEnv env;
        env.writeFile(QStringLiteral("a.dat"), "old");
        QByteArray expected;
        for (int i = 0; i < 8; ++i)
            expected.append(QByteArray(1024, static_cast<char>('a' + i)));
        int written = 0;
        bool writeRefused = false;
        const SafeWriteProducer produce = [&](const SafeWriteSink& write) {
            for (int i = 0; i < 8; ++i) {
                if (i == giveUpAfter)
                    return false;
                if (!write(QByteArrayView(expected).sliced(i * 1024, 1024))) {
                    writeRefused = true;
                    return false;
                }
                ++written;
            }
            return true;
        };
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        if (sizeLimit) {
            rlimit small = saved;
            small.rlim_cur = static_cast<rlim_t>(sizeLimit);
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        const auto r = writeFileSafely(env.path(QStringLiteral("a.dat")), produce);
        ::setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(int(r.error), error);
        QCOMPARE(env.readFile(QStringLiteral("a.dat")), r ? expected : QByteArray("old"));
        QCOMPARE(env.leftovers(), QStringList());
        QCOMPARE(writeRefused, sizeLimit != 0);
        if (giveUpAfter >= 0)
            QCOMPARE(written, giveUpAfter);
        if (!r)
            QVERIFY(!r.systemReason.isEmpty());
    }
    // Two writers in one folder, of two files or of one, never use each
    // other's temporary file: each file ends up with its own writer's bytes.
    void writersInOneFolderNeverCross()
    {
        TestEnv env;
        const QString csr = env.path(QStringLiteral("csr230.dat"));
        const QString svet = env.path(QStringLiteral("svet230.dat"));
        SafeWriteResult inner;
        // The first writer has written half of its file when the second one
        // writes a whole file in the same folder.
        const SafeWriteProducer first = [&](const SafeWriteSink& write) {
            if (!write("Czech persons, first half; "))
                return false;
            inner = writeFileSafely(svet, "world persons");
            return write("second half");
        };
        QVERIFY(writeFileSafely(csr, first));
        QVERIFY(inner);
        QCOMPARE(env.readFile(QStringLiteral("csr230.dat")), QByteArray("Czech persons, first half; second half"));
        QCOMPARE(env.readFile(QStringLiteral("svet230.dat")), QByteArray("world persons"));
        QCOMPARE(env.leftovers(), QStringList());
    }

    // A writer of a file another program is writing waits a moment, then
    // gives up, changes nothing and says who holds the file.
    void heldFileIsNotWritten()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("csr230.dat"), "old");
        const QString target = env.path(QStringLiteral("csr230.dat"));
        FileWriteLock other(target);
        QVERIFY(other.acquire());
        QVERIFY(other.ownsLockFile());
        const auto r = writeFileSafely(target, "new");
        QCOMPARE(r.error, SafeWriteError::Busy);
        QCOMPARE(env.readFile(QStringLiteral("csr230.dat")), QByteArray("old"));
        const QString message = safeWriteMessage(target, r);
        QVERIFY2(message.contains(QStringLiteral("právě ukládá jiný program (test_safefile)")), qPrintable(message));
        QVERIFY(
            message.endsWith(QStringLiteral("Zkuste to prosím za chvíli znovu.\nPůvodní soubor zůstal beze změny.")));
        // Another file of the folder is no concern of the lock.
        QVERIFY(writeFileSafely(env.path(QStringLiteral("svet230.dat")), "world"));
        other.release();
        QVERIFY(writeFileSafely(target, "new"));
        QCOMPARE(env.readFile(QStringLiteral("csr230.dat")), QByteArray("new"));
        QCOMPARE(env.leftovers(), QStringList());
    }

    // What a writer that ended half-way left (its lock, its temporary file,
    // also a link planted in its place) is cleared by the next writer; the
    // file a link leads to is never touched, nor another target's files.
    void leftoversOfAnEndedWriterAreCleared()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("csr230.dat"), "old");
        env.writeFile(QStringLiteral("victim.txt"), "untouched");
        env.writeFile(QStringLiteral(".csr230.dat.Ab3xYz.tmp"), "half a file");
        QVERIFY(
            QFile::link(env.path(QStringLiteral("victim.txt")), env.path(QStringLiteral(".csr230.dat.q1w2e3.tmp"))));
        env.writeFile(QStringLiteral(".svet230.dat.Ab3xYz.tmp"), "another writer's");
        // The lock of a program that has ended.
        QProcess ended;
        ended.start(QStringLiteral("true"));
        QVERIFY(ended.waitForStarted());
        const qint64 pid = ended.processId();
        QVERIFY(ended.waitForFinished());
        env.writeFile(QStringLiteral(".csr230.dat.lock"),
                      QByteArray::number(pid) + "\ntrue\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        QVERIFY(writeFileSafely(env.path(QStringLiteral("csr230.dat")), "new"));
        QCOMPARE(env.readFile(QStringLiteral("csr230.dat")), QByteArray("new"));
        QCOMPARE(env.readFile(QStringLiteral("victim.txt")), QByteArray("untouched"));
        QCOMPARE(env.leftovers(), QStringList{QStringLiteral(".svet230.dat.Ab3xYz.tmp")});
    }

    // The stamp of an open file is the stamp of the file it reads, also when
    // another program has meanwhile renamed a new file into its place.
    void stampOfTheFileRead()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("csr230.dat"), "old");
        const QString path = env.path(QStringLiteral("csr230.dat"));
        const FileStamp before = fileStampOf(path);
        QFile reading(path);
        QVERIFY(reading.open(QIODevice::ReadOnly));
        QVERIFY(writeFileSafely(path, "new, longer"));
        QCOMPARE(fileStampOf(reading), before);
        QVERIFY(fileStampOf(path) != before);
        QCOMPARE(reading.readAll(), QByteArray("old"));
    }

    // A file name may have 255 bytes: the lock and the temporary file of
    // the longest one fit too, and the lock holds.
    void longestNamesAreWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("200 bytes") << QString(196, u'a') + QStringLiteral(".jpg");
        QTest::newRow("244 bytes") << QString(240, u'b') + QStringLiteral(".jpg");
        QTest::newRow("255 bytes") << QString(251, u'c') + QStringLiteral(".jpg");
        QTest::newRow("255 bytes in two-byte letters") << QString(125, u'ž') + QStringLiteral("x.jpg");
    }
    void longestNamesAreWritten()
    {
        QFETCH(QString, name);
        QVERIFY(QFile::encodeName(name).size() <= 255);
        TestEnv env;
        const QString target = env.path(name);
        QVERIFY(writeFileSafely(target, "photo"));
        QCOMPARE(env.readFile(name), QByteArray("photo"));
        FileWriteLock other(target);
        QVERIFY(other.acquire());
        QVERIFY(other.ownsLockFile());
        QVERIFY(QFileInfo(FileWriteLock::lockPathOf(target)).fileName().toUtf8().size() <= 255);
        other.release();
        QCOMPARE(env.leftovers(), QStringList());
        // A name that differs only after the kept beginning has a lock of its own.
        const QString namesake = name.chopped(5) + QStringLiteral("d.jpg");
        QVERIFY(FileWriteLock::lockPathOf(target) != FileWriteLock::lockPathOf(env.path(namesake)));
    }

    void temporaryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("temporary");
        QTest::newRow("database") << ".csr230.dat.Ab3xYz.tmp" << true;
        QTest::newRow("photo with dots") << ".capek.karel.jpg.000000.tmp" << true;
        QTest::newRow("not hidden") << "csr230.dat.Ab3xYz.tmp" << false;
        QTest::newRow("five characters") << ".csr230.dat.Ab3xY.tmp" << false;
        QTest::newRow("not letters") << ".csr230.dat.Ab-xYz.tmp" << false;
        QTest::newRow("no target") << "..Ab3xYz.tmp" << false;
    }
    void temporaryNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, temporary);
        QCOMPARE(isTemporaryFileName(name), temporary);
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "test_safefile.moc"
