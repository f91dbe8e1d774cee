// The news file, the merge of its records into a database and the whole
// import with its questions, answered by scripted dialogs and windows.
#include <QDir>
#include <QtTest>

#include "almanor/database/databasesession.h"
#include "almanor/database/newsimport.h"
#include "common/personfile.h"
#include "tests/support/failingwrites.h"
#include "tests/support/newsfiles.h"
#include "tests/support/person.h"
#include "tests/support/programfixture.h"
#include "tests/support/tableedit.h"

namespace {

// Every file of the program folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files are listed too, so a leftover hidden file would also make two snapshots differ.
    // Subfolders are not entered.
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile f(info.filePath());
        // A file that cannot be opened is left out of the map, so in a comparison it counts as
        // missing rather than as empty.
        if (f.open(QIODevice::ReadOnly))
            files.insert(info.fileName(), f.readAll());
    }
    return files;
}

// The order of the list is kept, so comparing the names also checks the sort.
QStringList namesOf(const QList<PersonRecord>& persons)
{
    QStringList out;
    for (const PersonRecord& p : persons)
        out << p.Name;
    return out;
}

// Takes the bytes of a database file, so a test that passes in what lies on the disk checks what
// was really saved and not the table in memory.
QList<PersonRecord> personsIn(const QByteArray& file)
{
    return readPersonFile(file).persons;
}

// The tests count on this order and on positions from 1: Beneš is 1 and the only one with a photo,
// Čapek is 2, Němcová is 3 and last. Reordering or adding persons changes the expected positions
// and counts.
const QList<PersonRecord> kCzech = {
    person("Beneš Edvard", {.birth = "28.5.1884", .activity = "politik", .photo = "benes.jpg", .sex = "muz"}),
    person("Čapek Karel", {.birth = "9.1.1890", .activity = "spisovatel", .sex = "muz"}),
    person("Němcová Božena", {.birth = "4.2.1820", .activity = "spisovatelka", .sex = "zena"}),
};
const QList<PersonRecord> kWorld = {
    person("Curie Marie", {.birth = "7.11.1867", .activity = "fyzička", .sex = "zena"}),
    person("Einstein Albert", {.birth = "14.3.1879", .activity = "fyzik", .sex = "muz"}),
};

// Offers two ways into the code under test. merge() runs checkForNews() on the table in memory,
// with no news file on disk; import() runs importNews() on the files written to env, with its
// questions and windows. Answers must be queued before either call, and what was shown is read
// from the members afterwards.
struct Fixture : ServicesFixture {
    QList<MergeState> dialogsShown;  // the merge dialog's state when it was shown
    QList<MergeChoice> mergeAnswers; // answers of the merge dialog, in turn (Skip when none left)
    // Positions count from 1. When the list is empty, an Overwrite keeps the person the dialog was
    // opened with.
    QList<int> overwritePositions;   // positions chosen for Overwrite, in turn
    // What the scripted summary window returns; false cancels the import there.
    bool summaryContinues = true;
    // Stays empty until the summary window is called, so a test can tell that it was shown at all.
    std::optional<NewsSummary> summaryShown;
    int busy = 0; // pointer depth; 0 again at the end
    // Counts the calls for on and for off alike: one busy stretch gives 2.
    int busyCalls = 0;

    // Both files must exist before the load, and the active database is set first because the path
    // to load is asked from the session afterwards. Each test therefore starts with the Czech
    // persons in the table.
    explicit Fixture(const QList<PersonRecord>& csr = kCzech, const QList<PersonRecord>& svet = kWorld)
    {
        env.writeFile(QStringLiteral("csr230.dat"), writePersonFile(csr));
        env.writeFile(QStringLiteral("svet230.dat"), writePersonFile(svet));
        session.setActiveDatabase(PersonDatabase::csr);
        session.load(session.activeFilePath());
    }
    // The returned function holds a pointer to this fixture, so it must not be used after the
    // fixture is gone.
    MergeDialogRunner mergeDialog()
    {
        return [this](MergeState& m, const NewsRecord&) {
            // The state is copied before the answer is written into it, so the tests see what the
            // merge offered and not what was chosen.
            dialogsShown << m;
            m.choice = mergeAnswers.isEmpty() ? MergeChoice::Skip : mergeAnswers.takeFirst();
            // Only an Overwrite takes a position from the queue. With the answers Add, Overwrite
            // and one position, the position waits for the second dialog.
            if (m.choice == MergeChoice::Overwrite && !overwritePositions.isEmpty())
                m.comparePerson = overwritePositions.takeFirst();
        };
    }
    // Builds the full set of windows anew at each call; a test may replace one of them and keep
    // the others, as stoppedImportRunsAgain() does with the merge dialog.
    NewsImportWindows windows()
    {
        NewsImportWindows w;
        w.summary = [this](const NewsSummary& s) {
            summaryShown = s;
            return summaryContinues;
        };
        w.merge = mergeDialog();
        w.busyPointer = [this](bool on) {
            // Counting up and down shows an unbalanced pointer on any way out of the import: a
            // missing off leaves 1, one too many leaves -1.
            busy += on ? 1 : -1;
            ++busyCalls;
        };
        return w;
    }
    NewsImportResult import() { return importNews(app.news(), windows()); }
    // The entries are written as a news file and read back, so the merge gets records that went
    // through the file format. Only the records of the active database are merged, which is the
    // Czech one unless a test switches.
    NewsMergeReport merge(const QList<NewsEntry>& entries)
    {
        return checkForNews(table, session, readNewsFile(newsFile(entries)), mergeDialog());
    }
    void writeNews(const QList<NewsEntry>& entries, const NewsHeader& h = {})
    {
        env.writeFile(QStringLiteral("novinky230.dat"), newsFile(entries, h));
    }
    QStringList tableNames() const
    {
        QStringList out;
        // Table positions run from 1 to count(), unlike the lists returned by records(), which
        // start at 0.
        for (int i = 1; i <= table.count(); ++i)
            out << table.at(i).Name;
        return out;
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own; a slot ending in _data fills the rows for
// the slot of the same name. The tests that need a database make their own Fixture, so none
// depends on the order of the others.
class TestNewsImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // --- the news file

    void readsHeaderAndRecords()
    {
        QByteArray file = newsFile({news("Nový Jan", "csr",
                                         {.birth = "1.1.1950",
                                          .death = "2.2.2000",
                                          .activity = "malíř",
                                          .text = "První řádek\r\ndruhý",
                                          .sex = "muz"}),
                                    news("World Anna", "svet", {.sex = "zena"})},
                                   {.date = "15. května 2024 ", .newCsr = 1, .newSvet = 1});
        const NewsTable n = readNewsFile(file);
        // The blank at the end of the date is kept: the header's text is not trimmed.
        QCOMPARE(n.date, QStringLiteral("15. května 2024 "));
        QCOMPARE(n.newsCount(), 2);
        QCOMPARE(n.announced, 2);
        QCOMPARE(n.world, 1);
        QCOMPARE(n.newCsr, 1);
        QCOMPARE(n.newSvet, 1);
        QVERIFY(!n.incomplete());
        const NewsRecord& r = n.record(1);
        QCOMPARE(r.person.Name, QStringLiteral("Nový Jan"));
        QCOMPARE(r.person.Activity, QStringLiteral("malíř"));
        QCOMPARE(r.person.BirthDate, QStringLiteral("1.1.1950"));
        QCOMPARE(r.person.DeathDate, QStringLiteral("2.2.2000"));
        QCOMPARE(r.person.Text, QStringLiteral("První řádek\r\ndruhý"));
        QCOMPARE(r.person.Sex, QStringLiteral("muz"));
        QVERIFY(r.person.PhotoFile.isEmpty());
        QVERIFY(r.belongsTo(PersonDatabase::csr));
        QVERIFY(n.record(2).belongsTo(PersonDatabase::svet));

        const NewsSummary s = summaryOf(n);
        QCOMPARE(s.total, 2);
        QCOMPARE(s.csrTotal, 1);
        // The edits are what remains of a database's records after the new ones given in the
        // header: 1 record less 1 new is 0. In the import test further down, 2 records with newCsr
        // 1 give 1 edit.
        QCOMPARE(s.csrEdits, 0);
        QCOMPARE(s.svetTotal, 1);
        QCOMPARE(s.svetEdits, 0);
    }

    // The reader is bounded by what the file holds and says what it lacks.
    void boundedReading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("incomplete");
        QTest::addColumn<int>("emptyNames");
        // A part of the message expected from problems(); an empty string means that nothing may
        // be reported.
        QTest::addColumn<QString>("problem");

        const QList<NewsEntry> two = {news("A", "csr"), news("B", "svet")};
        // The announced count is far above what the file holds, so it must not decide how much is
        // read or set aside.
        QTest::newRow("huge count") << newsFile(two, {.announced = 900000000}) << 2 << true << 0
                                    << "ohlašuje 900000000 záznamů, úplných je v něm jen 2";
        QByteArray cut = newsFile(two);
        // Cutting 12 bytes reaches into the second record. The first stays complete and is still
        // read.
        cut.chop(12);
        QTest::newRow("ends inside a record") << cut << 1 << true << 0 << "úplných je v něm jen 1";
        // The blank before the 3 does not stop the count from being read.
        QTest::newRow("header only") << QByteArray("datum\r\n 3\r\n") << 0 << true << 0 << "ohlašuje 3 záznamy";
        // Reading stops after the one announced record; the 7 lines that follow are those of the
        // second one.
        QTest::newRow("more than announced")
            << newsFile(two, {.announced = 1}) << 1 << true << 0 << "následuje ještě 7 řádků";
        // A name of blanks counts as empty. The record is still one of the 2 in the file and the
        // file is complete; only emptyNames tells that it will not be merged.
        QTest::newRow("empty name") << newsFile({news("  ", "csr"), news("B", "csr")}) << 2 << false << 1
                                    << "1 záznam bez jména se nenahraje";
        // A count that is no number gives an empty table with no message and without the
        // incomplete mark.
        QTest::newRow("not a number") << QByteArray("datum\r\nabc\r\n") << 0 << false << 0 << QString();
    }
    void boundedReading()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, records);
        QFETCH(bool, incomplete);
        QFETCH(int, emptyNames);
        QFETCH(QString, problem);
        const NewsTable n = readNewsFile(file);
        QCOMPARE(n.newsCount(), records);
        QCOMPARE(n.incomplete(), incomplete);
        QCOMPARE(n.emptyNames, emptyNames);
        const QString told = n.problems().join(u' ');
        // The whole message is printed on failure, as contains() alone would not show what was
        // told instead.
        QVERIFY2(problem.isEmpty() ? told.isEmpty() : told.contains(problem), qPrintable(told));
        // The bound on the number of records never exceeds the number of bytes, even in the row
        // that announces 900000000.
        QVERIFY(newsCountBound(file) <= file.size());
    }

    // --- merging the records of the active database

    void matchingBirthDateCorrectsAndKeepsThePhoto()
    {
        Fixture f;
        // The name differs from "Beneš Edvard" in case and outer blanks and is still taken as the
        // same. The equal birth date makes this a correction although the field of activity
        // differs.
        const NewsMergeReport r = f.merge(
            {news(" beneš edvard ", "csr", {.birth = "28.5.1884", .activity = "prezident", .text = "nový text"})});
        QCOMPARE(r.corrected, 1);
        QCOMPARE(r.added, 0);
        QCOMPARE(f.table.count(), 3);
        const PersonRecord& p = f.table.at(1);
        // A correction takes the name as the news spells it, blanks and small letters included.
        QCOMPARE(p.Name, QStringLiteral(" beneš edvard "));
        QCOMPARE(p.Activity, QStringLiteral("prezident"));
        QCOMPARE(p.Text, QStringLiteral("nový text"));
        // Empty fields of the record are taken over too: the person had "muz" and the record gives
        // no sex. The photo, checked next, is the exception and stays with the person.
        QCOMPARE(p.Sex, QString());
        QCOMPARE(p.PhotoFile, QStringLiteral("benes.jpg"));
        QCOMPARE(f.table.photoCount(), 1);
        QVERIFY(f.session.unsaved());
        QVERIFY(f.session.canSave());
        QVERIFY(f.dialogsShown.isEmpty());
    }

    // A name that only the last person bears is found, not added twice;
    // the field of activity alone makes a correction too.
    void lastPersonIsFound()
    {
        Fixture f;
        // "1820" is not equal to "4.2.1820", so the birth date does not match; the same field of
        // activity decides, as the name stands only once.
        const NewsMergeReport r =
            f.merge({news("Němcová Božena", "csr", {.birth = "1820", .activity = "spisovatelka"})});
        QCOMPARE(r.corrected, 1);
        QCOMPARE(f.table.count(), 3);
        QCOMPARE(f.table.at(3).BirthDate, QStringLiteral("1820"));
        // value(0) gives a default outcome if the list is empty, so the test fails on the
        // comparison instead of reading past the end.
        QCOMPARE(r.outcomes.value(0).position, 3);
    }

    // Five records for the Czech database in memory. "CSR " is accepted despite its case and
    // blank, "svet" and "sk" are passed over, the empty name is ignored, and the last record
    // corrects the person added by the first.
    void newPersonsAreAddedAndFoundAgain()
    {
        Fixture f;
        const NewsMergeReport r = f.merge({
            news("Adam Jan", "CSR ", {.birth = "1.1.1950", .activity = "herec"}),
            news("Pryč Není", "svet"),
            news("Jinam Někdo", "sk"),
            news("", "csr"),
            news("Adam Jan", "csr", {.birth = "1.1.1950", .activity = "režisér"}),
        });
        QCOMPARE(f.table.count(), 4);
        QCOMPARE(f.table.at(4).Name, QStringLiteral("Adam Jan")); // at the end until the sort
        QCOMPARE(f.table.at(4).Activity, QStringLiteral("režisér"));
        QVERIFY(f.table.at(4).PhotoFile.isEmpty());
        QCOMPARE(r.added, 1);
        QCOMPARE(r.corrected, 1);
        // Only the records of this database, an empty name left out.
        QCOMPARE(r.outcomes.size(), 3);
        QCOMPARE(r.outcomes[0].action, NewsAction::New);
        QCOMPARE(r.outcomes[1].action, NewsAction::Ignored);
        // n is the record's place in the whole news file counted from 1, so the empty name is 4
        // although it is only the second outcome.
        QCOMPARE(r.outcomes[1].n, 4);
        QCOMPARE(r.outcomes[2].action, NewsAction::Correction);
        QCOMPARE(r.outcomes[2].position, 4);
    }

    // Three persons of one name and a record with a new birth date and field
    // of activity: the dialog shows the first of them and the count 3.
    void namesakesAskTheDialog_data()
    {
        QTest::addColumn<MergeChoice>("choice");
        // The position the scripted dialog sets; 0 leaves the one it was opened with.
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("overwritten"); // 0 none
        QTest::addColumn<int>("persons");
        QTest::newRow("Další") << MergeChoice::Skip << 0 << 0 << 5;
        // The namesakes stand at 2, 3 and 4 between Adam Jan and Zeman Petr, so the third of them
        // is position 4.
        QTest::newRow("overwrite the third") << MergeChoice::Overwrite << 4 << 4 << 5;
        // Position 5 is Zeman Petr, who does not bear the name. The overwrite goes to the nearest
        // namesake before him, 4, and he must stay untouched.
        QTest::newRow("overwrite outside the namesakes") << MergeChoice::Overwrite << 5 << 4 << 5;
        QTest::newRow("add") << MergeChoice::Add << 0 << 0 << 6;
    }
    void namesakesAskTheDialog()
    {
        QFETCH(MergeChoice, choice);
        QFETCH(int, chosen);
        QFETCH(int, overwritten);
        QFETCH(int, persons);
        Fixture f({person("Adam Jan"), person("Novák Jan", {.birth = "1.1.1900", .activity = "kovář"}),
                   person("Novák Jan", {.birth = "2.2.1920", .activity = "pekař"}),
                   person("novák jan", {.birth = "3.3.1930", .activity = "zedník", .photo = "novak.jpg"}),
                   person("Zeman Petr")});
        f.mergeAnswers << choice;
        if (chosen)
            f.overwritePositions << chosen;
        // The table is copied before the merge so that every person not chosen can be compared
        // whole, and the overwritten one by photo.
        const QList<PersonRecord> before = f.table.records();
        const NewsMergeReport r =
            f.merge({news("Novák Jan", "csr", {.birth = "4.4.1940", .activity = "malíř", .text = "nový"})});
        QCOMPARE(f.dialogsShown.size(), 1);
        QCOMPARE(f.dialogsShown[0].comparePerson, 2);
        QCOMPARE(f.dialogsShown[0].compareNews, 1);
        QCOMPARE(f.dialogsShown[0].similarCount, 3);
        QCOMPARE(r.outcomes[0].action, NewsAction::Similar);
        QCOMPARE(r.outcomes[0].similarCount, 3);
        QCOMPARE(f.table.count(), persons);
        // Checks the five persons who were there at the start. In the row that adds, the sixth
        // shows only in the count above.
        for (int i = 1; i <= 5; ++i) {
            if (i == overwritten) {
                QCOMPARE(f.table.at(i).Activity, QStringLiteral("malíř"));
                // An overwrite keeps the photo just as a correction does: position 4 still has
                // novak.jpg.
                QCOMPARE(f.table.at(i).PhotoFile, before[i - 1].PhotoFile);
            } else {
                QCOMPARE(f.table.at(i), before[i - 1]);
            }
        }
        QCOMPARE(f.session.unsaved(), choice != MergeChoice::Skip);
    }

    // Among the persons of a name ("Novák Jan" between "Adam Jan" and
    // "Zeman Petr") a correction goes to the one born on the record's birth
    // date; the field of activity alone decides only where the name stands
    // once; otherwise the dialog asks, showing the first of them and their
    // count. A person who already holds the record is left unmarked.
    void correctionFindsItsNamesake_data()
    {
        QTest::addColumn<QList<PersonRecord>>("namesakes");
        QTest::addColumn<PersonRecord>("record");
        QTest::addColumn<int>("corrected"); // position; 0 when the dialog asks
        QTest::addColumn<int>("similar");   // the count the dialog shows; 0 when it does not ask
        // True only when the merge must alter the table. It is false both where the dialog asks,
        // since it answers Skip, and where the person already holds the record.
        QTest::addColumn<bool>("changed");

        const auto novak = [](const char* birth, const char* activity, const char* text = "") {
            return person("Novák Jan", {.birth = birth, .activity = activity, .text = text});
        };
        const QList<PersonRecord> twoWriters = {novak("1.1.1900", "spisovatel"), novak("2.2.1920", "spisovatel")};
        const QList<PersonRecord> three = {novak("1.1.1900", "kovář"), novak("2.2.1920", "pekař"),
                                           novak("3.3.1930", "zedník")};
        // Adam Jan takes position 1, so the namesakes start at 2 and the second writer, born
        // 2.2.1920, is at 3.
        QTest::newRow("two, the second's birth date")
            << twoWriters << novak("2.2.1920", "spisovatel", "opraveno") << 3 << 0 << true;
        QTest::newRow("two, the field alone") << twoWriters << novak("4.4.1940", "spisovatel") << 0 << 2 << false;
        QTest::newRow("three, the third's birth date") << three << novak("3.3.1930", "malíř") << 4 << 0 << true;
        // Only one of the three is "pekař", yet the dialog still asks: with several persons of one
        // name the field of activity does not choose.
        QTest::newRow("three, the field alone") << three << novak("4.4.1940", "pekař") << 0 << 3 << false;
        QTest::newRow("once, the field alone")
            << QList<PersonRecord>{novak("1.1.1900", "spisovatel")} << novak("1900", "spisovatel") << 2 << 0 << true;
        // Neither field fits. A single person of that name is still no reason to correct or to add
        // without asking, so the dialog shows a count of 1.
        QTest::newRow("once, neither") << QList<PersonRecord>{novak("1.1.1900", "kovář")} << novak("1900", "malíř") << 0
                                       << 1 << false;
        // The birth date fits two persons and so singles out neither; the dialog asks instead of
        // taking the first.
        QTest::newRow("two born the same day")
            << QList<PersonRecord>{novak("1.1.1900", "kovář"), novak("1.1.1900", "pekař")} << novak("1.1.1900", "malíř")
            << 0 << 2 << false;
        // Here too the date fits both, but the one at position 3 already holds the whole record.
        // It is taken as the target with nothing to change, so no question is asked.
        QTest::newRow("two born the same day, one as the record")
            << QList<PersonRecord>{novak("1.1.1900", "kovář"), novak("1.1.1900", "malíř", "text")}
            << novak("1.1.1900", "malíř", "text") << 3 << 0 << false;
        // Differences in outer blanks do not count as a change: the person keeps the text as it
        // was and the database is not marked for saving.
        QTest::newRow("once, as the record but for blanks")
            << QList<PersonRecord>{novak("1.1.1900", "kovář", "text")}
            << person(" Novák Jan ", {.birth = "1.1.1900 ", .activity = "kovář", .text = "text "}) << 2 << 0 << false;
    }
    void correctionFindsItsNamesake()
    {
        QFETCH(QList<PersonRecord>, namesakes);
        QFETCH(PersonRecord, record);
        QFETCH(int, corrected);
        QFETCH(int, similar);
        QFETCH(bool, changed);
        // The persons before and after the namesakes show whether the search runs over the edge of
        // the name.
        Fixture f(QList<PersonRecord>{person("Adam Jan")} + namesakes + QList<PersonRecord>{person("Zeman Petr")});
        const QList<PersonRecord> before = f.table.records();
        const int count = f.table.count();
        const NewsMergeReport r = f.merge({NewsEntry{record, QStringLiteral("csr")}});

        QCOMPARE(r.outcomes.size(), 1);
        const NewsOutcome& o = r.outcomes[0];
        QCOMPARE(f.table.count(), count);
        if (corrected) {
            QVERIFY(f.dialogsShown.isEmpty());
            QCOMPARE(o.action, NewsAction::Correction);
            QCOMPARE(o.position, corrected);
            QCOMPARE(o.unchanged, !changed);
            QCOMPARE(r.corrected, changed ? 1 : 0);
            QCOMPARE(r.unchanged, changed ? 0 : 1);
            // Trimmed on both sides because of the row that differs only in blanks, where the
            // table keeps its own text.
            QCOMPARE(f.table.at(corrected).Activity.trimmed(), record.Activity.trimmed());
            QCOMPARE(f.table.at(corrected).Text.trimmed(), record.Text.trimmed());
        } else {
            QCOMPARE(f.dialogsShown.size(), 1);
            QCOMPARE(f.dialogsShown[0].comparePerson, 2);
            QCOMPARE(f.dialogsShown[0].similarCount, similar);
            QCOMPARE(o.action, NewsAction::Similar);
            // No answer is queued, so the dialog skips; the outcome still names the person it was
            // opened with.
            QCOMPARE(o.position, 2);
            QCOMPARE(o.similarCount, similar);
        }
        for (int i = 1; i <= count; ++i) {
            // When the dialog asks, corrected is 0 and equals no position, so all persons are
            // compared.
            if (i != corrected || !changed)
                QCOMPARE(f.table.at(i), before[i - 1]);
        }
        QCOMPARE(f.session.unsaved(), changed);
    }

    // Persons added during the merge stand at the end of the table and are
    // namesakes too: the dialog shows them, and a later record born on the
    // same day corrects the added person.
    void namesakesAddedDuringTheMerge()
    {
        Fixture f({person("Adam Jan"), person("Novák Jan", {.birth = "1.1.1900", .activity = "kovář"}),
                   person("Zeman Petr")});
        // The first record is added at position 4. The second finds namesakes at 2 and 4 and
        // overwrites. The third is born on the added person's day and needs no dialog, so two
        // answers are enough.
        f.mergeAnswers << MergeChoice::Add << MergeChoice::Overwrite;
        f.overwritePositions << 3; // Zeman Petr: not one of them
        const NewsMergeReport r = f.merge({
            news("Novák Jan", "csr", {.birth = "2.2.1920", .activity = "pekař"}),
            news("Novák Jan", "csr", {.birth = "3.3.1930", .activity = "zedník"}),
            news("Novák Jan", "csr", {.birth = "2.2.1920", .activity = "pekař", .text = "opraveno"}),
        });
        QCOMPARE(f.dialogsShown.size(), 2);
        QCOMPARE(f.dialogsShown[1].comparePerson, 2);
        QCOMPARE(f.dialogsShown[1].similarCount, 2);
        // The namesakes need not stand next to each other: Zeman Petr is at 3 between them. Code
        // that took the first position and a count for a range would reach him.
        QCOMPARE(f.dialogsShown[1].namesakes, (QList<int>{2, 4}));
        QCOMPARE(f.table.count(), 4);
        QCOMPARE(r.outcomes[1].position, 2); // the nearest namesake before the one chosen
        QCOMPARE(f.table.at(2).BirthDate, QStringLiteral("3.3.1930"));
        QCOMPARE(f.table.at(3), person("Zeman Petr"));
        QCOMPARE(r.outcomes[2].action, NewsAction::Correction);
        QCOMPARE(r.outcomes[2].position, 4);
        QCOMPARE(f.table.at(4).Text, QStringLiteral("opraveno"));
    }

    // Two new namesakes of one news file with the same field of activity
    // are two persons: one added by the import is no correction target by
    // the field alone, only by its birth date.
    void namesakesOfOneNewsFileAreAllAdded()
    {
        Fixture f;
        // Nobody in the table bears this name at the start. The first record is added, the second
        // has the same field but another birth date and is added too, and the third matches the
        // first by date and gives it the text.
        f.writeNews({news("Novák Jan", "csr", {.birth = "1.1.1900", .activity = "spisovatel"}),
                     news("Novák Jan", "csr", {.birth = "2.2.1920", .activity = "spisovatel"}),
                     news("Novák Jan", "csr", {.birth = "1.1.1900", .activity = "spisovatel", .text = "opraveno"})});
        QCOMPARE(f.import(), NewsImportResult::Imported);
        QVERIFY(f.dialogsShown.isEmpty());
        QStringList novak;
        for (const PersonRecord& p : personsIn(f.env.readFile(QStringLiteral("csr230.dat"))))
            if (p.Name == u"Novák Jan")
                novak << p.BirthDate + u' ' + p.Text;
        novak.sort(); // the sort does not keep the order of equal names
        // The second string ends in a blank because its text is empty.
        QCOMPARE(novak, (QStringList{"1.1.1900 opraveno", "2.2.1920 "}));
    }

    void addingStopsWhenTheTableIsFull()
    {
        QList<PersonRecord> many;
        // One place is left free. The numbers are padded to five digits, so the names are all
        // different and stand in order.
        for (int i = 0; i < kMaxPersons - 1; ++i)
            many << person(QStringLiteral("Osoba %1").arg(i, 5, 10, QLatin1Char('0')));
        Fixture f(many);
        QCOMPARE(f.table.count(), kMaxPersons - 1);
        const NewsMergeReport r = f.merge({news("Nová A", "csr"), news("Nová B", "csr"), news("Nová C", "csr")});
        QCOMPARE(f.table.count(), kMaxPersons);
        QCOMPARE(r.added, 1);
        // The two persons with no place left are counted, so the loss can be reported instead of
        // passing unseen.
        QCOMPARE(r.notAdded, 2);
    }

    // --- the whole import

    void importMergesBothDatabasesSortsSavesAndRenames()
    {
        Fixture f;
        // One new person and one correction for each database, so that both kinds go through the
        // merge, the sort and the save twice.
        f.writeNews({news("Adam Jan", "csr", {.birth = "1.1.1950", .activity = "herec", .sex = "muz"}),
                     news("Beneš Edvard", "csr", {.birth = "28.5.1884", .activity = "prezident"}),
                     news("Bohr Niels", "svet", {.birth = "7.10.1885", .activity = "fyzik"}),
                     news("Einstein Albert", "svet", {.birth = "14.3.1879", .activity = "fyzik, Nobelova cena"})},
                    {.date = "Květen 2024", .newCsr = 1, .newSvet = 1});
        // A file of the target name already exists, so the final rename has to replace it. The
        // check at the end compares its bytes with the news just imported.
        f.env.writeFile(QStringLiteral("novinky230.da$"), "older news");
        const QByteArray newsBytes = f.env.readFile(QStringLiteral("novinky230.dat"));
        QSignalSpy counts(&f.table, &PersonTable::changed);

        QCOMPARE(f.import(), NewsImportResult::Imported);
        QVERIFY(f.summaryShown);
        QCOMPARE(f.summaryShown->date, QStringLiteral("Květen 2024"));
        QCOMPARE(f.summaryShown->csrTotal, 2);
        QCOMPARE(f.summaryShown->csrEdits, 1);

        QCOMPARE(namesOf(personsIn(f.env.readFile(QStringLiteral("csr230.dat")))),
                 (QStringList{"Adam Jan", "Beneš Edvard", "Čapek Karel", "Němcová Božena"}));
        const QList<PersonRecord> csr = personsIn(f.env.readFile(QStringLiteral("csr230.dat")));
        // Beneš was first and is now second, at list index 1, since Adam Jan sorts before him; the
        // correction and the photo must have moved with him.
        QCOMPARE(csr[1].Activity, QStringLiteral("prezident"));
        QCOMPARE(csr[1].PhotoFile, QStringLiteral("benes.jpg"));
        QCOMPARE(namesOf(personsIn(f.env.readFile(QStringLiteral("svet230.dat")))),
                 (QStringList{"Bohr Niels", "Curie Marie", "Einstein Albert"}));

        // The world database is the active one, sorted with its letter index.
        QCOMPARE(f.session.active(), PersonDatabase::svet);
        QCOMPARE(f.tableNames(), (QStringList{"Bohr Niels", "Curie Marie", "Einstein Albert"}));
        // The index is addressed by the letter's distance from 'a' and holds the position of the
        // first person with it, counted from 1: Bohr at 1, Einstein at 3.
        QCOMPARE(f.table.letterIndex()['b' - 'a'], 1);
        QCOMPARE(f.table.letterIndex()['e' - 'a'], 3);
        QVERIFY(!f.session.unsaved());
        QVERIFY(!counts.isEmpty());
        QCOMPARE(f.table.count(), 3);

        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("novinky230.dat"))));
        QCOMPARE(f.env.readFile(QStringLiteral("novinky230.da$")), newsBytes);
        QCOMPARE(f.env.dialogs.last().text, QStringLiteral("Aktualizace databází byla provedena"));
        QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Information);
        QCOMPARE(f.env.dialogs.unplanned, 1); // only the final message
        QCOMPARE(f.busy, 0);
        // One call for on and one for off: the whole import is a single busy stretch.
        QCOMPARE(f.busyCalls, 2);
    }

    // Cancel at any question leaves every file byte for byte, the table in
    // memory with its changes, and the news file in place.
    void cancelLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<QList<MsgAnswer>>("answers");
        QTest::addColumn<bool>("summaryContinues");
        // Counts message dialogs only; the summary is a window of its own and is not included.
        QTest::addColumn<int>("questions");
        QTest::newRow("first question") << QList<MsgAnswer>{MsgAnswer::Cancel} << true << 1;
        QTest::newRow("summary") << QList<MsgAnswer>{MsgAnswer::No} << false << 1;
        // No at the first question goes on without saving. The changes are then still unsaved when
        // the import is about to switch databases, which brings the second question.
        QTest::newRow("the switch's save question") << QList<MsgAnswer>{MsgAnswer::No, MsgAnswer::Cancel} << true << 2;
    }
    void cancelLeavesEverythingAsItWas()
    {
        QFETCH(QList<MsgAnswer>, answers);
        QFETCH(bool, summaryContinues);
        QFETCH(int, questions);
        Fixture f;
        f.writeNews({news("Adam Jan", "csr"), news("Bohr Niels", "svet")});
        f.env.writeFile(QStringLiteral("novinky230.da$"), "older news");
        setPersonField(f.table, 2, &PersonRecord::Text, QStringLiteral("změna v paměti"));
        // Marks the session as unsaved after the edit of the table; this is what makes the import
        // ask its first question.
        f.session.markChanged();
        // Taken after the last file is written and before the import, so any difference comes from
        // the import itself.
        const auto files = snapshot(f.env.folder());
        for (MsgAnswer a : answers)
            f.env.dialogs.plan(a);
        f.summaryContinues = summaryContinues;

        QCOMPARE(f.import(), NewsImportResult::Cancelled);
        QCOMPARE(snapshot(f.env.folder()), files);
        QCOMPARE(f.env.dialogs.requests.size(), questions);
        // No dialog came beyond the planned answers, so a cancelled import also ends without a
        // closing message.
        QCOMPARE(f.env.dialogs.unplanned, 0);
        QCOMPARE(f.session.active(), PersonDatabase::csr);
        QCOMPARE(f.table.at(2).Text, QStringLiteral("změna v paměti"));
        QVERIFY(f.session.unsaved());
        // Adam Jan must not be left in the table, whichever question was cancelled.
        QCOMPARE(f.table.count(), 3);
        QCOMPARE(f.busy, 0);
        QVERIFY(f.env.dialogs.messages().first().startsWith(
            QStringLiteral("Před nahráním novinek je nutné uložit všechny změny v databázi \nMám je uložit?")));
    }

    void yesAtTheFirstQuestionSavesFirst()
    {
        Fixture f;
        f.writeNews({news("Adam Jan", "csr")});
        setPersonField(f.table, 2, &PersonRecord::Text, QStringLiteral("uloženo předem"));
        f.session.markChanged();
        f.env.dialogs.plan(MsgAnswer::Yes);
        // The second answer is for the final message; the count of 2 requests below shows that
        // nothing else was asked.
        f.env.dialogs.plan(MsgAnswer::Ok);
        QCOMPARE(f.import(), NewsImportResult::Imported);
        const QList<PersonRecord> csr = personsIn(f.env.readFile(QStringLiteral("csr230.dat")));
        QCOMPARE(csr.size(), 4);
        // The edited person was at position 2. With Adam Jan sorted in front he is third, at list
        // index 2.
        QCOMPARE(csr[2].Text, QStringLiteral("uloženo předem"));
        QCOMPARE(f.env.dialogs.requests.size(), 2);
    }

    // A save that fails stops the import: the world database and the news
    // file stay as they were, no success is claimed.
    void failedSaveKeepsTheNewsFile()
    {
        Fixture f;
        f.writeNews({news("Adam Jan", "csr"), news("Bohr Niels", "svet")});
        f.env.writeFile(QStringLiteral("novinky230.da$"), "older news");
        const auto files = snapshot(f.env.folder());

        {
            // Writes fail only while this object lives. The block ends it before the checks, so
            // nothing after the import is affected.
            FailingWrites full; // the disk is full
            QCOMPARE(f.import(), NewsImportResult::Stopped);
        }
        // The snapshot covers the older novinky230.da$ as well, so it also shows that the news
        // file was not renamed over it.
        QCOMPARE(snapshot(f.env.folder()), files);
        QVERIFY(!f.env.dialogs.messages().contains(QStringLiteral("Aktualizace databází byla provedena")));
        QVERIFY(f.env.dialogs.last().text.contains(QStringLiteral("Soubor novinky230.dat zůstal zachován")));
        // The merged persons stay in memory, marked for saving.
        QCOMPARE(f.session.active(), PersonDatabase::csr);
        QCOMPARE(f.table.count(), 4);
        QVERIFY(f.session.unsaved());
        QCOMPARE(f.busy, 0);
    }

    // A database that cannot be loaded gets no news (never an empty table
    // saved as the database); the import stops with the news file kept.
    void unloadableDatabaseStopsTheImport()
    {
        Fixture f;
        // Removed after the fixture has written it; the Czech database loads as usual and the
        // import meets the gap only when it turns to the world database.
        QFile::remove(f.env.path(QStringLiteral("svet230.dat")));
        f.writeNews({news("Adam Jan", "csr"), news("Bohr Niels", "svet")});
        QCOMPARE(f.import(), NewsImportResult::Stopped);
        // An empty table saved under this name would have created the file again.
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("svet230.dat"))));
        // The Czech database was already merged and saved by then: its 3 persons and Adam Jan.
        QCOMPARE(personsIn(f.env.readFile(QStringLiteral("csr230.dat"))).size(), 4);
        QVERIFY(QFile::exists(f.env.path(QStringLiteral("novinky230.dat"))));
        QVERIFY(f.env.dialogs.last().text.contains(QStringLiteral("nepodařilo načíst")));
    }

    // An import that stops after the Czech and Slovak database was merged
    // and saved says so and keeps the news file; the next run adds nobody a
    // second time and asks nothing about the records it merged.
    void stoppedImportRunsAgain_data()
    {
        QTest::addColumn<bool>("worldUnreadable"); // else the world database cannot be saved
        QTest::newRow("world database cannot be loaded") << true;
        QTest::newRow("world database cannot be saved") << false;
    }
    void stoppedImportRunsAgain()
    {
        QFETCH(bool, worldUnreadable);
        Fixture f({person("Beneš Edvard", {.birth = "28.5.1884", .activity = "politik", .photo = "benes.jpg"}),
                   person("Novák Jan", {.birth = "1.1.1900", .activity = "kovář"}),
                   person("Novák Jan", {.birth = "2.2.1920", .activity = "pekař"})});
        f.writeNews({news("Adam Jan", "csr", {.birth = "1.1.1950", .activity = "herec"}),
                     news("Beneš Edvard", "csr", {.birth = "28.5.1884", .activity = "prezident"}),
                     news("Novák Jan", "csr", {.birth = "3.3.1930", .activity = "malíř"}),
                     news("Novák Jan", "csr", {.birth = "4.4.1940", .activity = "zedník"}),
                     news("Bohr Niels", "svet", {.birth = "7.10.1885", .activity = "fyzik"}),
                     news("Curie Marie", "svet", {.birth = "1.1.1900", .activity = "chemička"})});
        // Kept so that the second run can start from the same world database after the file was
        // removed.
        const QByteArray world = f.env.readFile(QStringLiteral("svet230.dat"));
        if (worldUnreadable)
            QFile::remove(f.env.path(QStringLiteral("svet230.dat")));
        // Optional, because the failure has to begin in the middle of the import and end before
        // the second run.
        std::optional<FailingWrites> full;

        // Novák 3.3.1930 is added, Novák 4.4.1940 overwrites the one of
        // 1920, Curie 1.1.1900 is added (and the world database's save is
        // blocked then).
        QStringList asked;
        // The same windows serve both runs. The merge function refers to asked, full and f, so
        // these must live until the second import has ended.
        NewsImportWindows w = f.windows();
        w.merge = [&](MergeState& m, const NewsRecord& r) {
            asked << r.key + u' ' + r.person.BirthDate;
            m.choice = MergeChoice::Add;
            if (r.person.BirthDate == u"4.4.1940") {
                m.choice = MergeChoice::Overwrite;
                // The person is looked up by birth date among the offered positions, as the order
                // of equal names is not fixed after a sort.
                for (const int p : m.namesakes)
                    if (f.table.at(p).BirthDate == u"2.2.1920")
                        m.comparePerson = p;
            }
            // The first question about a world record comes after the Czech database is saved, so
            // only the second save fails. In the second run this must not be reached in that case,
            // or the disk would be full again; the expected empty list of questions confirms it.
            if (r.key == u"svet" && !worldUnreadable && !full)
                full.emplace(); // the disk is full when the world database is saved
        };

        QCOMPARE(importNews(f.app.news(), w), NewsImportResult::Stopped);
        full.reset();
        QVERIFY2(f.env.dialogs.last().text.contains(
                     QStringLiteral("Databáze Česka a Slovenska novinky už obsahuje a při jejich dalším nahrání se "
                                    "do ní nic nepřidá podruhé. Soubor novinky230.dat zůstal zachován.")),
                 qPrintable(f.env.dialogs.last().text));
        // Two questions are about Novák Jan. The third, about Curie Marie, comes only when the
        // world database could be loaded.
        QCOMPARE(asked.size(), worldUnreadable ? 2 : 3);
        const QByteArray csr = f.env.readFile(QStringLiteral("csr230.dat"));
        const auto summary = [](const QByteArray& file) {
            QStringList out;
            for (const PersonRecord& p : personsIn(file))
                out << p.Name + u' ' + p.BirthDate + u' ' + p.Activity;
            out.sort(); // the sort does not keep the order of equal names
            return out;
        };
        const QStringList csrPersons = {"Adam Jan 1.1.1950 herec", "Beneš Edvard 28.5.1884 prezident",
                                        "Novák Jan 1.1.1900 kovář", "Novák Jan 3.3.1930 malíř",
                                        "Novák Jan 4.4.1940 zedník"};
        QCOMPARE(summary(csr), csrPersons);
        QVERIFY(QFile::exists(f.env.path(QStringLiteral("novinky230.dat"))));

        // The cause removed, the same news again: the world database's
        // unsaved news are saved at the first question.
        if (worldUnreadable)
            f.env.writeFile(QStringLiteral("svet230.dat"), world);
        asked.clear();
        f.env.dialogs.clear();
        // The failed save left the merged world persons unsaved in memory, so the next run starts
        // with the save question. When the file could not be loaded there is nothing unsaved and
        // no question to plan for.
        if (!worldUnreadable)
            f.env.dialogs.plan(MsgAnswer::Yes);
        QCOMPARE(importNews(f.app.news(), w), NewsImportResult::Imported);
        // Curie is asked about only where the world records were never merged. Otherwise she is
        // already in the table with this birth date and the record changes nothing.
        QCOMPARE(asked, worldUnreadable ? QStringList{"svet 1.1.1900"} : QStringList{});
        // Each Czech record now finds a person with its birth date and equal content. That
        // includes Novák 4.4.1940, since the overwrite also replaced the date.
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), csr); // nothing to save there
        QCOMPARE(summary(f.env.readFile(QStringLiteral("svet230.dat"))),
                 (QStringList{"Bohr Niels 7.10.1885 fyzik", "Curie Marie 1.1.1900 chemička",
                              "Curie Marie 7.11.1867 fyzička", "Einstein Albert 14.3.1879 fyzik"}));
        QCOMPARE(f.env.dialogs.last().text, QStringLiteral("Aktualizace databází byla provedena"));
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("novinky230.dat"))));
    }

    // A news file that ends early: its complete records come in, the user
    // is told, and the file stays for another try.
    void truncatedNewsFileIsKept()
    {
        Fixture f;
        // The header announces 3 records and the file holds 2 complete ones.
        QByteArray file = newsFile({news("Adam Jan", "csr"), news("Bohr Niels", "svet")}, {.announced = 3});
        f.env.writeFile(QStringLiteral("novinky230.dat"), file);
        // The result is still Imported, so the result alone does not tell whether the news file
        // was renamed; the last two checks do.
        QCOMPARE(f.import(), NewsImportResult::Imported);
        QVERIFY(
            f.env.dialogs.messages().first().contains(QStringLiteral("ohlašuje 3 záznamy, úplných je v něm jen 2")));
        QCOMPARE(f.env.dialogs.last().text, QStringLiteral("Aktualizace databází byla provedena"));
        QCOMPARE(personsIn(f.env.readFile(QStringLiteral("svet230.dat"))).size(), 3);
        QCOMPARE(f.env.readFile(QStringLiteral("novinky230.dat")), file);
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("novinky230.da$"))));
    }

    void progressFollowsTheNewsFile()
    {
        Fixture f;
        QList<NewsEntry> many;
        // 450 records are enough for more than one progress step, and the padded numbers keep the
        // names different.
        for (int i = 0; i < 450; ++i)
            many << news(QStringLiteral("Nová osoba %1").arg(i, 3, 10, QLatin1Char('0')), "svet");
        f.writeNews(many);
        QSignalSpy started(&f.progress, &Progress::started);
        QSignalSpy moved(&f.progress, &Progress::moved);
        QSignalSpy finished(&f.progress, &Progress::finished);
        // The import is cancelled at the summary, so the signals counted below come from reading
        // the news file and not from a merge.
        f.summaryContinues = false;
        QCOMPARE(f.import(), NewsImportResult::Cancelled);
        QCOMPARE(started.size(), 1);
        // The total is one more than the 450 records.
        QCOMPARE(started[0][0].toInt(), 451);
        // Two moves, the second at 400, fit a step of 200 records; the last 50 bring no move of
        // their own. A signal for each record would give 450.
        QCOMPARE(moved.size(), 2);
        QCOMPARE(moved[1][0].toInt(), 400);
        // The progress is closed exactly once although the import was cancelled.
        QCOMPARE(finished.size(), 1);
    }
};

// Runs without a GUI application, which is possible because the dialogs and windows are scripted.
// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
QTEST_GUILESS_MAIN(TestNewsImport)
#include "test_newsimport.moc"
