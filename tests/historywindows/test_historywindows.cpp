// The windows of the history, opened from the menu "Osobnos&ti": "Koš"
// lists the deleted persons with the day of deletion, shows one with its
// photo and brings it back; "Historie osoby" lists the versions of the
// person shown with the changed fields marked and restores one as a new
// step; "Historie změn" lists the steps and undoes back to a chosen one.
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "almanor/database/history.h"
#include "almanor/editing/recordeditor.h"
#include "almanor/historywindows/changeswindow.h"
#include "almanor/historywindows/personhistorywindow.h"
#include "almanor/historywindows/trashwindow.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/search/navigation.h"
#include "common/colors.h"
#include "common/personfile.h"
#include "tests/editing/editorfixture.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/person.h"

namespace {

// The first person has a real JPEG in Pictures because the trash has to move, show and return it.
// The second has no activity, which lets the tests tell an edited version from the one before it.
struct Fixture : MainWindowFixture {
    Fixture()
    {
        writeDatabase(
            PersonDatabase::csr,
            {person(QStringLiteral("Čapek Karel"),
                    {.birth = "9.1.1890", .activity = "spisovatel", .photo = "capek.jpg", .sex = "muz"}),
             person(QStringLiteral("Němcová Božena"), {.birth = "4.2.1820", .death = "21.1.1862", .sex = "zena"})});
        writeDatabase(PersonDatabase::svet, {person(QStringLiteral("Curie Marie"))});
        writeJpeg(env.path(QStringLiteral("Pictures/capek.jpg")), {220, 290});
    }
    // Opens the window of a menu item and lets the test act in it.
    template <typename W> void inWindow(const char* item, const std::function<void(W&)>& act)
    {
        // Triggering the item runs the window modally, so act works inside trigger() and this flag
        // is set before trigger() comes back. A failed check inside act leaves only act itself;
        // the test goes on after the window.
        bool seen = false;
        // A dialog of another type is passed over. If the item opened the wrong window, act would
        // never run and the check of seen would fail.
        onModal = [&](QDialog& d) {
            if (auto* w = qobject_cast<W*>(&d)) {
                seen = true;
                act(*w);
            }
        };
        this->act(item)->trigger();
        // The handler holds references to seen and act, which end with this call, so it must not
        // stay set for a later dialog.
        onModal = {};
        QVERIFY(seen);
    }
};

} // namespace

// The tests make their steps through the menu or a RecordEditor, open one window of the history
// over them, press its buttons and then check the file, the table or the history from outside the
// window.
class TestHistoryWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void trashShowsAndRestores()
    {
        Fixture f;
        f.open();
        const QByteArray before = f.env.readFile(QStringLiteral("csr230.dat"));
        f.navigation.showPerson(1);
        f.env.dialogs.plan(MsgAnswer::Yes);
        f.act("mi_vymazat")->trigger();
        // Deleting takes the photo out of Pictures as well. The picture found in the window below
        // therefore can't come from its usual place.
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("Pictures/capek.jpg"))));

        f.inWindow<TrashWindow>("mi_kos", [&](TrashWindow& w) {
            QCOMPARE(w.objectName(), QStringLiteral("FormKos"));
            QCOMPARE(w.windowTitle(), QStringLiteral("Koš"));
            auto* list = w.findChild<QListWidget*>(QStringLiteral("ListKos"));
            QCOMPARE(list->count(), 1);
            QVERIFY(list->item(0)->text().startsWith(QStringLiteral("Čapek Karel (9.1.1890) – vymazáno ")));
            QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TextKos(0)"))->text(), QStringLiteral("Čapek Karel"));
            QVERIFY(!w.findChild<QLabel*>(QStringLiteral("PictureKos"))->pixmap().isNull());
            QVERIFY(w.findChild<QLabel*>(QStringLiteral("Label1"))->text().contains(QStringLiteral("Obnovit")));
            w.findChild<QPushButton*>(QStringLiteral("ComObnovit"))->click();
            // An emptied list still has one row, the notice, so the count alone doesn't tell
            // whether a person is left; the disabled button does.
            QCOMPARE(list->count(), 1); // "Koš je prázdný."
            QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("ComObnovit"))->isEnabled());
        });
        // Restoring puts the person back at the old position with the old values, which makes the
        // file equal byte for byte, and the photo is back under its old name.
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), before);
        QVERIFY(QFile::exists(f.env.path(QStringLiteral("Pictures/capek.jpg"))));
        QCOMPARE(f.text4(0), QStringLiteral("Čapek Karel"));
    }

    void emptyingAsksFirst()
    {
        Fixture f;
        f.open();
        f.navigation.showPerson(2);
        f.env.dialogs.plan(MsgAnswer::Yes);
        f.act("mi_vymazat")->trigger();
        f.inWindow<TrashWindow>("mi_kos", [&](TrashWindow& w) {
            auto* empty = w.findChild<QPushButton*>(QStringLiteral("ComVysypat"));
            // Each answer is planned just before its click. After No the person must still be
            // there; the second click, answered with Yes, empties the trash.
            f.env.dialogs.plan(MsgAnswer::No);
            empty->click();
            QCOMPARE(w.persons().size(), 1);
            QVERIFY(f.env.dialogs.last().text.startsWith(QStringLiteral("Opravdu chcete vysypat koš? Osoba „Němcová "
                                                                        "Božena“")));
            f.env.dialogs.plan(MsgAnswer::Yes);
            empty->click();
            QVERIFY(w.persons().isEmpty());
        });
        // The window could have cleared just its own list, so the history is asked as well.
        QVERIFY(f.app.history().trash().isEmpty());
    }

    void versionsOfThePersonShown()
    {
        Fixture f;
        f.open();
        f.navigation.showPerson(2);
        {
            // The inner block ends the editor before the person is shown again and the window is
            // opened.
            RecordEditor editor(f.app.editing(), EditorMode::Edit);
            EditorFields in = editor.openingFields();
            in.activity = QStringLiteral("spisovatelka");
            QCOMPARE(editor.ok(in), OkEnd::Stored);
        }
        f.navigation.showPerson(2);
        QVERIFY(f.act("mi_historieOsoby")->isEnabled());
        f.inWindow<PersonHistoryWindow>("mi_historieOsoby", [&](PersonHistoryWindow& w) {
            QCOMPARE(w.objectName(), QStringLiteral("FormHistorieOsoby"));
            auto* list = w.findChild<QListWidget*>(QStringLiteral("ListVerze"));
            // One edit gives two rows, newest first: the version after the edit and the one before
            // the first recorded change.
            QCOMPARE(list->count(), 2);
            QVERIFY(list->item(0)->text().contains(QStringLiteral("Editace „Němcová Božena“")));
            QVERIFY(list->item(1)->text().contains(QStringLiteral("před první zapsanou změnou")));
            // The newest version marks the field of activity.
            auto* activity = w.findChild<QLineEdit*>(QStringLiteral("TextVerze(1)"));
            QCOMPARE(activity->text(), QStringLiteral("spisovatelka"));
            // A changed field is marked by its background and an unchanged one stays white. Here
            // only the activity was edited, so the name serves as the counterexample.
            QCOMPARE(activity->palette().color(QPalette::Base), colorFromStored(0x8080FF));
            QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("TextVerze(0)"))->palette().color(QPalette::Base),
                     QColor(Qt::white));
            // Choosing a row fills the fields with that version, and the button restores the
            // chosen row: here the one whose activity was still empty.
            list->setCurrentRow(1);
            QCOMPARE(activity->text(), QString());
            w.findChild<QPushButton*>(QStringLiteral("ComObnovit"))->click();
            // The restored version is added as a third row; the two older ones stay in the list.
            QCOMPARE(list->count(), 3);
        });
        QCOMPARE(f.table.at(2).Activity, QString());
        // Since the restore is a step of its own, it can be undone like an edit: the activity goes
        // from empty back to "spisovatelka". Position 2 is „Němcová Božena“, counted from 1.
        QCOMPARE(f.app.history().undoHead().kind, StepKind::VersionRestore);
        QVERIFY(f.app.history().undo().done);
        QCOMPARE(f.table.at(2).Activity, QStringLiteral("spisovatelka"));
    }

    void stepsUndoneBackToAChosenOne()
    {
        Fixture f;
        f.open();
        const QByteArray before = f.env.readFile(QStringLiteral("csr230.dat"));
        // Three edits of the same field give three steps, each starting from the value of the one
        // before, so they can only be undone in the order 3, 2, 1.
        for (int i = 1; i <= 3; ++i) {
            f.navigation.showPerson(2);
            RecordEditor editor(f.app.editing(), EditorMode::Edit);
            EditorFields in = editor.openingFields();
            in.activity = QStringLiteral("krok %1").arg(i);
            QCOMPARE(editor.ok(in), OkEnd::Stored);
        }
        f.inWindow<ChangesWindow>("mi_historieZmen", [&](ChangesWindow& w) {
            QCOMPARE(w.objectName(), QStringLiteral("FormHistorieZmen"));
            auto* list = w.findChild<QListWidget*>(QStringLiteral("ListZmeny"));
            QCOMPARE(list->count(), 3);
            QVERIFY(list->item(0)->text().contains(QStringLiteral("[1 osoba, ")));
            // The newest step is in row 0, so row 2 is "krok 1". Undoing back to it takes that
            // step back too, which is why the file must equal the one from before the loop.
            list->setCurrentRow(2); // the oldest
            w.findChild<QPushButton*>(QStringLiteral("ComVratit"))->click();
            // Steps taken back stay in the list with a mark, since they can still be done again.
            QVERIFY(list->item(0)->text().endsWith(QStringLiteral("(vráceno zpět)")));
            QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("ComVratit"))->isEnabled());
        });
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), before);
        QCOMPARE(f.text4(0), QStringLiteral("Němcová Božena"));
        QCOMPARE(f.env.dialogs.unplanned, 0);
    }
};

QTEST_MAIN(TestHistoryWindows)
#include "test_historywindows.moc"
