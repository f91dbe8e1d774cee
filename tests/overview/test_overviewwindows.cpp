// The timeline and statistics windows: the timeline paints only the rows in
// view of 2 000 persons, shows a clicked person and compares two; the
// statistics show the active database and save their picture as a PNG
// through the dialogs.
#include <QChartView>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>

#include "almanor/database/collation.h"
#include "almanor/overview/statisticswindow.h"
#include "almanor/overview/timelineview.h"
#include "almanor/overview/timelinewindow.h"
#include "almanor/search/navigation.h"
#include "tests/support/person.h"
#include "tests/support/programfixture.h"
#include "tests/support/results.h"

namespace {

// Day, month and year handed to the timeline windows as the present day, so results do not change
// with the date of the test run.
const CzechDate kToday{15, 6, 2024};

// Fills the table and makes each person a search result, since the timeline is given both the
// table and the navigation.
struct Fixture : ServicesFixture {

    // The persons at 1..n, every one of them found.
    void load(const QList<PersonRecord>& persons)
    {
        table.load(persons);
        // Holds 1 to n, so entry k of the results is the person at position k. The click test
        // relies on this when it expects equal pairs such as {2, 2}.
        QList<int> all;
        for (int k = 1; k <= table.count(); ++k)
            all << k;
        setResults(navigation, all);
        // Comes after the results are set, because the position refers to an entry among them.
        navigation.setPosition(1);
    }
};

QList<PersonRecord> many(int n)
{
    QList<PersonRecord> out;
    for (int i = 0; i < n; ++i) {
        // The step of 7 shares no factor with 500, so 500 persons in a row have 500 different
        // years from 1500 to 1999, in mixed order.
        const int born = 1500 + (i * 7) % 500;
        // Every tenth person has a bare year, so both forms of a date reach the layout.
        const bool yearOnly = i % 10 == 0;
        // Person 1 is born 2.2.1507 and dies 1.1.1528, from 1507 + 20 + 1. Days stop at 28 and so
        // exist in each month. Those born after 1950 get no date of death.
        out << person(QStringLiteral("Osoba %1").arg(i),
                      {.birth = yearOnly ? QString::number(born)
                                         : QStringLiteral("%1.%2.%3").arg(1 + i % 28).arg(1 + i % 12).arg(born),
                       .death = born > 1950 ? QString() : QStringLiteral("1.1.%1").arg(born + 20 + i % 60),
                       .sex = i % 2 ? QStringLiteral("zena") : QStringLiteral("muz")});
    }
    return out;
}

} // namespace

// Each test loads a Fixture, builds one window on it and reads the result through the window's
// accessors, its named controls or the recorded dialogs. The timeline tests cover painting and
// clicking, the statistics tests the charts and the saving of their picture.
class TestExtrasWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void timelineOfTwoThousandPersons()
    {
        Fixture f;
        f.load(many(2000));
        TimelineWindow w(f.table, f.navigation, nullptr, kToday);
        QCOMPARE(w.objectName(), QStringLiteral("FormCasovaOsa"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Časová osa"));
        // The layout holds a bar for each person; the limit to visible rows applies to painting
        // alone.
        QCOMPARE(w.layout().bars.size(), 2000);
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Osob na časové ose: 2000"));
        w.resize(900, 600);
        w.show();
        TimelineView* view = w.view();
        // grab() paints at once, without waiting for the event loop, so lastPaintedRows() has its
        // values on the next line.
        view->viewport()->grab();
        auto [first, last] = view->lastPaintedRows();
        QCOMPARE(first, 0);
        // A range instead of an exact number, since the rows that fit depend on the height left
        // for the viewport.
        QVERIFY2(last > 5 && last < 40, qPrintable(QString::number(last)));
        // Scrolled to the middle, the rows there and no others.
        view->verticalScrollBar()->setValue(20000);
        view->viewport()->grab();
        // The structured binding above cannot be assigned as a whole, so std::tie writes the new
        // pair into both names.
        std::tie(first, last) = view->lastPaintedRows();
        // Scroll value 20000 brings row 1000 to the top, which is 20 units to a row.
        QCOMPARE(first, 1000);
        QVERIFY(last - first < 40);
        // The whole axis fits the width at first; zooming in makes it scroll.
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
        const double fitted = view->zoom();
        view->zoomIn();
        QVERIFY(view->zoom() > fitted);
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);
        // The first call undoes the zoomIn() above; the second has to stop at the fitted zoom.
        view->zoomOut();
        view->zoomOut();
        QCOMPARE(view->zoom(), fitted); // never farther than the whole axis
        // Zooms in again so that the button has something to reset.
        view->zoomIn();
        w.findChild<QPushButton*>(QStringLiteral("ComCelaOsa"))->click();
        QCOMPARE(view->zoom(), fitted);
    }

    void clickShowsAndComparesTwo()
    {
        Fixture f;
        // Josef is 1, Karel 2, the person without dates 3 and Němcová 4. The rows of the timeline
        // are sorted by birth, so a row number is not a position in the table.
        f.load({person(QStringLiteral("Čapek Josef"),
                       {.birth = QStringLiteral("23.3.1887"), .death = QStringLiteral("26.4.1945")}),
                person(QStringLiteral("Čapek Karel"),
                       {.birth = QStringLiteral("9.1.1890"), .death = QStringLiteral("25.12.1938")}),
                person(QStringLiteral("Bez Data")),
                person(QStringLiteral("Němcová Božena"),
                       {.birth = QStringLiteral("4.2.1820"), .death = QStringLiteral("21.1.1862")})});
        // What the navigation shows after each click: the person, the entry.
        Navigation& navigation = f.navigation;
        QList<std::pair<int, int>> shown;
        // Records the navigation's own position at the moment of the signal, which shows that it
        // has already moved by then.
        connect(&navigation, &Navigation::personShown, this, [&](int position) {
            shown.append({position, navigation.position()});
        });
        TimelineWindow w(f.table, navigation, nullptr, kToday);
        // Three persons have bars; the one without dates is left out and counted in the brackets.
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Osob na časové ose: 3   (bez dat, která lze zakreslit: 1)"));
        w.resize(800, 400);
        w.show();
        // The clicks below go through the real viewport, so the window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        TimelineView* view = w.view();
        // Rows by birth: Němcová, Josef, Karel. A click in the middle of Karel's bar.
        const TimelineGeometry& g = view->geometry();
        // Turns a row into a point of the viewport: the middle of its bar less the horizontal
        // scroll, and half a row below the row's top edge under the header. The vertical scroll is
        // not subtracted, so the view must be at the top.
        const auto pointOf = [&](int row) {
            const TimelineBar& bar = w.layout().bars[row];
            return QPoint(int(g.xOf((bar.start + bar.end) / 2)) - view->horizontalScrollBar()->value(),
                          TimelineView::kHeaderHeight + row * TimelineView::kRowHeight + TimelineView::kRowHeight / 2);
        };
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pointOf(2));
        // Row 2 is Karel, the person at position 2 and the second entry of the results.
        QCOMPARE(shown, (QList<std::pair<int, int>>{{2, 2}}));
        QVERIFY(w.infoText().startsWith(QStringLiteral("Čapek Karel, 9.1.1890 – 25.12.1938.")));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, pointOf(1));
        QCOMPARE(shown.last(), std::make_pair(1, 1));
        // The common time runs from the later birth, 1890, to the earlier death, 1938, which makes
        // 48 years.
        QCOMPARE(w.infoText(),
                 QStringLiteral("Čapek Karel a Čapek Josef se mohli setkat: žili současně 48 let (1890–1938)."));
        // The two last clicked persons by table position, the earlier click first.
        QCOMPARE(view->picked(), (QList<int>{2, 1}));
        // Takes a row, not a position: row 0 is Němcová. She replaces Karel, the older of the two
        // picks, so the comparison is now with Josef. From her death in January 1862 to his birth
        // in March 1887 is 25 full years.
        w.clickBar(0);
        QCOMPARE(w.infoText(),
                 QStringLiteral("Čapek Josef a Němcová Božena se nemohli setkat: jejich životy dělí 25 let."));
        // A click beside the bars shows nobody.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(view->viewport()->width() - 3, pointOf(0).y()));
        // Karel, Josef and Němcová: clickBar() also goes through the navigation, while the click
        // beside the bars adds nothing.
        QCOMPARE(shown.size(), 3);

        // Hovering over a bar: the name and the dates.
        QHelpEvent tip(QEvent::ToolTip, pointOf(0), view->viewport()->mapToGlobal(pointOf(0)));
        // Sending the event by hand avoids waiting for the hover delay.
        QApplication::sendEvent(view->viewport(), &tip);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Němcová Božena, 4.2.1820 – 21.1.1862"));
    }

    void timelineWithoutDates()
    {
        Fixture f;
        f.load({person(QStringLiteral("Bez Data"))});
        TimelineWindow w(f.table, f.navigation, nullptr, kToday);
        QVERIFY(w.layout().isEmpty());
        QVERIFY(w.infoText().startsWith(QStringLiteral("Žádná z nalezených osob")));
        w.resize(600, 300);
        w.view()->viewport()->grab(); // paints an empty axis without failing
        // A first row greater than the last stands for an empty range: no row was painted.
        QVERIFY(w.view()->lastPaintedRows().first > w.view()->lastPaintedRows().second);
    }

    void statisticsOfTheActiveDatabase()
    {
        Fixture f;
        f.load({person(QStringLiteral("A"),
                       {.birth = QStringLiteral("1.1.1890"),
                        .activity = QStringLiteral("malíř"),
                        .photo = QStringLiteral("a.jpg"),
                        .sex = QStringLiteral("zena")}),
                person(QStringLiteral("B"),
                       {.birth = QStringLiteral("1950"),
                        .death = QStringLiteral("2000"),
                        .activity = QStringLiteral("malíř, herec"),
                        .sex = QStringLiteral("muz")})});
        StatisticsWindow w(f.table, f.session.active(), f.env.dialogs);
        QCOMPARE(w.objectName(), QStringLiteral("FormStatistika"));
        QCOMPARE(w.statistics().persons, 2);
        QCOMPARE(w.charts().size(), 5);
        // Only person A has a photo, hence 1 of 2.
        QCOMPARE(w.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Databáze Česko a Slovensko: 2 osoby, z toho 1 s fotkou"));
        QCOMPARE(w.charts()[0]->chart()->title(), QStringLiteral("Osoby podle století narození"));
        QVERIFY(!w.picture().isNull());
    }

    void statisticsOfAnEmptyDatabase()
    {
        // No axis of zeros, no blank pies: the database is said to be empty.
        Fixture f;
        f.load({});
        StatisticsWindow w(f.table, f.session.active(), f.env.dialogs);
        QVERIFY(w.charts().isEmpty());
        auto* empty = w.findChild<QLabel*>(QStringLiteral("Label2"));
        // Leaves the test when the label is missing, before the pointer is used.
        QVERIFY(empty);
        QCOMPARE(empty->text(), QStringLiteral("Databáze je prázdná"));
        // With no charts there is no picture to save, so the button is off.
        QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("ComUlozit"))->isEnabled());
    }

    void statisticsSavedAsPng_data()
    {
        QTest::addColumn<QString>("typed"); // the chooser's answer, relative to the folder
        QTest::addColumn<bool>("existing"); // the .png file is there before
        QTest::addColumn<int>("answer");    // to the question about it, -1 none asked
        QTest::addColumn<QString>("written");
        QTest::newRow("png") << "graf.png" << false << -1 << "graf.png";
        QTest::newRow("suffix added") << "graf" << false << -1 << "graf.png";
        // The chooser answers "graf", so the clash with graf.png arises only once the suffix is
        // added, and a question of its own has to follow.
        QTest::newRow("suffix added, replace") << "graf" << true << int(MsgAnswer::Yes) << "graf.png";
        QTest::newRow("suffix added, keep") << "graf" << true << int(MsgAnswer::No) << "";
        QTest::newRow("cancelled") << "" << false << -1 << "";
    }
    void statisticsSavedAsPng()
    {
        QFETCH(QString, typed);
        QFETCH(bool, existing);
        QFETCH(int, answer);
        QFETCH(QString, written);
        Fixture f;
        f.load({person(QStringLiteral("A"), {.birth = QStringLiteral("1.1.1890")})});
        StatisticsWindow w(f.table, f.session.active(), f.env.dialogs);
        w.resize(900, 600);
        if (existing)
            f.env.writeFile(QStringLiteral("graf.png"), "old");
        // The answers are laid down before savePicture() runs: first the chooser's, then the one
        // to the question about replacing. A null text stands for a cancelled chooser.
        f.env.dialogs.planText(typed.isEmpty() ? QString() : f.env.path(typed));
        if (answer >= 0)
            f.env.dialogs.plan(MsgAnswer(answer));
        QCOMPARE(w.savePicture(), !written.isEmpty());
        // No dialog came up without a planned answer, and the next check shows that no planned
        // answer was left over. Together they pin down exactly which questions were asked.
        QCOMPARE(f.env.dialogs.unplanned, 0);
        QVERIFY(f.env.dialogs.planUsedUp());
        const RecordingDialogs::Request& chooser = f.env.dialogs.requests.first();
        QCOMPARE(chooser.kind, RecordingDialogs::Kind::SaveFile);
        QCOMPARE(chooser.defaultText, w.suggestedFileName());
        QVERIFY(chooser.filter.contains(QStringLiteral("*.png")));
        if (written.isEmpty()) {
            // When nothing is written, an existing file keeps its content "old". In the cancelled
            // row there is no file, and reading it is expected to give empty bytes.
            QCOMPARE(f.env.readFile(QStringLiteral("graf.png")), QByteArray(existing ? "old" : ""));
        } else {
            QImage saved;
            // Decoding the file proves that it is a complete PNG, also in the row where it
            // replaces "old".
            QVERIFY(saved.loadFromData(f.env.readFile(written), "PNG"));
            QCOMPARE(saved.size(), w.picture().size());
        }
        // No temporary file stays behind.
        QCOMPARE(QDir(f.env.folder()).entryList({QStringLiteral("*tmp*")}, QDir::Files | QDir::Hidden).size(), 0);
    }

    void statisticsOnAFullDisk()
    {
        Fixture f;
        f.load({person(QStringLiteral("A"))});
        StatisticsWindow w(f.table, f.session.active(), f.env.dialogs);
        // A folder that does not exist stands for any write that fails.
        f.env.dialogs.planText(f.env.path(QStringLiteral("není/graf.png")));
        // A failed write gives false, as a cancelled one does, but it also brings up one message
        // that names the file.
        QVERIFY(!w.savePicture());
        QCOMPARE(f.env.dialogs.messages().size(), 1);
        QVERIFY(f.env.dialogs.messages().first().contains(QStringLiteral("graf.png")));
    }
};

QTEST_MAIN(TestExtrasWindows)
#include "test_overviewwindows.moc"
