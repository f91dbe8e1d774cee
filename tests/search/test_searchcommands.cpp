// The search commands of the menus: the number reader, the input checks of
// each command with their messages, the -ová question, the prompts and
// their limits, and what each command hands the engine.
#include <QtTest>

#include "almanor/search/navigation.h"
#include "almanor/search/searchcommands.h"
#include "almanor/search/valnumber.h"
#include "tests/search/searchfixture.h"
#include "tests/support/tableedit.h"

namespace {

using M = SearchMode;

// Persons of known ages on 15.6.2026, with and without texts and photos.
QList<PersonRecord> persons()
{
    // The expected results of the tables below follow from these records, so changing one moves
    // several rows. The text lengths are 0, 6, 40, 0 and 3 characters. Cyril has no sex given,
    // Dana a full date of death and Eva a year of death alone.
    return {
        found(QStringLiteral("Adam A"), QStringLiteral("1.1.1896"), {}, QStringLiteral("a.jpg"), {},
              QStringLiteral("muz")), // 130
        found(QStringLiteral("Bedřich B"), QStringLiteral("1.1.1900"), {}, {}, QStringLiteral("krátký"),
              QStringLiteral("muz")),                                                            // 126
        found(QStringLiteral("Cyril C"), QStringLiteral("1.1.2025"), {}, {}, QString(40, u'x')), // 1
        found(QStringLiteral("Dana D"), QStringLiteral("14.3.1950"), QStringLiteral("2.2.2026"), {}, QString(),
              QStringLiteral("zena")),
        found(QStringLiteral("Eva E"), QStringLiteral("28.3.1918"), QStringLiteral("2000"), {}, QString(3, u'y'),
              QStringLiteral("zena")),
    };
}

// The base class is built first, so its app and dialogs exist when the commands are created from
// them. The callbacks capture this, which ties the commands to this very object: a copy would
// still report to the original.
struct Fixture : SearchFixture {
    // Keeps every switch of the busy pointer in order, so a test can tell one on/off pair from
    // none or from repeated ones.
    QList<bool> busy;
    int panelClosed = 0;
    SearchCommands commands{
        app.userSearch(), env.dialogs, {[this](bool on) { busy << on; }, [this] { ++panelClosed; }}};

    Fixture()
    {
        // Pins the current day, so the ages and the "this year" limit of 2026 do not drift with
        // the clock of the machine.
        engine.setToday(CzechDate{15, 6, 2026});
        load(persons());
    }
    // The text must be planned before the command runs, because the input box is answered from the
    // plan during run. An empty result means the command ended without a search.
    std::optional<SearchOutcome> answer(SearchMode mode, const QString& text)
    {
        env.dialogs.planText(text);
        return commands.run(mode);
    }
    // The data tables carry the mode as a plain number, since QFETCH reads it back as int; this
    // overload turns it into the enumeration.
    std::optional<SearchOutcome> answer(int mode, const QString& text)
    {
        return answer(static_cast<SearchMode>(mode), text);
    }
    // Called without arguments, found() is the fixture's list of names, not the record builder
    // used in persons(). The order of the names counts in the comparisons.
    QString joinedFound() const { return found().join(u'|'); }
};

} // namespace

class TestSearchCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the number read and its nearest whole number. Reading takes the longest
    // usable start of the text and yields 0 when there is none, so a bad input cannot be told from
    // a typed 0 by the value.
    void valNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("whole");
        QTest::newRow("digits") << "130" << 130.0 << 130.0;
        QTest::newRow("leading part") << "12abc" << 12.0 << 12.0;
        QTest::newRow("no digits") << "abc" << 0.0 << 0.0;
        QTest::newRow("empty") << "" << 0.0 << 0.0;
        QTest::newRow("blanks and sign") << "  -3" << -3.0 << -3.0;
        // Blanks are skipped even between digits, so "1 30" reads as 130 and not as 1.
        QTest::newRow("blanks inside") << "1 30" << 130.0 << 130.0;
        QTest::newRow("leading zero") << "02000" << 2000.0 << 2000.0;
        // A half goes to the even neighbour: 2.5 to 2, 3.5 to 4. The age limits depend on it,
        // since 130.5 becomes 130 and is accepted, while 0.5 becomes 0 and is refused.
        QTest::newRow("half to even down") << "2.5" << 2.5 << 2.0;
        QTest::newRow("half to even up") << "3.5" << 3.5 << 4.0;
        QTest::newRow("130.5 to 130") << "130.5" << 130.5 << 130.0;
        QTest::newRow("0.5 to 0") << "0.5" << 0.5 << 0.0;
        QTest::newRow("minus half to 0") << "-0.5" << -0.5 << 0.0;
        QTest::newRow("above half") << "1.51" << 1.51 << 2.0;
        QTest::newRow("decimal comma stops") << "1,9" << 1.0 << 1.0;
        QTest::newRow("exponent") << "1e3" << 1000.0 << 1000.0;
        // An e with no digits after it is not taken as an exponent, so the 7 before it stands.
        QTest::newRow("exponent without digits") << "7e" << 7.0 << 7.0;
        QTest::newRow("second point stops") << "1.2.3" << 1.2 << 1.0;
        QTest::newRow("sign alone") << "-" << 0.0 << 0.0;
    }
    void valNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(double, whole);
        QCOMPARE(::valNumber(text), value);
        QCOMPARE(nearestWhole(::valNumber(text)), whole);
    }
    void hugeNumbersStayHuge()
    {
        // 1e999 is beyond the range of a double. The bounds accept an infinity as well as a very
        // large finite value, but not a fall back to 0, which the range checks would treat
        // differently.
        QVERIFY(::valNumber(u"1e999") > 1e300);
        QVERIFY(::valNumber(u"-1e999") < -1e300);
        QCOMPARE(::valNumber(u"1e-999"), 0.0);
        // 300 nines are just under 1e300, still within the range of a double, so a long run of
        // digits must keep its size.
        QVERIFY(::valNumber(QString(300, u'9')) > 1e299);
    }

    // Older / younger than: whole numbers 1 to 130; an empty answer ends silently.
    void ageLimits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // "" searched or ended silently
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("found");
        const QString bad = SearchCommandTexts::BadNumber;
        // 130 passes the input check, but Adam is exactly 130 and the search wants older, so
        // nobody is found. The parameter is set all the same, unlike in the refused rows.
        QTest::newRow("130") << 13 << "130" << SearchMessages::NotFound << "130"
                             << "";
        // Adam at 130 and Bedřich at 126 are above 125.
        QTest::newRow("125") << 13 << "125"
                             << ""
                             << "125"
                             << "Adam A|Bedřich B";
        QTest::newRow("131") << 13 << "131" << bad << ""
                             << "";
        QTest::newRow("0") << 13 << "0" << bad << ""
                           << "";
        QTest::newRow("abc") << 13 << "abc" << bad << ""
                             << "";
        QTest::newRow("99999") << 13 << "99999" << bad << ""
                               << "";
        // A negative age is refused with a message, whereas a negative year ends silently in the
        // table for years.
        QTest::newRow("-3") << 13 << "-3" << bad << ""
                            << "";
        QTest::newRow("130.5 rounds to 130") << 13 << "130.5" << SearchMessages::NotFound << "130"
                                             << "";
        QTest::newRow("0.5 rounds to 0") << 13 << "0.5" << bad << ""
                                         << "";
        QTest::newRow("empty") << 13 << ""
                               << ""
                               << ""
                               << "";
        // Blanks alone count as an empty answer, not as the number 0, which would bring the
        // message.
        QTest::newRow("blanks") << 13 << "   "
                                << ""
                                << ""
                                << "";
        QTest::newRow("younger 2") << 14 << "2"
                                   << ""
                                   << "2"
                                   << "Cyril C";
        // Adam at exactly 130 is not younger. Dana and Eva are left out as well, though born later
        // than Bedřich, because they have a date of death.
        QTest::newRow("younger 130") << 14 << "130"
                                     << ""
                                     << "130"
                                     << "Bedřich B|Cyril C";
        QTest::newRow("younger 131") << 14 << "131" << bad << ""
                                     << "";
        QTest::newRow("younger 0") << 14 << "0" << bad << ""
                                   << "";
    }
    void ageLimits()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, parameter);
        QFETCH(QString, found);
        Fixture f;
        const auto out = f.answer(mode, typed);
        // Compares the whole list, so an extra message fails the row just as a missing one does.
        QCOMPARE(f.env.dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(f.navigation.parameter(), parameter);
        // A search has an outcome even when nobody is found, as for 130. Refused and empty answers
        // never reach the engine, and the parameter stays empty with them.
        QCOMPARE(out.has_value(), !parameter.isEmpty());
        QCOMPARE(f.joinedFound(), found);
        // The mode is set even when the answer is refused or empty.
        QCOMPARE(modeNumber(f.navigation.mode()), mode);
        QCOMPARE(f.navigation.query(), PlaceholderQuery); // never shortened
        // The input box comes first; a message about the answer or the result is recorded after
        // it.
        const RecordingDialogs::Request& box = f.env.dialogs.requests.first();
        QCOMPARE(box.kind, RecordingDialogs::Kind::Input);
        QCOMPARE(box.title,
                 mode == 13 ? QStringLiteral("Vyhledat starší osoby než...")
                            : QStringLiteral("Vyhledat osoby mladší než..."));
        QVERIFY(box.text.endsWith(QStringLiteral("Maximálně lze zadat 130 let. ")));
        QCOMPARE(box.defaultText, QString());
        if (message == SearchCommandTexts::BadNumber)
            QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Information);
    }

    // Born in / died in: this year at most, at most 4 characters, above 0;
    // above 3000 or below 0 ends silently.
    void years_data()
    {
        // The order of the checks shows in the rows: the silent limits come before the length, and
        // the length is taken from the text as typed, not from the number read.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("parameter");
        const QString bad = SearchCommandTexts::BadNumber;
        // The current year is still allowed. The message is about the empty result, not about the
        // number.
        QTest::newRow("this year") << 15 << "2026" << SearchMessages::NotFound << "2026";
        QTest::newRow("1918") << 15 << "1918"
                              << ""
                              << "1918";
        QTest::newRow("next year") << 15 << "2027" << bad << "";
        QTest::newRow("0") << 15 << "0" << bad << "";
        // Five characters would be refused with a message, but 12345 is above 3000 and that check
        // ends the command first.
        QTest::newRow("12345") << 15 << "12345"
                               << ""
                               << "";
        QTest::newRow("-5") << 15 << "-5"
                            << ""
                            << "";
        // The value 2000 would be fine; the leading zero makes the text too long.
        QTest::newRow("02000 has five characters") << 15 << "02000" << bad << "";
        // The blanks do not change the number 1918, but they bring the text to six characters.
        QTest::newRow("trailing blanks count") << 15 << "1918  " << bad << "";
        QTest::newRow("3001") << 15 << "3001"
                              << ""
                              << "";
        // 3000 is not above the silent limit, so it goes on to the check against this year and is
        // refused there with a message. 3001 in the row before ends without one.
        QTest::newRow("3000") << 15 << "3000" << bad << "";
        QTest::newRow("empty") << 15 << ""
                               << ""
                               << "";
        QTest::newRow("died in 2000") << 16 << "2000"
                                      << ""
                                      << "2000";
        QTest::newRow("died next year") << 16 << "2027" << bad << "";
    }
    void years()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, parameter);
        Fixture f;
        f.answer(mode, typed);
        QCOMPARE(f.env.dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(f.navigation.parameter(), parameter);
        const RecordingDialogs::Request& box = f.env.dialogs.requests.first();
        QCOMPARE(box.title, mode == 15 ? QStringLiteral("Zadejte rok narození") : QStringLiteral("Zadejte rok úmrtí"));
        // The box offers the year of the pinned day, so this value follows the date set in the
        // fixture.
        QCOMPARE(box.defaultText, QStringLiteral("2026"));
        QVERIFY(box.text.startsWith(QStringLiteral("Zadejte rok, pro který budeme vyhledávat.")));
        if (parameter == u"1918")
            QCOMPARE(f.joinedFound(), QStringLiteral("Eva E"));
        // Eva's date of death is the bare year "2000", which is enough for the search by year of
        // death.
        if (parameter == u"2000")
            QCOMPARE(f.joinedFound(), QStringLiteral("Eva E"));
    }

    // "Krátká poznámka": 0 or less is refused, above 32000 ends silently.
    void shortNote_data()
    {
        // The number is a bound the text must stay under: a person is found when the note has
        // fewer characters than typed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("found");
        QTest::newRow("0") << "0" << SearchCommandTexts::AboveOne << "";
        QTest::newRow("-3") << "-3" << SearchCommandTexts::AboveOne << "";
        // Rounding comes before the check, so 0.4 is judged as 0.
        QTest::newRow("0.4 rounds to 0") << "0.4" << SearchCommandTexts::AboveOne << "";
        // Fewer than 1 character means an empty text, which Adam and Dana have.
        QTest::newRow("1: empty texts") << "1"
                                        << ""
                                        << "Adam A|Dana D";
        // Eva joins with her 3 characters. Bedřich's note has 6 and stays out.
        QTest::newRow("4") << "4"
                           << ""
                           << "Adam A|Dana D|Eva E";
        QTest::newRow("32001") << "32001"
                               << ""
                               << "";
        // The row types a single blank, which ends the command like an empty answer.
        QTest::newRow("empty") << " "
                               << ""
                               << "";
    }
    void shortNote()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, found);
        Fixture f;
        f.answer(M::ShortNote, typed);
        QCOMPARE(f.env.dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(f.joinedFound(), found);
        QCOMPARE(f.env.dialogs.requests.first().text,
                 QStringLiteral("Zadejte minimální počet znamů v poznámce, kterou chcete najít "));
        QCOMPARE(f.env.dialogs.requests.first().title, QStringLiteral("Hledat krátkou poznámku..."));
    }

    // The -ová question: world database only, "ová " with its space in the
    // trimmed answer; No ends the command.
    void ovaQuestion_data()
    {
        QTest::addColumn<bool>("world");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asked");
        QTest::newRow("world, first name follows") << true << "Nováková Jana" << true;
        // The ending is recognised in capitals too.
        QTest::newRow("world, capitals") << true << "NOVÁKOVÁ JANA" << true;
        QTest::newRow("world, surname alone") << true << "Nováková" << false;
        // Trimming takes away the space after "ová", so the text looks like a surname alone and no
        // question follows.
        QTest::newRow("world, trailing space trimmed") << true << "Nováková " << false;
        QTest::newRow("Czech database") << false << "Nováková Jana" << false;
    }
    void ovaQuestion()
    {
        QFETCH(bool, world);
        QFETCH(QString, typed);
        QFETCH(bool, asked);
        // Both answers are tried on every row. Where no question is expected the answer goes
        // unused, and the two passes must end alike.
        for (const MsgAnswer a : {MsgAnswer::No, MsgAnswer::Yes}) {
            Fixture f;
            f.session.setActiveDatabase(world ? PersonDatabase::svet : PersonDatabase::csr);
            f.env.dialogs.planText(typed);
            // An answer is planned just for the rows that expect the question.
            if (asked)
                f.env.dialogs.plan(a);
            const auto out = f.commands.run(M::InName);
            const QStringList shown = f.env.dialogs.messages();
            // The search may add its own message after the question, so just the first one is
            // compared.
            QCOMPARE(!shown.isEmpty() && shown.first() == SearchCommandTexts::ovaQuestion(), asked);
            if (asked) {
                // Request 0 is the input box and request 1 the question. No is the default button,
                // so confirming without reading does not start the search.
                QCOMPARE(f.env.dialogs.requests[1].defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
                QCOMPARE(f.env.dialogs.requests[1].buttons, MsgButtons::YesNo);
            }
            // Searched unless the answer was No (nobody is found either way).
            QCOMPARE(out.has_value(), !asked || a == MsgAnswer::Yes);
            // The query holds the answer untrimmed, even when No ended the command before a
            // search.
            QCOMPARE(f.navigation.query(), typed);
        }
    }

    // A part of the name, the field of activity, the text: at least 3
    // characters as typed; the prompts and titles; the query as typed.
    void substringCommands_data()
    {
        // The limits are written here as numbers, 60 and 200, while the later limits test uses the
        // named constants, so a changed constant shows up in this table.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("limit");
        const QString name = QStringLiteral(" Hledat uprostřed jména ");
        QTest::newRow("ab too short") << 30 << "ab" << SearchCommandTexts::TooShort << "" << name << 60;
        QTest::newRow("abc searches") << 30 << "dam"
                                      << ""
                                      << "Adam A" << name << 60;
        // Two trailing blanks bring "a" to three characters, so the search runs and the message is
        // about its empty result, not about the length.
        QTest::newRow("blanks count") << 30 << "a  " << SearchMessages::NotInList << "" << name << 60;
        // An empty answer ends silently instead of being called too short.
        QTest::newRow("empty") << 30 << ""
                               << ""
                               << "" << name << 60;
        // Matches inside Cyril's text of 40 letters x.
        QTest::newRow("text") << 32 << "xxx"
                              << ""
                              << "Cyril C"
                              << " Hledat v textu " << 200;
        QTest::newRow("activity") << 31 << "nic" << SearchMessages::NotInList << ""
                                  << " Hledat v oboru " << 200;
    }
    void substringCommands()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, found);
        QFETCH(QString, title);
        QFETCH(int, limit);
        Fixture f;
        f.answer(mode, typed);
        QCOMPARE(f.env.dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        if (message == SearchCommandTexts::TooShort)
            QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Exclamation);
        QCOMPARE(f.joinedFound(), found);
        // The query takes the answer even when it was refused as too short, as with "ab".
        QCOMPARE(f.navigation.query(), typed);
        QCOMPARE(modeNumber(f.navigation.mode()), mode);
        QCOMPARE(f.env.dialogs.requests.first().title, title);
        QCOMPARE(f.env.dialogs.requests.first().maxLength, limit);
        QVERIFY(
            f.env.dialogs.requests.first().text.endsWith(QStringLiteral("Program nerozlišuje VELKÁ a malá písmena.")));
    }

    // A pasted page is cut to the box's limit before anything is searched.
    void inputLimits_data()
    {
        // Names the constant expected for each kind of box; the two date modes share one, and so
        // do the three commands that ask for a number.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("limit");
        QTest::newRow("name") << 30 << InputLimits::Name;
        QTest::newRow("activity") << 31 << InputLimits::Text;
        QTest::newRow("text") << 32 << InputLimits::Text;
        QTest::newRow("birth date") << 2 << InputLimits::Date;
        QTest::newRow("death date") << 3 << InputLimits::Date;
        QTest::newRow("older") << 13 << InputLimits::Number;
        QTest::newRow("year") << 15 << InputLimits::Number;
        QTest::newRow("short note") << 44 << InputLimits::Number;
    }
    void inputLimits()
    {
        QFETCH(int, mode);
        QFETCH(int, limit);
        Fixture f;
        // A million characters are far above each limit, so a cut that failed would show in the
        // length of the query.
        f.answer(mode, QString(1'000'000, u'1'));
        QCOMPARE(f.env.dialogs.requests.first().maxLength, limit);
        // From InName to InText the query takes the typed answer, so its size tells whether the
        // text was cut. For the other modes just the limit passed to the box is checked.
        if (mode >= modeNumber(M::InName) && mode <= modeNumber(M::InText)) {
            QCOMPARE(f.navigation.query().size(), limit);
            QCOMPARE(f.navigation.similarName(), false);
        }
    }

    // Date searches: the answer as typed, the retry, the result panel closed;
    // an empty answer tells "Nothing entered".
    void dateSearches_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::addColumn<QString>("message");
        // A day and month without a year match any year, here Eva's 28.3.1918.
        QTest::newRow("birth day and month") << 2 << "28.3."
                                             << "Eva E"
                                             << "";
        // Nobody was born on 28.3.1919. The retry still finds Eva, born on the same day a year
        // earlier, and the message tells that the match is a similar one.
        QTest::newRow("birth retry") << 2 << "28.3.1919"
                                     << "Eva E" << SearchMessages::SimilarName;
        QTest::newRow("death") << 3 << "2.2."
                               << "Dana D"
                               << "";
        // Unlike the commands that ask for a number, a date search reports an empty answer.
        QTest::newRow("empty") << 2 << ""
                               << "" << SearchMessages::NothingEntered;
        QTest::newRow("blanks") << 3 << "  "
                                << "" << SearchMessages::NothingEntered;
    }
    void dateSearches()
    {
        QFETCH(int, mode);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        QFETCH(QString, message);
        Fixture f;
        f.answer(mode, typed);
        QCOMPARE(f.joinedFound(), found);
        QCOMPARE(f.env.dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        // The result panel is closed once after a search that found somebody, and left alone when
        // nothing was entered.
        QCOMPARE(f.panelClosed, found.isEmpty() ? 0 : 1);
        const RecordingDialogs::Request& box = f.env.dialogs.requests.first();
        QCOMPARE(box.title,
                 mode == 2 ? QStringLiteral(" Hledat osobnost podle data narození ")
                           : QStringLiteral(" Hledat osobnost podle data úmrtí "));
    }

    // The filters without input: mode, placeholder query, busy pointer.
    void filters_data()
    {
        // The numbers are search modes, and the last column tells whether the busy pointer is
        // expected.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("found");
        QTest::addColumn<bool>("busy");
        // Cyril has no sex given, so he is missing both here and among the men.
        QTest::newRow("women") << 17 << "Dana D|Eva E" << true;
        QTest::newRow("men") << 18 << "Adam A|Bedřich B" << true;
        QTest::newRow("living") << 12 << "Adam A|Bedřich B|Cyril C" << true;
        // Eva has just a year of death. Adam and Bedřich have no date of death but are 130 and
        // 126; Cyril, aged 1, also has none and is not listed.
        QTest::newRow("incomplete death") << 42 << "Adam A|Bedřich B|Eva E" << true;
        // Eva's 3 characters still count as an empty note here, while Bedřich's 6 do not.
        QTest::newRow("empty note") << 43 << "Adam A|Dana D|Eva E" << true;
        QTest::newRow("without photo") << 5 << "Bedřich B|Cyril C|Dana D|Eva E" << false;
    }
    void filters()
    {
        QFETCH(int, mode);
        QFETCH(QString, found);
        QFETCH(bool, busy);
        Fixture f;
        f.commands.run(static_cast<SearchMode>(mode));
        QCOMPARE(f.joinedFound(), found);
        QCOMPARE(f.navigation.query(), PlaceholderQuery);
        QCOMPARE(modeNumber(f.navigation.mode()), mode);
        // Exactly one switch on and one off are expected, in that order. The search without a
        // photo must not touch the pointer.
        QCOMPARE(f.busy, (busy ? QList<bool>{true, false} : QList<bool>{}));
        // No input box and no message may appear, since these filters ask nothing and each row
        // finds somebody.
        QVERIFY(f.env.dialogs.requests.isEmpty());
    }

    // With a photo: the query stays as it was; nothing found is reported
    // once and the query is never shortened.
    void photoKeepsTheQuery()
    {
        Fixture f;
        // A query set beforehand makes the difference to the other filters visible, as those
        // replace it with the placeholder.
        f.navigation.setQuery(QStringLiteral("NOVÁK"));
        f.commands.run(M::Photo);
        QCOMPARE(f.joinedFound(), QStringLiteral("Adam A"));
        QCOMPARE(f.navigation.query(), QStringLiteral("NOVÁK"));
        // Takes the photo from Adam, the one person who had it, so the second run finds nobody.
        setPersonField(f.table, 1, &PersonRecord::PhotoFile, QString());
        f.commands.run(M::Photo);
        // The list covers both runs, so this also shows that the first, successful one gave no
        // message.
        QCOMPARE(f.env.dialogs.messages(), QStringList{SearchMessages::NotFound});
        QCOMPARE(f.navigation.query(), QStringLiteral("NOVÁK"));
    }
};

// Starts the tests on a QCoreApplication, without a window system; the dialogs are recorded
// instead of shown. The moc file is included below because the Q_OBJECT class is declared in a
// source file.
QTEST_GUILESS_MAIN(TestSearchCommands)
#include "test_searchcommands.moc"
