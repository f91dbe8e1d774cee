// almanor-db on the history of a database, against the program's own
// results on the same fixtures: delete puts the person into the trash as the
// window's deletion does (the same file, the same trash); history lists the
// steps the window made; undo and redo give the files the window's undo and
// redo give; trash and restore bring a person back with its photo; import,
// convert-old and replace record their steps; refusals and unknown numbers
// end with a Czech message and exit code 1.
#include <QDir>
#include <QJsonArray>
#include <QtTest>

#include "almanor/app/services.h"
#include "almanor/database/history.h"
#include "almanor/editing/persondeletion.h"
#include "almanor/editing/recordeditor.h"
#include "almanor/search/navigation.h"
#include "common/personfile.h"
#include "tests/editing/editorfixture.h"
#include "tests/support/dbtoolrun.h"
#include "tests/support/newsfiles.h"

namespace {

// The records stand in name order, so positions 1 to 3 are fixed, and importing or restoring does
// not move them. Only Čapek Karel has a photo.
QList<PersonRecord> czech()
{
    return {person("Čapek Karel",
                   {.birth = "9.1.1890",
                    .death = "25.12.1938",
                    .activity = "spisovatel",
                    .photo = "capek.jpg",
                    .text = "Praha",
                    .sex = "muz"}),
            person("Dvořák Antonín",
                   {.birth = "8.9.1841", .death = "1.5.1904", .activity = "skladatel", .text = "Praha", .sex = "muz"}),
            person("Němcová Božena",
                   {.birth = "4.2.1820", .death = "21.1.1862", .activity = "spisovatelka", .sex = "zena"})};
}

// Each fixture has its own folder, database and program state. Two of them start from equal bytes,
// so one can be changed through the editing classes and the other by the tool, and the files
// compared afterwards.
struct Fixture : EditorFixture {
    Fixture()
        : EditorFixture(czech())
    {
        // The record names this picture, so the file must exist for a deletion to have something
        // to move.
        photo(QStringLiteral("capek.jpg"));
    }
    QString file() const { return env.path(QStringLiteral("csr230.dat")); }
    // Read from disk on each call, so it shows what the tool has written and not what the program
    // holds in memory.
    QByteArray bytes() const { return env.readFile(QStringLiteral("csr230.dat")); }
    void editActivity(int pos, const QString& activity)
    {
        // The position counts from 1. The person has to be chosen before the editor opens, because
        // openingFields() gives the fields of the current person and the rest of them are stored
        // back unchanged.
        navigation.setCurrent(pos);
        RecordEditor editor(app.editing(), EditorMode::Edit);
        EditorFields in = editor.openingFields();
        in.activity = activity;
        // A failed comparison here leaves only this helper. The test that called it goes on, but
        // is still marked as failed.
        QCOMPARE(editor.ok(in), OkEnd::Stored);
    }
};

DbToolRun db(const QStringList& args)
{
    return runDbToolCaptured(args);
}

} // namespace

class TestHistoryCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deleteAsTheWindowDeletes()
    {
        Fixture window, tool;
        // Taken before the deletion, which removes the picture from its folder. It is compared
        // again after the restore.
        const QByteArray photo = fileBytes(tool.picture(QStringLiteral("capek.jpg")));
        // Position 1 is Čapek Karel, the person the tool finds below by name and birth.
        window.navigation.setCurrent(1);
        QCOMPARE(PersonDeletion(window.app.editing(), {}).deleteCurrentPerson(), PersonDeletion::End::Deleted);
        const DbToolRun r = db({"delete", tool.file(), "--name", "Čapek Karel", "--birth", "9.1.1890"});
        QCOMPARE(r.code, 0);
        QCOMPARE(tool.bytes(), window.bytes());
        QCOMPARE(r.json().value("deleted").toObject().value("name").toString(), QStringLiteral("Čapek Karel"));
        QVERIFY(!tool.hasPicture(QStringLiteral("capek.jpg")));

        const QJsonArray trash = db({"trash", tool.file()}).json().value("trash").toArray();
        QCOMPARE(trash.size(), 1);
        const QJsonObject t = trash[0].toObject();
        // The keys are checked first, because a missing one would otherwise read as an empty
        // string or 0 and fail less clearly.
        for (const char* key : {"id", "name", "birth", "deleted", "photo"})
            QVERIFY2(t.contains(QLatin1String(key)), key);
        QCOMPARE(t.value("name").toString(), QStringLiteral("Čapek Karel"));
        QCOMPARE(t.value("birth").toString(), QStringLiteral("9.1.1890"));
        QCOMPARE(t.value("photo").toString(), QStringLiteral("capek.jpg"));
        // Both trashes began empty and received the same person, so their numbers must agree.
        QCOMPARE(t.value("id").toInteger(), window.app.history().trash().first().id);

        QCOMPARE(db({"restore", tool.file(), "--trash", QString::number(t.value("id").toInteger())}).code, 0);
        // The person must return to the old position with all fields, since the whole file is
        // compared with the original.
        QCOMPARE(tool.bytes(), writePersonFile(czech()));
        QCOMPARE(fileBytes(tool.picture(QStringLiteral("capek.jpg"))), photo);

        // The number 99 was never given out: the trash has held one person.
        const DbToolRun unknown = db({"restore", tool.file(), "--trash", "99"});
        QCOMPARE(unknown.code, 1);
        QVERIFY2(unknown.err.contains(QStringLiteral("není osoba s číslem 99")), qPrintable(unknown.err));
    }

    // The steps the window made, as history lists them; undone and redone
    // by the tool, the file as the window's undo and redo leave it.
    void historyUndoRedoAgainstTheWindow()
    {
        Fixture window, tool;
        const QByteArray before = window.bytes();
        // The same edit is made in both fixtures, so each history holds one step and the files
        // stay equal.
        for (Fixture* f : {&window, &tool})
            f->editActivity(3, QStringLiteral("spisovatelka a básnířka"));
        const QByteArray after = window.bytes();
        QCOMPARE(tool.bytes(), after);

        const QJsonArray steps = db({"history", tool.file()}).json().value("steps").toArray();
        QCOMPARE(steps.size(), 1);
        const QJsonObject s = steps[0].toObject();
        for (const char* key : {"step", "time", "kind", "summary", "persons"})
            QVERIFY2(s.contains(QLatin1String(key)), key);
        QCOMPARE(s.value("kind").toString(), QStringLiteral("edit"));
        QCOMPARE(s.value("summary").toString(), QStringLiteral("Editace „Němcová Božena“"));
        QCOMPARE(s.value("persons").toArray()[0].toObject().value("birth").toString(), QStringLiteral("4.2.1820"));

        // The dry run comes before the real undo, while there is still a step to undo. It succeeds
        // but must leave the file as the edit made it.
        const DbToolRun dry = db({"undo", tool.file(), "--dry-run"});
        QCOMPARE(dry.code, 0);
        QCOMPARE(tool.bytes(), after);
        QVERIFY(window.app.history().undo().done);
        const DbToolRun undone = db({"undo", tool.file()});
        QCOMPARE(undone.code, 0);
        // The undo must name the same step number that history listed.
        QCOMPARE(undone.json().value("undone").toArray()[0].toObject().value("step").toInteger(),
                 s.value("step").toInteger());
        QCOMPARE(tool.bytes(), window.bytes());
        // Equality with the window alone would also hold if neither had undone anything, so the
        // bytes from before the edit are compared too.
        QCOMPARE(tool.bytes(), before);
        QVERIFY(window.app.history().redo().done);
        QCOMPARE(db({"redo", tool.file()}).code, 0);
        QCOMPARE(tool.bytes(), window.bytes());
        QCOMPARE(tool.bytes(), after);

        // The versions of the person.
        const QJsonObject versions =
            db({"history", tool.file(), "--person", "Němcová Božena", "--birth", "4.2.1820"}).json();
        const QJsonArray list = versions.value("versions").toArray();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].toObject().value("fields").toObject().value("activity").toString(),
                 QStringLiteral("spisovatelka a básnířka"));
        QCOMPARE(list[0].toObject().value("changed").toArray(), QJsonArray{QStringLiteral("activity")});
        QCOMPARE(list[1].toObject().value("fields").toObject().value("activity").toString(),
                 QStringLiteral("spisovatelka"));
    }

    // A refused undo: nothing to undo, a file changed outside the program.
    void refusalsEndWithAMessage()
    {
        Fixture f;
        DbToolRun r = db({"undo", f.file()});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("není žádná změna")), qPrintable(r.err));
        // A step has to exist first, otherwise the next undo would be refused for having nothing
        // to undo.
        f.editActivity(1, QStringLiteral("novinář"));
        // Written past the program. The content is the one from before the edit, but it is not
        // what the recorded step left behind, and that is enough to refuse.
        f.env.writeFile(QStringLiteral("csr230.dat"), writePersonFile(czech()));
        const QByteArray outside = f.bytes();
        r = db({"undo", f.file()});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("jiným programem")), qPrintable(r.err));
        // The refused undo must not overwrite the work of the other program.
        QCOMPARE(f.bytes(), outside);
        QVERIFY(db({"history", f.file()}).json().value("changedOutside").toBool());
    }

    // The writers of whole files record their steps: undone, the file they replaced.
    void wholeFileWritersRecordTheirSteps_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("kind");
        // Names in braces stand for paths that are known only once the fixture exists.
        QTest::newRow("import --force") << QStringList{"import", "{in.csv}", "-o", "{db}", "--force"} << "import";
        QTest::newRow("convert-old --force")
            << QStringList{"convert-old", "{csr204.dat}", "-o", "{db}", "--force"} << "conversion";
        // Praha is the text of two of the three persons, so the replacement does change the file.
        QTest::newRow("replace") << QStringList{"replace", "{db}",  "--field", "text",
                                                "--find",  "Praha", "--with",  "Brno"}
                                 << "replace";
    }
    void wholeFileWritersRecordTheirSteps()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, kind);
        Fixture f;
        // Both source files are written for each row, though a row uses one of them at most.
        f.env.writeFile(QStringLiteral("in.csv"),
                        "name,activity,birth,death,photo,text,sex\nBohr Niels,,7.10.1885,,,,\n");
        f.env.writeFile(QStringLiteral("csr204.dat"), oldFile({person("Starý Adam", {.birth = "1.1.1800"})}));
        for (QString& a : args)
            if (a.startsWith(u'{'))
                a = a == u"{db}" ? f.file() : f.env.path(a.mid(1).chopped(1));
        const QByteArray before = f.bytes();
        const DbToolRun r = db(args);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // Without a real change the comparison after the undo would pass and prove nothing.
        QVERIFY(f.bytes() != before);
        // A new fixture has no steps, so the first one listed is the one just recorded.
        QCOMPARE(db({"history", f.file()}).json().value("steps").toArray()[0].toObject().value("kind").toString(),
                 kind);
        QCOMPARE(db({"undo", f.file()}).code, 0);
        QCOMPARE(f.bytes(), before);
    }
};

QTEST_GUILESS_MAIN(TestHistoryCli)
#include "test_historycli.moc"
