// The record view: photo fitting, age, the photo a record may open, sex
// icons, showing and clearing a person, and the magnifier.
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "almanor/mainwindow/magnifier.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/recordview.h"
#include "almanor/search/navigation.h"
#include "common/fitphoto.h"
#include "common/personfile.h"
#include "common/recordrules.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/person.h"
#include "tests/support/tableedit.h"

namespace {

// Takes the fields by position to keep the list of persons below compact. Text and activity come
// last because most records leave them empty.
PersonRecord shown(const QString& name, const QString& birth, const QString& death, const QString& photo,
                   const QString& sex, const QString& text = {}, const QString& activity = {})
{
    return person(name,
                  {.birth = birth, .death = death, .activity = activity, .photo = photo, .text = text, .sex = sex});
}

// Width and height are in pixels. The format is named explicitly, and a failed save is reported at
// once through QVERIFY, which leaves just this helper and not the calling test.
void writePhoto(const TestEnv& env, const QString& name, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QVERIFY(img.save(env.path(QStringLiteral("Pictures/") + name), "JPG"));
}

// A program folder with a small Czech and Slovak database and its photos.
struct Fixture : MainWindowFixture {
    // Each person stands for one case: blanks around the name, a year as the date of death, a
    // missing photo file, a photo name leading out of the folder, a file that is no picture, and a
    // landscape photo with only years as dates. Changing a record here changes what several tests
    // expect.
    Fixture()
    {
        const QList<PersonRecord> persons = {
            shown(QStringLiteral("  Čapek Karel  "), QStringLiteral("9.1.1890"), QStringLiteral("25.12.1938"),
                  QStringLiteral("capek.jpg"), QStringLiteral("muz"),
                  QStringLiteral("Bratr {Josefa|čapek josef}, autor ¶R.U.R.¶"), QStringLiteral(" spisovatel ")),
            shown(QStringLiteral("Čapek Josef"), QStringLiteral("23.3.1887"), QStringLiteral("1945"), QString(),
                  QStringLiteral("MUZ")),
            shown(QStringLiteral("Destinnová Ema"), QStringLiteral("26.2.1878"), QStringLiteral("28.1.1930"),
                  QStringLiteral("chybi.jpg"), QStringLiteral("zena")),
            shown(QStringLiteral("Havel Václav"), QStringLiteral("5.10.1936"), QStringLiteral("18.12.2011"),
                  QStringLiteral("../venku.jpg"), QStringLiteral("x")),
            shown(QStringLiteral("Kafka Franz"), QStringLiteral("3.7.1883"), QStringLiteral("3.6.1924"),
                  QStringLiteral("rozbita.jpg"), QString()),
            shown(QStringLiteral("Kolář Jiří"), QStringLiteral("1914"), QStringLiteral("2002"),
                  QStringLiteral("siroka.jpg"), QStringLiteral("Zena")),
        };
        writeDatabase(PersonDatabase::csr, persons);
        writePhoto(env, QStringLiteral("capek.jpg"), 400, 600);
        writePhoto(env, QStringLiteral("siroka.jpg"), 600, 300);
        // The file exists but cannot be decoded, which is a different case from the missing
        // chybi.jpg.
        env.writeFile(QStringLiteral("Pictures/rozbita.jpg"), QByteArray("not a picture"));
        // A real picture outside Pictures that a crafted name points at.
        QImage outside(50, 50, QImage::Format_RGB32);
        outside.fill(Qt::red);
        outside.save(env.path(QStringLiteral("venku.jpg")), "JPG");
        open();
    }
    // Gives the position in the table, counted from 1, or 0 when the name is not found. Looking
    // persons up by name keeps the tests independent of the order of the table. The trim lets
    // "Čapek Karel" match the record written with blanks around it.
    int indexOf(const QString& name) const
    {
        for (int i = 1; i <= table.count(); ++i)
            if (table.at(i).Name.trimmed() == name)
                return i;
        return 0;
    }
};

// The controls of an open magnifier, found by their names.
struct Magnified {
    // Searches below the magnifier only. The main window has controls with the same names, such as
    // Text4(0) and Picture5, so a search from there could return the wrong ones. The pointers
    // belong to the magnifier and are valid while it exists.
    explicit Magnified(const MagnifierWindow& m)
    {
        for (int i = 0; i < 5; ++i)
            Text4[i] = m.findChild<QLineEdit*>(QStringLiteral("Text4(%1)").arg(i));
        RichTextBox1 = m.findChild<QTextEdit*>(QStringLiteral("RichTextBox1"));
        Picture5 = m.findChild<QLabel*>(QStringLiteral("Picture5"));
        Command1 = m.findChild<QPushButton*>(QStringLiteral("Command1"));
        const auto button = [&m](const char* name) { return m.findChild<QToolButton*>(QString::fromLatin1(name)); };
        ComPrvni = button("ComPrvni");
        Com_vzad10 = button("Com_vzad10");
        Com_vzad = button("Com_vzad");
        Com_vpred = button("Com_vpred");
        Com_vpred10 = button("Com_vpred10");
        ComPosledni = button("ComPosledni");
    }
    std::array<QLineEdit*, 5> Text4{};
    QTextEdit* RichTextBox1 = nullptr;
    QLabel* Picture5 = nullptr;
    QPushButton* Command1 = nullptr;
    QToolButton *ComPrvni = nullptr, *Com_vzad10 = nullptr, *Com_vzad = nullptr, *Com_vpred = nullptr,
                *Com_vpred10 = nullptr, *ComPosledni = nullptr;
};

} // namespace

// The first tests feed tables of values to plain functions and need no window. Those from
// renderPersonFields on build a Fixture of their own, so no shown person or changed setting passes
// from one test to the next.
class TestRecordView : public QObject {
    Q_OBJECT
private slots:
    void fitPhotoSizeCases_data();
    void fitPhotoSizeCases();
    void fitPhotoResizesTheBox();
    void ageTextCases_data();
    void ageTextCases();
    void safePhotoPathCases_data();
    void safePhotoPathCases();
    void sexIcon_data();
    void sexIcon();

    void renderPersonFields();
    void photoShownFittedOrHidden_data();
    void photoShownFittedOrHidden();
    void sexIconsFollowTheSettings();
    void iconPairChosenByIkony();
    void recordCommandsFollowTheView();
    void showPersonSetsCurrentAndResultEntry();
    void cistyEmptiesEverything();
    void indexOutsideTheTableShowsNothing();
    void magnifierCopiesTheViewAndFollowsIt();
    void magnifierWithAnEmptyView();
};

// Sizes are in twips, 15 to a pixel. The cases show a photo being reduced in proportion but not
// enlarged.
void TestRecordView::fitPhotoSizeCases_data()
{
    QTest::addColumn<QSizeF>("natural");
    QTest::addColumn<QSizeF>("maximum");
    QTest::addColumn<QSizeF>("fitted");
    const QSizeF mainBox(3350, 4350);
    const QSizeF magnifierBox(3300, 4300);
    // The height decides: 4350 / 9000 is about 0.483, and 6000 times that gives 2900, which is
    // within the maximum width.
    QTest::newRow("portrait scaled by height") << QSizeF(6000, 9000) << mainBox << QSizeF(2900, 4350);
    // The width decides: 3350 / 8000 is 0.41875, and 4000 times that gives 1675.
    QTest::newRow("landscape scaled by width") << QSizeF(8000, 4000) << mainBox << QSizeF(3350, 1675);
    QTest::newRow("small photo keeps its size") << QSizeF(1000, 1200) << mainBox << QSizeF(1000, 1200);
    // A square is scaled by its height alone, so the result of 4350 exceeds the maximum width of
    // 3350. The width limit applies to photos wider than high.
    QTest::newRow("square wider than the maximum") << QSizeF(8000, 8000) << mainBox << QSizeF(4350, 4350);
    // Needs two steps: fitting the width gives 4000 x 3333, still higher than 2000, and fitting
    // the height then gives 2400 x 2000.
    QTest::newRow("landscape still too high for a flat box")
        << QSizeF(6000, 5000) << QSizeF(4000, 2000) << QSizeF(2400, 2000);
    QTest::newRow("usual photo exactly fits") << QSizeF(3300, 4350) << mainBox << QSizeF(3300, 4350);
    QTest::newRow("magnifier portrait") << QSizeF(6600, 8600) << magnifierBox << QSizeF(3300, 4300);
    // A size of zero must come back as zero and not as the result of a division by it.
    QTest::newRow("empty photo") << QSizeF(0, 0) << mainBox << QSizeF(0, 0);
}

void TestRecordView::fitPhotoSizeCases()
{
    QFETCH(QSizeF, natural);
    QFETCH(QSizeF, maximum);
    QFETCH(QSizeF, fitted);
    const QSizeF got = fitPhotoSize(natural, maximum.width(), maximum.height());
    // The scaling works in floating point, so the sizes are compared with a small tolerance. On
    // failure the message prints the size that was calculated.
    QVERIFY2(qAbs(got.width() - fitted.width()) < 0.01 && qAbs(got.height() - fitted.height()) < 0.01,
             qPrintable(QStringLiteral("%1 x %2").arg(got.width()).arg(got.height())));
}

void TestRecordView::fitPhotoResizesTheBox()
{
    QLabel box;
    QImage portrait(400, 600, QImage::Format_RGB32); // 6000 x 9000 twips
    portrait.fill(Qt::blue);
    fitPhoto(&box, portrait, 3350, 4350);
    // The twips are turned back into whole pixels: 2900 / 15 is 193.3, which becomes 193, and 4350
    // / 15 is 290.
    QCOMPARE(box.size(), QSize(193, 290)); // 2900 x 4350 twips
    QVERIFY(box.isEnabled());
    QVERIFY(box.hasScaledContents());
    QVERIFY(!box.pixmap().isNull());

    // Uses the same label again. The photo is 750 x 900 twips and stays as it is, so the box has
    // to shrink to the photo and must not keep its earlier size.
    QImage small(50, 60, QImage::Format_RGB32);
    small.fill(Qt::blue);
    fitPhoto(&box, small, 3350, 4350);
    QCOMPARE(box.size(), QSize(50, 60));
}

// An age needs a full date of birth and, if a death is given, a full date there too; a year alone
// yields an empty text. The leading space belongs to the result. A death before the birth gives no
// age either.
void TestRecordView::ageTextCases_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("death");
    QTest::addColumn<QString>("age");
    QTest::newRow("dead") << "9.1.1890"
                          << "25.12.1938"
                          << " 48 let";
    QTest::newRow("living") << "1.1.2000"
                            << ""
                            << " 25 let";
    QTest::newRow("empty birth") << ""
                                 << "1.1.1950"
                                 << "";
    QTest::newRow("year alone") << "1914"
                                << "2002"
                                << "";
    QTest::newRow("death a year alone") << "23.3.1887"
                                        << "1945"
                                        << "";
    QTest::newRow("implausible") << "1.1.1900"
                                 << "1.1.1800"
                                 << "";
}

void TestRecordView::ageTextCases()
{
    QFETCH(QString, birth);
    QFETCH(QString, death);
    QFETCH(QString, age);
    PersonRecord p;
    p.BirthDate = birth;
    p.DeathDate = death;
    // The current day is passed in as a fixed value, so the age of the living person stays 25
    // whenever the test runs.
    QCOMPARE(ageText(p, CzechDate{15, 6, 2025}), age);
}

// Blanks around a name are dropped before it is judged. Names with a slash, a backslash or a drive
// colon are refused, as are the two dots alone, while letters with diacritics pass unchanged.
void TestRecordView::safePhotoPathCases_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected"); // relative to the folder; "-" none
    QTest::newRow("plain") << "capek.jpg"
                           << "capek.jpg";
    QTest::newRow("blanks around") << "  capek.jpg "
                                   << "capek.jpg";
    QTest::newRow("empty") << ""
                           << "-";
    QTest::newRow("blanks only") << "   "
                                 << "-";
    QTest::newRow("parent folder") << "../venku.jpg"
                                   << "-";
    QTest::newRow("dots alone") << ".."
                                << "-";
    QTest::newRow("backslash") << "sub\\x.jpg"
                               << "-";
    QTest::newRow("slash") << "sub/x.jpg"
                           << "-";
    QTest::newRow("absolute") << "/etc/passwd"
                              << "-";
    QTest::newRow("drive") << "C:x.jpg"
                           << "-";
    QTest::newRow("diacritics") << "Čapek Karel.jpg"
                                << "Čapek Karel.jpg";
}

void TestRecordView::safePhotoPathCases()
{
    QFETCH(QString, file);
    QFETCH(QString, expected);
    // Neither the folder nor the files are created here: the function decides from the name alone
    // and does not look for the file.
    const auto path = safePhotoPath(QStringLiteral("/program/Pictures"), file);
    if (expected == QLatin1String("-"))
        QVERIFY(!path);
    else
        QCOMPARE(path.value_or(QString()), QStringLiteral("/program/Pictures/") + expected);
}

// Case and surrounding blanks do not matter, but the spelling does: "žena" with its diacritic
// matches neither word and gets no icon. With the setting off, even a valid value gives none.
void TestRecordView::sexIcon_data()
{
    QTest::addColumn<QString>("sex");
    QTest::addColumn<bool>("setting");
    QTest::addColumn<int>("icon");
    QTest::newRow("muz") << "muz" << true << int(SexIcon::Male);
    QTest::newRow("MUZ") << "MUZ" << true << int(SexIcon::Male);
    QTest::newRow("zena blanks") << " zena " << true << int(SexIcon::Female);
    QTest::newRow("Zena") << "Zena" << true << int(SexIcon::Female);
    QTest::newRow("empty") << "" << true << int(SexIcon::None);
    QTest::newRow("other") << "žena" << true << int(SexIcon::None);
    QTest::newRow("setting off") << "muz" << false << int(SexIcon::None);
}

void TestRecordView::sexIcon()
{
    QFETCH(QString, sex);
    QFETCH(bool, setting);
    QFETCH(int, icon);
    QCOMPARE(int(sexIconFor(sex, setting)), icon);
}

void TestRecordView::renderPersonFields()
{
    Fixture f;
    QCOMPARE(f.table.count(), 6);
    const int i = f.indexOf(QStringLiteral("Čapek Karel"));
    // Sets a known value first, so that the check further down can tell that renderPerson shows a
    // person without making it the current one.
    f.navigation.setCurrent(0);
    f.window->renderPerson(i);
    // The record has blanks around the name and the activity, and the view shows both trimmed. The
    // age keeps its leading space.
    QCOMPARE(f.text4(0), QStringLiteral("Čapek Karel"));
    QCOMPARE(f.text4(1), QStringLiteral("spisovatel"));
    QCOMPARE(f.text4(2), QStringLiteral("9.1.1890"));
    QCOMPARE(f.text4(3), QStringLiteral("25.12.1938"));
    QCOMPARE(f.text4(4), QStringLiteral(" 48 let"));
    QCOMPARE(f.get<QTextEdit>(QStringLiteral("RichTextBox1"))->toPlainText(),
             QStringLiteral("Bratr Josefa, autor R.U.R."));
    QCOMPARE(f.window->recordView().links().size(), 1);
    QCOMPARE(f.window->recordView().bolds().size(), 1);
    QCOMPARE(f.window->recordView().shownName(), QStringLiteral("Čapek Karel"));
    QCOMPARE(f.window->recordView().photoFileName(), QStringLiteral("capek.jpg"));
    QCOMPARE(f.navigation.current(), 0); // RenderPerson leaves it
    QVERIFY(!f.get<QWidget>(QStringLiteral("List2"))->isVisible());
    QVERIFY(f.get<QLineEdit>(QStringLiteral("Text1"))->text().isEmpty());

    // A partial death date gives no age and no " let".
    f.window->renderPerson(f.indexOf(QStringLiteral("Čapek Josef")));
    QCOMPARE(f.text4(4), QString());
    QCOMPARE(f.window->recordView().photoFileName(), QString());
}

// A default QSize is invalid, and the test reads that as "the box must be hidden". The landscape
// photo of 600 x 300 pixels is 9000 x 4500 twips, fitted to 3350 x 1675, which rounds to 223 x 112
// pixels.
void TestRecordView::photoShownFittedOrHidden_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("box"); // empty: hidden
    QTest::newRow("portrait photo") << "Čapek Karel" << QSize(193, 290);
    QTest::newRow("landscape photo") << "Kolář Jiří" << QSize(223, 112);
    QTest::newRow("no photo") << "Čapek Josef" << QSize();
    QTest::newRow("missing file") << "Destinnová Ema" << QSize();
    QTest::newRow("unreadable file") << "Kafka Franz" << QSize();
    QTest::newRow("name leading outside Pictures") << "Havel Václav" << QSize();
}

void TestRecordView::photoShownFittedOrHidden()
{
    QFETCH(QString, name);
    QFETCH(QSize, box);
    Fixture f;
    // The window must be shown, since a child of a hidden window reports isVisible as false and
    // the visible cases would fail.
    f.window->show();
    // Show a person with a photo first, so a hidden box is really hidden again.
    f.window->renderPerson(f.indexOf(QStringLiteral("Čapek Karel")));
    f.window->renderPerson(f.indexOf(name));
    auto* photo = f.get<QLabel>(QStringLiteral("Picture5"));
    QCOMPARE(photo->isVisible(), box.isValid());
    if (box.isValid())
        QCOMPARE(photo->size(), box);
    // Checked for every row: the path kept by the view must not point at the picture outside the
    // folder, even where the box is hidden anyway.
    QVERIFY(!f.window->recordView().photoPath().contains(QStringLiteral("venku")));
}

// One window goes through all the cases, so an icon left over from the person before would be
// noticed. The last two rows repeat earlier persons with the setting off.
void TestRecordView::sexIconsFollowTheSettings()
{
    Fixture f;
    f.window->show();
    auto* male = f.get<QLabel>(QStringLiteral("Picture10"));
    auto* female = f.get<QLabel>(QStringLiteral("Picture12"));
    struct Case {
        const char* name;
        bool setting;
        bool male;
        bool female;
    };
    const Case cases[] = {
        {"Čapek Karel", true, true, false},    {"Čapek Josef", true, true, false}, // MUZ
        {"Destinnová Ema", true, false, true}, {"Kolář Jiří", true, false, true},  // Zena
        {"Havel Václav", true, false, false},  {"Kafka Franz", true, false, false},
        {"Čapek Karel", false, false, false},  {"Destinnová Ema", false, false, false},
    };
    for (const Case& c : cases) {
        // Changed while the window is open: renderPerson has to read the setting anew at each
        // call.
        f.settings.showSexIcon = c.setting;
        f.window->renderPerson(f.indexOf(QString::fromUtf8(c.name)));
        QCOMPARE(male->isVisible(), c.male);
        QCOMPARE(female->isVisible(), c.female);
    }
}

// Picture14(1) to Picture14(6) hold the male icons and Picture15(1) to Picture15(6) the female
// ones. The setting picks the pair k, which onActivated copies to the two labels of the view.
void TestRecordView::iconPairChosenByIkony()
{
    Fixture f;
    auto* male = f.get<QLabel>(QStringLiteral("Picture10"));
    auto* female = f.get<QLabel>(QStringLiteral("Picture12"));
    for (int k = 1; k <= 6; ++k) {
        f.settings.sexIconPair = k;
        f.window->onActivated();
        const QImage m = male->pixmap().toImage();
        const QImage w = female->pixmap().toImage();
        QCOMPARE(m, f.get<QLabel>(QStringLiteral("Picture14(%1)").arg(k))->pixmap().toImage());
        QCOMPARE(w, f.get<QLabel>(QStringLiteral("Picture15(%1)").arg(k))->pixmap().toImage());
        QVERIFY(m != w);
    }
    // Twelve distinct pictures.
    QSet<QByteArray> distinct;
    for (int k = 1; k <= 6; ++k)
        for (const char* store : {"Picture14(%1)", "Picture15(%1)"}) {
            const QImage img = f.get<QLabel>(QString::fromLatin1(store).arg(k))->pixmap().toImage();
            // This constructor copies the pixels, so the entry in the set stays valid after img is
            // gone. Equal pictures would fall together and make the set smaller than 12.
            distinct.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
        }
    QCOMPARE(distinct.size(), 12);
}

// The commands form two groups. Editing and deleting need a shown person, while "lupa", "taska"
// and miTrezor also need a name that is not blank. After emptyRecordView both groups are disabled,
// as they are at the start.
void TestRecordView::recordCommandsFollowTheView()
{
    Fixture f;
    MainWindow& w = *f.window;
    const auto enabled = [&w](const char* item) { return w.action(QString::fromLatin1(item))->isEnabled(); };
    const auto tool = [&w](const char* key) { return w.toolbarAction(QString::fromLatin1(key))->isEnabled(); };
    QVERIFY(!enabled("mi_edit") && !enabled("mi_vymazat") && !tool("edit"));
    QVERIFY(!tool("lupa") && !tool("taska") && !enabled("miTrezor"));

    f.navigation.showPerson(f.indexOf(QStringLiteral("Kafka Franz")));
    QVERIFY(enabled("mi_edit") && enabled("mi_vymazat") && tool("edit"));
    QVERIFY(tool("lupa") && tool("taska") && enabled("miTrezor"));

    // A name of blanks only counts as empty.
    const int kafka = f.indexOf(QStringLiteral("Kafka Franz"));
    setPersonField(f.table, kafka, &PersonRecord::Name, QStringLiteral("   "));
    f.navigation.showPerson(kafka);
    QVERIFY(!tool("lupa") && !tool("taska") && !enabled("miTrezor"));

    w.emptyRecordView();
    QVERIFY(!enabled("mi_edit") && !enabled("mi_vymazat") && !tool("edit"));
    QVERIFY(!tool("lupa") && !tool("taska") && !enabled("miTrezor"));
}

void TestRecordView::showPersonSetsCurrentAndResultEntry()
{
    Fixture f;
    const int i = f.indexOf(QStringLiteral("Kolář Jiří"));
    // A leftover text planted on purpose: it can disappear only if showing a person clears the
    // view first.
    f.window->findChild<QLabel*>(QStringLiteral("Label3(0)"))->setText(QStringLiteral("3"));
    f.navigation.showPerson(i);
    QCOMPARE(f.navigation.current(), i);
    // The person shown becomes a result set of one, whose entries are counted from 1.
    QCOMPARE(f.navigation.resultCount(), 1);
    QCOMPARE(f.navigation.resultAt(1), i);
    QCOMPARE(f.text4(0), QStringLiteral("Kolář Jiří"));
    QCOMPARE(f.get<QLabel>(QStringLiteral("Label3(0)"))->text(), QString()); // ClearView ran first
}

void TestRecordView::cistyEmptiesEverything()
{
    Fixture f;
    // With the window hidden, the visibility checks at the end would pass whatever emptyRecordView
    // did.
    f.window->show();
    f.navigation.showPerson(f.indexOf(QStringLiteral("Čapek Karel")));
    // Fills controls that showing a person leaves alone, and opens two panels, so that a control
    // forgotten by the clearing is found out.
    f.get<QLabel>(QStringLiteral("Label3(1)"))->setText(QStringLiteral("1"));
    f.get<QLineEdit>(QStringLiteral("Text3"))->setText(QStringLiteral("12"));
    f.get<QWidget>(QStringLiteral("Picture16"))->show();
    f.get<QWidget>(QStringLiteral("Picture11"))->show();
    f.window->emptyRecordView();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.text4(i), QString());
    QCOMPARE(f.get<QTextEdit>(QStringLiteral("RichTextBox1"))->toPlainText(), QString());
    QCOMPARE(f.get<QLabel>(QStringLiteral("Label3(1)"))->text(), QString());
    QCOMPARE(f.get<QLineEdit>(QStringLiteral("Text3"))->text(), QString());
    for (const char* hidden : {"Picture5", "Picture10", "Picture12", "Picture16", "Picture11", "Picture6"})
        QVERIFY2(!f.get<QWidget>(QString::fromLatin1(hidden))->isVisible(), hidden);
    QVERIFY(f.window->recordView().links().isEmpty());
}

// The table has 6 persons, so 30000 lies behind its end and -1 before its start. A valid person is
// shown first; otherwise the empty fields would prove nothing about the first call.
void TestRecordView::indexOutsideTheTableShowsNothing()
{
    Fixture f;
    f.navigation.showPerson(f.indexOf(QStringLiteral("Čapek Karel")));
    f.navigation.showPerson(30000);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.text4(i), QString());
    f.window->renderPerson(-1);
    QCOMPARE(f.text4(0), QString());
}

// The magnifier behaves in two ways: at opening it copies the texts and the state of the buttons
// from the main window, and while open it is refreshed by renderPerson.
void TestRecordView::magnifierCopiesTheViewAndFollowsIt()
{
    Fixture f;
    MainWindow& w = *f.window;
    w.show();
    // A result set of two left the forward buttons enabled; a person is shown.
    SearchOutcome two;
    two.end = SearchOutcome::End::Found;
    two.found = {f.indexOf(QStringLiteral("Destinnová Ema")), f.indexOf(QStringLiteral("Kolář Jiří"))};
    f.navigation.show(two);
    // Reduces the result set to one person but leaves the forward buttons enabled. The magnifier
    // must copy that state and not work it out from the number of results.
    f.navigation.showPerson(f.indexOf(QStringLiteral("Čapek Karel")));
    QVERIFY(w.findChild<QToolButton*>(QStringLiteral("Com_vpred"))->isEnabled());
    QVERIFY(w.findChild<QToolButton*>(QStringLiteral("ComPosledni"))->isEnabled());

    int runs = 0;
    // Runs while the magnifier is open, inside the button press further down. A failing QVERIFY
    // leaves just this lambda, and the counter proves that the lambda was called at all.
    f.onModal = [&](QDialog& dialog) {
        ++runs;
        auto* m = qobject_cast<MagnifierWindow*>(&dialog);
        QVERIFY(m);
        QVERIFY(w.magnifier() != nullptr);
        QCOMPARE(m->objectName(), QStringLiteral("Form18"));
        QCOMPARE(m->windowTitle(), QStringLiteral("Almanor"));
        const Magnified c(*m);
        // Copied unchanged at opening.
        QCOMPARE(c.Text4[0]->text(), QStringLiteral("Čapek Karel"));
        QCOMPARE(c.Text4[1]->text(), QStringLiteral("spisovatel"));
        QCOMPARE(c.Text4[4]->text(), QStringLiteral(" 48 let"));
        QCOMPARE(c.RichTextBox1->toPlainText(), QStringLiteral("Bratr Josefa, autor R.U.R."));
        QVERIFY(!c.RichTextBox1->document()->toHtml().contains(QStringLiteral("underline")));
        QVERIFY(!c.Picture5->isHidden());
        // The height decides again: 4300 / 9000 of 6000 twips is about 2867, so the box is 191
        // pixels wide, and 4300 / 15 rounds to 287. The main window, with its larger maximum,
        // shows the same photo at 193 x 290.
        QCOMPARE(c.Picture5->size(), QSize(191, 287)); // fitted to 3300 x 4300
        QVERIFY(c.Com_vpred->isEnabled() && c.ComPosledni->isEnabled());
        QVERIFY(!c.ComPrvni->isEnabled() && !c.Com_vzad->isEnabled() && !c.Com_vzad10->isEnabled()
                && !c.Com_vpred10->isEnabled());

        // Moving on refreshes it, each text with one leading space.
        w.renderPerson(f.indexOf(QStringLiteral("Destinnová Ema")));
        QCOMPARE(c.Text4[0]->text(), QStringLiteral(" Destinnová Ema"));
        QCOMPARE(c.Text4[2]->text(), QStringLiteral(" 26.2.1878"));
        QCOMPARE(c.Text4[3]->text(), QStringLiteral(" 28.1.1930"));
        // The years differ by 52, but the last birthday was not reached. The space is the one the
        // age text brings along; no second one is added.
        QCOMPARE(c.Text4[4]->text(), QStringLiteral(" 51 let"));
        QVERIFY(c.Picture5->isHidden()); // photo file missing
        w.renderPerson(f.indexOf(QStringLiteral("Kolář Jiří")));
        // An empty activity still gets its leading space and becomes a single blank, whereas a
        // missing age stays empty.
        QCOMPARE(c.Text4[1]->text(), QStringLiteral(" "));
        QCOMPARE(c.Text4[4]->text(), QString());
        QVERIFY(!c.Picture5->isHidden());
        // 9000 x 4500 twips fitted to a width of 3300 give 3300 x 1650, which is 220 x 110 pixels.
        QCOMPARE(c.Picture5->size(), QSize(220, 110));
        c.Command1->click();
        QVERIFY(!dialog.isVisible());
    };
    // The key is written in capitals here and in small letters elsewhere, so the lookup must
    // ignore case.
    w.pressToolbarButton(QStringLiteral("LUPA"));
    QCOMPARE(runs, 1);
    QVERIFY(w.magnifier() == nullptr);
    QVERIFY(w.magnifier() == nullptr);
    // With the magnifier closed, rendering touches nothing of it.
    w.renderPerson(f.indexOf(QStringLiteral("Čapek Karel")));
}

void TestRecordView::magnifierWithAnEmptyView()
{
    Fixture f;
    f.onModal = [](QDialog& dialog) {
        auto* m = qobject_cast<MagnifierWindow*>(&dialog);
        QVERIFY(m);
        const Magnified c(*m);
        for (QLineEdit* t : c.Text4)
            QCOMPARE(t->text(), QString());
        QCOMPARE(c.RichTextBox1->toPlainText(), QString());
        QVERIFY(c.Picture5->isHidden());
    };
    // Opened directly, because the "lupa" button is disabled while nobody is shown.
    f.window->openMagnifier();
}

QTEST_MAIN(TestRecordView)
#include "test_recordview.moc"
