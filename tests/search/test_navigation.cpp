// The navigation: the six buttons (the enabling table press by press, the
// go-to box, installing a result set), the person shown and Back.
#include <QtTest>

#include "almanor/database/persontable.h"
#include "almanor/search/navbuttons.h"
#include "almanor/search/navigation.h"
#include "common/recordingdialogs.h"

namespace {

using B = NavButton;

// Buttons written as six letters in the order ComPrvni, Com_vzad10,
// Com_vzad, Com_vpred, Com_vpred10, ComPosledni: "x" enabled, "." disabled.
QString text(const NavButtons& b)
{
    QString s;
    for (bool on : b.enabled)
        s += on ? u'x' : u'.';
    return s;
}

// Compares against the text navButtonName gives, so a table row must spell a button exactly as the
// program does. An unknown name ends in ComPrvni.
B buttonNamed(const QString& name)
{
    for (B b : kNavButtons)
        if (navButtonName(b) == name)
            return b;
    return B::ComPrvni;
}

// Installs c results and presses the named buttons in turn; returns the
// positions and button states after each step.
QStringList walk(int c, const QStringList& presses)
{
    NavButtons b;
    // Sets the states for position 1, so p starts there and the first step is written before any
    // press. The returned list is one entry longer than presses.
    installResultButtons(b, c);
    int p = 1;
    QStringList steps{QStringLiteral("%1 %2").arg(p).arg(text(b))};
    for (const QString& press : presses) {
        // "go:75" stands for typing 75 into the go-to box. mid(3) drops the prefix, so "go:" alone
        // passes an empty text.
        if (press.startsWith(u"go:"))
            p = goToPosition(b, QStringView(press).mid(3), c);
        else
            p = pressNavButton(b, buttonNamed(press), p, c);
        steps << QStringLiteral("%1 %2").arg(p).arg(text(b));
    }
    return steps;
}

// The default birth date lets two persons differ in nothing but the name, which the refind test
// relies on.
PersonRecord member(const QString& name, const QString& birth = QStringLiteral("1.1.1900"))
{
    PersonRecord p;
    p.Name = name;
    p.BirthDate = birth;
    return p;
}

// A navigation over a table of these persons.
struct Shown {
    // The members are built before this body runs, so the navigation is created over an empty
    // table and sees the persons loaded afterwards. It is initialised from the table and the
    // dialogs, so both must stay declared above it.
    explicit Shown(const QList<PersonRecord>& persons) { table.load(persons); }
    PersonTable table;
    RecordingDialogs dialogs;
    Navigation navigation{table, dialogs};
};

} // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void walks_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QStringList>("steps");

        // With 15 results: the last enables back 10; back 1 brings forward 10 again.
        QTest::newRow("15: last, back") << 15 << QStringList{"ComPosledni", "Com_vzad"}
                                        << QStringList{"1 ...xxx", "15 xxx...", "14 xxxxxx"};
        // The first press gives 1 + 10 = 11. The second would give 21 and is held at 15, where the
        // three forward buttons go off.
        QTest::newRow("15: forward 10 twice")
            << 15 << QStringList{"Com_vpred10", "Com_vpred10"} << QStringList{"1 ...xxx", "11 xxxxxx", "15 xxx..."};
        QTest::newRow("15: forward, first")
            << 15 << QStringList{"Com_vpred", "ComPrvni"} << QStringList{"1 ...xxx", "2 xxxxxx", "1 ...xxx"};
        // 15 - 10 gives 5, then 5 - 10 would be -5 and is held at 1. Back 10 is therefore enabled
        // at 5 although fewer than ten results lie before it.
        QTest::newRow("15: back 10 to the start") << 15 << QStringList{"ComPosledni", "Com_vzad10", "Com_vzad10"}
                                                  << QStringList{"1 ...xxx", "15 xxx...", "5 xxxxxx", "1 ...xxx"};
        QTest::newRow("15: back 10 from 11 disables back")
            << 15 << QStringList{"Com_vpred10", "Com_vzad10"} << QStringList{"1 ...xxx", "11 xxxxxx", "1 ...xxx"};
        // With 2 results forward 10 stays disabled; back 10 only by the table.
        QTest::newRow("2: forward, back")
            << 2 << QStringList{"Com_vpred", "Com_vzad"} << QStringList{"1 ...x.x", "2 x.x...", "1 ...x.x"};
        // Reaching 2 through ComPosledni must leave the same buttons as Com_vpred does in the row
        // above.
        QTest::newRow("2: last, first") << 2 << QStringList{"ComPosledni", "ComPrvni"}
                                        << QStringList{"1 ...x.x", "2 x.x...", "1 ...x.x"};
        QTest::newRow("1: nothing to enable") << 1 << QStringList{} << QStringList{"1 ......"};
        // The go-to box: limits and the buttons it sets.
        QTest::newRow("150: 99999 gives the last")
            << 150 << QStringList{"go:99999"} << QStringList{"1 ...xxx", "150 xxx..."};
        QTest::newRow("150: 0 gives the first") << 150 << QStringList{"go:0"} << QStringList{"1 ...xxx", "1 ...xxx"};
        // An empty box reads as 0, so this row must end like the one before it.
        QTest::newRow("150: empty gives the first") << 150 << QStringList{"go:"} << QStringList{"1 ...xxx", "1 ...xxx"};
        QTest::newRow("150: middle") << 150 << QStringList{"go:75", "Com_vzad"}
                                     << QStringList{"1 ...xxx", "75 xxxxxx", "74 xxxxxx"};
        // Installing 5 results leaves forward 10 disabled, yet the go-to box enables it at 3 with
        // just two results ahead.
        QTest::newRow("5: go-to enables both tens") << 5 << QStringList{"go:3"} << QStringList{"1 ...x.x", "3 xxxxxx"};
    }
    void walks()
    {
        QFETCH(int, count);
        QFETCH(QStringList, presses);
        QFETCH(QStringList, steps);
        QCOMPARE(walk(count, presses), steps);
    }

    // The rows sit on both sides of two limits: the bar appears from 2 results, the go-to panel
    // from 101.
    void installPanels_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<bool>("goTo");
        QTest::newRow("0") << 0 << false << false;
        QTest::newRow("1") << 1 << false << false;
        QTest::newRow("2") << 2 << true << false;
        QTest::newRow("100") << 100 << true << false;
        QTest::newRow("101") << 101 << true << true;
    }
    void installPanels()
    {
        QFETCH(int, count);
        QFETCH(bool, bar);
        QFETCH(bool, goTo);
        NavButtons b;
        const InstallPanels p = installResultButtons(b, count);
        QCOMPARE(p.navigationBar, bar);
        QCOMPARE(p.goToPanel, goTo);
    }

    void goToNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("digits") << "00042" << 42;
        // The number itself is capped here without knowing the result count. Holding it to the
        // count is left to goToPosition, as in the row that turns 99999 into 150.
        QTest::newRow("limited") << "99999" << 32000;
        QTest::newRow("stops at a non-digit") << "12a5" << 12;
    }
    void goToNumber()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        // The leading :: picks the free function; without it the name would mean this test slot.
        QCOMPARE(::goToNumber(text), number);
    }

    void goToBoxKeys_data()
    {
        QTest::addColumn<QChar>("ch");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("0") << QChar(u'0') << true;
        QTest::newRow("9") << QChar(u'9') << true;
        // Control characters pass, so Backspace and Ctrl+C (U+0003) keep working in the box, while
        // the blank, U+0020, is refused.
        QTest::newRow("backspace") << QChar(u'\b') << true;
        QTest::newRow("control") << QChar(u'\x03') << true;
        QTest::newRow("letter") << QChar(u'a') << false;
        QTest::newRow("minus") << QChar(u'-') << false;
        QTest::newRow("blank") << QChar(u' ') << false;
    }
    void goToBoxKeys()
    {
        QFETCH(QChar, ch);
        QFETCH(bool, accepted);
        QCOMPARE(goToBoxAccepts(ch), accepted);
    }

    void namesAndTips()
    {
        QStringList names, tips;
        for (B b : kNavButtons) {
            names << navButtonName(b);
            tips << navButtonTip(b);
        }
        // Fixes the order of kNavButtons, and with it the names that buttonNamed looks up for the
        // walks.
        QCOMPARE(names, (QStringList{"ComPrvni", "Com_vzad10", "Com_vzad", "Com_vpred", "Com_vpred10", "ComPosledni"}));
        QCOMPARE(tips, (QStringList{"První položka", "Vzad o 10", "Vzad", "Vpřed", "Vpřed o 10", "Poslední položka"}));
    }

    void refindTakesTheFirstOfEqualPersons()
    {
        Shown f({member("Novák"), member("novák"), member("Novák", "2.2.1902")});
        Navigation& navigation = f.navigation;
        navigation.showPerson(2); // "novák", 1.1.1900
        // Moves off person 2 so that refindShown has to search. Persons 1 and 2 share the birth
        // date and differ just in letter case, so they count as equal and the first is taken;
        // person 3 has another date.
        navigation.setCurrent(3);
        navigation.refindShown();
        QCOMPARE(f.navigation.current(), 1);
        navigation.forgetShown();
        navigation.refindShown();
        QCOMPARE(f.navigation.current(), 1);
    }

    // The person shown is the one the navigation showed or the editor
    // stored, as it was then; Back returns to the one a link left.
    void theShownPersonAndBack()
    {
        // The blanks around Adam show that the shown name, the query and the Back name come out
        // trimmed.
        Shown f({member(" Adam "), member("Beneš", "2.2.1902")});
        Navigation& navigation = f.navigation;
        navigation.showPerson(2);
        QCOMPARE(navigation.shownName(), QStringLiteral("Beneš"));
        QCOMPARE(navigation.shownBirthDate(), QStringLiteral("2.2.1902"));
        navigation.showPerson(9); // nobody: the transfer box's empty record
        QCOMPARE(navigation.shownName(), QString());
        navigation.showStored(1);
        QCOMPARE(navigation.shownName(), QStringLiteral("Adam"));
        QCOMPARE(navigation.current(), 1);
        QCOMPARE(navigation.query(), QStringLiteral("Adam"));
        QVERIFY(!navigation.canGoBack());
        navigation.rememberShownForBack();
        QVERIFY(navigation.canGoBack());
        QCOMPARE(navigation.backName(), QStringLiteral("Adam"));
        // Back holds its person apart from the shown one: forgetting empties shownName but leaves
        // backName, until leaveBack ends it.
        navigation.forgetShown();
        QCOMPARE(navigation.shownName(), QString());
        QCOMPARE(navigation.backName(), QStringLiteral("Adam"));
        navigation.leaveBack();
        QVERIFY(!navigation.canGoBack());
    }
};

QTEST_GUILESS_MAIN(TestNavigation)
#include "test_navigation.moc"
