// The windows of the news import: the summary (Form7) and the merge dialog
// (Form23), driven through their controls.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "almanor/news/newsmergedialog.h"
#include "almanor/news/newssummarywindow.h"
#include "common/windowcolours.h"
#include "tests/support/person.h"
#include "tests/support/programfixture.h"

namespace {

// Searches all descendants by object name, such as "Text1(3)". The result is null when no control
// has both the name and the type T, and the warning then tells which name was asked for.
template <typename T> T* child(QWidget& w, const QString& name)
{
    T* c = w.findChild<T*>(name);
    if (!c)
        qWarning("no control %s", qPrintable(name));
    return c;
}

// Base is the palette role behind the text of entry fields, where the dialog puts its difference
// mark.
QColor baseOf(QWidget* w)
{
    return w->palette().color(QPalette::Base);
}

// A table with three persons named Novák Jan at positions 2 to 4, one news record and the merge
// state. The dialog gets the merge state and leaves its answer there, so tests read f.merge after
// a click.
struct MergeFixture : ServicesFixture {
    NewsRecord news;
    MergeState merge;

    // The argument sets just the number of namesakes the dialog is told of; the table is the same
    // for each value.
    MergeFixture(int similar)
    {
        // Positions count from 1, so Adam is 1 and the three namesakes are 2, 3 and 4.
        const QList<PersonRecord> persons = {
            person("Adam Jan"),
            person("Novák Jan", {.birth = "1.1.1900", .activity = "kovář", .text = "první\r\nřádek"}),
            person("Novák Jan", {.birth = "4.4.1940", .death = "1.1.2000", .activity = "pekař"}),
            person("Novák Jan ", {.birth = "4.4.1940", .activity = "malíř", .text = "nový"}),
        };
        table.load(persons);
        // Equal to the person at 4 but for the blank after that name. Against position 2 the
        // activity, birth and text differ; against position 3 the activity, death and text.
        news.person = person("Novák Jan", {.birth = "4.4.1940", .activity = "malíř", .text = "nový"});
        news.key = QStringLiteral("csr");
        // The walk starts at the first namesake. An overwrite later puts the shown position here.
        merge.comparePerson = 2;
        merge.compareNews = 7;
        merge.similarCount = similar;
    }
};

} // namespace

// Both windows are found and driven by the object names of their controls. The summary is asked
// through cancelled(), the merge dialog through the MergeState it was given. Both are stack
// objects that are still read after they close, so closing must not delete them.
class TestNewsWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void summaryShowsTheNumbers()
    {
        TestEnv env;
        ::Settings settings;
        // The low byte is the red part, the reverse of Qt's 0xRRGGBB order, so 0x0000FF is
        // compared with Qt::red below.
        settings.backgroundColour = 0x0000FF; // red
        settings.captionColour = 0x00FF00;    // green
        // The scheme is set before the window is built, and the palettes checked below must show
        // it.
        WindowColours::setScheme(settings.colourScheme());
        // The values stand in the order of Text1(0) to Text1(7): date, total, then all, new and
        // edited persons for each of two groups. The numbers add up: 7 is 3 + 4, 5 is 2 + 3 and 12
        // is 7 + 5.
        NewsSummary s{QStringLiteral("1. května 2024"), 12, 7, 3, 4, 5, 2, 3};
        NewsSummaryWindow w(s);
        QCOMPARE(w.objectName(), QStringLiteral("Form7"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Aktualizace dat v databázích  "));
        QStringList captions;
        // There are ten captions for eight values, because Label1(2) and Label1(6) are the
        // headings of the two groups. Blanks at the end of a caption count in the comparison.
        for (int i = 0; i < 10; ++i)
            captions << child<QLabel>(w, QStringLiteral("Label1(%1)").arg(i))->text();
        QCOMPARE(captions,
                 (QStringList{"Datum vzniku aktualizace  ", "Počet osob celkem ", "Česko a Slovensko",
                              "Počet osob celkem ", "Počet novinek ", "Počet editací dat", "Svět", "Počet osob celkem",
                              "Počet novinek", "Počet editací dat"}));
        QStringList values;
        for (int i = 0; i < 8; ++i)
            values << child<QLineEdit>(w, QStringLiteral("Text1(%1)").arg(i))->text();
        QCOMPARE(values, (QStringList{"1. května 2024", "12", "7", "3", "4", "5", "2", "3"}));
        auto* go = child<QPushButton>(w, QStringLiteral("Command1"));
        auto* back = child<QPushButton>(w, QStringLiteral("Command2"));
        QCOMPARE(go->text(), QStringLiteral("&Pokračovat v aktualizaci"));
        // The button text carries "&" for its shortcut key, while the tooltip is plain text
        // without it.
        QCOMPARE(go->toolTip(), QStringLiteral("Pokračovat v aktualizaci"));
        QCOMPARE(back->text(), QStringLiteral("&Zpět "));
        QCOMPARE(back->toolTip(), QStringLiteral("Zrušit aktualizaci "));

        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::red));
        auto* frame = child<QGroupBox>(w, QStringLiteral("Frame1"));
        QCOMPARE(frame->palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(child<QLabel>(w, QStringLiteral("Label1(4)"))->palette().color(QPalette::WindowText),
                 QColor(Qt::green));
        // The scheme colours the window and the captions, but entry fields keep their white
        // ground.
        QCOMPARE(baseOf(child<QLineEdit>(w, QStringLiteral("Text1(3)"))), QColor(Qt::white));
    }

    // Only "&Zpět " cancels; closing the window any other way goes on.
    void summaryAnswers_data()
    {
        // The object name of the button to click; an empty text stands for closing the window.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("Pokračovat") << "Command1" << false;
        QTest::newRow("Zpět") << "Command2" << true;
        QTest::newRow("closed") << "" << false;
    }
    void summaryAnswers()
    {
        QFETCH(QString, how);
        QFETCH(bool, cancelled);
        // The answer does not depend on the numbers, so an empty summary will do. The braces
        // matter: with NewsSummary() the line would declare a function.
        NewsSummaryWindow w(NewsSummary{});
        // Shown first, so that the later !isVisible() means the answer closed the window.
        w.show();
        if (how.isEmpty())
            w.close();
        else
            child<QPushButton>(w, how)->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.cancelled(), cancelled);
    }

    void mergeDialogShowsBothAndMarksDifferences()
    {
        MergeFixture f(1);
        f.settings.backgroundColour = 0x0000FF;
        f.settings.captionColour = 0x00FF00;
        WindowColours::setScheme(f.settings.colourScheme());
        NewsMergeDialog d(f.table, f.merge, f.news);
        QCOMPARE(d.objectName(), QStringLiteral("Form23"));
        QCOMPARE(d.windowTitle(), QStringLiteral("Aktualizace novinek"));
        QCOMPARE(child<QLabel>(d, QStringLiteral("Label1"))->text(),
                 QStringLiteral("Při aktualizaci, program narazil na podobné osobnosti, nechám na Vás, jak chcete "
                                "dála postupovat. Můžete přepsat stávající data, přidat jako novinku, nebo pokračovat "
                                "v načítání novinek.  V červené poli jsou vyznačeny rozdílné položky. "));
        QCOMPARE(child<QGroupBox>(d, QStringLiteral("Frame1"))->title(), QStringLiteral(" Vaše stávající databáze "));
        QCOMPARE(child<QGroupBox>(d, QStringLiteral("Frame2"))->title(), QStringLiteral(" Soubor s novinkami "));
        QCOMPARE(child<QLabel>(d, QStringLiteral("Label2(0)"))->text(), QStringLiteral("Příjmení a jméno"));
        QCOMPARE(child<QLabel>(d, QStringLiteral("Label2(7)"))->text(), QStringLiteral("Úmrtí"));
        QVERIFY(child<QLineEdit>(d, QStringLiteral("Text1(0)"))->font().bold());
        QCOMPARE(child<QPushButton>(d, QStringLiteral("Command3"))->text(), QStringLiteral(" &Přidat jako novinku"));
        QCOMPARE(child<QPushButton>(d, QStringLiteral("Command4"))->text(),
                 QStringLiteral(" &Přepsat stávající data "));
        QCOMPARE(child<QPushButton>(d, QStringLiteral("Command5"))->text(), QStringLiteral(" &Další"));
        QCOMPARE(child<QLabel>(d, QStringLiteral("Label5"))->text(), QStringLiteral("Počet osob podobného jména "));
        QCOMPARE(d.palette().color(QPalette::Window), QColor(Qt::red));
        QCOMPARE(child<QLabel>(d, QStringLiteral("Label2(5)"))->palette().color(QPalette::WindowText),
                 QColor(Qt::green));

        QCOMPARE(child<QLineEdit>(d, QStringLiteral("Text1(1)"))->text(), QStringLiteral("kovář"));
        // The record holds CR LF, which the editor turns into a paragraph break and returns as a
        // single "\n".
        QCOMPARE(child<QPlainTextEdit>(d, QStringLiteral("Text1(4)"))->toPlainText(), QStringLiteral("první\nřádek"));
        QCOMPARE(child<QLineEdit>(d, QStringLiteral("Text2(1)"))->text(), QStringLiteral("malíř"));
        // One person of the name: no namesake controls.
        d.show();
        // A child counts as invisible until its window is shown, so this check means something
        // only after show(). The controls are of different types and are therefore looked up as
        // plain QWidget.
        for (const char* name : {"Command1", "Command2", "Label5", "Text3"})
            QVERIFY2(!d.findChild<QWidget*>(QString::fromLatin1(name))->isVisible(), name);

        // markDifferences: equal values white, different ones light red.
        const QColor red = NewsMergeDialog::differenceColor();
        QCOMPARE(red, QColor(0xFF, 0x80, 0x80));
        // Person 2 against the news: the name is equal, "kovář" differs from "malíř" and 1.1.1900
        // from 4.4.1940, neither has a date of death, and the texts differ. Fields 1, 2 and 4 are
        // marked.
        QCOMPARE(baseOf(child<QLineEdit>(d, QStringLiteral("Text1(0)"))), QColor(Qt::white));
        QCOMPARE(baseOf(child<QLineEdit>(d, QStringLiteral("Text1(1)"))), red);
        QCOMPARE(baseOf(child<QLineEdit>(d, QStringLiteral("Text1(2)"))), red);
        QCOMPARE(baseOf(child<QLineEdit>(d, QStringLiteral("Text1(3)"))), QColor(Qt::white));
        QCOMPARE(baseOf(child<QPlainTextEdit>(d, QStringLiteral("Text1(4)"))), red);
        // The mark goes on the side of the existing database; the field of the news stays white
        // although its value differs too.
        QCOMPARE(baseOf(child<QLineEdit>(d, QStringLiteral("Text2(1)"))), QColor(Qt::white));
    }

    // ">>>" walks to the last namesake and stops; "<<<" back to the first;
    // the person shown is the one overwritten.
    void namesakesAndAnswers()
    {
        // Three namesakes and no list of positions: the walk takes them one after another from
        // comparePerson, that is 2, 3 and 4.
        MergeFixture f(3);
        NewsMergeDialog d(f.table, f.merge, f.news);
        d.show();
        auto* back = child<QPushButton>(d, QStringLiteral("Command1"));
        auto* forward = child<QPushButton>(d, QStringLiteral("Command2"));
        auto* name = child<QLineEdit>(d, QStringLiteral("Text1(0)"));
        auto* activity = child<QLineEdit>(d, QStringLiteral("Text1(1)"));
        QVERIFY(back->isVisible());
        QCOMPARE(child<QLineEdit>(d, QStringLiteral("Text3"))->text(), QStringLiteral("3"));
        // At the first namesake there is nothing to go back to, so just the way forward is open.
        QVERIFY(!back->isEnabled());
        QVERIFY(forward->isEnabled());
        QCOMPARE(d.shownPosition(), 2);

        forward->click();
        QCOMPARE(activity->text(), QStringLiteral("pekař"));
        QVERIFY(back->isEnabled());
        QVERIFY(forward->isEnabled());
        forward->click();
        QCOMPARE(d.shownPosition(), 4);
        // The name is shown as stored, with its blank at the end. That blank is ignored when the
        // values are compared.
        QCOMPARE(name->text(), QStringLiteral("Novák Jan "));
        QVERIFY(!forward->isEnabled());
        // Blanks removed, all values equal: nothing marked.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(baseOf(child<QLineEdit>(d, QStringLiteral("Text1(%1)").arg(i))), QColor(Qt::white));
        back->click();
        QCOMPARE(d.shownPosition(), 3);
        // The marks are worked out again at each step. Position 4 had none, and back at 3 the date
        // of death 1.1.2000 is marked because the news has none.
        QCOMPARE(baseOf(child<QLineEdit>(d, QStringLiteral("Text1(3)"))), NewsMergeDialog::differenceColor());
        QVERIFY(forward->isEnabled());
        back->click();
        QVERIFY(!back->isEnabled());
        // Ends on position 3, neither the first nor the last namesake, so the answer below can
        // come only from the person shown.
        forward->click();

        child<QPushButton>(d, QStringLiteral("Command4"))->click();
        QCOMPARE(f.merge.choice, MergeChoice::Overwrite);
        // Overwriting replaces the 2 it started with by the position on view.
        QCOMPARE(f.merge.comparePerson, 3);
        QVERIFY(!d.isVisible());
    }

    // Namesakes that do not follow each other (a person added during the
    // merge stands at the end of the table): ">>>" and "<<<" skip the persons
    // between them, and only a namesake is ever overwritten.
    void namesakesApart()
    {
        MergeFixture f(2);
        // Set before the dialog is built. Person 3 bears the same name but is not listed, so the
        // walk must follow this list and not the names in the table.
        f.merge.namesakes = {2, 4};
        NewsMergeDialog d(f.table, f.merge, f.news);
        d.show();
        auto* back = child<QPushButton>(d, QStringLiteral("Command1"));
        auto* forward = child<QPushButton>(d, QStringLiteral("Command2"));
        QCOMPARE(child<QLineEdit>(d, QStringLiteral("Text3"))->text(), QStringLiteral("2"));
        forward->click();
        // One step leads from 2 straight to 4.
        QCOMPARE(d.shownPosition(), 4);
        QCOMPARE(child<QLineEdit>(d, QStringLiteral("Text1(1)"))->text(), QStringLiteral("malíř"));
        QVERIFY(!forward->isEnabled());
        back->click();
        QCOMPARE(d.shownPosition(), 2);
        QVERIFY(!back->isEnabled());
        forward->click();
        child<QPushButton>(d, QStringLiteral("Command4"))->click();
        QCOMPARE(f.merge.choice, MergeChoice::Overwrite);
        // The position in the table is stored, not the index in the list of namesakes.
        QCOMPARE(f.merge.comparePerson, 4);
    }

    void otherAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<MergeChoice>("choice");
        QTest::newRow("Přidat jako novinku") << "Command3" << MergeChoice::Add;
        QTest::newRow("Další") << "Command5" << MergeChoice::Skip;
        // Closing the dialog without a button counts as going on to the next one.
        QTest::newRow("closed") << "" << MergeChoice::Skip;
    }
    void otherAnswers()
    {
        QFETCH(QString, button);
        QFETCH(MergeChoice, choice);
        MergeFixture f(3);
        // Starting from Skip, the row for Add passes only if its click stores the choice.
        f.merge.choice = MergeChoice::Skip;
        NewsMergeDialog d(f.table, f.merge, f.news);
        d.show();
        // Steps on to person 3 before answering, so a position taken over by mistake would show up
        // below.
        child<QPushButton>(d, QStringLiteral("Command2"))->click();
        if (button.isEmpty())
            d.close();
        else
            child<QPushButton>(d, button)->click();
        QCOMPARE(f.merge.choice, choice);
        // Adding, skipping and closing leave comparePerson at the first namesake; the step made
        // before has no effect on it.
        QCOMPARE(f.merge.comparePerson, 2);
    }
};

QTEST_MAIN(TestNewsWindows)
#include "test_newswindows.moc"
