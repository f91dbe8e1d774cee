// "Hledat všude..." from the menu of the main window: the ranked list page
// by page, and a click that shows the person with the words marked in the
// record view's text.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/recordview.h"
#include "almanor/searchwindows/fulltextwindow.h"
#include "common/textutil.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/person.h"

namespace {

// 60 painters by field, and one by name with the word in his text.
QList<PersonRecord> persons()
{
    QList<PersonRecord> list;
    for (int i = 10; i < 70; ++i)
        list << person(QStringLiteral("Malý %1").arg(i), {.activity = QStringLiteral("malíř")});
    list << person(QStringLiteral("Malíř Jan"),
                   {.text = QStringLiteral("Učitel {kreslení|kresba}; ¶malíř¶ krajin, též Malíř.")});
    return list;
}

} // namespace

class TestFullTextWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void searchPagesAndShowsMarked()
    {
        MainWindowFixture f;
        f.writeDatabase(PersonDatabase::csr, persons());
        MainWindow& window = f.open();
        QStringList seen;
        f.onModal = [&seen](QDialog& d) {
            QCOMPARE(d.objectName(), QStringLiteral("FormHledatVsude"));
            QVERIFY(!d.findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked()); // as the loose search is set
            d.findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("malíř"));
            d.findChild<QPushButton*>(QStringLiteral("ComHledat"))->click();
            auto* list = d.findChild<QTextBrowser*>(QStringLiteral("List1"));
            seen << d.findChild<QLabel*>(QStringLiteral("Label1"))->text() << list->toPlainText().section(u'\n', 0, 1);
            auto* next = d.findChild<QPushButton*>(QStringLiteral("ComDalsi"));
            QVERIFY(next->isEnabled());
            next->click();
            QVERIFY(!next->isEnabled());
            seen << d.findChild<QLabel*>(QStringLiteral("Label1"))->text();
            // A click on the first person of the list (the best hit is on the first page).
            d.findChild<QPushButton*>(QStringLiteral("ComPredchozi"))->click();
            Q_EMIT list->anchorClicked(QUrl(QStringLiteral("#0")));
        };
        window.action(QStringLiteral("miHledejVsude"))->trigger();
        QCOMPARE(seen,
                 (QStringList{QStringLiteral("Nalezeno: 61   (strana 1 z 2)"),
                              QStringLiteral("Malíř Jan\nUčitel kreslení; malíř krajin, též Malíř."),
                              QStringLiteral("Nalezeno: 61   (strana 2 z 2)")}));
        // The person shown, the words marked where the text shows them.
        QCOMPARE(trimBlanks(f.table.at(f.navigation.resultAt(1)).Name), QStringLiteral("Malíř Jan"));
        const QList<QPair<int, int>> marked = window.recordView().markedStretches();
        QCOMPARE(marked, (QList<QPair<int, int>>{{17, 5}, {35, 5}}));
        // Another person shown has none.
        f.navigation.showPerson(1);
        QVERIFY(window.recordView().markedStretches().isEmpty());
    }
};

QTEST_MAIN(TestFullTextWindow)
#include "test_fulltextwindow.moc"
