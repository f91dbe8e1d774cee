// almanor-db convert-old and news --dry-run, and the dry run held against
// what the import then does.
#include <QtTest>

#include "almanor/app/services.h"
#include "almanor/database/newsimport.h"
#include "almanor/database/oldversion.h"
#include "common/personfile.h"
#include "tests/support/dbtoolrun.h"
#include "tests/support/newsfiles.h"
#include "tests/support/person.h"
#include "tests/support/testenv.h"
#include "tools/dbcommands.h"

namespace {

using Run = DbToolRun;

// The tests read the exit code from code, the JSON from out and the messages from err.
Run run(const QStringList& args)
{
    return runDbToolCaptured(args);
}

// Maps the name of each file directly in the folder to its bytes. Two snapshots are equal only if
// no file was added, removed or changed between them; subfolders and hidden files are not looked
// at.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QFileInfo& info : QDir(folder).entryInfoList(QDir::Files)) {
        QFile f(info.filePath());
        // A file that cannot be opened is left out of the map, so it would differ from a snapshot
        // that holds it.
        if (f.open(QIODevice::ReadOnly))
            files.insert(info.fileName(), f.readAll());
    }
    return files;
}

// The persons of a file bearing a name (blanks removed, case ignored).
QList<PersonRecord> named(const QByteArray& file, const QString& name)
{
    // Takes the bytes of a database, not its path, and keeps the order of the file. The list is
    // empty when nobody bears the name.
    QList<PersonRecord> out;
    for (const PersonRecord& p : readPersonFile(file).persons)
        if (p.Name.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            out << p;
    return out;
}

} // namespace

// Each test fills the folder of its own TestEnv with small files, runs the tool on them and reads
// back the JSON and the files. The tests that compare with the import run the tool first and
// importNews() afterwards on the same folder, which works because the dry run leaves the files as
// they were.
class TestNewsCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void convertOldWritesSortedAndNeverReplacesUnasked()
    {
        TestEnv env;
        // The persons are out of order on purpose, and two names differ in letter case alone, so
        // the order of the output shows how the tool sorts.
        env.writeFile(QStringLiteral("csr204.dat"),
                      oldFile({person("Novák Jan", {.birth = "1900"}), person("Čapek Karel"),
                               person("novák jan", {.birth = "1901"}), person("Cibulka Petr")}));
        const Run r = run({"convert-old", env.path("csr204.dat"), "-o", env.path("csr230.dat")});
        QCOMPARE(r.code, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o.value("read").toInt(), 4);
        QCOMPARE(o.value("written").toInt(), 4);
        QCOMPARE(o.value("textsWithEmptyLines").toInt(), 0);
        const QList<PersonRecord> persons = readPersonFile(env.readFile(QStringLiteral("csr230.dat"))).persons;
        QStringList names;
        for (const PersonRecord& p : persons)
            names << p.Name + u' ' + p.BirthDate;
        // Č counts as a letter of its own after C: if it were taken for C, "Čapek" would come
        // before "Cibulka". A person without a birth date leaves the blank at the end of the
        // string.
        QCOMPARE(names, (QStringList{"Cibulka Petr ", "Čapek Karel ", "Novák Jan 1900", "novák jan 1901"}));
        QVERIFY(QFile::exists(env.path("csr204.dat"))); // the tool renames nothing

        const QByteArray written = env.readFile(QStringLiteral("csr230.dat"));
        // The old file now holds one person instead of four, so a run that did replace the
        // database would show in its bytes and in its count.
        env.writeFile(QStringLiteral("csr204.dat"), oldFile({person("Jiný")}));
        const Run again = run({"convert-old", env.path("csr204.dat"), "-o", env.path("csr230.dat")});
        // An existing output file is refused with code 1, and the message points to --force. The
        // database must still hold the bytes of the first conversion.
        QCOMPARE(again.code, 1);
        QVERIFY(again.err.contains(QStringLiteral("--force")));
        QCOMPARE(env.readFile(QStringLiteral("csr230.dat")), written);
        QCOMPARE(run({"convert-old", env.path("csr204.dat"), "-o", env.path("csr230.dat"), "--force"}).code, 0);
        QCOMPARE(readPersonFile(env.readFile(QStringLiteral("csr230.dat"))).persons.size(), 1);
    }

    // Covers three failures: a text that cannot be converted and a missing input file both give 1,
    // while a command without -o gives 2 as wrong usage.
    void convertOldRefusesWhatTheFileCannotHold()
    {
        TestEnv env;
        // The ‡ in the second line of the text is what the conversion has to refuse.
        env.writeFile(QStringLiteral("old.dat"), oldFile({person("Adam", {.text = "a\r\n‡b"})}));
        const Run r = run({"convert-old", env.path("old.dat"), "-o", env.path("new.dat")});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("nejde převést")), qPrintable(r.err));
        // The refusal must come before anything is written, so not even a partial new.dat may be
        // there.
        QVERIFY(!QFile::exists(env.path("new.dat")));
        QCOMPARE(run({"convert-old", env.path("none.dat"), "-o", env.path("new.dat")}).code, 1);
        QCOMPARE(run({"convert-old", env.path("old.dat")}).code, 2);
    }

    // What the dry run reports is what the import does when every similar
    // person is answered "&Další"; the dry run itself changes nothing.
    void dryRunMatchesTheImport()
    {
        TestEnv env;
        // The persons are written in sorted order, so their positions are 1 for Beneš and 2 and 3
        // for the two Nováks. The position numbers expected below rest on this.
        env.writeFile(QStringLiteral("csr230.dat"),
                      writePersonFile({person("Beneš Edvard", {.birth = "28.5.1884", .activity = "politik"}),
                                       person("Novák Jan", {.birth = "1.1.1900", .activity = "kovář"}),
                                       person("Novák Jan", {.birth = "2.2.1920", .activity = "pekař"})}));
        env.writeFile(QStringLiteral("svet230.dat"),
                      writePersonFile({person("Einstein Albert", {.birth = "14.3.1879", .activity = "fyzik"})}));
        // Each record stands for one case: a correction, a similar person, a new one, a second
        // record for that new one, a key in capitals, an unknown key and a blank name.
        env.writeFile(
            QStringLiteral("novinky230.dat"),
            newsFile({news("Beneš Edvard", "csr", {.birth = "28.5.1884", .activity = "prezident"}),
                      news("Novák Jan", "csr", {.birth = "3.3.1930", .activity = "malíř"}),
                      news("Adam Jan", "csr", {.birth = "1.1.1950", .activity = "herec"}),
                      news("Adam Jan", "csr", {.birth = "1.1.1950", .activity = "režisér"}),
                      news("Bohr Niels", "SVET", {.activity = "fyzik"}), news("Kdosi", "sk"), news(" ", "svet")},
                     {.date = "Jaro 2024", .world = 2, .newCsr = 1, .newSvet = 1}));
        // Taken after all input files are written, so any difference later is the work of the dry
        // run.
        const auto before = snapshot(env.folder());

        const Run r = run({"news", env.folder(), "--dry-run"});
        QCOMPARE(r.code, 0);
        QCOMPARE(snapshot(env.folder()), before);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o.value("date").toString(), QStringLiteral("Jaro 2024"));
        QCOMPARE(o.value("count").toInt(), 7);
        // The totals agree with the numbers given to newsFile(), not with the keys of the records.
        // Of 7 records 2 are for the world, which leaves 5 for csr, although only 4 carry that
        // key; 5 less 1 new makes 4 edits, and 2 less 1 makes 1.
        QCOMPARE(o.value("csr").toObject().value("total").toInt(), 5);
        QCOMPARE(o.value("csr").toObject().value("new").toInt(), 1);
        QCOMPARE(o.value("csr").toObject().value("edits").toInt(), 4);
        QCOMPARE(o.value("svet").toObject().value("total").toInt(), 2);
        QCOMPARE(o.value("svet").toObject().value("edits").toInt(), 1);
        const QJsonArray records = o.value("records").toArray();
        QCOMPARE(records.size(), 7);
        // One row per news record, in the order of the news file.
        struct Expected {
            const char* key;
            const char* action;
            int position; // 0: null
            int similar;
        };
        // Beneš has the same birth date as the person at 1, so he is a correction. Novák born
        // 3.3.1930 fits neither namesake: 2 similar persons, the first at 2. Adam Jan is new, and
        // his second record corrects him at 4, the place after the three stored persons, so the
        // dry run has to count its own additions. "SVET" is reported in small letters. The unknown
        // key and the blank name are ignored.
        const Expected expected[] = {{"csr", "correction", 1, 0}, {"csr", "similar", 2, 2}, {"csr", "new", 0, 0},
                                     {"csr", "correction", 4, 0}, {"svet", "new", 0, 0},    {"sk", "ignored", 0, 0},
                                     {"svet", "ignored", 0, 0}};
        for (int i = 0; i < 7; ++i) {
            const QJsonObject rec = records[i].toObject();
            QCOMPARE(rec.value("n").toInt(), i + 1);
            QCOMPARE(rec.value("key").toString(), QString::fromLatin1(expected[i].key));
            QCOMPARE(rec.value("action").toString(), QString::fromLatin1(expected[i].action));
            // A null position is checked with isNull(), because toInt() gives 0 for null as well
            // and would not tell the two apart.
            if (expected[i].position)
                QCOMPARE(rec.value("position").toInt(), expected[i].position);
            else
                QVERIFY(rec.value("position").isNull());
            QCOMPARE(rec.value("similar").toInt(), expected[i].similar);
        }
        QCOMPARE(records[2].toObject().value("name").toString(), QStringLiteral("Adam Jan"));

        // The import, "&Další" at every similar person.
        Services services(env.folder(), env.dialogs, *env.store);
        // The callbacks stand in for the windows: a true from summary lets the import go on, and
        // Skip is the answer "&Další" to each similar person.
        NewsImportWindows windows;
        windows.summary = [](const NewsSummary&) { return true; };
        windows.merge = [](MergeState& m, const NewsRecord&) { m.choice = MergeChoice::Skip; };
        QCOMPARE(importNews(services.news(), windows), NewsImportResult::Imported);
        // Both files are read only after the import, since the dry run left them unchanged.
        const QByteArray csr = env.readFile(QStringLiteral("csr230.dat"));
        const QByteArray svet = env.readFile(QStringLiteral("svet230.dat"));
        // Adam Jan is the one added person. His second record changes him instead of adding
        // another, and the skipped Novák adds nobody.
        QCOMPARE(readPersonFile(csr).persons.size(), 3 + 1);
        QCOMPARE(readPersonFile(svet).persons.size(), 1 + 1);
        // value(0) gives an empty record when nobody is found, so a missing person fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(named(csr, "Beneš Edvard").value(0).Activity, QStringLiteral("prezident"));
        QCOMPARE(named(csr, "Adam Jan").size(), 1);
        // The later of the two records wins: "herec" came first, then "režisér".
        QCOMPARE(named(csr, "Adam Jan").value(0).Activity, QStringLiteral("režisér"));
        const QList<PersonRecord> novak = named(csr, "Novák Jan");
        // The skipped painter must be neither added nor merged into one of the two namesakes.
        QCOMPARE(novak.size(), 2);
        QStringList activities{novak[0].Activity, novak[1].Activity};
        activities.sort(); // the sort does not keep the order of equal names
        QCOMPARE(activities, (QStringList{"kovář", "pekař"}));
        QCOMPARE(named(svet, "Bohr Niels").size(), 1);
    }

    // The dry run names the namesake a correction goes to, the dialog where
    // none is certain, and a record the database holds already.
    void dryRunNamesTheNamesake()
    {
        TestEnv env;
        // The namesakes share their field of activity as well, so the birth date alone can tell
        // them apart.
        env.writeFile(QStringLiteral("csr230.dat"),
                      writePersonFile({person("Novák Jan", {.birth = "1.1.1900", .activity = "spisovatel"}),
                                       person("Novák Jan", {.birth = "2.2.1920", .activity = "spisovatel"})}));
        // The world database is empty but has to exist, because the command refuses to run without
        // it.
        env.writeFile(QStringLiteral("svet230.dat"), writePersonFile(QList<PersonRecord>{}));
        env.writeFile(
            QStringLiteral("novinky230.dat"),
            newsFile({news("Novák Jan", "csr", {.birth = "2.2.1920", .activity = "spisovatel", .text = "nový"}),
                      news("Novák Jan", "csr", {.birth = "3.3.1930", .activity = "spisovatel"}),
                      news("Novák Jan", "csr", {.birth = "1.1.1900", .activity = "spisovatel"})}));
        const Run r = run({"news", env.folder(), "--dry-run"});
        QCOMPARE(r.code, 0);
        const QJsonArray records = QJsonDocument::fromJson(r.out.toUtf8()).object().value("records").toArray();
        QCOMPARE(records.size(), 3);
        const QStringList actions{"correction", "similar", "correction"};
        // Birth date 2.2.1920 leads to the second Novák. 3.3.1930 fits neither, so both are
        // similar and the first of them is named. 1.1.1900 leads to the first Novák, and since
        // that record brings nothing different, it alone is marked as unchanged.
        const int positions[] = {2, 1, 1};
        const int similar[] = {0, 2, 0};
        const bool unchanged[] = {false, false, true};
        for (int i = 0; i < 3; ++i) {
            const QJsonObject rec = records[i].toObject();
            QCOMPARE(rec.value("action").toString(), actions[i]);
            QCOMPARE(rec.value("position").toInt(), positions[i]);
            QCOMPARE(rec.value("similar").toInt(), similar[i]);
            QCOMPARE(rec.value("unchanged").toBool(), unchanged[i]);
        }
    }

    // Two new namesakes of one news file with the same field of activity:
    // the dry run reports both as new, and the import adds both.
    void namesakesOfOneNewsFileAreBothNew()
    {
        TestEnv env;
        // The database holds nobody called Novák Jan, so the two news records can only be similar
        // to each other.
        env.writeFile(QStringLiteral("csr230.dat"), writePersonFile({person("Adam Jan")}));
        env.writeFile(QStringLiteral("svet230.dat"), writePersonFile(QList<PersonRecord>{}));
        env.writeFile(QStringLiteral("novinky230.dat"),
                      newsFile({news("Novák Jan", "csr", {.birth = "1.1.1900", .activity = "spisovatel"}),
                                news("Novák Jan", "csr", {.birth = "2.2.1920", .activity = "spisovatel"})}));
        const Run r = run({"news", env.folder(), "--dry-run"});
        QCOMPARE(r.code, 0);
        const QJsonArray records = QJsonDocument::fromJson(r.out.toUtf8()).object().value("records").toArray();
        QCOMPARE(records.size(), 2);
        // Different birth dates keep the second record from being taken for a correction of the
        // first. In dryRunMatchesTheImport() the two records of Adam Jan share their birth date,
        // and there the second one is a correction.
        for (const QJsonValue& rec : records) {
            QCOMPARE(rec.toObject().value("action").toString(), QStringLiteral("new"));
            QVERIFY(rec.toObject().value("position").isNull());
        }

        Services services(env.folder(), env.dialogs, *env.store);
        NewsImportWindows windows;
        windows.summary = [](const NewsSummary&) { return true; };
        // If the import asked about the second namesake, this answer would drop him, and the list
        // of birth dates below would be one short.
        windows.merge = [](MergeState& m, const NewsRecord&) { m.choice = MergeChoice::Skip; };
        QCOMPARE(importNews(services.news(), windows), NewsImportResult::Imported);
        QStringList births;
        for (const PersonRecord& p : named(env.readFile(QStringLiteral("csr230.dat")), "Novák Jan"))
            births << p.BirthDate;
        // Persons with equal names may come out of the import in either order, so the dates are
        // sorted before they are compared.
        births.sort();
        QCOMPARE(births, (QStringList{"1.1.1900", "2.2.1920"}));
    }

    void convertOldCountsTextsThatLostEmptyLines()
    {
        TestEnv env;
        // Adam's text has one empty line, Cyril's has two and a line end after the last line,
        // Bedřich's has none.
        env.writeFile(
            QStringLiteral("old.dat"),
            oldFile({person("Adam", {.text = "první\r\n\r\ntřetí"}), person("Bedřich", {.text = "jeden řádek"}),
                     person("Cyril", {.text = "a\r\n\r\n\r\nb\r\n"})}));
        const Run r = run({"convert-old", env.path("old.dat"), "-o", env.path("new.dat")});
        QCOMPARE(r.code, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o.value("written").toInt(), 3);
        // Texts are counted, not lines: Adam and Cyril make 2, although three empty lines were
        // lost.
        QCOMPARE(o.value("textsWithEmptyLines").toInt(), 2);
        const PersonFileContent written = readPersonFile(env.readFile(QStringLiteral("new.dat")));
        QCOMPARE(written.persons[0].Text, QStringLiteral("první\r\ntřetí"));
        // Both empty lines and the line end after "b" are gone, so "a" and "b" end up on
        // neighbouring lines.
        QCOMPARE(written.persons[2].Text, QStringLiteral("a\r\nb"));
        QCOMPARE(written.damage.emptyLines, 0);
    }

    void convertOldCountsTextsKeptAfterZeroBytes()
    {
        TestEnv env;
        QByteArray adam = oldRecord(person("Adam", {.activity = "kovář"}));
        // Index 2 of "kovář" is the "v". The zero byte takes its place, and the letters behind it
        // have to survive, which gives "koář".
        adam[kOldActivity.offset + 2] = '\0';
        env.writeFile(QStringLiteral("old.dat"), adam + oldRecord(person("Bedřich"), '\0'));
        const Run r = run({"convert-old", env.path("old.dat"), "-o", env.path("new.dat")});
        QCOMPARE(r.code, 0);
        const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
        QCOMPARE(o.value("written").toInt(), 2);
        // Only Adam has text behind a zero byte. The record of Bedřich, built with '\0' as its
        // second argument, must not be counted.
        QCOMPARE(o.value("textsWithZeroBytes").toInt(), 1);
        QCOMPARE(readPersonFile(env.readFile(QStringLiteral("new.dat"))).persons[0].Activity, QStringLiteral("koář"));
    }

    // An older file without persons empties a database that holds persons
    // only with --force; the refusal names both counts.
    void convertOldRefusesToEmptyADatabaseUnforced()
    {
        TestEnv env;
        // A file of no bytes counts as an older file with no persons, not as an unreadable one, so
        // the refusal below is about losing the two stored persons.
        env.writeFile(QStringLiteral("old.dat"), QByteArray());
        env.writeFile(QStringLiteral("new.dat"), writePersonFile({person("Adam"), person("Bedřich")}));
        const QByteArray database = env.readFile(QStringLiteral("new.dat"));
        const Run r = run({"convert-old", env.path("old.dat"), "-o", env.path("new.dat")});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("neobsahuje žádnou osobu, kdežto databáze ") + env.path("new.dat")
                                + QStringLiteral(" obsahuje 2 osoby")),
                 qPrintable(r.err));
        QVERIFY(r.err.contains(QStringLiteral("--force")));
        QCOMPARE(env.readFile(QStringLiteral("new.dat")), database);
        const Run forced = run({"convert-old", env.path("old.dat"), "-o", env.path("new.dat"), "--force"});
        QCOMPARE(forced.code, 0);
        // With --force the result is a database of 0 persons that can still be read.
        QCOMPARE(QJsonDocument::fromJson(forced.out.toUtf8()).object().value("written").toInt(), 0);
        QCOMPARE(readPersonFile(env.readFile(QStringLiteral("new.dat"))).persons.size(), 0);
    }

    // The files are added one after another, so each refusal has one cause: first no --dry-run,
    // then no news file, then no world database.
    void newsNeedsTheDryRunAndTheFiles()
    {
        TestEnv env;
        // Without --dry-run the command is wrong usage and gives 2; missing files give 1 and are
        // named in the message.
        QCOMPARE(run({"news", env.folder()}).code, 2);
        const Run missing = run({"news", env.folder(), "--dry-run"});
        QCOMPARE(missing.code, 1);
        QVERIFY(missing.err.contains(QStringLiteral("novinky230.dat")));
        env.writeFile(QStringLiteral("novinky230.dat"), newsFile({news("A", "csr")}));
        env.writeFile(QStringLiteral("csr230.dat"), writePersonFile(QList<PersonRecord>{}));
        const Run noWorld = run({"news", env.folder(), "--dry-run"});
        QCOMPARE(noWorld.code, 1);
        QVERIFY(noWorld.err.contains(QStringLiteral("svet230.dat")));
    }
};

// No GUI application is needed, because the import gets callbacks in place of its windows.
QTEST_GUILESS_MAIN(TestNewsCli)
#include "test_newscli.moc"
