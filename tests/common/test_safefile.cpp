// Writing a whole file never leaves a half-written one behind.
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "common/safefile.h"
#include "tests/support/testenv.h"

// Drives writeFileSafely through success, a temporary that cannot be created, a refused rename and
// a write that breaks off, then checks the returned error, the target and in most cases the
// temporary. Each test builds its own TestEnv and passes the target, the data or a producer of it,
// and the path for the temporary. Two tests lower the file size limit of the whole process around
// the call. They put it back before the first check, because a failing QCOMPARE or QVERIFY returns
// from the test function at once.
class TestSafeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replacesTheTarget()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("a.dat"), "old");
        const auto r =
            writeFileSafely(env.path(QStringLiteral("a.dat")), "new", env.path(QStringLiteral("soubor.xxx")));
        QVERIFY(r);
        QCOMPARE(env.readFile(QStringLiteral("a.dat")), QByteArray("new"));
        QVERIFY(!QFile::exists(env.path(QStringLiteral("soubor.xxx"))));
    }

    void failedCreateKeepsTheOldFile()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("a.dat"), "old");
        // Nothing here makes the folder "missing", so the temporary cannot be opened and the call
        // fails before any data is written.
        const auto r =
            writeFileSafely(env.path(QStringLiteral("a.dat")), "new", env.path(QStringLiteral("missing/soubor.xxx")));
        QCOMPARE(r.error, SafeWriteError::CannotCreate);
        QCOMPARE(env.readFile(QStringLiteral("a.dat")), QByteArray("old"));
        const QString msg = safeWriteMessage(env.path(QStringLiteral("a.dat")), r);
        QVERIFY(msg.contains(env.path(QStringLiteral("a.dat"))));
        QVERIFY(msg.contains(QStringLiteral("Původní soubor zůstal beze změny.")));
    }

    void failedRenameKeepsTheOldFileAndRemovesTheTemporary()
    {
        TestEnv env;
        // A directory in the target's place cannot be replaced by a file.
        QDir(env.folder()).mkpath(QStringLiteral("a.dat/inner"));
        // The temporary can be written in full here and only the last step fails, so there is a
        // finished temporary to clear away.
        const auto r =
            writeFileSafely(env.path(QStringLiteral("a.dat")), "new", env.path(QStringLiteral("soubor.xxx")));
        QCOMPARE(r.error, SafeWriteError::RenameFailed);
        QVERIFY(QFileInfo(env.path(QStringLiteral("a.dat"))).isDir());
        QVERIFY(!QFile::exists(env.path(QStringLiteral("soubor.xxx"))));
    }

    void failedWriteKeepsTheOldFile()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("a.dat"), "old");
        // A file size limit makes the write fail part-way, as a full disk does.
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // test process.
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays as copied, so an ordinary process
        // may raise the soft one again afterwards.
        small.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &small);
        const auto r = writeFileSafely(env.path(QStringLiteral("a.dat")), QByteArray(4096, 'x'),
                                       env.path(QStringLiteral("soubor.xxx")));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(r.error, SafeWriteError::WriteFailed);
        QCOMPARE(env.readFile(QStringLiteral("a.dat")), QByteArray("old"));
        QVERIFY(!QFile::exists(env.path(QStringLiteral("soubor.xxx"))));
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
        // Pieces 0 and 1 go out and the producer stops at i == 2. That counts as WriteFailed
        // although no write was refused.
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
        // The producer pushes its pieces into the sink. A false from the sink means the write
        // failed, and the producer hands it on as its own false; writeRefused and written tell the
        // two kinds of stop apart.
        const SafeWriteProducer produce = [&](const SafeWriteSink& write) {
            for (int i = 0; i < 8; ++i) {
                // With giveUpAfter at -1 this never matches, and all eight pieces are offered.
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
        const auto r =
            writeFileSafely(env.path(QStringLiteral("a.dat")), produce, env.path(QStringLiteral("soubor.xxx")));
        ::setrlimit(RLIMIT_FSIZE, &saved);
        QCOMPARE(int(r.error), error);
        QCOMPARE(env.readFile(QStringLiteral("a.dat")), r ? expected : QByteArray("old"));
        QVERIFY(!QFile::exists(env.path(QStringLiteral("soubor.xxx"))));
        // A failed write must reach the producer through the sink's return value, not just show up
        // in the final result.
        QCOMPARE(writeRefused, sizeLimit != 0);
        // The count is fixed only where the producer stops by itself; the test leaves open which
        // piece meets the size limit.
        if (giveUpAfter >= 0)
            QCOMPARE(written, giveUpAfter);
        if (!r)
            QVERIFY(!r.systemReason.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "test_safefile.moc"
