// The transfer box: storing the current person with the overwrite
// question, carrying it across a database switch into a new person of the
// other database, and its photo, which never replaces another person's.
#include <QTest>

#include "database/databasesession.h"
#include "editing/transferbox.h"
#include "tests/editing/editorfixture.h"

namespace {

QList<PersonRecord> czech()
{
    return {person(QStringLiteral("Čapek Karel"), {.birth = "9.1.1890",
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
    const PersonRecord& box() const { return f.state.Persons[0]; }
};

} // namespace

class TestTransferBox : public QObject {
    Q_OBJECT
private slots:
    void storeAndOverwriteQuestion();
    void carriedIntoTheOtherDatabase();
    void photoNeverReplacesAnotherPersonsPhoto();
};

void TestTransferBox::storeAndOverwriteQuestion()
{
    Box b;
    AppState& s = b.f.state;
    s.CurrentIndex = 0;
    QVERIFY(!UlozDoTrezoru(s)); // nobody shown
    QVERIFY(!s.TransferBoxFilled);

    // An empty box takes the person without a question, all seven fields as they stand.
    s.CurrentIndex = 1;
    QVERIFY(UlozDoTrezoru(s));
    QVERIFY(b.f.env.dialogs.requests.isEmpty());
    QCOMPARE(b.box(), s.Persons[1]);
    QVERIFY(s.TransferBoxFilled);

    // A full box asks; No keeps the person it holds.
    s.CurrentIndex = 2;
    b.f.env.dialogs.plan(MsgAnswer::No);
    QVERIFY(!UlozDoTrezoru(s));
    const auto& q = b.f.env.dialogs.last();
    QCOMPARE(q.text, QStringLiteral("V přenosné schránce je již uložena osoba: Čapek Karel\nChcete ji přepsat?"));
    QCOMPARE(q.buttons, MsgButtons::YesNo);
    QCOMPARE(q.icon, MsgIcon::Information);
    QCOMPARE(q.defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
    QCOMPARE(b.box().Name, QStringLiteral("Čapek Karel"));
    b.f.env.dialogs.plan(MsgAnswer::Yes);
    QVERIFY(UlozDoTrezoru(s));
    QCOMPARE(b.box(), s.Persons[2]);
    // The box is no person of the database and never reaches its file.
    QVERIFY(!s.DatabaseChanged);
    QCOMPARE(s.PersonCount, 2);
}

void TestTransferBox::carriedIntoTheOtherDatabase()
{
    Box b;
    AppState& s = b.f.state;
    s.CurrentIndex = 1;
    QVERIFY(UlozDoTrezoru(s));
    const QByteArray photo = fileBytes(b.f.picture(QStringLiteral("capek.jpg")));
    QVERIFY(DatabaseSession::of(s).switchTo(PersonDatabase::svet));
    QCOMPARE(s.PersonCount, 1);
    QCOMPARE(b.box().Name, QStringLiteral("Čapek Karel"));
    QVERIFY(s.TransferBoxFilled);

    // A new person takes the box without a question (name and field empty).
    auto editor = b.f.editor(EditorMode::New);
    EditorFields fields;
    QVERIFY(editor->VybratSchranku(fields));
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
    QCOMPARE(s.Persons[at].PhotoFile, QStringLiteral("capek.jpg"));
    QCOMPARE(fileBytes(b.f.picture(QStringLiteral("capek.jpg"))), photo);
    const QList<PersonRecord> saved = readPersonFile(b.f.env.readFile(QStringLiteral("svet230.dat"))).persons;
    QCOMPARE(saved.size(), 2);
    // The Czech and Slovak database keeps its person.
    QCOMPARE(readPersonFile(b.f.env.readFile(QStringLiteral("csr230.dat"))).persons.size(), 2);

    // Typed fields make it ask first.
    auto second = b.f.editor(EditorMode::New);
    EditorFields typedIn = typed(QStringLiteral("Nový Jan"));
    b.f.env.dialogs.plan(MsgAnswer::No);
    QVERIFY(!second->VybratSchranku(typedIn));
    QCOMPARE(b.f.env.dialogs.last().text, QStringLiteral("Pozor! Chcete přepsat stávající údaje daty ze schránky?"));
    QCOMPARE(typedIn.name, QStringLiteral("Nový Jan"));
}

void TestTransferBox::photoNeverReplacesAnotherPersonsPhoto()
{
    Box b;
    AppState& s = b.f.state;
    s.CurrentIndex = 1;
    QVERIFY(UlozDoTrezoru(s));
    QVERIFY(DatabaseSession::of(s).switchTo(PersonDatabase::svet));
    const QByteArray curie = fileBytes(b.f.picture(QStringLiteral("curie.jpg")));

    // The box's photo under the name of Marie Curie's photo: refused, asked nothing.
    auto editor = b.f.editor(EditorMode::New);
    EditorFields fields;
    QVERIFY(editor->VybratSchranku(fields));
    fields.photoName = QStringLiteral("curie");
    QCOMPARE(editor->ok(fields), OkEnd::Refused);
    QCOMPARE(b.f.env.dialogs.messages(),
             QStringList{QStringLiteral("Ve složce Pictures je už obrázek „curie.jpg“ jiné osoby. Fotografie ze "
                                        "schránky jej nepřepíše.\nPonechte prosím jméno obrázku ze schránky, nebo "
                                        "zadejte jiné.")});
    QCOMPARE(fileBytes(b.f.picture(QStringLiteral("curie.jpg"))), curie);
    QCOMPARE(s.PersonCount, 1);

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
    QVERIFY(edit->VybratSchranku(own));
    own.name = QStringLiteral("Curie Marie");
    own.photoName = QStringLiteral("curie");
    b.f.env.dialogs.plan(MsgAnswer::Yes); // replace her photo
    QCOMPARE(edit->ok(own), OkEnd::Stored);
    QCOMPARE(b.f.env.dialogs.messages().at(1),
             QStringLiteral("Tento obrázek již v databázi existuje.\nChcete jej přepsat"));
    QCOMPARE(fileBytes(b.f.picture(QStringLiteral("curie.jpg"))),
             fileBytes(b.f.picture(QStringLiteral("capek.jpg"))));
}

QTEST_MAIN(TestTransferBox)
#include "test_transferbox.moc"
