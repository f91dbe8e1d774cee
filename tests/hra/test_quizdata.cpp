// The quiz's settings, the reading of the databases and the photo names.
#include <QtTest>

#include "hra/quizphotos.h"
#include "hra/quizsettings.h"
#include "hra/quizstate.h"
#include "hra/quiztable.h"
#include "tests/hra/quiztestdata.h"

namespace {

// Names run from "prefix 1" to "prefix count", so the first and last name in a loaded table show
// which file came first and whether all its persons arrived. A count of 0 gives an empty list.
QList<PersonRecord> persons(const QString& prefix, int count)
{
    QList<PersonRecord> list;
    for (int i = 1; i <= count; ++i)
        list << quizPerson(QStringLiteral("%1 %2").arg(prefix).arg(i), "1.1.1900");
    return list;
}

// Sets just the two switches that choose the files; the other fields keep the defaults of a fresh
// QuizSettings.
QuizSettings choice(bool both, bool czech)
{
    QuizSettings s;
    s.readBothDatabases = both;
    s.startWithCzech = czech;
    return s;
}

} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data and runs it once per row, so
// columns and QFETCH names must match in name and type.
class TestQuizData : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultsOfAnEmptyStore()
    {
        TestEnv env(kHadolinApplication);
        QuizSettings s;
        // Two fields are spoiled beforehand with values unlike their defaults. Load has to write
        // the default even where the store holds no key; if it skipped missing keys, 1 and false
        // would survive and the checks below would fail.
        s.backgroundColour = 1;
        s.startWithLastGame = false;
        s.load(*env.store);
        QCOMPARE(s.backgroundColour, 8421376);
        QCOMPARE(s.textColour, 16777215);
        QVERIFY(s.readBothDatabases);
        QVERIFY(s.startWithCzech);
        QVERIFY(s.startWithLastGame);
        QCOMPARE(s.lastGame, 1);
        QVERIFY(s.onlyWithPhoto);
        QCOMPARE(s.webAddress, kQuizWebDefault);
    }

    // Each row puts one text under one key and gives the value expected back, also as text. Where
    // the stored text is unusable, the expected value is the same default that an empty store
    // gives.
    void readsStoredValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read"); // the field, written out as text
        QTest::newRow("game 3") << "CisloHry"
                                << "3"
                                << "3";
        // Together with the rows for 3 and 0 this marks the upper and lower bounds: 3 is kept,
        // while 4 and 0 both fall back to game 1 and are not clamped to the nearest valid number.
        QTest::newRow("game 4") << "CisloHry"
                                << "4"
                                << "1";
        QTest::newRow("game 0") << "CisloHry"
                                << "0"
                                << "1";
        QTest::newRow("game text") << "CisloHry"
                                   << "tři"
                                   << "1";
        // Negative colours are kept as they are. The number still fits a signed 32-bit integer,
        // whose lowest value is -2147483648.
        QTest::newRow("system colour") << "Pozadi"
                                       << "-2147483633"
                                       << "-2147483633";
        QTest::newRow("colour garbage") << "Pismo"
                                        << "bílá"
                                        << "16777215";
        // 99999999999 does not fit into 32 bits. The default must come back, not a number made
        // from the lower bits.
        QTest::newRow("colour too big") << "Pismo"
                                        << "99999999999"
                                        << "16777215";
        // The default of this flag is True, so reading False proves that the stored text was used.
        QTest::newRow("flag False") << "Obrazek"
                                    << "False"
                                    << "False";
        QTest::newRow("flag garbage") << "StartHra"
                                      << "snad"
                                      << "True";
        // The stored word is accepted in lower case; the expected text has a capital because
        // flagText writes the flag out again in its own spelling.
        QTest::newRow("flag lower case") << "StartCssr"
                                         << "false"
                                         << "False";
        QTest::newRow("web") << "Web"
                             << "https://example.org/kviz"
                             << "https://example.org/kviz";
        QTest::newRow("web empty") << "Web"
                                   << "  " << kQuizWebDefault;
    }
    void readsStoredValues()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, read);
        TestEnv env(kHadolinApplication);
        env.store->writeText(kHadolinSection, key, stored);
        QuizSettings s;
        s.load(*env.store);
        // Numbers, flags and text are all turned into strings so that one comparison serves every
        // row. A row for a further key needs an entry here too, because value() returns an empty
        // string for an unknown key.
        const QMap<QString, QString> fields{{"CisloHry", QString::number(s.lastGame)},
                                            {"Pozadi", QString::number(s.backgroundColour)},
                                            {"Pismo", QString::number(s.textColour)},
                                            {"Obrazek", SettingsStore::flagText(s.onlyWithPhoto)},
                                            {"StartHra", SettingsStore::flagText(s.startWithLastGame)},
                                            {"StartCssr", SettingsStore::flagText(s.startWithCzech)},
                                            {"Web", s.webAddress}};
        QCOMPARE(fields.value(key), read);
    }

    // The dialog stores six keys, the window's closing the seventh.
    void storesKeysInTextForm()
    {
        TestEnv env(kHadolinApplication);
        QuizSettings s;
        s.backgroundColour = 0x00FF00;
        s.textColour = 0;
        s.readBothDatabases = false;
        s.startWithCzech = false;
        s.onlyWithPhoto = false;
        s.startWithLastGame = true;
        s.lastGame = 2;
        s.saveDialogKeys(*env.store);
        // The fallback "none" comes back only while the key is absent, which shows that
        // saveDialogKeys leaves the game number alone although lastGame is already 2. The check
        // must therefore stand before saveGameNumber.
        QCOMPARE(env.store->readText(kHadolinSection, "CisloHry", "none"), QStringLiteral("none"));
        s.saveGameNumber(*env.store);
        const QByteArray ini = env.readFile("settings.ini");
        // The raw file is searched for the stored spelling: colours are decimal, so 0x00FF00
        // appears as 65280, and flags are the words True and False.
        for (const char* line : {"Pozadi=65280", "Pismo=0", "StartObeDatabaze=False", "StartCssr=False",
                                 "Obrazek=False", "StartHra=True", "CisloHry=2"})
            QVERIFY2(ini.contains(line), line);
        // A fresh object is loaded, and the values checked differ from the defaults (65280 against
        // 8421376, game 2 against 1, False against True), so they can only have come from the
        // store.
        QuizSettings back;
        back.load(*env.store);
        QCOMPARE(back.backgroundColour, s.backgroundColour);
        QCOMPARE(back.lastGame, 2);
        QVERIFY(!back.startWithCzech);
    }

    // QuizCount is the sum of the persons of the files read, Czech persons first.
    void readsTheChosenFiles_data()
    {
        QTest::addColumn<bool>("both");
        QTest::addColumn<bool>("czech");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::newRow("both") << true << true << 7 << "csr 1"
                              << "svet 4";
        // With both files read, startWithCzech changes neither the count, 3 + 4 = 7, nor the
        // order. It decides which file is read only when readBothDatabases is off.
        QTest::newRow("both, option world") << true << false << 7 << "csr 1"
                                            << "svet 4";
        QTest::newRow("Czech only") << false << true << 3 << "csr 1"
                                    << "csr 3";
        QTest::newRow("world only") << false << false << 4 << "svet 1"
                                    << "svet 4";
    }
    void readsTheChosenFiles()
    {
        QFETCH(bool, both);
        QFETCH(bool, czech);
        QFETCH(int, count);
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        TestEnv env(kHadolinApplication);
        writeDatabase(env, kCzechDatabaseFile, persons("csr", 3));
        writeDatabase(env, kWorldDatabaseFile, persons("svet", 4));
        // Both files are joined byte for byte before loading, to be compared again at the end.
        const QByteArray before = env.readFile(kCzechDatabaseFile) + env.readFile(kWorldDatabaseFile);
        const QuizLoad load = loadQuizTable(env.folder(), choice(both, czech));
        QCOMPARE(load.table.quizCount(), count);
        // Positions in the table start at 1, so the last person stands at quizCount() itself.
        QCOMPARE(load.table.at(1).Name, firstName);
        QCOMPARE(load.table.at(count).Name, lastName);
        QVERIFY(load.message().isEmpty());
        // The quiz only reads.
        QCOMPARE(env.readFile(kCzechDatabaseFile) + env.readFile(kWorldDatabaseFile), before);
    }

    // Missing and short files: what is there counts, only complete persons.
    void missingAndShortFiles_data()
    {
        QTest::addColumn<QByteArray>("czech"); // file content; "-" for no file
        QTest::addColumn<QByteArray>("world");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message"); // part of the message; empty when none
        const QByteArray three = writePersonFile(persons("c", 3));
        // Replaces the first line, which holds the number of persons, and keeps everything after
        // its line break. The file then announces five persons but holds three, and with three
        // from the other file the row expects 6.
        const QByteArray announcesFive = QByteArray(" 5\r\n") + three.mid(three.indexOf('\n') + 1);
        // Announces two persons but ends after two fields of the first, so nobody is complete. A
        // hex escape in C++ takes in every hex digit that follows, so the text right after \x87
        // must not begin with 0-9 or a-f.
        const QByteArray halfPerson(" 2\r\n\x87Novak\r\n\x87malir\r\n");
        // One missing file is no reason for a message as long as the other one yields persons.
        QTest::newRow("world missing") << three << QByteArray("-") << 3 << "";
        QTest::newRow("announces more") << announcesFive << three << 6 << "";
        QTest::newRow("both missing") << QByteArray("-") << QByteArray("-") << 0
                                      << "Soubory csr230.dat a svet230.dat chybí";
        // Both files exist here, one without any bytes and one announcing 0 persons, so the
        // message speaks of nobody being read and not of missing files.
        QTest::newRow("empty files") << QByteArray() << QByteArray(" 0\r\n") << 0
                                     << "Ze souborů csr230.dat a svet230.dat se nepodařilo načíst žádnou osobu";
        // The Czech file is present but gives no person, so the message names just the world file
        // as missing.
        QTest::newRow("half a person") << halfPerson << QByteArray("-") << 0 << "Soubor svet230.dat chybí";
    }
    void missingAndShortFiles()
    {
        QFETCH(QByteArray, czech);
        QFETCH(QByteArray, world);
        QFETCH(int, count);
        QFETCH(QString, message);
        TestEnv env(kHadolinApplication);
        // "-" leaves the file out altogether, whereas an empty array still creates a file of zero
        // length; the two cases lead to different messages.
        if (czech != "-")
            env.writeFile(kCzechDatabaseFile, czech);
        if (world != "-")
            env.writeFile(kWorldDatabaseFile, world);
        const QuizLoad load = loadQuizTable(env.folder(), QuizSettings());
        QCOMPARE(load.table.quizCount(), count);
        // An empty expectation needs its own branch: contains() with an empty string is true for
        // any message and would prove nothing.
        if (message.isEmpty())
            QVERIFY(load.message().isEmpty());
        else
            QVERIFY2(load.message().contains(message), qPrintable(load.message()));
    }

    // The state tells the player when nobody could be read, through the dialogs.
    void stateTellsWhenNobodyWasRead()
    {
        TestEnv env(kHadolinApplication);
        ScriptedRandom random;
        QuizState state(env.folder(), env.dialogs, *env.store, random);
        state.readSettings();
        // Set after readSettings so that the values read there cannot replace it. With
        // startWithCzech still at its default, the Czech file alone is read, and the message names
        // that one file.
        state.settings.readBothDatabases = false;
        state.loadQuizTable();
        QCOMPARE(state.quizCount(), 0);
        QCOMPARE(env.dialogs.messages().size(), 1);
        QVERIFY(env.dialogs.messages().first().startsWith(QStringLiteral("Ze souboru csr230.dat")));
        QCOMPARE(env.dialogs.last().icon, MsgIcon::Exclamation);

        // The same state loads again once the file exists. The recorded dialogs are cleared first,
        // so an empty list afterwards means that the second load asked and told nothing.
        writeDatabase(env, kCzechDatabaseFile, persons("c", 2));
        env.dialogs.clear();
        state.loadQuizTable();
        QCOMPARE(state.quizCount(), 2);
        QVERIFY(env.dialogs.requests.isEmpty());
    }

    void photoNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("safe");
        QTest::newRow("plain") << "novak.jpg" << true;
        // Blanks around a name are tolerated, but a name of blanks alone is refused like an empty
        // one.
        QTest::newRow("blanks around") << "  novak.jpg " << true;
        QTest::newRow("parent folder") << "../secret.jpg" << false;
        QTest::newRow("sub folder") << "sub/novak.jpg" << false;
        // Backslashes and drive letters must be refused on every platform, not just where they
        // separate folders.
        QTest::newRow("backslash") << "..\\secret.jpg" << false;
        QTest::newRow("windows path") << "C:\\foto\\a.jpg" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        // Two dots in a row are refused even without a separator, so this harmless-looking name
        // fails as well.
        QTest::newRow("two dots inside") << "a..jpg" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
    }
    void photoNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, safe);
        QCOMPARE(isSafePhotoName(name), safe);
    }

    void photoShelfFindsOnlyFilesInPictures()
    {
        TestEnv env(kHadolinApplication);
        writePhoto(env, "Novak.jpg");
        // This file lies in the program folder next to Pictures, so "../secret.jpg" does exist on
        // disk. The shelf must turn it down because of where it lies, not because it is absent.
        env.writeFile("secret.jpg", "x");
        PhotoShelf shelf(env.path("Pictures"));
        QCOMPARE(shelf.pathOf("Novak.jpg"), env.path("Pictures/Novak.jpg"));
        // Blanks and letter case are ignored in the lookup, but the path returned has the spelling
        // of the file on disk, which matters on a case-sensitive file system.
        QCOMPARE(shelf.pathOf(" novak.JPG "), env.path("Pictures/Novak.jpg"));
        QVERIFY(!shelf.has("../secret.jpg"));
        QVERIFY(!shelf.has("chybi.jpg"));
        writePhoto(env, "nova.jpg");
        // The shelf answers from the listing it took when it was built, so a photo added later
        // stays unknown until rescan().
        QVERIFY(!shelf.has("nova.jpg"));
        shelf.rescan();
        QVERIFY(shelf.has("nova.jpg"));
    }

    void versionTellsThePlatform()
    {
        QCOMPARE(hraVersionText(), QStringLiteral("1.0.0"));
#ifdef Q_OS_LINUX
        // The pointer size is in bytes: 8 gives "64-bit Linux", 4 gives "32-bit Linux".
        QCOMPARE(hraPlatformText(), QStringLiteral("%1-bit Linux").arg(QT_POINTER_SIZE * 8));
#endif
    }
};

// Starts a QCoreApplication without a GUI, so no display is needed. QImage works under it, but a
// test using QPixmap or widgets would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestQuizData)
#include "test_quizdata.moc"
