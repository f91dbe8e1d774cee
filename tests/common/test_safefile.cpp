// Writing a whole file never leaves a half-written one behind.
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "safefile.h"
#include "testenv.h"

class TestSafeFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replacesTheTarget()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("a.dat"), "old");
        const auto r = writeFileSafely(env.path(QStringLiteral("a.dat")), "new", env.path(QStringLiteral("soubor.xxx")));
        QVERIFY(r);
        QCOMPARE(env.readFile(QStringLiteral("a.dat")), QByteArray("new"));
        QVERIFY(!QFile::exists(env.path(QStringLiteral("soubor.xxx"))));
    }

    void failedCreateKeepsTheOldFile()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("a.dat"), "old");
        const auto r = writeFileSafely(env.path(QStringLiteral("a.dat")), "new",
                                       env.path(QStringLiteral("missing/soubor.xxx")));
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
        const auto r = writeFileSafely(env.path(QStringLiteral("a.dat")), "new", env.path(QStringLiteral("soubor.xxx")));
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
        rlimit saved{};
        ::getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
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
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "test_safefile.moc"
