// The transfer box: storing the current person with the overwrite
// question, carrying it across a database switch into a new person of the
// other database, and its photo, which never replaces another person's and
// stays in Pictures while the box holds it, whatever happens to the person
// it came from.
#include <QTest>

#include "almanor/database/databasesession.h"
#include "almanor/editing/persondeletion.h"
#include "almanor/editing/photostore.h"
#include "almanor/editing/transferbox.h"
#include "almanor/search/navigation.h"
#include "tests/editing/editorfixture.h"

namespace {

QList<PersonRecord> czech()
{
    return {person(QStringLiteral("Čapek Karel"),
                   {.birth = "9.1.1890",
                    .death = "25.12.1938",
                    .activity = " spisovatel ",
                    .photo = "capek.jpg",
                    .text = "Bratr {Josefa|čapek josef}.\r\nDramatik.",
                    .sex = "muz"}),
            person(QStringLiteral("Němcová Božena"), {.birth = "4.2.1820", .sex = "zena"})};
}

QList<PersonRecord> world()
{
    return {person(QStringLiteral("Curie Marie"), {.birth = "7.11.1867", .photo = "curie.jpg", .sex = "zena"})};
}

struct Box {
    EditorFixture f{czech(), world()};
    Box()
    {
        f.photo(QStringLiteral("capek.jpg"), {220, 290}, QColor(0x20, 0x40, 0x60));
        f.photo(QStringLiteral("curie.jpg"), {220, 290}, QColor(0xC0, 0x30, 0x30));
    }
    const PersonRecord& box() const { return f.table.transferBox(); }
    // A new person takes the box: its photo comes along when the file is there.
    void takeIntoNewPerson(const QByteArray& photo)
    {
        auto editor = f.editor(EditorMode::New);
        EditorFields fields;
        QVERIFY(editor->takeFromTransferBox(fields));
        QCOMPARE(fields.photoName, QStringLiteral("capek.jpg"));
        QVERIFY(editor->thumbnailShown());
        QCOMPARE(editor->ok(fields), OkEnd::Stored);
        QCOMPARE(f.table.at(f.find(QStringLiteral("Čapek Karel"))).PhotoFile, QStringLiteral("capek.jpg"));
        QCOMPARE(fileBytes(f.picture(QStringLiteral("capek.jpg"))), photo);
    }
};

// What becomes of Karel Čapek, the person the box was filled from.
enum class Fate { Removed, NewPhoto, Renamed, Overwritten };

} // namespace

Q_DECLARE_METATYPE(Fate)

class TestTransferBox : public QObject {
    Q_OBJECT
private slots:
    void storeAndOverwriteQuestion();
    void carriedIntoTheOtherDatabase();
    void photoNeverReplacesAnotherPersonsPhoto();
    void photoOfADeletedPersonTravelsInTheBox();
    void photoHeldByTheBoxStays_data();
    void photoHeldByTheBoxStays();
};

void TestTransferBox::storeAndOverwriteQuestion()
{
    Box b;
    b.f.navigation.setCurrent(0);
    QVERIFY(!storeInTransferBox(b.f.table, b.f.navigation, b.f.env.dialogs)); // nobody shown
    QVERIFY(!b.f.table.transferBoxFilled());

    // An empty box takes the person without a question, all seven fields as they stand.
    b.f.navigation.setCurrent(1);
    QVERIFY(storeInTransferBox(b.f.table, b.f.navigation, b.f.env.dialogs));
    QVERIFY(b.f.env.dialogs.requests.isEmpty());
    QCOMPARE(b.box(), b.f.table.at(1));
    QVERIFY(b.f.table.transferBoxFilled());

    // A full box asks; No keeps the person it holds.
    b.f.navigation.setCurrent(2);
    b.f.env.dialogs.plan(MsgAnswer::No);
    QVERIFY(!storeInTransferBox(b.f.table, b.f.navigation, b.f.env.dialogs));
    const auto& q = b.f.env.dialogs.last();
    QCOMPARE(q.text, QStringLiteral("V přenosné schránce je již uložena osoba: Čapek Karel\nChcete ji přepsat?"));
    QCOMPARE(q.buttons, MsgButtons::YesNo);
    QCOMPARE(q.icon, MsgIcon::Information);
    QCOMPARE(q.defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
    QCOMPARE(b.box().Name, QStringLiteral("Čapek Karel"));
    b.f.env.dialogs.plan(MsgAnswer::Yes);
    QVERIFY(storeInTransferBox(b.f.table, b.f.navigation, b.f.env.dialogs));
    QCOMPARE(b.box(), b.f.table.at(2));
    // The box is no person of the database and never reaches its file.
    QVERIFY(!b.f.session.unsaved());
    QCOMPARE(b.f.table.count(), 2);
}

void TestTransferBox::carriedIntoTheOtherDatabase()
{
    Box b;
    b.f.navigation.setCurrent(1);
    QVERIFY(storeInTransferBox(b.f.table, b.f.navigation, b.f.env.dialogs));
    const QByteArray photo = fileBytes(b.f.picture(QStringLiteral("capek.jpg")));
    QVERIFY(b.f.session.switchTo(PersonDatabase::svet));
    QCOMPARE(b.f.table.count(), 1);
    QCOMPARE(b.box().Name, QStringLiteral("Čapek Karel"));
    QVERIFY(b.f.table.transferBoxFilled());

    // A new person takes the box without a question (name and field empty).
    auto editor = b.f.editor(EditorMode::New);
    EditorFields fields;
    QVERIFY(editor->takeFromTransferBox(fields));
    QVERIFY(b.f.env.dialogs.requests.isEmpty());
    QCOMPARE(fields.name, QStringLiteral("Čapek Karel"));
    QCOMPARE(fields.activity, QStringLiteral("spisovatel"));
    QCOMPARE(fields.birth, QStringLiteral("9.1.1890"));
    QCOMPARE(fields.death, QStringLiteral("25.12.1938"));
    QCOMPARE(fields.text, QStringLiteral("Bratr {Josefa|čapek josef}.\nDramatik."));
    QCOMPARE(fields.photoName, QStringLiteral("capek.jpg"));
    QCOMPARE(fields.sex, EditorSex::Male);
    QVERIFY(editor->thumbnailShown());
    QCOMPARE(editor->ok(fields), OkEnd::Stored);

    // In the world database now, with the very same photo file.
    const int at = b.f.find(QStringLiteral("Čapek Karel"));
    QVERIFY(at > 0);
    QCOMPARE(b.f.table.at(at).PhotoFile, QStringLiteral("capek.jpg"));
    QCOMPARE(fileBytes(b.f.picture(QStringLiteral("capek.jpg"))), photo);
    const QList<PersonRecord> saved = readPersonFile(b.f.env.readFile(QStringLiteral("svet230.dat"))).persons;
    QCOMPARE(saved.size(), 2);
    // The Czech and Slovak database keeps its person.
    QCOMPARE(readPersonFile(b.f.env.readFile(QStringLiteral("csr230.dat"))).persons.size(), 2);

    // Typed fields make it ask first.
    auto second = b.f.editor(EditorMode::New);
    EditorFields typedIn = typed(QStringLiteral("Nový Jan"));
    b.f.env.dialogs.plan(MsgAnswer::No);
    QVERIFY(!second->takeFromTransferBox(typedIn));
    QCOMPARE(b.f.env.dialogs.last().text, QStringLiteral("Pozor! Chcete přepsat stávající údaje daty ze schránky?"));
    QCOMPARE(typedIn.name, QStringLiteral("Nový Jan"));
}

void TestTransferBox::photoNeverReplacesAnotherPersonsPhoto()
{
    Box b;
    b.f.navigation.setCurrent(1);
    QVERIFY(storeInTransferBox(b.f.table, b.f.navigation, b.f.env.dialogs));
    QVERIFY(b.f.session.switchTo(PersonDatabase::svet));
    const QByteArray curie = fileBytes(b.f.picture(QStringLiteral("curie.jpg")));

    // The box's photo under the name of Marie Curie's photo: refused, asked nothing.
    auto editor = b.f.editor(EditorMode::New);
    EditorFields fields;
    QVERIFY(editor->takeFromTransferBox(fields));
    fields.photoName = QStringLiteral("curie");
    QCOMPARE(editor->ok(fields), OkEnd::Refused);
    QCOMPARE(b.f.env.dialogs.messages(),
             QStringList{QStringLiteral("Ve složce Pictures je už obrázek „curie.jpg“ jiné osoby. Fotografie ze "
                                        "schránky jej nepřepíše.\nPonechte prosím jméno obrázku ze schránky, nebo "
                                        "zadejte jiné.")});
    QCOMPARE(fileBytes(b.f.picture(QStringLiteral("curie.jpg"))), curie);
    QCOMPARE(b.f.table.count(), 1);

    // A file that nobody names may be replaced after the usual question.
    b.f.photo(QStringLiteral("nikdo.jpg"));
    fields.photoName = QStringLiteral("nikdo");
    b.f.env.dialogs.clear();
    b.f.env.dialogs.plan(MsgAnswer::No);
    QCOMPARE(editor->ok(fields), OkEnd::Refused);
    QCOMPARE(b.f.env.dialogs.last().text, QStringLiteral("Tento obrázek již v databázi existuje.\nChcete jej přepsat"));

    // Editing Marie Curie herself: her own photo may be replaced after the question.
    b.f.show(1);
    auto edit = b.f.editor(EditorMode::Edit);
    EditorFields own = edit->openingFields();
    b.f.env.dialogs.clear();
    b.f.env.dialogs.plan(MsgAnswer::Yes); // take the box over the typed fields
    QVERIFY(edit->takeFromTransferBox(own));
    own.name = QStringLiteral("Curie Marie");
    own.photoName = QStringLiteral("curie");
    b.f.env.dialogs.plan(MsgAnswer::Yes); // replace her photo
    QCOMPARE(edit->ok(own), OkEnd::Stored);
    QCOMPARE(b.f.env.dialogs.messages().at(1),
             QStringLiteral("Tento obrázek již v databázi existuje.\nChcete jej přepsat"));
    QCOMPARE(fileBytes(b.f.picture(QStringLiteral("curie.jpg"))), fileBytes(b.f.picture(QStringLiteral("capek.jpg"))));
}

void TestTransferBox::photoOfADeletedPersonTravelsInTheBox()
{
    Box b;
    b.f.show(1);
    QVERIFY(storeInTransferBox(b.f.table, b.f.navigation, b.f.env.dialogs));
    const QByteArray photo = fileBytes(b.f.picture(QStringLiteral("capek.jpg")));
    QCOMPARE(PersonDeletion(b.f.app.editing(), {}).deleteCurrentPerson(), PersonDeletion::End::Deleted);
    QCOMPARE(b.f.find(QStringLiteral("Čapek Karel")), 0);
    QVERIFY(b.f.hasPicture(QStringLiteral("capek.jpg")));

    QVERIFY(b.f.session.switchTo(PersonDatabase::svet));
    b.takeIntoNewPerson(photo);
}

void TestTransferBox::photoHeldByTheBoxStays_data()
{
    QTest::addColumn<Fate>("fate");
    QTest::addColumn<bool>("autoSave");
    QTest::newRow("photo removed in the editor") << Fate::Removed << true;
    QTest::newRow("photo removed, saved later") << Fate::Removed << false;
    QTest::newRow("a new photo in its place") << Fate::NewPhoto << true;
    QTest::newRow("photo renamed") << Fate::Renamed << true;
    QTest::newRow("overwritten by a new person") << Fate::Overwritten << true;
    QTest::newRow("overwritten, saved later") << Fate::Overwritten << false;
}

void TestTransferBox::photoHeldByTheBoxStays()
{
    QFETCH(Fate, fate);
    QFETCH(bool, autoSave);
    Box b;
    b.f.settings.editorSavesAtOnce = autoSave;
    b.f.show(1);
    QVERIFY(storeInTransferBox(b.f.table, b.f.navigation, b.f.env.dialogs));
    const QByteArray photo = fileBytes(b.f.picture(QStringLiteral("capek.jpg")));
    {
        auto editor = b.f.editor(fate == Fate::Overwritten ? EditorMode::New : EditorMode::Edit);
        EditorFields in = editor->openingFields();
        switch (fate) {
        case Fate::Removed:
            b.f.env.dialogs.plan(MsgAnswer::Yes);
            QVERIFY(editor->removePhoto());
            in.photoName.clear();
            break;
        case Fate::NewPhoto:
            b.f.env.dialogs.planText(b.f.outside(QStringLiteral("jina.jpg")));
            QCOMPARE(editor->choosePhoto(), RecordEditor::Choice::Previewed);
            editor->acceptPhoto();
            in.photoName = QStringLiteral("capek_jiny");
            break;
        case Fate::Renamed: in.photoName = QStringLiteral("capek_karel"); break;
        case Fate::Overwritten:
            in = typed(QStringLiteral("Čapek Karel"), QStringLiteral("9.1.1890"));
            b.f.answers = {DuplicateAnswer::Overwrite};
            break;
        }
        QCOMPARE(editor->ok(in), OkEnd::Stored);
    }
    QVERIFY(trimBlanks(b.f.table.at(b.f.find(QStringLiteral("Čapek Karel"))).PhotoFile) != QStringLiteral("capek.jpg"));
    if (!autoSave)
        QVERIFY(b.f.session.save());
    QVERIFY(b.f.photos.pendingRemovals().isEmpty());
    QCOMPARE(fileBytes(b.f.picture(QStringLiteral("capek.jpg"))), photo);

    QVERIFY(b.f.session.switchTo(PersonDatabase::svet));
    b.takeIntoNewPerson(photo);
}

QTEST_MAIN(TestTransferBox)
#include "test_transferbox.moc"
