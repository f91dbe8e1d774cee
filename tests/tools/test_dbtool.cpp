// almanor-db: export and import round trip, and bad input.
#include <QtTest>

#include "common/personfile.h"
#include "tests/support/dbtoolrun.h"
#include "tests/support/person.h"
#include "tests/support/testenv.h"
#include "tools/dbcommands.h"

namespace {

using Run = DbToolRun;

// Arguments go in without a program name, the subcommand first. The result holds the exit code and
// what went to standard output and standard error.
Run run(const QStringList& args)
{
    return runDbToolCaptured(args);
}

// Four records that are awkward for CSV: commas and quotes, CRLF and a lone CR inside a text, two
// persons of one name, empty fields. The info test counts on exactly four persons and one photo,
// so a change here needs a change there.
QByteArray sampleDatabase()
{
    // The activity is the same for each person, so every exported row needs quoting.
    const auto p = [](QString n, QString b, QString d, QString photo, QString text, QString sex) {
        return person(
            n,
            {.birth = b, .death = d, .activity = "obor, \"v uvozovkách\"", .photo = photo, .text = text, .sex = sex});
    };
    // The list already stands in the order the import sorts by. In another order the import would
    // rearrange it and the round trip could not give the same bytes.
    return writePersonFile(QList<PersonRecord>{
        p("Čapek Josef", "23.3.1887", "1945", "", "malíř", "muz"),
        p("Čapek Karel", "9.1.1890", "25.12.1938", "capek.jpg", "Bratr {Josefa|čapek josef}\r\n¶R.U.R.¶, 1920", "muz"),
        p("Němcová Božena", "4.2.1820", "21.1.1862", "", "", "zena"),
        p("Němcová Božena", "1820", "", "", "druhá se stejným jménem, a\rosamělý CR", ""),
    });
}

} // namespace

// Each row or test gets its own TestEnv, so no file passes from one to the next. The exit codes
// relied on are 0 for done, 1 for a command that failed on its input or files, 2 for wrong
// arguments and 3 for damage found by info. A method ending in _data supplies the rows of the
// method named without that ending.
class TestDbTool : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exportImportRoundTripsByteForByte()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("csr230.dat"), sampleDatabase());
        const Run exp = run({"export", env.path("csr230.dat")});
        QCOMPARE(exp.code, 0);
        // The age column is worked out on export and is no field of the database. The import below
        // gets it back and has to pass over it.
        QVERIFY(exp.out.startsWith(QStringLiteral("name,activity,birth,death,photo,text,sex,age\r\n")));
        // The value obor, "v uvozovkách" holds a comma and quotes, so it is put in quotes and each
        // inner quote is doubled.
        QVERIFY(exp.out.contains(QStringLiteral("\"obor, \"\"v uvozovkách\"\"\"")));
        // The import accepts only UTF-8, so the captured text is encoded before it becomes a file.
        env.writeFile(QStringLiteral("x.csv"), exp.out.toUtf8());
        const Run imp = run({"import", env.path("x.csv"), "-o", env.path("back.dat")});
        QCOMPARE(imp.code, 0);
        // The comparison is with freshly built bytes and not with parsed records, so line ends,
        // the lone CR and the order of the two namesakes count too.
        QCOMPARE(env.readFile(QStringLiteral("back.dat")), sampleDatabase());
    }

    void jsonHasTheKeysAndAge()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("csr230.dat"), sampleDatabase());
        const Run r = run({"export", env.path("csr230.dat"), "--format", "json"});
        QCOMPARE(r.code, 0);
        const QJsonDocument doc = QJsonDocument::fromJson(r.out.toUtf8());
        QVERIFY(doc.isArray());
        QCOMPARE(doc.array().size(), 4);
        // The array follows the order of the file, so index 1 is the second record.
        const QJsonObject karel = doc.array()[1].toObject();
        QCOMPARE(karel.value("name").toString(), QStringLiteral("Čapek Karel"));
        // The reference in braces, the ¶ marks and the CRLF come out as stored, with nothing
        // rendered or normalised.
        QCOMPARE(karel.value("text").toString(), QStringLiteral("Bratr {Josefa|čapek josef}\r\n¶R.U.R.¶, 1920"));
        // From 9.1.1890 to 25.12.1938 the birthday of the last year has passed, so 1938 - 1890 =
        // 48. The age is a string and carries a leading blank.
        QCOMPARE(karel.value("age").toString(), QStringLiteral(" 48"));
        // Čapek Josef has only a year of death, 1945, and no age is given. The key stays, with an
        // empty string.
        QCOMPARE(doc.array()[0].toObject().value("age").toString(), QString());
        // Seven stored fields and the age.
        QCOMPARE(karel.keys().size(), 8);
    }

    void importSortsAndKeepsOrderOfEqualNames()
    {
        TestEnv env;
        // The columns stand in another order than the export writes, one is unknown, lines end in
        // a bare LF and one line is empty. None of this may stop the import.
        env.writeFile(QStringLiteral("in.csv"),
                      "sex,name,activity,birth,death,photo,text,extra\n"
                      "muz,Chalupa,a,,,,první,x\n"
                      "muz,Horák,b,,,,,x\n"
                      "muz,chalupa,c,,,,druhý,x\n"
                      "\n"
                      "zena,Cibulka,d,,,,,x\n");
        QCOMPARE(run({"import", env.path("in.csv"), "-o", env.path("o.dat")}).code, 0);
        const auto c = readPersonFile(env.readFile(QStringLiteral("o.dat")));
        QStringList names;
        for (const auto& p : c.persons)
            names << p.Name + u'/' + p.Text;
        // In Czech, Ch is a letter of its own after H, so Horák comes before Chalupa. Chalupa and
        // chalupa count as equal, and the sort must be stable to keep první before druhý. The text
        // after the slash tells the two apart.
        QCOMPARE(names, (QStringList{"Cibulka/", "Horák/", "Chalupa/první", "chalupa/druhý"}));
        // Sex is the first column of this CSV, so a correct value shows that columns are found by
        // their heading and not by their place.
        QCOMPARE(c.persons[0].Sex, QStringLiteral("zena"));
    }

    // Each row spoils the input in one way and names a piece of the message expected for it. Whole
    // messages are not compared here.
    void badInput_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("complaint");
        // The seven required columns. There is no age among them, so an export can be imported
        // with or without it.
        const QByteArray h = "name,activity,birth,death,photo,text,sex\r\n";
        QTest::newRow("missing column") << QByteArray("name,activity\r\nA,b\r\n") << "chybí sloupec \"birth\"";
        // The quote before b is never closed, so the rest of the input would belong to that field.
        QTest::newRow("unclosed quote") << h + "A,\"b,,,,,\r\n"
                                        << "se nikde neuzavírají";
        // Three fields stand against the seven of the header.
        QTest::newRow("field count") << h + "A,b,c\r\n"
                                     << "má 3 polí";
        // The database is stored in Windows-1250, which has no Japanese characters.
        QTest::newRow("not in code page") << h + "A,日本,,,,,\r\n"
                                          << "Windows-1250";
        // In Windows-1250 the sign ‡ is the byte 0x87, which opens each field in the database
        // file. A value with a line beginning with it would be read back as two fields, so it has
        // to be refused.
        QTest::newRow("field mark line") << h + "A,,,,,\"x\r\n‡y\",\r\n"
                                         << "znakem ‡";
        QTest::newRow("two-line sex") << h + "A,,,,,,\"muz\r\nx\"\r\n"
                                      << "jednom řádku";
        // The byte 0xE8 opens a sequence of three bytes in UTF-8, but a comma follows, so the
        // input cannot be decoded.
        QTest::newRow("not utf-8") << h + "A\xE8,,,,,,\r\n"
                                   << "UTF-8";
        QTest::newRow("empty") << QByteArray() << "záhlaví";
    }
    void badInput()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, complaint);
        TestEnv env;
        env.writeFile(QStringLiteral("in.csv"), csv);
        const Run r = run({"import", env.path("in.csv"), "-o", env.path("o.dat")});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(complaint), qPrintable(r.err));
        // A refused import must leave no output behind, not even a partial file.
        QVERIFY(!QFile::exists(env.path("o.dat")));
    }

    // The database file cannot hold empty lines inside a value: the import
    // says how many go, and the file holds none.
    void importTellsTheEmptyLinesItDrops()
    {
        TestEnv env;
        // The activity of Bílá Eva has one empty line. Her text has two between the words and one
        // after the last line break, so 1 + 2 + 1 = 4 for one person. Černý Jan has a line break
        // but no empty line and must not be counted.
        env.writeFile(QStringLiteral("in.csv"),
                      "name,activity,birth,death,photo,text,sex\n"
                      "Bílá Eva,\"herečka\n\nzpěvačka\",,,,\"první\r\n\r\n\r\ndruhý\n\",zena\n"
                      "Černý Jan,,,,,\"jeden\ndva\",muz\n");
        const Run r = run({"import", env.path("in.csv"), "-o", env.path("o.dat")});
        QCOMPARE(r.code, 0);
        // The note goes to standard error while the exit code stays 0: dropping empty lines is
        // reported but is no failure.
        QCOMPARE(r.err,
                 QStringLiteral("Poznámka: databázový soubor neuchová prázdné řádky uvnitř údajů, proto se "
                                "vynechají: 4 prázdné řádky u 1 osoby.\n"));
        const QByteArray bytes = env.readFile(QStringLiteral("o.dat"));
        // An empty field still has its mark before the line end, so two CRLF in a row could only
        // come from an empty line.
        QVERIFY(!bytes.contains("\r\n\r\n"));
        const PersonFileContent c = readPersonFile(bytes);
        QCOMPARE(c.damage.emptyLines, 0);
        // The bare LF of the CSV is stored as CRLF, the line end of the database file.
        QCOMPARE(c.persons[0].Activity, QStringLiteral("herečka\r\nzpěvačka"));
        QCOMPARE(c.persons[0].Text, QStringLiteral("první\r\ndruhý"));
        QCOMPARE(c.persons[1].Text, QStringLiteral("jeden\r\ndva"));
        // Without empty lines there is nothing to say.
        env.writeFile(QStringLiteral("ok.csv"),
                      "name,activity,birth,death,photo,text,sex\nČerný Jan,,,,,\"a\nb\",muz\n");
        QVERIFY(run({"import", env.path("ok.csv"), "-o", env.path("ok.dat")}).err.isEmpty());
    }

    void importRefusesToReplaceWithoutForce()
    {
        TestEnv env;
        // The content is no database at all. It only has to be recognisable, to show that the
        // refused import did not touch the file.
        env.writeFile(QStringLiteral("o.dat"), "keep");
        env.writeFile(QStringLiteral("in.csv"), "name,activity,birth,death,photo,text,sex\nA,,,,,,\n");
        Run r = run({"import", env.path("in.csv"), "-o", env.path("o.dat")});
        QCOMPARE(r.code, 1);
        QCOMPARE(env.readFile(QStringLiteral("o.dat")), QByteArray("keep"));
        r = run({"import", env.path("in.csv"), "-o", env.path("o.dat"), "--force"});
        QCOMPARE(r.code, 0);
        QCOMPARE(readPersonFile(env.readFile(QStringLiteral("o.dat"))).persons.size(), 1);
    }

    void infoReportsDamage()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("ok.dat"), sampleDatabase());
        Run r = run({"info", env.path("ok.dat")});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains(QStringLiteral("načteno osob: 4\nosob s fotem: 1\npoškození: žádné")));
        QByteArray bad = sampleDatabase();
        // Only the count in the first line matches this pattern, so the file now announces 6
        // persons and still holds 4. The mark and X added below begin a fifth person that lacks
        // its other fields, and it must not be counted as read.
        bad.replace(" 4\r\n", " 6\r\n");
        env.writeFile(QStringLiteral("bad.dat"), bad + "\x87X\r\n");
        r = run({"info", env.path("bad.dat")});
        QCOMPARE(r.code, 3);
        QVERIFY(r.out.contains(QStringLiteral("ohlášeno osob: 6\nnačteno osob: 4")));
        QVERIFY(r.out.contains(QStringLiteral("poškození: ohlašuje 6 osob, ale úplné jsou v ní jen 4")));
        // Blanks and a zero: an empty database, nothing damaged.
        env.writeFile(QStringLiteral("empty.dat"), "   0\r\n");
        r = run({"info", env.path("empty.dat")});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains(QStringLiteral("ohlášeno osob: 0\nnačteno osob: 0\nosob s fotem: 0\npoškození: žádné")));
        // Czech plurals of what was found.
        QByteArray extra = sampleDatabase();
        // The count says 3 while four persons follow, which leaves Němcová Božena, the second of
        // that name, beyond the announced end.
        extra.replace(" 4\r\n", " 3\r\n");
        // An empty line in front pushes the count to the second line, so the first line holds no
        // number.
        env.writeFile(QStringLiteral("extra.dat"), "\r\n" + extra);
        r = run({"info", env.path("extra.dat")});
        QCOMPARE(r.code, 3);
        QVERIFY2(r.out.contains(QStringLiteral("poškození: první řádek neobsahuje počet osob")), qPrintable(r.out));
        env.writeFile(QStringLiteral("extra.dat"), extra);
        r = run({"info", env.path("extra.dat")});
        // The person left over has seven fields of one line each, hence 7 lines and about 1
        // person. The lone CR in its text does not count as a line end, otherwise there would be
        // 8.
        QVERIFY2(r.out.contains(QStringLiteral("poškození: za poslední ohlášenou osobou následuje ještě 7 řádků, "
                                               "které se nenačetly (asi 1 osobu)")),
                 qPrintable(r.out));
    }

    void importOrdersByTheNamesItWrites()
    {
        TestEnv env;
        // The quotes keep the blank before Zeman in the CSV. Sorted by that raw value, the name
        // would come before Adam; the file stores it without the blank, so the sort has to use the
        // trimmed name.
        env.writeFile(QStringLiteral("in.csv"),
                      "name,activity,birth,death,photo,text,sex\r\n"
                      "\" Zeman\",,,,,,\r\nAdam,,,,,,\r\n");
        QCOMPARE(run({"import", env.path("in.csv"), "-o", env.path("o.dat")}).code, 0);
        // A count line, then seven marked fields for each person, six of them empty here. The
        // literal is split after the first mark because the A of Adam is a hex digit and would be
        // taken into the escape.
        QCOMPARE(env.readFile(QStringLiteral("o.dat")),
                 QByteArray(" 2\r\n\x87"
                            "Adam\r\n\x87\r\n\x87\r\n\x87\r\n\x87\r\n\x87\r\n\x87\r\n"
                            "\x87Zeman\r\n\x87\r\n\x87\r\n\x87\r\n\x87\r\n\x87\r\n\x87\r\n"));
        const Run r = run({"search", env.path("o.dat"), "--mode", "1", "--query", "ADAM"});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(QStringLiteral("\"name\": \"Adam\"")), qPrintable(r.out));
    }

    void searchRefusesAnUnknownMode()
    {
        TestEnv env;
        env.writeFile(QStringLiteral("csr230.dat"), sampleDatabase());
        // The database exists and is readable, so the mode alone causes the refusal. Standard
        // output stays empty, and a caller that parses it gets no half result.
        const Run r = run({"search", env.path("csr230.dat"), "--mode", "7", "--query", "x"});
        QCOMPARE(r.code, 2);
        QVERIFY(r.err.contains(QStringLiteral("Neznámý režim hledání: 7")));
        QVERIFY(r.out.isEmpty());
    }

    // The files named here do not exist. Exit code 2 instead of 1 shows that the arguments are
    // judged before a file is opened.
    void wrongArguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList{};
        QTest::newRow("unknown command") << QStringList{"frob"};
        QTest::newRow("info without file") << QStringList{"info"};
        QTest::newRow("bad format") << QStringList{"export", "x.dat", "--format", "xml"};
        QTest::newRow("import without -o") << QStringList{"import", "x.csv"};
    }
    void wrongArguments()
    {
        QFETCH(QStringList, args);
        const Run r = run(args);
        QCOMPARE(r.code, 2);
        QVERIFY(r.err.contains(QStringLiteral("Použití:")));
    }

    void eachCommandHasItsHelp_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("synopsis");
        QTest::newRow("info") << "info"
                              << "Použití: almanor-db info SOUBOR\n";
        QTest::newRow("export") << "export"
                                << "Použití: almanor-db export SOUBOR [--format csv|json]\n";
        QTest::newRow("import") << "import"
                                << "Použití: almanor-db import CSV -o SOUBOR [--force]\n";
        // The row stops before the options that follow the mode, since the check compares only the
        // beginning of the output.
        QTest::newRow("search") << "search"
                                << "Použití: almanor-db search SOUBOR --mode M";
    }
    void eachCommandHasItsHelp()
    {
        QFETCH(QString, command);
        QFETCH(QString, synopsis);
        const Run r = run({command, "--help"});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.startsWith(synopsis), qPrintable(r.out));
        // More than the usage line and the blank line after it: there must be some explanation
        // too.
        QVERIFY(r.out.count(u'\n') > 2);
        QVERIFY(run({"help"}).out.contains(QStringLiteral("almanor-db PŘÍKAZ --help")));
    }

    // Every row of the subcommand table answers --help with its usage line,
    // stands in the usage of all commands and tells wrong usage without
    // arguments.
    void everySubcommandOfTheTable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("synopsis");
        // The rows come from the tool's own table, so a new subcommand is tested without a change
        // here. The texts are UTF-8 because some hold Czech words.
        for (const Subcommand& c : subcommands())
            QTest::newRow(c.name) << QString::fromUtf8(c.name) << QString::fromUtf8(c.synopsis);
    }
    void everySubcommandOfTheTable()
    {
        QFETCH(QString, name);
        QFETCH(QString, synopsis);
        const Run help = run({name, "--help"});
        QCOMPARE(help.code, 0);
        QVERIFY2(help.out.startsWith(QStringLiteral("Použití: ") + synopsis + QStringLiteral("\n\n")),
                 qPrintable(help.out));
        // The two blanks in front and the line end behind make this match a whole line of the
        // list, not a piece of a longer synopsis.
        QVERIFY(run({"help"}).out.contains(QStringLiteral("  ") + synopsis + u'\n'));
        // This holds only while each subcommand needs at least one argument. One that could run
        // bare would fail here.
        const Run bare = run({name});
        QCOMPARE(bare.code, 2);
        QVERIFY(bare.out.isEmpty());
        QVERIFY2(bare.err.contains(QStringLiteral("Použití:")), qPrintable(bare.err));
    }

    // Wrong arguments are told the way each command tells them, to the byte.
    void argumentComplaints_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("told");
        // Stands for the usage of all commands, which argumentComplaints() fills in from the
        // output of help. The rows then need no change when the table grows.
        const QString all = QStringLiteral("<all>");
        QTest::newRow("option without value")
            << QStringList{"day", "f.dat", "--date"} << QStringLiteral("Volbě --date chybí hodnota.\n");
        QTest::newRow("unknown option") << QStringList{"search", "f.dat", "--mode", "1", "--bogus"}
                                        << QStringLiteral("Neznámá volba: --bogus\n");
        QTest::newRow("second file") << QStringList{"tip", "a.dat", "b.dat"}
                                     << QStringLiteral("Nadbytečný argument: b.dat\n");
        // Arguments are judged from left to right, each value as it is read. Mode 4 is refused
        // before --bogus is reached and before the missing file is noticed.
        QTest::newRow("value refused as read") << QStringList{"search", "--mode", "4", "--bogus"}
                                               << QStringLiteral("Režim 4 (písmena abecedy) se neprohledává.\n");
        QTest::newRow("required option missing")
            << QStringList{"search", "f.dat"}
            << QStringLiteral("Použití: almanor-db search SOUBOR --mode M [--query Q] [--param N] [--no-retry] "
                              "[--changed] [--loose]\n");
        // Here a last option without its value is told as an unknown argument, with the whole
        // usage after it, unlike --date in the first row.
        QTest::newRow("unknown argument, all usage")
            << QStringList{"export", "f.dat", "--format"} << QStringLiteral("Neznámý argument: --format\n") + all;
        QTest::newRow("unknown argument alone")
            << QStringList{"convert-old", "a.dat", "b.dat"} << QStringLiteral("Neznámý argument: b.dat\n");
        QTest::newRow("usage with its note")
            << QStringList{"news", "folder"}
            << QStringLiteral("Použití: almanor-db news SLOŽKA --dry-run\n"
                              "(příkaz jen ukáže, co by nahrání novinek udělalo; nic nemění)\n");
        // Either --with or --delete may be given, not both, and the answer is the usage line of
        // the command alone.
        QTest::newRow("usage line") << QStringList{"replace", "f.dat",  "--field", "text",    "--find",
                                                   "a",       "--with", "b",       "--delete"}
                                    << QStringLiteral("Použití: almanor-db replace SOUBOR --field "
                                                      "name|activity|birth|death|text --find S (--with R | --delete) "
                                                      "[--dry-run]\n");
        QTest::newRow("file alone") << QStringList{"info", "a.dat", "b.dat"} << all;
        // An empty value counts as if the option had not been given.
        QTest::newRow("empty value of a required option") << QStringList{"import", "x.csv", "-o", ""} << all;
    }
    void argumentComplaints()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, told);
        // Help prints the usage to standard output with code 0, while a complaint prints the same
        // text to standard error with code 2.
        told.replace(QStringLiteral("<all>"), run({"help"}).out);
        const Run r = run(args);
        QCOMPARE(r.code, 2);
        QCOMPARE(r.err, told);
        QVERIFY(r.out.isEmpty());
    }

    void missingFile()
    {
        // The arguments are right and only the file is missing, so the code is 1 and not 2.
        const Run r = run({"export", "/nonexistent/csr230.dat"});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(QStringLiteral("neexistuje")));
    }
};

QTEST_GUILESS_MAIN(TestDbTool)
#include "test_dbtool.moc"
