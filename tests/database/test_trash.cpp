// The trash: a deleted person is kept with the photo it alone held, out of
// Pictures; after a restart it comes back into the table in name order with
// its photo and the file is as before the deletion; a photo name taken
// meanwhile is asked about and never overwritten; the trash empties itself
// after its days and on request, for good.
#include <QDir>
#include <QFile>
#include <QtTest>

#include "almanor/database/history.h"
#include "almanor/editing/persondeletion.h"
#include "almanor/editing/recordeditor.h"
#include "almanor/search/navigation.h"
#include "tests/editing/editorfixture.h"

namespace {

QList<PersonRecord> czech()
{
    return {
        person("Čapek Karel",
               {.birth = "9.1.1890",
                .activity = "spisovatel",
                .photo = "capek.jpg",
                .text = "Spisovatel {bratr|čapek josef}.",
                .sex = "muz"}),
        person("Dvořák Antonín", {.birth = "8.9.1841", .activity = "skladatel", .photo = "dvorak.jpg", .sex = "muz"}),
        person("Němcová Božena", {.birth = "4.2.1820", .activity = "spisovatelka", .sex = "zena"})};
}

struct TrashFixture : EditorFixture {
    qint64 now = QDateTime(QDate(2026, 1, 10), QTime(10, 0)).toMSecsSinceEpoch();

    TrashFixture()
        : EditorFixture(czech())
    {
        photo(QStringLiteral("capek.jpg"));
        photo(QStringLiteral("dvorak.jpg"), {220, 290}, QColor(0x30, 0x20, 0x10));
        app.history().setClock([this] { return now; });
    }
    void remove(const QString& name)
    {
        for (int i = 1; i <= table.count(); ++i)
            if (table.at(i).Name == name)
                navigation.setCurrent(i);
        QCOMPARE(PersonDeletion(app.editing(), {}).deleteCurrentPerson(), PersonDeletion::End::Deleted);
    }
};

} // namespace

class TestTrash : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void deletedPersonComesBackAfterARestart()
    {
        TrashFixture f;
        const QByteArray before = f.env.readFile(QStringLiteral("csr230.dat"));
        const QByteArray photo = fileBytes(f.picture(QStringLiteral("dvorak.jpg")));
        f.remove(QStringLiteral("Dvořák Antonín"));
        QVERIFY(!f.hasPicture(QStringLiteral("dvorak.jpg")));

        Services restarted(f.env.folder(), f.env.dialogs, *f.env.store);
        restarted.history().setClock([&f] { return f.now; });
        QVERIFY(restarted.session().load(restarted.session().activeFilePath()));
        const QList<TrashHead> trash = restarted.history().trash();
        QCOMPARE(trash.size(), 1);
        QCOMPARE(trash[0].person.Name, QStringLiteral("Dvořák Antonín"));
        QCOMPARE(trash[0].deleted, f.now);
        QCOMPARE(fileBytes(restarted.history().trashPhotoPath(trash[0])), photo);
        // Kept in the history's folder, never in Pictures.
        QVERIFY(!restarted.history().trashPhotoPath(trash[0]).startsWith(f.pictures()));

        const History::Outcome o = restarted.history().restoreFromTrash(trash[0].id);
        QVERIFY2(o.done, qPrintable(o.message));
        QCOMPARE(restarted.table().at(o.position).Name, QStringLiteral("Dvořák Antonín"));
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), before);
        QCOMPARE(fileBytes(f.picture(QStringLiteral("dvorak.jpg"))), photo);
        QVERIFY(restarted.history().trash().isEmpty());
        // The restore is a step: undone, the person is in the trash again.
        QVERIFY(restarted.history().undo().done);
        QCOMPARE(restarted.history().trash().size(), 1);
        QVERIFY(!f.hasPicture(QStringLiteral("dvorak.jpg")));
        QVERIFY(f.env.leftovers().isEmpty());
    }

    // The photo's name was taken meanwhile: asked; No leaves everything,
    // Yes restores the photo under a free name beside the other file.
    void takenPhotoNameIsAsked()
    {
        TrashFixture f;
        const QByteArray photo = fileBytes(f.picture(QStringLiteral("capek.jpg")));
        f.remove(QStringLiteral("Čapek Karel"));
        f.photo(QStringLiteral("capek.jpg"), {220, 290}, QColor(0xff, 0, 0));
        const QByteArray other = fileBytes(f.picture(QStringLiteral("capek.jpg")));
        const qint64 id = f.app.history().trash().first().id;
        const QByteArray database = f.env.readFile(QStringLiteral("csr230.dat"));

        f.env.dialogs.clear();
        f.env.dialogs.plan(MsgAnswer::No);
        QVERIFY(!f.app.history().restoreFromTrash(id).done);
        QVERIFY(f.env.dialogs.last().text.contains(QStringLiteral("capek_2.jpg")));
        QCOMPARE(f.env.readFile(QStringLiteral("csr230.dat")), database);
        QCOMPARE(f.app.history().trash().size(), 1);

        f.env.dialogs.plan(MsgAnswer::Yes);
        const History::Outcome o = f.app.history().restoreFromTrash(id);
        QVERIFY(o.done);
        QCOMPARE(f.table.at(o.position).PhotoFile, QStringLiteral("capek_2.jpg"));
        QCOMPARE(fileBytes(f.picture(QStringLiteral("capek.jpg"))), other);
        QCOMPARE(fileBytes(f.picture(QStringLiteral("capek_2.jpg"))), photo);
    }

    // After its days the trash lets its persons go, photos too; with 0 days
    // it keeps them.
    void personsExpire_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("later");
        QTest::addColumn<int>("kept");
        QTest::newRow("within 30 days") << 30 << 29 << 1;
        QTest::newRow("after 30 days") << 30 << 31 << 0;
        QTest::newRow("kept until emptied") << 0 << 400 << 1;
    }
    void personsExpire()
    {
        QFETCH(int, days);
        QFETCH(int, later);
        QFETCH(int, kept);
        TrashFixture f;
        f.settings.trashDays = days;
        f.remove(QStringLiteral("Dvořák Antonín"));
        const QString photo = f.app.history().trashPhotoPath(f.app.history().trash().first());
        f.now += qint64(later) * 24 * 3600 * 1000;
        QCOMPARE(f.app.history().trash().size(), kept);
        QCOMPARE(QFile::exists(photo), kept == 1);
        QVERIFY(f.loadActive());
        QCOMPARE(f.app.history().trash().size(), kept);
    }

    // A shortened history keeps the trash: the steps that put persons there
    // may go, the persons stay.
    void trashOutlivesTheOldestSteps()
    {
        TrashFixture f;
        f.settings.historySteps = 5;
        f.remove(QStringLiteral("Dvořák Antonín"));
        for (int i = 0; i < 12; ++i) {
            f.navigation.setCurrent(1);
            RecordEditor editor(f.app.editing(), EditorMode::Edit);
            EditorFields in = editor.openingFields();
            in.activity = QStringLiteral("krok %1").arg(i);
            QCOMPARE(editor.ok(in), OkEnd::Stored);
        }
        QVERIFY(f.app.history().steps().size() <= 5);
        QVERIFY(f.loadActive());
        const QList<TrashHead> trash = f.app.history().trash();
        QCOMPARE(trash.size(), 1);
        QVERIFY(QFile::exists(f.app.history().trashPhotoPath(trash[0])));
        QVERIFY(f.app.history().restoreFromTrash(trash[0].id).done);
        QVERIFY(f.hasPicture(QStringLiteral("dvorak.jpg")));
    }

    // Emptied for good: the deletion is undone without its photo, and says so.
    void emptiedForGood()
    {
        TrashFixture f;
        f.remove(QStringLiteral("Dvořák Antonín"));
        f.remove(QStringLiteral("Čapek Karel"));
        QCOMPARE(f.app.history().trash().size(), 2);
        QVERIFY(f.app.history().emptyTrash());
        QVERIFY(f.app.history().trash().isEmpty());
        QVERIFY(QDir(History::keptFolderOf(f.session.activeFilePath()))
                    .entryList({QStringLiteral("csr230-*")}, QDir::Files)
                    .isEmpty());
        const History::Outcome o = f.app.history().undo();
        QVERIFY(o.done);
        QVERIFY2(o.message.contains(QStringLiteral("koš byl vysypán")), qPrintable(o.message));
        bool back = false;
        for (int i = 1; i <= f.table.count(); ++i)
            back = back || f.table.at(i).Name.startsWith(QStringLiteral("Čapek Karel"));
        QVERIFY(back);
        QVERIFY(!f.hasPicture(QStringLiteral("capek_karel.jpg")));
    }
};

QTEST_GUILESS_MAIN(TestTrash)
#include "test_trash.moc"
