// Limits on typing: a text box takes no more typed characters than allowed,
// while a longer value the program puts in (a stored value, an input box's
// default text) is shown whole and never cut; the real input box and the
// headless dialogs give back the same.
#include <QInputDialog>
#include <QLineEdit>
#include <QtTest>

#include "common/qtdialogs.h"
#include "common/typinglimit.h"
#include "tests/support/scripteddialogs.h"

class TestInputLimit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void realBoxTakesAtMostTheLimit()
    {
        QInputDialog box;
        QtDialogs::prepareInputBox(box, QStringLiteral("2026"), 8);
        auto* edit = box.findChild<QLineEdit*>();
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), 8);
        QCOMPARE(box.textValue(), QStringLiteral("2026"));
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("28.10.1955 and more"));
        QCOMPARE(box.textValue(), QStringLiteral("28.10.19"));
        // Without a limit the box takes what Qt's line edits take.
        QInputDialog free;
        QtDialogs::prepareInputBox(free, QString(300, u'x'), 0);
        QCOMPARE(free.textValue().size(), 300);
    }

    void realBoxShowsALongerDefaultWhole()
    {
        const QString vague = QStringLiteral("asi 1.1.1900 (?)");
        QInputDialog box;
        QtDialogs::prepareInputBox(box, vague, 10);
        auto* edit = box.findChild<QLineEdit*>();
        QVERIFY(edit);
        QCOMPARE(box.textValue(), vague);
        QCOMPARE(TypingLimit::of(*edit), 10);
        edit->end(false);
        QTest::keyClicks(edit, QStringLiteral("x"));
        QCOMPARE(box.textValue(), vague);
        // Typed anew, the limit holds.
        edit->selectAll();
        QTest::keyClicks(edit, vague);
        QCOMPARE(box.textValue(), QStringLiteral("asi 1.1.19"));
    }

    void storedValueStandsWhileTypingIsLimited()
    {
        const QString vague = QStringLiteral("asi 1.1.1900 (?)");
        QLineEdit edit;
        TypingLimit::apply(edit, 10);
        QCOMPARE(edit.maxLength(), 10);
        TypingLimit::setText(edit, vague);
        QCOMPARE(edit.text(), vague);
        // Corrected in place: a character out, another in, and no more.
        edit.setCursorPosition(12);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, QStringLiteral("1x"));
        QCOMPARE(edit.text(), QStringLiteral("asi 1.1.1901 (?)"));
        // Brought within the limit, the limit holds again; the cursor stays.
        edit.setSelection(0, 6);
        QTest::keyClick(&edit, Qt::Key_Delete);
        QCOMPARE(edit.text(), QStringLiteral("1.1901 (?)"));
        QCOMPARE(edit.maxLength(), 10);
        QCOMPARE(edit.cursorPosition(), 0);
        QTest::keyClicks(&edit, QStringLiteral("1."));
        QCOMPARE(edit.text(), QStringLiteral("1.1901 (?)"));
        // A shorter value from the program, then typing up to the limit.
        TypingLimit::setText(edit, QStringLiteral("1.1.1901"));
        QCOMPARE(edit.maxLength(), 10);
        QTest::keyClicks(&edit, QStringLiteral(" (?)"));
        QCOMPARE(edit.text(), QStringLiteral("1.1.1901 ("));
        // A box without a limit takes the value as setText does.
        QLineEdit free;
        TypingLimit::setText(free, vague);
        QCOMPARE(free.text(), vague);
        QCOMPARE(TypingLimit::of(free), 0);
    }

    void headlessBoxCutsAndRecords()
    {
        ScriptedDialogs dialogs;
        dialogs.planText(QString(100000, u'x'));
        QCOMPARE(dialogs.inputLine(QStringLiteral("Jméno"), QString(), QString(), 60).size(), 60);
        QCOMPARE(dialogs.last().maxLength, 60);
        dialogs.planText(QString(300, u'y'));
        QCOMPARE(dialogs.inputLine(QStringLiteral("Text"), QString(), QString(), 0).size(), 300);
        // A default text longer than the limit comes back whole, as the
        // real box shows it.
        const QString vague = QStringLiteral("asi 1.1.1900 (?)");
        dialogs.planText(vague);
        QCOMPARE(dialogs.inputLine(QStringLiteral("Datum"), QString(), vague, 10), vague);
        QCOMPARE(dialogs.last().defaultText, vague);
    }
};

QTEST_MAIN(TestInputLimit)
#include "test_inputlimit.moc"
