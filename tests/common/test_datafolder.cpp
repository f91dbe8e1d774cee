// Where the programs keep their data: the portable program folder, or the
// user's own folder seeded from the installed data.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#include "common/datafolder.h"

namespace {

void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestDataFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void portableFolderIsUsedAsItIs()
    {
        QTemporaryDir program, user;
        write(program.filePath(QStringLiteral("csr230.dat")), " 0\r\n");
        const DataFolderChoice c = chooseDataFolder(program.path(), {}, user.filePath(QStringLiteral("almanor")));
        QCOMPARE(c.folder, program.path());
        QVERIFY(c.seeded.isEmpty());
        QVERIFY(!QFileInfo::exists(user.filePath(QStringLiteral("almanor"))));
    }

    // Installed for the whole system: the executable's folder holds no
    // databases, the data stand in share/almanor.
    void installedProgramSeedsTheUserFolder()
    {
        QTemporaryDir root, user;
        const QString bin = root.filePath(QStringLiteral("usr/bin"));
        const QString share = root.filePath(QStringLiteral("usr/share/almanor"));
        QDir().mkpath(bin);
        write(share + QStringLiteral("/csr230.dat"), "installed csr");
        write(share + QStringLiteral("/svet230.dat"), "installed svet");
        write(share + QStringLiteral("/Pictures/capek.jpg"), "jpeg");
        write(share + QStringLiteral("/data/nobel.dat"), "list");
        const QString mine = user.filePath(QStringLiteral("almanor"));
        // The user already changed one database: it is never overwritten.
        write(mine + QStringLiteral("/svet230.dat"), "my own svet");

        DataFolderChoice c = chooseDataFolder(bin, {}, mine);
        QCOMPARE(c.folder, mine);
        QVERIFY(c.problem.isEmpty());
        QCOMPARE(QDir(c.seededFrom), QDir(share));
        c.seeded.sort();
        QCOMPARE(c.seeded, (QStringList{"Pictures/capek.jpg", "csr230.dat", "data/nobel.dat"}));
        QCOMPARE(read(mine + QStringLiteral("/svet230.dat")), QByteArray("my own svet"));
        QCOMPARE(read(mine + QStringLiteral("/csr230.dat")), QByteArray("installed csr"));
        QVERIFY(QFileInfo(mine + QStringLiteral("/csr230.dat")).isWritable());

        // The next start copies nothing: the user's files stand.
        write(mine + QStringLiteral("/csr230.dat"), "my own csr");
        c = chooseDataFolder(bin, {}, mine);
        QVERIFY(c.seeded.isEmpty());
        QCOMPARE(read(mine + QStringLiteral("/csr230.dat")), QByteArray("my own csr"));
    }

    // A program folder that holds the databases but cannot be written.
    void readOnlyProgramFolderIsCopied()
    {
        if (::geteuid() == 0)
            QSKIP("a read-only folder stays writable for root");
        QTemporaryDir program, user;
        write(program.filePath(QStringLiteral("csr230.dat")), " 0\r\n");
        QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QString mine = user.filePath(QStringLiteral("almanor"));
        const DataFolderChoice c = chooseDataFolder(program.path(), {}, mine);
        QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(c.folder, mine);
        QCOMPARE(c.seeded, QStringList{"csr230.dat"});
    }

    // A reader of the data finds the folder almanor uses and never makes or
    // fills one: before the user's folder holds the databases it reads the
    // installed data themselves.
    void readerFindsTheFolderWithoutMakingOne()
    {
        QTemporaryDir root, user;
        const QString bin = root.filePath(QStringLiteral("usr/bin"));
        const QString share = root.filePath(QStringLiteral("usr/share/almanor"));
        QDir().mkpath(bin);
        write(share + QStringLiteral("/csr230.dat"), "installed csr");
        const QString mine = user.filePath(QStringLiteral("almanor"));
        QCOMPARE(QDir(dataFolderToRead(bin, {}, mine)), QDir(share));
        QVERIFY(!QFileInfo::exists(mine));

        write(mine + QStringLiteral("/svet230.dat"), "my own svet");
        QCOMPARE(dataFolderToRead(bin, {}, mine), mine);

        // A portable program folder is read where it is.
        write(bin + QStringLiteral("/csr230.dat"), "portable");
        QCOMPARE(dataFolderToRead(bin, {}, mine), bin);
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_datafolder.moc"
