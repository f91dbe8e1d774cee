// Where the programs keep their data: the portable program folder, or the
// user's own folder given the installed data once.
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
    // A writable program folder with a database, or only with an older
    // version's database waiting for its conversion, is used as it is.
    void portableFolderIsUsedAsItIs_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("portable");
        QTest::newRow("csr230.dat") << "csr230.dat" << true;
        QTest::newRow("svet230.dat") << "svet230.dat" << true;
        QTest::newRow("csr204.dat only") << "csr204.dat" << true;
        QTest::newRow("svet204.dat only") << "svet204.dat" << true;
        QTest::newRow("news only") << "novinky230.dat" << false;
    }
    void portableFolderIsUsedAsItIs()
    {
        QFETCH(QString, file);
        QFETCH(bool, portable);
        QTemporaryDir program, user;
        write(program.filePath(file), " 0\r\n");
        const DataFolderChoice c = chooseDataFolder(program.path(), {}, user.filePath(QStringLiteral("almanor")));
        QCOMPARE(c.folder, portable ? program.path() : user.filePath(QStringLiteral("almanor")));
        QVERIFY(c.seeded.isEmpty());
        QCOMPARE(QFileInfo::exists(user.filePath(QStringLiteral("almanor"))), !portable);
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

    // A photo the user deleted (with its person) stays deleted however often
    // the program starts; an updated package brings only its new files.
    void installedFilesAreGivenOnce()
    {
        QTemporaryDir root, user;
        const QString bin = root.filePath(QStringLiteral("usr/bin"));
        const QString share = root.filePath(QStringLiteral("usr/share/almanor"));
        QDir().mkpath(bin);
        write(share + QStringLiteral("/csr230.dat"), "installed csr");
        write(share + QStringLiteral("/Pictures/capek.jpg"), "jpeg");
        write(share + QStringLiteral("/Pictures/havel.jpg"), "jpeg");
        const QString mine = user.filePath(QStringLiteral("almanor"));
        QCOMPARE(chooseDataFolder(bin, {}, mine).seeded.size(), 3);

        QVERIFY(QFile::remove(mine + QStringLiteral("/Pictures/capek.jpg")));
        for (int start = 0; start < 2; ++start) {
            const DataFolderChoice c = chooseDataFolder(bin, {}, mine);
            QVERIFY(c.problem.isEmpty());
            QVERIFY(c.seeded.isEmpty());
            QVERIFY(!QFileInfo::exists(mine + QStringLiteral("/Pictures/capek.jpg")));
        }

        // The package update: a new photo and a new list arrive; the deleted
        // photo and the user's database stay as the user left them.
        write(share + QStringLiteral("/Pictures/masaryk.jpg"), "new jpeg");
        write(share + QStringLiteral("/data/papez.dat"), "new list");
        write(share + QStringLiteral("/csr230.dat"), "updated csr");
        DataFolderChoice c = chooseDataFolder(bin, {}, mine);
        c.seeded.sort();
        QCOMPARE(c.seeded, (QStringList{"Pictures/masaryk.jpg", "data/papez.dat"}));
        QCOMPARE(read(mine + QStringLiteral("/Pictures/masaryk.jpg")), QByteArray("new jpeg"));
        QCOMPARE(read(mine + QStringLiteral("/csr230.dat")), QByteArray("installed csr"));
        QVERIFY(!QFileInfo::exists(mine + QStringLiteral("/Pictures/capek.jpg")));
        // The record stays out of the photo folder and the list folder.
        QCOMPARE(QDir(mine + QStringLiteral("/Pictures")).entryList(QDir::Files | QDir::Hidden),
                 (QStringList{"havel.jpg", "masaryk.jpg"}));
        QCOMPARE(QDir(mine + QStringLiteral("/data")).entryList(QDir::Files | QDir::Hidden), QStringList{"papez.dat"});
        QVERIFY(chooseDataFolder(bin, {}, mine).seeded.isEmpty());
    }

    // A folder the record cannot be written to is told: deleted sample data
    // would come back.
    void unwritableRecordIsTold()
    {
        QTemporaryDir root, user;
        const QString bin = root.filePath(QStringLiteral("usr/bin"));
        const QString share = root.filePath(QStringLiteral("usr/share/almanor"));
        QDir().mkpath(bin);
        write(share + QStringLiteral("/csr230.dat"), "installed csr");
        const QString mine = user.filePath(QStringLiteral("almanor"));
        QDir().mkpath(mine + u'/' + QString::fromLatin1(kInstalledDataRecord)); // a folder in its place
        const DataFolderChoice c = chooseDataFolder(bin, {}, mine);
        QCOMPARE(c.seeded, QStringList{"csr230.dat"});
        QVERIFY(c.problem.contains(QString::fromLatin1(kInstalledDataRecord)));
    }

    // A program folder that holds the databases but cannot be written.
    void readOnlyProgramFolderIsCopied()
    {
        QTemporaryDir program, user;
        write(program.filePath(QStringLiteral("csr230.dat")), " 0\r\n");
        QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QString mine = user.filePath(QStringLiteral("almanor"));
        // Root may write into any folder: for root the folder's permission
        // bits stand for the file system's answer.
        const FolderWritable ownerMayWrite = [](const QString& folder) {
            return QFileInfo(folder).permission(QFileDevice::WriteOwner);
        };
        const DataFolderChoice c =
            chooseDataFolder(program.path(), {}, mine, ::geteuid() == 0 ? ownerMayWrite : FolderWritable());
        QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(c.folder, mine);
        QCOMPARE(c.seeded, QStringList{"csr230.dat"});
        QCOMPARE(c.reason, DataFolderReason::ProgramFolderReadOnly);
    }

    // The message of a start on another folder than the last one: none at
    // the first start or when the remembered path names the same folder.
    void changeOfFolderMessage_data()
    {
        QTest::addColumn<QString>("remembered");  // relative to the root; empty: nothing remembered
        QTest::addColumn<bool>("portable");       // the program folder holds the databases
        QTest::addColumn<QStringList>("mustSay"); // {program} and {old} stand for the folders; none: no message
        QTest::newRow("first start") << "" << true << QStringList();
        QTest::newRow("same folder") << "program" << true << QStringList();
        QTest::newRow("trailing slash") << "program/" << true << QStringList();
        QTest::newRow("through a link") << "link" << true << QStringList();
        QTest::newRow("moved portable folder")
            << "old" << true
            << QStringList{"{program}\n\nPři minulém spuštění to byla složka\n{old}", "Je to složka programu",
                           "Změny uložené ve složce {old} se zde neukážou"};
        QTest::newRow("installed program")
            << "old" << false
            << QStringList{"Složka programu {program} neobsahuje databáze", "vaše vlastní složka dat",
                           "Změny uložené ve složce {old} se zde neukážou"};
    }
    void changeOfFolderMessage()
    {
        QFETCH(QString, remembered);
        QFETCH(bool, portable);
        QFETCH(QStringList, mustSay);
        QTemporaryDir root, user;
        const QString program = root.filePath(QStringLiteral("program"));
        QDir().mkpath(program);
        if (portable)
            write(program + QStringLiteral("/csr230.dat"), " 0\r\n");
        write(root.filePath(QStringLiteral("share/almanor/csr230.dat")), " 0\r\n");
        QVERIFY(QFile::link(program, root.filePath(QStringLiteral("link"))));
        const DataFolderChoice c = chooseDataFolder(program, root.filePath(QStringLiteral("share/almanor")),
                                                    user.filePath(QStringLiteral("almanor")));
        QCOMPARE(c.folder, portable ? program : user.filePath(QStringLiteral("almanor")));
        const QString old = remembered.isEmpty() ? QString() : root.filePath(remembered);
        const QString message = dataFolderChangeMessage(old, c);
        if (mustSay.isEmpty()) {
            QCOMPARE(message, QString());
            return;
        }
        for (QString part : mustSay) {
            part.replace(QStringLiteral("{program}"), QDir::toNativeSeparators(program))
                .replace(QStringLiteral("{old}"), QDir::toNativeSeparators(old));
            QVERIFY2(message.contains(part), qPrintable(message));
        }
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
