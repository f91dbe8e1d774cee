// Loading, saving, backup and restore with scripted answers.
#include <QtTest>

#include "almanor/database/recentpersons.h"
#include "almanor/search/navigation.h"
#include "common/personfile.h"
#include "tests/support/failingwrites.h"
#include "tests/support/person.h"
#include "tests/support/programfixture.h"
#include "tests/support/tableedit.h"

namespace {

// A complete person, as the program writes one.
PersonRecord member(const QString& name, const QString& birth = QStringLiteral("1.1.1900"), const QString& photo = {})
{
    // Without a third argument the photo stays empty. The fixture relies on this: Beneš alone has
    // one, so a photo count of 1 is expected after loading.
    return person(
        name, {.birth = birth, .death = "1.1.1950", .activity = "herec", .photo = photo, .text = "text", .sex = "muz"});
}

// Uses the program's own writer. Tests that need a damaged file change bytes of this result, such
// as the count line, which reads " 3" for three persons.
QByteArray fileOf(const QList<PersonRecord>& persons)
{
    return writePersonFile(persons);
}

struct Fixture : ServicesFixture {

    // The persons are given in name order, so position 1 in the table is the first of the list.
    explicit Fixture(const QList<PersonRecord>& csr = {member("Adam"), member("Beneš", "2.2.1902", "b.jpg"),
                                                       member("Čapek")})
    {
        env.writeFile(QStringLiteral("csr230.dat"), fileOf(csr));
        // Chooses the database; loading is left to the tests, which can attach a spy or replace
        // the file before it.
        session.setActiveDatabase(PersonDatabase::csr);
    }
    bool load() { return session.load(session.activeFilePath()); }
};

} // namespace

// A typical test loads the file, changes the table, calls markChanged() and then saves or restores
// with planned answers. Answers must be planned before the call that asks. The edit and the mark
// are separate steps: an edit without the mark leaves the session without a change to save.
class TestStore : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadFillsTableCountsAndIndex()
    {
        Fixture f;
        // Filled before loading, to show that a load replaces the persons of the table but not the
        // transfer box.
        f.table.putInTransferBox(member(QStringLiteral("transfer box")));
        QSignalSpy started(&f.progress, &Progress::started);
        QVERIFY(f.load());
        QCOMPARE(f.table.count(), 3);
        QCOMPARE(f.table.photoCount(), 1);
        QCOMPARE(f.table.transferBox().Name, QStringLiteral("transfer box"));
        QCOMPARE(f.table.at(3).Name, QStringLiteral("Čapek"));
        // The slot of a letter holds the position of its first person, counted from 1. Čapek is
        // filed under plain c, which is slot 2, and stands at position 3.
        QCOMPARE(f.table.letterIndex()['c' - 'a'], 3);
        QVERIFY(f.session.canBackUp());
        // The length announced is one more than the three persons. value() gives an empty result
        // when no signal came, so the test fails here instead of reading past the end of the spy.
        QCOMPARE(started.value(0).value(0).toInt(), 4);
        QVERIFY(!f.session.unsaved());
        QCOMPARE(f.env.dialogs.requests.size(), 0);
    }

    void loadMovesProgressAt200And400()
    {
        QList<PersonRecord> many;
        // Three digits with leading zeros, so P000 to P449 have the same order as text and as
        // numbers.
        for (int i = 0; i < 450; ++i)
            many << member(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')));
        Fixture f(many);
        QSignalSpy moved(&f.progress, &Progress::moved);
        QVERIFY(f.load());
        // 450 persons pass 200 and 400; the remaining 50 bring no further signal.
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved[0][0].toInt(), 200);
        QCOMPARE(moved[1][0].toInt(), 400);
    }

    void missingFileLeavesTableAndBackupItem()
    {
        Fixture f;
        QVERIFY(f.load());
        // Loads by path, so the file that is not there need not belong to the active database.
        QVERIFY(!f.session.load(f.env.path(QStringLiteral("svet230.dat"))));
        QCOMPARE(f.table.count(), 3);
        // The three persons are still in the table, but after a failed load they cannot be backed
        // up.
        QVERIFY(!f.session.canBackUp());
        QCOMPARE(f.env.dialogs.last().text,
                 QStringLiteral("Databaze ") + f.env.path(QStringLiteral("svet230.dat"))
                     + QStringLiteral(" není v adresáři programu. Nejde ji načíst. Použijte prosím, záložní soubor"));
        QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Exclamation);
    }

    // A damaged file is never loaded silently, and the save that would
    // replace it asks first; a refused one is never saved over.
    void damagedFiles_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("loads");
        // The number of persons in the table afterwards. For a refused file these are the three
        // from the load before it.
        QTest::addColumn<int>("persons");
        QTest::addColumn<QStringList>("told");

        const QByteArray three = fileOf({member("Adam Jan"), member("Beneš Petr"), member("Čapek Karel")});
        QByteArray extra = fileOf({member("Adam Jan"), member("Beneš Petr"), member("Čapek Karel")});
        // The count says 2 while three persons follow. The third takes 7 lines, one for each
        // field, and these are the lines the message reports.
        extra.replace(" 3\r\n", " 2\r\n");
        QTest::newRow("persons after the count")
            << extra << true << 2
            << QStringList{"za poslední ohlášenou osobou následuje ještě 7 řádků, které se nenačetly (asi 1 osobu)",
                           "Načteny byly 2 osoby"};
        QByteArray noCount = three;
        // The first line no longer holds a number. The load still succeeds, with no persons, so
        // the later save has to ask.
        noCount.replace(" 3\r\n", "osoby\r\n");
        QTest::newRow("no count") << noCount << true << 0
                                  << QStringList{"první řádek neobsahuje počet osob", "Načteno bylo 0 osob"};
        // The first person lost its field of activity: every later field
        // stands one place early, and the file ends one line short.
        QByteArray shifted = three;
        // The line has 8 bytes: the field mark, five letters and the two of the line end.
        shifted.remove(shifted.indexOf("\x87herec\r\n"), 8);
        // Three persons with one line lost leave 20 field lines. Two announced persons use 14, so
        // 6 remain and the message about lines after the last person comes as well.
        shifted.replace(" 3\r\n", " 2\r\n");
        QTest::newRow("shifted record") << shifted << true << 2
                                        << QStringList{"od 1. osoby jsou řádky polí posunuté", "za poslední ohlášenou"};
        QByteArray truncated = three;
        truncated.replace(" 3\r\n", " 5\r\n");
        // Ten bytes less leave the third person incomplete, so 2 of the 5 announced are whole.
        truncated.chop(10);
        QTest::newRow("truncated") << truncated << true << 2
                                   << QStringList{"ohlašuje 5 osob, ale úplné jsou v ní jen 2", "Načteny byly 2 osoby"};
        // The announced number alone is above the limit, so the file is refused before any person
        // is needed.
        QTest::newRow("over 32 762") << QByteArray(" 40000\r\n") << false << 3
                                     << QStringList{"ohlašuje 40000 osob", "nejvýše 32 762", "nebyla načtena"};
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, loads);
        QFETCH(int, persons);
        QFETCH(QStringList, told);
        Fixture f;
        // A sound load comes first: a refused file must leave its three persons in the table.
        QVERIFY(f.load());
        f.env.writeFile(QStringLiteral("csr230.dat"), file);
        // Forgets earlier requests, so the count below covers the damaged load alone.
        f.env.dialogs.clear();
        QCOMPARE(f.load(), loads);
        QCOMPARE(f.table.count(), persons);
        QCOMPARE(f.env.dialogs.requests.size(), 1);
        QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Exclamation);
        QVERIFY(f.env.dialogs.last().text.contains(f.env.path(QStringLiteral("csr230.dat"))));
        for (const QString& part : told)
            QVERIFY2(f.env.dialogs.last().text.contains(part), qPrintable(f.env.dialogs.last().text));
        // A load with damage is not a change by the user, even when persons were lost.
        QVERIFY(!f.session.unsaved());

        // The next save: a refused file is never replaced; a damaged one only
        // after the user agrees.
        f.session.markChanged();
        if (!loads) {
            // The change is marked, yet saving stays off, because the table does not hold what is
            // in the file.
            QVERIFY(!f.session.canSave());
            QVERIFY(!f.session.save());
            QVERIFY(f.env.dialogs.last().text.contains(QStringLiteral("nebyla načtena, a proto ji program neuloží")));
            QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), file);
            // Loading it once it is readable lifts the refusal.
            f.env.writeFile(QStringLiteral("csr230.dat"), fileOf({member("Adam")}));
            QVERIFY(f.load());
            f.session.markChanged();
            QVERIFY(f.session.canSave());
            QVERIFY(f.session.save());
            // The rest is for files that were loaded with damage; a refused one has been dealt
            // with.
            return;
        }
        // Declines first, to see the file unchanged and the change still pending, and then agrees
        // to the same question.
        f.env.dialogs.plan(MsgAnswer::No);
        QVERIFY(!f.session.save());
        const auto& q = f.env.dialogs.last();
        QCOMPARE(q.buttons, MsgButtons::YesNo);
        QCOMPARE(q.defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
        // The question names how many persons will be written: none for the file without a count,
        // 2 in the other rows that load.
        QVERIFY2(
            q.text.contains(
                QStringLiteral("uloží se %1").arg(persons == 0 ? QStringLiteral("0 osob") : QStringLiteral("2 osoby"))),
            qPrintable(q.text));
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), file);
        QVERIFY(f.session.unsaved());
        f.env.dialogs.plan(MsgAnswer::Yes);
        QVERIFY(f.session.save());
        QCOMPARE(readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons.size(), persons);
        // Asked once: the file is whole now.
        const qsizetype asked = f.env.dialogs.requests.size();
        f.session.markChanged();
        QVERIFY(f.session.save());
        QCOMPARE(f.env.dialogs.requests.size(), asked);
    }

    // A reload writes the new values into the old strings where nothing
    // else holds them: what somebody kept must stay as it was.
    void reloadLeavesKeptValuesAlone()
    {
        Fixture f({member("Adam Dlouhé Jméno", "1.1.1900", "a.jpg"), member("Beneš")});
        QVERIFY(f.load());
        // QString shares its data between copies. The reload may therefore write into an old
        // string only when the table is its sole holder, or this copy would change with it.
        const QString kept = f.table.at(1).Name;
        const QString keptText = f.table.at(2).Text;
        // The new first name is shorter than the old one, so it would fit into the old string's
        // memory; that is the case where a kept copy could be overwritten.
        f.env.writeFile(QStringLiteral("csr230.dat"), fileOf({member("Bůh"), member("Cyril"), member("Dan")}));
        QVERIFY(f.load());
        QCOMPARE(kept, QStringLiteral("Adam Dlouhé Jméno"));
        QCOMPARE(keptText, QStringLiteral("text"));
        QCOMPARE(f.table.at(1).Name, QStringLiteral("Bůh"));
        // The first person had a.jpg before. A reused record must also lose the values that the
        // new person does not have.
        QCOMPARE(f.table.at(1).PhotoFile, QString());
        QCOMPARE(f.table.at(3).Name, QStringLiteral("Dan"));
        QCOMPARE(f.table.photoCount(), 0);
        // One past the last person reads as empty, not as something left over from the load.
        QVERIFY(f.table.at(4).Name.isEmpty());
    }

    void unreadableFileIsNeverSavedOver()
    {
        Fixture f;
        QVERIFY(f.load());
        // Read before the rights are taken away, since afterwards the test could not read it
        // either.
        const QByteArray intact = f.env.readFile(QStringLiteral("csr230.dat"));
        // Writing stays allowed and reading does not, so the file keeps its contents only because
        // the session refuses to save.
        QFile::setPermissions(f.session.activeFilePath(), QFileDevice::WriteOwner);
        // Root can read the file in spite of its permissions, so the case cannot be set up and is
        // skipped.
        if (QFile(f.session.activeFilePath()).open(QIODevice::ReadOnly))
            QSKIP("the file stays readable (running as root)");
        QVERIFY(!f.load());
        QVERIFY(f.env.dialogs.last().text.contains(QStringLiteral("nejde přečíst")));
        f.session.markChanged();
        QVERIFY(!f.session.canSave());
        QVERIFY(!f.session.save());
        // The right to read has to come back before the contents can be compared.
        QFile::setPermissions(f.session.activeFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), intact);
    }

    void anotherWriterIsNoticed()
    {
        Fixture f;
        QVERIFY(f.load());
        // Another program replaces the file meanwhile.
        const QByteArray theirs = fileOf({member("Cizí Osoba")});
        // Written past the session, which still remembers the file as it loaded it.
        f.env.writeFile(QStringLiteral("csr230.dat"), theirs);
        f.session.markChanged();
        f.env.dialogs.plan(MsgAnswer::No);
        QVERIFY(!f.session.save());
        QCOMPARE(f.env.dialogs.last().text,
                 QStringLiteral("Soubor ") + f.env.path(QStringLiteral("csr230.dat"))
                     + QStringLiteral(" byl mezitím změněn jiným programem.\nMám jej přesto přepsat? Změny, které v "
                                      "něm provedl jiný program, se tím ztratí."));
        QCOMPARE(f.env.dialogs.last().defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), theirs);
        f.env.dialogs.plan(MsgAnswer::Yes);
        // After the Yes the table is written whole: the three loaded persons replace the one of
        // the other program, nothing is merged.
        QVERIFY(f.session.save());
        QCOMPARE(readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons.size(), 3);
        // Our own save is no other writer.
        const qsizetype asked = f.env.dialogs.requests.size();
        // The session must take note of the file it has just written, or the second save would ask
        // about its own work.
        f.session.markChanged();
        QVERIFY(f.session.save());
        QCOMPARE(f.env.dialogs.requests.size(), asked);
    }

    void saveKeepsPermissionsAndNeverFollowsALink()
    {
        Fixture f;
        QVERIFY(f.load());
        // Gives the group the right to read. A save that puts a new file in place has to carry
        // this over and must not open the file to others.
        QFile::setPermissions(f.session.activeFilePath(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
        // A stale temporary file from a crash, as a link to another file.
        f.env.writeFile(QStringLiteral("victim.txt"), "untouched");
        // The link has the form of a temporary file's name. Writing through it would change
        // victim.txt, so the save has to leave the link's target alone.
        QVERIFY(QFile::link(f.env.path(QStringLiteral("victim.txt")),
                            f.env.path(QStringLiteral(".csr230.dat.a1b2c3.tmp"))));
        f.session.markChanged();
        QVERIFY(f.session.save());
        QCOMPARE(f.env.readFile(QStringLiteral("victim.txt")), QByteArray("untouched"));
        const QFileDevice::Permissions kept = QFile::permissions(f.session.activeFilePath());
        QVERIFY(kept.testFlag(QFileDevice::ReadGroup));
        QVERIFY(!kept.testFlag(QFileDevice::ReadOther));
        QCOMPARE(f.env.leftovers(), QStringList());
    }

    void valuesTheFileCannotHoldAreRefused_data()
    {
        // The number of the field, counted from 1 in the order of the array in the test.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("told");
        // The sign has no place in the single-byte code page of the file. The message names the
        // person, the field, the sign and its code.
        QTest::newRow("character outside the code page")
            << 1 << "Li 李"
            << "u osoby „Li 李“ obsahuje pole „Příjmení a jméno“ znak „李“ (U+674E)";
        // The text may have several lines, but one that starts with ‡ would be read back as the
        // next field.
        QTest::newRow("line opening a field") << 6 << "první\r\n‡druhý"
                                              << "u osoby „Adam“ má pole „Text“ řádek začínající znakem ‡";
        // Unlike the text, this field has to fit on one line; a second one would not be taken as
        // part of it.
        QTest::newRow("sex of two lines") << 7 << "muz\r\nzena"
                                          << "u osoby „Adam“ má pole „Pohlaví“ víc řádků";
    }
    void valuesTheFileCannotHoldAreRefused()
    {
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, told);
        Fixture f;
        QVERIFY(f.load());
        const QByteArray before = f.env.readFile(QStringLiteral("csr230.dat"));
        // Pointers to the members, found with field - 1. The sixth place is empty because the text
        // is set in a branch of its own and must not be looked up here.
        QString PersonRecord::*fields[] = {&PersonRecord::Name,      &PersonRecord::Activity,  &PersonRecord::BirthDate,
                                           &PersonRecord::DeathDate, &PersonRecord::PhotoFile, nullptr,
                                           &PersonRecord::Sex};
        if (field == 6)
            setPersonField(f.table, 1, &PersonRecord::Text, value);
        else
            setPersonField(f.table, 1, fields[field - 1], value);
        f.session.markChanged();
        QVERIFY(!f.session.save());
        QVERIFY2(f.env.dialogs.last().text.contains(told), qPrintable(f.env.dialogs.last().text));
        QVERIFY(f.env.dialogs.last().text.endsWith(QStringLiteral("Původní soubor zůstal beze změny.")));
        // The value is refused before the file is touched: its bytes are the same, no temporary
        // file stays, and the change remains unsaved.
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), before);
        QCOMPARE(f.env.leftovers(), QStringList());
        QVERIFY(f.session.unsaved());
    }

    void saveWritesThroughTemporaryAndRefinds()
    {
        Fixture f;
        QVERIFY(f.load());
        // The editor renamed a person and sorted the table; the view shows it,
        // another person is current.
        setPersonField(f.table, 1, &PersonRecord::Name, QStringLiteral("Dvořák"));
        // Sorting turns Dvořák, Beneš, Čapek into Beneš, Čapek, Dvořák, so the renamed person
        // moves from position 1 to 3.
        f.table.sort();
        f.navigation.showPerson(3);
        // The person shown is now at 3 and the current one at 1. Only with two different positions
        // can the test tell which of them refindShown() follows.
        f.navigation.setCurrent(1);
        // No person has this name any more, so it can be seen below that the save did not set the
        // query.
        f.navigation.setQuery(QStringLiteral("Adam"));
        f.session.markChanged();
        QVERIFY(f.session.canSave());
        QVERIFY(f.session.save());
        // The session writes; keeping the person shown is the save command's own step.
        QCOMPARE(f.navigation.query(), QStringLiteral("Adam"));
        f.navigation.refindShown();
        QCOMPARE(f.navigation.current(), 3);
        QCOMPARE(f.navigation.query(), QStringLiteral("Dvořák"));
        QVERIFY(!f.session.unsaved());
        QVERIFY(!f.session.canSave());
        QCOMPARE(f.env.leftovers(), QStringList());
        const auto back = readPersonFile(f.env.readFile(QStringLiteral("csr230.dat")));
        // The list read from the file counts from 0, so index 2 is position 3 of the table.
        QCOMPARE(back.persons[2].Name, QStringLiteral("Dvořák"));
    }

    void failedSaveKeepsOldFileAndChangedState()
    {
        Fixture f;
        QVERIFY(f.load());
        const QByteArray before = f.env.readFile(QStringLiteral("csr230.dat"));
        setPersonField(f.table, 1, &PersonRecord::Name, QStringLiteral("Změněný"));
        f.session.markChanged();
        // The disk is full.
        {
            // Lives to the end of the block, so writing works again for everything after the
            // failed save.
            FailingWrites full;
            QVERIFY(!f.session.save());
        }
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), before);
        // The change must stay marked, or the user could not try again and would not be asked
        // before losing it.
        QVERIFY(f.session.unsaved());
        QVERIFY(f.session.canSave());
        QVERIFY(
            f.env.dialogs.last().text.startsWith(QStringLiteral("Soubor ") + f.env.path(QStringLiteral("csr230.dat"))));
    }

    void backupAsksAndIsNoSave()
    {
        Fixture f;
        QVERIFY(f.load());
        // Sets the mark without an edit, so the table still equals the file and the backup can be
        // compared with it byte for byte below.
        f.session.markChanged();
        f.env.dialogs.plan(MsgAnswer::Cancel);
        // Cancel must come before anything is written, so not even an empty backup may exist.
        QVERIFY(!f.session.saveBackup());
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("csr230.bak"))));
        f.env.dialogs.plan(MsgAnswer::Ok);
        QVERIFY(f.session.saveBackup());
        QCOMPARE(f.env.dialogs.last().text, QStringLiteral("Záloha bude uložena do souboru csr230.bak"));
        QCOMPARE(f.env.dialogs.last().buttons, MsgButtons::OkCancel);
        QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Information);
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.bak")), f.env.readFile(QStringLiteral("csr230.dat")));
        // The backup goes to another file; the database on disk is as old as before, so the change
        // still waits to be saved.
        QVERIFY(f.session.unsaved());
        QVERIFY(f.session.canSave());
    }

    // A table read from a damaged file may lack persons: a backup of it
    // replaces the backup only when the user agrees, told what each holds.
    void backupOfADamagedLoadAsks_data()
    {
        QTest::addColumn<bool>("oldBackup");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<QString>("asked");
        // Starts with a blank because the path of the database stands in front of it. The numbers
        // are those of the damaged file: 5 announced, 2 loaded.
        const QString damaged = QStringLiteral(" byla při načtení poškozená. Soubor ohlašoval 5 osob, záloha bude "
                                               "obsahovat 2 osoby");
        QTest::newRow("complete backup, kept") << true << MsgAnswer::No
                                               << damaged
                + " a dosavadní záloha csr230.bak obsahuje 3 osoby.\nMám zálohu přesto uložit a dosavadní zálohu "
                  "přepsat?";
        QTest::newRow("complete backup, replaced") << true << MsgAnswer::Yes
                                                   << damaged
                + " a dosavadní záloha csr230.bak obsahuje 3 osoby.\nMám zálohu přesto uložit a dosavadní zálohu "
                  "přepsat?";
        // With no backup to lose the sentence ends after the first two numbers, and the question
        // does not speak of overwriting.
        QTest::newRow("no backup yet") << false << MsgAnswer::Yes << damaged + ".\nMám zálohu přesto uložit?";
    }
    void backupOfADamagedLoadAsks()
    {
        QFETCH(bool, oldBackup);
        QFETCH(MsgAnswer, answer);
        QFETCH(QString, asked);
        Fixture f;
        QByteArray truncated = fileOf({member("Adam Jan"), member("Beneš Petr"), member("Čapek Karel")});
        truncated.replace(" 3\r\n", " 5\r\n");
        // With 5 announced and the end cut off, two whole persons are left, fewer than the three
        // in the complete backup.
        truncated.chop(10);
        f.env.writeFile(QStringLiteral("csr230.dat"), truncated);
        const QByteArray complete = fileOf({member("Adam"), member("Beneš"), member("Čapek")});
        if (oldBackup)
            f.env.writeFile(QStringLiteral("csr230.bak"), complete);
        QVERIFY(f.load());
        QCOMPARE(f.table.count(), 2);
        // The damaged load has already given its own message, which must not count among the two
        // questions.
        f.env.dialogs.clear();
        // The Ok goes to the usual announcement of the backup; the row's answer goes to the
        // question about the damage.
        f.env.dialogs.plan(MsgAnswer::Ok);
        f.env.dialogs.plan(answer);
        QCOMPARE(f.session.saveBackup(), answer == MsgAnswer::Yes);
        QCOMPARE(f.env.dialogs.requests.size(), 2);
        const auto& q = f.env.dialogs.last();
        QCOMPARE(q.text, QStringLiteral("Databáze ") + f.env.path(QStringLiteral("csr230.dat")) + asked);
        QCOMPARE(q.buttons, MsgButtons::YesNo);
        QCOMPARE(q.defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
        // After a Yes the backup holds the two loaded persons, whether one existed before or not.
        // After a No it must still be the complete one.
        if (answer == MsgAnswer::Yes)
            QCOMPARE(readPersonFile(f.env.readFile(QStringLiteral("csr230.bak"))).persons.size(), 2);
        else
            QCOMPARE(f.env.readFile(QStringLiteral("csr230.bak")), complete);
    }

    // A backup holds no photos: a restore says how many persons come back
    // without theirs.
    void restoreTellsOfMissingPhotos_data()
    {
        QTest::addColumn<QStringList>("inPictures");
        QTest::addColumn<QString>("told"); // empty: nothing to tell
        QTest::newRow("all there") << QStringList{"a.jpg", "b.jpg"} << QString();
        // With one photo gone the message names the person and the file; with two it gives the
        // first as an example.
        QTest::newRow("one gone") << QStringList{"a.jpg"}
                                  << "Záloha csr230.bak byla načtena, ale u 1 osoby chybí ve složce Pictures soubor "
                                     "fotografie („Beneš“: b.jpg).";
        QTest::newRow("both gone") << QStringList{}
                                   << "Záloha csr230.bak byla načtena, ale u 2 osob chybí ve složce Pictures soubor "
                                      "fotografie (například „Adam“: a.jpg).";
    }
    void restoreTellsOfMissingPhotos()
    {
        QFETCH(QStringList, inPictures);
        QFETCH(QString, told);
        Fixture f;
        // Čapek has no photo in his record, so he does not count as a person whose photo is gone.
        f.env.writeFile(
            QStringLiteral("csr230.bak"),
            fileOf({member("Adam", "1.1.1900", "a.jpg"), member("Beneš", "1.1.1900", "b.jpg"), member("Čapek")}));
        for (const QString& name : inPictures)
            f.env.writeFile(QStringLiteral("Pictures/") + name, "photo");
        QVERIFY(f.load());
        f.env.dialogs.plan(MsgAnswer::Yes);
        QVERIFY(f.session.restoreBackup());
        // The question about the restore is one request; the notice about photos makes it two and
        // comes only when a file is not there.
        QCOMPARE(f.env.dialogs.requests.size(), told.isEmpty() ? 1 : 2);
        if (told.isEmpty())
            return;
        const auto& m = f.env.dialogs.last();
        QVERIFY2(m.text.startsWith(told), qPrintable(m.text));
        // The ending differs for one person and for several, so both forms are checked.
        QVERIFY(m.text.endsWith(told.contains(QStringLiteral("u 1 osoby"))
                                    ? QStringLiteral("a proto je nevrátí. Tato osoba se ukáže bez fotografie.")
                                    : QStringLiteral("a proto je nevrátí. Tyto osoby se ukážou bez fotografie.")));
        QCOMPARE(m.icon, MsgIcon::Information);
    }

    void restore_data()
    {
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QList<MsgAnswer>>("answers");
        QTest::addColumn<bool>("restored");
        // Cancel at the save question ends the restore early, so that row has one question
        // although the table was changed.
        QTest::addColumn<int>("questions");
        QTest::newRow("unchanged, confirmed") << false << QList<MsgAnswer>{MsgAnswer::Yes} << true << 1;
        QTest::newRow("unchanged, declined") << false << QList<MsgAnswer>{MsgAnswer::No} << false << 1;
        QTest::newRow("changed, cancel") << true << QList<MsgAnswer>{MsgAnswer::Cancel} << false << 1;
        QTest::newRow("changed, drop, confirm") << true << QList<MsgAnswer>{MsgAnswer::No, MsgAnswer::Yes} << true << 2;
        // The first Yes saves the changed table, the second replaces it with the backup. The two
        // steps use different files, so the edit stays in csr230.dat.
        QTest::newRow("changed, save, confirm")
            << true << QList<MsgAnswer>{MsgAnswer::Yes, MsgAnswer::Yes} << true << 2;
    }
    void restore()
    {
        QFETCH(bool, changed);
        QFETCH(QList<MsgAnswer>, answers);
        QFETCH(bool, restored);
        QFETCH(int, questions);
        Fixture f;
        // Two persons against the three of the database, so the count alone tells which is in the
        // table.
        f.env.writeFile(QStringLiteral("csr230.bak"), fileOf({member("Záloha"), member("Žák")}));
        QVERIFY(f.load());
        if (changed) {
            setPersonField(f.table, 1, &PersonRecord::Name, QStringLiteral("Upraven"));
            f.session.markChanged();
        }
        for (MsgAnswer a : answers)
            f.env.dialogs.plan(a);
        QCOMPARE(f.session.restoreBackup(), restored);
        QCOMPARE(f.env.dialogs.requests.size(), questions);
        QCOMPARE(f.env.dialogs.unplanned, 0);
        if (changed) {
            // The restore uses the same save question and title as the end of the program.
            QCOMPARE(f.env.dialogs.requests[0].title, QStringLiteral("Konec programu"));
            QCOMPARE(f.env.dialogs.requests[0].text, QStringLiteral("Obsah databáze byl změněn. \nMám ji uložit ?"));
            QCOMPARE(f.env.dialogs.requests[0].buttons, MsgButtons::YesNoCancel);
        }
        // Leaves out the cancelled case, where the last request is still the save question.
        if (questions == 2 || !changed) {
            const auto& q = f.env.dialogs.last();
            // The date between the two parts changes with the run, so only the beginning and the
            // end are compared. The end gives the number of persons in the backup.
            QVERIFY(q.text.startsWith(QStringLiteral("Chcete nahrát záložní soubor?\n\ndatum vzniku:   ")));
            QVERIFY(q.text.endsWith(QStringLiteral("\npočet položek:  2")));
            QCOMPARE(q.defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
        }
        if (restored) {
            QCOMPARE(f.table.count(), 2);
            QCOMPARE(f.table.at(1).Name, QStringLiteral("Záloha"));
            // The table now holds the backup while csr230.dat does not, so the restored persons
            // have to be saved to last.
            QVERIFY(f.session.unsaved());
            QVERIFY(f.session.canSave());
            // Záloha and Žák are both filed under z; the index points to the first of them, at
            // position 1.
            QCOMPARE(f.table.letterIndex()['z' - 'a'], 1);
        } else {
            QCOMPARE(f.table.count(), 3);
        }
        // The save ran before the restore, so the file has the edited name although the table no
        // longer does.
        if (changed && answers[0] == MsgAnswer::Yes)
            QCOMPARE(readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons[0].Name,
                     QStringLiteral("Upraven"));
    }

    // Persons added after a load stand after those loaded, which keep
    // their places; a position past the last person reads as empty.
    void addKeepsContents()
    {
        Fixture f;
        QVERIFY(f.load());
        // add() returns the position of the new person. After three loaded ones the first is 4 and
        // the last is 10.
        for (int i = 4; i <= 10; ++i)
            QCOMPARE(f.table.add(member(QStringLiteral("Osoba %1").arg(i))), i);
        QCOMPARE(f.table.count(), 10);
        QCOMPARE(f.table.at(2).Name, QStringLiteral("Beneš"));
        QVERIFY(f.table.at(15).Name.isEmpty());
    }

    // The list of recent persons: newest first, ten for each database,
    // memory.dat rewritten whole after every store.
    void recentPersons()
    {
        Fixture f;
        QVERIFY(!QFile::exists(f.folder.memoryFilePath()));
        QCOMPARE(readRecentPersons(f.folder.memoryFilePath()), QStringList(20));
        // The third name is added because Beneš is on top by then. The fourth equals the top entry
        // apart from case and changes nothing, so the small spelling stays.
        for (const char* name : {"Adam", "Beneš", "adam", "Adam"})
            QVERIFY(f.recent.push(QString::fromUtf8(name)));
        // The same name on top (any case) changes nothing: A, B, A.
        QCOMPARE(f.recent.entries().mid(0, 4), (QStringList{"adam", "Beneš", "Adam", ""}));
        f.session.setActiveDatabase(PersonDatabase::svet);
        // Eleven names for ten places: index 10 holds the newest, index 19 the second one stored,
        // and the first has dropped out.
        for (int i = 1; i <= 11; ++i)
            f.recent.push(QStringLiteral("Svět %1").arg(i));
        QCOMPARE(f.recent.entries()[10], QStringLiteral("Svět 11"));
        QCOMPARE(f.recent.entries()[19], QStringLiteral("Svět 2"));
        // The full world half must not push anything out of the Czech one.
        QCOMPARE(f.recent.entries().mid(0, 3), (QStringList{"adam", "Beneš", "Adam"}));
        // The file: 20 records of 100 bytes, blanks after a name, zeros when empty.
        const QByteArray bytes = f.env.readFile(QStringLiteral("memory.dat"));
        QCOMPARE(bytes.size(), 2000);
        // The second record starts at byte 100: five bytes of name, š being 0x9A, and 95 blanks.
        QCOMPARE(bytes.mid(100, 100), QByteArray("Bene\x9A") + QByteArray(95, ' '));
        // Three names are stored, so the fourth record is the first empty one.
        QCOMPARE(bytes.mid(300, 100), QByteArray(100, '\0'));
        QCOMPARE(readRecentPersons(f.folder.memoryFilePath()), f.recent.entries());
        // The caption is built from the number, a bracket and the trimmed name.
        QCOMPARE(recentMenuCaption(1, QStringLiteral(" Čapek ")), QStringLiteral("1] Čapek"));
        // An entry that begins with 0 is left out of the menu like a blank one, while one that
        // begins with 1 is shown.
        QVERIFY(!recentEntryShown(QStringLiteral("0 Nula")));
        QVERIFY(!recentEntryShown(QStringLiteral("   ")));
        QVERIFY(recentEntryShown(QStringLiteral("1 Jedna")));
    }
};

// Unlike QTEST_GUILESS_MAIN, this macro creates an application object with user interface support
// when the Gui or Widgets module is in use.
QTEST_MAIN(TestStore)
#include "test_store.moc"
