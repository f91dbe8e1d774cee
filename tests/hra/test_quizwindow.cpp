// The quiz window as the player uses it: start-up, the three games through
// their buttons, the settings dialog, the about box and the closing.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "common/colors.h"
#include "common/windowcolours.h"
#include "help/helplauncher.h"
#include "help/helpwindow.h"
#include "hra/quizaboutbox.h"
#include "hra/quizhelp.h"
#include "hra/quizrules.h"
#include "hra/quizsettingsdialog.h"
#include "hra/quizstate.h"
#include "hra/quizwindow.h"
#include "tests/hra/quiztestdata.h"
#include "tests/support/helpbookcheck.h"

namespace {

// A whole program in one object: a private environment, scripted random numbers, the state and the
// window. Member order matters: state is built from env and random, so they are declared before
// it, and window comes last so that it is destroyed before the state it was built on. Write
// settings and databases through env before open(), which is where they are read.
struct Quiz {
    TestEnv env{kHadolinApplication};
    ScriptedRandom random;
    QuizState state{env.folder(), env.dialogs, *env.store, random};
    std::unique_ptr<QuizWindow> window;

    // Takes the random numbers that the draws will use, in order. A test that cares which persons
    // come up passes its own list.
    explicit Quiz(QList<double> randomNumbers = {0.0})
        : random(std::move(randomNumbers))
    {
        // Fixes the date, so ages and the question of who is still alive do not depend on the day
        // the tests run.
        state.today = [] { return kToday; };
    }
    // Reads the settings and the databases and loads the window.
    QuizWindow& open()
    {
        // The settings come first because the next two steps use them: the colour scheme is taken
        // from them, and they decide which databases go into the table. The window is built last,
        // from a state that is already filled.
        state.readSettings();
        WindowColours::setScheme(state.settings.colourScheme());
        state.loadQuizTable();
        window = std::make_unique<QuizWindow>(state);
        window->show();
        return *window;
    }
    // Finds a child control by object name and type. A wrong name or type ends the whole test
    // program through qFatal, so callers may use the result without checking it.
    template <typename T = QWidget> T* get(const QString& name) const
    {
        T* w = window->findChild<T*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QLabel* label(const QString& name) const { return get<QLabel>(name); }
    QPushButton* button(const QString& name) const { return get<QPushButton>(name); }
    // Sends a real mouse press and release, so a disabled button does not react, just as for the
    // player.
    void click(const QString& name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Unlike get(), this returns null for an unknown name, and the callers use the result at once.
    QAction* action(const QString& name) const { return window->findChild<QAction*>(name); }
    // Asks whether the control would be visible once the window is, so the answer depends on hide
    // and show calls within the window and not on whether the desktop has really mapped it.
    bool shown(const QString& name) const { return get(name)->isVisibleTo(window.get()); }

    // Start / Ano / Ne / Nová hra state of the buttons.
    QString buttons() const
    {
        // Builds the caption of Com_START followed by four digits, 1 for enabled, in the order
        // Start, Ano, Ne, Nová hra. "&Start 1000" is the state before a question, "&Další 0111" a
        // question waiting for its answer, "&Další 1001" an answered one.
        auto flag = [this](const char* n) { return button(n)->isEnabled() ? '1' : '0'; };
        return button("Com_START")->text() + ' ' + flag("Com_START") + flag("Com_ANO") + flag("Com_NE")
            + flag("ComNovaHra");
    }
};

// Reads the colour from the palette, not from painted pixels, so it works without drawing the
// control.
QColor background(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

// Two men whose lives overlap: the first was born in 1950 and has no date of death, the second
// lived from 1960 to 2000. In game 1 the right answer for them is therefore ANO. The photo names
// are just entries in the records; a test that needs the files writes them itself.
QList<PersonRecord> twoMen(const QString& photo1 = "a.jpg", const QString& photo2 = "b.jpg")
{
    return {quizPerson("Novák Jan", "1.1.1950", {}, photo1, "muz", "malíř"),
            quizPerson("Svoboda Petr", "2.2.1960", "3.3.2000", photo2, "muz", "spisovatel")};
}

} // namespace

// Each test builds its own environment or settings inside its body, so the tests can run alone or
// in another order. A slot ending in _data fills the table of rows for the test of the same name,
// which then runs once per row.
class TestQuizWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsWithTheGamePlayedLast_data()
    {
        QTest::addColumn<QString>("startHra");
        QTest::addColumn<QString>("gameNumber");
        QTest::addColumn<int>("game");
        QTest::newRow("empty store") << ""
                                     << "" << 1;
        QTest::newRow("game 2 kept") << "True"
                                     << "2" << 2;
        QTest::newRow("game 3 kept") << "True"
                                     << "3" << 3;
        // The stored number counts only while StartHra is on; otherwise the window opens game 1. A
        // missing StartHra counts as on, which game3() relies on when it stores CisloHry alone.
        QTest::newRow("game 3 not kept") << "False"
                                         << "3" << 1;
    }
    void startsWithTheGamePlayedLast()
    {
        QFETCH(QString, startHra);
        QFETCH(QString, gameNumber);
        QFETCH(int, game);
        Quiz quiz;
        // An empty column leaves the entry out of the store altogether, so the first row tests
        // missing entries and not empty ones.
        if (!startHra.isEmpty())
            quiz.env.store->writeText(kHadolinSection, "StartHra", startHra);
        if (!gameNumber.isEmpty())
            quiz.env.store->writeText(kHadolinSection, "CisloHry", gameNumber);
        // Both databases are read by default, so the count shown in Label13 is 2 + 4 = 6. The same
        // two men appear three times and are counted three times: equal records are not merged.
        writeDatabase(quiz.env, kCzechDatabaseFile, twoMen());
        writeDatabase(quiz.env, kWorldDatabaseFile, twoMen() + twoMen());
        QuizWindow& w = quiz.open();
        QCOMPARE(w.windowTitle(), QStringLiteral("Hadolin...      "));
        QCOMPARE(w.flow().gameNumber, game);
        QCOMPARE(quiz.label("Label9")->text(), QuizRules::of(game).title());
        // Title and controls must agree with the game: Label10 and Label11 belong to game 2,
        // Picture3 to game 3, and game 1 shows none of them.
        QCOMPARE(quiz.shown("Label10"), game == 2);
        QCOMPARE(quiz.shown("Label11"), game == 2);
        QCOMPARE(quiz.shown("Picture3"), game == 3);
        QCOMPARE(quiz.label("Label12")->text(), QStringLiteral("Počet osob:"));
        QCOMPARE(quiz.label("Label13")->text(), QStringLiteral("6"));
        QCOMPARE(quiz.buttons(), QStringLiteral("&Start 1000"));
        QVERIFY(!quiz.shown("Picture5"));
        QVERIFY(quiz.env.dialogs.requests.isEmpty());
        // A fixed-size window without a maximize button.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    }

    void menus()
    {
        Quiz quiz;
        // No database is written here, so opening also raises the message about an empty table.
        // This test does not look at it.
        quiz.open();
        // The captions in the order of the object names in the loop below. The trailing spaces
        // belong to the caption, and the empty string is the text of the separator.
        const QStringList expected{
            "&Soubor", "Nastavení...            ", "&O programu Hadolin...", "",          "&Konec",
            "Hry",     "Mohli se setkat?",         "Jak je znáš?",           "Poznáš je?"};
        QStringList captions;
        for (const char* name : {"menu_soubor", "menunNastavProgram", "menuOProgramu", "cara", "konec", "menu_hry",
                                 "Hra1", "Hra2", "Hra3"}) {
            // Menus and their entries are different kinds of object: a QMenu carries its caption
            // in title(), a QAction in text(). Whatever is not found as a menu is looked up as an
            // action.
            if (QMenu* menu = quiz.window->findChild<QMenu*>(name))
                captions << menu->title();
            else
                captions << quiz.action(name)->text();
        }
        QCOMPARE(captions, expected);
        QVERIFY(quiz.action("cara")->isSeparator());
    }

    // Game 1 through Start, Ano, Další, Ne and Nová hra.
    void playsGame1()
    {
        // With 0.0 the draw takes the first record, so Novák is person one and Svoboda is the
        // other.
        Quiz quiz({0.0, 0.0});
        // One photo smaller than its frame and one wider than it, to cover both the unscaled and
        // the reduced size.
        writePhoto(quiz.env, "a.jpg", QSize(60, 80));
        writePhoto(quiz.env, "b.jpg", QSize(200, 100));
        writeDatabase(quiz.env, kCzechDatabaseFile, twoMen());
        quiz.open();
        // Only the Czech database exists. The absent world database adds nobody and, as the last
        // check of this test shows, raises no message.
        QCOMPARE(quiz.label("Label13")->text(), QStringLiteral("2"));

        quiz.click("Com_START");
        // Start has become Další and is disabled until the question is answered, so a question
        // cannot be skipped.
        QCOMPARE(quiz.buttons(), QStringLiteral("&Další 0111"));
        QCOMPARE(quiz.label("Label1")->text(), QStringLiteral("Novák Jan"));
        // While the question is open the second line holds the occupation. The dates would give
        // the answer away, so they replace it only after the click.
        QCOMPARE(quiz.label("Label2")->text(), QStringLiteral("malíř"));
        QCOMPARE(quiz.label("Label3")->text(), QStringLiteral("Svoboda Petr"));
        QCOMPARE(quiz.label("Label4")->text(), QStringLiteral("spisovatel"));
        QVERIFY(quiz.shown("Picture1") && quiz.shown("Picture2"));
        QCOMPARE(quiz.get("Picture1")->size(), QSize(60, 80)); // never enlarged
        // At 15 twips to the pixel, 200 x 100 pixels are 3000 x 1500 twips. Reduced to a width of
        // 1150 the height becomes 575, and 1150 / 15 = 76.7 and 575 / 15 = 38.3 round to 77 x 38.
        QCOMPARE(quiz.get("Picture2")->size(), QSize(77, 38)); // 3000 x 1500 twips into 1150 wide
        QVERIFY(!quiz.shown("Picture5"));

        quiz.click("Com_ANO"); // they could have met: right
        QCOMPARE(quiz.buttons(), QStringLiteral("&Další 1001"));
        QVERIFY(quiz.shown("Picture5"));
        // Label8 shows the correct answer, not the one the player gave; its background tells
        // whether the player was right. The wrong answer further down therefore also reads ANO,
        // but on red.
        QCOMPARE(quiz.label("Label8")->text(), QStringLiteral("ANO"));
        QCOMPARE(background(quiz.label("Label8")), QColor(0, 255, 0));
        QCOMPARE(quiz.label("Label8")->palette().color(QPalette::WindowText), QColor(Qt::black));
        QCOMPARE(quiz.label("Label2")->text(), QStringLiteral("Narozen : 1.1.1950"));
        // The part with the date of death appears only for a person who has one, which is why
        // Novák's line ends after his birth.
        QCOMPARE(quiz.label("Label4")->text(), QStringLiteral("Narozen : 2.2.1960   Úmrtí : 3.3.2000"));
        // Label6 counts right answers and Label7 wrong ones.
        QCOMPARE(quiz.label("Label6")->text(), QStringLiteral("1"));
        QCOMPARE(quiz.label("Label7")->text(), QStringLiteral("0"));

        quiz.click("Com_START");
        QVERIFY(!quiz.shown("Picture5"));
        // The table holds just two persons, so the second question is about the same pair. ANO is
        // still correct and Ne must count as a mistake.
        quiz.click("Com_NE"); // wrong
        QCOMPARE(quiz.label("Label8")->text(), QStringLiteral("ANO"));
        QCOMPARE(background(quiz.label("Label8")), QColor(255, 0, 0));
        QCOMPARE(quiz.label("Label6")->text(), QStringLiteral("1"));
        QCOMPARE(quiz.label("Label7")->text(), QStringLiteral("1"));

        // Nová hra returns to the state before the first question: counters at zero, texts and
        // pictures gone and the start button with its first caption.
        quiz.click("ComNovaHra");
        QCOMPARE(quiz.buttons(), QStringLiteral("&Start 1000"));
        QCOMPARE(quiz.label("Label6")->text(), QStringLiteral("0"));
        QCOMPARE(quiz.label("Label7")->text(), QStringLiteral("0"));
        for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label15", "Label16"})
            QVERIFY2(quiz.label(name)->text().isEmpty(), name);
        for (const char* name : {"Picture1", "Picture2", "Picture6", "Picture5"})
            QVERIFY2(!quiz.shown(name), name);
        QVERIFY(quiz.env.dialogs.requests.isEmpty());
    }

    // Without Obrazek games 1 and 2 show no photos and take persons without one.
    void game2WithoutPhotos()
    {
        Quiz quiz({0.0, 0.0});
        // Has to be stored before open(), since the settings are read there.
        quiz.env.store->writeText(kHadolinSection, "Obrazek", "False");
        // The first record has the larger age number, 20000 against 15000. The script draws it as
        // person one, and for this order ANO is the right answer.
        writeDatabase(quiz.env, kCzechDatabaseFile, {livingAged("Starší Jan", 20000), livingAged("Mladší Eva", 15000)});
        quiz.open();
        // The menu entry changes the game of a window that is already open, so the title and the
        // two extra labels must follow at once.
        quiz.action("Hra2")->trigger();
        QCOMPARE(quiz.label("Label9")->text(), QStringLiteral("Jak je znáš?"));
        QVERIFY(quiz.shown("Label10") && quiz.shown("Label11"));
        quiz.click("Com_START");
        QCOMPARE(quiz.label("Label1")->text(), QStringLiteral("Starší Jan"));
        QVERIFY(!quiz.shown("Picture1") && !quiz.shown("Picture2"));
        quiz.click("Com_ANO");
        QCOMPARE(quiz.label("Label8")->text(), QStringLiteral("ANO"));
        QCOMPARE(quiz.label("Label6")->text(), QStringLiteral("1"));
    }

    // Game 3: the offered name is another person's when the pictured
    // person's position is odd; the answer then reveals who it is.
    void game3_data()
    {
        // The first number draws one person, the second the person in the picture. Of three men
        // 0.5 gives position 2, since 0.5 x 3 = 1.5 lies in the second third. The offered name
        // happens to be the same in every row, so it is the correct answer and the revealed name
        // that tell the cases apart.
        QTest::addColumn<QList<double>>("randomNumbers");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("correct");
        QTest::addColumn<QString>("revealed");
        // Three men; the first drawn is position 2.
        QTest::newRow("pictured 1: another name") << QList<double>{0.5, 0.0} << "Svoboda Petr"
                                                  << "NE"
                                                  << "Novák Jan";
        QTest::newRow("pictured 3: another name") << QList<double>{0.5, 0.9} << "Svoboda Petr"
                                                  << "NE"
                                                  << "Dvořák Ivo";
        // The first drawn is position 1; pictured 2: own name.
        QTest::newRow("pictured 2: own name") << QList<double>{0.0, 0.0} << "Svoboda Petr"
                                              << "ANO"
                                              << "Svoboda Petr";
    }
    void game3()
    {
        QFETCH(QList<double>, randomNumbers);
        QFETCH(QString, offered);
        QFETCH(QString, correct);
        QFETCH(QString, revealed);
        Quiz quiz(randomNumbers);
        quiz.env.store->writeText(kHadolinSection, "CisloHry", "3");
        // The files must exist: a person whose photo cannot be loaded is drawn again, and that
        // would upset the scripted numbers.
        for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
            writePhoto(quiz.env, name, QSize(400, 600));
        // The third record has MUZ in capitals. The second row expects him pictured beside a name
        // from a record with "muz", so the spelling must not keep the two apart.
        writeDatabase(quiz.env, kCzechDatabaseFile,
                      twoMen() << quizPerson("Dvořák Ivo", "1.1.1930", {}, "c.jpg", "MUZ", "houslista"));
        quiz.open();
        QVERIFY(quiz.shown("Picture3"));
        quiz.click("Com_START");
        QCOMPARE(quiz.label("Label14")->text(), QStringLiteral("Myslíš, že je na obrázku ..."));
        QCOMPARE(quiz.label("Label16")->text(), offered);
        QVERIFY(quiz.shown("Picture6"));
        // 400 x 600 pixels are 6000 x 9000 twips. At a height of 3400 the width is 6000 x 3400 /
        // 9000 = 2267, and divided by 15 this gives 151 x 227 pixels.
        QCOMPARE(quiz.get("Picture6")->size(), QSize(151, 227)); // 6000 x 9000 twips into 3400 high
        // Before the answer the offered name has the ordinary background. White marks it only once
        // the answer has shown that the name was not the right one.
        QCOMPARE(background(quiz.label("Label16")), colorFromStored(kQuizBackgroundDefault));

        // The test answers ANO in every row, so the answer is right just where the row's correct
        // value is ANO. Otherwise the wrong counter, Label7, goes up.
        quiz.click("Com_ANO");
        QCOMPARE(quiz.label("Label8")->text(), correct);
        QCOMPARE(quiz.label("Label16")->text(), revealed);
        const bool mismatch = correct == "NE";
        QCOMPARE(background(quiz.label("Label16")),
                 mismatch ? QColor(Qt::white) : colorFromStored(kQuizBackgroundDefault));
        QCOMPARE(quiz.label(mismatch ? "Label7" : "Label6")->text(), QStringLiteral("1"));
        // Setting the scheme again keeps the colours of the result.
        WindowColours::setScheme(quiz.state.settings.colourScheme());
        QCOMPARE(background(quiz.label("Label8")), mismatch ? QColor(255, 0, 0) : QColor(0, 255, 0));
        if (mismatch)
            QCOMPARE(background(quiz.label("Label16")), QColor(Qt::white));
    }

    // Too few suitable persons: a Czech message and the window stays Ready;
    // after an answer it stays Answered.
    void tooFewPersonsKeepsTheWindowReady()
    {
        Quiz quiz;
        // One person is too few, since a question needs two.
        writeDatabase(quiz.env, kCzechDatabaseFile, {quizPerson("Sám Jan", "1.1.1950")});
        quiz.open();
        quiz.click("Com_START");
        // The list of messages grows over the whole test. This first entry comes from Start,
        // because a table with one person is not empty and opening says nothing.
        QCOMPARE(quiz.env.dialogs.messages().size(), 1);
        QVERIFY(quiz.env.dialogs.messages().first().contains(QStringLiteral("nelze hrát")));
        QCOMPARE(quiz.env.dialogs.last().icon, MsgIcon::Information);
        QCOMPARE(quiz.buttons(), QStringLiteral("&Start 1000"));
        // question() is null as long as no question has been drawn, so a refused Start must not
        // leave one behind.
        QVERIFY(!quiz.window->question());

        quiz.action("Hra3")->trigger();
        quiz.click("Com_START");
        QCOMPARE(quiz.env.dialogs.messages().size(), 2);
        // The message names the game that cannot be played, so after the switch it must carry the
        // title of game 3.
        QVERIFY(quiz.env.dialogs.messages().last().contains(QStringLiteral("Poznáš je?")));
        QCOMPARE(quiz.buttons(), QStringLiteral("&Start 1000"));
    }

    // Without a single database the window still opens. The player is told once on opening and
    // again on pressing Start, and the buttons stay as they were.
    void anEmptyTableIsToldAtStart()
    {
        Quiz quiz;
        quiz.open();
        QCOMPARE(quiz.label("Label13")->text(), QStringLiteral("0"));
        QCOMPARE(quiz.env.dialogs.messages().size(), 1);
        QVERIFY(quiz.env.dialogs.messages().first().contains(QStringLiteral("žádnou osobu")));
        quiz.click("Com_START");
        QCOMPARE(quiz.env.dialogs.messages().size(), 2);
        QCOMPARE(quiz.buttons(), QStringLiteral("&Start 1000"));
    }

    // A photo name never reaches outside Pictures; missing and broken photos
    // are not shown, the pictured person is drawn again.
    void photosOnlyFromPictures()
    {
        // Only the environment of this object is used. The test needs 90 questions, too many for a
        // script, so it makes its own state with a generator started from a fixed number.
        Quiz quiz;
        ClockRandom seeded(4);
        QuizState state(quiz.env.folder(), quiz.env.dialogs, *quiz.env.store, seeded);
        // The constructor of Quiz fixed the date in its own state only, so this second state needs
        // it too.
        state.today = [] { return kToday; };
        quiz.env.store->writeText(kHadolinSection, "CisloHry", "3");
        // The name is relative to Pictures, so this file is a good photo lying beside that folder.
        // It must be refused for its place and not because it is missing.
        writePhoto(quiz.env, "../secret.jpg");
        writePhoto(quiz.env, "good.jpg");
        writePhoto(quiz.env, "fine.jpg");
        // Has the name of a photo but holds plain text, so it exists and still cannot be decoded.
        quiz.env.writeFile("Pictures/broken.jpg", "no picture here");
        writeDatabase(
            quiz.env, kCzechDatabaseFile,
            {quizPerson("Venku", "1.1.1950", {}, "../secret.jpg"), quizPerson("Dobrý", "1.1.1950", {}, "good.jpg"),
             quizPerson("Rozbitý", "1.1.1950", {}, "broken.jpg"), quizPerson("Chybí", "1.1.1950", {}, "none.jpg"),
             quizPerson("Pěkný", "1.1.1950", {}, "fine.jpg")});
        state.readSettings();
        state.loadQuizTable();
        QuizWindow window(state);
        auto* start = window.findChild<QPushButton*>("Com_START");
        auto* yes = window.findChild<QPushButton*>("Com_ANO");
        QSet<QString> pictured;
        // Each round has to be answered, because Start is disabled while a question is open and
        // click() on a disabled button does nothing. Of the five persons two have a usable photo,
        // and comparing the sets demands both that these two turn up and that no other does.
        for (int i = 0; i < 60; ++i) {
            start->click();
            QVERIFY(window.question());
            // In game 3 secondPerson is the one in the picture, so this is the name to collect.
            pictured << window.question()->secondPerson.Name;
            yes->click();
        }
        QCOMPARE(pictured, (QSet<QString>{"Dobrý", "Pěkný"}));
        QVERIFY(quiz.env.dialogs.requests.isEmpty());

        // Game 1 with photos: the same persons only.
        window.switchGame(1);
        QSet<QString> shown;
        for (int i = 0; i < 30; ++i) {
            start->click();
            // Game 1 shows a photo of both persons, so here both must come from the two with a
            // usable photo.
            shown << window.question()->firstPerson.Name << window.question()->secondPerson.Name;
            yes->click();
        }
        QCOMPARE(shown, (QSet<QString>{"Dobrý", "Pěkný"}));
    }

    // Closing stores the game; the next start opens it.
    void closingStoresTheGame()
    {
        Quiz quiz;
        writeDatabase(quiz.env, kCzechDatabaseFile, twoMen());
        quiz.open();
        quiz.action("Hra3")->trigger();
        quiz.action("konec")->trigger();
        // shown() would not do here, as it measures visibility relative to this very window.
        QVERIFY(!quiz.window->isVisible());
        QCOMPARE(quiz.env.store->readText(kHadolinSection, "CisloHry", {}), QStringLiteral("3"));

        // Loads the settings into a fresh object, so the game number must come from the store and
        // not from values left over in memory.
        QuizSettings again;
        again.load(*quiz.env.store);
        quiz.state.settings = again;
        QuizWindow next(quiz.state);
        QCOMPARE(next.flow().gameNumber, 3);
        QCOMPARE(next.findChild<QLabel*>("Label9")->text(), QStringLiteral("Poznáš je?"));
    }

    // The settings dialog: its controls load from the settings, OK stores
    // them and the table is read again after every closing.
    void settingsDialogChoosesTheWorldDatabase()
    {
        Quiz quiz;
        writeDatabase(quiz.env, kCzechDatabaseFile, twoMen());
        writeDatabase(quiz.env, kWorldDatabaseFile, twoMen() + twoMen() + twoMen());
        quiz.open();
        // Both databases are read at first: 2 Czech and 6 world records.
        QCOMPARE(quiz.label("Label13")->text(), QStringLiteral("8"));
        // Replaces the modal call, so the test works the dialog's controls itself instead of
        // waiting for a user. A failed check inside leaves only this function; the test then goes
        // on after trigger().
        quiz.window->showModal = [](QDialog& d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Nastavení programu "));
            auto* both = d.findChild<QCheckBox*>("Check2");
            auto* czech = d.findChild<QRadioButton*>("Option1");
            auto* world = d.findChild<QRadioButton*>("Option2");
            QVERIFY(both->isChecked());
            QVERIFY(czech->isChecked());
            QVERIFY(!czech->isEnabled() && !world->isEnabled());
            // The order matters: the two options are disabled while both databases are read, and a
            // click on a disabled option has no effect. Check2 must be cleared before the world
            // database can be chosen.
            both->click();
            QVERIFY(czech->isEnabled() && world->isEnabled());
            world->click();
            d.findChild<QCheckBox*>("Check1")->click(); // Obrazek off
            d.findChild<QPushButton*>("CommOK")->click();
        };
        quiz.action("menunNastavProgram")->trigger();
        QCOMPARE(quiz.label("Label13")->text(), QStringLiteral("6"));
        // Positions in the table count from 1, so this is the first world record.
        QCOMPARE(quiz.state.table.at(1).Name, QStringLiteral("Novák Jan"));
        QVERIFY(!quiz.state.settings.readBothDatabases);
        QVERIFY(!quiz.state.settings.startWithCzech);
        QVERIFY(!quiz.state.settings.onlyWithPhoto);
        QCOMPARE(quiz.env.store->readText(kHadolinSection, "StartCssr", {}), QStringLiteral("False"));
        QCOMPARE(quiz.env.store->readText(kHadolinSection, "StartObeDatabaze", {}), QStringLiteral("False"));
        QCOMPARE(quiz.env.store->readText(kHadolinSection, "Obrazek", {}), QStringLiteral("False"));
        // OK writes the settings that were not touched as well, here the default for StartHra and
        // the default background.
        QCOMPARE(quiz.env.store->readText(kHadolinSection, "StartHra", {}), QStringLiteral("True"));
        // 8421376 is 0x808000. Stored colours keep red in the lowest byte and blue in the highest,
        // so this is red 0, green 128, blue 128.
        QCOMPARE(quiz.env.store->readText(kHadolinSection, "Pozadi", {}), QStringLiteral("8421376"));
        // The game number is stored when the window closes and not by this dialog, so the entry is
        // still missing and the fallback text comes back.
        QCOMPARE(quiz.env.store->readText(kHadolinSection, "CisloHry", "none"), QStringLiteral("none"));
    }

    // Zpět changes nothing, yet the table is read again.
    void settingsDialogBackReadsTheTableAgain()
    {
        Quiz quiz;
        writeDatabase(quiz.env, kCzechDatabaseFile, twoMen());
        quiz.env.store->writeText(kHadolinSection, "StartObeDatabaze", "False");
        quiz.open();
        QCOMPARE(quiz.label("Label13")->text(), QStringLiteral("2"));
        // The file changes while the window is open. Going from 2 to 4 persons proves that the
        // table was read again although nothing was accepted.
        writeDatabase(quiz.env, kCzechDatabaseFile, twoMen() + twoMen());
        quiz.window->showModal = [](QDialog& d) {
            auto* both = d.findChild<QCheckBox*>("Check2");
            QVERIFY(!both->isChecked());
            QVERIFY(d.findChild<QRadioButton*>("Option1")->isEnabled());
            both->click(); // ticked, then thrown away
            d.findChild<QPushButton*>("ComZpet")->click();
        };
        quiz.action("menunNastavProgram")->trigger();
        QCOMPARE(quiz.label("Label13")->text(), QStringLiteral("4"));
        QVERIFY(!quiz.state.settings.readBothDatabases);
        QCOMPARE(quiz.env.store->readText(kHadolinSection, "StartObeDatabaze", {}), QStringLiteral("False"));
        // The fallback comes back because Zpět wrote nothing at all, not even the unchanged
        // colours.
        QCOMPARE(quiz.env.store->readText(kHadolinSection, "Pozadi", "none"), QStringLiteral("none"));
    }

    // Ticking "both" disables the options; the option chosen is still stored.
    // Chosen by setChecked or toggle (as an assistive technology chooses),
    // the options and check boxes work as when clicked.
    void bothDatabasesKeepTheOptionChosen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("clicked") << "click";
        QTest::newRow("toggled") << "toggle";
        QTest::newRow("set checked") << "setChecked";
    }
    void bothDatabasesKeepTheOptionChosen()
    {
        QFETCH(QString, how);
        TestEnv env(kHadolinApplication);
        QuizSettings settings;
        // All three buttons used below start switched off, so clicking, toggling and setting them
        // lead to the same result.
        settings.readBothDatabases = false;
        settings.startWithCzech = true;
        settings.startWithLastGame = false;
        QuizSettingsDialog dialog(settings, *env.store, env.dialogs);
        auto* both = dialog.findChild<QCheckBox*>("Check2");
        auto* world = dialog.findChild<QRadioButton*>("Option2");
        // The world option comes before Check2, since ticking Check2 disables the options and a
        // later click would be ignored. The list type is spelled out because the pointers are of
        // different classes and have no common type that could be deduced.
        for (QAbstractButton* b :
             std::initializer_list<QAbstractButton*>{world, both, dialog.findChild<QCheckBox*>("Check3")}) {
            if (how == u"toggle")
                b->toggle();
            else if (how == u"setChecked")
                b->setChecked(true);
            else
                b->click();
        }
        QVERIFY(!world->isEnabled());
        QVERIFY(!dialog.findChild<QRadioButton*>("Option1")->isEnabled());
        dialog.findChild<QPushButton*>("CommOK")->click();
        QVERIFY(settings.readBothDatabases);
        // The disabled option still counts: the choice of the world database is stored although
        // both databases will be read.
        QVERIFY(!settings.startWithCzech);
        QVERIFY(settings.startWithLastGame);
        QCOMPARE(env.store->readText(kHadolinSection, "StartCssr", {}), QStringLiteral("False"));
        QCOMPARE(env.store->readText(kHadolinSection, "StartHra", {}), QStringLiteral("True"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // The colours: equal background and text are refused, a cancelled
    // chooser changes nothing, the two preset pairs.
    void settingsDialogColours_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QColor>("chosen"); // invalid: the chooser is cancelled
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint32>("background");
        QTest::addColumn<qint32>("text");
        // A value in a test row must have exactly the type of its column, so the two defaults are
        // first put into qint32 variables.
        const qint32 teal = kQuizBackgroundDefault;
        const qint32 white = kQuizTextDefault;
        QTest::newRow("background as text")
            << "ComPozadi" << QColor(Qt::white)
            << "Zadaná barva pozadí je totožná, jako barva písma. Tuto hodnotu nejde zadat" << teal << white;
        QTest::newRow("text as background")
            << "ComPismo" << QColor(0, 128, 128)
            << "Zadaná barva písma je totožná, jako barva pozadí. Tuto hodnotu nejde zadat" << teal << white;
        // Blue sits in the highest byte of a stored colour, so QColor(0, 0, 128) becomes 0x800000.
        // In the next row red and green fill the two lower bytes and yellow becomes 0x00FFFF.
        QTest::newRow("new background") << "ComPozadi" << QColor(0, 0, 128) << "" << qint32(0x800000) << white;
        QTest::newRow("new text") << "ComPismo" << QColor(255, 255, 0) << "" << teal << qint32(0x00FFFF);
        QTest::newRow("background cancelled") << "ComPozadi" << QColor() << "" << teal << white;
        QTest::newRow("text cancelled") << "ComPismo" << QColor() << "" << teal << white;
    }
    void settingsDialogColours()
    {
        QFETCH(QString, button);
        QFETCH(QColor, chosen);
        QFETCH(QString, message);
        QFETCH(qint32, background);
        QFETCH(qint32, text);
        TestEnv env(kHadolinApplication);
        QuizSettings settings;
        QuizSettingsDialog dialog(settings, *env.store, env.dialogs);
        // An invalid colour in the row stands for a chooser that was cancelled.
        env.dialogs.planColor(chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt);
        // An answer is planned only where a message is expected. The count of unplanned requests
        // at the end then shows that no other box appeared.
        if (!message.isEmpty())
            env.dialogs.plan(MsgAnswer::Ok);
        dialog.findChild<QPushButton*>(button)->click();
        QCOMPARE(env.dialogs.requests.first().kind, ScriptedDialogs::Kind::Color);
        if (message.isEmpty()) {
            QCOMPARE(env.dialogs.messages(), QStringList());
        } else {
            QCOMPARE(env.dialogs.messages(), QStringList{message});
            QCOMPARE(env.dialogs.last().icon, MsgIcon::Information);
            QCOMPARE(env.dialogs.last().buttons, MsgButtons::Ok);
        }
        QCOMPARE(dialog.pendingBackground(), background);
        QCOMPARE(dialog.pendingText(), text);
        // The dialog previews the pending pair on itself. After a refused or cancelled choice it
        // must therefore still show the old colours.
        QCOMPARE(dialog.findChild<QCheckBox*>("Check1")->palette().color(QPalette::WindowText), colorFromStored(text));
        QCOMPARE(dialog.palette().color(QPalette::Window), colorFromStored(background));
        dialog.findChild<QPushButton*>("CommOK")->click();
        QCOMPARE(settings.backgroundColour, background);
        QCOMPARE(settings.textColour, text);
        // OK stores the pair even if it did not change. The fallback is -1 because 0 is a real
        // colour, black, and could not be told from a missing entry.
        QCOMPARE(env.store->readNumber(kHadolinSection, "Pozadi", -1), qint64(background));
        QCOMPARE(env.store->readNumber(kHadolinSection, "Pismo", -1), qint64(text));
        QCOMPARE(env.dialogs.unplanned, 0);
    }

    void settingsDialogPresets()
    {
        TestEnv env(kHadolinApplication);
        QuizSettings settings;
        // Colours that belong to neither preset, so that each button has something to change.
        settings.backgroundColour = 0x123456;
        settings.textColour = 0x654321;
        QuizSettingsDialog dialog(settings, *env.store, env.dialogs);
        dialog.findChild<QPushButton*>("Command1")->click();
        QCOMPARE(dialog.pendingBackground(), kSystemButtonFace);
        QCOMPARE(dialog.pendingText(), 0);
        dialog.findChild<QPushButton*>("ComOriginal")->click();
        QCOMPARE(dialog.pendingBackground(), kQuizBackgroundDefault);
        QCOMPARE(dialog.pendingText(), kQuizTextDefault);
        QCOMPARE(settings.backgroundColour, 0x123456); // nothing applied before OK
        // The pair chosen last is what OK stores. The defaults were pending just before, so this
        // second press shows that they are replaced again.
        dialog.findChild<QPushButton*>("Command1")->click();
        dialog.findChild<QPushButton*>("CommOK")->click();
        QCOMPARE(env.store->readText(kHadolinSection, "Pozadi", {}), QString::number(kSystemButtonFace));
        QCOMPARE(env.store->readText(kHadolinSection, "Pismo", {}), QStringLiteral("0"));
    }

    // New colours show on the window as soon as the dialog closes.
    void coloursFollowTheSettings()
    {
        Quiz quiz;
        writeDatabase(quiz.env, kCzechDatabaseFile, twoMen());
        quiz.open();
        QCOMPARE(background(quiz.label("Label9")), QColor(0, 128, 128));
        QCOMPARE(quiz.label("Label9")->palette().color(QPalette::WindowText), QColor(Qt::white));
        // The chooser's answer has to be planned before the dialog opens, as the button inside
        // asks for it at once.
        quiz.env.dialogs.planColor(QColor(10, 20, 30));
        quiz.window->showModal = [](QDialog& d) {
            d.findChild<QPushButton*>("ComPozadi")->click();
            d.findChild<QPushButton*>("CommOK")->click();
        };
        quiz.action("menunNastavProgram")->trigger();
        for (const char* name : {"Label9", "Label12", "Label6", "Label14", "Label5(1)"})
            QCOMPARE(background(quiz.label(name)), QColor(10, 20, 30));
        QCOMPARE(background(quiz.get("Picture3")), QColor(10, 20, 30));
        QCOMPARE(background(quiz.get("Picture5")), QColor(10, 20, 30));
        // The result label keeps its black text, since it stands on green or red and does not
        // follow the chosen text colour.
        QCOMPARE(quiz.label("Label8")->palette().color(QPalette::WindowText), QColor(Qt::black));
    }

    // The about box tells the truth about the platform and opens only web addresses.
    void aboutBox_data()
    {
        QTest::addColumn<QString>("web");
        QTest::addColumn<QString>("opened");
        // An empty first column leaves the address in the settings untouched, so the default is
        // opened.
        QTest::newRow("default") << "" << kQuizWebDefault;
        QTest::newRow("own address") << "https://example.org/hadolin"
                                     << "https://example.org/hadolin";
        // An address without a scheme is completed with http before it is opened.
        QTest::newRow("no scheme") << "example.org"
                                   << "http://example.org";
        // Nothing may be opened for a scheme that is not a web address; the empty second column
        // expresses that.
        QTest::newRow("a file") << "file:///etc/passwd"
                                << "";
    }
    void aboutBox()
    {
        QFETCH(QString, web);
        QFETCH(QString, opened);
        QuizSettings settings;
        if (!web.isEmpty())
            settings.webAddress = web;
        QuizAboutBox box(settings);
        QCOMPARE(box.windowTitle(), QStringLiteral("O programu Hadolin..."));
        const QString line = box.findChild<QLabel*>("lblVersion")->text();
        QVERIFY(line.startsWith(QStringLiteral("verze  1.0.0   pro ")));
        // The line may mention Windows only where the kernel really is that of Windows; on other
        // systems the first half of the condition must hold.
        QVERIFY(!line.contains(QStringLiteral("Windows")) || QSysInfo::kernelType() == "winnt");
#ifdef Q_OS_LINUX
        QVERIFY(line.contains(QStringLiteral("Linux")));
#endif
        QCOMPARE(box.findChild<QPushButton*>("cmdOK")->text(), QStringLiteral("&Zpět"));
        QVERIFY(box.findChild<QPushButton*>("cmdOK")->isDefault());
        QString got;
        // Takes the place of the browser and notes the address. If the box refuses to open one,
        // the text stays empty.
        box.openUrl = [&got](const QUrl& url) { got = url.toString(); };
        auto* link = box.findChild<QLabel*>("lblURL");
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(got, opened);
    }

    // F1 in the quiz's windows opens its help page at the window's section.
    void f1OpensTheQuizHelp()
    {
        // The help book is checked first, so a fault in its pages is reported by name and not as a
        // failed F1 below.
        const QStringList problems = helpBookProblems(quizHelpBook());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        Quiz quiz;
        writeDatabase(quiz.env, kCzechDatabaseFile, twoMen());
        quiz.open();
        // The key goes to a button and not to the window, as it does when the player presses F1
        // with the focus on a control.
        QTest::keyClick(quiz.button("Com_START"), Qt::Key_F1);
        HelpWindow* help = quiz.window->help().window();
        QVERIFY(help);
        QCOMPARE(help->currentPage(), QStringLiteral("hra.html"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Nápověda – Hra"));
        QString inSettings;
        // The key press happens while the settings are open and the page is noted there. F1 in the
        // dialog steers the help window that belongs to the quiz window, now with the section of
        // the settings. The captured variables are still alive because this runs inside trigger().
        quiz.window->showModal = [&](QDialog& d) {
            QTest::keyClick(d.findChild<QCheckBox*>("Check1"), Qt::Key_F1);
            inSettings = quiz.window->help().window()->currentPage();
        };
        quiz.action("menunNastavProgram")->trigger();
        QCOMPARE(inSettings, QStringLiteral("hra.html#nastaveni"));
        QVERIFY(quiz.env.dialogs.requests.isEmpty());
    }
};

// Creates the application object that widgets need and runs the test slots. The include after it
// brings in the generated meta-object code, needed because a class with Q_OBJECT is defined in
// this source file.
QTEST_MAIN(TestQuizWindow)
#include "test_quizwindow.moc"
