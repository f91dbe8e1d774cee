// The lifespan timeline without widgets: reading the dates of a life, what
// two lives say about a meeting, the bars and the axis of a result set, and
// the geometry that paints only the rows in view.
#include <QtTest>

#include "almanor/database/persontable.h"
#include "almanor/overview/lifespan.h"
#include "almanor/overview/timelinelayout.h"
#include "tests/support/person.h"

namespace {

// A fixed day stands in for the clock, because living persons end on it. With a moving day the
// "149 years" row would one day turn into an unknown death, and the ends of living bars would
// shift.
const CzechDate kToday{15, 6, 2024};

// Day numbers can be subtracted, so the expected lengths below are written as a difference, plus 1
// where both end days count.
qint64 day(int d, int m, int y)
{
    return CzechDate{d, m, y}.dayNumber();
}

// The dates passed here must be readable. A life without a span comes back as a default LifeSpan,
// and the comparison that follows would then run on that and not stop here.
LifeSpan spanOf(const QString& birth, const QString& death)
{
    const SpanReading r = lifeSpanOf(person(QStringLiteral("X"), {.birth = birth, .death = death}), kToday);
    return r.span.value_or(LifeSpan{});
}

// A table of persons at positions 1..n and a result list of the given positions.
struct Found {
    // Persons take positions from 1 in the order they are loaded, so the first one given to the
    // constructor is position 1.
    PersonTable table;
    // The braces make a list of one element, 0, not an empty list. Slot 0 is a filler, so entry
    // numbers count from 1.
    QList<int> results{0};
    explicit Found(const QList<PersonRecord>& persons) { table.load(persons); }
    TimelineLayout layout(const QList<int>& positions)
    {
        // The filler goes in front and is left out of the count passed on: layout({4, 1}) hands
        // over {0, 4, 1} with a count of 2, and entry 1 is position 4.
        results = QList<int>{0} + positions;
        return layoutTimeline(table, results, static_cast<int>(positions.size()), kToday);
    }
};

} // namespace

// The tests go the way the data goes: a text is read into a first and last day, two dates make a
// span, two spans make a meeting and its sentence, and a result list becomes bars that the
// geometry places, labels and finds under a point. Slots ending in _data fill the table of rows
// for the slot of the same name, which Qt Test runs once for each row.
class TestTimeline : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsDatesOfALife_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("kind"); // -1 none, 0 day, 1 year
        QTest::addColumn<qint64>("first");
        QTest::addColumn<qint64>("last");
        QTest::newRow("whole date") << "9.1.1890" << 0 << day(9, 1, 1890) << day(9, 1, 1890);
        QTest::newRow("blanks around") << "  23.3.1887 " << 0 << day(23, 3, 1887) << day(23, 3, 1887);
        // A year alone is kept as a range from its first to its last day, which is what later
        // separates sure days from possible ones.
        QTest::newRow("year alone") << "1564" << 1 << day(1, 1, 1564) << day(31, 12, 1564);
        QTest::newRow("short year") << "800" << 1 << day(1, 1, 800) << day(31, 12, 800);
        // For the rows of kind -1 the two zeros are fillers; the test returns before it compares
        // them.
        QTest::newRow("empty") << "" << -1 << qint64(0) << qint64(0);
        QTest::newRow("day and month only") << "28.3." << -1 << qint64(0) << qint64(0);
        QTest::newRow("impossible date") << "30.2.1900" << -1 << qint64(0) << qint64(0);
        QTest::newRow("words") << "asi 1850" << -1 << qint64(0) << qint64(0);
        QTest::newRow("year 0") << "0" << -1 << qint64(0) << qint64(0);
    }
    void readsDatesOfALife()
    {
        QFETCH(QString, text);
        QFETCH(int, kind);
        QFETCH(qint64, first);
        QFETCH(qint64, last);
        const auto d = readLifeDate(text);
        // QCOMPARE leaves the function when it fails, so past this line the presence of a date
        // agrees with the row.
        QCOMPARE(d.has_value(), kind >= 0);
        if (!d)
            return;
        QCOMPARE(int(d->kind), kind);
        QCOMPARE(d->first, first);
        QCOMPARE(d->last, last);
    }

    void spansAndTheirProblems_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("death");
        QTest::addColumn<int>("problem");
        QTest::addColumn<bool>("living");
        // True as soon as one of the two dates is a year alone, be it the birth or the death.
        QTest::addColumn<bool>("approximate");
        using P = SpanProblem;
        QTest::newRow("whole dates") << "9.1.1890"
                                     << "25.12.1938" << int(P::None) << false << false;
        QTest::newRow("living") << "5.10.1950"
                                << "" << int(P::None) << true << false;
        QTest::newRow("year of death") << "23.3.1887"
                                       << "1945" << int(P::None) << false << true;
        // A death of blanks counts as no death, so this person is living, while the year alone
        // still makes the span approximate.
        QTest::newRow("year of birth, living") << "1990"
                                               << " " << int(P::None) << true << true;
        QTest::newRow("no birth") << ""
                                  << "1.1.1900" << int(P::NoBirth) << false << false;
        // A death that is written but can't be read is a problem of its own. It must not pass for
        // an empty one, or this person would be shown as living.
        QTest::newRow("unreadable death") << "1.1.1900"
                                          << "asi 1950" << int(P::BadDeath) << false << false;
        QTest::newRow("death before birth") << "1.1.1900"
                                            << "1.1.1850" << int(P::DeathBeforeBirth) << false << false;
        // An empty death 150 years after the birth means an unknown death, not a life to this day.
        QTest::newRow("old without death") << "1564"
                                           << "" << int(P::NoDeath) << false << false;
        // The near side of the limit: from 1.1.1875 to 15.6.2024 are 149 full years, so the empty
        // death still means a living person.
        QTest::newRow("149 years") << "1.1.1875"
                                   << "" << int(P::None) << true << false;
        // A birth after today gives the same problem as a missing birth, and no span.
        QTest::newRow("born in the future") << "1.1.2030"
                                            << "" << int(P::NoBirth) << false << false;
    }
    void spansAndTheirProblems()
    {
        QFETCH(QString, birth);
        QFETCH(QString, death);
        QFETCH(int, problem);
        QFETCH(bool, living);
        QFETCH(bool, approximate);
        const SpanReading r = lifeSpanOf(person(QStringLiteral("X"), {.birth = birth, .death = death}), kToday);
        QCOMPARE(int(r.problem), problem);
        // A span is there exactly when there is no problem, so callers may test either one.
        QCOMPARE(r.span.has_value(), problem == int(SpanProblem::None));
        if (!r.span)
            return;
        QCOMPARE(r.span->living, living);
        QCOMPARE(r.span->approximate, approximate);
        // The order the meeting and the bars build on: the first possible day of birth, the last
        // one, then the end of life. For a birth known to the day the first two are equal.
        QVERIFY(r.span->bornFirst <= r.span->bornLast);
        QVERIFY(r.span->bornLast <= r.span->endLast);
        if (living)
            QCOMPARE(r.span->endLast, kToday.dayNumber());
    }

    void meetings_data()
    {
        QTest::addColumn<QString>("birthA");
        QTest::addColumn<QString>("deathA");
        QTest::addColumn<QString>("birthB");
        QTest::addColumn<QString>("deathB");
        QTest::addColumn<int>("verdict");
        // The days lived together whatever the unknown dates were; the next column holds the most
        // there can have been. They are equal when no unknown day touches the overlap.
        QTest::addColumn<qint64>("sure");
        QTest::addColumn<qint64>("possible");
        QTest::addColumn<qint64>("gap");
        using V = Meeting::Verdict;
        // The first life lies wholly within the second, 1887 to 1945, so the overlap is that whole
        // life. The 1 is added because the day of birth and the day of death both count.
        const qint64 capeks = day(25, 12, 1938) - day(9, 1, 1890) + 1;
        QTest::newRow("brothers") << "9.1.1890"
                                  << "25.12.1938"
                                  << "23.3.1887"
                                  << "26.4.1945" << int(V::Met) << capeks << capeks << qint64(0);
        // A birth on the other's day of death counts, as in the quiz.
        QTest::newRow("one day") << "1.1.1800"
                                 << "10.5.1850"
                                 << "10.5.1850"
                                 << "1.1.1900" << int(V::Met) << qint64(1) << qint64(1) << qint64(0);
        // One day later than the row above, and the verdict turns. The gap is the plain difference
        // of the two days, 11.5. less 10.5., so neighbouring days give 1 and not 0.
        QTest::newRow("next day") << "1.1.1800"
                                  << "10.5.1850"
                                  << "11.5.1850"
                                  << "1.1.1900" << int(V::Never) << qint64(0) << qint64(0) << qint64(1);
        QTest::newRow("centuries apart") << "1.1.1564"
                                         << "23.4.1616"
                                         << "28.8.1749"
                                         << "22.3.1832" << int(V::Never) << qint64(0) << qint64(0)
                                         << day(28, 8, 1749) - day(23, 4, 1616);
        // Born in 1850, the day not known; the other died on 10.5.1850.
        QTest::newRow("year alone: perhaps")
            << "1.1.1800"
            << "10.5.1850"
            << "1850"
            << "1.1.1900" << int(V::Perhaps) << qint64(0) << day(10, 5, 1850) - day(1, 1, 1850) + 1 << qint64(0);
        // The birth may fall anywhere in 1850, long before the other's death in 1880, so the
        // meeting is sure and just its length is open: counted from 31.12.1850 at the least, from
        // 1.1.1850 at the most, 364 days apart.
        QTest::newRow("year alone: surely") << "1.1.1800"
                                            << "10.5.1880"
                                            << "1850"
                                            << "1.1.1900" << int(V::Met) << day(10, 5, 1880) - day(31, 12, 1850) + 1
                                            << day(10, 5, 1880) - day(1, 1, 1850) + 1 << qint64(0);
        // Both spans end today, so the overlap runs from the later birth to kToday, both days
        // counted.
        QTest::newRow("both living") << "1.1.2000"
                                     << ""
                                     << "1.1.2010"
                                     << "" << int(V::Met) << kToday.dayNumber() - day(1, 1, 2010) + 1
                                     << kToday.dayNumber() - day(1, 1, 2010) + 1 << qint64(0);
    }
    void meetings()
    {
        QFETCH(QString, birthA);
        QFETCH(QString, deathA);
        QFETCH(QString, birthB);
        QFETCH(QString, deathB);
        QFETCH(int, verdict);
        QFETCH(qint64, sure);
        QFETCH(qint64, possible);
        QFETCH(qint64, gap);
        const LifeSpan a = spanOf(birthA, deathA);
        const LifeSpan b = spanOf(birthB, deathB);
        for (const Meeting& m : {meetingOf(a, b), meetingOf(b, a)}) { // the order of the two does not matter
            QCOMPARE(int(m.verdict), verdict);
            QCOMPARE(m.sureDays, sure);
            QCOMPARE(m.possibleDays, possible);
            QCOMPARE(m.gapDays, gap);
        }
    }

    void durationsInCzech_data()
    {
        QTest::addColumn<qint64>("days");
        QTest::addColumn<QString>("text");
        // Czech has three forms, for 1, for 2 to 4 and for 5 and more. The rows take one number
        // for each form, in days and again in years.
        QTest::newRow("1 day") << qint64(1) << "1 den";
        QTest::newRow("3 days") << qint64(3) << "3 dny";
        QTest::newRow("120 days") << qint64(120) << "120 dní";
        QTest::newRow("a year") << qint64(365) << "1 rok";
        // Three years with one leap day, 1096 days.
        QTest::newRow("3 years") << qint64(3 * 365 + 1) << "3 roky";
        // Years are cut, not rounded: this life is 48 years and 350 days long, close to 49, and
        // reads as 48.
        QTest::newRow("48 years") << day(25, 12, 1938) - day(9, 1, 1890) + 1 << "48 let";
    }
    void durationsInCzech()
    {
        QFETCH(qint64, days);
        QFETCH(QString, text);
        QCOMPARE(durationText(days), text);
    }

    void meetingSentences()
    {
        const QString a = QStringLiteral("Čapek Karel");
        const QString b = QStringLiteral("Čapek Josef");
        QCOMPARE(meetingText(a, spanOf("9.1.1890", "25.12.1938"), b, spanOf("23.3.1887", "26.4.1945")),
                 QStringLiteral("Čapek Karel a Čapek Josef se mohli setkat: žili současně 48 let (1890–1938)."));
        // The death is a year alone here, yet the sentence stays the same. The overlap ends with
        // the other death in 1938, so the open day in 1945 changes nothing.
        QCOMPARE(meetingText(a, spanOf("9.1.1890", "25.12.1938"), b, spanOf("23.3.1887", "1945")),
                 QStringLiteral("Čapek Karel a Čapek Josef se mohli setkat: žili současně 48 let (1890–1938)."));
        // The birth in 1900 does touch the overlap. From 31.12.1900 to 25.12.1938 are 37 full
        // years, from 1.1.1900 they are 38, so the sentence names both bounds.
        QCOMPARE(meetingText(a, spanOf("9.1.1890", "25.12.1938"), b, spanOf("1900", "1945")),
                 QStringLiteral("Čapek Karel a Čapek Josef se mohli setkat: žili současně nejméně 37 let, nejvýše "
                                "38 let (1900–1938)."));
        // From 23.4.1616 to 28.8.1749 are 133 full years; the gap is cut to whole years like the
        // durations.
        QCOMPARE(meetingText(a, spanOf("1.1.1564", "23.4.1616"), b, spanOf("28.8.1749", "22.3.1832")),
                 QStringLiteral("Čapek Karel a Čapek Josef se nemohli setkat: jejich životy dělí 133 let."));
        QVERIFY(meetingText(a, spanOf("1.1.1800", "10.5.1850"), b, spanOf("1850", "1.1.1900"))
                    .startsWith(QStringLiteral("Čapek Karel a Čapek Josef se možná mohli setkat")));
    }

    void barsOfAResultSet()
    {
        Found f(
            {person(QStringLiteral("Adam"), {.birth = QStringLiteral("1.1.1900"), .death = QStringLiteral("1.1.1950")}),
             person(QStringLiteral("Bedřich"), {.birth = QStringLiteral("1870"), .death = QStringLiteral("2.2.1925")}),
             person(QStringLiteral("Cyril"), {.death = QStringLiteral("1.1.1950")}),
             person(QStringLiteral(" Dana "), {.birth = QStringLiteral("3.3.1961")}),
             person(QStringLiteral("Emil"),
                    {.birth = QStringLiteral("1.1.1900"), .death = QStringLiteral("3.3.1905")})});
        // The result list in its own order, with one position outside the table.
        const TimelineLayout l = f.layout({4, 1, 3, 9, 2, 5});
        QStringList names;
        QList<int> entries;
        for (const TimelineBar& bar : l.bars) {
            names << bar.name;
            entries << bar.entry;
        }
        // By birth; equal births keep the order of the result list.
        QCOMPARE(names, (QStringList{"Bedřich", "Adam", "Emil", "Dana"}));
        // Entries are places in the result list, not positions in the table: Bedřich is position 2
        // but stands fifth in the list, Dana is position 4 and stands first.
        QCOMPARE(entries, (QList<int>{5, 2, 6, 1}));
        QCOMPARE(l.missing, (QList<int>{3, 4})); // Cyril without birth, position 9 not in the table
        // The way back from an entry to its row. Dana, entry 1, is in the last row, 3; an entry
        // without a bar gives -1.
        QCOMPARE(l.rowOfEntry(1), 3);
        QCOMPARE(l.rowOfEntry(3), -1);
        // The axis: whole decades around all bars, the living to today.
        QCOMPARE(l.firstYear, 1870);
        // Dana's bar ends in 2024, which the axis rounds up to the next decade.
        QCOMPARE(l.lastYear, 2030);
        const TimelineBar& dana = l.bars[3];
        QVERIFY(dana.span.living);
        // The end of a bar is the start of the day after the last one, so that the last day is
        // covered too. Fractions of a year are compared with a small tolerance.
        QVERIFY(qAbs(dana.end - yearPosition(kToday.dayNumber() + 1)) < 1e-9);
        QVERIFY(l.bars[0].span.approximate);
        QVERIFY(!l.bars[1].span.approximate);
        // A birth known by its year starts the bar on 1 January, the earliest day it can have
        // been.
        QCOMPARE(l.bars[0].start, 1870.0);
        // The name was loaded with blanks around it and is shown without them.
        QCOMPARE(barTip(dana), QStringLiteral("Dana, nar. 3.3.1961, žije"));
        QCOMPARE(barTip(l.bars[1]), QStringLiteral("Adam, 1.1.1900 – 1.1.1950"));
    }

    void emptyResultSet()
    {
        Found f({person(QStringLiteral("Cyril"))});
        const TimelineLayout l = f.layout({1});
        QVERIFY(l.isEmpty());
        // An entry that can't be drawn is reported here rather than dropped in silence.
        QCOMPARE(l.missing, QList<int>{1});
        QCOMPARE(l.firstYear, 0);
        // A result list shorter than its count: only the entries it has.
        QVERIFY(layoutTimeline(f.table, QList<int>{0}, 5, kToday).isEmpty());
    }

    void axisSteps_data()
    {
        QTest::addColumn<double>("pixelsPerYear");
        QTest::addColumn<int>("step");
        // The expected steps keep the marks about 60 to 80 pixels apart: 30 pixels a year need a
        // step of 2, 2.5 pixels a step of 25 (62.5). In the last row even 1000 years take 10
        // pixels, and 1000 is still the answer.
        QTest::newRow("close") << 80.0 << 1;
        QTest::newRow("30 px") << 30.0 << 2;
        QTest::newRow("6 px") << 6.0 << 10;
        QTest::newRow("2.5 px") << 2.5 << 25;
        QTest::newRow("far") << 0.3 << 200;
        QTest::newRow("farthest") << 0.01 << 1000;
    }
    void axisSteps()
    {
        QFETCH(double, pixelsPerYear);
        QFETCH(int, step);
        QCOMPARE(axisStep(pixelsPerYear), step);
    }

    // 2 000 persons: a window of the content shows a handful of rows, and
    // only those are painted.
    void geometryOfManyRows()
    {
        TimelineGeometry g;
        g.firstYear = 1500;
        g.lastYear = 2030;
        g.pixelsPerYear = 2;
        g.rowHeight = 20;
        QCOMPARE(g.contentHeight(2000), 40000);
        // Both ends of the pair are rows to paint: pixels 0 to 399 at 20 a row touch rows 0 to 19.
        QCOMPARE(g.visibleRows(0, 400, 2000), std::make_pair(0, 19));
        // A window that starts inside a row touches one row more: pixel 30010 is in row 1500 and
        // the last one, 30409, in row 1520.
        QCOMPARE(g.visibleRows(30010, 400, 2000), std::make_pair(1500, 1520));
        // The window reaches past the content, so the last row is held at 1999.
        QCOMPARE(g.visibleRows(39990, 400, 2000), std::make_pair(1999, 1999));
        // No rows give a first greater than the last, so a loop from first to last does not run.
        QVERIFY(g.visibleRows(0, 400, 0).first > g.visibleRows(0, 400, 0).second);
        QCOMPARE(g.rowAt(39999, 2000), 1999);
        // Pixel 40000 is the first one below the last row, and -1 lies above the first; neither
        // may be taken for a row.
        QCOMPARE(g.rowAt(40000, 2000), -1);
        QCOMPARE(g.rowAt(-1, 2000), -1);
        QCOMPARE(g.xOf(1500), double(g.margin));
        QCOMPARE(g.yearAt(g.xOf(1848.5)), 1848.5);
        // 530 years at 2 pixels make 1060, with a margin on each side.
        QCOMPARE(g.contentWidth(), 2 * g.margin + 1060);
        // The reverse of the width: 24 pixels go to the margins, and the 1060 left over 530 years
        // give 2 pixels a year.
        QCOMPARE(TimelineGeometry::fitting(1500, 2030, 1060 + 24), 2.0);
    }

    void labelsOfBars_data()
    {
        // A plot 400 pixels wide, a name 100 pixels long, a padding of 4.
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        // The room inside is the bar less the padding at both ends: 280 - 8 = 272, enough for 100.
        QTest::newRow("inside a long bar") << 20.0 << 300.0 << 24 << 272;
        // Inside there are 32 pixels, too few, so the name goes behind the bar: from 60 + 4 up to
        // 400 - 4, which is 332 wide.
        QTest::newRow("after a short bar") << 20.0 << 60.0 << 64 << 332;
        // Neither the bar (42) nor the room behind it (12) is enough. In front, the name ends 4
        // pixels before the bar, so x is 330 - 4 - 100 = 226.
        QTest::newRow("before a short bar at the right edge") << 330.0 << 380.0 << 226 << 100;
        // The part of a bar in view counts: this one is cut at 0, and the name starts at 4, not at
        // -46.
        QTest::newRow("bar begun left of the plot") << -50.0 << 250.0 << 4 << 242;
        QTest::newRow("bar running past the plot") << 200.0 << 900.0 << 204 << 192;
        QTest::newRow("a short bar in the middle") << 70.0 << 140.0 << 144 << 252;
    }

    void labelsOfBars()
    {
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(int, x);
        QFETCH(int, width);
        // The arguments are the ends of the bar, the length of the name and the width of the plot.
        // In the last check below, a name of 350 finds 92 pixels inside, 92 in front and 192
        // behind, and takes the 192.
        const LabelPlace place = barLabelPlace(left, right, 100, 400);
        QCOMPARE(place, (LabelPlace{x, width}));
        // Never outside the plot.
        QVERIFY(place.x >= 0);
        QVERIFY(place.x + place.width <= 400);
        // A name too long for any room takes the largest, shortened.
        QCOMPARE(barLabelPlace(100, 200, 350, 400), (LabelPlace{204, 192}));
    }

    void barUnderAPoint()
    {
        Found f(
            {person(QStringLiteral("Adam"), {.birth = QStringLiteral("1.1.1900"), .death = QStringLiteral("1.1.1950")}),
             person(QStringLiteral("Bára"),
                    {.birth = QStringLiteral("1.1.1920"), .death = QStringLiteral("1.1.1930")})});
        const TimelineLayout l = f.layout({1, 2});
        TimelineGeometry g;
        // The geometry must take its years from the layout, or the bars would be looked for on
        // another axis than their own.
        g.firstYear = l.firstYear;
        g.lastYear = l.lastYear;
        g.pixelsPerYear = 10;
        const int y0 = 5, y1 = g.rowHeight + 5;
        // 1925 lies in both lives, so the height alone decides: 5 pixels into row 0 is Adam, 5
        // into row 1 is Bára.
        QCOMPARE(barAt(l, g, int(g.xOf(1925)), y0), 0);
        QCOMPARE(barAt(l, g, int(g.xOf(1925)), y1), 1);
        QCOMPARE(barAt(l, g, int(g.xOf(1940)), y1), -1);    // beside Bára's bar, in her row
        QCOMPARE(barAt(l, g, int(g.xOf(1930)) + 2, y1), 1); // within the slack
        // Below the two rows there is no bar, whatever the year.
        QCOMPARE(barAt(l, g, int(g.xOf(1925)), 3 * g.rowHeight), -1);
    }

    void pickingTwoBars()
    {
        // The list holds at most two bars, the latest pick last. pickBar returns the new list, so
        // its result has to be assigned.
        QList<int> picked;
        picked = pickBar(picked, 4);
        QCOMPARE(picked, QList<int>{4});
        picked = pickBar(picked, 7);
        QCOMPARE(picked, (QList<int>{4, 7}));
        picked = pickBar(picked, 2); // the older pick goes
        QCOMPARE(picked, (QList<int>{7, 2}));
        picked = pickBar(picked, 7); // picked again: last now
        QCOMPARE(picked, (QList<int>{2, 7}));
    }
};

// A main without a GUI application is enough, as the functions tested make no widgets. The moc
// file is included below because the class with Q_OBJECT is defined in this source file and not in
// a header.
QTEST_GUILESS_MAIN(TestTimeline)
#include "test_timeline.moc"
