// The reference list files: both record layouts, reading, rewriting through
// the ".bak" file, deleting, and what happens when a file cannot be read or
// written.
#include <QDir>
#include <QFile>
#include <QTest>

#include "almanor/lists/recordtable.h"
#include "common/cp1250.h"
#include "common/filewritelock.h"
#include "tests/support/failingwrites.h"
#include "tests/support/testenv.h"

// Test columns and QVariant carry both records by their meta type. The refusal test also uses that
// type to tell an office entry from a laureate entry held in the same column.
Q_DECLARE_METATYPE(OfficeRecord)
Q_DECLARE_METATYPE(LaureateRecord)

namespace {

// Builds the blanks that fill a fixed-width text field. The caller works out the number: a
// 12-letter name in the 60-byte name field needs spaces(48).
QByteArray spaces(int n)
{
    return QByteArray(n, ' ');
}

OfficeRecord office(const QString& from, const QString& to, const QString& name, int kind)
{
    // The fields are filled by position: from-year, to-year, name, kind. Braces do not allow an
    // int variable to narrow silently to quint8, hence the cast; a kind above 255 would wrap.
    return OfficeRecord{from, to, name, static_cast<quint8>(kind)};
}

} // namespace

// QTest runs the private slots in the order declared. A slot ending in _data is no test of its
// own: it fills the table from which the slot of the same name is run once per row. Each test
// makes its own TestEnv where it touches files, so none relies on what another left behind.
class TestListFiles : public QObject {
    Q_OBJECT
private slots:
    void officeLayout_data();
    void officeLayout();
    void laureateLayout_data();
    void laureateLayout();
    void decodeKeepsPadding();

    void missingFolderAndFileAreCreated();
    void partialRecordIgnored_data();
    void partialRecordIgnored();
    void appendChangeAndDelete();
    void deletingOnlyEntryLeavesEmptyFile();
    void laureateDeleteDropsOneRecord();
    void failedWriteKeepsOldList();
    void unreadableFileRefusesChanges();
    void anotherWriterIsNeverOverwritten();
    void characterOutsideTheCodePageIsRefused_data();
    void characterOutsideTheCodePageIsRefused();
};

// The expected bytes are spelled out by hand instead of being taken from encode(), so a shifted
// field shows up. An office record is 4 bytes from-year, 4 bytes to-year, 60 bytes name and 1 byte
// kind, 69 in all.
void TestListFiles::officeLayout_data()
{
    QTest::addColumn<OfficeRecord>("record");
    QTest::addColumn<QByteArray>("bytes");

    // The kind is appended as a counted one-byte array. Written inside the string literal, a zero
    // byte would end the text there and the expected record would come out one byte short.
    QTest::newRow("Czech president") << office("1993", "2003", "Václav Havel", 0)
                                     << QByteArray("19932003") + encodeCp1250(u"Václav Havel") + spaces(48)
            + QByteArray(1, '\0');
    QTest::newRow("Slovak, still in office")
        << office("1993", "", "Michal Kováč", 1)
        << QByteArray("1993    ") + encodeCp1250(u"Michal Kováč") + spaces(48) + QByteArray(1, '\1');
    // Each year is padded on the right to its own four bytes: "98" becomes "98  " and "2" becomes
    // "2   ", so the name still starts at offset 8.
    QTest::newRow("short years padded") << office("98", "2", "X", 9)
                                        << QByteArray("98  2   X") + spaces(59) + QByteArray(1, '\x09');
    // Seventy letters are cut to sixty. In Windows-1250 š is the single byte 0x9A, so sixty
    // characters are also sixty bytes and the kind stays at offset 68.
    QTest::newRow("name cut to 60") << office("2001", "2002", QString(70, u'š'), 8)
                                    << QByteArray("20012002") + QByteArray(60, '\x9a') + QByteArray(1, '\x08');
}

void TestListFiles::officeLayout()
{
    QFETCH(OfficeRecord, record);
    QFETCH(QByteArray, bytes);
    const QByteArray encoded = record.encode();
    // The length is compared first: a wrong field width then fails with two plain numbers before
    // the byte comparison is reached.
    QCOMPARE(encoded.size(), OfficeRecord::Length);
    QCOMPARE(encoded, bytes);
}

// A laureate record is 4 bytes year, 100 bytes names and 1 byte discipline, 105 in all. The
// physics row has 42 characters of names, so 58 blanks follow.
void TestListFiles::laureateLayout_data()
{
    QTest::addColumn<LaureateRecord>("record");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("physics") << LaureateRecord{"2004", "David Gross, David Politzer, Frank Wilczek", 1}
                             << QByteArray("2004David Gross, David Politzer, Frank Wilczek") + spaces(58)
            + QByteArray(1, '\1');
    // The name has 13 characters, several of them Czech letters, yet 87 blanks complete the field.
    // That holds only while every letter takes one byte; in UTF-8 the padding would come out too
    // short.
    QTest::newRow("economics, Czech letters")
        << LaureateRecord{"2005", "Žluťoučký kůň", 6}
        << QByteArray("2005") + encodeCp1250(u"Žluťoučký kůň") + spaces(87) + QByteArray(1, '\6');
    QTest::newRow("cut to 100") << LaureateRecord{"2006", QString(120, u'a'), 5}
                                << QByteArray("2006") + QByteArray(100, 'a') + QByteArray(1, '\5');
}

void TestListFiles::laureateLayout()
{
    QFETCH(LaureateRecord, record);
    QFETCH(QByteArray, bytes);
    QCOMPARE(record.encode().size(), LaureateRecord::Length);
    QCOMPARE(record.encode(), bytes);
}

// Decoding cuts the fields out at full width and does not trim them. Code that shows or compares a
// decoded name has to trim it, as the tests below do with HolderName.
void TestListFiles::decodeKeepsPadding()
{
    const OfficeRecord o = OfficeRecord::decode(office("1993", "", "Rudolf Schuster", 1).encode());
    QCOMPARE(o.From, QStringLiteral("1993"));
    // An empty to-year comes back as four blanks, not as an empty string, so isEmpty() cannot tell
    // whether the person is still in office.
    QCOMPARE(o.To, QStringLiteral("    "));
    QCOMPARE(o.HolderName.size(), 60);
    QCOMPARE(o.HolderName.trimmed(), QStringLiteral("Rudolf Schuster"));
    QCOMPARE(o.Kind, quint8(1));

    const LaureateRecord l = LaureateRecord::decode(LaureateRecord{"2004", "Elfriede Jelineková", 4}.encode());
    QCOMPARE(l.Year, QStringLiteral("2004"));
    QCOMPARE(l.Laureates.size(), 100);
    // The blank after the name is part of the check: it shows that the padding begins directly
    // behind the last letter, even after the accented á.
    QVERIFY(l.Laureates.startsWith(QStringLiteral("Elfriede Jelineková ")));
    QCOMPARE(l.Discipline, quint8(4));
}

// load() on a folder that does not exist is a success: it creates the folder and a list file of
// zero bytes, and the table is empty but ready for use.
void TestListFiles::missingFolderAndFileAreCreated()
{
    TestEnv env;
    const QString data = env.path(QStringLiteral("data"));
    QVERIFY(QDir(data).removeRecursively());

    RecordTable<OfficeRecord> table(data, QStringLiteral("osn.dat"));
    QVERIFY(table.load().ok);
    QCOMPARE(table.count(), 0);
    QVERIFY(QFileInfo(data).isDir());
    QVERIFY(QFileInfo::exists(table.datPath()));
    QCOMPARE(QFileInfo(table.datPath()).size(), 0);

    // The first entry can be added at once.
    QVERIFY(table.store(1, office("1997", "", "Kofi Annan", 5)).ok);
    QCOMPARE(QFileInfo(table.datPath()).size(), 69);
}

void TestListFiles::partialRecordIgnored_data()
{
    QTest::addColumn<int>("extraBytes");
    QTest::newRow("whole records") << 0;
    QTest::newRow("one byte over") << 1;
    // 68 is the longest tail that is still no whole record: 2 * 69 + 68 = 206 bytes, which must
    // count as two records and not be rounded up to three.
    QTest::newRow("one byte short of a record") << 68;
}

void TestListFiles::partialRecordIgnored()
{
    QFETCH(int, extraBytes);
    TestEnv env;
    const QByteArray bytes = office("1993", "2003", "Václav Havel", 0).encode()
        + office("2003", "2013", "Václav Klaus", 0).encode() + QByteArray(extraBytes, 'x');
    env.writeFile(QStringLiteral("data/panovnici.dat"), bytes);

    RecordTable<OfficeRecord> table(env.path(QStringLiteral("data")), QStringLiteral("panovnici.dat"));
    QVERIFY(table.load().ok);
    QCOMPARE(table.count(), 2);
    QCOMPARE(table.record(2).HolderName.trimmed(), QStringLiteral("Václav Klaus"));

    // A rewrite keeps the whole records only.
    QVERIFY(table.store(3, office("2013", "", "Miloš Zeman", 0)).ok);
    // The tail is dropped by the rewrite, giving 207 bytes in every row. Had the new record simply
    // been put behind the old bytes, the last row would give 206 + 69 = 275 and the third record
    // would start in the wrong place.
    QCOMPARE(QFileInfo(table.datPath()).size(), 3 * 69);
}

// Record numbers start at 1. store() with the number after the last record appends, and with the
// number of an existing record it replaces that one; remove() moves the later records down by one.
void TestListFiles::appendChangeAndDelete()
{
    TestEnv env;
    const QString data = env.path(QStringLiteral("data"));
    RecordTable<OfficeRecord> table(data, QStringLiteral("osn.dat"));
    QVERIFY(table.load().ok);
    QVERIFY(table.store(1, office("1997", "2006", "Kofi Annan", 5)).ok);
    QVERIFY(table.store(2, office("1999", "2009", "George Robertson", 6)).ok);
    QVERIFY(table.store(3, office("2001", "2009", "George W. Bush", 8)).ok);
    QCOMPARE(QFileInfo(table.datPath()).size(), 3 * 69);
    // The ".bak" file serves only during the rewrite. After a success it must be gone again, here
    // and after the delete below.
    QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("data/osn.bak"))));
    QCOMPARE(env.leftovers(), QStringList());

    // A change keeps the record's place.
    QVERIFY(table.store(2, office("1999", "2003", "George Robertson", 6)).ok);
    // A second table on the same file checks what really reached the disk; the first one could
    // answer from its memory.
    RecordTable<OfficeRecord> reread(data, QStringLiteral("osn.dat"));
    QVERIFY(reread.load().ok);
    QCOMPARE(reread.count(), 3);
    QCOMPARE(reread.record(2).To, QStringLiteral("2003"));
    QCOMPARE(reread.record(2).HolderName.trimmed(), QStringLiteral("George Robertson"));

    // Deleting drops exactly one record and keeps the others in order.
    QVERIFY(table.remove(1).ok);
    QCOMPARE(QFileInfo(table.datPath()).size(), 2 * 69);
    QVERIFY(!QFileInfo::exists(env.path(QStringLiteral("data/osn.bak"))));
    QCOMPARE(env.leftovers(), QStringList());
    // The second table still holds the three records it read before the delete, so it has to load
    // again to see the two that are left.
    QVERIFY(reread.load().ok);
    QCOMPARE(reread.count(), 2);
    QCOMPARE(reread.record(1).HolderName.trimmed(), QStringLiteral("George Robertson"));
    QCOMPARE(reread.record(2).HolderName.trimmed(), QStringLiteral("George W. Bush"));
    QCOMPARE(reread.record(2).Kind, quint8(8));
}

// Removing the last remaining record leaves the list file in place with zero bytes; the file
// itself is not deleted.
void TestListFiles::deletingOnlyEntryLeavesEmptyFile()
{
    TestEnv env;
    RecordTable<OfficeRecord> table(env.path(QStringLiteral("data")), QStringLiteral("papez.dat"));
    QVERIFY(table.load().ok);
    QVERIFY(table.store(1, office("1978", "2005", "Jan Pavel II.", 9)).ok);
    QVERIFY(table.remove(1).ok);
    QCOMPARE(table.count(), 0);
    QVERIFY(QFileInfo::exists(table.datPath()));
    QCOMPARE(QFileInfo(table.datPath()).size(), 0);
}

void TestListFiles::laureateDeleteDropsOneRecord()
{
    TestEnv env;
    RecordTable<LaureateRecord> table(env.path(QStringLiteral("data")), QStringLiteral("nobel.dat"));
    QVERIFY(table.load().ok);
    // The loop variable is both the record number and the discipline. After the delete, the
    // discipline of each remaining record therefore tells which one was dropped.
    for (int d = 1; d <= 6; ++d)
        QVERIFY(table.store(d, LaureateRecord{"2004", QStringLiteral("Laureát %1").arg(d), static_cast<quint8>(d)}).ok);
    QCOMPARE(QFileInfo(table.datPath()).size(), 6 * 105);
    QVERIFY(table.remove(3).ok);
    QCOMPARE(QFileInfo(table.datPath()).size(), 5 * 105);

    RecordTable<LaureateRecord> reread(env.path(QStringLiteral("data")), QStringLiteral("nobel.dat"));
    QVERIFY(reread.load().ok);
    const QList<int> disciplines{1, 2, 4, 5, 6};
    for (int i = 0; i < disciplines.size(); ++i)
        QCOMPARE(reread.record(i + 1).Discipline, quint8(disciplines[i]));
}

// Memory and disk must stay in step when a rewrite fails: neither the failed add nor the failed
// delete may change count(), or the table would show a list that the file does not hold.
void TestListFiles::failedWriteKeepsOldList()
{
    TestEnv env;
    const QString data = env.path(QStringLiteral("data"));
    RecordTable<OfficeRecord> table(data, QStringLiteral("osn.dat"));
    QVERIFY(table.load().ok);
    QVERIFY(table.store(1, office("1997", "2006", "Kofi Annan", 5)).ok);
    const QByteArray before = env.readFile(QStringLiteral("data/osn.dat"));

    // No file can be made in the folder: every rewrite fails.
    {
        // The obstacle lives only in this block, so the file is read back for comparison after it
        // has ended.
        NoNewFiles noRoom;
        const ListFileResult add = table.store(2, office("2007", "2016", "Pan Ki-mun", 5));
        QVERIFY(!add.ok);
        QVERIFY2(add.message.contains(QStringLiteral("se nepodařilo uložit")), qPrintable(add.message));
        QVERIFY(add.message.contains(QStringLiteral("osn.dat")));
        QCOMPARE(table.count(), 1);

        const ListFileResult del = table.remove(1);
        QVERIFY(!del.ok);
        QCOMPARE(table.count(), 1);
    }
    QCOMPARE(env.readFile(QStringLiteral("data/osn.dat")), before);
    QCOMPARE(env.leftovers(), QStringList());
}

// After a failed load() the table is empty, but that says nothing about what is on the disk.
// Storing is refused from then on, so that an empty list cannot replace data that was merely not
// readable.
void TestListFiles::unreadableFileRefusesChanges()
{
    TestEnv env;
    const QString data = env.path(QStringLiteral("data"));
    // A folder where the list file should be cannot be read as a file.
    QVERIFY(QDir(data).mkdir(QStringLiteral("nobel.dat")));
    RecordTable<LaureateRecord> table(data, QStringLiteral("nobel.dat"));
    const ListFileResult r = table.load();
    QVERIFY(!r.ok);
    QVERIFY2(r.message.contains(QStringLiteral("nejde přečíst")), qPrintable(r.message));
    QVERIFY(!table.readable());
    QCOMPARE(table.count(), 0);

    const ListFileResult w = table.store(1, LaureateRecord{"2004", "X", 1});
    QVERIFY(!w.ok);
    QVERIFY(w.message.contains(QStringLiteral("nejde měnit")));
    QVERIFY(QFileInfo(table.datPath()).isDir());
}

// Two windows of one list (two programs): what one stores is never lost
// by the other's next change, and while one writes, the other waits and
// then says so.
void TestListFiles::anotherWriterIsNeverOverwritten()
{
    TestEnv env;
    const QString data = env.path(QStringLiteral("data"));
    RecordTable<OfficeRecord> mine(data, QStringLiteral("osn.dat"));
    RecordTable<OfficeRecord> theirs(data, QStringLiteral("osn.dat"));
    QVERIFY(mine.load().ok);
    QVERIFY(theirs.load().ok);
    QVERIFY(theirs.store(1, office("1997", "2006", "Kofi Annan", 5)).ok);
    const QByteArray stored = env.readFile(QStringLiteral("data/osn.dat"));

    // The number 1 is right by this table's own count, since it loaded the file while it was
    // empty. The store must be refused because the file has changed since that load; otherwise the
    // first entry would be overwritten.
    const ListFileResult late = mine.store(1, office("2007", "2016", "Pan Ki-mun", 5));
    QVERIFY(!late.ok);
    QVERIFY2(late.message.contains(QStringLiteral("mezitím změnil jiný program")), qPrintable(late.message));
    QCOMPARE(mine.count(), 0);
    QCOMPARE(env.readFile(QStringLiteral("data/osn.dat")), stored);

    // Read again, the window stores on top of the other's entry.
    QVERIFY(mine.load().ok);
    {
        // The test itself plays the other program by holding the write lock of the same file.
        // store() reports this as an ordinary failed result, and the same call succeeds once the
        // block has released the lock.
        FileWriteLock writing(mine.datPath());
        QVERIFY(writing.acquire());
        const ListFileResult busy = mine.store(2, office("2007", "2016", "Pan Ki-mun", 5));
        QVERIFY(!busy.ok);
        QVERIFY2(busy.message.contains(QStringLiteral("právě ukládá jiný program")), qPrintable(busy.message));
        QCOMPARE(env.readFile(QStringLiteral("data/osn.dat")), stored);
    }
    QVERIFY(mine.store(2, office("2007", "2016", "Pan Ki-mun", 5)).ok);
    QVERIFY(theirs.load().ok);
    QCOMPARE(theirs.count(), 2);
    QCOMPARE(theirs.record(1).HolderName.trimmed(), QStringLiteral("Kofi Annan"));
    QCOMPARE(env.leftovers(), QStringList());
}

// Whatever reaches the table, a character the file cannot hold is never
// stored: the entry is refused with the file, the entry, the field and the
// character named, the file and the table stay as they were.
void TestListFiles::characterOutsideTheCodePageIsRefused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QVariant>("entry");
    QTest::addColumn<QString>("named");
    // The name holds ø, Å and å, none of which Windows-1250 has. The message names only the first
    // of them, ø.
    QTest::newRow("office holder") << "osn.dat" << QVariant::fromValue(office("2004", "", "Bjørn Åsgård", 5))
                                   << "u záznamu „Bjørn Åsgård“ obsahuje pole „Jméno a příjmení“ znak „ø“ (U+00F8)";
    // The emoji takes two UTF-16 units, yet the message must show it whole with its full number
    // U+1F600, not one half of the pair. The name is quoted without its outer blanks.
    QTest::newRow("laureate beyond the basic plane")
        << "nobel.dat" << QVariant::fromValue(LaureateRecord{"2004", QStringLiteral(" Usměvavý 😀 "), 5})
        << "u záznamu „Usměvavý 😀“ obsahuje pole „Jméno a příjmení“ znak „😀“ (U+1F600)";
}

void TestListFiles::characterOutsideTheCodePageIsRefused()
{
    QFETCH(QString, fileName);
    QFETCH(QVariant, entry);
    QFETCH(QString, named);
    TestEnv env;
    const QString data = env.path(QStringLiteral("data"));
    // The lambda is generic because the two tables are different types. A failing check inside it
    // leaves only the lambda, which does no harm here since nothing follows the call.
    const auto check = [&](auto table, const auto& rec, const auto& kept) {
        QVERIFY(table.load().ok);
        QVERIFY(table.store(1, kept).ok);
        const QByteArray before = env.readFile(QStringLiteral("data/") + fileName);
        const auto keptRecord = table.record(1);
        // With one record in the table, number 1 tries to replace it and number 2 to append. Both
        // ways must refuse the entry.
        for (int recordNumber : {1, 2}) {
            const ListFileResult r = table.store(recordNumber, rec);
            QVERIFY(!r.ok);
            QCOMPARE(r.message,
                     QStringLiteral("Soubor ") + QDir::toNativeSeparators(table.datPath())
                         + QStringLiteral(" nejde uložit: ") + named
                         + QStringLiteral(", který kódování Windows-1250 nezná.\nOpravte prosím tento "
                                          "údaj. Původní soubor zůstal beze změny."));
            // refusal() gives the same text without storing anything, so a caller can ask
            // beforehand and report exactly what store() would say.
            QCOMPARE(r.message, table.refusal(rec));
            QCOMPARE(env.readFile(QStringLiteral("data/") + fileName), before);
            QCOMPARE(table.count(), 1);
            QVERIFY(table.record(1) == keptRecord);
        }
    };
    if (entry.metaType() == QMetaType::fromType<OfficeRecord>())
        check(RecordTable<OfficeRecord>(data, fileName), entry.value<OfficeRecord>(),
              office("1997", "2006", "Kofi Annan", 5));
    else
        check(RecordTable<LaureateRecord>(data, fileName), entry.value<LaureateRecord>(),
              LaureateRecord{"2004", QStringLiteral("Wangari Maathaiová"), 5});
}

QTEST_GUILESS_MAIN(TestListFiles)
#include "test_listfiles.moc"
