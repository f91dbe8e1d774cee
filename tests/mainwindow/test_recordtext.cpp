// The record view's text: the markup of a person shown with its links and
// bold passages, the caret at its start, nothing left of the person before.
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "almanor/app/startup.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/recordview.h"
#include "almanor/markup/markup.h"
#include "tests/support/mainwindowfixture.h"

using Spans = QList<MarkupSpan>;

namespace {

MarkupSpan link(int start, int length, const QString& target)
{
    return {start, length, target};
}
// A bold passage is a span with an empty target, which is what tells it from a link when spans are
// compared.
MarkupSpan bold(int start, int length)
{
    return {start, length, {}};
}

// Selects the single character at pos, because charFormat describes the character before the
// cursor. With the cursor at pos + 1 that is the wanted one; pos must therefore lie before the end
// of the text.
QTextCharFormat formatAt(QTextDocument& doc, int pos)
{
    QTextCursor c(&doc);
    c.setPosition(pos);
    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    return c.charFormat();
}

const QColor kDarkBlue(0, 0, 192);

} // namespace

class TestRecordText : public QObject {
    Q_OBJECT
private slots:
    void renderMarkupFillsTablesAndPutsCaretAtStart();
    void renderPersonClearsLinksOfThePersonBefore();
};

void TestRecordText::renderMarkupFillsTablesAndPutsCaretAtStart()
{
    MainWindowFixture f;
    const std::unique_ptr<MainWindow> made = Startup::makeMainWindow(f.app);
    MainWindow& w = *made;
    w.recordView().showText(QStringLiteral("Narodil se v rodině {Josefa|novák josef} a ¶Marie¶."));
    auto* box = w.findChild<QTextEdit*>(QStringLiteral("RichTextBox1"));
    QVERIFY(box);
    QCOMPARE(box->toPlainText(), QStringLiteral("Narodil se v rodině Josefa a Marie."));
    // Positions count in the shown text, without the markup: "Narodil se v rodině " has 20
    // characters, so "Josefa" covers 20 to 25 and "Marie" starts at 29.
    QCOMPARE(w.recordView().links(), (Spans{link(20, 6, QStringLiteral("novák josef"))}));
    QCOMPARE(w.recordView().bolds(), (Spans{bold(29, 5)}));
    QCOMPARE(box->textCursor().position(), 0);
    QCOMPARE(box->textCursor().hasSelection(), false);
    // Position 22 lies inside "Josefa", so this reads the colour of the link.
    QCOMPARE(formatAt(*box->document(), 22).foreground().color(), kDarkBlue);

    // A second text without markup must empty both span lists and must not inherit the underline
    // of the link shown before.
    w.recordView().showText(QStringLiteral("bez odkazů"));
    QVERIFY(w.recordView().links().isEmpty());
    QVERIFY(w.recordView().bolds().isEmpty());
    QVERIFY(!formatAt(*box->document(), 0).fontUnderline());
}

// Alfa has one link and Beta has no text, so the list can become empty only if it is rebuilt or
// cleared. Both ways of leaving Alfa are tried: rendering another person, and clearView after Alfa
// is rendered again.
void TestRecordText::renderPersonClearsLinksOfThePersonBefore()
{
    MainWindowFixture f;
    PersonRecord alfa;
    alfa.Name = QStringLiteral("Alfa");
    alfa.Text = QStringLiteral("{Beta|beta}");
    PersonRecord beta;
    beta.Name = QStringLiteral("Beta");
    f.table.load({alfa, beta});
    const std::unique_ptr<MainWindow> made = Startup::makeMainWindow(f.app);
    MainWindow& w = *made;
    w.renderPerson(1);
    QCOMPARE(w.recordView().links().size(), 1);
    w.renderPerson(2);
    QVERIFY(w.recordView().links().isEmpty());
    w.renderPerson(1);
    w.clearView();
    QVERIFY(w.recordView().links().isEmpty());
}

QTEST_MAIN(TestRecordText)
#include "test_recordtext.moc"
