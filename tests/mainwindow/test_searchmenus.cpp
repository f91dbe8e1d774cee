// The search and calendar commands of the main window: every searching item
// of "&Vyhledat" and "&Obrázky" runs its command, the tip of the day, the
// anniversaries opened from the menu, the toolbar and the start-up timer
// with a person picked there, and the same-date list; a person picked in a
// window is shown by position, never as a namesake.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "almanor/mainwindow/mainwindow.h"
#include "almanor/search/calendar.h"
#include "almanor/search/navigation.h"
#include "almanor/search/personlinesmodel.h"
#include "almanor/search/searchcommands.h"
#include "almanor/search/searchengine.h"
#include "almanor/searchwindows/anniversarieswindow.h"
#include "almanor/searchwindows/samedaywindow.h"
#include "common/personfile.h"
#include "common/textutil.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/person.h"

namespace {

PersonRecord entry(const char* name, const char* birth, const char* death, const char* photo, int textLength,
                   char16_t textChar, const char* sex)
{
    return person(QString::fromUtf8(name),
                  {.birth = QString::fromUtf8(birth),
                   .death = QString::fromUtf8(death),
                   .activity = QString(),
                   .photo = QString::fromUtf8(photo),
                   .text = QString(textLength, textChar),
                   .sex = QString::fromUtf8(sex)});
}

// In name order, as saved: two namesakes born and dead on 14 December.
QList<PersonRecord> persons()
{
    return {
        entry("Adámek Petr", "14.1.1950", "", "adamek.jpg", 300, u'a', "muz"),
        entry("Bílá Eva", "14.12.1930", "2.2.1990", "", 800, u'b', "zena"),
        entry("Novák Jan", "14.12.1901", "14.12.1950", "", 800, u'c', "muz"),
        entry("Novák Jan", "14.12.1950", "14.12.1999", "", 10, u'd', "muz"),
        entry("Zeman Karel", "31.12.1988", "", "", 0, u'e', "muz"),
    };
}

struct Fixture : MainWindowFixture {
    Fixture()
    {
        writeDatabase(PersonDatabase::csr, persons());
        engine.setToday(CzechDate{14, 12, 2026});
        open();
    }
    QString field(int i) const { return window->findChild<QLineEdit*>(QStringLiteral("Text4(%1)").arg(i))->text(); }
};

} // namespace

class TestSearchMenus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Every searching item runs its command: what it asks and finds.
    void menuItemsSearch_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("typed"); // planned answer, "-" none asked
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::newRow("jmeno_all") << "jmeno_all"
                                   << "vák" << 30 << 2;
        QTest::newRow("miHledejObor") << "miHledejObor"
                                      << "xyz" << 31 << 0;
        QTest::newRow("miHledejNarozeni") << "miHledejNarozeni"
                                          << "14.12." << 2 << 3;
        QTest::newRow("miHledejUmrti") << "miHledejUmrti"
                                       << "2.2." << 3 << 1;
        QTest::newRow("miHledejPoznamku") << "miHledejPoznamku"
                                          << "ccc" << 32 << 1;
        QTest::newRow("miSex(17)") << "miSex(17)"
                                   << "-" << 17 << 1;
        QTest::newRow("miSex(18)") << "miSex(18)"
                                   << "-" << 18 << 4;
        QTest::newRow("miNajdi(12)") << "miNajdi(12)"
                                     << "-" << 12 << 2;
        QTest::newRow("miNajdi(13)") << "miNajdi(13)"
                                     << "70" << 13 << 1;
        QTest::newRow("miNajdi(14)") << "miNajdi(14)"
                                     << "70" << 14 << 1;
        QTest::newRow("miNajdi(15)") << "miNajdi(15)"
                                     << "1950" << 15 << 2;
        QTest::newRow("miNajdi(16)") << "miNajdi(16)"
                                     << "1990" << 16 << 1;
        QTest::newRow("miNajdiSpec(40)") << "miNajdiSpec(40)"
                                         << "-" << 40 << 0;
        QTest::newRow("miNajdiSpec(41)") << "miNajdiSpec(41)"
                                         << "-" << 41 << 0;
        QTest::newRow("miNajdiSpec(42)") << "miNajdiSpec(42)"
                                         << "-" << 42 << 0;
        QTest::newRow("miNajdiSpec(43)") << "miNajdiSpec(43)"
                                         << "-" << 43 << 1;
        QTest::newRow("miNajdiSpec(44)") << "miNajdiSpec(44)"
                                         << "11" << 44 << 2;
        QTest::newRow("miOsobnostiFoto") << "miOsobnostiFoto"
                                         << "-" << 0 << 1;
        QTest::newRow("miOsobnostiNoneFota") << "miOsobnostiNoneFota"
                                             << "-" << 5 << 4;
    }
    void menuItemsSearch()
    {
        QFETCH(QString, item);
        QFETCH(QString, typed);
        QFETCH(int, mode);
        QFETCH(int, count);
        Fixture f;
        if (typed != u"-")
            f.env.dialogs.planText(typed);
        f.window->action(item)->trigger();
        QCOMPARE(modeNumber(f.navigation.mode()), mode);
        QCOMPARE(f.navigation.resultCount(), count);
        const QList<RecordingDialogs::Request>& asked = f.env.dialogs.requests;
        QCOMPARE(!asked.isEmpty() && asked.first().kind == RecordingDialogs::Kind::Input, typed != u"-");
        if (count > 0)
            QCOMPARE(f.navigation.current(), f.navigation.resultAt(1));
        else
            QVERIFY(!f.env.dialogs.messages().isEmpty()); // nothing found was told
        // The hourglass never outlives the command.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // The tip: the longest text among those born today, the first of equals.
    void tipOfTheDay()
    {
        Fixture f;
        f.window->toolbarAction(QStringLiteral("tip"))->trigger();
        QCOMPARE(f.field(0), QStringLiteral("Bílá Eva"));
        QVERIFY(f.env.dialogs.requests.isEmpty());
        QCOMPARE(f.navigation.resultCount(), 1);

        // Nobody born on 15 December: told, nothing shown from another day.
        f.engine.setToday(CzechDate{15, 12, 2026});
        f.window->emptyRecordView();
        f.window->toolbarAction(QStringLiteral("tip"))->trigger();
        QCOMPARE(f.env.dialogs.messages(), QStringList{CalendarTexts::NoBirthday});
        QCOMPARE(f.field(0), QString());
    }

    // The anniversaries from the menu, the toolbar and the timer; a double
    // click on the second namesake shows that person.
    void anniversariesShowThePickedPerson()
    {
        Fixture f;
        int picked = 0;
        f.onModal = [&](QDialog& d) {
            auto& w = static_cast<AnniversariesWindow&>(d);
            const int row = 2; // Bílá Eva, Novák Jan, Novák Jan
            picked = w.list(0).positionAt(row);
            w.showPersonOfLine(0, row);
        };
        f.act("mi_vyroci")->trigger();
        QCOMPARE(f.modals, QStringList{"Form8"});
        QCOMPARE(picked, 4);
        QCOMPARE(f.navigation.current(), 4);
        QCOMPARE(f.field(0), QStringLiteral("Novák Jan"));
        QCOMPARE(f.field(2), QStringLiteral("14.12.1950"));
        QCOMPARE(f.navigation.resultCount(), 1);

        f.onModal = nullptr;
        f.window->toolbarAction(QStringLiteral("vyroci"))->trigger();
        QCOMPARE(f.modals.size(), 2);
        // The start-up timer opens them as the menu item does.
        f.settings.anniversariesAtStart = true;
        f.window->onActivated();
        QTRY_COMPARE(f.modals.size(), 3);
        QCOMPARE(f.modals.last(), QStringLiteral("Form8"));
    }

    // A position a window hands back is shown as it is, never a namesake.
    void pickedPositionIsShown()
    {
        Fixture f;
        f.navigation.showPerson(4);
        QCOMPARE(f.navigation.current(), 4);
        QCOMPARE(f.field(2), QStringLiteral("14.12.1950"));
        QCOMPARE(f.navigation.resultCount(), 1);
    }

    void jubileesOpenModally()
    {
        Fixture f;
        f.act("miJubilanti")->trigger();
        QCOMPARE(f.modals, QStringList{"Form15"});
    }

    // Same dates: the choice is shown by position; "&Zpět" searches nothing.
    void sameDay()
    {
        Fixture f;
        int picked = 0;
        f.onModal = [&](QDialog& d) {
            auto& w = static_cast<SameDayWindow&>(d);
            QCOMPARE(w.windowTitle(), QStringLiteral("Shodné datum narození a úmrtí"));
            QCOMPARE(w.list().rowCount(), 2);
            picked = w.list().positionAt(1);
            w.showPersonOfLine(1);
        };
        f.act("miShoda")->trigger();
        QCOMPARE(f.navigation.current(), picked);
        QCOMPARE(f.field(2), QStringLiteral("14.12.1950"));
        QCOMPARE(f.navigation.mode(), SearchMode::NameBeginning);
        QVERIFY(f.env.dialogs.requests.isEmpty());
        QCOMPARE(QApplication::overrideCursor(), nullptr);

        f.onModal = [](QDialog& d) { d.reject(); };
        f.act("miShoda")->trigger();
        QCOMPARE(f.navigation.query(), QString());
        QVERIFY(f.env.dialogs.requests.isEmpty());
        QCOMPARE(f.navigation.current(), picked);
    }
};

QTEST_MAIN(TestSearchMenus)
#include "test_searchmenus.moc"
