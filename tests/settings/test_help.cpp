// The help: every page of the program's help reachable from its contents
// with no broken link, section or picture; the help window's links, history,
// contents and find box; F1 opening the page of the window it is pressed in.
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>

#include "almanor/settings/almanorhelp.h"
#include "help/helplauncher.h"
#include "help/helpwindow.h"
#include "tests/support/helpbookcheck.h"
#include "tests/support/recordingurlopener.h"
#include "tests/support/scripteddialogs.h"

namespace {

// A small book with faults on purpose (tests/settings/helpfixture).
HelpBook fixtureBook()
{
    HelpBook book;
    book.title = QStringLiteral("Zkušební nápověda");
    book.folder = QStringLiteral(":/helpfixture");
    book.windowPages = {{QStringLiteral("Form6"), QStringLiteral("druha.html#cast")},
                        {QStringLiteral("Form9"), QStringLiteral("prvni.html#zadna")}};
    return book;
}

struct Viewer {
    ScriptedDialogs dialogs;
    RecordingUrlOpener opener;
    HelpWindow window;
    explicit Viewer(HelpBook book = fixtureBook())
        : window(std::move(book), dialogs, opener)
    {
    }
    QString selectedContents() const
    {
        const QTreeWidgetItem* item = window.contents()->currentItem();
        return item ? item->text(0) : QString();
    }
};

// Presses F1 in a widget as the keyboard does.
void pressF1(QWidget* w)
{
    QTest::keyClick(w, Qt::Key_F1);
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void programHelpHasNoBrokenLinks()
    {
        const HelpBook book = almanorHelpBook();
        QStringList reached;
        const QStringList problems = helpBookProblems(book, &reached);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // Every page is a chapter of the contents, so the help window lists it.
        ScriptedDialogs dialogs;
        RecordingUrlOpener opener;
        const HelpWindow window(book, dialogs, opener);
        const QStringList files = QDir(book.folder).entryList({QStringLiteral("*.html")}, QDir::Files);
        QVERIFY(files.size() >= 13);
        for (const QString& file : files)
            QVERIFY2(window.chapters().contains(file), qPrintable(file));
        QCOMPARE(window.chapters().first(), QStringLiteral("index.html"));
        QCOMPARE(window.chapterTitle(QStringLiteral("nastaveni.html")), QStringLiteral("Nastavení a informační okna"));
    }

    // The walk itself finds what is broken.
    void contentsShowWholeChapterNames()
    {
        // The contents are as wide as the longest chapter name.
        Viewer v(almanorHelpBook());
        v.window.show();
        QTreeWidget* tree = v.window.contents();
        const QFontMetrics metrics(tree->font());
        QVERIFY(tree->topLevelItemCount() > 5);
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* chapter = tree->topLevelItem(i);
            const int right = tree->visualItemRect(chapter).left() + metrics.horizontalAdvance(chapter->text(0));
            QVERIFY2(right <= tree->viewport()->width(), qPrintable(chapter->text(0)));
        }
    }

    void checkerFindsBrokenLinks()
    {
        QStringList problems = helpBookProblems(fixtureBook());
        problems.sort();
        QCOMPARE(problems,
                 QStringList({
                     "index.html: link mailto:nikdo@example.org is neither a page nor a web address",
                     "prvni.html: link chybi.html leads to no page",
                     "prvni.html: picture img/neni.png does not load",
                     "prvni.html: section druha.html#neni is not there",
                     "sirotek.html: no link from the contents reaches it",
                     "window Form9: section prvni.html#zadna is not there",
                 }));
    }

    void pageAddresses()
    {
        const HelpBook book = fixtureBook();
        QCOMPARE(book.url("druha.html#cast"), QUrl("qrc:/helpfixture/druha.html#cast"));
        QCOMPARE(book.pageOf(QUrl("qrc:/helpfixture/druha.html#cast")), QStringLiteral("druha.html#cast"));
        QCOMPARE(book.pageOf(QUrl("qrc:/helpfixture/index.html")), QStringLiteral("index.html"));
        QCOMPARE(book.pageOf(QUrl("qrc:/jinde/index.html")), QString());
        QCOMPARE(book.pageOf(QUrl("https://www.example.org/")), QString());
        QVERIFY(book.hasPage("prvni.html#cokoli"));
        QVERIFY(!book.hasPage("chybi.html"));
        QVERIFY(!book.hasPage("../helpfixture/index.html"));
        QVERIFY(!book.hasPage(""));
    }

    // Which page F1 opens: a part's own page, its window's, an owner's, the contents.
    void pageOfAWindow()
    {
        const HelpBook book = fixtureBook();
        QDialog form6;
        form6.setObjectName("Form6");
        auto* box = new QLineEdit(&form6);
        QCOMPARE(book.pageFor(box), QStringLiteral("druha.html#cast"));
        box->setProperty(kHelpPageProperty, "prvni.html#konec");
        QCOMPARE(book.pageFor(box), QStringLiteral("prvni.html#konec"));
        // A message box or a dialog opened over the window: the window's page.
        QDialog over(&form6);
        QCOMPARE(book.pageFor(&over), QStringLiteral("druha.html#cast"));
        form6.setProperty(kHelpPageProperty, "prvni.html");
        QCOMPARE(book.pageFor(&over), QStringLiteral("prvni.html"));
        // A window the help does not know, and no window at all.
        QDialog other;
        other.setObjectName("FormX");
        QCOMPARE(book.pageFor(&other), QStringLiteral("index.html"));
        QCOMPARE(book.pageFor(nullptr), QStringLiteral("index.html"));
        // A part named like a window is not one.
        auto* part = new QWidget(&other);
        part->setObjectName("Form6");
        QCOMPARE(book.pageFor(part), QStringLiteral("index.html"));
    }

    // Links between pages, the history and the contents that follow the page.
    void linksHistoryAndContents()
    {
        Viewer v;
        QCOMPARE(v.window.chapters(), QStringList({"index.html", "prvni.html", "druha.html"}));
        QVERIFY(v.window.showPage("index.html"));
        QCOMPARE(v.selectedContents(), QStringLiteral("Zkušební nápověda"));
        v.window.followLink(QUrl("druha.html#cast"));
        QCOMPARE(v.window.currentPage(), QStringLiteral("druha.html#cast"));
        QCOMPARE(v.selectedContents(), QStringLiteral("Část"));
        v.window.followLink(QUrl("prvni.html#konec"));
        QCOMPARE(v.window.currentPage(), QStringLiteral("prvni.html#konec"));
        QCOMPARE(v.selectedContents(), QStringLiteral("Konec"));
        auto* back = v.window.findChild<QPushButton*>("ComZpet");
        auto* forward = v.window.findChild<QPushButton*>("ComVpred");
        QVERIFY(back->isEnabled() && !forward->isEnabled());
        back->click();
        QCOMPARE(v.window.currentPage(), QStringLiteral("druha.html#cast"));
        back->click();
        QCOMPARE(v.window.currentPage(), QStringLiteral("index.html"));
        QVERIFY(!back->isEnabled() && forward->isEnabled());
        forward->click();
        QCOMPARE(v.window.currentPage(), QStringLiteral("druha.html#cast"));
        // A section of the same page, then a chapter chosen in the contents.
        v.window.followLink(QUrl("#cast"));
        QCOMPARE(v.window.currentPage(), QStringLiteral("druha.html#cast"));
        QTreeWidgetItem* first = v.window.contents()->topLevelItem(1);
        QCOMPARE(first->text(0), QStringLiteral("První kapitola"));
        QCOMPARE(first->childCount(), 2);
        Q_EMIT v.window.contents()->itemClicked(first->child(1), 0);
        QCOMPARE(v.window.currentPage(), QStringLiteral("prvni.html#konec"));
        v.window.findChild<QPushButton*>("ComObsah")->click();
        QCOMPARE(v.window.currentPage(), QStringLiteral("index.html"));
        QVERIFY(v.dialogs.requests.isEmpty());
    }

    // Pages and links that cannot be opened are told, web addresses go to the browser.
    void whatCannotBeOpenedIsTold_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("browserSucceeds");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("message");
        QTest::newRow("web address") << "https://www.example.org/" << true << "https://www.example.org/"
                                     << "";
        QTest::newRow("browser fails")
            << "https://www.example.org/" << false << "https://www.example.org/"
            << "Webovou stránku https://www.example.org/ se nepodařilo otevřít.\n\nZkontrolujte, zda je v počítači "
               "nastaven výchozí webový prohlížeč.";
        QTest::newRow("mail") << "mailto:nikdo@example.org" << true << ""
                              << "„mailto:nikdo@example.org“ není webová adresa, program ji proto neotevře.";
        QTest::newRow("missing page") << "chybi.html" << true << ""
                                      << "Stránku nápovědy „chybi.html“ se nepodařilo otevřít.";
        QTest::newRow("outside the help") << "../jinde.html" << true << ""
                                          << "Stránku nápovědy „../jinde.html“ se nepodařilo otevřít.";
    }
    void whatCannotBeOpenedIsTold()
    {
        QFETCH(QString, link);
        QFETCH(bool, browserSucceeds);
        QFETCH(QString, opened);
        QFETCH(QString, message);
        Viewer v;
        v.opener.succeeds = browserSucceeds;
        v.window.showPage("prvni.html");
        v.window.followLink(QUrl(link));
        QCOMPARE(v.opener.opened, opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)});
        QCOMPARE(v.dialogs.messages(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(v.window.currentPage(), QStringLiteral("prvni.html")); // the reader stays where they were
    }

    void missingPageStaysWhereItWas()
    {
        Viewer v;
        v.window.showPage("druha.html");
        QVERIFY(!v.window.showPage("chybi.html#x"));
        QCOMPARE(v.dialogs.messages(), QStringList{"Stránku nápovědy „chybi.html#x“ se nepodařilo otevřít."});
        QCOMPARE(v.window.currentPage(), QStringLiteral("druha.html"));
    }

    // The find box goes on to the following pages and round to the start.
    void findGoesThroughTheHelp()
    {
        Viewer v;
        v.window.showPage("index.html");
        auto selected = [&v] { return v.window.browser()->textCursor().selectedText(); };
        QVERIFY(v.window.findNext("HRUŠKA"));
        QCOMPARE(v.window.currentPage(), QStringLiteral("prvni.html"));
        QCOMPARE(selected(), QStringLiteral("Hruška"));
        QVERIFY(v.window.findNext("hruška"));
        QCOMPARE(v.window.currentPage(), QStringLiteral("druha.html"));
        QVERIFY(v.window.findNext("hruška"));
        QCOMPARE(v.window.currentPage(), QStringLiteral("prvni.html"));
        QVERIFY(v.window.findNext("ananas"));
        QCOMPARE(v.window.currentPage(), QStringLiteral("index.html"));
        QVERIFY(v.window.findNext("ananas")); // the only place, found again from the top
        QCOMPARE(selected(), QStringLiteral("ananas"));
        QVERIFY(!v.window.findNext("švestka"));
        QCOMPARE(v.window.findChild<QLabel*>("FindStatus")->text(), QStringLiteral("Text „švestka“ v nápovědě není."));
        QVERIFY(!v.window.findPrevious("hruška")); // not on this page
        QVERIFY(v.dialogs.requests.isEmpty());
    }

    // F1 in a window opens the help at that window's page, over that window.
    void f1OpensThePageOfTheWindow()
    {
        ScriptedDialogs dialogs;
        RecordingUrlOpener opener;
        HelpLauncher launcher(fixtureBook(), dialogs, opener);
        launcher.installF1();
        QDialog form6;
        form6.setObjectName("Form6");
        auto* box = new QLineEdit(&form6);
        form6.show();
        pressF1(box);
        QVERIFY(launcher.window());
        QCOMPARE(launcher.window()->currentPage(), QStringLiteral("druha.html#cast"));
        QCOMPARE(launcher.window()->parentWidget(), &form6);
        QVERIFY(launcher.window()->isVisible());

        // Another window: the same help window moves over it.
        HelpWindow* help = launcher.window();
        QDialog other;
        other.setObjectName("FormX");
        other.show();
        pressF1(&other);
        QCOMPARE(launcher.window(), help);
        QCOMPARE(help->currentPage(), QStringLiteral("index.html"));
        QCOMPARE(help->parentWidget(), &other);

        // F1 in the help window itself stays there; a key with a modifier is not F1.
        pressF1(help->browser());
        QCOMPARE(help->parentWidget(), &other);
        QTest::keyClick(box, Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(help->parentWidget(), &other);
        QVERIFY(dialogs.requests.isEmpty());
    }

    void f1OverAWindowThatIsGone()
    {
        ScriptedDialogs dialogs;
        RecordingUrlOpener opener;
        HelpLauncher launcher(fixtureBook(), dialogs, opener);
        launcher.installF1();
        {
            QDialog form9;
            form9.setObjectName("Form9");
            form9.show();
            pressF1(&form9);
            // The section is missing: the page itself is shown.
            QCOMPARE(launcher.window()->currentPage(), QStringLiteral("prvni.html#zadna"));
        }
        QVERIFY(!launcher.window());
        QDialog form6;
        form6.setObjectName("Form6");
        form6.show();
        pressF1(&form6);
        QVERIFY(launcher.window());
        QCOMPARE(launcher.window()->currentPage(), QStringLiteral("druha.html#cast"));
    }

    void pageThatIsNotThereIsTold()
    {
        ScriptedDialogs dialogs;
        RecordingUrlOpener opener;
        HelpBook book = fixtureBook();
        book.windowPages.insert("Form7", "chybi.html");
        HelpLauncher launcher(book, dialogs, opener);
        QDialog form7;
        form7.setObjectName("Form7");
        launcher.showHelpFor(&form7);
        QCOMPARE(dialogs.messages(), QStringList{"Stránku nápovědy „chybi.html“ se nepodařilo otevřít."});
        QCOMPARE(launcher.window()->currentPage(), QStringLiteral("index.html")); // the contents instead
    }
};

QTEST_MAIN(TestHelp)
#include "test_help.moc"
