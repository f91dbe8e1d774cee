// Deleting the current person: the question, the table, counts and letter
// index, the save that comes first, the photo that goes only when nobody
// names it, a failed save that deletes nothing, and what the view shows
// afterwards for each kind of last search.
#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include "almanor/database/databasesession.h"
#include "almanor/editing/persondeletion.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "tests/editing/editorfixture.h"
#include "tests/support/failingwrites.h"
#include "tests/support/linkedpersons.h"
#include "tests/support/results.h"

namespace {

PersonRecord p(const char* name, const char* photo = "", const char* text = "")
{
    return person(
        QString::fromUtf8(name),
        {.birth = "1.1.1900", .photo = QString::fromUtf8(photo), .text = QString::fromUtf8(text), .sex = "muz"});
}

// Five persons, two of them with photos.
QList<PersonRecord> five()
{
    return {p("Adámek Jan", "adamek.jpg"), p("Beneš Edvard"), p("Čapek Karel", "capek.jpg", "Spisovatel"),
            p("Dvořák Antonín", "", "Skladatel"), p("Erben Karel Jaromír", "", "Spisovatel")};
}

struct Deletion {
    EditorFixture f;
    int emptyRecordViewCalls = 0;
    int photoHidden = 0;

    explicit Deletion(const QList<PersonRecord>& persons = five(), const QList<PersonRecord>& world = {})
        : f(persons, world)
    {
        for (const PersonRecord& r : persons)
            if (!r.PhotoFile.isEmpty())
                f.photo(r.PhotoFile);
    }
    PersonDeletion deletion()
    {
        PersonDeletion::Hooks hooks;
        hooks.emptyRecordView = [this] { ++emptyRecordViewCalls; };
        hooks.hidePhoto = [this] { ++photoHidden; };
        return PersonDeletion(f.app.editing(), hooks);
    }
    // The person at pos shown as the only entry of the result list.
    void showAlone(int pos)
    {
        f.show(pos);
        setResults(navigation(), {pos});
        navigation().setPosition(1);
        shown.clear(); // from here on, what the deletion shows
    }
    // The result list as a list of names.
    QStringList results()
    {
        QStringList out;
        for (int k = 1; k <= navigation().resultCount(); ++k)
            out << f.table.at(navigation().resultAt(k)).Name;
        return out;
    }
    Navigation& navigation() { return f.navigation; }
    // The persons the navigation showed, in order.
    QSignalSpy shown{&f.navigation, &Navigation::personShown};
    int lastShown() const { return shown.isEmpty() ? 0 : shown.last().at(0).toInt(); }
};

} // namespace

class TestDeletePerson : public QObject {
    Q_OBJECT
private slots:
    void questionAndNo();
    void questionTellsWhoLinksOnlyHere_data();
    void questionTellsWhoLinksOnlyHere();
    void deletes_data();
    void deletes();
    void onlyResultEmptiesTheView();
    void sharedPhotoStays_data();
    void sharedPhotoStays();
    void failedSaveDeletesNothing();
    void letterIndexIsCurrent();
    void letterListMovesOn_data();
    void letterListMovesOn();
    void lastSearchRunsAgain_data();
    void lastSearchRunsAgain();
    void resultListNeverReachesASpareSlot();
};

void TestDeletePerson::questionAndNo()
{
    Deletion d;
    d.showAlone(3);
    const QByteArray before = d.f.env.readFile(QStringLiteral("csr230.dat"));
    d.f.env.dialogs.plan(MsgAnswer::No);
    QCOMPARE(d.deletion().ask(), PersonDeletion::End::Declined);
    const auto& q = d.f.env.dialogs.last();
    QCOMPARE(q.text,
             QStringLiteral("Opravdu chcete vymazat položku:  Čapek Karel,  narození : 1.1.1900        \n\n"
                            "P o z o r , tato akce je již nevratná! Mám pokračovat? "));
    QCOMPARE(q.buttons, MsgButtons::YesNo);
    QCOMPARE(q.icon, MsgIcon::Critical);
    QCOMPARE(q.defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
    QCOMPARE(d.f.table.count(), 5);
    QVERIFY(d.f.hasPicture(QStringLiteral("capek.jpg")));
    QCOMPARE(d.f.env.readFile(QStringLiteral("csr230.dat")), before);
    QVERIFY(!d.f.session.unsaved());

    // Without a current person nothing is asked.
    d.f.navigation.setCurrent(0);
    d.f.env.dialogs.clear();
    QCOMPARE(d.deletion().ask(), PersonDeletion::End::NoPerson);
    QVERIFY(d.f.env.dialogs.requests.isEmpty());
}

void TestDeletePerson::questionTellsWhoLinksOnlyHere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("paragraph");
    QTest::addColumn<int>("newlyBroken"); // links that lead nowhere afterwards, less those that went
    QTest::newRow("three persons") << QStringLiteral("Dvořák Antonín") << QStringLiteral("8.9.1841")
                                   << QStringLiteral("Na osobu odkazují 3 osoby; jejich odkazy přestanou fungovat.")
                                   << 4;
    QTest::newRow("one person") << QStringLiteral("Cibulka Petr") << QStringLiteral("2.6.1902")
                                << QStringLiteral("Na osobu odkazuje 1 osoba; její odkazy přestanou fungovat.") << 1;
    // The namesake keeps the links working; Janáček's broken markup is no
    // link, and his one link that leads nowhere goes with him.
    QTest::newRow("a namesake") << QStringLiteral("Novák Josef") << QStringLiteral("1.1.1900") << QString() << 0;
    QTest::newRow("nobody") << QStringLiteral("Janáček Leoš") << QStringLiteral("3.7.1854") << QString() << -1;
}

void TestDeletePerson::questionTellsWhoLinksOnlyHere()
{
    QFETCH(QString, name);
    QFETCH(QString, birth);
    QFETCH(QString, paragraph);
    QFETCH(int, newlyBroken);
    Deletion d(linkedPersons());
    int pos = 0;
    for (int i = 1; i <= d.f.table.count(); ++i)
        if (d.f.table.at(i).Name == name && d.f.table.at(i).BirthDate == birth)
            pos = i;
    d.showAlone(pos);
    const int broken = d.f.app.links().find({LinksRequest::Kind::Broken}).links.size();
    d.f.env.dialogs.plan(MsgAnswer::Yes);
    QCOMPARE(d.deletion().ask(), PersonDeletion::End::Deleted);
    // The question as it always was, then the paragraph about the links.
    const QString question = QStringLiteral("Opravdu chcete vymazat položku:  ") + name
        + QStringLiteral(",  narození : ") + birth + QStringLiteral("        \n\n")
        + QStringLiteral("P o z o r , tato akce je již nevratná! Mám pokračovat? ");
    QCOMPARE(d.f.env.dialogs.messages().first(),
             paragraph.isEmpty() ? question : question + QStringLiteral("\n\n") + paragraph);
    // Those links lead nowhere now.
    QCOMPARE(d.f.app.links().find({LinksRequest::Kind::Broken}).links.size(), broken + newlyBroken);
}

void TestDeletePerson::deletes_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("photos");
    QTest::newRow("the last person, with a photo") << 5 << 2;
    QTest::newRow("the first person, with a photo") << 1 << 2;
    QTest::newRow("in the middle, without a photo") << 2 << 3;
}

void TestDeletePerson::deletes()
{
    QFETCH(int, pos);
    QFETCH(int, photos);
    QList<PersonRecord> persons = five();
    persons[4].PhotoFile = QStringLiteral("erben.jpg"); // the last one has a photo too
    Deletion d(persons);
    d.showAlone(pos);
    const QString name = d.f.table.at(pos).Name;
    const QString file = trimBlanks(d.f.table.at(pos).PhotoFile);
    d.f.settings.editorSavesAtOnce = false; // saved whatever the setting says
    d.f.env.dialogs.plan(MsgAnswer::Yes);
    QCOMPARE(d.deletion().ask(), PersonDeletion::End::Deleted);

    QCOMPARE(d.f.table.count(), 4);
    QVERIFY(!d.f.names().contains(name));
    QCOMPARE(d.f.table.photoCount(), photos);
    // The file holds the four others, the change is saved.
    QCOMPARE(d.f.saved().size(), 4);
    QVERIFY(!d.f.session.unsaved());
    QVERIFY(!d.f.session.canSave());
    // The photo is gone; a person without a photo deletes no file.
    if (!file.isEmpty())
        QVERIFY(!d.f.hasPicture(file));
    QCOMPARE(QDir(d.f.pictures()).entryList(QDir::Files).size(), photos);
    QCOMPARE(d.photoHidden, 1);
    QVERIFY(d.f.navigation.current() <= d.f.table.count());
    // A position past the last person reads as empty.
    QVERIFY(d.f.table.at(5).Name.isEmpty());
    QCOMPARE(d.f.env.dialogs.unplanned, 0);
}

void TestDeletePerson::onlyResultEmptiesTheView()
{
    Deletion d;
    d.f.navigation.setMode(SearchMode::LetterPanel);
    d.showAlone(4);
    d.f.env.dialogs.plan(MsgAnswer::Yes);
    QCOMPARE(d.deletion().ask(), PersonDeletion::End::Deleted);
    QCOMPARE(d.emptyRecordViewCalls, 1);
    QCOMPARE(d.f.navigation.current(), 0);
    QCOMPARE(d.f.navigation.resultCount(), 0);
    QCOMPARE(d.shown.size(), 0); // nobody else shown
    // The same after a name search that found one person: its search
    // finds nothing any more, so nothing is searched and the view empties.
    Deletion e;
    e.f.app.userSearch().searchName(QStringLiteral("DVOŘÁK"));
    QCOMPARE(e.f.navigation.resultCount(), 1);
    e.f.show(4);
    e.f.env.dialogs.clear();
    e.f.env.dialogs.plan(MsgAnswer::Yes);
    QCOMPARE(e.deletion().ask(), PersonDeletion::End::Deleted);
    QCOMPARE(e.emptyRecordViewCalls, 1);
    QCOMPARE(e.f.env.dialogs.messages().size(), 1); // the question alone, no "not found"
}

void TestDeletePerson::sharedPhotoStays_data()
{
    QTest::addColumn<bool>("sameDatabase");
    QTest::addColumn<bool>("otherDatabase");
    QTest::addColumn<bool>("stays");
    QTest::newRow("nobody else") << false << false << false;
    QTest::newRow("another person of this database") << true << false << true;
    QTest::newRow("a person of the other database") << false << true << true;
}

void TestDeletePerson::sharedPhotoStays()
{
    QFETCH(bool, sameDatabase);
    QFETCH(bool, otherDatabase);
    QFETCH(bool, stays);
    QList<PersonRecord> persons = five();
    if (sameDatabase)
        persons[1].PhotoFile = QStringLiteral("capek.jpg");
    QList<PersonRecord> world = {p("Curie Marie", otherDatabase ? "capek.jpg" : "")};
    Deletion d(persons, world);
    d.showAlone(3);
    d.f.env.dialogs.plan(MsgAnswer::Yes);
    QCOMPARE(d.deletion().ask(), PersonDeletion::End::Deleted);
    QCOMPARE(d.f.hasPicture(QStringLiteral("capek.jpg")), stays);
    QCOMPARE(d.f.table.photoCount(), sameDatabase ? 2 : 1);
}

void TestDeletePerson::failedSaveDeletesNothing()
{
    Deletion d;
    d.showAlone(3);
    setResults(d.navigation(), {3, 4});
    const QByteArray before = d.f.env.readFile(QStringLiteral("csr230.dat"));
    d.f.env.dialogs.plan(MsgAnswer::Yes);
    {
        FailingWrites full; // the save cannot be written
        QCOMPARE(d.deletion().ask(), PersonDeletion::End::SaveFailed);
    }

    QCOMPARE(d.f.names(),
             (QStringList{"Adámek Jan", "Beneš Edvard", "Čapek Karel", "Dvořák Antonín", "Erben Karel Jaromír"}));
    QCOMPARE(d.f.table.count(), 5);
    QCOMPARE(d.f.table.photoCount(), 2);
    QCOMPARE(d.f.navigation.current(), 3);
    QCOMPARE(d.f.table.letterIndex()['d' - 'a'], 4);
    QVERIFY(d.f.hasPicture(QStringLiteral("capek.jpg")));
    QCOMPARE(d.f.env.readFile(QStringLiteral("csr230.dat")), before);
    QVERIFY(!d.f.session.unsaved()); // the table is the file again
    QCOMPARE(d.f.navigation.resultCount(), 2);
    QCOMPARE(d.results(), (QStringList{"Čapek Karel", "Dvořák Antonín"}));
    QCOMPARE(d.emptyRecordViewCalls, 0);
    // The save's own message, then the one that says nothing was deleted.
    const QStringList messages = d.f.env.dialogs.messages();
    QCOMPARE(messages.size(), 3);
    QCOMPARE(messages.last(),
             QStringLiteral("Databázi se nepodařilo uložit, a proto osoba „Čapek Karel“ vymazána nebyla. Nic nebylo "
                            "smazáno."));
    // The search engine still finds the person.
    d.f.app.userSearch().searchName(QStringLiteral("ČAPEK"));
    QCOMPARE(d.navigation().resultCount(), 1);
}

void TestDeletePerson::letterIndexIsCurrent()
{
    Deletion d;
    d.showAlone(2); // Beneš, the only B
    d.f.env.dialogs.plan(MsgAnswer::Yes);
    d.deletion().ask();
    QCOMPARE(d.f.table.letterIndex()['b' - 'a'], 0);
    QCOMPARE(d.f.table.letterIndex()['c' - 'a'], 2);
    QCOMPARE(d.f.table.letterIndex()['e' - 'a'], 4);
    QCOMPARE(d.f.table.at(d.f.table.letterIndex()['d' - 'a']).Name, QStringLiteral("Dvořák Antonín"));
}

void TestDeletePerson::letterListMovesOn_data()
{
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("shown");
    QTest::newRow("in the middle: the next one")
        << QList<int>{2, 3, 4} << 2 << QStringList{"Beneš Edvard", "Dvořák Antonín"}
        << QStringLiteral("Dvořák Antonín");
    QTest::newRow("the last: the one before")
        << QList<int>{2, 3, 4} << 3 << QStringList{"Beneš Edvard", "Čapek Karel"} << QStringLiteral("Čapek Karel");
    QTest::newRow("the first") << QList<int>{1, 3, 5} << 1 << QStringList{"Čapek Karel", "Erben Karel Jaromír"}
                               << QStringLiteral("Čapek Karel");
}

void TestDeletePerson::letterListMovesOn()
{
    QFETCH(QList<int>, list);
    QFETCH(int, position);
    QFETCH(QStringList, after);
    QFETCH(QString, shown);
    Deletion d;
    d.f.navigation.setMode(SearchMode::LetterPanel);
    setResults(d.navigation(), list);
    d.f.navigation.setPosition(position);
    d.f.show(list[position - 1]);
    d.f.env.dialogs.plan(MsgAnswer::Yes);
    QCOMPARE(d.deletion().ask(), PersonDeletion::End::Deleted);
    QCOMPARE(d.results(), after);
    QCOMPARE(d.f.table.at(d.f.navigation.current()).Name, shown);
    QCOMPARE(d.f.navigation.resultAt(d.f.navigation.position()), d.f.navigation.current());
    QCOMPARE(d.lastShown(), d.f.navigation.current());
    QCOMPARE(d.navigation().countText(), QStringLiteral("2"));
    QCOMPARE(d.navigation().positionText(), QString::number(d.f.navigation.position()));
    // The buttons follow the new position.
    QCOMPARE(d.navigation().buttons()[NavButton::Com_vpred], d.f.navigation.position() < 2);
    QCOMPARE(d.navigation().buttons()[NavButton::Com_vzad], d.f.navigation.position() > 1);
    QCOMPARE(d.emptyRecordViewCalls, 0);
}

void TestDeletePerson::lastSearchRunsAgain_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("in the text (30 and more)") << int(SearchMode::InText) << QStringLiteral("spisovatel")
                                               << QStringList{"Ebert Friedrich", "Erben Karel Jaromír"};
    QTest::newRow("name beginning") << int(SearchMode::NameBeginning) << QStringLiteral("E")
                                    << QStringList{"Erben Karel Jaromír"};
    // A filter numbered above 30 is no text search: the general engine runs it again.
    QTest::newRow("short note (44)") << int(SearchMode::ShortNote) << PlaceholderQuery << QStringList{"Beneš Edvard"};
}

void TestDeletePerson::lastSearchRunsAgain()
{
    QFETCH(int, mode);
    QFETCH(QString, query);
    QFETCH(QStringList, found);
    QList<PersonRecord> persons = five();
    persons.insert(4, p("Ebert Friedrich", "", "Spisovatel")); // two names beginning with E
    Deletion d(persons);
    d.f.navigation.setMode(static_cast<SearchMode>(mode));
    d.f.navigation.setQuery(query);
    d.f.navigation.setParameter(QStringLiteral("5"));
    QCOMPARE(d.f.app.userSearch().runAgain().end, SearchOutcome::End::Found);
    QVERIFY(d.f.navigation.resultCount() >= 2);
    // The first person found is shown and deleted.
    const QString first = d.f.table.at(d.f.navigation.current()).Name;
    d.f.show(d.f.navigation.current());
    d.f.env.dialogs.clear();
    d.f.env.dialogs.plan(MsgAnswer::Yes);
    QCOMPARE(d.deletion().ask(), PersonDeletion::End::Deleted);
    QVERIFY(!d.results().contains(first));
    QCOMPARE(d.results(), found);
    QCOMPARE(d.f.navigation.query(), query);
    QCOMPARE(d.f.table.at(d.f.navigation.current()).Name, found.first());
    QCOMPARE(d.f.env.dialogs.messages().size(), 1); // the question alone
}

void TestDeletePerson::resultListNeverReachesASpareSlot()
{
    Deletion d;
    d.f.navigation.setMode(SearchMode::LetterPanel);
    // A list that still names a position past the persons.
    setResults(d.navigation(), {5, 4, 7});
    d.f.navigation.setPosition(1);
    d.f.show(5);
    d.f.env.dialogs.plan(MsgAnswer::Yes);
    QCOMPARE(d.deletion().ask(), PersonDeletion::End::Deleted);
    QCOMPARE(d.f.navigation.resultCount(), 1);
    QCOMPARE(d.results(), QStringList{"Dvořák Antonín"});
    QCOMPARE(d.f.navigation.current(), 4);
    // Once more: nothing left, the view empties and the count stays at 0.
    d.f.env.dialogs.plan(MsgAnswer::Yes);
    QCOMPARE(d.deletion().ask(), PersonDeletion::End::Deleted);
    QCOMPARE(d.f.navigation.resultCount(), 0);
    QCOMPARE(d.f.navigation.position(), 0);
    QCOMPARE(d.f.navigation.current(), 0);
    QCOMPARE(d.emptyRecordViewCalls, 1);
    QCOMPARE(d.deletion().ask(), PersonDeletion::End::NoPerson);
    QCOMPARE(d.f.table.count(), 3);
}

QTEST_MAIN(TestDeletePerson)
#include "test_deleteperson.moc"
