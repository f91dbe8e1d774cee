// The printed pages, read back from the PDF files they make: a person with
// the name, the dates, the text without its markup, the Czech letters, the
// photo and the page numbers; a list of 120 persons over pages with the
// table's head on each; the Czech division of words; and the print and the
// saving of Printouts through the dialogs.
#include <QImage>
#include <QtTest>

#include "almanor/answers/personcsv.h"
#include "almanor/printing/czechtypesetting.h"
#include "almanor/printing/listpages.h"
#include "almanor/printing/pdffile.h"
#include "almanor/printing/personpages.h"
#include "almanor/printing/printedlist.h"
#include "almanor/printing/printedperson.h"
#include "almanor/printing/printouts.h"
#include "almanor/printing/resultlists.h"
#include "tests/support/pdftext.h"
#include "tests/support/person.h"
#include "tests/support/programfixture.h"

namespace {

const CzechDate kToday{15, 12, 2026};
const PrintFooter kFooter{QStringLiteral("Almanor – Česko a Slovensko"), kToday};

// A stored text of about length characters with links and bold passages.
QString longText(int length)
{
    const QString piece =
        QStringLiteral("Narodil se v Malých Svatoňovicích jako syn venkovského lékaře a s bratrem "
                       "{Josefem|čapek josef} psal ¶hry a povídky¶; žluťoučký kůň úpěl ďábelské ódy. ");
    QString text;
    while (text.size() < length)
        text += piece;
    return text.left(length);
}

// The words as the soft hyphens divide them, shown with "-".
QString divided(const QString& word)
{
    QString out = hyphenateCzechWord(word);
    out.replace(kSoftHyphen, u'-');
    return out;
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { REQUIRE_POPPLER(); }

    void czechDivision_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* word, const char* expected) {
            QTest::newRow(word) << QString::fromUtf8(word) << QString::fromUtf8(expected);
        };
        row("spisovatel", "spi-so-va-tel");        // one consonant goes on
        row("Svatoňovicích", "Sva-to-ňo-vi-cích"); // capital and accents
        row("venkovského", "ven-kov-ského");       // nk, vsk: only what begins words goes on
        row("sestra", "ses-tra");                  // of three, at most two go on
        row("zaznělo", "za-znělo");                // zn begins words
        row("kontrola", "kon-trola");              // three letters after a division at least
        row("nejznámější", "nej-zná-mější");
        row("chemie", "che-mie");   // ch is one consonant, ie never divided
        row("čtvrtek", "čtvr-tek"); // r between consonants carries the syllable
        row("Vltava", "Vl-tava");
        row("rozhovorů", "roz-ho-vorů");
        row("rozum", "rozum"); // roz- before a vowel stays whole
        row("Praha", "Praha");
        row("auto", "auto"); // too short
        row("NATO", "NATO"); // an abbreviation
        row("R2D2", "R2D2"); // not a word of letters
    }
    void czechDivision()
    {
        QFETCH(QString, word);
        QFETCH(QString, expected);
        QCOMPARE(divided(word), expected);
    }

    void oneLetterWordsStayWithTheNext()
    {
        const QString typeset = typesetCzech(QStringLiteral("Žil v Praze a u moře, k tomu i s ním."));
        QString shown = typeset;
        shown.remove(kSoftHyphen);
        QCOMPARE(shown, QStringLiteral("Žil v\u00A0Praze a\u00A0u\u00A0moře, k\u00A0tomu i\u00A0s\u00A0ním."));
    }

    void personPages()
    {
        QTemporaryDir dir;
        QImage photo(220, 290, QImage::Format_RGB32);
        photo.fill(QColor(90, 110, 160));
        QDir(dir.path()).mkpath(QStringLiteral("Pictures"));
        QVERIFY(photo.save(dir.filePath(QStringLiteral("Pictures/zofie.jpg"))));
        const PersonRecord p = person(QStringLiteral("Řeháčková Žofie"),
                                      {.birth = QStringLiteral("9.1.1890"),
                                       .death = QStringLiteral("25.12.1938"),
                                       .activity = QStringLiteral("spisovatelka"),
                                       .photo = QStringLiteral("zofie.jpg"),
                                       .text = longText(6000),
                                       .sex = QStringLiteral("zena")});
        const PrintedPerson printed = PrintedPerson::of(p, dir.filePath(QStringLiteral("Pictures")), kToday);
        QCOMPARE(printed.age, QStringLiteral("48 let"));
        QCOMPARE(printed.photoTwips, QSizeF(3300, 4350)); // as the record view shows it
        int pages = 0;
        const QString pdf = dir.filePath(QStringLiteral("osoba.pdf"));
        QVERIFY(writePdfFile(pdf, printed.name,
                             [&](QPagedPaintDevice& d) { pages = PersonPages::paint(d, printed, kFooter); }));
        QCOMPARE(pages, 2);
        QCOMPARE(PdfText::pages(pdf), 2);

        const QString first = PdfText::text(pdf, 1);
        for (const char* shown :
             {"Řeháčková Žofie", "spisovatelka", "Narození 9.1.1890", "Úmrtí 25.12.1938", "Věk 48 let", "Pohlaví žena",
              "Almanor – Česko a Slovensko", "15. prosince 2026", "Strana 1 z 2"})
            QVERIFY2(first.contains(QString::fromUtf8(shown)), shown);
        QVERIFY(PdfText::text(pdf, 2).contains(QStringLiteral("Strana 2 z 2")));
        // The text as it is shown, whole words across the lines, no markup
        // and no link's target.
        QString all = PdfText::text(pdf);
        all.replace(QStringLiteral("- "), QString()); // the divisions at the ends of lines
        QVERIFY(all.contains(QStringLiteral("s bratrem Josefem psal hry a povídky; žluťoučký kůň úpěl ďábelské ódy.")));
        for (const char* markup : {"{", "|", "}", "¶", "čapek josef"})
            QVERIFY2(!all.contains(QString::fromUtf8(markup)), markup);
        // The photo is in the file; links lead nowhere outside.
        QCOMPARE(PdfText::images(pdf).size(), 1);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(!file.readAll().contains("/URI"));
    }

    void personWithoutPhotoOrDates()
    {
        QTemporaryDir dir;
        const PrintedPerson printed =
            PrintedPerson::of(person(QStringLiteral("Neznámý Tomáš"), {.photo = QStringLiteral("chybi.jpg")}),
                              dir.filePath(QStringLiteral("Pictures")), kToday);
        const QString pdf = dir.filePath(QStringLiteral("osoba.pdf"));
        QVERIFY(
            writePdfFile(pdf, printed.name, [&](QPagedPaintDevice& d) { PersonPages::paint(d, printed, kFooter); }));
        QVERIFY(PdfText::images(pdf).isEmpty());
        const QString text = PdfText::text(pdf);
        QVERIFY(text.contains(QStringLiteral("Neznámý Tomáš")));
        QVERIFY(!text.contains(QStringLiteral("Věk")));
        QVERIFY(text.contains(QStringLiteral("Strana 1 z 1")));
    }

    void listOverPagesRepeatsItsHead()
    {
        ServicesFixture f;
        QList<PersonRecord> persons;
        QList<int> positions;
        for (int i = 1; i <= 120; ++i) {
            persons << person(QStringLiteral("Osoba %1 Čeněk").arg(i, 3, 10, QChar(u'0')),
                              {.birth = QStringLiteral("%1.3.1900").arg(1 + i % 28),
                               .activity = QStringLiteral("učitel a spisovatel")});
            positions << i;
        }
        f.table.load(persons);
        const PrintedList list = searchResultList(
            f.table, SearchRequest{.mode = SearchMode::InActivity, .query = QStringLiteral("učitel"), .parameter = {}},
            positions);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("seznam.pdf"));
        int pages = 0;
        QVERIFY(
            writePdfFile(pdf, list.title, [&](QPagedPaintDevice& d) { pages = ListPages::paint(d, list, kFooter); }));
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        QCOMPARE(PdfText::pages(pdf), pages);
        QVERIFY(PdfText::text(pdf, 1).contains(
            QStringLiteral("Výsledek hledání v databázi Hledat v oboru: „učitel“ · Vybráno: 120")));
        int next = 1; // the persons in the list's order, page after page
        for (int page = 1; page <= pages; ++page) {
            const QString text = PdfText::text(pdf, page);
            QVERIFY2(text.contains(QStringLiteral("Jméno Narození Úmrtí Obor působení")), qPrintable(text.left(200)));
            QVERIFY(text.contains(QStringLiteral("Strana %1 z %2").arg(page).arg(pages)));
            int at = 0;
            while (next <= 120) {
                const int found =
                    static_cast<int>(text.indexOf(QStringLiteral("Osoba %1 Čeněk").arg(next, 3, 10, QChar(u'0')), at));
                if (found < 0)
                    break;
                at = found;
                ++next;
            }
        }
        QCOMPARE(next, 121);
    }

    void printoutsPrintAndSave()
    {
        ServicesFixture f;
        f.engine.setToday(kToday);
        f.table.load({person(QStringLiteral("Čapek Karel"),
                             {.birth = QStringLiteral("9.1.1890"), .text = QStringLiteral("Psal {hry|čapek josef}.")}),
                      person(QStringLiteral("Němcová Božena"), {.birth = QStringLiteral("4.2.1820")})});
        Printouts& printouts = f.app.printouts();
        const QString printed = f.env.path(QStringLiteral("tisk.pdf"));

        // The print dialog closed without printing: nothing printed.
        QVERIFY(!printouts.print(printouts.person(1)));
        QCOMPARE(f.env.dialogs.last().kind, RecordingDialogs::Kind::Print);
        QCOMPARE(f.env.dialogs.last().text, QStringLiteral("Čapek Karel"));
        f.env.dialogs.clear();
        f.env.dialogs.planPrint(printed);
        QVERIFY(printouts.print(printouts.person(1)));
        QVERIFY(PdfText::text(printed).contains(QStringLiteral("Psal hry.")));

        // Saved as PDF through the file chooser, offered under the name.
        const QString saved = f.env.path(QStringLiteral("Čapek.pdf"));
        f.env.dialogs.planText(saved);
        QVERIFY(printouts.savePdf(printouts.person(1)));
        const RecordingDialogs::Request& chooser = f.env.dialogs.requests.last();
        QCOMPARE(chooser.kind, RecordingDialogs::Kind::SaveFile);
        QCOMPARE(chooser.title, QStringLiteral("Uložit jako PDF"));
        QCOMPARE(chooser.filter, QStringLiteral("Dokument PDF (*.pdf)"));
        QVERIFY(chooser.defaultText.endsWith(QStringLiteral("/Čapek Karel.pdf")));
        QVERIFY(PdfText::text(saved).contains(QStringLiteral("Čapek Karel")));

        // The list as CSV, the bytes almanor-db export writes for them.
        const QString csv = f.env.path(QStringLiteral("seznam.csv"));
        f.env.dialogs.planText(csv);
        QVERIFY(printouts.saveCsv({2, 1}, QStringLiteral("Výsledek hledání")));
        QCOMPARE(f.env.readFile(QStringLiteral("seznam.csv")), personsCsv(f.table, {2, 1}, kToday));
        QVERIFY(f.env.readFile(QStringLiteral("seznam.csv"))
                    .startsWith("name,activity,birth,death,photo,text,sex,age\r\n"
                                "Němcová Božena,,4.2.1820,"));

        // A file that cannot be written is named in a message; nothing is left.
        f.env.dialogs.clear();
        const QString nowhere = f.env.path(QStringLiteral("chybí/seznam.pdf"));
        f.env.dialogs.planText(nowhere);
        QVERIFY(!printouts.savePdf(printouts.person(1)));
        QCOMPARE(f.env.dialogs.messages().size(), 1);
        QVERIFY(f.env.dialogs.messages().constFirst().contains(nowhere));
        QVERIFY(!QFile::exists(nowhere));
        QVERIFY(f.env.leftovers().isEmpty());
    }
};

QTEST_MAIN(TestPrinting)
#include "test_printing.moc"
