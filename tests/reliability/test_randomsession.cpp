// A long random session, headless: thousands of random operations on the
// application state (adding, editing and deleting persons, replacements over
// the table, the transfer box, switching the database, saving, backups and
// their restore, news imports, undo and redo), each followed by a comparison
// with a simple model of what the two databases hold and what their
// histories can undo and redo. The seed is printed, and ALMANOR_SEED replays
// a session (ALMANOR_TRACE names each operation as it goes).
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

#include "almanor/database/collation.h"
#include "almanor/database/databasesession.h"
#include "almanor/database/history.h"
#include "almanor/database/newsimport.h"
#include "almanor/editing/findreplace.h"
#include "almanor/editing/persondeletion.h"
#include "almanor/editing/recordeditor.h"
#include "almanor/editing/transferbox.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "common/cp1250.h"
#include "common/personfile.h"
#include "tests/support/person.h"
#include "tests/support/programfixture.h"
#include "tests/support/results.h"

namespace {

// A person as the file keeps it: the values trimmed, in file order of fields.
QString key(const PersonRecord& p)
{
    return QStringList{p.Name, p.Activity, p.BirthDate, p.DeathDate, p.PhotoFile, p.Text, p.Sex}.join(u'|');
}

// Sorting makes the comparison independent of order: the model appends new persons at the end of
// its lists, while the table keeps them by name. It stays a list and not a set, so a person held
// twice must be found twice.
QStringList sortedKeys(const QList<PersonRecord>& persons)
{
    QStringList keys;
    for (const PersonRecord& p : persons)
        keys << key(p);
    keys.sort();
    return keys;
}

// One step of a database's history in the model: the persons before and
// after it, whether the step is in the history file, and once undone
// whether that undo is.
struct ModelStep {
    // Whole snapshots rather than differences, so undoing a step in the model is just putting
    // `before` back, whatever the operation was.
    QList<PersonRecord> before, after;
    bool saved = false;
    bool undoSaved = false;
};

// The steps of one database: in memory, and as its history file holds them.
struct ModelHistory {
    // Both lists are stacks: the last element is the next step to undo or to redo.
    QList<ModelStep> undo, redo;
};

// Each operation draws its input from `random`, runs the real code, then applies the same effect
// to the model. Between operations two things hold. The database that isn't active has `memory`
// equal to `file` and `steps` equal to `fileSteps`, and the active one has them equal whenever
// `changed` is false.
struct Session : ServicesFixture {
    QRandomGenerator random;
    // Also counted up by edit() for its activity texts, so the numbers in names have gaps but
    // don't repeat.
    int serial = 0; // names are never repeated: no duplicate question
    // The model: what each database holds in memory, and what its file holds.
    QList<PersonRecord> memory[2];
    // In all four arrays index 0 is csr and index 1 is svet, as active() returns them.
    QList<PersonRecord> file[2];
    ModelHistory steps[2];     // in memory
    ModelHistory fileSteps[2]; // in the history file
    // Concerns the active database only. It is kept apart from session.unsaved(), which is the
    // program's own answer; several operations consult both.
    bool changed = false;

    explicit Session(quint32 seed)
        : random(seed)
    {
        for (int db = 0; db < 2; ++db) {
            for (int i = 0; i < 30; ++i)
                memory[db] << freshPerson();
            QList<PersonRecord> sorted = memory[db];
            // The starting files are written in name order, the order check() demands of the
            // table. A stable sort leaves persons who compare equal as they were generated.
            std::stable_sort(sorted.begin(), sorted.end(), [](const PersonRecord& a, const PersonRecord& b) {
                return nameOrder(a.Name, b.Name) < 0;
            });
            file[db] = memory[db] = sorted;
            env.writeFile(db == 0 ? QStringLiteral("csr230.dat") : QStringLiteral("svet230.dat"),
                          writePersonFile(sorted));
        }
        settings.retryShortenedName = false;
        // The model keeps its steps without any limit, so the setting is put far above the 2000
        // operations of a default run. With a low one the two histories could part.
        settings.historySteps = 1000000;
        session.setActiveDatabase(PersonDatabase::csr);
        QVERIFY(session.load(session.activeFilePath()));
        session.setActiveFileStamp(fileStampOf(session.activeFilePath()));
    }

    int active() const { return session.active() == PersonDatabase::csr ? 0 : 1; }

    // --- the model's history
    // A step of the active database from before to its memory now.
    void stepped(const QList<PersonRecord>& before, bool saved)
    {
        // Call this after memory[db] has been updated, because the step takes its `after` from
        // there, and pass a copy made before the update. A new step empties the redo list, and
        // savedAll() comes last so that the new step is in what it copies.
        const int db = active();
        steps[db].undo << ModelStep{before, memory[db], false, false};
        steps[db].redo.clear();
        if (saved)
            savedAll(db);
    }
    // A save of a database writes its whole history.
    void savedAll(int db)
    {
        // The redo list is marked too. A step undone without saving and then covered by a save has
        // its undo in the file, so redoing it later must write the file again.
        for (QList<ModelStep>* list : {&steps[db].undo, &steps[db].redo})
            for (ModelStep& m : *list)
                m.saved = m.undoSaved = true;
        fileSteps[db] = steps[db];
    }
    // Changes dropped: the history as its file holds it.
    void dropped(int db) { steps[db] = fileSteps[db]; }

    QString name()
    {
        // The surnames bring in Czech letters with diacritics and the digraph Ch, which Czech
        // sorts after H. Plain order by character code would put them elsewhere.
        static const char* const surnames[] = {"Novák", "Čapek",   "Dvořák",   "Chalupa", "Horák",  "Šťastný", "Zeman",
                                               "Ábel",  "Cibulka", "Řezníček", "Žižka",   "Úlehla", "Ďurica"};
        const char* s = surnames[random.bounded(13)];
        return QStringLiteral("%1 Osoba%2").arg(QString::fromUtf8(s)).arg(++serial);
    }

    PersonRecord freshPerson()
    {
        // Years run from 1800 to 1949. Only those born from 1931 on can be living, and then in one
        // case of two. The others die 20 to 79 years after birth: someone born in 1850 gets a
        // death year from 1870 to 1929. Days stop at 28, so the date exists in every month.
        const int born = 1800 + static_cast<int>(random.bounded(150));
        const bool living = born > 1930 && random.bounded(2);
        return person(
            name(),
            {.birth = QStringLiteral("%1.%2.%3").arg(1 + random.bounded(28)).arg(1 + random.bounded(12)).arg(born),
             .death =
                 living ? QString() : QStringLiteral("1.1.%1").arg(born + 20 + static_cast<int>(random.bounded(60))),
             .activity = random.bounded(2) ? QStringLiteral("herec") : QStringLiteral("malíř, grafik"),
             .text = QStringLiteral("Text {odkaz|%1} ¶tučně¶").arg(serial),
             .sex = random.bounded(2) ? QStringLiteral("muz") : QStringLiteral("zena")});
    }

    EditorFields fieldsOf(const PersonRecord& p) const
    {
        // The fields are filled by position, and the text comes before the photo here, unlike in
        // key(). Any sex other than "muz" becomes Female.
        return {p.Name,
                p.Activity,
                p.BirthDate,
                p.DeathDate,
                p.Text,
                p.PhotoFile,
                p.Sex == u"muz" ? EditorSex::Male : EditorSex::Female};
    }

    // --- operations

    void add()
    {
        const PersonRecord p = freshPerson();
        settings.editorSavesAtOnce = random.bounded(2);
        RecordEditor editor(app.editing(), EditorMode::New);
        // A copy, taken before the append below; stepped() needs the list as it was.
        const QList<PersonRecord> before = memory[active()];
        QCOMPARE(editor.ok(fieldsOf(p)), OkEnd::Stored);
        memory[active()] << p;
        stored();
        stepped(before, settings.editorSavesAtOnce);
    }

    void edit()
    {
        if (table.count() == 0)
            return;
        // Positions in the table count from 1, so the draw gives 1 to table.count(). The check for
        // an empty table above also keeps bounded() from being called with 0.
        navigation.setCurrent(1 + static_cast<int>(random.bounded(static_cast<quint32>(table.count()))));
        const PersonRecord before = table.at(navigation.current());
        PersonRecord after = before;
        // The serial number makes each edit a real change, even when the same person is edited
        // twice.
        after.Activity = QStringLiteral("upraveno %1").arg(++serial);
        // Replacements and the transfer box can give two persons one name;
        // such a person gets a new one, or the editor would ask about the other.
        const auto named = std::count_if(memory[active()].cbegin(), memory[active()].cend(),
                                         [&](const PersonRecord& p) { return p.Name == before.Name; });
        // One edit in three renames the person anyway. Two alike can arise so: "Novák Osoba5" is
        // carried to the other database, a replacement there makes it "Novák Člověk5", the
        // original is carried over again, and the next replacement in names makes both the same.
        // The draw stands first in the condition, so it is made whatever `named` is.
        if (random.bounded(3) == 0 || named > 1)
            after.Name = name();
        settings.editorSavesAtOnce = random.bounded(2);
        RecordEditor editor(app.editing(), EditorMode::Edit);
        QCOMPARE(editor.ok(fieldsOf(after)), OkEnd::Stored);
        QList<PersonRecord>& m = memory[active()];
        const QList<PersonRecord> was = m;
        // Looked up by all fields, since a name alone may fit two persons. If two agree in every
        // field, either will do, as check() compares only what is held and how often.
        const auto it = std::find_if(m.begin(), m.end(), [&](const PersonRecord& p) { return key(p) == key(before); });
        QVERIFY(it != m.end());
        *it = after;
        stored();
        stepped(was, settings.editorSavesAtOnce);
    }

    void remove()
    {
        if (table.count() == 0)
            return;
        navigation.setCurrent(1 + static_cast<int>(random.bounded(static_cast<quint32>(table.count()))));
        const PersonRecord gone = table.at(navigation.current());
        setResults(navigation, {});
        QCOMPARE(PersonDeletion(app.editing(), {}).deleteCurrentPerson(), PersonDeletion::End::Deleted);
        // The deletion saves the whole table at once.
        QList<PersonRecord>& m = memory[active()];
        // `m` is a reference to the model's list and `was` a copy; the copy has to be made before
        // the erase.
        const QList<PersonRecord> was = m;
        const auto it = std::find_if(m.begin(), m.end(), [&](const PersonRecord& p) { return key(p) == key(gone); });
        QVERIFY(it != m.end());
        m.erase(it);
        // The whole list goes to the file, so earlier unsaved additions and edits are saved along
        // with the deletion.
        file[active()] = m;
        changed = false;
        stepped(was, true);
    }

    // A replacement in the names or the fields of activity, one way or back.
    void replace()
    {
        ReplaceRequest r;
        const bool names = random.bounded(2);
        r.field = names ? ReplaceField::Name : ReplaceField::Activity;
        // Neither word of a pair contains the other ("herečka" has č where "herec" has c), so a
        // replacement can't match its own result and the way back restores the text.
        const QString one = names ? QStringLiteral("Osoba") : QStringLiteral("herec");
        const QString other = names ? QStringLiteral("Člověk") : QStringLiteral("herečka");
        const bool back = random.bounded(2);
        r.find = back ? other : one;
        r.with = back ? one : other;
        const ReplacePlan plan = FindReplace::plan(table, r);
        QList<PersonRecord>& m = memory[active()];
        const auto field = &FindReplace::fieldOf;
        const bool found =
            std::any_of(m.begin(), m.end(), [&](PersonRecord& p) { return field(p, r.field).contains(r.find); });
        // The plan must be Ready exactly when the model finds the text in some person. The search
        // here respects case, as QString::contains does by default.
        QCOMPARE(plan.outcome == ReplacePlan::Outcome::Ready, found);
        if (!found)
            return;
        QCOMPARE(FindReplace::apply(app.editing(), r.field, plan), static_cast<int>(plan.positions.size()));
        // However many persons it touches, a replacement is one step in the model, so a single
        // undo takes all of them back. It is not saved, so the file stays as it was.
        const QList<PersonRecord> was = m;
        for (PersonRecord& p : m)
            FindReplace::setField(p, r.field, field(p, r.field).replace(r.find, r.with));
        changed = true;
        stepped(was, false);
    }

    // The transfer box: the current person stored, carried into the other
    // database and stored there as a new person from the box.
    void transfer()
    {
        if (table.count() == 0)
            return;
        navigation.setCurrent(1 + static_cast<int>(random.bounded(static_cast<quint32>(table.count()))));
        const PersonRecord carried = table.at(navigation.current());
        if (table.transferBoxFilled())
            env.dialogs.plan(MsgAnswer::Yes); // the box is overwritten
        QVERIFY(storeInTransferBox(table, navigation, env.dialogs));
        // From here active() means the other database. The switch also settles unsaved changes in
        // the one left behind and updates the model itself, so the early return below leaves
        // nothing undone.
        switchDatabase();
        if (std::any_of(memory[active()].begin(), memory[active()].end(),
                        [&](const PersonRecord& p) { return p.Name == carried.Name; }))
            return; // carried there before: the duplicate question is the editor's test
        settings.editorSavesAtOnce = random.bounded(2);
        RecordEditor editor(app.editing(), EditorMode::New);
        EditorFields fields;
        QVERIFY(editor.takeFromTransferBox(fields));
        const QList<PersonRecord> was = memory[active()];
        QCOMPARE(editor.ok(fields), OkEnd::Stored);
        // The carried record is expected whole, with every field that key() compares.
        memory[active()] << carried;
        stored();
        stepped(was, settings.editorSavesAtOnce);
    }

    // After a store: a save under Auto wrote the file.
    void stored()
    {
        // Reads the setting the editor has just worked with, so call it before the setting is
        // drawn again and after memory has been updated. A save takes in everything that was
        // pending, not only the person just stored.
        if (settings.editorSavesAtOnce) {
            file[active()] = memory[active()];
            changed = false;
        } else {
            changed = true;
        }
    }

    void save()
    {
        // Either flag is reason enough to save. When both are clear the operation does nothing.
        if (!changed && !session.unsaved())
            return;
        QVERIFY(session.save());
        file[active()] = memory[active()];
        changed = false;
        savedAll(active());
    }

    void switchDatabase()
    {
        // Drawn even when nothing is unsaved; the answer is planned only if the question will
        // come.
        const bool saveFirst = random.bounded(2);
        if (session.unsaved())
            env.dialogs.plan(saveFirst ? MsgAnswer::Yes : MsgAnswer::No);
        const int from = active();
        // Read before the switch, because afterwards unsaved() speaks of the database switched to.
        // `from` is kept for the same reason.
        const bool asked = session.unsaved();
        QVERIFY(session.switchTo(from == 0 ? PersonDatabase::svet : PersonDatabase::csr));
        if (changed) {
            if (saveFirst)
                file[from] = memory[from];
            else
                memory[from] = file[from]; // the changes went with the table
        }
        // Without a question there was nothing to drop, and dropped() then puts back a history
        // equal to the one in memory.
        if (asked && saveFirst)
            savedAll(from);
        else
            dropped(from);
        changed = false;
    }

    void backupAndRestore()
    {
        env.dialogs.plan(MsgAnswer::Ok);
        QVERIFY(session.saveBackup());
        // The backup is expected to hold the table as it is in memory, unsaved changes included.
        const QList<PersonRecord> backedUp = memory[active()];
        // In half the cases a person is added after the backup, so that the restore has something
        // to take away.
        if (random.bounded(2))
            add();
        // The restore counts from the table, or from the file when its
        // changes were dropped.
        QList<PersonRecord> from = table.records();
        // The answers are planned in the order of the questions: No to keeping the changes, then
        // Yes to the restore. The model drops its changes here too, so that `was` below is the
        // state the restore really starts from.
        if (session.unsaved()) {
            env.dialogs.plan(MsgAnswer::No); // drop the changes
            if (changed)
                memory[active()] = file[active()];
            dropped(active());
            from = readPersonFile(env.readFile(ProgramFolder::databaseFileName(session.active()))).persons;
        }
        env.dialogs.plan(MsgAnswer::Yes); // restore
        const QList<PersonRecord> was = memory[active()];
        QVERIFY(session.restoreBackup());
        memory[active()] = backedUp;
        changed = true;
        // A restore that changes nothing adds no step, though it still leaves the database marked
        // as changed. Example: 30 persons in the file and one added unsaved. The backup holds 31,
        // dropping the change leaves 30, and the restore makes 31, which is a step from 30 to 31.
        // With nothing unsaved and nobody added, the records come out equal and no step is made.
        if (table.records() != from)
            stepped(was, false);
    }

    void importNewsFile()
    {
        // A few new persons for each database.
        QList<PersonRecord> news[2];
        QByteArray body;
        int count = 0, world = 0, newCsr = 0, newSvet = 0;
        for (int db = 0; db < 2; ++db) {
            const int n = 1 + static_cast<int>(random.bounded(4));
            for (int i = 0; i < n; ++i) {
                PersonRecord p = freshPerson();
                news[db] << p;
                ++count;
                (db ? newSvet : newCsr)++;
                // `db` is 1 for svet, so this counts the svet persons only and ends equal to
                // newSvet.
                world += db;
                // One person is seven lines, each opened by the byte 0x87, encoded in CP1250 and
                // ended by CR LF. The last line names the database the person belongs to. The
                // photo is not among them.
                for (const QString& v : {p.Name, p.Activity, p.BirthDate, p.DeathDate, p.Text.toString(), p.Sex,
                                         db ? QStringLiteral("svet") : QStringLiteral("csr")})
                    body += '\x87' + encodeCp1250(v) + "\r\n";
            }
        }
        // The header gives the date and then four counts: all persons, those for svet, new in csr,
        // new in svet. With 2 for csr and 3 for svet they read 5, 3, 2, 3.
        const QByteArray header = QStringLiteral("15.12.2026\r\n %1\r\n %2\r\n %3\r\n %4\r\n")
                                      .arg(count)
                                      .arg(world)
                                      .arg(newCsr)
                                      .arg(newSvet)
                                      .toLatin1();
        env.writeFile(QStringLiteral("novinky230.dat"), header + body);
        if (session.unsaved()) {
            env.dialogs.plan(MsgAnswer::Yes); // save before the import
            savedAll(active());
        }
        // The state each database is in when the import adds to it: memory where unsaved changes
        // are saved first, otherwise the file. It is copied before the loop below extends the
        // lists.
        const QList<PersonRecord> was[2] = {changed && active() == 0 ? memory[0] : file[0],
                                            changed && active() == 1 ? memory[1] : file[1]};
        NewsImportWindows windows;
        // The summary is accepted without a user; the other two windows do nothing.
        windows.summary = [](const NewsSummary&) { return true; };
        windows.merge = [](MergeState&, const NewsRecord&) {};
        windows.busyPointer = [](bool) {};
        QCOMPARE(importNews(app.news(), windows), NewsImportResult::Imported);
        if (changed)
            file[0 == active() ? 0 : 1] = memory[active()];
        for (int db = 0; db < 2; ++db) {
            memory[db] += news[db];
            file[db] = memory[db];
            // Written out here because stepped() serves only the active database, while an import
            // makes a step in both. Both are already in their files, hence the two flags set to
            // true.
            steps[db].undo << ModelStep{was[db], memory[db], true, true};
            steps[db].redo.clear();
            savedAll(db);
        }
        changed = false;
        // The import ends in svet whichever database was active before. The model needs no switch
        // of its own, since active() asks the session.
        QCOMPARE(session.active(), PersonDatabase::svet);
    }

    // Undo and redo of the active database: what its history holds, taken
    // back or done again, saved when the step was.
    void undo()
    {
        const int db = active();
        History& history = app.history();
        // With no steps left the operation still tests something: the program must agree that
        // there is nothing to undo.
        if (steps[db].undo.isEmpty()) {
            QVERIFY(!history.canUndo());
            return;
        }
        const History::Outcome o = history.undo();
        QVERIFY2(o.done, qPrintable(o.message));
        ModelStep step = steps[db].undo.takeLast();
        memory[db] = step.before;
        // Undoing a saved step writes the file at once, while undoing an unsaved one only marks a
        // change. Example: a person added without saving and then undone leaves `changed` true,
        // although memory equals the file again.
        const bool saved = step.saved;
        step.undoSaved = false;
        // The step has to be in the redo list before savedAll() runs, which then marks its undo as
        // saved and copies it to fileSteps.
        steps[db].redo << step;
        if (saved) {
            file[db] = memory[db];
            changed = false;
            savedAll(db);
        } else {
            changed = true;
        }
    }

    void redo()
    {
        const int db = active();
        History& history = app.history();
        if (steps[db].redo.isEmpty()) {
            QVERIFY(!history.canRedo());
            return;
        }
        const History::Outcome o = history.redo();
        QVERIFY2(o.done, qPrintable(o.message));
        ModelStep step = steps[db].redo.takeLast();
        memory[db] = step.after;
        // The mirror of undo(): what counts is whether the undo reached the file, not whether the
        // step once did. If a step was undone unsaved and save() came in between, undoSaved is
        // true and the redo writes the file.
        const bool saved = step.undoSaved;
        step.saved = false;
        steps[db].undo << step;
        if (saved) {
            file[db] = memory[db];
            changed = false;
            savedAll(db);
        } else {
            changed = true;
        }
    }

    // --- the comparison

    void check(const QString& step)
    {
        // Runs after each operation and changes nothing itself. The step text carries the
        // operation's number and the seed, so that a failure can be replayed.
        const int db = active();
        QList<PersonRecord> persons;
        for (int i = 1; i <= table.count(); ++i)
            persons << table.at(i);
        QVERIFY2(sortedKeys(persons) == sortedKeys(memory[db]), qPrintable(step));
        // Neighbours with equal names are allowed, since replacements can produce them.
        for (int i = 2; i <= table.count(); ++i)
            QVERIFY2(nameOrder(table.at(i - 1).Name, table.at(i).Name) <= 0, qPrintable(step));
        // The index the table carries through all its changes must equal one built afresh from its
        // present contents.
        QVERIFY2(table.letterIndex() == buildLetterIndex(table), qPrintable(step));
        const int photos = static_cast<int>(
            std::count_if(persons.begin(), persons.end(), [](const PersonRecord& p) { return p.hasPhoto(); }));
        QCOMPARE(table.photoCount(), photos);
        // Both files are read, not just the active one's, so a write that lands in the wrong
        // database is noticed.
        for (int d = 0; d < 2; ++d) {
            const QByteArray bytes =
                env.readFile(d == 0 ? QStringLiteral("csr230.dat") : QStringLiteral("svet230.dat"));
            QVERIFY2(sortedKeys(readPersonFile(bytes).persons) == sortedKeys(file[d]), qPrintable(step));
        }
        QVERIFY2(env.leftovers().isEmpty(), qPrintable(step));
        // What the history of the active database can undo and redo.
        QVERIFY2(app.history().canUndo() == !steps[db].undo.isEmpty(), qPrintable(step));
        // Only whether the lists are empty is compared here. What the steps contain shows when
        // undo() or redo() runs and the persons are compared afterwards.
        QVERIFY2(app.history().canRedo() == !steps[db].redo.isEmpty(), qPrintable(step));
    }
};

} // namespace

class TestRandomSession : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void thousandsOfOperations()
    {
        quint32 seed = QRandomGenerator::global()->generate();
        // A value that isn't a number gives seed 0, as toUInt() returns 0 on failure.
        if (qEnvironmentVariableIsSet("ALMANOR_SEED"))
            seed = qEnvironmentVariable("ALMANOR_SEED").toUInt();
        qInfo("seed %u (ALMANOR_SEED=%u replays this session)", seed, seed);
        Session s(seed);
        const int operations =
            qEnvironmentVariableIsSet("ALMANOR_OPERATIONS") ? qEnvironmentVariable("ALMANOR_OPERATIONS").toInt() : 2000;
        QMap<QString, int> done;
        for (int n = 1; n <= operations; ++n) {
            // The pick works as a percentage: 30 add, 22 edit, 8 delete, 6 replace, 4 transfer, 10
            // save, 10 switch, 4 backup and restore, 2 import, 2 undo, 2 redo. Changing a limit,
            // or adding a draw anywhere, gives old seeds a different session.
            const quint32 pick = s.random.bounded(100);
            QString op;
            if (pick < 30) {
                op = QStringLiteral("add");
                s.add();
            } else if (pick < 52) {
                op = QStringLiteral("edit");
                s.edit();
            } else if (pick < 60) {
                op = QStringLiteral("delete");
                s.remove();
            } else if (pick < 66) {
                op = QStringLiteral("replace");
                s.replace();
            } else if (pick < 70) {
                op = QStringLiteral("transfer box");
                s.transfer();
            } else if (pick < 80) {
                op = QStringLiteral("save");
                s.save();
            } else if (pick < 90) {
                op = QStringLiteral("switch");
                s.switchDatabase();
            } else if (pick < 94) {
                op = QStringLiteral("backup and restore");
                s.backupAndRestore();
            } else if (pick < 96) {
                op = QStringLiteral("news import");
                s.importNewsFile();
            } else if (pick < 98) {
                op = QStringLiteral("undo");
                // Up to three undos in a row, so that later redos can find more than one step. The
                // loop stops at the first failure, because the model and the program may have
                // parted there.
                for (int k = 1 + static_cast<int>(s.random.bounded(3)); k > 0 && !QTest::currentTestFailed(); --k)
                    s.undo();
            } else {
                op = QStringLiteral("redo");
                for (int k = 1 + static_cast<int>(s.random.bounded(2)); k > 0 && !QTest::currentTestFailed(); --k)
                    s.redo();
            }
            // QVERIFY and QCOMPARE return only from the function they stand in, so a failure
            // inside an operation has to be asked for here. Otherwise the session would run on
            // with a model that no longer matches.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("operation %1 (%2) failed, seed %3").arg(n).arg(op).arg(seed)));
            if (qEnvironmentVariableIsSet("ALMANOR_TRACE"))
                qInfo("%d %s", n, qPrintable(op));
            // Operations that found nothing to do, such as a save without changes, are counted as
            // well.
            ++done[op];
            s.check(QStringLiteral("operation %1: %2, seed %3").arg(n).arg(op).arg(seed));
            if (QTest::currentTestFailed())
                return;
        }
        for (auto it = done.cbegin(); it != done.cend(); ++it)
            qInfo("%s: %d", qPrintable(it.key()), it.value());
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The moc file is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRandomSession)
#include "test_randomsession.moc"
