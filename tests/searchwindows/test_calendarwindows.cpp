// The windows of the calendar and of the same-date search: their controls,
// the day and year buttons across month and year ends, another day typed
// in, the setting Panel, and lines that carry table positions so that a
// namesake is never shown in place of the person clicked.
#include <QCheckBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "almanor/search/calendar.h"
#include "almanor/search/navigation.h"
#include "almanor/search/personlinesmodel.h"
#include "almanor/searchwindows/anniversarieswindow.h"
#include "almanor/searchwindows/jubileeswindow.h"
#include "almanor/searchwindows/samedaywindow.h"
#include "common/settingsstore.h"
#include "common/windowhelpers.h"
#include "tests/search/searchfixture.h"

namespace {

// Death and activity default to a null QString, so a record such as "Novák Jan ml." goes into the
// table with a birth date alone.
PersonRecord born(const QString& name, const QString& birth, const QString& death = {}, const QString& activity = {})
{
    return found(name, birth, death, {}, {}, {}, activity);
}

// Two namesakes born and dead on the same days, and their neighbours.
QList<PersonRecord> namesakes()
{
    // The dates are chosen against each other. 4.12. and 14.1. each differ from 14.12. in one
    // part, so a match on loose text would let them in. 31.12. is one person's birth and another's
    // death, which gives each anniversary list a single line on that day. The birth years 1901,
    // 1950 and 1988 feed the jubilee tests, so a change here shifts the expected lists further
    // down.
    return {born(QStringLiteral("Novák Jan"), QStringLiteral("14.12.1901"), QStringLiteral("14.12.1950"),
                 QStringLiteral("kovář")),
            born(QStringLiteral("Novák Jan"), QStringLiteral("14.12.1950"), QStringLiteral("14.12.1999"),
                 QStringLiteral("pekař")),
            born(QStringLiteral("Novák Jan ml."), QStringLiteral("4.12.1950")),
            born(QStringLiteral("Adámek Petr"), QStringLiteral("14.1.1950"), QStringLiteral("31.12.1988")),
            born(QStringLiteral("Zeman Karel"), QStringLiteral("31.12.1988"))};
}

// Reads the lines in row order, so a comparison checks the order as well as the names. Namesakes
// come out as equal strings; tests that must tell them apart use positionAt() instead.
QStringList lines(const PersonLinesModel& m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.lineAt(r);
    return out;
}

// Holds the table, engine, settings and dialogs that the windows work on. A test declares it
// before its window, so the window is destroyed first and its references stay valid.
struct Fixture : SearchFixture {
    explicit Fixture(const CzechDate& today = CzechDate{14, 12, 2026})
    {
        // The date is pinned before a test builds its window, so the expected titles and lists do
        // not depend on the day the tests run.
        engine.setToday(today);
        load(namesakes());
    }
    // findChild matches both the type and the object name, and a mismatch in either gives null.
    // Many callers use the pointer at once, so the warning is what names the missing control.
    template <typename T> static T* child(QWidget& w, const QString& name)
    {
        T* c = w.findChild<T*>(name);
        if (!c)
            qWarning("no control %s", qPrintable(name));
        return c;
    }
};

} // namespace

// Qt Test runs the private slots as tests, and a slot named X_data supplies the rows for X. Each
// test builds its own fixture and window, so no date, setting or choice carries over to the next.
class TestCalendarWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anniversariesWindowControls()
    {
        Fixture f;
        AnniversariesWindow w(f.engine, f.navigation, f.settings, *f.env.store, f.env.dialogs, f.app.printouts());
        QCOMPARE(w.objectName(), QStringLiteral("Form8"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Výročí narození a úmrtí ke dni : 14. prosince 2026"));
        QCOMPARE(Fixture::child<QLabel>(w, "Label1")->text(), QStringLiteral(" Výročí narození"));
        QCOMPARE(Fixture::child<QLabel>(w, "Label2")->text(), QStringLiteral(" Výročí úmrtí"));
        QCOMPARE(Fixture::child<QCheckBox>(w, "Check1")->text(), QStringLiteral("&Zobrazit vždy při startu"));
        QCOMPARE(Fixture::child<QPushButton>(w, "ComDnes")->text(), QStringLiteral("&Dnes "));
        // The index in the name is no sign of direction: (1) is the button for a day back and (0)
        // the one for a day forward.
        QCOMPARE(Fixture::child<QPushButton>(w, "ComLpusMinus(1)")->text(), QStringLiteral("&- 1"));
        QCOMPARE(Fixture::child<QPushButton>(w, "ComLpusMinus(0)")->text(), QStringLiteral("&+ 1"));
        QCOMPARE(Fixture::child<QPushButton>(w, "ComDatum")->text(), QStringLiteral("&Jiné datum"));
        QCOMPARE(Fixture::child<QPushButton>(w, "Command1")->text(), QStringLiteral("&Zpět"));
        QVERIFY(Fixture::child<QPushButton>(w, "Command1")->isEnabled());
        // The window opens on today's date, so there is nothing to return to yet.
        QVERIFY(!Fixture::child<QPushButton>(w, "ComDnes")->isEnabled());
        QVERIFY(Fixture::child<QListView>(w, "List1(0)") && Fixture::child<QListView>(w, "List1(1)"));
        // 14 December: the two namesakes, never 4.12. or 14.1.
        QCOMPARE(lines(w.list(0)), (QStringList{"Novák Jan", "Novák Jan"}));
        // Deaths are matched by day and month too: 14.12.1950 and 14.12.1999 are in, 31.12.1988 is
        // out.
        QCOMPARE(lines(w.list(1)), (QStringList{"Novák Jan", "Novák Jan"}));
    }

    // The day moves across month and year ends; "&Dnes " is enabled exactly
    // away from today and Esc presses it.
    void dayButtons()
    {
        // Starting on 1 January lets one click back change the day, month and year together.
        Fixture f(CzechDate{1, 1, 2026});
        AnniversariesWindow w(f.engine, f.navigation, f.settings, *f.env.store, f.env.dialogs, f.app.printouts());
        auto* today = Fixture::child<QPushButton>(w, "ComDnes");
        Fixture::child<QPushButton>(w, "ComLpusMinus(1)")->click();
        QCOMPARE(w.shownDate(), (CzechDate{31, 12, 2025}));
        QCOMPARE(w.windowTitle(), QStringLiteral("Výročí narození a úmrtí ke dni : 31. prosince 2025"));
        QVERIFY(today->isEnabled());
        QCOMPARE(lines(w.list(0)), QStringList{"Zeman Karel"});
        QCOMPARE(lines(w.list(1)), QStringList{"Adámek Petr"});
        Fixture::child<QPushButton>(w, "ComLpusMinus(0)")->click();
        QCOMPARE(w.shownDate(), (CzechDate{1, 1, 2026}));
        // Today was reached here by "+ 1" and not by "&Dnes ", so the button's state must follow
        // the shown date, whichever control changed it.
        QVERIFY(!today->isEnabled());
        Fixture::child<QPushButton>(w, "ComLpusMinus(1)")->click();
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.shownDate(), (CzechDate{1, 1, 2026}));
        QVERIFY(!today->isEnabled());
        // Esc with "&Dnes " disabled closes the window as "&Zpět" does.
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
        // 0 means that nobody was chosen; the position of a real line is above 0.
        QCOMPARE(w.chosenPosition(), 0);
    }

    void otherDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // "" the window keeps its date, the message is shown
        QTest::addColumn<bool>("todayEnabled");
        // The year left out is taken from today, so "28.2" becomes 28.2.2026.
        QTest::newRow("28.2") << "28.2"
                              << "28.2.2026" << true;
        QTest::newRow("today") << "14.12."
                               << "14.12.2026" << false;
        QTest::newRow("abc") << "abc"
                             << "" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
        // 2026 has no 29 February. The date must be refused, not rolled over to 1 March, and the
        // window stays on today with "&Dnes " disabled.
        QTest::newRow("29.2 of a common year") << "29.2"
                                               << "" << false;
    }
    void otherDate()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, todayEnabled);
        Fixture f;
        AnniversariesWindow w(f.engine, f.navigation, f.settings, *f.env.store, f.env.dialogs, f.app.printouts());
        // The answer is planned before the click because the prompt is asked and answered inside
        // it.
        f.env.dialogs.planText(typed);
        Fixture::child<QPushButton>(w, "ComDatum")->click();
        // The prompt is the first request. A refused date adds a message box after it, which
        // last() returns below.
        const RecordingDialogs::Request& box = f.env.dialogs.requests.first();
        QCOMPARE(box.title, QStringLiteral("Hledat jiný svátek"));
        QCOMPARE(box.text, CalendarTexts::OtherDatePrompt);
        QCOMPARE(box.defaultText, QString());
        QCOMPARE(box.maxLength, 10);
        if (shown.isEmpty()) {
            QCOMPARE(f.env.dialogs.messages(), QStringList{CalendarTexts::BadDate});
            QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Exclamation);
            QCOMPARE(w.shownDate(), (CzechDate{14, 12, 2026}));
            // The lists must stay as they were along with the date: still the two births of 14
            // December.
            QCOMPARE(w.list(0).rowCount(), 2);
        } else {
            QVERIFY(f.env.dialogs.messages().isEmpty());
            QCOMPARE(w.shownDate().toText(), shown);
        }
        QCOMPARE(Fixture::child<QPushButton>(w, "ComDnes")->isEnabled(), todayEnabled);
    }

    // A double click marks the person of that very line, namesake or not,
    // and closes the window; closing stores the check box as Panel.
    void doubleClickMarksThePosition_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("row");
        QTest::newRow("births, first") << 0 << 0;
        // Row 1 has the same text as row 0, so finding the person by name could give the wrong
        // one; only the position tells them apart.
        QTest::newRow("births, second namesake") << 0 << 1;
        QTest::newRow("deaths, second namesake") << 1 << 1;
    }
    void doubleClickMarksThePosition()
    {
        QFETCH(int, list);
        QFETCH(int, row);
        Fixture f;
        AnniversariesWindow w(f.engine, f.navigation, f.settings, *f.env.store, f.env.dialogs, f.app.printouts());
        Fixture::child<QCheckBox>(w, "Check1")->setChecked(false);
        w.show();
        // Read before the choice, so that chosenPosition() is compared with what the line itself
        // carried.
        const int position = w.list(list).positionAt(row);
        QVERIFY(position > 0);
        // The handler is called directly; no mouse event is sent to the list.
        w.showPersonOfLine(list, row);
        QCOMPARE(w.chosenPosition(), position);
        QCOMPARE(f.navigation.query(), QStringLiteral("Novák Jan"));
        QVERIFY(!w.isVisible());
        // The default passed here is true, so the check fails if closing the window stored
        // nothing.
        QVERIFY(!f.env.store->readFlag(kAlmanorSection, QStringLiteral("Panel"), true));
        QVERIFY(!f.settings.anniversariesAtStart);
        // The two lines of namesakes are two different persons.
        QVERIFY(w.list(list).positionAt(0) != w.list(list).positionAt(1));
    }

    void jubileesWindow()
    {
        // 2018 is 30 years after 1988, which puts one person in the first list.
        Fixture f(CzechDate{1, 6, 2018});
        JubileesWindow w(f.table, f.jubilees, f.engine, f.app.printouts());
        QCOMPARE(w.objectName(), QStringLiteral("Form15"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Životní jubilea a výročí"));
        QCOMPARE(w.jubileeYear, 2018);
        QCOMPARE(Fixture::child<QLabel>(w, "Label3")->text(), QStringLiteral("2018"));
        // These lists are numbered from 1, unlike the two of the anniversaries window. Lists 1, 3
        // and 8 hold 30, 50 and 100 years.
        for (int k = 1; k <= 8; ++k)
            QVERIFY(Fixture::child<QListView>(w, indexedName("List1", k)));
        QCOMPARE(Fixture::child<QLabel>(w, "Label2(1)")->text(), QStringLiteral("30 - let"));
        QCOMPARE(Fixture::child<QLabel>(w, "Label2(8)")->text(), QStringLiteral("100 - let"));
        auto* minus = Fixture::child<QToolButton>(w, "ComMinus");
        auto* plus = Fixture::child<QToolButton>(w, "ComPlus");
        auto* today = Fixture::child<QPushButton>(w, "ComDnes");
        QCOMPARE(minus->toolTip(), QStringLiteral("Mínus jeden rok"));
        QCOMPARE(minus->accessibleName(), minus->toolTip());
        QCOMPARE(plus->toolTip(), QStringLiteral("Plus jeden rok"));
        QVERIFY(!minus->icon().isNull() && !plus->icon().isNull());
        QCOMPARE(today->text(), QStringLiteral("Dne&s"));
        QCOMPARE(today->toolTip(), QStringLiteral("Nastavit dnešní datum"));
        QCOMPARE(Fixture::child<QPushButton>(w, "ComZavrit")->toolTip(), QStringLiteral("Zpět na hlavní panel"));
        QVERIFY(!today->isEnabled());

        // 2018: born 1988 in "30 - let".
        QCOMPARE(lines(w.list(1)), (QStringList{"Zeman Karel"}));
        plus->click();
        QCOMPARE(w.jubileeYear, 2019);
        QVERIFY(today->isEnabled());
        // 2019 - 1988 = 31, so the person drops out of the list for 30 years.
        QCOMPARE(w.list(1).rowCount(), 0);
        today->click();
        QCOMPARE(w.jubileeYear, 2018);
        QVERIFY(!today->isEnabled());
        // 2000: the three born in 1950 in "50 - let", whatever their day.
        for (int i = 0; i < 18; ++i)
            minus->click();
        QCOMPARE(w.jubileeYear, 2000);
        // 2018 less 18 clicks is 2000, and 2000 - 1950 = 50. The names are expected in
        // alphabetical order, not in the order of namesakes().
        QCOMPARE(lines(w.list(3)), (QStringList{"Adámek Petr", "Novák Jan", "Novák Jan ml."}));
    }

    // A click on a namesake shows that person's own date and field.
    void jubileeClickShowsThatPerson()
    {
        Fixture f(CzechDate{1, 6, 2026});
        JubileesWindow w(f.table, f.jubilees, f.engine, f.app.printouts());
        // The year is assigned to the field without a button, so computeJubilees() has to be
        // called to rebuild the lists for it.
        w.jubileeYear = 2001;
        w.computeJubilees();
        // 1901 -> 100 years; only the first namesake.
        QCOMPARE(lines(w.list(8)), QStringList{"Novák Jan"});
        w.showPersonOfLine(8, 0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Novák Jan          14.12.1901"));
        QCOMPARE(Fixture::child<QLabel>(w, "Label1")->text(), QStringLiteral("Obor působení:  kovář"));
        w.jubileeYear = 2000;
        w.computeJubilees();
        // Computing again clears the field and restores the title, so the details of a person from
        // the old lists do not remain beside the new ones.
        QCOMPARE(Fixture::child<QLabel>(w, "Label1")->text(), QString());
        QCOMPARE(w.windowTitle(), QStringLiteral("Životní jubilea a výročí"));
        // indexOf compares whole strings, so "Novák Jan ml." is not taken for "Novák Jan".
        const int row = static_cast<int>(lines(w.list(3)).indexOf(QStringLiteral("Novák Jan")));
        w.showPersonOfLine(3, row);
        QCOMPARE(w.windowTitle(), QStringLiteral("Novák Jan          14.12.1950"));
        QCOMPARE(Fixture::child<QLabel>(w, "Label1")->text(), QStringLiteral("Obor působení:  pekař"));
    }

    // Form10: "&OK" waits for a click; the choice is a position; "&Zpět"
    // leaves the cancel marker.
    void sameDayWindow()
    {
        Fixture f;
        // Only the namesakes have the same day and month in both dates, 14.12. The others have
        // either no death date or, for 14.1. and 31.12., different days.
        const QList<int> found = sameDayPositions(f.table, f.progress);
        QCOMPARE(found.size(), 2);
        {
            SameDayWindow w(f.table, f.navigation, f.progress, f.app.printouts(), found);
            QCOMPARE(w.objectName(), QStringLiteral("Form10"));
            QCOMPARE(w.windowTitle(), QStringLiteral("Výsledek hledání v databázi"));
            // The marker is already there when the window opens, before any button is pressed, so
            // leaving without a choice reads as a cancel.
            QCOMPARE(f.navigation.query(), CancelMarker);
            auto* ok = Fixture::child<QPushButton>(w, "ComOk");
            QCOMPARE(ok->text(), QStringLiteral("&OK"));
            QVERIFY(!ok->isEnabled());
            auto* list = Fixture::child<QListView>(w, "List1");
            list->setCurrentIndex(w.list().index(1));
            // pickLine() stands in for the click on the line, and it is what enables "&OK".
            w.pickLine(1);
            QVERIFY(ok->isEnabled());
            ok->click();
            // Row 1 must give the second position found; the name checked next would be the same
            // for either namesake.
            QCOMPARE(w.chosenPosition(), found[1]);
            QCOMPARE(f.navigation.query(), QStringLiteral("Novák Jan"));
        }
        {
            SameDayWindow w(f.table, f.navigation, f.progress, f.app.printouts(), found);
            w.show();
            Fixture::child<QPushButton>(w, "ComZpet")->click();
            QCOMPARE(w.chosenPosition(), 0);
            // The block before left a name in the query, so this also shows that a new window does
            // not keep the earlier choice.
            QCOMPARE(f.navigation.query(), CancelMarker);
            QVERIFY(!w.isVisible());
        }
        {
            SameDayWindow w(f.table, f.navigation, f.progress, f.app.printouts(), found);
            // Choosing a line this way needs neither pickLine() nor "&OK", and row 0 gives the
            // first position found.
            w.showPersonOfLine(0);
            QCOMPARE(w.chosenPosition(), found[0]);
        }
    }
};

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestCalendarWindows)
#include "test_calendarwindows.moc"
