// The input box with a limit: the real box's text box takes no more
// characters than allowed; the headless dialogs cut a longer answer and
// record the limit.
#include <QInputDialog>
#include <QLineEdit>
#include <QtTest>

#include "common/qtdialogs.h"
#include "tests/support/scripteddialogs.h"

class TestInputLimit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void realBoxTakesAtMostTheLimit()
    {
        QInputDialog box;
        QtDialogs::prepareInputBox(box, QStringLiteral("2026 and more"), 8);
        auto* edit = box.findChild<QLineEdit*>();
        QVERIFY(edit);
        QCOMPARE(edit->maxLength(), 8);
        QCOMPARE(box.textValue(), QStringLiteral("2026 and"));
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("28.10.1955 and more"));
        QCOMPARE(box.textValue(), QStringLiteral("28.10.19"));
        // Without a limit the box takes what Qt's line edits take.
        QInputDialog free;
        QtDialogs::prepareInputBox(free, QString(300, u'x'), 0);
        QCOMPARE(free.textValue().size(), 300);
    }

    void headlessBoxCutsAndRecords()
    {
        ScriptedDialogs dialogs;
        dialogs.planText(QString(100000, u'x'));
        QCOMPARE(dialogs.inputLine(QStringLiteral("Jméno"), QString(), QString(), 60).size(), 60);
        QCOMPARE(dialogs.last().maxLength, 60);
        dialogs.planText(QString(300, u'y'));
        QCOMPARE(dialogs.inputLine(QStringLiteral("Text"), QString(), QString(), 0).size(), 300);
    }
};

QTEST_MAIN(TestInputLimit)
#include "test_inputlimit.moc"
