// The window "Porušené odkazy": the links that lead to nobody and those
// whose target finds several persons, a double click showing the person of
// a line, "&Opravit..." opening the editor on it and the lists read anew.
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include "almanor/editing/brokenlinkswindow.h"
#include "almanor/editing/editorwindow.h"
#include "almanor/links/linklistmodel.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/search/navigation.h"
#include "common/textutil.h"
#include "tests/support/linkedpersons.h"
#include "tests/support/mainwindowfixture.h"

namespace {

// Drives the window of broken and ambiguous links through its real menu action and compares what
// its two lists hold. Each test builds its own Fixture, which writes the linked persons before it
// opens the main window, then sets onModal and triggers mi_odkazy. The checks inside a window run
// in that handler while trigger() is still under way; what they gather goes into captured locals
// and is compared after it returns. The lists are read through their models, so an expected row is
// one string with bars between the cells.
struct Fixture : MainWindowFixture {
    Fixture()
    {
        writeDatabase(PersonDatabase::csr, linkedPersons());
        open();
    }
    // The lines of a list: person, text, target (and how many found).
    static QStringList lines(const QTreeView* view)
    {
        QStringList out;
        const QAbstractItemModel* m = view->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            // The width comes from the model, so one helper serves both lists: three cells for a
            // broken link, a fourth with the number found for an ambiguous one.
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString();
            out << cells.join(u'|');
        }
        return out;
    }
    // The row of a list whose person and target are these.
    static int rowOf(const QTreeView* view, const QString& person, const QString& target)
    {
        const QAbstractItemModel* m = view->model();
        // Both columns are needed: Nováková Marie and Smetana Bedřich each link to novák josef, so
        // the target alone would match two rows.
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == person && m->index(r, 2).data().toString() == target)
                return r;
        return -1;
    }
};

// The order is part of the check. The second link has an empty target, the third an empty visible
// text. The first fails through the blank before dvořák, which the repair test removes, so it has
// to stay at index 0.
const QStringList kBroken{
    QStringLiteral("Hrabal Bohumil|Nikdo| dvořák antonín"),
    QStringLiteral("Hrabal Bohumil|Prázdný|"),
    QStringLiteral("Janáček Leoš||smetana bedřich a Dvořákadvořák antonín"),
    QStringLiteral("Smetana Bedřich|Horáka|horák pavel"),
    QStringLiteral("Suková Věra|Hanse|straßer hans"),
};

} // namespace

class TestBrokenLinks : public QObject {
    Q_OBJECT
private slots:
    void listsWhatLeadsNowhereAndWhatToSeveral();
    void doubleClickShowsThePersonOfTheLine();
    void repairOpensTheEditorAndReadsTheListsAnew();
};

void TestBrokenLinks::listsWhatLeadsNowhereAndWhatToSeveral()
{
    Fixture f;
    QAction* item = f.act("mi_odkazy");
    QVERIFY(item);
    QCOMPARE(item->text(), QStringLiteral("Porušené odkazy..."));
    QVERIFY(f.w().menu(QStringLiteral("menu_special"))->actions().contains(item));
    QStringList broken, ambiguous, captions;
    f.onModal = [&](QDialog& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Porušené odkazy"));
        broken = Fixture::lines(d.findChild<QTreeView*>(QStringLiteral("ListPorusene")));
        ambiguous = Fixture::lines(d.findChild<QTreeView*>(QStringLiteral("ListNejasne")));
        captions << d.findChild<QLabel*>(QStringLiteral("Label1"))->text()
                 << d.findChild<QLabel*>(QStringLiteral("Label2"))->text();
        // No line has been picked yet, so the button is off; the repair test sees it enabled once
        // a row is current.
        QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("ComOpravit"))->isEnabled());
    };
    item->trigger();
    QCOMPARE(f.modals, QStringList{QStringLiteral("FormOdkazy")});
    QCOMPARE(broken, kBroken);
    QCOMPARE(
        ambiguous,
        (QStringList{QStringLiteral("Hrabal Bohumil|Ch|ch|2"), QStringLiteral("Nováková Marie|Josefa|novák josef|2"),
                     QStringLiteral("Smetana Bedřich|Josefa|novák josef|2"),
                     QStringLiteral("Smetana Bedřich|Nováky|novák|3")}));
    // The counts agree with the rows compared above and choose the Czech plural: 5 takes odkazů, 4
    // takes odkazy.
    QCOMPARE(captions,
             (QStringList{QStringLiteral("Odkazy, které nevedou k žádné osobě (5 odkazů):"),
                          QStringLiteral("Odkazy, jejichž cíl najde více osob (4 odkazy):")}));
}

void TestBrokenLinks::doubleClickShowsThePersonOfTheLine()
{
    Fixture f;
    bool closed = false;
    f.onModal = [&](QDialog& d) {
        auto* list = d.findChild<QTreeView*>(QStringLiteral("ListNejasne"));
        const int row = Fixture::rowOf(list, QStringLiteral("Nováková Marie"), QStringLiteral("novák josef"));
        // Emitting the signal directly needs no mouse position. The result is read straight
        // afterwards, so the window must accept within the slot itself.
        Q_EMIT list->doubleClicked(list->model()->index(row, 1));
        closed = d.result() == QDialog::Accepted;
    };
    f.act("mi_odkazy")->trigger();
    QVERIFY(closed);
    QCOMPARE(f.text4(0), QStringLiteral("Nováková Marie"));
    QCOMPARE(trimBlanks(f.table.at(f.navigation.current()).Name), QStringLiteral("Nováková Marie"));
}

void TestBrokenLinks::repairOpensTheEditorAndReadsTheListsAnew()
{
    Fixture f;
    QStringList after;
    f.onModal = [&](QDialog& d) {
        // This handler runs twice, the second time nested: the click on the repair button below
        // opens the editor, and that call ends before the click returns.
        if (auto* editor = qobject_cast<EditorWindow*>(&d)) {
            // The editor is on Hrabal: the target loses its leading blank.
            QCOMPARE(editor->findChild<QLineEdit*>(QStringLiteral("Text1(1)"))->text(),
                     QStringLiteral("Hrabal Bohumil"));
            auto* text = editor->findChild<QPlainTextEdit*>(QStringLiteral("Text1(5)"));
            // The bar in the pattern ties the change to the target, {Nikdo| dvořák antonín}
            // becoming {Nikdo|dvořák antonín}, and leaves other mentions of the name alone.
            text->setPlainText(text->toPlainText().replace(QStringLiteral("| dvořák"), QStringLiteral("|dvořák")));
            editor->storeEntry();
            return;
        }
        auto* list = d.findChild<QTreeView*>(QStringLiteral("ListPorusene"));
        list->setCurrentIndex(list->model()->index(0, 0));
        auto* repair = d.findChild<QPushButton*>(QStringLiteral("ComOpravit"));
        QVERIFY(repair->isEnabled());
        repair->click();
        // Read while the links window is still open, so a list refreshed only on reopening would
        // fail here.
        after = Fixture::lines(list);
    };
    f.act("mi_odkazy")->trigger();
    QCOMPARE(f.modals, (QStringList{QStringLiteral("FormOdkazy"), QStringLiteral("Form4")}));
    // Five links less the repaired one; Hrabal's other link, the one with the empty target,
    // remains.
    QCOMPARE(after.size(), 4);
    QVERIFY(!after.contains(kBroken[0]));
    QCOMPARE(f.text4(0), QStringLiteral("Hrabal Bohumil"));
}

QTEST_MAIN(TestBrokenLinks)
#include "test_brokenlinks.moc"
