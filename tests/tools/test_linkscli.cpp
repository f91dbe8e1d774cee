// almanor-db links: the links to a person, to nobody and to several persons
// as JSON, the same as the main window's "Odkazují sem:" and its window
// "Porušené odkazy"; the person chosen by name and birth date.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTextBrowser>
#include <QTreeView>

#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/recordview.h"
#include "almanor/search/navigation.h"
#include "common/personfile.h"
#include "common/textutil.h"
#include "tests/support/dbtoolrun.h"
#include "tests/support/linkedpersons.h"
#include "tests/support/mainwindowfixture.h"

namespace {

// The tool and the window are compared on the same persons: the constructor writes linkedPersons()
// as the csr database before open() brings up the window, and links() hands the path kept in file
// to the tool. Writing has to come first, or the two sides would not start from the same data.
struct Fixture : MainWindowFixture {
    QString file;
    Fixture()
    {
        writeDatabase(PersonDatabase::csr, linkedPersons());
        file = env.path(QStringLiteral("csr230.dat"));
        open();
    }
    // A nonzero exit code gives a warning here and no test failure, and output that is no JSON
    // array becomes an empty array. When a caller's list is unexpectedly empty, look for that
    // warning first.
    QJsonArray links(const QStringList& options) const
    {
        const DbToolRun r = runDbToolCaptured(QStringList{QStringLiteral("links"), file} + options);
        if (r.code != 0)
            qWarning("almanor-db links: %d %s", r.code, qPrintable(r.err));
        return QJsonDocument::fromJson(r.out.toUtf8()).array();
    }
    // The lines of one of the lists of "Porušené odkazy": position, text, target.
    QStringList windowLines(const char* list)
    {
        QStringList out;
        // The handler is set before the menu action is triggered, because the lists are read from
        // inside the dialog while it is open.
        onModal = [&out, list](QDialog& d) {
            const QAbstractItemModel* m = d.findChild<QTreeView*>(QString::fromLatin1(list))->model();
            // Each row becomes "a|b|c", or "a|b|c|d" when the model has a fourth column; lines()
            // builds the same two forms from the JSON.
            for (int r = 0; r < m->rowCount(); ++r)
                out << m->index(r, 0).data().toString() + u'|' + m->index(r, 1).data().toString() + u'|'
                        + m->index(r, 2).data().toString()
                        + (m->columnCount() > 3 ? u'|' + m->index(r, 3).data().toString() : QString());
        };
        act("mi_odkazy")->trigger();
        // The handler holds a reference to the local out, so it must not outlive this call and
        // meet a later dialog.
        onModal = {};
        return out;
    }
};

// Brings the JSON into the form of windowLines(), so that the two lists compare directly, order
// included. With found set, the number under "found" becomes the fourth part; without it the row
// ends at the target.
QStringList lines(const QJsonArray& links, bool found)
{
    QStringList out;
    for (const QJsonValue& v : links)
        out << v[QStringLiteral("name")].toString() + u'|' + v[QStringLiteral("text")].toString() + u'|'
                + v[QStringLiteral("target")].toString()
                + (found ? u'|' + QString::number(v[QStringLiteral("found")].toInt()) : QString());
    return out;
}

} // namespace

// Two of the tests hold the JSON against the window, the other two check how a person is chosen
// and how bad options are refused. Each run of a test builds its own Fixture, so no window state
// passes from one to the next.
class TestLinksCli : public QObject {
    Q_OBJECT
private slots:
    void linksToEveryPersonAsTheRecordViewShows();
    void brokenAndAmbiguousAsTheWindowLists();
    void thePersonByNameAndBirth();
    void wrongUsage_data();
    void wrongUsage();
};

void TestLinksCli::linksToEveryPersonAsTheRecordViewShows()
{
    Fixture f;
    // Positions count from 1, so the last one is count() itself.
    for (int pos = 1; pos <= f.table.count(); ++pos) {
        const PersonRecord& p = f.table.at(pos);
        // The birth date goes along for every person, because a name borne by namesakes is refused
        // without it.
        const QJsonArray links = f.links({QStringLiteral("--to"), p.Name, QStringLiteral("--birth"), p.BirthDate});
        QList<int> holders;
        for (const QJsonValue& v : links) {
            const int holder = v[QStringLiteral("position")].toInt();
            QCOMPARE(v[QStringLiteral("name")].toString(), trimBlanks(f.table.at(holder).Name));
            QCOMPARE(v[QStringLiteral("birth")].toString(), trimBlanks(f.table.at(holder).BirthDate));
            // The JSON has one entry per link, the window one per linking person, so neighbours
            // with the same position are merged. Smetana with two links to Dvořák counts once
            // here. This works as long as the links of one person stand together.
            if (holders.isEmpty() || holders.last() != holder)
                holders << holder;
        }
        f.navigation.showPerson(pos);
        QList<int> shown;
        for (const RecordView::LinkingPerson& l : f.w().recordView().linkingPersons())
            shown << l.position;
        QCOMPARE(holders, shown);
        // The list must be hidden exactly when nobody links to the person.
        QCOMPARE(f.get<QTextBrowser>(QStringLiteral("ListOdkazy"))->isHidden(), shown.isEmpty());
    }
    // Smetana's two links to Dvořák, one in bold, each once.
    QCOMPARE(lines(f.links({QStringLiteral("--to"), QStringLiteral("Dvořák Antonín")}), false),
             (QStringList{QStringLiteral("Li Po|Dvořáka|dvořák antonín"),
                          QStringLiteral("Smetana Bedřich|Dvořáka|dvořák antonín"),
                          QStringLiteral("Smetana Bedřich|Antonína|dvořák antonín"),
                          QStringLiteral("Suková Věra|Dvořákova|Dvořák Antonín")}));
}

void TestLinksCli::brokenAndAmbiguousAsTheWindowLists()
{
    Fixture f;
    const QJsonArray broken = f.links({QStringLiteral("--broken")});
    const QJsonArray ambiguous = f.links({QStringLiteral("--ambiguous")});
    // The fixed sizes keep two empty lists from passing as equal below.
    QCOMPARE(broken.size(), 5);
    QCOMPARE(ambiguous.size(), 4);
    QCOMPARE(lines(broken, false), f.windowLines("ListPorusene"));
    QCOMPARE(lines(ambiguous, true), f.windowLines("ListNejasne"));
    // One entry is compared whole, so an extra or a missing key fails too. The target keeps its
    // leading blank.
    QCOMPARE(broken[0].toObject(),
             (QJsonObject{{"position", 3},
                          {"name", "Hrabal Bohumil"},
                          {"birth", "28.3.1914"},
                          {"link", 2},
                          {"text", "Nikdo"},
                          {"target", " dvořák antonín"}}));
}

void TestLinksCli::thePersonByNameAndBirth()
{
    Fixture f;
    // The namesakes need their birth dates; the letter case of a name does not matter.
    DbToolRun r =
        runDbToolCaptured({QStringLiteral("links"), f.file, QStringLiteral("--to"), QStringLiteral("Novák Josef")});
    // Code 1 is for a well-formed question that cannot be answered; bad options give 2, as
    // wrongUsage() checks.
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err,
             QStringLiteral("Jméno „Novák Josef“ má v databázi 2 osoby (narozené 1.1.1900, 2.2.1950); vyberte "
                            "jednu volbou --birth.\n"));
    QCOMPARE(f.links({QStringLiteral("--to"), QStringLiteral("novák josef"), QStringLiteral("--birth"),
                      QStringLiteral("2.2.1950")})
                 .size(),
             3); // Smetana's "novák josef" and "novák", Nováková's "novák josef"
    r = runDbToolCaptured({QStringLiteral("links"), f.file, QStringLiteral("--to"), QStringLiteral("Horák Pavel")});
    QCOMPARE(r.code, 1);
    QCOMPARE(r.err, QStringLiteral("Osoba „Horák Pavel“ v databázi není.\n"));
    QCOMPARE(f.links({QStringLiteral("--to"), QStringLiteral("Janáček Leoš")}), QJsonArray());
}

// The rows show that exactly one question has to be asked, and that --birth does not go with
// --broken.
void TestLinksCli::wrongUsage_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("no question") << QStringList{};
    QTest::newRow("two questions") << QStringList{QStringLiteral("--broken"), QStringLiteral("--ambiguous")};
    QTest::newRow("birth without a person")
        << QStringList{QStringLiteral("--broken"), QStringLiteral("--birth"), QStringLiteral("1.1.1900")};
}

// The database exists in each row, so the refusal can come from the options alone.
void TestLinksCli::wrongUsage()
{
    QFETCH(QStringList, options);
    Fixture f;
    const DbToolRun r = runDbToolCaptured(QStringList{QStringLiteral("links"), f.file} + options);
    QCOMPARE(r.code, 2);
    QVERIFY(r.err.startsWith(QStringLiteral("Použití: almanor-db links SOUBOR")));
}

QTEST_MAIN(TestLinksCli)
#include "test_linkscli.moc"
