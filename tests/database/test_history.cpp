// The history of a database through the program's own operations: every
// kind of change undone gives the database file byte for byte as it was
// before and the photo files as they were, redone the file as it was after,
// and so again after a restart; a step not yet saved is undone in memory;
// a file changed by a program that keeps no history, a torn or a damaged
// history file, a person changed since the step: nothing is undone over
// them and the user is told; the oldest steps go at the limits.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "almanor/database/history.h"
#include "almanor/database/newsimport.h"
#include "almanor/database/oldversion.h"
#include "almanor/editing/findreplace.h"
#include "almanor/editing/persondeletion.h"
#include "almanor/editing/recordeditor.h"
#include "almanor/editing/transferbox.h"
#include "almanor/search/navigation.h"
#include "almanor/settings/settings.h"
#include "common/filewritelock.h"
#include "common/recordingdialogs.h"
#include "common/settingsstore.h"
#include "tests/editing/editorfixture.h"
#include "tests/support/newsfiles.h"
#include "tests/support/tableedit.h"

namespace {

QList<PersonRecord> czech()
{
    return {person("Čapek Karel",
                   {.birth = "9.1.1890",
                    .death = "25.12.1938",
                    .activity = "spisovatel",
                    .photo = "capek_karel.jpg",
                    .text = "Bratr {Josefa|čapek josef}, žil v Praze.",
                    .sex = "muz"}),
            person("Dvořák Antonín",
                   {.birth = "8.9.1841",
                    .death = "1.5.1904",
                    .activity = "skladatel",
                    .photo = "dvorak.jpg",
                    .text = "Narodil se v Nelahozevsi.",
                    .sex = "muz"}),
            person("Němcová Božena",
                   {.birth = "4.2.1820",
                    .death = "21.1.1862",
                    .activity = "spisovatelka",
                    .text = "Psala v Praze i v Ratibořicích.",
                    .sex = "zena"}),
            person("Novák Jan", {.birth = "1.1.1900", .activity = "herec", .text = "První.", .sex = "muz"}),
            person("Novák Jan", {.birth = "2.2.1902", .activity = "malíř", .text = "Druhý.", .sex = "muz"})};
}

QList<PersonRecord> world()
{
    return {person(
        "Einstein Albert",
        {.birth = "14.3.1879", .death = "18.4.1955", .activity = "fyzik", .text = "Teorie relativity.", .sex = "muz"})};
}

// What a change can alter: both database files and the photo folder.
struct Files {
    QByteArray csr, svet;
    QMap<QString, QByteArray> pictures;
    const QByteArray& of(PersonDatabase db) const { return db == PersonDatabase::csr ? csr : svet; }
};

struct HistoryFixture : EditorFixture {
    History& history = app.history();

    HistoryFixture()
        : EditorFixture(czech(), world())
    {
        photo(QStringLiteral("capek_karel.jpg"));
        photo(QStringLiteral("dvorak.jpg"), {220, 290}, QColor(0x20, 0x30, 0x40));
    }
    Files files() const
    {
        Files f{env.readFile(QStringLiteral("csr230.dat")), env.readFile(QStringLiteral("svet230.dat")), {}};
        const QDir dir(pictures());
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
            f.pictures.insert(name, fileBytes(dir.filePath(name)));
        return f;
    }
    int positionOf(const QString& name, const QString& birth = {}) const
    {
        for (int i = 1; i <= table.count(); ++i)
            if (table.at(i).Name == name && (birth.isEmpty() || table.at(i).BirthDate == birth))
                return i;
        return 0;
    }
    EditorFields fieldsOf(int pos) const
    {
        const PersonRecord& p = table.at(pos);
        return {p.Name,
                p.Activity,
                p.BirthDate,
                p.DeathDate,
                p.Text,
                p.PhotoFile,
                p.Sex == u"muz" ? EditorSex::Male : EditorSex::Female};
    }
    QImage shown(const QString& name) const { return QImage(picture(name)); }
};

using Change = std::function<void(HistoryFixture&)>;

void storeNew(HistoryFixture& f)
{
    static int serial = 0;
    RecordEditor editor(f.app.editing(), EditorMode::New);
    QCOMPARE(editor.ok({QStringLiteral("Bílý Petr %1").arg(++serial),
                        QStringLiteral("malíř"),
                        QStringLiteral("3.3.1933"),
                        {},
                        QStringLiteral("Maloval v Brně."),
                        {},
                        EditorSex::Male}),
             OkEnd::Stored);
}

void editWithNewPhoto(HistoryFixture& f)
{
    f.navigation.setCurrent(f.positionOf(QStringLiteral("Čapek Karel")));
    RecordEditor editor(f.app.editing(), EditorMode::Edit, f.shown(QStringLiteral("capek_karel.jpg")));
    f.env.dialogs.planText(f.outside(QStringLiteral("novy.jpg")));
    QCOMPARE(editor.choosePhoto(), RecordEditor::Choice::Previewed);
    editor.acceptPhoto();
    EditorFields in = f.fieldsOf(f.navigation.current());
    in.name = QStringLiteral("Čapek Karel Jan");
    in.photoName = QStringLiteral("capek_karel_jan");
    QCOMPARE(editor.ok(in), OkEnd::Stored);
}

void overwrite(HistoryFixture& f)
{
    RecordEditor editor(f.app.editing(), EditorMode::New);
    editor.askDuplicate = [](int) { return DuplicateAnswer::Overwrite; };
    QCOMPARE(editor.ok({QStringLiteral("Dvořák Antonín"),
                        QStringLiteral("hudební skladatel"),
                        QStringLiteral("8.9.1841"),
                        QStringLiteral("1.5.1904"),
                        QStringLiteral("Nový text."),
                        {},
                        EditorSex::Male}),
             OkEnd::Stored);
}

void fromTransferBox(HistoryFixture& f)
{
    f.navigation.setCurrent(f.positionOf(QStringLiteral("Němcová Božena")));
    QVERIFY(storeInTransferBox(f.table, f.navigation, f.env.dialogs));
    f.env.dialogs.plan(MsgAnswer::No); // the world database has no changes to save
    QVERIFY(f.session.switchTo(PersonDatabase::svet));
    RecordEditor editor(f.app.editing(), EditorMode::New);
    EditorFields fields;
    QVERIFY(editor.takeFromTransferBox(fields));
    QCOMPARE(editor.ok(fields), OkEnd::Stored);
}

void deletion(HistoryFixture& f)
{
    f.navigation.setCurrent(f.positionOf(QStringLiteral("Dvořák Antonín")));
    QCOMPARE(PersonDeletion(f.app.editing(), {}).deleteCurrentPerson(), PersonDeletion::End::Deleted);
    QVERIFY(!f.hasPicture(QStringLiteral("dvorak.jpg")));
}

void replaceIn(HistoryFixture& f, ReplaceField field, const QString& find, const QString& with)
{
    FindReplace replace(f.app.editing());
    f.env.dialogs.plan(MsgAnswer::Yes); // replace
    f.env.dialogs.plan(MsgAnswer::Yes); // save
    QCOMPARE(replace.run({field, find, with, false}), FindReplace::End::Replaced);
}

void newsImport(HistoryFixture& f)
{
    f.env.writeFile(
        QStringLiteral("novinky230.dat"),
        newsFile(
            {news("Čapek Karel", "csr",
                  {.birth = "9.1.1890", .activity = "spisovatel, novinář", .text = "Opravený text.", .sex = "muz"}),
             news("Curie Marie", "svet", {.birth = "7.11.1867", .activity = "fyzička", .sex = "zena"}),
             news("Einstein Albert", "svet", {.birth = "14.3.1879", .activity = "fyzik, filozof", .sex = "muz"})},
            {.newCsr = 0, .newSvet = 1}));
    NewsImportWindows windows;
    windows.summary = [](const NewsSummary&) { return true; };
    windows.merge = [](MergeState&, const NewsRecord&) {};
    QCOMPARE(importNews(f.app.news(), windows), NewsImportResult::Imported);
    QCOMPARE(f.session.active(), PersonDatabase::svet);
}

void conversion(HistoryFixture& f)
{
    f.env.writeFile(QStringLiteral("csr204.dat"),
                    oldFile({person("Starý Adam", {.birth = "1.1.1800", .sex = "muz"}),
                             person("Čapek Karel", {.birth = "9.1.1890"})}));
    f.env.dialogs.plan(MsgAnswer::Yes);
    convertOlderVersions(f.session, f.folder, f.env.dialogs);
}

// A backup, then a new person saved at once: the backup lacks it.
void backupAndNewPerson(HistoryFixture& f)
{
    f.env.dialogs.plan(MsgAnswer::Ok);
    QVERIFY(f.session.saveBackup());
    storeNew(f);
}

void backupRestore(HistoryFixture& f)
{
    f.env.dialogs.plan(MsgAnswer::Yes);
    QVERIFY(f.session.restoreBackup());
    QVERIFY(f.session.save());
}

// Němcová's text links to Dvořák, saved.
void linkToDvorak(HistoryFixture& f)
{
    setPersonField(f.table, f.positionOf(QStringLiteral("Němcová Božena")), &PersonRecord::Text,
                   QStringLiteral("Psala v Praze, znala {Dvořáka|dvořák antonín}."));
    f.session.markChanged();
    QVERIFY(f.session.save());
}

// Dvořák renamed in the editor, the link carried to the new name: the
// rename and the carried text are one step.
void renameCarryingItsLink(HistoryFixture& f)
{
    f.navigation.setCurrent(f.positionOf(QStringLiteral("Dvořák Antonín")));
    RecordEditor editor(f.app.editing(), EditorMode::Edit);
    EditorFields in = f.fieldsOf(f.navigation.current());
    in.name = QStringLiteral("Dvorský Antonín");
    f.env.dialogs.plan(MsgAnswer::Yes); // the links follow the new name
    QCOMPARE(editor.ok(in), OkEnd::Stored);
    QVERIFY(f.session.save());
    QVERIFY(f.table.at(f.positionOf(QStringLiteral("Němcová Božena")))
                .Text.toString()
                .contains(QStringLiteral("|dvorský antonín}")));
}

// The person at pos (0: a new one, "Xaver Petr") stored with a new photo of
// that colour under photoName; a taken name is written over.
void storeWithNewPhoto(HistoryFixture& f, int pos, const QString& photoName, QColor colour)
{
    if (pos)
        f.navigation.setCurrent(pos);
    RecordEditor editor(f.app.editing(), pos ? EditorMode::Edit : EditorMode::New);
    f.env.dialogs.planText(f.outside(photoName + QStringLiteral("-novy.jpg"), {220, 290}, colour));
    QCOMPARE(editor.choosePhoto(), RecordEditor::Choice::Previewed);
    editor.acceptPhoto();
    EditorFields in = pos ? f.fieldsOf(pos) : EditorFields{QStringLiteral("Xaver Petr"),
                                                           QStringLiteral("malíř"),
                                                           QStringLiteral("5.5.1955"),
                                                           {},
                                                           {},
                                                           {},
                                                           EditorSex::Male};
    in.photoName = photoName;
    if (f.hasPicture(photoName + QStringLiteral(".jpg")))
        f.env.dialogs.plan(MsgAnswer::Yes); // the photo name is taken: write over it
    QCOMPARE(editor.ok(in), OkEnd::Stored);
}

void nothing(HistoryFixture&)
{
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void undoAndRedoGiveTheFilesBack_data()
    {
        QTest::addColumn<Change>("prepare");
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("kind");
        const Change none(nothing);
        QTest::newRow("new person") << none << Change(storeNew) << "new";
        QTest::newRow("edit with a new photo") << none << Change(editWithNewPhoto) << "edit";
        QTest::newRow("overwrite") << none << Change(overwrite) << "overwrite";
        QTest::newRow("transfer box") << none << Change(fromTransferBox) << "transferBox";
        QTest::newRow("delete") << none << Change(deletion) << "delete";
        QTest::newRow("rename carrying its link") << Change(linkToDvorak) << Change(renameCarryingItsLink) << "edit";
        QTest::newRow("replace in texts") << none << Change([](HistoryFixture& f) {
            replaceIn(f, ReplaceField::Text, QStringLiteral("Praze"), QStringLiteral("Brně"));
        }) << "replace";
        QTest::newRow("replace in names") << none << Change([](HistoryFixture& f) {
            replaceIn(f, ReplaceField::Name, QStringLiteral("Novák"), QStringLiteral("Bednář"));
        }) << "replace";
        QTest::newRow("news") << none << Change(newsImport) << "news";
        QTest::newRow("conversion") << none << Change(conversion) << "conversion";
        QTest::newRow("backup restore") << Change(backupAndNewPerson) << Change(backupRestore) << "backupRestore";
    }
    void undoAndRedoGiveTheFilesBack()
    {
        QFETCH(Change, prepare);
        QFETCH(Change, change);
        QFETCH(QString, kind);
        HistoryFixture f;
        prepare(f);
        const Files before = f.files();
        change(f);
        if (QTest::currentTestFailed())
            return;
        const PersonDatabase db = f.session.active();
        const Files after = f.files();
        QVERIFY(after.of(db) != before.of(db));
        QCOMPARE(stepKindWord(f.history.undoHead().kind), kind);

        const History::Outcome undone = f.history.undo();
        QVERIFY2(undone.done, qPrintable(undone.message));
        QCOMPARE(f.files().of(db), before.of(db));
        QCOMPARE(f.files().pictures, before.pictures);
        const History::Outcome redone = f.history.redo();
        QVERIFY2(redone.done, qPrintable(redone.message));
        QCOMPARE(f.files().of(db), after.of(db));
        QCOMPARE(f.files().pictures, after.pictures);

        // After a restart the same.
        Services restarted(f.env.folder(), f.env.dialogs, *f.env.store);
        restarted.session().setActiveDatabase(db);
        QVERIFY(restarted.session().load(restarted.session().activeFilePath()));
        QCOMPARE(stepKindWord(restarted.history().undoHead().kind), kind);
        const History::Outcome again = restarted.history().undo();
        QVERIFY2(again.done, qPrintable(again.message));
        QCOMPARE(f.files().of(db), before.of(db));
        QCOMPARE(f.files().pictures, before.pictures);
        QVERIFY(f.env.leftovers().isEmpty());
    }

    // The menu item names the step.
    void theStepIsNamed()
    {
        HistoryFixture f;
        replaceIn(f, ReplaceField::Text, QStringLiteral("Praze"), QStringLiteral("Brně"));
        QCOMPARE(f.history.undoCaption(), QStringLiteral("Vrátit zpět: Nahradit „Praze“ → „Brně“ (2 osoby)"));
        QCOMPARE(f.history.redoCaption(), QStringLiteral("Znovu"));
        f.history.undo();
        QCOMPARE(f.history.redoCaption(), QStringLiteral("Znovu: Nahradit „Praze“ → „Brně“ (2 osoby)"));
    }

    // With Auto off a store waits for the save, and so does its undo.
    void stepsNotYetSavedAreUndoneInMemory()
    {
        HistoryFixture f;
        f.settings.editorSavesAtOnce = false;
        const Files before = f.files();
        storeNew(f);
        storeNew(f);
        QCOMPARE(f.files().csr, before.csr);
        QVERIFY(f.history.undo(2).done);
        QCOMPARE(f.table.records(), readPersonFile(before.csr).persons);
        QCOMPARE(f.files().csr, before.csr);
        QVERIFY(f.history.redo().done);
        QVERIFY(f.session.save());
        QCOMPARE(f.table.count(), 6);
        // The saved history knows the step and the one undone.
        Services restarted(f.env.folder(), f.env.dialogs, *f.env.store);
        QVERIFY(restarted.session().load(restarted.session().activeFilePath()));
        QVERIFY(restarted.history().canUndo());
        QVERIFY(restarted.history().canRedo());
        QVERIFY(restarted.history().undo().done);
        QCOMPARE(f.files().csr, before.csr);
    }

    // A program that keeps no history changed the file: nothing written
    // before is undone over it; the next change starts anew.
    void fileChangedOutsideIsNeverUndoneOver()
    {
        HistoryFixture f;
        storeNew(f);
        QList<PersonRecord> edited = f.table.records();
        edited[0].Activity = QStringLiteral("ručně upraveno");
        f.env.writeFile(QStringLiteral("csr230.dat"), writePersonFile(edited));
        const QByteArray outside = f.env.readFile(QStringLiteral("csr230.dat"));
        QVERIFY(f.loadActive());
        QVERIFY(f.history.changedOutside());
        f.env.dialogs.clear();
        const History::Outcome o = f.history.undo();
        QVERIFY(!o.done);
        QVERIFY2(o.message.contains(QStringLiteral("jiným programem")), qPrintable(o.message));
        QCOMPARE(f.env.dialogs.messages(), QStringList{o.message});
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), outside);
        // A new change: undone back to the file as the other program left it, no further.
        storeNew(f);
        QVERIFY(!f.history.changedOutside());
        QVERIFY(f.history.undo().done);
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), outside);
        QVERIFY(!f.history.canUndo());
    }

    // A person changed since the step without a step of its own (as a
    // program that keeps no steps in memory would) is named; nothing is undone.
    void personChangedSinceIsNamed()
    {
        HistoryFixture f;
        replaceIn(f, ReplaceField::Text, QStringLiteral("Praze"), QStringLiteral("Brně"));
        PersonRecord p = f.table.at(1);
        p.Text = QStringLiteral("Jinak.");
        f.table.replace(1, p);
        const QList<PersonRecord> now = f.table.records();
        const History::Outcome o = f.history.undo();
        QVERIFY(!o.done);
        QVERIFY2(o.message.contains(QStringLiteral("„Čapek Karel“")), qPrintable(o.message));
        QCOMPARE(f.table.records(), now);
    }

    // A torn last entry is told once and ignored; a history that is no
    // history is put aside at the next change; the database is never touched.
    void tornAndDamagedHistories_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<bool>("replaceWhole");
        QTest::newRow("torn end") << QByteArray("AHE1\x10\x00\x00\x00garbage", 15) << false;
        QTest::newRow("not a history") << QByteArray(3000, '\x5a') << true;
    }
    void tornAndDamagedHistories()
    {
        QFETCH(QByteArray, tail);
        QFETCH(bool, replaceWhole);
        HistoryFixture f;
        storeNew(f);
        const QString hist = History::historyPathOf(f.session.activeFilePath());
        QFile file(hist);
        QVERIFY(file.open(replaceWhole ? QIODevice::WriteOnly : QIODevice::Append));
        file.write(tail);
        file.close();
        const QByteArray database = f.env.readFile(QStringLiteral("csr230.dat"));
        f.env.dialogs.clear();
        QVERIFY(f.loadActive());
        QCOMPARE(f.env.dialogs.messages().size(), 1);
        QVERIFY(f.loadActive()); // told once
        QCOMPARE(f.env.dialogs.messages().size(), 1);
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), database);
        QCOMPARE(f.history.canUndo(), !replaceWhole);
        storeNew(f);
        QVERIFY(f.history.undo().done);
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), database);
    }

    // At most so many steps: the oldest go, the newest stay undoable.
    void theOldestStepsGo()
    {
        HistoryFixture f;
        f.settings.historySteps = 10;
        for (int i = 0; i < 25; ++i) {
            f.navigation.setCurrent(1);
            RecordEditor editor(f.app.editing(), EditorMode::Edit);
            EditorFields in = f.fieldsOf(1);
            in.activity = QStringLiteral("krok %1").arg(i);
            QCOMPARE(editor.ok(in), OkEnd::Stored);
        }
        QVERIFY(f.history.steps().size() <= 10);
        Services restarted(f.env.folder(), f.env.dialogs, *f.env.store);
        QVERIFY(restarted.session().load(restarted.session().activeFilePath()));
        QVERIFY(restarted.history().steps().size() <= 10);
        QVERIFY(restarted.history().undo(3).done);
        QCOMPARE(restarted.table().at(1).Activity, QStringLiteral("krok 21"));
    }

    // An undo whose save is refused (another program holds the file) changes
    // nothing: the table, the file and the photos stay as the file says.
    void undoWhoseSaveFailsChangesNothing()
    {
        HistoryFixture f;
        editWithNewPhoto(f);
        const Files after = f.files();
        FileWriteLock other(f.session.activeFilePath());
        QVERIFY(other.acquire());
        const History::Outcome o = f.history.undo();
        QVERIFY(!o.done);
        QVERIFY(!o.message.isEmpty());
        QCOMPARE(f.files().csr, after.csr);
        QCOMPARE(f.files().pictures, after.pictures);
        QVERIFY(f.positionOf(QStringLiteral("Čapek Karel Jan")));
        other.release();
        QVERIFY(f.history.undo().done); // and later it can
        QVERIFY(f.positionOf(QStringLiteral("Čapek Karel")));
        QVERIFY(f.hasPicture(QStringLiteral("capek_karel.jpg")));
    }

    // A photo another person names meanwhile (here the world database, from
    // the transfer box) stays in Pictures through an undo and a redo.
    void photoNamedElsewhereStays()
    {
        HistoryFixture f;
        editWithNewPhoto(f);
        f.navigation.setCurrent(f.positionOf(QStringLiteral("Čapek Karel Jan")));
        QVERIFY(storeInTransferBox(f.table, f.navigation, f.env.dialogs));
        QVERIFY(f.session.switchTo(PersonDatabase::svet));
        {
            RecordEditor editor(f.app.editing(), EditorMode::New);
            EditorFields fields;
            QVERIFY(editor.takeFromTransferBox(fields));
            QCOMPARE(editor.ok(fields), OkEnd::Stored);
        }
        QVERIFY(f.files().svet.contains("capek_karel_jan"));
        QVERIFY(f.session.switchTo(PersonDatabase::csr));
        QVERIFY(f.history.undo().done);
        QVERIFY(f.hasPicture(QStringLiteral("capek_karel_jan.jpg")));
        QVERIFY(f.hasPicture(QStringLiteral("capek_karel.jpg")));
        QVERIFY(f.history.redo().done);
        QVERIFY(f.hasPicture(QStringLiteral("capek_karel_jan.jpg")));
    }

    // A photo that goes only at the next save (Auto off) belongs to the
    // step that let it go: undoing a later step leaves Pictures alone.
    void aPhotoLeftForTheSaveGoesWithItsStep()
    {
        HistoryFixture f;
        f.settings.editorSavesAtOnce = false;
        editWithNewPhoto(f);
        storeNew(f);
        QVERIFY(f.session.save());
        const Files saved = f.files();
        QVERIFY(!saved.pictures.contains(QStringLiteral("capek_karel.jpg")));
        QVERIFY(f.history.undo().done); // the new person only
        QCOMPARE(f.files().pictures, saved.pictures);
        QVERIFY(f.history.undo().done); // the edit: the old photo is back
        QVERIFY(f.hasPicture(QStringLiteral("capek_karel.jpg")));
        QVERIFY(!f.hasPicture(QStringLiteral("capek_karel_jan.jpg")));
    }

    // The trash emptied: the deletion is undone without the photo (and says
    // so), and the steps before it stay within reach.
    void emptiedTrashKeepsOlderStepsWithinReach()
    {
        HistoryFixture f;
        storeNew(f);
        deletion(f);
        QVERIFY(f.history.emptyTrash());
        f.env.dialogs.clear();
        const History::Outcome o = f.history.undo(2);
        QVERIFY2(o.done, qPrintable(o.message));
        QVERIFY(o.message.contains(QStringLiteral("„dvorak.jpg“ už v historii není")));
        QVERIFY(f.positionOf(QStringLiteral("Dvořák Antonín")));
        QVERIFY(!f.hasPicture(QStringLiteral("dvorak.jpg")));
        QCOMPARE(f.table.count(), 5);
    }

    // A writer that cannot know the user's limits (almanor-db) drops nothing:
    // a trash kept for ever is not emptied by its defaults.
    void aWriterWithoutTheUsersLimitsDropsNothing()
    {
        HistoryFixture f;
        f.settings.trashDays = 0; // kept until emptied
        const qint64 longAgo = QDateTime::currentMSecsSinceEpoch() - 40LL * 24 * 3600 * 1000;
        f.history.setClock([longAgo] { return longAgo; });
        deletion(f);
        f.history.setClock({});
        {
            QTemporaryDir scratch;
            SettingsStore store(kAlmanorApplication, scratch.filePath(QStringLiteral("s.ini")));
            RecordingDialogs dialogs;
            Services db(f.env.folder(), dialogs, store, Services::HistoryUse::KeptWhole);
            db.session().setActiveFile(f.session.activeFilePath());
            QVERIFY(db.session().load(db.session().activeFilePath()));
            QCOMPARE(db.history().trash().size(), 1);
            FindReplace::apply(
                db.editing(), ReplaceField::Text,
                FindReplace::plan(db.table(),
                                  {ReplaceField::Text, QStringLiteral("Praze"), QStringLiteral("Brně"), false}));
            QVERIFY(db.session().save());
        }
        QVERIFY(f.loadActive());
        QCOMPARE(f.history.trash().size(), 1);
        QVERIFY(!f.history.trashPhotoPath(f.history.trash().first()).isEmpty());
    }

    // The photo of a deleted person is never lost when the history cannot
    // be written at that moment: it goes back into Pictures.
    void aDeletedPhotoSurvivesAnUnwritableHistory()
    {
        HistoryFixture f;
        const QString hist = History::historyPathOf(f.session.activeFilePath());
        QObject::connect(&f.session, &DatabaseSession::saved, [&] {
            QFile::rename(hist, hist + QStringLiteral(".x"));
            QDir().mkpath(hist); // a folder where the file was: nothing can be written
        });
        f.navigation.setCurrent(f.positionOf(QStringLiteral("Dvořák Antonín")));
        QCOMPARE(PersonDeletion(f.app.editing(), {}).deleteCurrentPerson(), PersonDeletion::End::Deleted);
        QVERIFY(!f.positionOf(QStringLiteral("Dvořák Antonín")));
        QVERIFY(f.hasPicture(QStringLiteral("dvorak.jpg")));
        QCOMPARE(fileBytes(f.picture(QStringLiteral("dvorak.jpg"))).isEmpty(), false);
    }

    // A shortening of the history keeps the photos of steps not yet saved.
    void shorteningKeepsThePhotosOfUnsavedSteps()
    {
        HistoryFixture f;
        deletion(f);
        storeNew(f);
        f.settings.editorSavesAtOnce = false;
        const QByteArray old = fileBytes(f.picture(QStringLiteral("capek_karel.jpg")));
        f.navigation.setCurrent(f.positionOf(QStringLiteral("Čapek Karel")));
        {
            RecordEditor editor(f.app.editing(), EditorMode::Edit, f.shown(QStringLiteral("capek_karel.jpg")));
            f.env.dialogs.planText(f.outside(QStringLiteral("novy.jpg")));
            QCOMPARE(editor.choosePhoto(), RecordEditor::Choice::Previewed);
            editor.acceptPhoto();
            EditorFields in = f.fieldsOf(f.navigation.current());
            in.photoName = QStringLiteral("capek_karel");
            f.env.dialogs.plan(MsgAnswer::Yes); // the photo name is taken: overwrite
            QCOMPARE(editor.ok(in), OkEnd::Stored);
        }
        QVERIFY(fileBytes(f.picture(QStringLiteral("capek_karel.jpg"))) != old);
        f.settings.historySteps = 1;
        QVERIFY(f.history.emptyTrash()); // a write of the history, which shortens it
        const History::Outcome o = f.history.undo();
        QVERIFY2(o.done, qPrintable(o.message));
        QCOMPARE(fileBytes(f.picture(QStringLiteral("capek_karel.jpg"))), old);
    }

    // A photo another program wrote over in place since the step is not
    // undone over, and the history's own copy keeps the step's bytes.
    void aPhotoChangedInPlaceIsNotUndoneOver()
    {
        HistoryFixture f;
        editWithNewPhoto(f);
        const QByteArray stepBytes = fileBytes(f.picture(QStringLiteral("capek_karel_jan.jpg")));
        {
            QFile pic(f.picture(QStringLiteral("capek_karel_jan.jpg")));
            QVERIFY(pic.open(QIODevice::ReadWrite)); // the same file, new bytes (as cp writes)
            pic.write("edited in another program");
        }
        QVERIFY(!f.history.undo().done);
        QFile::remove(f.picture(QStringLiteral("capek_karel_jan.jpg")));
        const QDir kept(History::keptFolderOf(f.session.activeFilePath()));
        bool found = false;
        for (const QString& name : kept.entryList(QDir::Files))
            found = found || fileBytes(kept.filePath(name)) == stepBytes;
        QVERIFY(found);
    }

    // A photo left for the save whose step is gone before the save (undone
    // and pushed out by a deletion, or dropped with "No" at a switch of the
    // database) is kept with the deletion that lets it go after all.
    void aPhotoLeftForTheSaveOutlivesItsDroppedStep_data()
    {
        QTest::addColumn<bool>("dropAtSwitch");
        QTest::addRow("undone, then a deletion") << false;
        QTest::addRow("dropped at a switch") << true;
    }
    void aPhotoLeftForTheSaveOutlivesItsDroppedStep()
    {
        QFETCH(bool, dropAtSwitch);
        HistoryFixture f;
        f.settings.editorSavesAtOnce = false;
        const QByteArray photo = fileBytes(f.picture(QStringLiteral("capek_karel.jpg")));
        editWithNewPhoto(f);
        if (dropAtSwitch) {
            f.env.dialogs.plan(MsgAnswer::No); // do not save
            QVERIFY(f.session.switchTo(PersonDatabase::svet));
            QVERIFY(f.session.switchTo(PersonDatabase::csr));
        } else {
            QVERIFY(f.history.undo().done);
        }
        QVERIFY(f.positionOf(QStringLiteral("Čapek Karel")));
        f.navigation.setCurrent(f.positionOf(QStringLiteral("Čapek Karel")));
        QCOMPARE(PersonDeletion(f.app.editing(), {}).deleteCurrentPerson(), PersonDeletion::End::Deleted);
        QVERIFY(!f.hasPicture(QStringLiteral("capek_karel.jpg")));
        QVERIFY(f.history.undo().done);
        QVERIFY(f.positionOf(QStringLiteral("Čapek Karel")));
        QCOMPARE(fileBytes(f.picture(QStringLiteral("capek_karel.jpg"))), photo);
    }

    // A shortening sweeps the kept files nothing names, once they are a day
    // old (a younger one may be another program's step not yet saved).
    void shorteningSweepsKeptFilesNothingNames()
    {
        HistoryFixture f;
        storeNew(f);
        const QString folder = History::keptFolderOf(f.session.activeFilePath());
        QDir().mkpath(folder);
        const auto plant = [&](const QString& name, int daysOld) {
            QFile file(QDir(folder).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("jpeg");
            file.flush(); // else the close writes, and dates it now
            QVERIFY(
                file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-daysOld), QFileDevice::FileModificationTime));
        };
        plant(QStringLiteral("csr230-aaaaaa-stary.jpg"), 3);
        plant(QStringLiteral("csr230-bbbbbb-novy.jpg"), 0);
        plant(QStringLiteral("svet230-cccccc-cizi.jpg"), 3);
        f.settings.historySteps = 1;
        storeNew(f);
        storeNew(f);
        QVERIFY(f.history.steps().size() <= 1);
        const QStringList left = QDir(folder).entryList(QDir::Files);
        QVERIFY(!left.contains(QStringLiteral("csr230-aaaaaa-stary.jpg")));
        QVERIFY(left.contains(QStringLiteral("csr230-bbbbbb-novy.jpg")));
        QVERIFY(left.contains(QStringLiteral("svet230-cccccc-cizi.jpg")));
    }

    // Several steps undone and redone at once that touch one photo name each
    // find Pictures as the later one left it.
    void stepsOnOnePhotoGoTogether_data()
    {
        QTest::addColumn<bool>("savesAtOnce");
        QTest::addRow("Auto") << true;
        QTest::addRow("no Auto") << false;
    }
    void stepsOnOnePhotoGoTogether()
    {
        QFETCH(bool, savesAtOnce);
        HistoryFixture f;
        f.settings.editorSavesAtOnce = savesAtOnce;
        const Files before = f.files();
        editWithNewPhoto(f);
        storeWithNewPhoto(f, f.positionOf(QStringLiteral("Čapek Karel Jan")), QStringLiteral("capek_karel_jan"),
                          QColor(0x10, 0x90, 0x10));
        if (!savesAtOnce)
            QVERIFY(f.session.save());
        const Files after = f.files();
        const History::Outcome back = f.history.undo(2);
        QVERIFY2(back.done, qPrintable(back.message));
        QCOMPARE(f.files().pictures, before.pictures);
        const History::Outcome again = f.history.redo(2);
        QVERIFY2(again.done, qPrintable(again.message));
        QCOMPARE(f.files().pictures, after.pictures);
    }

    // An undo does not write over a photo the other database shows as it is.
    void aPhotoTheOtherDatabaseShowsIsNotWrittenOver()
    {
        HistoryFixture f;
        storeWithNewPhoto(f, f.positionOf(QStringLiteral("Čapek Karel")), QStringLiteral("capek_karel"),
                          QColor(0x10, 0x90, 0x10));
        const QByteArray shown = fileBytes(f.picture(QStringLiteral("capek_karel.jpg")));
        f.navigation.setCurrent(f.positionOf(QStringLiteral("Čapek Karel")));
        QVERIFY(storeInTransferBox(f.table, f.navigation, f.env.dialogs));
        QVERIFY(f.session.switchTo(PersonDatabase::svet));
        {
            RecordEditor editor(f.app.editing(), EditorMode::New);
            EditorFields fields;
            QVERIFY(editor.takeFromTransferBox(fields));
            QCOMPARE(editor.ok(fields), OkEnd::Stored);
        }
        QVERIFY(f.session.switchTo(PersonDatabase::csr));
        const History::Outcome o = f.history.undo();
        QVERIFY2(o.done, qPrintable(o.message));
        QVERIFY(o.message.contains(QStringLiteral("zůstala, jak je")));
        QCOMPARE(fileBytes(f.picture(QStringLiteral("capek_karel.jpg"))), shown);
    }

    // With the trash emptied, a new file of the deleted photo's name stands
    // in the way of nothing and is left alone.
    void aNewFileOfAPhotoGoneForGoodIsLeftAlone()
    {
        HistoryFixture f;
        storeNew(f);
        deletion(f);
        QVERIFY(f.history.emptyTrash());
        f.photo(QStringLiteral("dvorak.jpg"), {100, 100}, QColor(0x90, 0x10, 0x10));
        const QByteArray other = fileBytes(f.picture(QStringLiteral("dvorak.jpg")));
        const History::Outcome o = f.history.undo(2);
        QVERIFY2(o.done, qPrintable(o.message));
        QVERIFY(f.positionOf(QStringLiteral("Dvořák Antonín")));
        QCOMPARE(fileBytes(f.picture(QStringLiteral("dvorak.jpg"))), other);
    }

    // "No" to saving takes the photos the dropped steps kept along.
    void droppedStepsLeaveNoKeptPhotos()
    {
        HistoryFixture f;
        f.settings.editorSavesAtOnce = false;
        editWithNewPhoto(f);
        const QDir kept(History::keptFolderOf(f.session.activeFilePath()));
        QVERIFY(!kept.entryList({QStringLiteral("csr230-*")}, QDir::Files).isEmpty());
        f.env.dialogs.plan(MsgAnswer::No); // do not save
        QVERIFY(f.session.switchTo(PersonDatabase::svet));
        QVERIFY(kept.entryList({QStringLiteral("csr230-*")}, QDir::Files).isEmpty());
    }

    // A photo left for the save and written over since by another store is
    // kept with the deletion that takes the new file away.
    void aPhotoLeftForTheSaveAndWrittenOverIsKeptAgain()
    {
        HistoryFixture f;
        f.settings.editorSavesAtOnce = false;
        editWithNewPhoto(f); // capek_karel.jpg waits for the save
        storeWithNewPhoto(f, 0, QStringLiteral("capek_karel"), QColor(0x10, 0x90, 0x10));
        const QByteArray xaver = fileBytes(f.picture(QStringLiteral("capek_karel.jpg")));
        f.navigation.setCurrent(f.positionOf(QStringLiteral("Xaver Petr")));
        QCOMPARE(PersonDeletion(f.app.editing(), {}).deleteCurrentPerson(), PersonDeletion::End::Deleted);
        QVERIFY(!f.history.trash().isEmpty());
        QVERIFY(!f.history.trashPhotoPath(f.history.trash().first()).isEmpty());
        QVERIFY(f.history.undo().done);
        QCOMPARE(fileBytes(f.picture(QStringLiteral("capek_karel.jpg"))), xaver);
    }

    // An undo whose save lets a photo left for the save go keeps it with
    // the step that let it go, not with the newest step before.
    void anUndoOwnSaveGivesNoPhotoToAnotherStep()
    {
        HistoryFixture f;
        storeNew(f);
        storeWithNewPhoto(f, 0, QStringLiteral("xaver"), QColor(0x10, 0x90, 0x10));
        f.settings.editorSavesAtOnce = false;
        storeWithNewPhoto(f, f.positionOf(QStringLiteral("Xaver Petr")), QStringLiteral("zet"),
                          QColor(0x90, 0x90, 0x10));
        QVERIFY(f.history.undo().done); // the new photo, in memory
        QVERIFY(f.history.undo().done); // Xaver, saved
        QVERIFY(!f.hasPicture(QStringLiteral("xaver.jpg")));
        QVERIFY(f.history.undo().done); // the first new person
        QVERIFY(!f.hasPicture(QStringLiteral("xaver.jpg")));
        QVERIFY(f.history.redo(2).done);
        QVERIFY(f.hasPicture(QStringLiteral("xaver.jpg")));
    }

    // "No" to saving gives back the photo an unsaved step wrote over.
    void noToSavingGivesBackAPhotoWrittenOver()
    {
        HistoryFixture f;
        f.settings.editorSavesAtOnce = false;
        const QByteArray old = fileBytes(f.picture(QStringLiteral("capek_karel.jpg")));
        storeWithNewPhoto(f, f.positionOf(QStringLiteral("Čapek Karel")), QStringLiteral("capek_karel"),
                          QColor(0x10, 0x90, 0x10));
        QVERIFY(fileBytes(f.picture(QStringLiteral("capek_karel.jpg"))) != old);
        f.env.dialogs.plan(MsgAnswer::No); // do not save
        QVERIFY(f.session.switchTo(PersonDatabase::svet));
        QVERIFY(f.session.switchTo(PersonDatabase::csr));
        QCOMPARE(fileBytes(f.picture(QStringLiteral("capek_karel.jpg"))), old);
    }

    // A save over another program's change keeps the photos of the steps it
    // writes: the undo gives the former photo back.
    void aSaveOverAnotherProgramKeepsThePhotos()
    {
        HistoryFixture f;
        f.settings.editorSavesAtOnce = false;
        const QByteArray old = fileBytes(f.picture(QStringLiteral("capek_karel.jpg")));
        storeWithNewPhoto(f, f.positionOf(QStringLiteral("Čapek Karel")), QStringLiteral("capek_karel"),
                          QColor(0x10, 0x90, 0x10));
        QList<PersonRecord> outside = readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons;
        outside[2].Activity = QStringLiteral("spisovatelka, básnířka");
        f.env.writeFile(QStringLiteral("csr230.dat"), writePersonFile(outside));
        f.env.dialogs.plan(MsgAnswer::Yes); // write over the other program's change
        QVERIFY(f.session.save());
        const History::Outcome o = f.history.undo();
        QVERIFY2(o.done, qPrintable(o.message));
        QCOMPARE(fileBytes(f.picture(QStringLiteral("capek_karel.jpg"))), old);
    }

    // A photo the other database wrote over since is left to it by an undo
    // that would take it away.
    void aPhotoTheOtherDatabaseWroteOverIsLeftToIt()
    {
        HistoryFixture f;
        storeWithNewPhoto(f, 0, QStringLiteral("xaver"), QColor(0x10, 0x90, 0x10));
        QVERIFY(f.session.switchTo(PersonDatabase::svet));
        storeWithNewPhoto(f, 0, QStringLiteral("xaver"), QColor(0x90, 0x10, 0x10));
        const QByteArray theirs = fileBytes(f.picture(QStringLiteral("xaver.jpg")));
        QVERIFY(f.session.switchTo(PersonDatabase::csr));
        const History::Outcome o = f.history.undo();
        QVERIFY2(o.done, qPrintable(o.message));
        QVERIFY(!f.positionOf(QStringLiteral("Xaver Petr")));
        QCOMPARE(fileBytes(f.picture(QStringLiteral("xaver.jpg"))), theirs);
    }

    // A deletion saved over another program's change still keeps the
    // person and the photo in the trash.
    void aDeletionOverAnotherProgramKeepsTheTrash()
    {
        HistoryFixture f;
        QList<PersonRecord> outside = readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons;
        outside[2].Activity = QStringLiteral("spisovatelka, básnířka");
        f.env.writeFile(QStringLiteral("csr230.dat"), writePersonFile(outside));
        f.env.dialogs.plan(MsgAnswer::Yes); // write over the other program's change
        deletion(f);
        const QList<TrashHead> trash = f.history.trash();
        QCOMPARE(trash.size(), 1);
        QCOMPARE(trash.first().person.Name, QStringLiteral("Dvořák Antonín"));
        QVERIFY(!f.history.trashPhotoPath(trash.first()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHistory)
#include "test_history.moc"
