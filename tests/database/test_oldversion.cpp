// The older version's files: reading their 400-byte records and the
// conversion command with its questions.
#include <QDir>
#include <QtTest>

#include "almanor/database/databasesession.h"
#include "almanor/database/oldversion.h"
#include "common/personfile.h"
#include "tests/support/failingwrites.h"
#include "tests/support/newsfiles.h"
#include "tests/support/person.h"
#include "tests/support/programfixture.h"
#include "tests/support/tableedit.h"

namespace {

// Runs the conversion of the older files against a prepared folder and checks files, dialogs and
// the loaded table afterwards. Fixture writes two current and two older databases and switches to
// the Czech one; a test then alters files or the table, queues its answers with plan(), and calls
// convertOlderVersions. The answers are used up in the order they were planned, so that order must
// follow the order of the questions. Tests that expect no change take a snapshot after their last
// preparation and compare it with a second one after the command. Two tests at the start call
// convertOldPersons directly and need no folder.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files are listed too, so a temporary file with a leading dot that stayed behind makes
    // two snapshots differ. Folders are left out, also one that stands in the place of a database
    // file.
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile f(info.filePath());
        // A file that cannot be opened gets no entry, so it counts as a difference only if the
        // other snapshot could read it.
        if (f.open(QIODevice::ReadOnly))
            files.insert(info.fileName(), f.readAll());
    }
    return files;
}

// Joins name and birth date, because two of the older persons have names that differ only in case
// and the date tells them apart. A person without a date gives the name alone.
QStringList namesIn(const QByteArray& file)
{
    QStringList out;
    for (const PersonRecord& p : readPersonFile(file).persons)
        out << p.Name + (p.BirthDate.isEmpty() ? QString() : u' ' + p.BirthDate);
    return out;
}

// Older records out of name order, with two equal names.
const QList<PersonRecord> kOldCzech = {
    person("Novák Jan", {.birth = "2.2.1920", .activity = "pekař", .photo = "novak.jpg", .sex = "muz"}),
    person("Čapek Karel", {.birth = "9.1.1890", .activity = "spisovatel", .text = "R.U.R.", .sex = "muz"}),
    person("novák jan", {.birth = "1.1.1900"}),
    person("Cibulka Petr", {.birth = "1.1.1950"}),
};
// Einstein stands before Curie here, so the world database too comes out right only if the
// conversion sorts it.
const QList<PersonRecord> kOldWorld = {person("Einstein Albert", {.birth = "14.3.1879"}),
                                       person("Curie Marie", {.birth = "7.11.1867"})};

// The current files hold persons who do not occur in the older ones, so the names found after a
// command show which file they came from.
struct Fixture : ServicesFixture {

    Fixture()
    {
        env.writeFile(QStringLiteral("csr230.dat"), writePersonFile({person("Dnešní Osoba", {.birth = "1.1.1990"})}));
        env.writeFile(QStringLiteral("svet230.dat"), writePersonFile({person("Dnešní Svět")}));
        env.writeFile(QStringLiteral("csr204.dat"), oldFile(kOldCzech));
        // Padded with zero bytes, so the command is also run on a file with this kind of padding.
        env.writeFile(QStringLiteral("svet204.dat"), oldFile(kOldWorld, '\0'));
        // Comes after the files are written, because changeInMemory() edits person 1 of the table
        // and so needs the Czech database loaded.
        session.switchTo(PersonDatabase::csr);
    }
    // Leaves a change that exists only in the table. The files stay as the constructor wrote them,
    // so a later reload shows up as the text being gone again.
    void changeInMemory()
    {
        setPersonField(table, 1, &PersonRecord::Text, QStringLiteral("neuloženo"));
        // The mark makes unsaved() true, and that brings the save question in front of the
        // conversion questions.
        session.markChanged();
    }
};

} // namespace

// Qt Test runs the private slots as tests and feeds a slot the rows of the one with the same name
// and the ending _data. A test with rows that is renamed needs both names changed, or QFETCH finds
// no data.
class TestOldVersion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsFieldsAndCleansPadding_data()
    {
        QTest::addColumn<char>("pad");
        QTest::newRow("blanks") << ' ';
        QTest::newRow("zero bytes") << '\0';
    }
    void readsFieldsAndCleansPadding()
    {
        QFETCH(char, pad);
        // The two blanks before the name must go, while the ¶ signs inside the text are ordinary
        // content and must stay.
        const PersonRecord p = person("  Šťastný Řehoř",
                                      {.birth = "1.12.1901",
                                       .death = "31.1.1990",
                                       .activity = "houslař",
                                       .photo = "stastny.jpg",
                                       .text = "Text ¶tučně¶",
                                       .sex = "muz"});
        // Two records of 400 bytes and 399 more make 1199 bytes, one byte short of a third record,
        // so two persons are expected.
        QByteArray file = oldFile({p, p}, pad) + QByteArray(399, 'x'); // a remainder is dropped
        const QList<PersonRecord> persons = convertOldPersons(file).persons;
        QCOMPARE(persons.size(), 2);
        // Starts from the input and changes the name alone, so the comparison also fails if
        // padding is left on another field.
        PersonRecord expected = p;
        expected.Name = QStringLiteral("Šťastný Řehoř");
        QCOMPARE(persons[0], expected);
        // Works from the size alone and has to agree with the number of persons the conversion
        // returns: 1199 / 400 gives 2.
        QCOMPARE(oldRecordCount(file.size()), 2);
    }

    // A blank record is not skipped but becomes a person without values. The file then has the
    // count line and seven lines that hold nothing but the field mark, byte 0x87.
    void allBlankRecordGivesSevenEmptyFieldLines()
    {
        const OldConversion c = convertOldPersons(QByteArray(400, ' '));
        QVERIFY(c.problem.isEmpty());
        QCOMPARE(writePersonFile(c.persons), QByteArray(" 1\r\n") + QByteArray("\x87\r\n").repeated(7));
    }

    // Converted persons stand in name order, equal names in the file's order.
    void commandConvertsBothSortedAndReloads()
    {
        Fixture f;
        // The unsaved change is what brings the save question first; without it the first planned
        // answer would go to the question about the Czech database.
        f.changeInMemory();
        f.env.dialogs.plan(MsgAnswer::No); // drop the changes
        f.env.dialogs.plan(MsgAnswer::Yes);
        f.env.dialogs.plan(MsgAnswer::Yes);
        // Created after the fixture, so the switch made in its constructor is not counted and the
        // one signal expected below belongs to the command.
        QSignalSpy switched(&f.session, &DatabaseSession::switched);

        convertOlderVersions(f.session, f.folder, f.env.dialogs);
        QCOMPARE(f.env.dialogs.unplanned, 0);
        const QList<RecordingDialogs::Request>& asked = f.env.dialogs.requests;
        QCOMPARE(asked.size(), 3);
        // Request 0 is the save question, so the Czech database is request 1 and the world
        // database request 2.
        QCOMPARE(asked[1].text,
                 QStringLiteral("Pozor. Chcete přepsat originál databází Česka a Slovenska (csr230.dat) "
                                "svou vlastni, ze starší verze programu. \nDoporučuji nejprve uložit "
                                "originální databázi. Mám pokračovat v přepisu?"));
        // The blank at the end belongs to the expected title; the title for the world database has
        // none.
        QCOMPARE(asked[1].title, QStringLiteral("Databáze Česka a Slovenska "));
        QCOMPARE(asked[1].icon, MsgIcon::Critical);
        QCOMPARE(asked[1].buttons, MsgButtons::YesNo);
        QCOMPARE(asked[1].defaultButton, MsgAnswer::No);
        QCOMPARE(asked[2].text,
                 QStringLiteral("Pozor. Chcete přepsat originál databází svět (svet230.dat) svou "
                                "vlastni, ze starší verze programu. \nDoporučuji nejprve uložit "
                                "originální databázi. Mám pokračovat v přepisu?"));
        QCOMPARE(asked[2].title, QStringLiteral("Databáze svět"));

        // Č is a letter of its own after C, so Cibulka comes before Čapek. The two Nováks count as
        // equal: the one born in 1920 stays first because he stands first in the older file, not
        // because of his date.
        QCOMPARE(
            namesIn(f.env.readFile(QStringLiteral("csr230.dat"))),
            (QStringList{"Cibulka Petr 1.1.1950", "Čapek Karel 9.1.1890", "Novák Jan 2.2.1920", "novák jan 1.1.1900"}));
        QCOMPARE(namesIn(f.env.readFile(QStringLiteral("svet230.dat"))),
                 (QStringList{"Curie Marie 7.11.1867", "Einstein Albert 14.3.1879"}));
        // Čapek has index 1 in the sorted file and in kOldCzech alike. His whole record is
        // compared, since namesIn looks at the name and birth date only.
        const PersonRecord capek = readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons[1];
        QCOMPARE(capek, kOldCzech[1]);
        // The older files are renamed, not deleted. With the .dat names gone oldVersionExists()
        // turns false, and the old bytes can still be found under .da$.
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("csr204.dat"))));
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("svet204.dat"))));
        QCOMPARE(f.env.readFile(QStringLiteral("csr204.da$")), oldFile(kOldCzech));
        QVERIFY(!f.session.oldVersionExists());

        // The active database is loaded again; the dropped change is gone.
        QCOMPARE(switched.size(), 1);
        QCOMPARE(f.session.active(), PersonDatabase::csr);
        // Four persons are those of the older file; the table held one before the command.
        QCOMPARE(f.table.count(), 4);
        QCOMPARE(f.table.at(1).Name, QStringLiteral("Cibulka Petr"));
        QVERIFY(!f.session.unsaved());
        QVERIFY(!f.session.canSave());
    }

    // Cancel at the save question or No at both questions: no file changes.
    void answersLeaveEveryFile_data()
    {
        QTest::addColumn<QList<MsgAnswer>>("answers");
        // Tells whether the table is read again from disk, which is also whether the change in
        // memory is lost.
        QTest::addColumn<bool>("reloaded");
        // Cancel ends the command at its first question, so one answer is enough and the change
        // stays in the table.
        QTest::newRow("Cancel at the save question") << QList<MsgAnswer>{MsgAnswer::Cancel} << false;
        // The first No drops the change, the other two decline the databases. The table is loaded
        // again although no file was converted, since the change was given up.
        QTest::newRow("No at both") << QList<MsgAnswer>{MsgAnswer::No, MsgAnswer::No, MsgAnswer::No} << true;
    }
    void answersLeaveEveryFile()
    {
        QFETCH(QList<MsgAnswer>, answers);
        QFETCH(bool, reloaded);
        Fixture f;
        f.changeInMemory();
        // Taken after changeInMemory(), which touches the table and not the files.
        const auto files = snapshot(f.env.folder());
        for (MsgAnswer a : answers)
            f.env.dialogs.plan(a);
        convertOlderVersions(f.session, f.folder, f.env.dialogs);
        // One request after Cancel, three after the answers No: no question may come beyond those
        // planned.
        QCOMPARE(f.env.dialogs.requests.size(), answers.size());
        QVERIFY(f.env.dialogs.planUsedUp());
        QCOMPARE(snapshot(f.env.folder()), files);
        QCOMPARE(f.session.unsaved(), !reloaded);
        // The fixture's person has no text, so an empty one proves that the record came from the
        // file again.
        QCOMPARE(f.table.at(1).Text, reloaded ? QString() : QStringLiteral("neuloženo"));
    }

    // A folder holding only the older version's file: nothing is
    // overwritten, so the older file becomes the database without asking.
    void missingCurrentFileIsConverted()
    {
        Fixture f;
        // Removed after the fixture has loaded it, so the session still has the Czech database
        // active while its file is gone.
        QFile::remove(f.env.path(QStringLiteral("csr230.dat")));
        // Meant for the world database, whose current file still exists and would be overwritten.
        f.env.dialogs.plan(MsgAnswer::No);
        convertOlderVersions(f.session, f.folder, f.env.dialogs);
        // Nothing was changed, so there is no save question, and the Czech file is converted
        // without one.
        QCOMPARE(f.env.dialogs.requests.size(), 1);
        QCOMPARE(f.env.dialogs.requests[0].title, QStringLiteral("Databáze svět"));
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("csr204.dat"))));
        QVERIFY(QFile::exists(f.env.path(QStringLiteral("csr204.da$"))));
        const PersonFileContent converted = readPersonFile(f.env.readFile(QStringLiteral("csr230.dat")));
        QVERIFY(!converted.persons.isEmpty());
    }

    // A "*.da$" of an earlier conversion stays as it is: the converted file
    // gets the first free name, and the user is told which.
    void earlierConversionIsKept_data()
    {
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("renamed");
        QTest::newRow("csr204.da$") << QStringList{"csr204.da$"} << "csr204_2.da$";
        // The numbers start at 2. With csr204.da$ and csr204_2.da$ taken, the next name tried is
        // csr204_3.da$, which is free.
        QTest::newRow("csr204.da$ and csr204_2.da$") << QStringList{"csr204.da$", "csr204_2.da$"} << "csr204_3.da$";
    }
    void earlierConversionIsKept()
    {
        QFETCH(QStringList, taken);
        QFETCH(QString, renamed);
        Fixture f;
        // Leaves one older file to convert, so the plan needs just the Yes to overwriting and the
        // Ok to the notice.
        QFile::remove(f.env.path(QStringLiteral("svet204.dat")));
        // Each earlier file holds its own name, so the check below would also notice if two of
        // them were mixed up.
        for (const QString& name : taken)
            f.env.writeFile(name, "earlier " + name.toLatin1());
        f.env.dialogs.plan(MsgAnswer::Yes);
        f.env.dialogs.plan(MsgAnswer::Ok);
        convertOlderVersions(f.session, f.folder, f.env.dialogs);

        QVERIFY(f.env.dialogs.planUsedUp());
        QCOMPARE(f.env.dialogs.unplanned, 0);
        for (const QString& name : taken)
            QCOMPARE(f.env.readFile(name), "earlier " + name.toLatin1());
        QCOMPARE(f.env.readFile(renamed), oldFile(kOldCzech));
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("csr204.dat"))));
        QCOMPARE(namesIn(f.env.readFile(QStringLiteral("csr230.dat"))).size(), 4);
        const RecordingDialogs::Request& told = f.env.dialogs.last();
        QCOMPARE(told.icon, MsgIcon::Information);
        // The full stop after the name is part of the comparison, so a longer file name would not
        // pass.
        QVERIFY2(told.text.contains(QStringLiteral("Soubor csr204.da$ z dřívějšího převodu zůstal, jak byl, a "
                                                   "převedený soubor csr204.dat se proto přejmenoval na ")
                                    + renamed + u'.'),
                 qPrintable(told.text));
    }

    // Empty lines inside an older text go as the database file drops them;
    // the conversion goes on and says how many persons lost some.
    void emptyLinesAreDroppedAndCounted()
    {
        Fixture f;
        QFile::remove(f.env.path(QStringLiteral("svet204.dat")));
        // Adam loses one empty line and Bedřich none. Cyril loses lines from two fields but counts
        // once, because the notice counts persons, not lines: 2 in all. The three already stand in
        // name order, so the indexes below match the input.
        f.env.writeFile(
            QStringLiteral("csr204.dat"),
            oldFile({person("Adam", {.text = "první\r\n\r\ntřetí"}), person("Bedřich", {.text = "jen jeden"}),
                     person("Cyril", {.activity = "a\r\n\r\nb", .text = "x\r\n   \r\n"})}));
        f.env.dialogs.plan(MsgAnswer::Yes);
        f.env.dialogs.plan(MsgAnswer::Ok);
        convertOlderVersions(f.session, f.folder, f.env.dialogs);

        QVERIFY(f.env.dialogs.planUsedUp());
        const PersonFileContent written = readPersonFile(f.env.readFile(QStringLiteral("csr230.dat")));
        QCOMPARE(written.persons.size(), 3);
        QCOMPARE(written.persons[0].Text, QStringLiteral("první\r\ntřetí"));
        QCOMPARE(written.persons[1].Text, QStringLiteral("jen jeden"));
        QCOMPARE(written.persons[2].Activity, QStringLiteral("a\r\nb"));
        // A line of blanks goes like an empty one, and the line break after the x goes with it.
        QCOMPARE(written.persons[2].Text, QStringLiteral("x"));
        // Reading the new file back must find no empty line, so the conversion dropped them before
        // writing.
        QCOMPARE(written.damage.emptyLines, 0);
        QVERIFY(QFile::exists(f.env.path(QStringLiteral("csr204.da$"))));
        const RecordingDialogs::Request& told = f.env.dialogs.last();
        QCOMPARE(told.icon, MsgIcon::Information);
        QVERIFY2(told.text.endsWith(QStringLiteral(
                     "\nU 2 osob převod vypustil z údajů prázdné řádky, které databázový soubor neuchová.")),
                 qPrintable(told.text));
        QCOMPARE(f.table.count(), 3);
    }

    // A zero byte inside a value is dropped and the text after it kept; the
    // user is told how many persons had one. Zero bytes that only pad a
    // value are no news.
    void zeroBytesAreDroppedAndCounted()
    {
        Fixture f;
        QFile::remove(f.env.path(QStringLiteral("svet204.dat")));
        QByteArray adam = oldRecord(person("Adam", {.text = "začátek"}));
        // The text takes 7 bytes in the older file, so offset + 7 is the first byte after it.
        // Eight bytes are replaced by eight, which keeps the record at 400. The length is given
        // because a QByteArray made from the bare literal would end at the zero byte.
        adam.replace(kOldText.offset + 7, 8, QByteArray("\0 a kone", 8));
        // Bedřich's record has zero bytes as padding alone and must not be counted, hence 1 person
        // in the notice.
        f.env.writeFile(QStringLiteral("csr204.dat"), adam + oldRecord(person("Bedřich", {.activity = "kovář"}), '\0'));
        f.env.dialogs.plan(MsgAnswer::Yes);
        f.env.dialogs.plan(MsgAnswer::Ok);
        convertOlderVersions(f.session, f.folder, f.env.dialogs);

        QVERIFY(f.env.dialogs.planUsedUp());
        const PersonFileContent written = readPersonFile(f.env.readFile(QStringLiteral("csr230.dat")));
        QCOMPARE(written.persons.size(), 2);
        QCOMPARE(written.persons[0].Text, QStringLiteral("začátek a kone"));
        QCOMPARE(written.persons[1], person("Bedřich", {.activity = "kovář"}));
        const RecordingDialogs::Request& told = f.env.dialogs.last();
        QCOMPARE(told.icon, MsgIcon::Information);
        QVERIFY2(told.text.endsWith(QStringLiteral(
                     "\nU 1 osoby převod vypustil z údajů nulové bajty a zachoval text, který za nimi následoval.")),
                 qPrintable(told.text));
    }

    // An older file without persons replaces a database that holds persons
    // only after a second question naming both counts; No leaves every file.
    void emptyOlderFileAsksBeforeEmptyingTheDatabase_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<bool>("unreadable"); // the database cannot be read (a folder in its place)
        QTest::newRow("empty file, No") << QByteArray() << MsgAnswer::No << false;
        // 399 / 400 gives 0 records, so this file counts as empty although it has bytes.
        QTest::newRow("less than a record, No") << QByteArray(399, ' ') << MsgAnswer::No << false;
        QTest::newRow("empty file, Yes") << QByteArray() << MsgAnswer::Yes << false;
        QTest::newRow("unreadable database, No") << QByteArray() << MsgAnswer::No << true;
    }
    void emptyOlderFileAsksBeforeEmptyingTheDatabase()
    {
        QFETCH(QByteArray, old);
        QFETCH(MsgAnswer, answer);
        QFETCH(bool, unreadable);
        Fixture f;
        QFile::remove(f.env.path(QStringLiteral("svet204.dat")));
        // The fixture loaded one person. Four in the file give the question its number, and four
        // in the table afterwards show that it was loaded again.
        f.env.writeFile(QStringLiteral("csr230.dat"), writePersonFile(kOldCzech));
        if (unreadable) {
            QFile::remove(f.env.path(QStringLiteral("csr230.dat")));
            // A folder under the file's name cannot be read as a file whatever rights the user
            // has.
            QVERIFY(QDir(f.env.folder()).mkpath(QStringLiteral("csr230.dat/x")));
        }
        f.env.writeFile(QStringLiteral("csr204.dat"), old);
        const auto files = snapshot(f.env.folder());
        // The Yes agrees to the usual overwrite question; the row's answer goes to the second one
        // about the empty file.
        f.env.dialogs.plan(MsgAnswer::Yes);
        f.env.dialogs.plan(answer);
        convertOlderVersions(f.session, f.folder, f.env.dialogs);

        QVERIFY(f.env.dialogs.planUsedUp());
        // An unreadable database is also told about when it is loaded again.
        QCOMPARE(f.env.dialogs.requests.size(), unreadable ? 3 : 2);
        // Taken by index, since with an unreadable database a further message follows and last()
        // would return that one.
        const RecordingDialogs::Request& asked = f.env.dialogs.requests[1];
        QCOMPARE(asked.text,
                 unreadable
                     ? QStringLiteral("Starší soubor csr204.dat neobsahuje žádnou osobu, a databázi csr230.dat "
                                      "nejde přečíst, takže nelze zjistit, kolik osob obsahuje.\nMám ji přesto "
                                      "nahradit prázdnou databází?")
                     : QStringLiteral("Starší soubor csr204.dat neobsahuje žádnou osobu, kdežto databáze "
                                      "csr230.dat obsahuje 4 osoby.\nMám ji přesto nahradit prázdnou databází?"));
        QCOMPARE(asked.buttons, MsgButtons::YesNo);
        QCOMPARE(asked.defaultButton, MsgAnswer::No);
        if (answer == MsgAnswer::No) {
            QCOMPARE(snapshot(f.env.folder()), files);
            QCOMPARE(f.table.count(), unreadable ? 0 : 4);
        } else {
            QCOMPARE(readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons.size(), 0);
            // After a Yes the empty older file is renamed like one with persons.
            QCOMPARE(f.env.readFile(QStringLiteral("csr204.da$")), old);
            QCOMPARE(f.table.count(), 0);
        }
    }

    // Nothing is renamed unless the new file was written whole; nothing the
    // database file cannot hold is written.
    void failuresLeaveBothFiles_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<bool>("tempBlocked");
        QTest::addColumn<QString>("told");
        QTest::newRow("write fails") << oldFile(kOldCzech) << true << "se nepodařilo uložit";
        // In the database file ‡ at the start of a line opens a field, so this text would be read
        // back as two fields.
        QTest::newRow("field mark at a line start")
            << oldFile({person("Adam", {.text = "první\r\n‡druhý"})}) << false << "řádek začínající znakem ‡";
        // One record above the limit. Blank records count as persons, so no names are needed to
        // exceed it.
        QTest::newRow("more than 32 762") << QByteArray((kMaxPersons + 1) * 400, ' ') << false << "nejvýše 32 762";
    }
    void failuresLeaveBothFiles()
    {
        QFETCH(QByteArray, old);
        QFETCH(bool, tempBlocked);
        QFETCH(QString, told);
        Fixture f;
        QFile::remove(f.env.path(QStringLiteral("svet204.dat")));
        f.env.writeFile(QStringLiteral("csr204.dat"), old);
        const auto files = snapshot(f.env.folder());
        f.env.dialogs.plan(MsgAnswer::Yes);
        {
            // The optional switches failing writes on for one row only, and the block ends them
            // before the folder is read for the comparison.
            std::optional<FailingWrites> full;
            if (tempBlocked)
                full.emplace(); // the converted file cannot be written
            convertOlderVersions(f.session, f.folder, f.env.dialogs);
        }
        // Equal snapshots mean that both databases kept their names and bytes and that no
        // temporary file was added.
        QCOMPARE(snapshot(f.env.folder()), files);
        QCOMPARE(f.env.dialogs.requests.size(), 2);
        QVERIFY2(f.env.dialogs.requests[1].text.contains(told), qPrintable(f.env.dialogs.requests[1].text));
        QCOMPARE(f.env.dialogs.requests[1].icon, MsgIcon::Exclamation);
    }
};

// The dialogs are recorded, not shown, so an application object without a user interface is
// enough. The moc file is included below because a class with Q_OBJECT is defined in this source
// file.
QTEST_GUILESS_MAIN(TestOldVersion)
#include "test_oldversion.moc"
