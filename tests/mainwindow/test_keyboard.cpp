// The main paths of the program from the keyboard alone, through the real
// windows with synthesized keys: the start with the focus in the name box,
// a name typed, the suggestions walked with the arrows and taken with
// Enter, Tab to a letter button and Space, the result panel left with Esc,
// a link followed with Enter, the editor opened with F4, walked with Tab
// and stored with Enter, the anniversaries closed with Esc, and every
// auxiliary window opened and closed with Esc; Enter pressing the focused
// button, and an access key two controls share pressing the first.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include "almanor/database/persontable.h"
#include "almanor/lists/listwindow.h"
#include "almanor/mainwindow/gotobox.h"
#include "almanor/mainwindow/recordview.h"
#include "almanor/search/navigation.h"
#include "almanor/searchwindows/anniversarieswindow.h"
#include "almanor/settings/settings.h"
#include "common/personfile.h"
#include "hra/quizstate.h"
#include "hra/quizwindow.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/person.h"

namespace {

struct Fixture : MainWindowFixture {
    explicit Fixture(bool anniversariesAtStart = false)
    {
        env.store->writeText(kAlmanorSection, QStringLiteral("Panel"),
                             anniversariesAtStart ? QStringLiteral("True") : QStringLiteral("False"));
        const PersonFields man{.birth = QStringLiteral("9.1.1890"),
                               .death = QStringLiteral("25.12.1938"),
                               .activity = QStringLiteral("spisovatel"),
                               .text = QStringLiteral("Napsal R.U.R. s bratrem {Josefem|čapek josef}."),
                               .sex = QStringLiteral("muz")};
        PersonFields brother = man;
        brother.text = QStringLiteral("Malíř.");
        PersonFields president = brother;
        president.birth = QStringLiteral("5.10.1936");
        president.death = QStringLiteral("18.12.2011");
        writeDatabase(PersonDatabase::csr,
                      {person(QStringLiteral("Čapek Josef"), brother), person(QStringLiteral("Čapek Karel"), man),
                       person(QStringLiteral("Havel Václav"), president)});
        open();
        window->show();
        window->activateWindow();
    }
    static QWidget* focus() { return QApplication::focusWidget(); }
    // A key to whatever has the focus, as the keyboard sends it.
    static void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(focus(), Qt::Key(key), mods);
    }
    // Text typed into a widget, Czech letters too.
    static void type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // A modal window as it shows, active, the focus in it.
    static bool shown(QWidget& d)
    {
        d.show();
        d.raise();
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        return QTest::qWaitFor([&d] { return QApplication::activeWindow() == &d && QApplication::focusWidget(); });
    }
};

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startTypeSearchReadFollowEditStore()
    {
        Fixture f;
        MainWindow& w = f.w();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.onActivated();
        auto* box = f.get<QLineEdit>(QStringLiteral("Text1"));
        auto* suggestions = f.get<QListWidget>(QStringLiteral("List2"));
        QCOMPARE(Fixture::focus(), box); // ready for typing at once

        // A name typed; Down goes into the suggestions, Up back out of them.
        Fixture::type(box, QStringLiteral("čap"));
        QVERIFY(suggestions->isVisible());
        QCOMPARE(suggestions->count(), 2);
        Fixture::press(Qt::Key_Down);
        QCOMPARE(suggestions->currentRow(), 0);
        Fixture::press(Qt::Key_Down);
        Fixture::press(Qt::Key_Down); // stays on the last line
        QCOMPARE(suggestions->currentRow(), 1);
        Fixture::press(Qt::Key_Up);
        Fixture::press(Qt::Key_Up);
        QCOMPARE(suggestions->currentRow(), -1);
        QCOMPARE(Fixture::focus(), box);
        // Enter on a suggestion searches it as a double click does.
        Fixture::press(Qt::Key_Down);
        Fixture::press(Qt::Key_Down);
        Fixture::press(Qt::Key_Return);
        QCOMPARE(f.text4(0), QStringLiteral("Čapek Karel"));
        QVERIFY(!suggestions->isVisible());

        // Enter on a link of the text follows it.
        QTextEdit* text = w.recordView().textArea();
        text->setFocus(Qt::TabFocusReason);
        QTextCursor caret = text->textCursor();
        caret.setPosition(text->toPlainText().indexOf(QStringLiteral("Josefem")) + 2);
        text->setTextCursor(caret);
        Fixture::press(Qt::Key_Return);
        QCOMPARE(f.text4(0), QStringLiteral("Čapek Josef"));

        // Alt+H: back to the name box; Tab goes on to the letters in
        // reading order ("Hledej" waits for a name), Space opens one.
        Fixture::press(Qt::Key_H, Qt::AltModifier);
        QCOMPARE(Fixture::focus(), box);
        Fixture::press(Qt::Key_Tab);
        QCOMPARE(Fixture::focus()->objectName(), QStringLiteral("znak(97)"));
        Fixture::press(Qt::Key_Tab);
        Fixture::press(Qt::Key_Tab);
        Fixture::press(Qt::Key_Tab);
        QCOMPARE(Fixture::focus()->objectName(), QStringLiteral("znak(9)")); // č after c
        Fixture::press(Qt::Key_Space);
        auto* panel = f.get(QStringLiteral("Picture13"));
        QVERIFY(panel->isVisible());
        QCOMPARE(Fixture::focus()->objectName(), QStringLiteral("Text2"));
        // Esc leaves the panel as " &Zpět" does; the letter again, then
        // Down in the list and Enter shows the line's person.
        Fixture::press(Qt::Key_Escape);
        QVERIFY(!panel->isVisible());
        f.get<QToolButton>(QStringLiteral("znak(9)"))->click();
        QTest::keyClick(f.get(QStringLiteral("List1")), Qt::Key_Down);
        QTest::keyClick(f.get(QStringLiteral("List1")), Qt::Key_Return);
        QVERIFY(!panel->isVisible());
        QCOMPARE(f.text4(0), QStringLiteral("Čapek Karel"));
        // Enter in the find box presses " &Ukázat".
        f.get<QToolButton>(QStringLiteral("znak(104)"))->click();
        QTest::keyClicks(f.get(QStringLiteral("Text2")), QStringLiteral("hav"));
        Fixture::press(Qt::Key_Enter);
        QCOMPARE(f.text4(0), QStringLiteral("Havel Václav"));

        // F4 opens the editor; Tab walks its fields, Enter stores.
        bool stored = false;
        f.onModal = [&](QDialog& d) {
            QVERIFY(Fixture::shown(d));
            QCOMPARE(d.objectName(), QStringLiteral("Form4"));
            QCOMPARE(Fixture::focus()->objectName(), QStringLiteral("Text1(1)"));
            Fixture::press(Qt::Key_Tab);
            QCOMPARE(Fixture::focus()->objectName(), QStringLiteral("Text1(2)"));
            QTest::keyClick(Fixture::focus(), Qt::Key_End);
            QTest::keyClicks(Fixture::focus(), QStringLiteral(", dramatik"));
            Fixture::press(Qt::Key_Return);
            stored = !d.isVisible() && d.result() == QDialog::Accepted;
        };
        Fixture::press(Qt::Key_F4);
        QVERIFY(stored);
        QCOMPARE(f.modals, QStringList{QStringLiteral("Form4")});
        QCOMPARE(f.table.at(3).Activity, QStringLiteral("spisovatel, dramatik"));
    }

    void anniversariesAtStartCloseWithEsc()
    {
        // The anniversaries open at the start with today's button disabled;
        // Esc closes them as "&Zpět" does, the focus goes to the name box.
        Fixture f(true);
        bool closed = false;
        f.onModal = [&](QDialog& d) {
            QVERIFY(Fixture::shown(d));
            QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("ComDnes"))->isEnabled());
            Fixture::press(Qt::Key_Escape);
            closed = !d.isVisible() && d.result() == QDialog::Rejected;
        };
        QVERIFY(QTest::qWaitForWindowActive(&f.w()));
        f.w().onActivated();
        QTRY_COMPARE(f.modals, QStringList{QStringLiteral("Form8")});
        QVERIFY(closed);
        QCOMPARE(f.w().focusWidget(), f.get(QStringLiteral("Text1")));
    }

    void anniversariesFromTheKeyboard()
    {
        ServicesFixture f;
        AnniversariesWindow w(f.engine, f.navigation, f.settings, *f.env.store, f.env.dialogs, f.app.printouts());
        QVERIFY(Fixture::shown(w));
        auto* check = w.findChild<QCheckBox*>(QStringLiteral("Check1"));
        const bool ticked = check->isChecked();
        // Enter presses the focused button: a day back, then Esc presses
        // "&Dnes " (enabled now) and the window stays.
        const CzechDate today = w.shownDate();
        w.findChild<QPushButton*>(QStringLiteral("ComLpusMinus(1)"))->setFocus(Qt::TabFocusReason);
        Fixture::press(Qt::Key_Return);
        QVERIFY(w.shownDate() != today);
        Fixture::press(Qt::Key_Escape);
        QCOMPARE(w.shownDate(), today);
        QVERIFY(w.isVisible());
        // Alt+Z, shared with "&Zobrazit vždy při startu", presses "&Zpět".
        QTest::keyClick(&w, Qt::Key_Z, Qt::AltModifier);
        QVERIFY(!w.isVisible());
        QCOMPARE(check->isChecked(), ticked);
    }

    void everyAuxiliaryWindowClosesWithEsc()
    {
        Fixture f;
        MainWindow& window = f.w();
        f.navigation.showPerson(1);
        QStringList open, seen;
        std::function<void(QDialog&)> close = [&](QDialog& d) {
            seen << d.objectName();
            if (!Fixture::shown(d))
                return;
            if (auto* list = qobject_cast<ReferenceListWindowBase*>(&d)) {
                list->setModalRunner(close);
                list->newButton->click(); // its entry dialog
                list->helpButton->click();
                if (!Fixture::shown(d))
                    return;
            }
            // Where Esc is the key of another button ("Posledni" of the
            // photo list), it closes the window once that is pressed.
            for (int k = 0; k < 3 && d.isVisible(); ++k)
                Fixture::press(Qt::Key_Escape);
            if (d.isVisible())
                open << d.objectName();
        };
        f.onModal = [&](QDialog& d) {
            close(d);
            if (!open.isEmpty() && open.last() == d.objectName())
                return;
            if (!Fixture::shown(f.w())) // back in the main window
                open << QStringLiteral("Form1");
        };
        for (const char* item :
             {"mi_novy", "mi_edit", "mi_nastaveni", "mi_info", "mi_oprogramu", "miPanovnici", "miNobel", "miTajemník",
              "miPapež", "mi_fotky", "mi_mozaika", "mi_vyroci", "miJubilanti", "miShoda", "mi_nahradit",
              "miSex(18)" /* the men, for the timeline */, "miCasovaOsa", "miStatistika", "miHledejVsude"}) {
            QAction* action = window.action(QString::fromUtf8(item));
            for (QObject* menu : action->associatedObjects())
                if (auto* m = qobject_cast<QMenu*>(menu))
                    Q_EMIT m->aboutToShow();
            action->trigger();
        }
        window.toolbarAction(QStringLiteral("lupa"))->trigger();
        QVERIFY2(open.isEmpty(), qPrintable(open.join(u' ')));
        for (const char* form :
             {"Form4",         "Form22",         "Form6",           "Form11", "Form17", "Form2",  "Form9",
              "Form19",        "Form13",         "Form24",          "Form8",  "Form15", "Form10", "Form25",
              "FormCasovaOsa", "FormStatistika", "FormHledatVsude", "Form18", "Form12", "Form14", "Form16"})
            QVERIFY2(seen.contains(QString::fromLatin1(form)), form);
    }

    void enterPressesTheFocusedButton()
    {
        // Settings: Enter on "&Zpět" leaves without storing, in a box it
        // presses "&OK".
        Fixture f;
        int result = -1;
        QString focused;
        f.onModal = [&](QDialog& d) {
            QVERIFY(Fixture::shown(d));
            d.findChild<QPushButton*>(focused)->setFocus(Qt::TabFocusReason);
            Fixture::press(Qt::Key_Return);
            result = d.isVisible() ? -1 : d.result();
        };
        focused = QStringLiteral("ComZpet");
        f.act("mi_nastaveni")->trigger();
        QCOMPARE(result, int(QDialog::Rejected));
        focused = QStringLiteral("CommOK");
        f.act("mi_nastaveni")->trigger();
        QCOMPARE(result, int(QDialog::Accepted));
    }

    void goToBoxGoesOnEnter()
    {
        GoToBox box(nullptr);
        QSignalSpy spy(&box, &GoToBox::goTo);
        auto* text = box.findChild<QLineEdit*>(QStringLiteral("Text3"));
        QTest::keyClicks(text, QStringLiteral("42"));
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.first().first().toString(), QStringLiteral("42"));
    }

    void editorSideListTakesALinkOnEnter()
    {
        Fixture f;
        f.navigation.showPerson(2);
        QString text;
        f.onModal = [&](QDialog& d) {
            QVERIFY(Fixture::shown(d));
            auto* box = d.findChild<QPlainTextEdit*>(QStringLiteral("Text1(5)"));
            box->setPlainText(QStringLiteral("Bratr Josef."));
            QTextCursor c = box->textCursor();
            c.setPosition(6);
            c.setPosition(11, QTextCursor::KeepAnchor);
            box->setTextCursor(c);
            d.findChild<QPushButton*>(QStringLiteral("Command1"))->click(); // the link button
            auto* list = d.findChild<QListView*>(QStringLiteral("List1"));
            QCOMPARE(Fixture::focus(), list);
            QTest::keyClick(list, Qt::Key_Return); // the first name
            text = box->toPlainText();
            // The photo frame: Esc closes it with its own "&Zpět", the
            // editor stays.
            d.findChild<QPushButton*>(QStringLiteral("ComObrazek"))->click();
            QWidget* frame = d.findChild<QWidget*>(QStringLiteral("Frame2"));
            QVERIFY(frame->isVisible());
            Fixture::press(Qt::Key_Escape);
            QVERIFY(!frame->isVisible());
            QVERIFY(d.isVisible());
            // Esc: the side list and the frame are gone, so it closes the
            // editor as "&Zpět".
            Fixture::press(Qt::Key_Escape);
            QVERIFY(!d.isVisible());
        };
        f.act("mi_edit")->trigger();
        QCOMPARE(text, QStringLiteral("Bratr {Josef|čapek josef}."));
    }

    void quizStartsOnEnterAndAltS()
    {
        TestEnv env{kHadolinApplication};
        ClockRandom random(1);
        QuizState state{env.folder(), env.dialogs, *env.store, random};
        state.readSettings();
        state.settings.onlyWithPhoto = false;
        env.writeFile(
            QStringLiteral("csr230.dat"),
            writePersonFile({person(QStringLiteral("A"),
                                    {.birth = QStringLiteral("1.1.1900"), .death = QStringLiteral("1.1.1950")}),
                             person(QStringLiteral("B"),
                                    {.birth = QStringLiteral("1.1.1920"), .death = QStringLiteral("1.1.1990")})}));
        state.loadQuizTable();
        QuizWindow w(state);
        w.show();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* start = w.findChild<QPushButton*>(QStringLiteral("Com_START"));
        auto* yes = w.findChild<QPushButton*>(QStringLiteral("Com_ANO"));
        QVERIFY(start->isEnabled());
        // Alt+S presses "&Start", not the menu "&Soubor".
        QTest::keyClick(&w, Qt::Key_S, Qt::AltModifier);
        QVERIFY(yes->isEnabled());
        // Enter on the focused "&Ano" answers.
        yes->setFocus(Qt::TabFocusReason);
        Fixture::press(Qt::Key_Return);
        QVERIFY(!yes->isEnabled());
        QVERIFY(start->isEnabled());
        // With the focus off the buttons Enter presses "&Start".
        w.findChild<QPushButton*>(QStringLiteral("ComNovaHra"))->setFocus(Qt::TabFocusReason);
        w.setFocus(Qt::OtherFocusReason);
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(yes->isEnabled());
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
