// The rules of the three games: day numbers, correct answers, the draws and
// their bounds, and the states of the buttons through a game.
#include <QtTest>

#include "hra/quizrules.h"
#include "tests/hra/quiztestdata.h"

// The data tables of QTest hold their values by metatype, so a column of persons needs the type
// declared. The macro specializes a template of Qt and has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<PersonRecord>)

namespace {

// Draws both persons of a question with the first and second random numbers given.
QuizQuestion drawWith(const QList<PersonRecord>& table, int game, double r1, double r2, bool withPhotos = false)
{
    // Each draw takes one number from the script, so r1 decides the first person and r2 the second
    // among those still suitable.
    ScriptedRandom random({r1, r2});
    QuizDraws draws(table, random, kToday, withPhotos);
    QuizQuestion q;
    // The second draw depends on what the first put into q and is skipped if that one failed. A
    // failure stops the whole program, because callers use the question without checking it.
    if (!draws.drawFirst(game, q) || !draws.drawSecond(q))
        qFatal("the draw failed: %s", qPrintable(draws.failure()));
    return q;
}

} // namespace

// Most tests build a small table of persons, let QuizDraws fill a QuizQuestion and check the
// positions drawn, counted from 1, or what correctAnswer makes of them. Scripted numbers are used
// where one exact draw matters, ClockRandom with many rounds where the whole set of possible
// persons does. QuizFlow, which holds the phase and the score, is tested apart from the draws at
// the end.
class TestQuizGame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dayNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("expected"); // -1: not a date
        // Day 0 is 1 January of the year 100. The expected values further down are differences
        // from that day, so they hold whatever day CzechDate itself counts from.
        QTest::newRow("origin") << "01.01.0100" << qint64(0);
        QTest::newRow("next day") << "02.01.0100" << qint64(1);
        // The year 100 is divisible by 100 but not by 400, so it has no leap day and the next year
        // begins after 365 days.
        QTest::newRow("a year later") << "01.01.0101" << qint64(365);
        QTest::newRow("d.m.yyyy") << "14.3.1879"
                                  << CzechDate{14, 3, 1879}.dayNumber() - CzechDate{1, 1, 100}.dayNumber();
        QTest::newRow("leap day") << "29.2.2000"
                                  << CzechDate{29, 2, 2000}.dayNumber() - CzechDate{1, 1, 100}.dayNumber();
        QTest::newRow("shortest") << "1.1.1900" << CzechDate{1, 1, 1900}.dayNumber() - CzechDate{1, 1, 100}.dayNumber();
        // The text must have 8 to 10 characters: "1.1.1900" has 8 and is read, "1.1.100" has 7 and
        // "01.01.19000" has 11, and both are refused.
        QTest::newRow("7 characters") << "1.1.100" << qint64(-1);
        QTest::newRow("year alone") << "1856" << qint64(-1);
        QTest::newRow("11 characters") << "01.01.19000" << qint64(-1);
        QTest::newRow("no leap day 1900") << "29.2.1900" << qint64(-1);
        QTest::newRow("month 13") << "1.13.1900" << qint64(-1);
        // Eight characters pass the limit of length, so here it is the reading of the numbers that
        // must fail.
        QTest::newRow("letters") << "abcdefgh" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
    }
    void dayNumbers()
    {
        QFETCH(QString, text);
        QFETCH(qint64, expected);
        const auto day = dayNumberOf(text);
        if (expected < 0)
            QVERIFY(!day);
        else
            QCOMPARE(day.value_or(-1), expected);
    }

    // Game 1 with both orders of drawing: the answer must not depend on it.
    void game1Answer_data()
    {
        QTest::addColumn<QList<PersonRecord>>("table");
        QTest::addColumn<QString>("expected");
        QTest::newRow("both living") << QList{quizPerson("A", "1.1.1950"), quizPerson("B", "2.2.1990")} << "ANO";
        // The bounds are inclusive: a birth on 1.5.1904, the day the other one died, still counts
        // as a meeting, while a birth on 2.5.1904 in the next row doesn't.
        QTest::newRow("born on the other's day of death")
            << QList{quizPerson("A", "1.1.1841", "1.5.1904"), quizPerson("B", "1.5.1904", "1.1.1980")} << "ANO";
        QTest::newRow("born a day after the other's death")
            << QList{quizPerson("A", "1.1.1841", "1.5.1904"), quizPerson("B", "2.5.1904", "1.1.1980")} << "NE";
        QTest::newRow("overlapping lifetimes")
            << QList{quizPerson("A", "27.1.1756", "5.12.1791"), quizPerson("B", "17.12.1770", "26.3.1827")} << "ANO";
        QTest::newRow("one inside the other")
            << QList{quizPerson("A", "1.1.1800", "1.1.1900"), quizPerson("B", "1.1.1850", "1.1.1860")} << "ANO";
        QTest::newRow("far apart") << QList{quizPerson("A", "1.1.1500", "1.1.1550"), quizPerson("B", "1.1.1900")}
                                   << "NE";
        QTest::newRow("living and long dead")
            << QList{quizPerson("A", "3.3.1955"), quizPerson("B", "5.5.1841", "1.5.1904")} << "NE";
    }
    void game1Answer()
    {
        QFETCH(QList<PersonRecord>, table);
        QFETCH(QString, expected);
        // With two suitable persons 0.0 gives index 0 and 0.9 * 2 = 1.8 gives index 1. One
        // candidate is then left for the second draw, so 0.0 always finds it.
        const QuizQuestion ab = drawWith(table, 1, 0.0, 0.0); // first 1, second 2
        const QuizQuestion ba = drawWith(table, 1, 0.9, 0.0); // first 2, second 1
        QCOMPARE(ab.first, 1);
        QCOMPARE(ba.first, 2);
        QCOMPARE(correctAnswer(ab), expected);
        QCOMPARE(correctAnswer(ba), expected);
    }

    // Game 1 never takes a person whose dates cannot be read.
    void game1SkipsUnreadableDates()
    {
        // The suitable persons stand at positions 2, 5 and 8. A full date of birth isn't enough:
        // the fourth person is left out because the death is only a year.
        const QList<PersonRecord> table{
            quizPerson("year alone", "1856", "1920"),
            quizPerson("good 1", "1.1.1900", "1.1.1950"),
            quizPerson("no birth", ""),
            quizPerson("dead, death a year", "1.1.1900", "1950"),
            quizPerson("good 2", "2.2.1960"),
            quizPerson("too long", "01.01.19000"),
            quizPerson("bad day", "31.4.1900"),
            quizPerson("good 3", "3.3.1800", "4.4.1870"),
        };
        ClockRandom random(7);
        QSet<int> seen;
        // 300 rounds make it practically certain that every suitable person turns up, so comparing
        // the whole set shows both that no bad date gets in and that no good one is lost.
        for (int i = 0; i < 300; ++i) {
            QuizDraws draws(table, random, kToday, false);
            QuizQuestion q;
            QVERIFY(draws.drawFirst(1, q) && draws.drawSecond(q));
            QVERIFY(q.first != q.second);
            seen << q.first << q.second;
        }
        QCOMPARE(seen, (QSet<int>{2, 5, 8}));
    }

    void game2Answer_data()
    {
        QTest::addColumn<qint64>("firstAge");
        QTest::addColumn<qint64>("secondAge");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first older") << qint64(20000) << qint64(19000) << "ANO";
        QTest::newRow("first younger") << qint64(19000) << qint64(20000) << "NE";
        QTest::newRow("a day older") << qint64(15001) << qint64(15000) << "ANO";
        // The limit is inclusive: 17000 - 10000 = 7000 days is still a valid pair. One day more is
        // refused, as the tests below show.
        QTest::newRow("7000 days younger") << qint64(10000) << qint64(17000) << "NE";
    }
    void game2Answer()
    {
        QFETCH(qint64, firstAge);
        QFETCH(qint64, secondAge);
        QFETCH(QString, expected);
        // livingAged counts the birth date back from kToday, the same day the draws use, so the
        // ages in the question must come out exactly as given.
        const QList<PersonRecord> table{livingAged("A", firstAge), livingAged("B", secondAge)};
        const QuizQuestion q = drawWith(table, 2, 0.0, 0.0);
        QCOMPARE(q.first, 1);
        QCOMPARE(q.firstAge, firstAge);
        QCOMPARE(q.secondAge, secondAge);
        QCOMPARE(correctAnswer(q), expected);
        // Here the order of drawing matters, unlike in game 1: with 0.9 the other person comes
        // first and the answer turns round.
        QCOMPARE(correctAnswer(drawWith(table, 2, 0.9, 0.0)), expected == "ANO" ? "NE" : "ANO");
    }

    // Only living persons with a full birth date; never the same age, never
    // more than 7000 days apart.
    void game2Pairs()
    {
        // The ages sit on the edges of the rule. a and b are equally old and can't meet each
        // other, but both pair with c (6000 days). d is 7001 days from a and b and so has only c,
        // at 1001 days.
        QList<PersonRecord> table{
            livingAged("a", 20000),
            livingAged("b", 20000),
            livingAged("c", 26000),
            livingAged("d", 27001),
            quizPerson("dead", "1.1.1950", "1.1.2000"),
            quizPerson("year", "1950"),
            livingAged("e", 12999),
        };
        ClockRandom random(11);
        QSet<int> seen;
        for (int i = 0; i < 500; ++i) {
            QuizDraws draws(table, random, kToday, false);
            QuizQuestion q;
            QVERIFY(draws.drawFirst(2, q) && draws.drawSecond(q));
            const qint64 difference = qAbs(q.firstAge - q.secondAge);
            QVERIFY2(difference >= 1 && difference <= 7000, qPrintable(QString::number(difference)));
            // Equal ages would count as ANO here, but the check above has already ruled them out.
            QCOMPARE(correctAnswer(q), q.firstAge >= q.secondAge ? QStringLiteral("ANO") : QStringLiteral("NE"));
            seen << q.first << q.second;
        }
        // a, b, c and d pair up; e (7001 days from a and b) has no partner.
        QCOMPARE(seen, (QSet<int>{1, 2, 3, 4}));
    }

    // Game 3: equal sex (case ignored), the name shown is the pictured
    // person's own exactly when that person's position is even.
    void game3Pairs()
    {
        // Men with a photo stand at 1, 3 and 6, women at 2 and 5. "MUZ" and "Zena" are written
        // differently on purpose, so a comparison by case would leave persons without a partner.
        const QList<PersonRecord> table{
            quizPerson("m1", "1.1.1900", {}, "m1.jpg", "muz"),  quizPerson("z1", "1.1.1900", {}, "z1.jpg", "zena"),
            quizPerson("m2", "1.1.1900", {}, "m2.jpg", "MUZ"),  quizPerson("m3", "1.1.1900", {}, {}, "muz"),
            quizPerson("z2", "1.1.1900", {}, "z2.jpg", "Zena"), quizPerson("m4", "1.1.1900", {}, "m4.jpg", "muz"),
        };
        ClockRandom random(5);
        QSet<int> seen;
        for (int i = 0; i < 400; ++i) {
            QuizDraws draws(table, random, kToday, false); // Obrazek off: game 3 still needs photos
            QuizQuestion q;
            QVERIFY(draws.drawFirst(3, q) && draws.drawSecond(q));
            QVERIFY(q.first != q.second);
            QCOMPARE(q.firstPerson.Sex.toLower(), q.secondPerson.Sex.toLower());
            // The second person is the one pictured. At position 3 the mismatch is 1, the first
            // person's name is offered and the answer is NE; at position 6 it is 0, the own name
            // is offered and the answer is ANO.
            QCOMPARE(q.mismatch, q.second % 2);
            QCOMPARE(correctAnswer(q), q.second % 2 == 0 ? QStringLiteral("ANO") : QStringLiteral("NE"));
            QCOMPARE(q.offered().Name, q.mismatch ? q.firstPerson.Name : q.secondPerson.Name);
            seen << q.first << q.second;
        }
        QVERIFY(!seen.contains(4)); // no photo
        QCOMPARE(seen.size(), 5);
    }

    // With Obrazek games 1 and 2 take only persons with a photo; without it anybody.
    void photoRule_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("withPhotos");
        QTest::addColumn<QSet<int>>("expected");
        QTest::newRow("game 1 with photos") << 1 << true << QSet<int>{2, 4};
        QTest::newRow("game 1 without") << 1 << false << QSet<int>{1, 2, 3, 4};
        QTest::newRow("game 2 with photos") << 2 << true << QSet<int>{2, 4};
        QTest::newRow("game 2 without") << 2 << false << QSet<int>{1, 2, 3, 4};
    }
    void photoRule()
    {
        QFETCH(int, game);
        QFETCH(bool, withPhotos);
        QFETCH(QSet<int>, expected);
        // Blanks around a file name don't matter, but a name of blanks alone counts as no photo,
        // so only 2 and 4 have one. All are living and at most 3000 days apart, so nothing but the
        // photo can exclude a pair in games 1 and 2.
        const QList<PersonRecord> table{livingAged("a", 20000), livingAged("b", 21000, " b.jpg "),
                                        livingAged("c", 22000, "   "), livingAged("d", 23000, "d.jpg")};
        ClockRandom random(3);
        QSet<int> seen;
        for (int i = 0; i < 200; ++i) {
            QuizDraws draws(table, random, kToday, withPhotos);
            QuizQuestion q;
            QVERIFY(draws.drawFirst(game, q) && draws.drawSecond(q));
            seen << q.first << q.second;
        }
        QCOMPARE(seen, expected);
    }

    // A draw takes the suitable persons in table order, r picking among them
    // as it would pick among all positions.
    void drawMapsRandomNumberOntoSuitablePersons_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("position");
        // The suitable positions are 2, 4 and 5, and the index is the whole part of r * 3. 0.34
        // gives 1.02 and 0.66 gives 1.98, both index 1 and position 4; 0.67 gives 2.01, index 2
        // and position 5.
        QTest::newRow("0") << 0.0 << 2;
        QTest::newRow("0.34") << 0.34 << 4;
        QTest::newRow("0.66") << 0.66 << 4;
        QTest::newRow("0.67") << 0.67 << 5;
        QTest::newRow("just below 1") << 0.9999999 << 5;
    }
    void drawMapsRandomNumberOntoSuitablePersons()
    {
        QFETCH(double, r);
        QFETCH(int, position);
        const QList<PersonRecord> table{quizPerson("a", "1.1.1900"), quizPerson("b", "1.1.1900", {}, "b.jpg"),
                                        quizPerson("c", "1.1.1900"), quizPerson("d", "1.1.1900", {}, "d.jpg"),
                                        quizPerson("e", "1.1.1900", {}, "e.jpg")};
        ScriptedRandom random({r});
        QuizDraws draws(table, random, kToday, true);
        QuizQuestion q;
        QVERIFY(draws.drawFirst(1, q));
        QCOMPARE(q.first, position);
        // One number is enough although two of the five persons are unsuitable: they are left out
        // beforehand, not drawn and thrown away.
        QCOMPARE(random.used(), 1);
    }

    // Every suitable person comes equally often, as repeated drawing gives.
    void drawIsUniform()
    {
        QList<PersonRecord> table;
        // Only odd i get a full date, and positions are one higher than i, so 2, 4, 6, 8 and 10
        // are suitable.
        for (int i = 0; i < 10; ++i)
            table << quizPerson(QString::number(i), i % 2 ? "1.1.1900" : "1900", {}, "x.jpg");
        ClockRandom random(99);
        QMap<int, int> counts;
        const int rounds = 5000;
        for (int i = 0; i < rounds; ++i) {
            QuizDraws draws(table, random, kToday, true);
            QuizQuestion q;
            QVERIFY(draws.drawFirst(1, q));
            ++counts[q.first];
        }
        // QMap gives its keys in ascending order, so they can be compared with a sorted list
        // directly.
        QCOMPARE(counts.keys(), (QList<int>{2, 4, 6, 8, 10}));
        // Each of the five is expected 1000 times and may be less than 200 off. The usual spread
        // is about 28, so chance alone hardly fails this, while a clear preference does.
        for (int c : counts)
            QVERIFY2(qAbs(c - rounds / 5) < rounds / 5 / 5, qPrintable(QString::number(c)));
    }

    // Too few suitable persons: the draw ends at once with a Czech message.
    void tooFewSuitablePersons_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<bool>("withPhotos");
        QTest::addColumn<QList<PersonRecord>>("table");
        QTest::addColumn<QString>("words"); // part of the message
        // Each row leaves the table short of one condition, and the words expected belong to that
        // condition, so the message has to name the real reason and not just any failure.
        QTest::newRow("empty table, game 1") << 1 << false << QList<PersonRecord>{} << "Mohli se setkat?";
        QTest::newRow("empty table, game 2") << 2 << false << QList<PersonRecord>{} << "Jak je znáš?";
        QTest::newRow("empty table, game 3") << 3 << false << QList<PersonRecord>{} << "Poznáš je?";
        QTest::newRow("one person") << 1 << false << QList{quizPerson("a", "1.1.1900")} << "aspoň dvě osoby";
        QTest::newRow("one person with a photo")
            << 1 << true << QList{quizPerson("a", "1.1.1900", {}, "a.jpg"), quizPerson("b", "1.1.1900")}
            << "s fotografií";
        QTest::newRow("only dates that cannot be read")
            << 1 << false << QList{quizPerson("a", "1900"), quizPerson("b", "x.y.z.1900")} << "úplným datem";
        // 17001 - 10000 = 7001 days, one more than allowed; the next row fails at the other end,
        // with a difference of 0.
        QTest::newRow("ages too far apart")
            << 2 << false << QList{livingAged("a", 10000), livingAged("b", 17001)} << "1 až 7000 dní";
        QTest::newRow("the same age") << 2 << false << QList{livingAged("a", 10000), livingAged("b", 10000)}
                                      << "1 až 7000 dní";
        QTest::newRow("only one living") << 2 << false
                                         << QList{livingAged("a", 10000), quizPerson("b", "1.1.1990", "1.1.2020")}
                                         << "žijící";
        QTest::newRow("man and woman") << 3 << true
                                       << QList{quizPerson("a", "1.1.1900", {}, "a.jpg", "muz"),
                                                quizPerson("b", "1.1.1900", {}, "b.jpg", "zena")}
                                       << "stejného pohlaví";
        // The switch for photos is off, yet game 3 needs them, so the second man doesn't count and
        // no pair is left.
        QTest::newRow("two men, one photo")
            << 3 << false << QList{quizPerson("a", "1.1.1900", {}, "a.jpg"), quizPerson("b", "1.1.1900")}
            << "fotografie";
    }
    void tooFewSuitablePersons()
    {
        QFETCH(int, game);
        QFETCH(bool, withPhotos);
        QFETCH(QList<PersonRecord>, table);
        QFETCH(QString, words);
        ScriptedRandom random;
        QuizDraws draws(table, random, kToday, withPhotos);
        QuizQuestion q;
        // The draw has to fail before there is a question to show, so an empty callback is passed.
        QVERIFY(!draws.drawShown(game, q, {}));
        QVERIFY2(draws.failure().contains(words), qPrintable(draws.failure()));
        QVERIFY(draws.failure().contains(QStringLiteral("nelze hrát")));
    }

    // Photos that cannot be loaded: the pictured person is drawn again; a
    // failing first photo (games 1, 2) draws the first person again.
    void failedPhotosAreDrawnAgain_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<QSet<int>>("broken");
        QTest::addColumn<bool>("possible");
        // In game 3 only the second person's photo is loaded, so one good photo is enough: with 1,
        // 2 and 3 broken, 4 is pictured and any other can lend the name. Game 1 shows both and
        // needs two good ones, so with three broken no pair is left.
        QTest::newRow("game 3, one broken") << 3 << QSet<int>{2} << true;
        QTest::newRow("game 3, all but one broken") << 3 << QSet<int>{1, 2, 3} << true;
        QTest::newRow("game 3, all broken") << 3 << QSet<int>{1, 2, 3, 4} << false;
        QTest::newRow("game 1, two broken") << 1 << QSet<int>{1, 3} << true;
        QTest::newRow("game 1, three broken") << 1 << QSet<int>{1, 2, 3} << false;
    }
    void failedPhotosAreDrawnAgain()
    {
        QFETCH(int, game);
        QFETCH(QSet<int>, broken);
        QFETCH(bool, possible);
        QList<PersonRecord> table;
        for (int i = 1; i <= 4; ++i)
            table << quizPerson(QString::number(i), "1.1.1900", {}, QStringLiteral("%1.jpg").arg(i));
        ClockRandom random(1);
        for (int round = 0; round < 50; ++round) {
            QuizDraws draws(table, random, kToday, true);
            QuizQuestion q;
            int shows = 0;
            // The callback stands in for the window that loads the photos. It reports the first
            // broken photo it meets, and the draw decides from that which person to replace; on
            // None the question stands.
            const bool drawn = draws.drawShown(game, q, [&](const QuizQuestion& shown) {
                ++shows;
                if (game != 3 && broken.contains(shown.first))
                    return PhotoFailure::First;
                return broken.contains(shown.second) ? PhotoFailure::Second : PhotoFailure::None;
            });
            QCOMPARE(drawn, possible);
            // At most four photos can fail, so five calls suffice only if a person whose photo
            // failed isn't tried over and over.
            QVERIFY(shows <= 5);
            if (drawn) {
                QVERIFY(!broken.contains(q.second));
                if (game != 3)
                    QVERIFY(!broken.contains(q.first));
            } else {
                QVERIFY(!draws.failure().isEmpty());
            }
        }
    }

    // The draw gives up after a bounded number of photos that fail to load.
    void photoFailuresAreBounded()
    {
        // The table is large so that the limit on failures ends the draw and not a lack of
        // persons. The message then points to the folder Pictures instead of naming a missing
        // pair.
        QList<PersonRecord> table;
        for (int i = 1; i <= 500; ++i)
            table << quizPerson(QString::number(i), "1.1.1900", {}, QStringLiteral("%1.jpg").arg(i));
        ClockRandom random(2);
        QuizDraws draws(table, random, kToday, true);
        QuizQuestion q;
        int shows = 0;
        QVERIFY(!draws.drawShown(3, q, [&](const QuizQuestion&) {
            ++shows;
            return PhotoFailure::Second;
        }));
        QCOMPARE(shows, QuizDraws::kMaxPhotoFailures);
        QVERIFY(draws.failure().contains(QStringLiteral("Pictures")));
    }

    void datesLine_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("death");
        QTest::addColumn<QString>("expected");
        QTest::newRow("living") << "3.3.1955"
                                << ""
                                << "Narozen : 3.3.1955";
        QTest::newRow("dead") << "7.11.1867"
                              << "4.7.1934"
                              << "Narozen : 7.11.1867   Úmrtí : 4.7.1934";
        // A death of blanks alone counts as none, so the line ends after the birth. Otherwise the
        // texts are taken over untrimmed, as the next row shows: its leading and trailing blanks
        // stay.
        QTest::newRow("death of blanks") << "1900"
                                         << "  "
                                         << "Narozen : 1900";
        QTest::newRow("as stored") << " 1.1.1900"
                                   << "2.2.1950 "
                                   << "Narozen :  1.1.1900   Úmrtí : 2.2.1950 ";
    }
    void datesLine()
    {
        QFETCH(QString, birth);
        QFETCH(QString, death);
        QFETCH(QString, expected);
        // The scope operator is needed because the test method has the same name and would hide
        // the function under test.
        QCOMPARE(::datesLine(quizPerson("x", birth, death)), expected);
    }

    void titles()
    {
        // The title of game 1 has a blank before the question mark and its menu caption has none,
        // so the two texts can't be swapped for each other.
        QCOMPARE(QuizRules::of(1).title(), QStringLiteral("Mohli se setkat ?"));
        QCOMPARE(QuizRules::of(2).title(), QStringLiteral("Jak je znáš?"));
        QCOMPARE(QuizRules::of(3).title(), QStringLiteral("Poznáš je?"));
        QCOMPARE(QuizRules::of(1).menuCaption(), QStringLiteral("Mohli se setkat?"));
    }

    // The buttons through a game: Ready, Asking, Answered and back.
    void buttonStates()
    {
        struct Expect {
            QuizPhase phase;
            QString caption;
            bool start, answers, newGame, result;
        };
        // A failed comparison returns from this lambda only; the test is marked as failed but goes
        // on with the next step.
        auto check = [](const QuizFlow& f, const Expect& e) {
            QCOMPARE(f.state(), e.phase);
            QCOMPARE(f.startCaption(), e.caption);
            QCOMPARE(f.startEnabled(), e.start);
            QCOMPARE(f.answersEnabled(), e.answers);
            QCOMPARE(f.newGameEnabled(), e.newGame);
            QCOMPARE(f.resultShown(), e.result);
        };
        const Expect ready{QuizPhase::Ready, "&Start", true, false, false, false};
        const Expect asking{QuizPhase::Asking, "&Další", false, true, true, false};
        const Expect answered{QuizPhase::Answered, "&Další", true, false, true, true};

        QuizFlow f;
        check(f, ready);
        // answer() takes the given answer first and the correct one second. It returns false both
        // for a wrong answer and for an ignored one, so only the counts tell the two apart.
        QVERIFY(!f.answer("ANO", "ANO")); // no question yet: ignored
        QCOMPARE(f.goodCount, 0);
        f.asked();
        check(f, asking);
        QVERIFY(!f.answer("ANO", "NE")); // wrong
        check(f, answered);
        QCOMPARE(f.badCount, 1);
        // The answer would be right, but the question has been used up by the wrong one; the score
        // can change just once per question.
        QVERIFY(!f.answer("NE", "NE")); // answered already: ignored
        QCOMPARE(f.goodCount, 0);
        // The next question leaves the score alone: the wrong answer from before is still counted
        // below.
        f.asked();
        QVERIFY(f.answer("ne", "NE")); // case ignored
        QCOMPARE(f.goodCount, 1);
        QCOMPARE(f.badCount, 1);
        // The correct answer is kept as it was passed in, "NE", not as the player's "ne".
        QCOMPARE(f.expectedAnswer, QStringLiteral("NE"));
        f.startNewGame();
        check(f, ready);
        QCOMPARE(f.goodCount, 0);
        QCOMPARE(f.badCount, 0);
        f.asked();
        // Switching in the middle of a question drops it and returns to Ready, as a new game does.
        f.switchGame(3);
        check(f, ready);
        QCOMPARE(f.gameNumber, 3);
        // A number outside the three games falls back to game 1.
        f.switchGame(9);
        QCOMPARE(f.gameNumber, 1);
    }
};

QTEST_GUILESS_MAIN(TestQuizGame)
#include "test_quizgame.moc"
