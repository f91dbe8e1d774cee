// The print commands of the main program's windows: each is enabled while
// its window shows something to print, prints what the window shows
// through the print dialog and saves it as PDF and CSV through the file
// chooser. The prints are made into PDF files and read back.
#include <QAction>
#include <QDialog>
#include <QPushButton>
#include <QtTest>

#include "almanor/answers/personcsv.h"
#include "almanor/lists/referencelists.h"
#include "almanor/mainwindow/finding.h"
#include "almanor/printing/outputcommands.h"
#include "almanor/searchwindows/anniversarieswindow.h"
#include "almanor/searchwindows/jubileeswindow.h"
#include "almanor/searchwindows/samedaywindow.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/pdftext.h"
#include "tests/support/person.h"

namespace {

QList<PersonRecord> persons()
{
    return {person(QStringLiteral("Čapek Josef"),
                   {.birth = QStringLiteral("23.3.1887"),
                    .death = QStringLiteral("4.1945"),
                    .activity = QStringLiteral("malíř")}),
            person(QStringLiteral("Čapek Karel"),
                   {.birth = QStringLiteral("9.1.1890"),
                    .death = QStringLiteral("25.12.1938"),
                    .activity = QStringLiteral("spisovatel"),
                    .text = QStringLiteral("Bratr {Josefa|čapek josef}.")}),
            person(QStringLiteral("Novák Jan"),
                   {.birth = QStringLiteral("14.12.1901"), .death = QStringLiteral("14.12.1950")}),
            person(QStringLiteral("Stará Marie"), {.birth = QStringLiteral("1.1.1926")})};
}

struct Fixture : MainWindowFixture {
    Fixture()
    {
        writeDatabase(PersonDatabase::csr, persons());
        engine.setToday(CzechDate{14, 12, 2026});
        open();
    }
    QString pdf() const { return env.path(QStringLiteral("tisk.pdf")); }
    static bool enabled(const OutputCommands& o)
    {
        return o.action(OutputCommands::Command::Print)->isEnabled()
            && o.action(OutputCommands::Command::SavePdf)->isEnabled()
            && (!o.action(OutputCommands::Command::SaveCsv) || o.action(OutputCommands::Command::SaveCsv)->isEnabled());
    }
};

} // namespace

class TestPrintCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { REQUIRE_POPPLER(); }

    // "&Tisk..." and "Uložit jako &PDF..." of the menu Sou&bor: the person
    // shown, nobody shown nothing.
    void personShownPrints()
    {
        Fixture f;
        QVERIFY(!f.act("mi_tisk")->isEnabled());
        QVERIFY(!f.act("mi_pdf")->isEnabled());
        f.navigation.showPerson(2);
        QVERIFY(f.act("mi_tisk")->isEnabled());
        f.env.dialogs.planPrint(f.pdf());
        f.act("mi_tisk")->trigger();
        const QString text = PdfText::text(f.pdf());
        QVERIFY(text.contains(QStringLiteral("Čapek Karel")));
        QVERIFY(text.contains(QStringLiteral("Bratr Josefa.")));

        const QString saved = f.env.path(QStringLiteral("karel.pdf"));
        f.env.dialogs.planText(saved);
        f.act("mi_pdf")->trigger();
        QVERIFY(PdfText::text(saved).contains(QStringLiteral("spisovatel")));
        QCOMPARE(f.env.dialogs.unplanned, 0);

        f.window->emptyRecordView();
        QVERIFY(!f.act("mi_tisk")->isEnabled());
        QVERIFY(!f.act("mi_pdf")->isEnabled());
    }

    // The result list of a search, while "Vybráno:" shows it.
    void searchResultPrints()
    {
        Fixture f;
        const char* const items[] = {"miTiskVysledku", "miPdfVysledku", "miCsvVysledku"};
        for (const char* item : items)
            QVERIFY2(!f.act(item)->isEnabled(), item);
        f.app.userSearch().searchName(QStringLiteral("ČAPEK"));
        QCOMPARE(f.navigation.resultCount(), 2);
        for (const char* item : items)
            QVERIFY2(f.act(item)->isEnabled(), item);

        f.env.dialogs.planPrint(f.pdf());
        f.act("miTiskVysledku")->trigger();
        const QString text = PdfText::text(f.pdf());
        QVERIFY(text.contains(QStringLiteral("Hledat v databázi podle jména: „ČAPEK“ · Vybráno: 2")));
        QVERIFY(text.indexOf(QStringLiteral("Čapek Josef 23.3.1887 4.1945 malíř"))
                < text.indexOf(QStringLiteral("Čapek Karel 9.1.1890 25.12.1938 spisovatel")));
        const QString csv = f.env.path(QStringLiteral("vysledek.csv"));
        f.env.dialogs.planText(csv);
        f.act("miCsvVysledku")->trigger();
        QCOMPARE(f.env.readFile(QStringLiteral("vysledek.csv")), personsCsv(f.table, {1, 2}, f.engine.today()));

        // A person picked elsewhere: the counter empty, no list to print.
        f.navigation.showPerson(3);
        for (const char* item : items)
            QVERIFY2(!f.act(item)->isEnabled(), item);
    }

    // Each list window: its commands on while its list has persons, its
    // print the list shown.
    void anniversariesPrintTheDay()
    {
        Fixture f;
        f.onModal = [&f](QDialog& d) {
            auto& w = static_cast<AnniversariesWindow&>(d);
            QVERIFY(Fixture::enabled(w.output()));
            QVERIFY(w.findChild<QPushButton*>(QStringLiteral("ComTisk"))->isEnabled());
            f.env.dialogs.planPrint(f.pdf());
            w.output().action(OutputCommands::Command::Print)->trigger();
            w.stepDay(0); // 15 December: nobody
            QVERIFY(!w.output().action(OutputCommands::Command::Print)->isEnabled());
            QVERIFY(!w.output().action(OutputCommands::Command::SaveCsv)->isEnabled());
            QVERIFY(!w.findChild<QPushButton*>(QStringLiteral("ComCsv"))->isEnabled());
        };
        f.act("mi_vyroci")->trigger();
        const QString text = PdfText::text(f.pdf());
        QVERIFY(text.contains(QStringLiteral("Výročí narození a úmrtí ke dni : 14. prosince")));
        QVERIFY(text.contains(QStringLiteral("Výročí narození Jméno Narození Úmrtí Obor působení Novák Jan")));
        QVERIFY(text.contains(QStringLiteral("Výročí úmrtí Jméno Narození Úmrtí Obor působení Novák Jan")));
    }

    void jubileesPrintTheYear()
    {
        Fixture f;
        const QString csv = f.env.path(QStringLiteral("jubilea.csv"));
        f.onModal = [&](QDialog& d) {
            auto& w = static_cast<JubileesWindow&>(d);
            QVERIFY(Fixture::enabled(w.output()));
            f.env.dialogs.planText(csv);
            w.output().action(OutputCommands::Command::SaveCsv)->trigger();
            w.previousYear(); // 2025: no jubilee
            QVERIFY(!w.output().action(OutputCommands::Command::Print)->isEnabled());
        };
        f.act("miJubilanti")->trigger();
        QCOMPARE(f.env.readFile(QStringLiteral("jubilea.csv")), personsCsv(f.table, {4}, f.engine.today()));
    }

    void sameDayListPrints()
    {
        Fixture f;
        f.onModal = [&f](QDialog& d) {
            auto& w = static_cast<SameDayWindow&>(d);
            QVERIFY(Fixture::enabled(w.output()));
            f.env.dialogs.planText(f.pdf());
            w.output().action(OutputCommands::Command::SavePdf)->trigger();
        };
        f.act("miShoda")->trigger();
        QVERIFY(PdfText::text(f.pdf()).contains(QStringLiteral("Shodné datum narození a úmrtí Vybráno: 1")));
        SameDayWindow none(f.table, f.navigation, f.progress, f.app.printouts(), {});
        QVERIFY(!none.output().action(OutputCommands::Command::Print)->isEnabled());
    }

    void resultPanelPrintsItsList()
    {
        Fixture f;
        f.w().finding()->openLetterGroup(9); // č
        QCOMPARE(f.w().finding()->panelCaption(), QStringLiteral("Osoby na písmeno Č"));
        auto* print = f.get<QPushButton>(QStringLiteral("ComTisk"));
        QVERIFY(print->isEnabled());
        f.env.dialogs.planPrint(f.pdf());
        print->click();
        const QString text = PdfText::text(f.pdf());
        QVERIFY(text.contains(QStringLiteral("Osoby na písmeno Č Počet: 2")));
        QVERIFY(text.contains(QStringLiteral("Čapek Karel")));
        f.w().finding()->leaveResultPanel();
        QVERIFY(!print->isEnabled()); // the list emptied
    }

    void referenceListPrintsTheTabShown()
    {
        Fixture f;
        const std::unique_ptr<QDialog> w =
            createReferenceListWindow(ReferenceListWindow::Nobel, f.app.lists(), nullptr);
        auto* print = w->findChild<QPushButton*>(QStringLiteral("ComTisk"));
        QVERIFY(print && print->isEnabled());
        f.env.dialogs.planPrint(f.pdf());
        print->click();
        const QString text = PdfText::text(f.pdf());
        QVERIFY(text.contains(QStringLiteral("Nositelé Nobelovy ceny – Fyzika 1901 Wilhelm Conrad Röntgen")));
        QVERIFY(text.contains(QStringLiteral("Almanor 14. prosince 2026 Strana 2 z 2")));
        QVERIFY(!text.contains(QStringLiteral("Česko a Slovensko"))); // a list of no database
    }
};

QTEST_MAIN(TestPrintCommands)
#include "test_printcommands.moc"
