// Finding persons in the main window: the navigation bar and the go-to box,
// the letter buttons and the result panel, the name box with its
// suggestions and the -ová question, links in the text and Back, and the
// magnifier's own buttons. Widgets are found by their names.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolButton>

#include "almanor/mainwindow/finding.h"
#include "almanor/mainwindow/magnifier.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/recordview.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "common/personfile.h"
#include "common/textutil.h"
#include "tests/support/linkedpersons.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/person.h"

namespace {

// Somebody who lived 1900-1980.
PersonRecord lived(const QString& name, const QString& photo = {}, const QString& text = {})
{
    return person(name, {.birth = "1.1.1900", .death = "1.1.1980", .photo = photo, .text = text});
}

// count persons named "Novák 001".., then a few others.
QList<PersonRecord> numbered(int count)
{
    // Returns count + 1 records, because Zeman Karel is added after the loop. A search for "Novák"
    // therefore finds exactly count persons, while the whole database holds one more:
    // numbered(120) gives 121.
    QList<PersonRecord> out;
    // Three digits with leading zeros keep name order and number order the same, so 7 becomes
    // "Novák 007" and sorts before "Novák 010". The tests rely on this when they turn a position
    // into a name.
    for (int i = 1; i <= count; ++i)
        out << lived(QStringLiteral("Novák %1").arg(i, 3, 10, QLatin1Char('0')));
    out << lived(QStringLiteral("Zeman Karel"));
    return out;
}

// A little of everything for the alphabet (in name order, as saved).
QList<PersonRecord> alphabet(bool withZ = true)
{
    // The rows of this list are used as numbers further down, so inserting or moving a name shifts
    // expected results. Counting from 0, Bureš Petr is 5, Čapek Karel 9 and Nováková Jana 16.
    // Babička's picture is created by the Fixture, while Bílá's chybi.jpg is named but not created
    // there; the letter lists and the whole list mark the two differently.
    QList<PersonRecord> p{
        lived(QStringLiteral("Adam Jan")),
        lived(QStringLiteral("Ärm Hans")),
        lived(QStringLiteral("Babička Eva"), QStringLiteral("babicka.jpg")),
        lived(QStringLiteral("Bílá Marie"), QStringLiteral("chybi.jpg")),
        lived(QStringLiteral("Brabec Jan")),
        lived(QStringLiteral("Bureš Petr")),
        lived(QStringLiteral("Bystrá Anna")),
        lived(QStringLiteral("Cibulka Jan")),
        lived(QStringLiteral("Cyril Metoděj")),
        lived(QStringLiteral("Čapek Karel")),
        lived(QStringLiteral("Ëgon Max")),
        lived(QStringLiteral("Ěrben Jan")),
        lived(QStringLiteral("erben Karel")),
        lived(QStringLiteral("Horák Jiří")),
        lived(QStringLiteral("Chalupa Pavel")),
        lived(QStringLiteral("Chudoba Jan")),
        lived(QStringLiteral("Nováková Jana")),
        lived(QStringLiteral("Yvetta Simonová")),
    };
    // Without Zeman the database ends with Yvetta, which tests the letter y when no later letter
    // follows it.
    if (withZ)
        p << lived(QStringLiteral("Zeman Karel"));
    return p;
}

// Types text key by key, letters with diacritics too.
void typeText(QWidget* w, const QString& text)
{
    // The events are sent straight to the widget, one press and one release per character, so
    // handlers of text changes run after each character just as with a user typing. sendEvent
    // returns only after delivery, which is why the events can live on the stack.
    for (QChar ch : text) {
        // A line edit inserts the text carried by the event, so letters such as "ř" need no key
        // code of their own and go out as Key_unknown.
        QKeyEvent press(QEvent::KeyPress, ch == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, ch == u' ' ? Qt::Key_Space : Qt::Key_unknown, Qt::NoModifier,
                          QString(ch));
        QApplication::sendEvent(w, &release);
    }
}

// A main window over two databases given by the test, with short helpers that find widgets by name
// and turn their state into strings and lists that compare easily. The second database is empty
// unless a test passes one.
struct Fixture : MainWindowFixture {
    explicit Fixture(const QList<PersonRecord>& csr, const QList<PersonRecord>& svet = {})
    {
        // The databases and the picture are written before open() at the end of the constructor,
        // so that they are already on disk when the window starts.
        writeDatabase(PersonDatabase::csr, csr);
        writeDatabase(PersonDatabase::svet, svet);
        // A new QImage holds undefined pixels, hence the fill before saving. This file is what
        // makes Babička Eva a person whose photo is present, in contrast to Bílá Marie.
        QImage img(40, 50, QImage::Format_RGB32);
        img.fill(Qt::darkCyan);
        img.save(env.path(QStringLiteral("Pictures/babicka.jpg")), "JPG");
        open();
    }
    Finding& finding() const { return *window->finding(); }
    QString label(const QString& name) const { return get<QLabel>(name)->text(); }
    // The name as the main window shows it. The magnifier has a field with the same object name,
    // where the text carries a leading space, so the two are compared with different strings.
    QString shownName() const { return get<QLineEdit>(QStringLiteral("Text4(0)"))->text(); }
    // Asks isHidden() and not isVisible(), because many tests do not show the window, and the
    // children of an unshown window are not visible even when nothing has hidden them.
    bool shown(const char* name) const { return !get(QString::fromLatin1(name))->isHidden(); }
    // QAbstractButton::click() does nothing on a disabled button. A test that presses one sees an
    // unchanged window, not an error.
    void click(const QString& name) const { get<QAbstractButton>(name)->click(); }

    // The navigation buttons as six letters: x enabled, . disabled.
    QString buttons() const
    {
        // The letters follow the order of kNavButtons. In the expected strings the left half leads
        // back and the right half leads forward: "...xxx" stands for the first of many results,
        // "xxx..." for the last.
        QString s;
        for (NavButton b : kNavButtons)
            s += get<QToolButton>(navButtonName(b))->isEnabled() ? u'x' : u'.';
        return s;
    }
    // The result panel's list List1, a view over the panel's lines.
    struct PanelView {
        // Wraps the QListView in calls like those of QListWidget, so tests can speak of row
        // numbers instead of model indexes. The view is not owned here.
        QListView* view;
        // No current line gives -1, which cannot be confused with row 0.
        int currentRow() const { return view->currentIndex().isValid() ? view->currentIndex().row() : -1; }
        void setCurrentRow(int row) const { view->setCurrentIndex(view->model()->index(row, 0)); }
        QRect visualRect(int row) const { return view->visualRect(view->model()->index(row, 0)); }
        QWidget* viewport() const { return view->viewport(); }
    };
    const PanelView* panel() const
    {
        // The pointer to the view is looked up again at each call, and the address returned is
        // that of the fixture's own member. It stays valid as long as the Fixture, so tests take
        // it once and keep it while the panel closes and reopens. The member is mutable because
        // this method is const.
        m_panel.view = get<QListView>(QStringLiteral("List1"));
        return &m_panel;
    }
    mutable PanelView m_panel{nullptr};
    QStringList panelLines() const
    {
        QStringList lines;
        // Reads the display text from the model, so lines scrolled out of view count too. The
        // first character belongs to the line: "*" or a space, then the name.
        const QAbstractItemModel* model = get<QListView>(QStringLiteral("List1"))->model();
        for (int i = 0; i < model->rowCount(); ++i)
            lines << model->index(i, 0).data().toString();
        return lines;
    }
    QStringList suggestions() const
    {
        QStringList lines;
        // Reads the list whether or not it is shown; tests check its visibility separately with
        // shown("List2").
        const QListWidget* list = get<QListWidget>(QStringLiteral("List2"));
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    void type(const QString& text) const
    {
        QLineEdit* box = get<QLineEdit>(QStringLiteral("Text1"));
        // Emptying first makes the typed text the whole content of the box. With an empty argument
        // nothing is typed, so type(QString()) just clears the box.
        box->clear();
        ::typeText(box, text);
    }
    void search(const QString& text) const
    {
        type(text);
        // Goes through the button, so the search runs only if the typed text has enabled ComOk.
        // For blank text see emptyBoxSearchesNothing, which has to call the search directly.
        click(QStringLiteral("ComOk"));
    }
    bool menusEnabled() const
    {
        // One disabled menu is enough to give false. A negated check therefore proves that at
        // least one menu is disabled, not that all five are.
        for (const char* m : {"menu_soubor", "menu_vyhledat", "menu_obrazky", "menu_napoveda", "menu_osobnosti"})
            if (!window->menu(QString::fromLatin1(m))->menuAction()->isEnabled())
                return false;
        return true;
    }
};

// The middle of displayed character k of the text area, in viewport pixels.
QPoint pointOfCharacter(QTextEdit* edit, int k)
{
    // k is a position in the QTextDocument, not in the record's marked-up text. cursorRect() gives
    // the thin caret rectangle before a position, in viewport coordinates, so the carets at k and
    // k + 1 enclose the character.
    QTextCursor c(edit->document());
    c.setPosition(k);
    const QRect left = edit->cursorRect(c);
    c.setPosition(k + 1);
    const QRect right = edit->cursorRect(c);
    // With carets at 100 and 108 the result is 104. If the next caret is on another line or not
    // further right, there is no span to halve, and a point 2 pixels right of the first caret is
    // taken instead.
    const int x =
        right.top() == left.top() && right.left() > left.left() ? (left.left() + right.left()) / 2 : left.left() + 2;
    return {x, left.center().y()};
}

void moveMouse(QWidget* viewport, const QPoint& p)
{
    // Sends the event directly and leaves the real pointer alone. Local and global positions
    // describe the same point, and no button is pressed, so it counts as hovering and not as
    // dragging.
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(viewport->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

} // namespace

// Qt Test runs the private slots one after another and calls a slot once per row of its _data
// slot, if it has one. A test that needs a window builds its own Fixture, so no search, mode or
// open panel carries over from one row to the next.
class TestFinding : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ------------------------------------------------------------ navigation

    // The buttons after a search and after each press, with what they show.
    void navigationButtons_data()
    {
        // count is the number of persons found. presses holds object names of buttons, or "go:"
        // and a number for the go-to box. enabled is the string made by Fixture::buttons(); bar
        // and goTo tell whether Picture16 and Picture11 are shown.
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<bool>("goTo");

        QTest::newRow("15 found") << 15 << QStringList{} << "1"
                                  << "...xxx" << true << false;
        QTest::newRow("15 last") << 15 << QStringList{"ComPosledni"} << "15"
                                 << "xxx..." << true << false;
        // At 14 of 15 all six buttons are on, though fewer than ten results lie ahead. A step of
        // ten is therefore not disabled merely for reaching past the end.
        QTest::newRow("15 last, back") << 15 << QStringList{"ComPosledni", "Com_vzad"} << "14"
                                       << "xxxxxx" << true << false;
        // The first press goes from 1 to 11. The second would reach 21 and stops at 15, the last
        // result, where the forward half goes off.
        QTest::newRow("15 forward 10 twice") << 15 << QStringList{"Com_vpred10", "Com_vpred10"} << "15"
                                             << "xxx..." << true << false;
        QTest::newRow("15 forward, first") << 15 << QStringList{"Com_vpred", "ComPrvni"} << "1"
                                           << "...xxx" << true << false;
        // With two results the middle button of the forward half stays off even at the first one,
        // unlike with 15. The next row shows the same for the backward half.
        QTest::newRow("2 found") << 2 << QStringList{} << "1"
                                 << "...x.x" << true << false;
        QTest::newRow("2 forward") << 2 << QStringList{"Com_vpred"} << "2"
                                   << "x.x..." << true << false;
        // A single result leaves nowhere to move, so all buttons are off and the bar is hidden
        // too.
        QTest::newRow("1 found") << 1 << QStringList{} << "1"
                                 << "......" << false << false;
        // The go-to box appears for 101 results and not for 15. These rows do not pin down at
        // which count between them it starts to.
        QTest::newRow("101 found") << 101 << QStringList{} << "1"
                                   << "...xxx" << true << true;
        // Numbers outside the result set are brought to its nearest end: 99999 shows 150, and 0 in
        // the next row shows 1. 99999 is also the largest number the five-digit box takes.
        QTest::newRow("150 go to 99999") << 150 << QStringList{"go:99999"} << "150"
                                         << "xxx..." << true << true;
        QTest::newRow("150 go to 0") << 150 << QStringList{"go:0"} << "1"
                                     << "...xxx" << true << true;
        QTest::newRow("150 go to 75") << 150 << QStringList{"go:75"} << "75"
                                      << "xxxxxx" << true << true;
    }
    void navigationButtons()
    {
        QFETCH(int, count);
        QFETCH(QStringList, presses);
        QFETCH(QString, position);
        QFETCH(QString, enabled);
        QFETCH(bool, bar);
        QFETCH(bool, goTo);
        Fixture f(numbered(count));
        f.search(QStringLiteral("Novák"));
        // Label3(1) shows the size of the result set. It equals count, without the extra Zeman
        // Karel.
        QCOMPARE(f.label(QStringLiteral("Label3(1)")), QString::number(count));
        for (const QString& press : presses) {
            // mid(3) cuts off "go:", so "go:75" types 75 into the box and confirms it with
            // CommOKporadi.
            if (press.startsWith(u"go:")) {
                QLineEdit* box = f.get<QLineEdit>(QStringLiteral("Text3"));
                box->clear();
                typeText(box, press.mid(3));
                f.click(QStringLiteral("CommOKporadi"));
            } else {
                f.click(press);
            }
        }
        QCOMPARE(f.label(QStringLiteral("Label3(0)")), position);
        // The Nováks stand first in the database and in number order, so result 75 is "Novák 075".
        // For the same reason the position in the result set can be compared below with
        // navigation.current().
        QCOMPARE(f.shownName(), QStringLiteral("Novák %1").arg(position.toInt(), 3, 10, QLatin1Char('0')));
        QCOMPARE(f.buttons(), enabled);
        QCOMPARE(f.shown("Picture16"), bar);
        QCOMPARE(f.shown("Picture11"), goTo);
        QCOMPARE(f.navigation.current(), position.toInt());
        // Going past either end is corrected silently, without a message.
        QVERIFY(f.env.dialogs.requests.isEmpty());
    }

    // A search that finds nothing resets the bar; the person stays shown.
    void nothingFoundResetsNavigation()
    {
        Fixture f(numbered(15));
        f.search(QStringLiteral("Novák"));
        // Moves to the second person first. If the failed search wrongly jumped to the start, the
        // name would be Novák 001 and the last check would notice it.
        f.click(QStringLiteral("Com_vpred"));
        f.search(QStringLiteral("Xaver"));
        QCOMPARE(f.env.dialogs.messages(), QStringList{SearchMessages::NotFound});
        QCOMPARE(f.buttons(), QStringLiteral("......"));
        QVERIFY(!f.shown("Picture16") && !f.shown("Picture11"));
        QCOMPARE(f.label(QStringLiteral("Label3(0)")), QString());
        QCOMPARE(f.label(QStringLiteral("Label3(1)")), QString());
        QCOMPARE(f.shownName(), QStringLiteral("Novák 002"));
    }

    void goToBoxTakesDigitsOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        // The blank and the minus sign are dropped like the letters, so what is kept is the digits
        // in the order typed: 1, 2, 3.
        QTest::newRow("letters and signs dropped") << "1a2-3 b"
                                                   << "123";
        QTest::newRow("five at most") << "1234567"
                                      << "12345";
    }
    void goToBoxTakesDigitsOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Fixture f(numbered(3));
        QLineEdit* box = f.get<QLineEdit>(QStringLiteral("Text3"));
        typeText(box, typed);
        QCOMPARE(box->text(), kept);
        // A filter on keys must still let editing keys through, also when the box is full: "12345"
        // becomes "1234".
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), kept.chopped(1));
    }

    // The magnifier moves with its own buttons; the main window's keep theirs.
    void magnifierButtons()
    {
        Fixture f(numbered(15));
        f.search(QStringLiteral("Novák"));
        QStringList seen;
        QString magnifierButtons;
        // The handler is set before openMagnifier() and works on the dialog while it is open. A
        // failed QVERIFY inside leaves only the lambda, not the test; seen then stays empty and
        // the comparison after the dialog fails.
        f.onModal = [&](QDialog& d) {
            auto* m = qobject_cast<MagnifierWindow*>(&d);
            QVERIFY(m);
            // Does what Fixture::buttons() does, but searches below the dialog. The magnifier's
            // buttons have the same object names as the main window's, so the place where the
            // search starts decides which set is read.
            auto state = [m] {
                QString s;
                for (NavButton b : kNavButtons)
                    s += m->findChild<QToolButton*>(navButtonName(b))->isEnabled() ? u'x' : u'.';
                return s;
            };
            seen << state();
            m->findChild<QToolButton*>(QStringLiteral("ComPosledni"))->click();
            seen << state() + u'|' + m->findChild<QLineEdit*>(QStringLiteral("Text4(0)"))->text();
            m->findChild<QToolButton*>(QStringLiteral("Com_vzad"))->click();
            seen << state() + u'|' + m->findChild<QLineEdit*>(QStringLiteral("Text4(0)"))->text();
        };
        f.w().openMagnifier();
        // Each move refreshes the magnifier: the name with one leading space.
        QCOMPARE(seen, (QStringList{"...xxx", "xxx...| Novák 015", "xxxxxx| Novák 014"}));
        // The position is shared: stepping in the magnifier from 15 back to 14 also moves the main
        // window's label and name. Only the enabling of the main window's buttons is left as it
        // was at position 1.
        QCOMPARE(f.label(QStringLiteral("Label3(0)")), QStringLiteral("14"));
        QCOMPARE(f.shownName(), QStringLiteral("Novák 014"));
        QCOMPARE(f.buttons(), QStringLiteral("...xxx")); // as before the magnifier
    }

    // ------------------------------------------------------------ alphabet and panel

    void letterButtons_data()
    {
        // For plain letters the number in the button's name is the character code: 98 is b, 99 is
        // c, 113 is q. The letters ch and č have the small numbers 8 and 9, and znakx opens the
        // whole database.
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("withZ");
        QTest::addColumn<QStringList>("lines");
        // In a letter list the asterisk needs the photo file to exist, so Bílá Marie gets a space.
        // In the whole list below a photo name in the record is enough, and she gets the asterisk.
        QTest::newRow("b: photo file present or missing")
            << "znak(98)" << true
            << QStringList{"*Babička Eva", " Bílá Marie", " Brabec Jan", " Bureš Petr", " Bystrá Anna"};
        // Ch and Č count as letters of their own, so Chalupa and Čapek are missing here and come
        // under their own buttons.
        QTest::newRow("c without ch") << "znak(99)" << true << QStringList{" Cibulka Jan", " Cyril Metoděj"};
        QTest::newRow("ch") << "znak(8)" << true << QStringList{" Chalupa Pavel", " Chudoba Jan"};
        QTest::newRow("č") << "znak(9)" << true << QStringList{" Čapek Karel"};
        // The order is by group, plain e first, and not that of the database, where erben Karel
        // stands after Ëgon and Ěrben.
        QTest::newRow("e, then Ë, then Ě")
            << "znak(101)" << true << QStringList{" erben Karel", " Ëgon Max", " Ěrben Jan"};
        QTest::newRow("y without z") << "znak(121)" << false << QStringList{" Yvetta Simonová"};
        QTest::newRow("whole database: photo named")
            << "znakx" << true
            << QStringList{" Adam Jan",    " Ärm Hans",      "*Babička Eva",     "*Bílá Marie",    " Brabec Jan",
                           " Bureš Petr",  " Bystrá Anna",   " Cibulka Jan",     " Cyril Metoděj", " Čapek Karel",
                           " Ëgon Max",    " Ěrben Jan",     " erben Karel",     " Horák Jiří",    " Chalupa Pavel",
                           " Chudoba Jan", " Nováková Jana", " Yvetta Simonová", " Zeman Karel"};
    }
    void letterButtons()
    {
        QFETCH(QString, button);
        QFETCH(bool, withZ);
        QFETCH(QStringList, lines);
        Fixture f(alphabet(withZ));
        f.click(button);
        QCOMPARE(f.panelLines(), lines);
        QVERIFY(f.shown("Picture13"));
        QCOMPARE(f.label(QStringLiteral("Label1(0)")), QString::number(lines.size()));
        QCOMPARE(f.navigation.panel().size(), lines.size());
        QCOMPARE(f.navigation.mode(), SearchMode::LetterPanel);
        // A letter opened for the first time starts at row 0. Label3(4) shows the current line
        // counted from 1, so it reads one more than the row.
        QCOMPARE(f.panel()->currentRow(), 0);
        QCOMPARE(f.label(QStringLiteral("Label3(4)")), QStringLiteral("1"));
        QVERIFY(!f.menusEnabled());
        QVERIFY(!f.get(QStringLiteral("Toolbar1"))->isEnabled());
        // focusWidget() names the child that holds the focus inside the window, even while the
        // window is not shown. Asking QApplication would need an active window.
        QCOMPARE(f.w().focusWidget(), f.get(QStringLiteral("Text2")));
        QVERIFY(f.env.dialogs.requests.isEmpty());
    }

    void letterWithoutNames()
    {
        Fixture f(alphabet());
        // 113 is the code of q, and no name in alphabet() begins with it. The panel stays closed
        // and the menus stay usable, but the letter is still remembered as the last one pressed.
        f.click(QStringLiteral("znak(113)"));
        QCOMPARE(f.env.dialogs.messages(), QStringList{QStringLiteral("Hledaná položka není v databázi.")});
        QCOMPARE(f.env.dialogs.last().icon, MsgIcon::Information);
        QVERIFY(!f.shown("Picture13"));
        QVERIFY(f.menusEnabled());
        QCOMPARE(f.finding().lastLetter(), QStringLiteral("q"));
    }

    // Reopening a letter returns to the line last shown from it; another
    // letter in between starts it at the first line again.
    void reopeningALetter_data()
    {
        // row is the line expected to be current when b is opened the second time, counted from 0.
        QTest::addColumn<bool>("otherBetween");
        QTest::addColumn<int>("row");
        QTest::newRow("b again") << false << 3;
        QTest::newRow("a in between") << true << 0;
    }
    void reopeningALetter()
    {
        QFETCH(bool, otherBetween);
        QFETCH(int, row);
        Fixture f(alphabet());
        const auto* list = f.panel();
        f.click(QStringLiteral("znak(98)"));
        // Row 3 of the b list is Bureš Petr. ComUkazat shows him and closes the panel, and the row
        // is kept for the next opening of the same letter.
        list->setCurrentRow(3);
        f.click(QStringLiteral("ComUkazat"));
        QCOMPARE(f.shownName(), QStringLiteral("Bureš Petr"));
        if (otherBetween) {
            // Opening a and closing it with ComZpet is enough to lose the remembered row; nobody
            // from that list needs to be shown.
            f.click(QStringLiteral("znak(97)"));
            f.click(QStringLiteral("ComZpet"));
        }
        f.click(QStringLiteral("znak(98)"));
        QCOMPARE(list->currentRow(), row);
        QCOMPARE(f.label(QStringLiteral("Label3(4)")), QString::number(row + 1));
    }

    void showingOnePerson()
    {
        Fixture f(alphabet());
        // "B" finds several persons, so the bar is visible and both position labels are filled.
        // Without this, the later checks that they are gone would prove nothing.
        f.search(QStringLiteral("B")); // a result set first
        QVERIFY(f.shown("Picture16"));
        f.click(QStringLiteral("znak(99)"));
        f.panel()->setCurrentRow(1);
        f.click(QStringLiteral("ComUkazat"));
        QCOMPARE(f.shownName(), QStringLiteral("Cyril Metoděj"));
        QCOMPARE(f.finding().lastPanelRow(), 1);
        // The person shown from the panel replaces the earlier results as a set of one. resultAt()
        // counts from 1, and as with any single result the bar is hidden; the position labels are
        // emptied as well.
        QCOMPARE(f.navigation.resultCount(), 1);
        QCOMPARE(f.navigation.resultAt(1), f.navigation.current());
        QCOMPARE(f.label(QStringLiteral("Label3(0)")), QString());
        QCOMPARE(f.label(QStringLiteral("Label3(1)")), QString());
        QVERIFY(!f.shown("Picture16") && !f.shown("Picture13"));
        QVERIFY(f.menusEnabled());
        QVERIFY(f.get(QStringLiteral("Toolbar1"))->isEnabled());
    }

    void doubleClickShowsTheLine()
    {
        Fixture f(alphabet());
        f.click(QStringLiteral("znak(98)"));
        const auto* list = f.panel();
        // Making row 2 current first also scrolls it into view, so the rectangle taken next lies
        // within the viewport.
        list->setCurrentRow(2);
        const QRect r = list->visualRect(2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(f.shownName(), QStringLiteral("Brabec Jan"));
        // A double click does the work of ComUkazat: it shows the person and closes the panel.
        QVERIFY(!f.shown("Picture13"));
    }

    void takingTheWholeList()
    {
        Fixture f(numbered(120));
        f.search(QStringLiteral("Novák 00")); // 9 results, at position 3
        // The two steps to position 3 turn on the buttons that lead back. That state matters
        // below, where the button for the first result is still on although the new set stands at
        // 1.
        f.click(QStringLiteral("Com_vpred"));
        f.click(QStringLiteral("Com_vpred"));
        f.click(QStringLiteral("znakx"));
        f.click(QStringLiteral("ComVse"));
        // 120 Nováks and Zeman Karel make 121. The whole list becomes the result set, large enough
        // for the go-to box to appear as well.
        QCOMPARE(f.navigation.resultCount(), 121);
        QCOMPARE(f.label(QStringLiteral("Label3(1)")), QStringLiteral("121"));
        QCOMPARE(f.label(QStringLiteral("Label3(0)")), QStringLiteral("1"));
        QCOMPARE(f.shownName(), QStringLiteral("Novák 001"));
        // First and last keep their state from before: first stays enabled.
        QCOMPARE(f.buttons(), QStringLiteral("x..xxx"));
        QVERIFY(f.shown("Picture16") && f.shown("Picture11"));
        QVERIFY(!f.shown("Picture13"));
        // Going to the end checks that the new set really reaches the last record of the database
        // and was not just counted.
        f.click(QStringLiteral("ComPosledni"));
        QCOMPARE(f.shownName(), QStringLiteral("Zeman Karel"));
        QVERIFY(f.env.dialogs.requests.isEmpty());
    }

    void closingThePanel()
    {
        Fixture f(alphabet());
        f.click(QStringLiteral("znak(98)"));
        typeText(f.get<QLineEdit>(QStringLiteral("Text2")), QStringLiteral("abc"));
        f.click(QStringLiteral("ComZpet"));
        QVERIFY(!f.shown("Picture13"));
        // Closing empties the list as well as hiding it, and clears the find box, so the next
        // opening does not start with old text.
        QCOMPARE(f.panelLines(), QStringList{});
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("Text2"))->text(), QString());
        QVERIFY(f.menusEnabled());
    }

    // The three moves of the panel and their enabling.
    void panelMoves_data()
    {
        // persons is the size of the whole database, and move is the number in the button's name:
        // 0 first, 1 middle, 2 last. The string holds one letter per button in that order.
        QTest::addColumn<int>("persons");
        QTest::addColumn<int>("move");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("enabled"); // ComPohyb(0..2)
        QTest::newRow("5: middle") << 5 << 1 << 2 << "xxx";
        // The middle is not simply half the count: 7 / 2 would be 3, but row 2 is expected, the
        // same as for 5 lines. Likewise 9 and 10 lines both give row 4, yet only with 10 does the
        // middle button go off.
        QTest::newRow("7: middle") << 7 << 1 << 2 << "xxx";
        QTest::newRow("9: middle") << 9 << 1 << 4 << "xxx";
        QTest::newRow("10: middle disables itself") << 10 << 1 << 4 << "x.x";
        QTest::newRow("10: last") << 10 << 2 << 9 << "xx.";
        QTest::newRow("10: first") << 10 << 0 << 0 << ".xx";
        QTest::newRow("1: the only line is first and last") << 1 << 1 << 0 << ".x.";
    }
    void panelMoves()
    {
        QFETCH(int, persons);
        QFETCH(int, move);
        QFETCH(int, row);
        QFETCH(QString, enabled);
        // numbered() adds Zeman Karel, hence one less here. For persons = 1 the loop adds nobody
        // and Zeman is the only line.
        Fixture f(numbered(persons - 1)); // plus Zeman Karel
        f.click(QStringLiteral("znakx"));
        // Starts at row 1, which none of the longer rows expects as a result, so each of them
        // proves a real move. With a single line there is only row 0.
        f.panel()->setCurrentRow(persons > 1 ? 1 : 0);
        f.click(QStringLiteral("ComPohyb(%1)").arg(move));
        QCOMPARE(f.panel()->currentRow(), row);
        QString states;
        for (int i = 0; i < 3; ++i)
            states += f.get<QPushButton>(QStringLiteral("ComPohyb(%1)").arg(i))->isEnabled() ? u'x' : u'.';
        QCOMPARE(states, enabled);
        QCOMPARE(f.label(QStringLiteral("Label3(4)")), QString::number(row + 1));
    }

    void findBox_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("row");
        // The text may stand anywhere in the name, and the first match wins: Nováková Jana at 16
        // comes before Yvetta Simonová at 17.
        QTest::newRow("ová anywhere") << "ová" << 16;
        QTest::newRow("case ignored") << "ČAPEK" << 9;
        QTest::newRow("trimmed") << "  bureš " << 5;
        // Text found nowhere gives row 0 and does not leave the selection where it was.
        QTest::newRow("none selects the first") << "xyz" << 0;
    }
    void findBox()
    {
        QFETCH(QString, typed);
        QFETCH(int, row);
        Fixture f(alphabet());
        f.click(QStringLiteral("znakx"));
        const auto* list = f.panel();
        // Row 7 is not the answer to any of the data rows, so a find box that did nothing would
        // fail each of them.
        list->setCurrentRow(7);
        typeText(f.get<QLineEdit>(QStringLiteral("Text2")), typed);
        QCOMPARE(list->currentRow(), row);
        // An empty box also goes back to the first line.
        f.get<QLineEdit>(QStringLiteral("Text2"))->clear();
        QCOMPARE(list->currentRow(), 0);
    }

    // ------------------------------------------------------------ name box

    void nameBoxFocus()
    {
        Fixture f(alphabet());
        MainWindow& w = f.w();
        w.show();
        w.activateWindow();
        // Focus events reach a widget only in the active window, so this test has to show the
        // window and wait for it, unlike most around it.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit* box = f.get<QLineEdit>(QStringLiteral("Text1"));
        // Leftover text and another search mode are set on purpose, to make visible what taking
        // the focus resets: the text, the background colour and the mode.
        box->setText(QStringLiteral("zbytek"));
        f.navigation.setMode(SearchMode::InName);
        box->setFocus(Qt::MouseFocusReason);
        QCOMPARE(box->text(), QString());
        QCOMPARE(box->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
        QCOMPARE(f.navigation.mode(), SearchMode::NameBeginning);
        f.get(QStringLiteral("Text2"))->setFocus(Qt::TabFocusReason);
        // The white background lasts only while the box has the focus; afterwards it is grey.
        QCOMPARE(box->palette().color(QPalette::Base), QColor(0xE0, 0xE0, 0xE0));
    }

    void suggestions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("beginning, any case") << "bu" << QStringList{" Bureš Petr"};
        // Here a photo name in the record is enough for the asterisk, as in the whole list and
        // unlike the letter lists, so Bílá Marie has one.
        QTest::newRow("photo named") << "B"
                                     << QStringList{"*Babička Eva", "*Bílá Marie", " Brabec Jan", " Bureš Petr",
                                                    " Bystrá Anna"};
        QTest::newRow("c without ch") << "c" << QStringList{" Cibulka Jan", " Cyril Metoděj"};
        QTest::newRow("ch") << "Ch" << QStringList{" Chalupa Pavel", " Chudoba Jan"};
        QTest::newRow("blanks around") << " nov" << QStringList{" Nováková Jana"};
        QTest::newRow("nothing") << "Q" << QStringList{};
    }
    void suggestions()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, lines);
        Fixture f(alphabet());
        f.type(typed);
        QCOMPARE(f.suggestions(), lines);
        QCOMPARE(f.shown("List2"), !lines.isEmpty());
        // ComOk depends on the typed text and not on the suggestions. It is on for "Q" too, where
        // the list is hidden because nothing matches.
        QVERIFY(f.get(QStringLiteral("ComOk"))->isEnabled());
        if (!lines.isEmpty())
            QCOMPARE(f.get(QStringLiteral("List2"))->height(), static_cast<int>(lines.size()) * 255 / 15);
        f.type(QString());
        QVERIFY(!f.shown("List2"));
        QVERIFY(!f.get(QStringLiteral("ComOk"))->isEnabled());
    }

    void suggestionListHeightInTwips_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("twips");
        // A line takes 255 twips, so 3 lines give 765 and 31 give 7905. For 32 the product would
        // be 8160, but the height is capped at 7935, and 40 lines get the same.
        QTest::newRow("3") << 3 << 765;
        QTest::newRow("31") << 31 << 7905;
        QTest::newRow("32") << 32 << 7935;
        QTest::newRow("40") << 40 << 7935;
    }
    void suggestionListHeightInTwips()
    {
        QFETCH(int, lines);
        QFETCH(int, twips);
        // The height is worked out by a static function, so no window is needed. The next test
        // checks the same numbers on the real list.
        QCOMPARE(Finding::suggestionListHeight(lines), twips);
    }

    void suggestionListHeight_data()
    {
        QTest::addColumn<int>("names");
        QTest::addColumn<int>("pixels");
        // 15 twips make a pixel: 765 / 15 = 51 and 7935 / 15 = 529.
        QTest::newRow("3 names: 765 twips") << 3 << 51;
        QTest::newRow("40 names: 7935 twips") << 40 << 529;
    }
    void suggestionListHeight()
    {
        QFETCH(int, names);
        QFETCH(int, pixels);
        Fixture f(numbered(names));
        f.type(QStringLiteral("NOV"));
        // The cap limits the height alone. All 40 names are in the list and the rest is reached by
        // scrolling.
        QCOMPARE(f.suggestions().size(), names);
        QCOMPARE(f.get(QStringLiteral("List2"))->height(), pixels);
    }

    void suggestionDoubleClickSearches()
    {
        Fixture f(alphabet());
        f.type(QStringLiteral("b"));
        QListWidget* list = f.get<QListWidget>(QStringLiteral("List2"));
        // Item 3 of the suggestions for "b" is Bureš Petr, after Babička, Bílá and Brabec.
        const QPoint p = list->visualItemRect(list->item(3)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(f.shownName(), QStringLiteral("Bureš Petr"));
        QVERIFY(!f.shown("List2"));
        // The search runs with the name in capitals and without the leading blank of the
        // suggestion line. Afterwards the box is empty again.
        QCOMPARE(f.navigation.query(), QStringLiteral("BUREŠ PETR"));
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("Text1"))->text(), QString());
        // The flag must be down once the choice is finished. Left up, it would swallow the
        // suggestions for the next thing typed, which the last lines check with "c".
        QVERIFY(!f.finding().nextSuggestionSuppressed());
        // The next keystroke suggests again.
        f.type(QStringLiteral("c"));
        QCOMPARE(f.suggestions().size(), 2);
    }

    void escapeEmptiesTheBox()
    {
        Fixture f(alphabet());
        f.type(QStringLiteral("Hor"));
        f.click(QStringLiteral("CommESC"));
        QCOMPARE(f.get<QLineEdit>(QStringLiteral("Text1"))->text(), QString());
        QVERIFY(!f.shown("List2"));
    }

    void emptyBoxSearchesNothing()
    {
        Fixture f(alphabet());
        f.get<QLineEdit>(QStringLiteral("Text1"))->setText(QStringLiteral("   "));
        QVERIFY(!f.get(QStringLiteral("ComOk"))->isEnabled());
        // Called directly because ComOk is off for blanks and clicking it would do nothing. The
        // method checks the text itself and reports that nothing was entered.
        f.finding().searchTypedName();
        QCOMPARE(f.env.dialogs.messages(), QStringList{SearchMessages::NothingEntered});
    }

    // The world database writes women without "-ová": asked before searching.
    void ovaQuestion_data()
    {
        // asked tells whether the question is expected, and answer is what the test replies to it;
        // it has no effect where nothing is asked. An empty shown means that no person is on
        // display.
        QTest::addColumn<bool>("world");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<MsgAnswer>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("world, No") << true << "Nováková Jana" << true << MsgAnswer::No << "";
        QTest::newRow("world, Yes") << true << "Nováková Jana" << true << MsgAnswer::Yes << "Nováková Jana";
        QTest::newRow("world, capitals") << true << "NOVÁKOVÁ JANA" << true << MsgAnswer::No << "";
        // Only -ová followed by more text brings the question. Here it ends the typed text, apart
        // from a blank, so the search runs at once.
        QTest::newRow("world, -ová at the end") << true << "Nováková " << false << MsgAnswer::Yes << "Nováková Jana";
        QTest::newRow("Czech and Slovak") << false << "Nováková Jana" << false << MsgAnswer::Yes << "Nováková Jana";
    }
    void ovaQuestion()
    {
        QFETCH(bool, world);
        QFETCH(QString, typed);
        QFETCH(bool, asked);
        QFETCH(MsgAnswer, answer);
        QFETCH(QString, shown);
        // Both databases hold the same persons, so differences between the rows come from the
        // active database and the answer, not from the data.
        Fixture f(alphabet(), alphabet());
        if (world)
            f.w().switchToWorld();
        // Drops whatever dialogs opening or switching may have recorded, so that the first request
        // below is the question itself.
        f.env.dialogs.clear();
        // The answer is planned beforehand because the question comes up in the middle of
        // search(), which does not return until it is answered.
        if (asked)
            f.env.dialogs.plan(answer);
        f.search(typed);
        if (asked) {
            QVERIFY(!f.env.dialogs.requests.isEmpty());
            const auto& q = f.env.dialogs.requests.first();
            QCOMPARE(q.text,
                     QStringLiteral("V databázi svět, jsou ženská jména psána bez české koncovky  -ová.  \r"
                                    "Mám pokračovat v prohledávání databáze? "));
            QCOMPARE(q.buttons, MsgButtons::YesNo);
            QCOMPARE(q.icon, MsgIcon::Information);
            QCOMPARE(q.defaultButton, std::optional<MsgAnswer>(MsgAnswer::No));
        } else {
            QVERIFY(f.env.dialogs.requests.isEmpty());
        }
        QCOMPARE(f.shownName(), shown);
        // Confirms that no dialog appeared for which the test had planned no answer.
        QCOMPARE(f.env.dialogs.unplanned, 0);
    }

    // ------------------------------------------------------------ links and Back

    // Where a click in the text lands: both ends of a link count, the very
    // first character never.
    void linkHitPositions_data()
    {
        // character counts in the text as shown, without braces and link target. "Bratr Josefa,
        // malíř." has the link at 6 to 11, so the comma at 12 still counts as its end, while the
        // blanks at 5 and 13 do not.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("character");
        QTest::addColumn<QString>("shown");
        const QString linked = QStringLiteral("Bratr {Josefa|čapek josef}, malíř.");
        QTest::newRow("first character of the link") << linked << 6 << "Čapek Josef";
        QTest::newRow("last character of the link") << linked << 11 << "Čapek Josef";
        QTest::newRow("just after the link") << linked << 12 << "Čapek Josef";
        QTest::newRow("two after the link") << linked << 13 << "Bratr Karel";
        QTest::newRow("just before the link") << linked << 5 << "Bratr Karel";
        // The link covers position 0, yet a click there does not follow it; one character further
        // it does.
        QTest::newRow("position 0 with a link there")
            << QStringLiteral("{Josef|čapek josef} bratr") << 0 << "Bratr Karel";
        QTest::newRow("position 1 of that link") << QStringLiteral("{Josef|čapek josef} bratr") << 1 << "Čapek Josef";
        QTest::newRow("after a line break")
            << QStringLiteral("Řádek\r\ndruhý {Josef|čapek josef}") << 15 << "Čapek Josef";
    }
    void linkHitPositions()
    {
        QFETCH(QString, text);
        QFETCH(int, character);
        QFETCH(QString, shown);
        Fixture f({lived(QStringLiteral("Bratr Karel"), {}, text), lived(QStringLiteral("Čapek Josef"))});
        f.w().resize(900, 700);
        // The window must be shown, because the text has to be laid out before character positions
        // can be turned into pixels and clicked.
        f.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
        f.search(QStringLiteral("Bratr"));
        auto* edit = f.get<QTextEdit>(QStringLiteral("RichTextBox1"));
        // Positions in the record's text and in the QTextDocument need not agree, for example
        // after a line break, so the number is converted before the pixel is looked up.
        const int docPos = f.w().recordView().markup().toDocumentPosition(character);
        const QPoint p = pointOfCharacter(edit, docPos);
        // Checks the way back from pixel to character first. If this holds and the click still
        // shows the wrong person, the fault lies in the link rule and not in the geometry.
        QCOMPARE(f.w().recordView().charIndexAt(p), character);
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(f.shownName(), shown);
        // Back is enabled exactly when the click followed a link.
        QCOMPARE(f.w().toolbarAction(QStringLiteral("zpet"))->isEnabled(), shown != u"Bratr Karel");
    }

    void pointerOverLinks()
    {
        Fixture f({lived(QStringLiteral("Bratr Karel"), {}, QStringLiteral("Bratr {Josefa|čapek josef}, malíř.")),
                   lived(QStringLiteral("Čapek Josef"), {}, QStringLiteral("Malíř a spisovatel."))});
        f.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
        auto* edit = f.get<QTextEdit>(QStringLiteral("RichTextBox1"));
        QWidget* view = edit->viewport();
        // The usual shape is read before any text is shown and serves as the measure later, so the
        // test does not depend on which shape the text area uses.
        const Qt::CursorShape normal = view->cursor().shape();
        QVERIFY(normal != Qt::PointingHandCursor);
        f.search(QStringLiteral("Bratr"));
        // Character 8 lies inside "Josefa", which spans 6 to 11, and character 2 inside "Bratr".
        moveMouse(view, pointOfCharacter(edit, 8));
        QCOMPARE(view->cursor().shape(), Qt::PointingHandCursor);
        moveMouse(view, pointOfCharacter(edit, 2));
        QCOMPARE(view->cursor().shape(), normal);
        // Without links the pointer never changes.
        f.search(QStringLiteral("Čapek"));
        for (int k = 0; k < 18; ++k) {
            moveMouse(view, pointOfCharacter(edit, k));
            QCOMPARE(view->cursor().shape(), normal);
        }
    }

    // A to B to C, then Back shows B and Back is disabled.
    void backOneStep()
    {
        // Both link texts begin at position 8, after "Vede na ", so a click on character 9 hits
        // the link in Adam's text and in Bedřich's alike.
        Fixture f({lived(QStringLiteral("Adam A"), {}, QStringLiteral("Vede na {Bena|bedřich b}.")),
                   lived(QStringLiteral("Bedřich B"), {}, QStringLiteral("Vede na {Cyrila|cyril c}.")),
                   lived(QStringLiteral("Cyril C"), {}, QStringLiteral("Konec."))});
        f.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
        auto* edit = f.get<QTextEdit>(QStringLiteral("RichTextBox1"));
        QAction* back = f.w().toolbarAction(QStringLiteral("zpet"));
        QVERIFY(!back->isEnabled());
        f.search(QStringLiteral("Adam"));
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, pointOfCharacter(edit, 9));
        QCOMPARE(f.shownName(), QStringLiteral("Bedřich B"));
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, pointOfCharacter(edit, 9));
        QCOMPARE(f.shownName(), QStringLiteral("Cyril C"));
        // The second jump replaces Adam A as the name to return to. One step is remembered, not a
        // chain, which is why Back is off after a single use.
        QCOMPARE(f.navigation.backName(), QStringLiteral("Bedřich B"));
        QVERIFY(back->isEnabled());
        // The button's name is given in capitals here and in small letters in linkingPersons; both
        // work.
        f.w().pressToolbarButton(QStringLiteral("ZPET"));
        QCOMPARE(f.shownName(), QStringLiteral("Bedřich B"));
        QVERIFY(!back->isEnabled());
        // Going back leaves the name as written in the query, not in capitals as after a chosen
        // suggestion.
        QCOMPARE(f.navigation.query(), QStringLiteral("Bedřich B"));
        QVERIFY(f.env.dialogs.requests.isEmpty());
    }

    void linkToNobody()
    {
        Fixture f({lived(QStringLiteral("Adam A"), {}, QStringLiteral("Vede na {nikoho|xaver x}."))});
        f.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
        f.env.dialogs.clear();
        f.search(QStringLiteral("Adam"));
        auto* edit = f.get<QTextEdit>(QStringLiteral("RichTextBox1"));
        // "nikoho" spans characters 8 to 13, so 10 is inside the link.
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, pointOfCharacter(edit, 10));
        QCOMPARE(f.env.dialogs.messages(), QStringList{SearchMessages::NotFound});
        QCOMPARE(f.navigation.query(), QStringLiteral("XAV")); // shortened by the retry
        // The place to return to is stored even when the link leads to nobody, so Back is on
        // although the same person is still shown.
        QCOMPARE(f.navigation.backName(), QStringLiteral("Adam A"));
        QVERIFY(f.w().toolbarAction(QStringLiteral("zpet"))->isEnabled());
        QCOMPARE(f.shownName(), QStringLiteral("Adam A"));
    }

    // Below the text, the persons whose links lead to the one shown, each
    // shown by a click as a followed link shows, Back returning.
    void linkingPersons()
    {
        Fixture f(linkedPersons());
        f.w().show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.w()));
        auto* list = f.get<QTextBrowser>(QStringLiteral("ListOdkazy"));
        auto* edit = f.get<QTextEdit>(QStringLiteral("RichTextBox1"));
        // Taken while the list of linking persons is hidden. The text gives up room when the list
        // appears and must get exactly this height back at the end.
        const int fullHeight = edit->height();
        QVERIFY(list->isHidden());
        f.search(QStringLiteral("Dvořák"));
        QVERIFY(!list->isHidden());
        QVERIFY(!f.get(QStringLiteral("LabelOdkazy"))->isHidden());
        QVERIFY(edit->height() < fullHeight);
        QVERIFY(edit->geometry().bottom() < list->geometry().top());
        QCOMPARE(list->toPlainText(), QStringLiteral("Li Po, Smetana Bedřich, Suková Věra"));
        // A click on Smetana shows Smetana; Back returns to Dvořák.
        const int smetana = f.w().recordView().linkingPersons()[1].position;
        // The list is in name order, so entry 1 is the second name. Looking it up in the table
        // makes sure that the position really belongs to Smetana before it is used as a link.
        QCOMPARE(trimBlanks(f.table.at(smetana).Name), QStringLiteral("Smetana Bedřich"));
        // Emits the browser's signal instead of clicking on pixels. The link's address is "#" and
        // the person's position in the table.
        Q_EMIT list->anchorClicked(QUrl(QStringLiteral("#%1").arg(smetana)));
        QCOMPARE(f.shownName(), QStringLiteral("Smetana Bedřich"));
        QCOMPARE(f.navigation.current(), smetana);
        QVERIFY(f.w().toolbarAction(QStringLiteral("zpet"))->isEnabled());
        // Janáček's text only seems to link to Smetana.
        QCOMPARE(list->toPlainText(), QStringLiteral("Dvořák Antonín"));
        f.w().pressToolbarButton(QStringLiteral("zpet"));
        QCOMPARE(f.shownName(), QStringLiteral("Dvořák Antonín"));
        QVERIFY(!list->isHidden());
        // From the keyboard: Tab to the second name, Enter shows it.
        f.w().activateWindow();
        list->setFocus();
        // The first Tab goes to Li Po and the second to Smetana Bedřich. The list needs the focus
        // for this, hence the activated window above.
        QTest::keyClick(list, Qt::Key_Tab);
        QTest::keyClick(list, Qt::Key_Tab);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(f.shownName(), QStringLiteral("Smetana Bedřich"));
        f.w().pressToolbarButton(QStringLiteral("zpet"));
        // Both namesakes hold the links of their name.
        f.search(QStringLiteral("Novák Josef"));
        QCOMPARE(list->toPlainText(), QStringLiteral("Nováková Marie, Smetana Bedřich"));
        f.search(QStringLiteral("Janáček"));
        QVERIFY(list->isHidden());
        // Nobody links to Janáček, so the list is hidden and the text has its full height again,
        // as before the first search.
        QCOMPARE(edit->height(), fullHeight);
        QVERIFY(f.env.dialogs.requests.isEmpty());
    }

    // While the panel is open its commands are the only way out: the menus'
    // shortcuts do nothing either.
    void openPanelBlocksShortcuts()
    {
        // The second database is filled too, so that switching to it would be possible and only
        // the open panel stands in the way.
        Fixture f(alphabet(), alphabet());
        MainWindow& w = f.w();
        w.show();
        w.activateWindow();
        // Shortcuts work only in the active window. Without waiting, F6 could stay silent for that
        // reason and the first check would pass for nothing.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f.click(QStringLiteral("znak(98)"));
        QSignalSpy world(w.action(QStringLiteral("mi_svet")), &QAction::triggered);
        QTest::keyClick(&w, Qt::Key_F6);
        QCOMPARE(world.size(), 0);
        QCOMPARE(f.session.active(), PersonDatabase::csr);
        f.click(QStringLiteral("ComZpet"));
        // The same key now triggers the action once, which proves that the silence before came
        // from the open panel and not from a missing shortcut.
        QTest::keyClick(&w, Qt::Key_F6);
        QCOMPARE(world.size(), 1);
    }
};

// Supplies main() with a QApplication, which widgets need. Because the Q_OBJECT class is declared
// in this .cpp and not in a header, its moc output has to be included below the class.
QTEST_MAIN(TestFinding)
#include "test_finding.moc"
