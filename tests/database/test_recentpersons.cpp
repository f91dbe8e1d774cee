// The list of recent persons and memory.dat: the order rules of the list,
// the two halves, the file's bytes, and damaged or missing files.
#include <QDir>
#include <QFile>
#include <QTest>

#include "almanor/database/recentpersons.h"
#include "common/filewritelock.h"
#include "tests/support/programfixture.h"

namespace {

// Stores names through RecentPersons::push and compares the list in memory with what a fresh read
// of memory.dat returns. The list has twenty entries, the first ten for the Czech database and the
// next ten for the world one, and push puts a name on top of the half that belongs to the
// session's active database. A test therefore sets the database before it pushes; without that the
// names go to the Czech half. Other tests prepare memory.dat themselves, as damaged bytes, as a
// folder or as a locked file, and check what reading and storing make of it.
struct Fixture : ServicesFixture {

    void push(const QStringList& names)
    {
        // The last name given ends up on top. A failed QVERIFY here leaves this helper only; the
        // test is marked as failed but goes on after the call.
        for (const QString& n : names)
            QVERIFY(recent.push(n));
    }
    // Entries 0 to 9 are the Czech half, 10 to 19 the world half.
    QStringList half(PersonDatabase db) const { return recent.entries().mid(db == PersonDatabase::csr ? 0 : 10, 10); }
};

// Ten entries from the top, the rest empty.
QStringList entries(const QStringList& top)
{
    QStringList out = top;
    while (out.size() < 10)
        out << QString();
    return out;
}

} // namespace

// The slots are only declared here; a new one needs its declaration in this section, since Qt Test
// finds tests through the class's private slots.
class TestRecentPersons : public QObject {
    Q_OBJECT
private slots:
    void order_data();
    void order();
    void eleventhNameDropsTheOldestOfItsHalf();
    void fileBytes();
    void longNameAsTheFileHoldsIt_data();
    void longNameAsTheFileHoldsIt();
    void damagedFile_data();
    void damagedFile();
    void readingNeverCreatesTheFile();
    void unwritableFileIsToldAndTheListKept();
    void twoWindowsKeepBothNames();
};

void TestRecentPersons::order_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("A, A") << QStringList{"Adam Jan", "Adam Jan"} << QStringList{"Adam Jan"};
    // The entry on top keeps its first spelling; the second one does not replace it.
    QTest::newRow("A, a: case ignored") << QStringList{"Adam Jan", "ADAM JAN"} << QStringList{"Adam Jan"};
    // A new name is compared with the top entry alone, so a name further down is added again and
    // stands there twice.
    QTest::newRow("A, B, A") << QStringList{"Adam Jan", "Beneš Petr", "Adam Jan"}
                             << QStringList{"Adam Jan", "Beneš Petr", "Adam Jan"};
    QTest::newRow("blanks trimmed") << QStringList{"  Adam Jan ", "Adam Jan"} << QStringList{"Adam Jan"};
}

void TestRecentPersons::order()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, list);
    // Runs the same rows on both halves, with a new fixture each time so that the other half must
    // be found empty.
    for (const PersonDatabase db : {PersonDatabase::csr, PersonDatabase::svet}) {
        Fixture f;
        f.session.setActiveDatabase(db);
        f.push(stored);
        QCOMPARE(f.half(db), entries(list));
        QCOMPARE(f.half(db == PersonDatabase::csr ? PersonDatabase::svet : PersonDatabase::csr), entries({}));
        // What the file holds is what the next start reads.
        QCOMPARE(readRecentPersons(f.folder.memoryFilePath()), f.recent.entries());
    }
}

void TestRecentPersons::eleventhNameDropsTheOldestOfItsHalf()
{
    Fixture f;
    QStringList czech, worldNames;
    for (int i = 1; i <= 10; ++i) {
        czech << QStringLiteral("Čech %1").arg(i);
        worldNames << QStringLiteral("Svět %1").arg(i);
    }
    f.push(czech);
    f.session.setActiveDatabase(PersonDatabase::svet);
    f.push(worldNames);
    // Ten names fill the half, so the eleventh pushes out the first: from the top it now runs from
    // Svět 11 down to Svět 2.
    f.push({QStringLiteral("Svět 11")});
    QCOMPARE(f.half(PersonDatabase::svet).first(), QStringLiteral("Svět 11"));
    QCOMPARE(f.half(PersonDatabase::svet).last(), QStringLiteral("Svět 2"));
    QVERIFY(!f.recent.entries().contains(QStringLiteral("Svět 1")));
    // The other half is untouched.
    QStringList czechNewestFirst(czech.rbegin(), czech.rend());
    // The names were pushed from 1 to 10 and the list shows the newest first, hence the reversed
    // copy.
    QCOMPARE(f.half(PersonDatabase::csr), czechNewestFirst);
    // An eleventh Czech name the same way.
    f.session.setActiveDatabase(PersonDatabase::csr);
    f.push({QStringLiteral("Čech 11")});
    QCOMPARE(f.half(PersonDatabase::csr).last(), QStringLiteral("Čech 2"));
    QCOMPARE(f.half(PersonDatabase::svet).first(), QStringLiteral("Svět 11"));
}

void TestRecentPersons::fileBytes()
{
    Fixture f;
    f.push({QStringLiteral("Dvořák Antonín"), QStringLiteral("Šťastný Jiří")});
    f.session.setActiveDatabase(PersonDatabase::svet);
    f.push({QStringLiteral("Curie Marie"), QString(120, u'x')});
    // 20 records of 100 bytes, no header: a name in Windows-1250 padded
    // with blanks, an empty entry 100 zero bytes, a longer name cut to 100.
    QByteArray expected(2000, '\0');
    // Entries are counted from 1, so entry 11 starts at byte 1000. The record is brought to
    // exactly 100 bytes first, because a replacement of another length would shift all records
    // after it.
    const auto put = [&expected](int entry, const QByteArray& name) {
        QByteArray record = name.left(100);
        record += QByteArray(100 - record.size(), ' ');
        expected.replace((entry - 1) * 100, 100, record);
    };
    // The letter a is written as \x61 because a plain a would be taken as one more hex digit of
    // \x9D.
    put(1, "\x8A\x9D\x61stn\xFD Ji\xF8\xED"); // Šťastný Jiří
    put(2, "Dvo\xF8\xE1k Anton\xEDn");        // Dvořák Antonín
    // The long name was pushed after Curie Marie and so stands above her.
    put(11, QByteArray(100, 'x'));
    put(12, "Curie Marie");
    QCOMPARE(f.env.readFile(QStringLiteral("memory.dat")), expected);
    // Reading counts from 0, so entries 1 and 11 are found at 0 and 10.
    QCOMPARE(recentPersonsFromBytes(expected).at(0), QStringLiteral("Šťastný Jiří"));
    QCOMPARE(recentPersonsFromBytes(expected).at(10), QString(100, u'x'));
}

void TestRecentPersons::longNameAsTheFileHoldsIt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    const QString czech = QStringLiteral("Šťastný ") + QString(120, u'ž');
    QTest::newRow("120 letters") << QString(120, u'x') << QString(100, u'x');
    // With one byte for each letter the cut at 100 bytes is also a cut at 100 letters: the 8
    // characters of the first word and its blank, then 92 times ž.
    QTest::newRow("Czech letters, one byte each") << czech << czech.left(100);
    // The cut keeps 99 letters and one blank. That blank cannot be told from the padding, so 99
    // letters are left.
    QTest::newRow("a blank at the cut") << QString(99, u'x') + QStringLiteral("  Jan") << QString(99, u'x');
}

// The menu shows what the next start reads from memory.dat.
void TestRecentPersons::longNameAsTheFileHoldsIt()
{
    QFETCH(QString, name);
    QFETCH(QString, entry);
    Fixture f;
    f.push({name});
    // The name is shortened when it is stored, not first when the file is read at the next start.
    QCOMPARE(f.recent.entries()[0], entry);
    const QStringList reloaded = readRecentPersons(f.folder.memoryFilePath());
    QCOMPARE(reloaded, f.recent.entries());
    QCOMPARE(recentMenuCaption(1, reloaded[0]), recentMenuCaption(1, f.recent.entries()[0]));
    // Stored again, the name is the one on top already.
    f.push({name});
    // The second push must compare the shortened name. The full 120 letters would differ from the
    // entry on top and be added a second time.
    QCOMPARE(f.half(PersonDatabase::csr), entries({entry}));
}

void TestRecentPersons::damagedFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("read"); // entries 1, 2 and 11
    QByteArray whole(2000, '\0');
    whole.replace(0, 9, "Adam Jan ");
    // Byte 1000 begins record 11, the first of the world half.
    whole.replace(1000, 4, "Svet");
    QTest::newRow("empty") << QByteArray() << QStringList{"", "", ""};
    QTest::newRow("short: the records that are there")
        << QByteArray("Adam Jan") + QByteArray(92, ' ') + QByteArray("Bene") << QStringList{"Adam Jan", "Bene", ""};
    QTest::newRow("longer than 2000 bytes") << whole + QByteArray(500, 'z') << QStringList{"Adam Jan", "", "Svet"};
    QTest::newRow("blanks only") << QByteArray(2000, ' ') << QStringList{"", "", ""};
    // A control byte makes the whole entry empty; the name is not repaired by leaving the byte
    // out.
    QTest::newRow("control bytes") << QByteArray("Adam\r\nJan") + QByteArray(91, ' ') + QByteArray("Beneš\x01")
                                   << QStringList{"", "", ""};
    // A name ends at the first zero byte, so the letters behind it are not read.
    QTest::newRow("garbage after the zeros")
        << QByteArray("Adam") + QByteArray(10, '\0') + QByteArray("xyz") << QStringList{"Adam", "", ""};
}

void TestRecentPersons::damagedFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, read);
    Fixture f;
    f.env.writeFile(QStringLiteral("memory.dat"), bytes);
    const QStringList e = readRecentPersons(f.folder.memoryFilePath());
    QCOMPARE(e.size(), 20);
    QCOMPARE((QStringList{e[0], e[1], e[10]}), read);
    // The next store writes a whole, sound file.
    f.recent.read();
    f.push({QStringLiteral("Čapek Karel")});
    QCOMPARE(f.env.readFile(QStringLiteral("memory.dat")).size(), 2000);
    QCOMPARE(readRecentPersons(f.folder.memoryFilePath()), f.recent.entries());
}

void TestRecentPersons::readingNeverCreatesTheFile()
{
    Fixture f;
    // Twenty empty strings: a file that does not exist gives a list of full length, and callers
    // can index it without a check.
    QCOMPARE(readRecentPersons(f.folder.memoryFilePath()), QStringList(20));
    QVERIFY(!QFile::exists(f.folder.memoryFilePath()));
    // A folder of that name reads as an empty list too.
    QVERIFY(QDir(f.env.folder()).mkdir(QStringLiteral("memory.dat")));
    QCOMPARE(readRecentPersons(f.folder.memoryFilePath()), QStringList(20));
}

void TestRecentPersons::unwritableFileIsToldAndTheListKept()
{
    Fixture f;
    // A folder of this name blocks the file whatever rights the user has.
    QVERIFY(QDir(f.env.folder()).mkdir(QStringLiteral("memory.dat")));
    QVERIFY(!f.recent.push(QStringLiteral("Čapek Karel")));
    // The store failed and push returned false, yet the name stays on top for the rest of this
    // run.
    QCOMPARE(f.recent.entries().first(), QStringLiteral("Čapek Karel"));
    QCOMPARE(f.env.dialogs.messages().size(), 1);
    QVERIFY(f.env.dialogs.messages().first().contains(QStringLiteral("memory.dat")));
    QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Exclamation);
    // Nothing of the attempt is left behind.
    QCOMPARE(f.env.leftovers(), QStringList());
}

// Two windows of one folder: each puts its name on top of what the other
// stored; while the other writes the file, the list stays as it was.
void TestRecentPersons::twoWindowsKeepBothNames()
{
    Fixture first;
    ServicesFixture second;
    // Uses the first fixture's folder but a session and dialogs of its own, like a second window
    // on the same files.
    RecentPersons other(first.folder, second.session, second.env.dialogs);
    first.recent.read();
    // Both lists are read while no name is stored yet. The second push keeps Čapek Karel only if
    // it looks at the file again before it writes.
    other.read();
    QVERIFY(first.recent.push(QStringLiteral("Čapek Karel")));
    QVERIFY(other.push(QStringLiteral("Havel Václav")));
    QCOMPARE(readRecentPersons(first.folder.memoryFilePath()).mid(0, 10),
             entries({QStringLiteral("Havel Václav"), QStringLiteral("Čapek Karel")}));
    const QByteArray stored = first.env.readFile(QStringLiteral("memory.dat"));
    {
        // Plays the other program in the middle of a save. The lock is held until the end of the
        // block, so the push inside must give up.
        FileWriteLock writing(first.folder.memoryFilePath());
        QVERIFY(writing.acquire());
        QVERIFY(!first.recent.push(QStringLiteral("Němcová Božena")));
        QVERIFY2(first.env.dialogs.last().text.contains(QStringLiteral("právě ukládá jiný program")),
                 qPrintable(first.env.dialogs.last().text));
    }
    QCOMPARE(first.env.readFile(QStringLiteral("memory.dat")), stored);
    // Here the refused name is not kept in memory, unlike the case where the file cannot be
    // written at all.
    QVERIFY(!first.recent.entries().contains(QStringLiteral("Němcová Božena")));
    QCOMPARE(first.env.leftovers(), QStringList());
}

QTEST_GUILESS_MAIN(TestRecentPersons)
#include "test_recentpersons.moc"
