// almanor-db print on the sample data: a person, a search's result list and
// the anniversaries of a day into PDF files, read back; its refusals; and
// the CSV a window saves, row for row what almanor-db export writes.
#include <QTemporaryDir>
#include <QtTest>

#include "almanor/answers/personcsv.h"
#include "almanor/app/services.h"
#include "common/recordingdialogs.h"
#include "tests/support/dbtoolrun.h"
#include "tests/support/pdftext.h"

namespace {

// ALMANOR_SAMPLE_DIR has to be defined as a quoted string, since it is joined to the "/" when
// compiling.
QString sample(const char* file)
{
    return QStringLiteral(ALMANOR_SAMPLE_DIR "/") + QString::fromLatin1(file);
}

} // namespace

// The printing tests are driven by tables of arguments and run the tool on the sample database.
// The last test loads the same database into Services and compares the CSV of a window with the
// output of export.
class TestPrintCli : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before the other tests, because the PDF files are read back through Poppler.
    void initTestCase() { REQUIRE_POPPLER(); }

    void printsWhatTheProgramPrints_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("images");
        // The age follows from the dates of the sample person: born 9.1.1890, died 25.12.1938
        // after his birthday that year, so 1938 less 1890 is 48. The one image belongs to this
        // person's page; the two lists have none.
        QTest::newRow("person") << QStringList{"--position", "21"}
                                << QStringList{"Čapek Karel", "spisovatel, dramatik, novinář", "Narození 9.1.1890",
                                               "Věk 48 let",  "Almanor – Česko a Slovensko",   "Strana 1 z 1"}
                                << 1;
        QTest::newRow("search") << QStringList{"--mode", "1", "--query", "ČAPEK"}
                                << QStringList{"Hledat v databázi podle jména: „ČAPEK“ · Vybráno: 2", "Čapek Josef",
                                               "Čapek Karel 9.1.1890 25.12.1938 spisovatel, dramatik, novinář"}
                                << 0;
        QTest::newRow("day") << QStringList{"--day", "9.1."}
                             << QStringList{"Výročí narození a úmrtí ke dni : 9. ledna", "Výročí narození",
                                            "Čapek Karel", "Výročí úmrtí"}
                             << 0;
    }
    void printsWhatTheProgramPrints()
    {
        QFETCH(QStringList, args);
        QFETCH(QStringList, shown);
        QFETCH(int, images);
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("tisk.pdf"));
        const DbToolRun r =
            runDbToolCaptured(QStringList{"print", sample("csr230.dat")} + args + QStringList{"-o", out});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.startsWith(QStringLiteral("Zapsáno stran: 1 do ")), qPrintable(r.out));
        const QString text = PdfText::text(out);
        // Each text must occur somewhere in the PDF; the order is not checked. On a failure the
        // first 400 characters of the PDF text are shown.
        for (const QString& s : shown)
            QVERIFY2(text.contains(s), qPrintable(s + QStringLiteral(" / ") + text.left(400)));
        QCOMPARE(PdfText::images(out).size(), images);
    }

    // Wrong arguments give 2, among them position 0, since positions start at 1, and 31.2., which
    // is no day. A database that does not exist gives 1.
    void refusesWhatItCannotPrint_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::newRow("no output") << QStringList{"print", sample("csr230.dat"), "--position", "1"} << 2;
        QTest::newRow("two kinds")
            << QStringList{"print", sample("csr230.dat"), "--position", "1", "--day", "1.1.", "-o", "x.pdf"} << 2;
        QTest::newRow("no person there") << QStringList{"print", sample("csr230.dat"), "--position", "0", "-o", "x.pdf"}
                                         << 2;
        QTest::newRow("no day") << QStringList{"print", sample("csr230.dat"), "--day", "31.2.", "-o", "x.pdf"} << 2;
        QTest::newRow("no file") << QStringList{"print", sample("chybi.dat"), "--position", "1", "-o", "x.pdf"} << 1;
    }
    void refusesWhatItCannotPrint()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        const DbToolRun r = runDbToolCaptured(args);
        QCOMPARE(r.code, code);
        QVERIFY(!r.err.isEmpty());
        // The name is relative to the working directory, so a leftover x.pdf from elsewhere would
        // fail this check too.
        QVERIFY(!QFile::exists(QStringLiteral("x.pdf")));
    }

    // "Uložit seznam jako CSV..." writes the head and rows of export.
    void savedListIsRowsOfExport()
    {
        const DbToolRun exported = runDbToolCaptured({"export", sample("csr230.dat")});
        QCOMPARE(exported.code, 0);
        QTemporaryDir scratch;
        // The settings live in the temporary folder, so the test does not touch those of the user.
        SettingsStore store(kAlmanorApplication, scratch.filePath(QStringLiteral("settings.ini")));
        RecordingDialogs dialogs;
        Services s(QStringLiteral(ALMANOR_SAMPLE_DIR), dialogs, store);
        QVERIFY(s.session().load(sample("csr230.dat")));
        const QStringList rows = exported.out.split(QStringLiteral("\r\n"));
        // The positions are given as 21, 20, and Čapek Karel at 21 must come first: the CSV keeps
        // the order of the list, not that of the database.
        const QStringList saved = QString::fromUtf8(personsCsv(s.table(), {21, 20})).split(QStringLiteral("\r\n"));
        // The fourth part is the empty string that split() leaves after the last line end.
        QCOMPARE(saved.size(), 4); // head, two persons, the end
        QCOMPARE(saved[0], rows[0]);
        QVERIFY(rows.contains(saved[1]));
        QVERIFY(rows.contains(saved[2]));
        QVERIFY(saved[1].startsWith(QStringLiteral("Čapek Karel,")));
    }
};

QTEST_MAIN(TestPrintCli)
#include "test_printcli.moc"
