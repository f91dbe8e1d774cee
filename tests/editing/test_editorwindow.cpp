// The editor window (Form4) and the duplicate dialog (Form5) as a user
// meets them: controls, captions and menu items with their enabling rules,
// the side list while typing a name and for links, the link and bold
// buttons, the calendar, "&Nová data", the date question, the photo frame,
// the transfer box; and the editor opened from the main window's menu and
// toolbar, storing into the record view.
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

#include "almanor/editing/duplicatedialog.h"
#include "almanor/editing/editorwindow.h"
#include "almanor/editing/namelistmodel.h"
#include "almanor/editing/transferbox.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/recordview.h"
#include "almanor/search/navigation.h"
#include "common/czechdate.h"
#include "tests/editing/editorfixture.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/tableedit.h"

namespace {

// Drives the real widgets without a user and checks what is left in the window, the table and the
// saved file. A test plans its answers to coming questions, fills controls through WindowFixture,
// calls the window's methods or clicks its buttons, then reads the messages and the records. An
// answer has to be planned before the call that asks, since the question is answered inside that
// call. The last two tests use MainWindowFixture instead, where a callback plays the user inside
// the modal editor. These four persons stand in name order and take positions 1 to 4 of the table,
// which the tests use as plain numbers.
QList<PersonRecord> persons()
{
    return {person(QStringLiteral("Havel Ivan"), {.birth = "1.1.1938", .sex = "muz"}),
            person(QStringLiteral("Havel Václav"), {.birth = "5.10.1936", .photo = "havel.jpg", .sex = "muz"}),
            person(QStringLiteral("Novák Jan"), {.birth = "1.1.1900", .sex = "muz"}),
            person(QStringLiteral("Nováková Jana"), {.birth = "1.1.1910", .text = "Herečka.", .sex = "zena"})};
}

// A person whose values hold what a text box may give back altered: no-break
// spaces, soft hyphens, a tab, other controls, and a CR alone inside a line.
PersonRecord unusualCharacters()
{
    // An escape of this kind takes exactly four hex digits, so the letters right after it belong
    // to the text: the activity has a soft hyphen before "dirigent", and the symphony's number 9
    // follows a no-break space. The text has both a CR LF and a CR without LF; writing the two
    // back as the same line break would alter the person.
    return person(QStringLiteral("Dvořák\u00a0Antonín"),
                  {.birth = "8.9.1841",
                   .death = "1.5.1904",
                   .activity = QStringLiteral("skladatel\u00a0a\u00addirigent"),
                   .text = QStringLiteral("Symfonie\u00a0č.\u00a09\tZ\u00adNového světa") + QChar(0x01) + QChar(0x1f)
                       + QChar(0x7f) + QChar(0x81) + QStringLiteral("\r\nDruhý řádek\rtýž řádek"),
                   .sex = "muz"});
}

// The routes by which storedCharactersComeBackAsTheyWere reaches OK. For three of them the test
// changes the expected record by hand in the same place as the editor's field; Unchanged expects
// the old record as it was, and TransferBox expects a second equal one beside it.
enum class Way { Unchanged, OtherFieldChanged, TextEdited, TextEditedBetween, TransferBox };

// Adds an open editor window to EditorFixture, with lookup of controls by object name and canned
// answers for the duplicate dialog. Set dialogAnswers before the call that stores; the texts of
// the dialogs shown collect in shownDuplicates.
struct WindowFixture : EditorFixture {
    // As a member of the derived struct the window is destroyed before the base fixture, whose
    // runner and editing objects it was built with.
    std::unique_ptr<EditorWindow> window;

    explicit WindowFixture(const QList<PersonRecord>& p = persons())
        : EditorFixture(p)
    {
    }
    // Opens the window in the given mode for the person the fixture shows at that moment, so a
    // test that edits calls show(position) first. Records and settings a test wants different are
    // also prepared before this call.
    EditorWindow& open(EditorMode mode)
    {
        // The handler stands in for the user in front of a modal dialog. It has to be in place
        // before the window can open one, and it acts on the duplicate dialog alone.
        runner.setModalHandler([this](QDialog& d) {
            if (auto* dup = qobject_cast<DuplicateDialog*>(&d)) {
                shownDuplicates << dup->foundText();
                // Without a planned answer the dialog is left by Back, which keeps the editor open
                // and stores nothing. A duplicate the test did not expect therefore shows up as a
                // failed check of the result or the count. Each answer is used once, in order.
                dup->button(dialogAnswers.isEmpty() ? DuplicateAnswer::Back : dialogAnswers.takeFirst())->click();
            }
        });
        // The editor gets the record view's picture only while the view shows one; otherwise it
        // gets a null image.
        window = std::make_unique<EditorWindow>(
            app.editing(), runner, mode, EditorOpening{host.viewPhotoShown ? host.viewPhoto : QImage(), QPixmap()});
        // The window is the context object, so the connection ends with it. stored() receives the
        // position of the person and whether it was added as new.
        QObject::connect(&window->editor(), &RecordEditor::personStored, window.get(),
                         [this](int pos, bool asNew) { stored(pos, asNew); });
        // Shown with show(), not exec(), so control returns to the test while the window is up.
        // The visibility checks need this too: a child widget reports isVisible() only when its
        // parents are shown.
        window->show();
        return *window;
    }
    // Finds a control by object name and type. A wrong name or type gives null; the warning then
    // names the control before the test uses the pointer, which tells more than the crash that
    // follows.
    template <typename T> T* get(const QString& name) const
    {
        T* w = window->findChild<T*>(name);
        if (!w)
            qWarning("no control %s", qPrintable(name));
        return w;
    }
    // Index 5 is the multi-line text, a QPlainTextEdit, so field(5) finds nothing; use text() for
    // it. The single-line boxes used here are 1, 2, 3, 4 and 6: name, activity, birth date, death
    // date and photo name.
    QLineEdit* field(int i) const { return get<QLineEdit>(QStringLiteral("Text1(%1)").arg(i)); }
    QPlainTextEdit* text() const { return get<QPlainTextEdit>(QStringLiteral("Text1(5)")); }
    QAction* item(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    QListView* list() const { return get<QListView>(QStringLiteral("List1")); }
    // Selects length characters from start, counted from 0 over the whole text, with a line break
    // as one character. The first setPosition places the anchor and the second moves only the
    // cursor.
    void select(int start, int length) const
    {
        QTextCursor c = text()->textCursor();
        c.setPosition(start);
        c.setPosition(start + length, QTextCursor::KeepAnchor);
        // textCursor() returned a copy, so the selection takes effect only when it is handed back.
        text()->setTextCursor(c);
    }

    // Types text key by key, letters with diacritics too.
    static void type(QLineEdit* box, const QString& text)
    {
        // Each insert() changes the text once, so the window reacts to every intermediate name as
        // it does to a typing user. It works at the cursor and keeps to the box's maximum length,
        // which longStoredDateStaysWhole relies on.
        for (const QChar c : text)
            box->insert(QString(c));
    }

    QList<DuplicateAnswer> dialogAnswers;
    QStringList shownDuplicates;
};

} // namespace

// Lets Way travel through QVariant, as addColumn and QFETCH need. The macro specialises a Qt
// template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Way)

class TestEditorWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests. A slot ending in _data is no test of its own: it
    // fills the rows for the slot of the same name without the ending, so the two have to be
    // renamed together.
    void controlsOfBothModes_data();
    void controlsOfBothModes();
    void menuItemsFollowTheInput();
    void typingANameListsDuplicates();
    void femaleEndingChoosesZena();
    void linkFromASelection();
    void linkAndBoldRefuse_data();
    void linkAndBoldRefuse();
    void boldFromASelection();
    void calendarWritesToday();
    void newDataClearsAfterTheQuestion();
    void leavingADateField();
    void photoFrame();
    void removePhotoAndProposeName();
    void renameOntoAnExistingPhotoKeepsTheEditorOpen();
    void duplicateDialog_data();
    void duplicateDialog();
    void okThroughTheWindow();
    void transferBox();
    void longStoredDateStaysWhole_data();
    void longStoredDateStaysWhole();
    void storedCharactersComeBackAsTheyWere_data();
    void storedCharactersComeBackAsTheyWere();
    void emptyLinesAreToldBeforeStoring_data();
    void emptyLinesAreToldBeforeStoring();

    void mainWindowOpensTheEditor();
    void mainWindowEditStoresIntoTheRecordView();
};

void TestEditorWindow::controlsOfBothModes_data()
{
    QTest::addColumn<EditorMode>("mode");
    QTest::newRow("New") << EditorMode::New;
    QTest::newRow("Edit") << EditorMode::Edit;
}

// The same person is shown in the view for both rows. New has to ignore it and start empty, while
// Edit starts filled with it, so most checks compare against the mode.
void TestEditorWindow::controlsOfBothModes()
{
    QFETCH(EditorMode, mode);
    WindowFixture f;
    f.show(4);
    EditorWindow& w = f.open(mode);
    const bool edit = mode == EditorMode::Edit;
    QCOMPARE(w.objectName(), QStringLiteral("Form4"));
    QCOMPARE(w.windowTitle(), edit ? QStringLiteral("Editace dat") : QStringLiteral("Nový záznam"));
    QCOMPARE(f.field(1)->text(), edit ? QStringLiteral("Nováková Jana") : QString());
    QCOMPARE(f.text()->toPlainText(), edit ? QStringLiteral("Herečka.") : QString());
    QCOMPARE(f.get<QRadioButton>(QStringLiteral("Option2"))->isChecked(), edit);
    QCOMPARE(f.get<QRadioButton>(QStringLiteral("Option1"))->isChecked(), false);
    // Ten characters hold the longest full date, such as 25.12.1938.
    QCOMPARE(f.field(3)->maxLength(), 10);
    QCOMPARE(f.field(4)->maxLength(), 10);
    // With four persons in the table the label reads 5 in both modes, but it is visible in New
    // alone.
    QCOMPARE(f.get<QLabel>(QStringLiteral("Label3"))->isVisible(), !edit);
    QCOMPARE(f.get<QLabel>(QStringLiteral("Label3"))->text(), QStringLiteral("5"));
    QCOMPARE(f.get<QLabel>(QStringLiteral("Label4"))->text(), QStringLiteral("0"));
    // Edit starts with a name already filled in, which is what OK waits for; an empty New has to
    // keep it off.
    QCOMPARE(f.get<QPushButton>(QStringLiteral("ComOk"))->isEnabled(), edit);
    QCOMPARE(f.get<QPushButton>(QStringLiteral("ComObrazek"))->isEnabled(), edit);
    QVERIFY(!f.get<QPushButton>(QStringLiteral("ComOdkaz"))->isVisible());
    QVERIFY(!f.get<QGroupBox>(QStringLiteral("Frame2"))->isVisible());
    QCOMPARE(f.get<QGroupBox>(QStringLiteral("Frame2"))->title(), QStringLiteral(" Vložit fotografii "));
    QVERIFY(!f.list()->isVisible());
    QVERIFY(!f.get<QLabel>(QStringLiteral("Picture2"))->isVisible());
    QCOMPARE(f.get<QToolButton>(QStringLiteral("Image2"))->toolTip(), QStringLiteral("Kalendář - zapíše dnešní datum"));
    QCOMPARE(f.get<QToolButton>(QStringLiteral("Image2"))->accessibleName(),
             QStringLiteral("Kalendář - zapíše dnešní datum"));
    QCOMPARE(f.get<QPushButton>(QStringLiteral("Command1"))->toolTip(),
             QStringLiteral("Vybraný text označit jako odkaz na jiné jméno "));
    QCOMPARE(f.get<QPushButton>(QStringLiteral("ComTucnePismo"))->toolTip(),
             QStringLiteral("Vybraný text označit tučně "));
    QCOMPARE(f.get<QPushButton>(QStringLiteral("ComOk"))->text(), QStringLiteral(" &OK"));
    QCOMPARE(f.item("miNovaData")->text(), QStringLiteral("&Nová data"));
    QCOMPARE(f.item("miNovaData")->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(f.item("miVlozitJmeno")->text(), QStringLiteral("Vložit jmeno "));
    QCOMPARE(f.item("miVlozitJmeno")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
    QCOMPARE(f.item("miVybratSchranku")->text(), QStringLiteral("&Vybrat data ze schránky        "));
    QCOMPARE(f.item("miNovaData")->isEnabled(), edit); // the filling in Edit mode is a change
    QVERIFY(!f.item("miZrusitFoto")->isEnabled());
    QVERIFY(!f.item("miVybratSchranku")->isEnabled());
    // Filling the window counts as a change for the menu, but it must not mark the database as
    // unsaved.
    QVERIFY(!f.session.unsaved());
}

// Goes through the input step by step, because each control waits for something different: "&Nová
// data" and the photo button for some input, OK for a name, and the link button for text.
void TestEditorWindow::menuItemsFollowTheInput()
{
    WindowFixture f;
    f.open(EditorMode::New);
    QVERIFY(!f.item("miNovaData")->isEnabled());
    f.field(2)->setText(QStringLiteral("herec"));
    QVERIFY(f.item("miNovaData")->isEnabled());
    QVERIFY(f.get<QPushButton>(QStringLiteral("ComObrazek"))->isEnabled());
    QVERIFY(!f.get<QPushButton>(QStringLiteral("ComOk"))->isEnabled());
    f.field(1)->setText(QStringLiteral("Zeman"));
    QVERIFY(f.get<QPushButton>(QStringLiteral("ComOk"))->isEnabled());
    // A name of two blanks counts as no name, so OK goes off again.
    f.field(1)->setText(QStringLiteral("  "));
    QVERIFY(!f.get<QPushButton>(QStringLiteral("ComOk"))->isEnabled());
    QVERIFY(!f.get<QPushButton>(QStringLiteral("ComOdkaz"))->isEnabled());
    f.text()->setPlainText(QStringLiteral("Něco."));
    QVERIFY(f.get<QPushButton>(QStringLiteral("ComOdkaz"))->isEnabled());
    // All this input lives in the window; the session stays unchanged until a person is stored.
    QVERIFY(!f.session.unsaved());
}

// The list is rebuilt at each change of the name and shown only while something matches. "havel"
// finds two persons, "havel v" one and "havel x" none.
void TestEditorWindow::typingANameListsDuplicates()
{
    WindowFixture f;
    f.open(EditorMode::New);
    QLabel* title = f.get<QLabel>(QStringLiteral("Label1(6)"));
    f.field(1)->setText(QStringLiteral("havel"));
    QVERIFY(f.list()->isVisible());
    QVERIFY(title->isVisible());
    QCOMPARE(title->text(), QStringLiteral("Seznam dupicitnítch jmen"));
    QCOMPARE(f.window->listMode(), EditorWindow::ListMode::Duplicates);
    QCOMPARE(f.window->listModel().rowCount(), 2);
    // The match ignores case, as "havel" finds "Havel". The first character of a line is a mark
    // column: of the two found, Havel Václav alone has a photo in his record, and his line alone
    // has the star.
    QCOMPARE(f.window->listModel().line(0), QStringLiteral(" Havel Ivan"));
    QCOMPARE(f.window->listModel().line(1), QStringLiteral("*Havel Václav"));
    // A double click only hides it.
    f.window->takeSideListEntry(0);
    // In this mode taking an entry leaves the typed name as it is; entries are used for something
    // only in the Links mode.
    QVERIFY(!f.list()->isVisible());
    QCOMPARE(f.field(1)->text(), QStringLiteral("havel"));
    f.field(1)->setText(QStringLiteral("havel v"));
    QCOMPARE(f.window->listModel().rowCount(), 1);
    QVERIFY(f.list()->isVisible());
    // Esc hides the list, the window stays.
    QTest::keyClick(f.field(1), Qt::Key_Escape);
    QVERIFY(!f.list()->isVisible());
    QVERIFY(f.window->isVisible());
    f.field(1)->setText(QStringLiteral("havel x"));
    QVERIFY(!f.list()->isVisible());
    QVERIFY(!title->isVisible());
    // Another field taking the focus hides it.
    f.field(1)->setText(QStringLiteral("havel"));
    QVERIFY(f.list()->isVisible());
    // The event is sent straight to the box, so the check does not depend on the test window being
    // active on the desktop.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(f.field(2), &focusIn);
    QVERIFY(!f.list()->isVisible());
}

// The choice is one-sided: a female name picks Option2, but a name without that ending does not
// pick Option1. The user then has to choose, and OK refuses until it is done.
void TestEditorWindow::femaleEndingChoosesZena()
{
    WindowFixture f;
    f.open(EditorMode::New);
    WindowFixture::type(f.field(1), QStringLiteral("Nováková Jana"));
    QVERIFY(f.get<QRadioButton>(QStringLiteral("Option2"))->isChecked());
    f.field(1)->clear();
    // Option3 is the state with nothing chosen. It is set by hand because clearing the name is not
    // relied on to take back the choice made for the first one.
    f.get<QRadioButton>(QStringLiteral("Option3"))->setChecked(true);
    WindowFixture::type(f.field(1), QStringLiteral("Novák Jan"));
    QVERIFY(!f.get<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    QVERIFY(!f.get<QRadioButton>(QStringLiteral("Option2"))->isChecked());
    f.window->storeEntry();
    QCOMPARE(f.env.dialogs.last().text, QStringLiteral("Zvolte prosím pohlaví. "));
    // The refusal comes before anything is stored, so the table keeps its four persons.
    QCOMPARE(f.table.count(), 4);
}

// A link is made in two steps: startLink() checks the selection and opens the list of all persons,
// then takeSideListEntry() wraps the selected text. The selection can change in between, so it is
// checked at both steps.
void TestEditorWindow::linkFromASelection()
{
    WindowFixture f;
    f.open(EditorMode::New);
    f.text()->setPlainText(QStringLiteral("Syn Václava a Marie."));
    f.window->startLink();
    QCOMPARE(f.env.dialogs.last().text,
             QStringLiteral("Pro vytvoření odkazu je nejprve nutné označit nějaký text v poznámce. "));
    QVERIFY(!f.list()->isVisible());

    f.select(4, 7); // Václava
    f.window->startLink();
    QCOMPARE(f.window->listMode(), EditorWindow::ListMode::Links);
    QVERIFY(f.list()->isVisible());
    QCOMPARE(f.get<QLabel>(QStringLiteral("Label1(6)"))->text(), QStringLiteral("Celá databáze jmen"));
    QCOMPARE(f.window->listModel().rowCount(), 4);
    QCOMPARE(f.list()->currentIndex().row(), 0);
    QVERIFY(f.get<QPushButton>(QStringLiteral("ComOdkaz"))->isVisible());
    // The two buttons take turns: the one that closes the list is visible while links are offered,
    // and the photo button comes back afterwards.
    QVERIFY(!f.get<QPushButton>(QStringLiteral("ComObrazek"))->isVisible());
    // Rows count from 0, so row 1 is Havel Václav. The selected word stays as the visible part,
    // and the name goes behind the bar in small letters.
    f.window->takeSideListEntry(1);
    QCOMPARE(f.text()->toPlainText(), QStringLiteral("Syn {Václava|havel václav} a Marie."));
    QVERIFY(!f.list()->isVisible());
    QVERIFY(!f.get<QPushButton>(QStringLiteral("ComOdkaz"))->isVisible());
    QVERIFY(f.get<QPushButton>(QStringLiteral("ComObrazek"))->isVisible());

    // "&Schovat odkaz" hides the list and itself.
    f.select(0, 3);
    f.window->startLink();
    f.window->closeLinkList();
    QVERIFY(!f.list()->isVisible());
    QVERIFY(f.get<QPushButton>(QStringLiteral("ComObrazek"))->isVisible());
    // A double click without a selection.
    f.window->startLink();
    // Dropping the selection while the list is open leaves the second step nothing to wrap, so it
    // has to refuse by itself.
    f.select(0, 0);
    f.window->takeSideListEntry(0);
    QCOMPARE(f.env.dialogs.last().text,
             QStringLiteral("Pro přidání odkazu je nutné nejprve označit nějaký text. Odkaz je možný pouze v Textu!"));
}

void TestEditorWindow::linkAndBoldRefuse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("link");
    // Characters 0 to 3 take in the opening mark but not the closing one, so a link here would cut
    // the bold pair in two.
    QTest::newRow("link over a bold mark") << QStringLiteral("a ¶b¶ c") << 0 << 4 << true;
    QTest::newRow("bold over a brace") << QStringLiteral("a {b|x} c") << 0 << 4 << false;
    // Characters 4 and 5 are "cd". The selection holds no mark itself, so the refusal needs a look
    // at the text around it.
    QTest::newRow("link inside a link") << QStringLiteral("a {bcd|x} c") << 4 << 2 << true;
}

void TestEditorWindow::linkAndBoldRefuse()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(bool, link);
    WindowFixture f;
    f.open(EditorMode::New);
    f.text()->setPlainText(text);
    f.select(start, length);
    if (link)
        f.window->startLink();
    else
        f.window->boldSelection();
    // Exactly one message, and neither the text nor the list may change; a refusal after half the
    // work would fail here.
    QCOMPARE(f.env.dialogs.messages().size(), 1);
    QCOMPARE(f.text()->toPlainText(), text);
    QVERIFY(!f.list()->isVisible());
}

void TestEditorWindow::boldFromASelection()
{
    WindowFixture f;
    f.open(EditorMode::New);
    f.text()->setPlainText(QStringLiteral("Syn Václava a Marie.\nDruhý řádek."));
    f.window->boldSelection();
    QCOMPARE(f.env.dialogs.last().text,
             QStringLiteral("Pro zvýraznění textu je nejprve nutné označit nějaký text v poznámce. "));
    // The first line has 20 characters, 0 to 19, and the line break is number 20, so the second
    // line begins at 21.
    f.select(21, 5); // Druhý, on the second line
    f.window->boldSelection();
    QCOMPARE(f.text()->toPlainText(), QStringLiteral("Syn Václava a Marie.\n¶Druhý¶ řádek."));
    // A link target holding markup is refused at the double click.
    setPersonField(f.table, 1, &PersonRecord::Name, QStringLiteral("Havel ¶Ivan"));
    f.select(0, 3);
    f.window->startLink();
    f.window->takeSideListEntry(0);
    QVERIFY(f.env.dialogs.last().text.startsWith(QStringLiteral("Jméno „Havel ¶Ivan“ obsahuje znak „¶“")));
    QCOMPARE(f.text()->toPlainText(), QStringLiteral("Syn Václava a Marie.\n¶Druhý¶ řádek."));
}

// The button writes into the death date, the same field that is stored as DeathDate.
void TestEditorWindow::calendarWritesToday()
{
    WindowFixture f;
    f.open(EditorMode::New);
    f.get<QToolButton>(QStringLiteral("Image2"))->click();
    QCOMPARE(f.field(4)->text(), CzechDate::today().toText());
}

// The same call is made twice, first with No, which has to keep everything, then with Yes. No is
// also the default button, so a careless Enter erases nothing.
void TestEditorWindow::newDataClearsAfterTheQuestion()
{
    WindowFixture f;
    f.show(4);
    f.open(EditorMode::Edit);
    f.env.dialogs.plan(MsgAnswer::No);
    f.window->startNewData();
    QCOMPARE(f.env.dialogs.last().text, QStringLiteral("Opravdu chcete vymazat celý záznam?"));
    QCOMPARE(f.env.dialogs.last().defaultButton, MsgAnswer::No);
    QCOMPARE(f.field(1)->text(), QStringLiteral("Nováková Jana"));
    f.env.dialogs.plan(MsgAnswer::Yes);
    f.window->startNewData();
    // Field 5 is left out because it is the multi-line text, checked on the next line.
    for (int i : {1, 2, 3, 4, 6})
        QCOMPARE(f.field(i)->text(), QString());
    QCOMPARE(f.text()->toPlainText(), QString());
    QVERIFY(f.get<QRadioButton>(QStringLiteral("Option3"))->isChecked());
    QVERIFY(!f.get<QPushButton>(QStringLiteral("ComOk"))->isEnabled());
    QVERIFY(!f.session.unsaved());
}

// dateFieldLeft() returns false when the user wants to correct the date and true when the focus
// may go on. "1950" has no day or month and so raises the question.
void TestEditorWindow::leavingADateField()
{
    WindowFixture f;
    f.open(EditorMode::New);
    f.field(3)->setText(QStringLiteral("1950"));
    f.env.dialogs.plan(MsgAnswer::No);
    QVERIFY(!f.window->dateFieldLeft(3));
    QCOMPARE(f.env.dialogs.last().text, QStringLiteral("Datum : 1950    nemá korektní tvar\nMám jej ponechat?"));
    // After No the whole value is selected, so the next key typed replaces it.
    QCOMPARE(f.field(3)->selectedText(), QStringLiteral("1950"));
    f.env.dialogs.plan(MsgAnswer::Yes);
    QVERIFY(f.window->dateFieldLeft(3));
    QCOMPARE(f.field(3)->text(), QStringLiteral("1950"));
    // OK does not ask again.
    f.field(1)->setText(QStringLiteral("Zeman Jan"));
    f.get<QRadioButton>(QStringLiteral("Option1"))->setChecked(true);
    // Clears the messages collected so far, so that the check after OK sees new ones alone. The
    // Yes given for this date has to be remembered until then.
    f.env.dialogs.clear();
    f.window->storeEntry();
    QVERIFY(f.env.dialogs.messages().isEmpty());
    QCOMPARE(f.table.count(), 5);
}

// Follows a photo from the frame to the stored file. While the frame is open the fields behind it
// are disabled, and its own accept button waits until a picture has been picked.
void TestEditorWindow::photoFrame()
{
    WindowFixture f;
    f.open(EditorMode::New);
    f.field(1)->setText(QStringLiteral("Šťastný Jiří"));
    f.get<QRadioButton>(QStringLiteral("Option1"))->setChecked(true);
    auto* frame = f.get<QGroupBox>(QStringLiteral("Frame2"));
    auto* accept = f.get<QPushButton>(QStringLiteral("ComOK_obrazky"));
    f.window->openPhotoFrame();
    QVERIFY(frame->isVisible());
    QVERIFY(!f.field(1)->isEnabled());
    QVERIFY(!f.get<QPushButton>(QStringLiteral("ComObrazek"))->isEnabled());
    QVERIFY(!accept->isEnabled());
    // The planned text is the path the file dialog returns; the picture lies outside the Pictures
    // folder and gets there only when the person is stored.
    f.env.dialogs.planText(f.outside(QStringLiteral("foto.jpg")));
    f.window->pickPhoto();
    QVERIFY(accept->isEnabled());
    QCOMPARE(f.get<QLabel>(QStringLiteral("Picture4"))->size(), QSize(220, 290));
    accept->click();
    QVERIFY(!frame->isVisible());
    QVERIFY(f.field(1)->isEnabled());
    auto* thumbnail = f.get<QLabel>(QStringLiteral("Picture2"));
    QVERIFY(thumbnail->isVisible());
    QCOMPARE(thumbnail->height(), 120); // 1800 twips at most
    // The thumbnail is centred in a strip 133 pixels wide that begins at 600. One 91 pixels wide
    // would stand at 600 + (133 - 91) / 2 = 621.
    QCOMPARE(thumbnail->x(), 600 + (133 - thumbnail->width()) / 2);
    // The proposed name is the person's in small letters, without diacritics and with an
    // underscore for the blank. It has no ending here; storing adds .jpg.
    QCOMPARE(f.field(6)->text(), QStringLiteral("stastny_jiri"));
    QVERIFY(f.item("miZrusitFoto")->isEnabled());
    QVERIFY(f.item("miVlozitJmeno")->isEnabled());
    f.window->storeEntry();
    QVERIFY(f.hasPicture(QStringLiteral("stastny_jiri.jpg")));
    QCOMPARE(f.window->result(), int(QDialog::Accepted));

    // With AutoJmenoFoto off the chosen file's own name is proposed.
    WindowFixture g;
    g.settings.photoNamesFromPerson = false;
    g.open(EditorMode::New);
    g.field(1)->setText(QStringLiteral("Zeman Jan"));
    g.get<QRadioButton>(QStringLiteral("Option1"))->setChecked(true);
    g.window->openPhotoFrame();
    g.env.dialogs.planText(g.outside(QStringLiteral("Foto.JPG")));
    g.window->pickPhoto();
    g.window->acceptPreviewedPhoto();
    QCOMPARE(g.field(6)->text(), QStringLiteral("Foto.JPG"));
    // The proposal is selected, so typing replaces it at once.
    QCOMPARE(g.field(6)->selectedText(), QStringLiteral("Foto.JPG"));
    g.window->storeEntry();
    // For this newly chosen photo the name is taken as it stands, with its letter case, and .jpg
    // goes behind all of it.
    QVERIFY(g.hasPicture(QStringLiteral("Foto.JPG.jpg")));
}

void TestEditorWindow::removePhotoAndProposeName()
{
    WindowFixture f;
    // The file has to exist before show(2), because the editor takes the picture from the view and
    // gets one only if the view shows it.
    f.photo(QStringLiteral("havel.jpg"));
    f.show(2);
    f.open(EditorMode::Edit);
    QVERIFY(f.get<QLabel>(QStringLiteral("Picture2"))->isVisible());
    QCOMPARE(f.field(6)->text(), QStringLiteral("havel.jpg"));
    f.item("miVlozitJmeno")->trigger();
    QCOMPARE(f.field(6)->text(), QStringLiteral("havel_vaclav"));
    f.field(1)->clear();
    // The item builds the name from the person's, so an empty name switches it off even while
    // there is a photo.
    QVERIFY(!f.item("miVlozitJmeno")->isEnabled());
    f.field(1)->setText(QStringLiteral("Havel Václav"));
    f.env.dialogs.plan(MsgAnswer::Yes);
    f.item("miZrusitFoto")->trigger();
    QVERIFY(!f.get<QLabel>(QStringLiteral("Picture2"))->isVisible());
    QCOMPARE(f.field(6)->text(), QString());
    QVERIFY(!f.item("miZrusitFoto")->isEnabled());
    QVERIFY(!f.item("miVlozitJmeno")->isEnabled());
    f.window->leaveEditor();
    // Removing the photo changes only the window. Leaving without OK therefore keeps the file in
    // Pictures.
    QVERIFY(f.hasPicture(QStringLiteral("havel.jpg")));
    QCOMPARE(f.window->result(), int(QDialog::Rejected));
}

// A kept photo renamed onto the name of another file of Pictures: refused
// with the reason, no file replaced, the editor open with the name as typed.
void TestEditorWindow::renameOntoAnExistingPhotoKeepsTheEditorOpen()
{
    WindowFixture f;
    f.photo(QStringLiteral("havel.jpg"));
    // Black, so its bytes differ from the other picture; equal files would hide a replacement. No
    // person in the table uses this one.
    f.photo(QStringLiteral("novak_jan.jpg"), {220, 290}, Qt::black);
    const QByteArray other = fileBytes(f.picture(QStringLiteral("novak_jan.jpg")));
    f.show(2);
    f.open(EditorMode::Edit);
    f.field(6)->setText(QStringLiteral("novak_jan"));
    f.env.dialogs.plan(MsgAnswer::Yes); // were it asked whether to replace the file
    f.window->storeEntry();
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.field(6)->text(), QStringLiteral("novak_jan"));
    // One message means the refusal alone: no question came before it, and the planned Yes was not
    // used.
    QCOMPARE(f.env.dialogs.messages().size(), 1);
    QVERIFY(f.env.dialogs.last().text.startsWith(QStringLiteral("Fotografii nelze přejmenovat na „novak_jan.jpg“")));
    QCOMPARE(fileBytes(f.picture(QStringLiteral("novak_jan.jpg"))), other);
    QVERIFY(f.hasPicture(QStringLiteral("havel.jpg")));
    // The checks cover both files, the record and the session, because a rename that stopped
    // halfway could leave the record naming a file that is gone.
    QCOMPARE(f.table.at(2).PhotoFile, QStringLiteral("havel.jpg"));
    QVERIFY(!f.session.unsaved());
}

void TestEditorWindow::duplicateDialog_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<DuplicateAnswer>("answer");
    QTest::newRow("Přidat") << QStringLiteral("ComPridat") << DuplicateAnswer::Add;
    QTest::newRow("Přepsat") << QStringLiteral("ComPrepsat") << DuplicateAnswer::Overwrite;
    QTest::newRow("Zrušit") << QStringLiteral("ComZrusit") << DuplicateAnswer::Cancel;
    QTest::newRow("Zpět") << QStringLiteral("ComZpet") << DuplicateAnswer::Back;
    // The empty name stands for the Esc key, which has to mean the same as Back and not Cancel:
    // Cancel would also close the editor and lose the input.
    QTest::newRow("Esc") << QString() << DuplicateAnswer::Back;
}

void TestEditorWindow::duplicateDialog()
{
    QFETCH(QString, button);
    QFETCH(DuplicateAnswer, answer);
    // The blanks around the name and before the date are there on purpose: foundText() has to trim
    // both values.
    DuplicateDialog d(person(QStringLiteral(" Havel Václav "), {.birth = " 5.10.1936"}));
    QCOMPARE(d.objectName(), QStringLiteral("Form5"));
    QCOMPARE(d.windowTitle(), QStringLiteral(" Duplicitní záznam"));
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Program nalezl v databázi toto jmémo."));
    QCOMPARE(d.foundText(), QStringLiteral("Havel Václav - narození: 5.10.1936"));
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("Label2"))->text(),
             QStringLiteral("Mám Váš údaj přesto přidat, přepsat stávající nebo zrušit vkládání?"));
    QCOMPARE(d.button(DuplicateAnswer::Add)->text(), QStringLiteral(" &Přidat"));
    QCOMPARE(d.button(DuplicateAnswer::Overwrite)->text(), QStringLiteral("Přep&sat"));
    QCOMPARE(d.button(DuplicateAnswer::Cancel)->text(), QStringLiteral("&Zrušit"));
    QCOMPARE(d.button(DuplicateAnswer::Back)->text(), QStringLiteral(" &Zpět"));
    d.show();
    if (button.isEmpty())
        QTest::keyClick(&d, Qt::Key_Escape);
    else
        d.findChild<QPushButton*>(button)->click();
    // Each way out closes the dialog, and answer() stays readable afterwards, which is how the
    // caller learns the choice.
    QVERIFY(!d.isVisible());
    QCOMPARE(d.answer(), answer);
}

// The typed name is already in the table, so OK brings up the duplicate dialog. Back returns to
// the open editor, while Cancel closes it as rejected; neither adds a person.
void TestEditorWindow::okThroughTheWindow()
{
    WindowFixture f;
    f.open(EditorMode::New);
    f.field(1)->setText(QStringLiteral("Havel Václav"));
    f.field(3)->setText(QStringLiteral("5.10.1936"));
    f.get<QRadioButton>(QStringLiteral("Option1"))->setChecked(true);
    f.dialogAnswers = {DuplicateAnswer::Back};
    f.window->storeEntry();
    QCOMPARE(f.shownDuplicates, QStringList{QStringLiteral("Havel Václav - narození: 5.10.1936")});
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.field(1)->text(), QStringLiteral("Havel Václav")); // every field as typed
    f.dialogAnswers = {DuplicateAnswer::Cancel};
    f.window->storeEntry();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.window->result(), int(QDialog::Rejected));
    QCOMPARE(f.table.count(), 4);
    QVERIFY(!f.session.unsaved());
}

void TestEditorWindow::transferBox()
{
    WindowFixture f;
    f.photo(QStringLiteral("havel.jpg"));
    // A copy of the record, so the new text goes into the box and leaves the person in the table
    // as it was.
    PersonRecord held = f.table.at(2); // Havel Václav in the box
    held.Text = QStringLiteral("Prezident.\r\nDramatik.");
    f.table.putInTransferBox(held);
    f.open(EditorMode::New);
    // The box was filled before the window opened, which is why the item is enabled even in an
    // empty New.
    QVERIFY(f.item("miVybratSchranku")->isEnabled());
    // Something typed is what gives the question its reason: taking the box would replace it. No
    // keeps the input, Yes fills the fields from the box.
    f.field(1)->setText(QStringLiteral("Něco"));
    f.env.dialogs.plan(MsgAnswer::No);
    f.item("miVybratSchranku")->trigger();
    QCOMPARE(f.env.dialogs.last().text, QStringLiteral("Pozor! Chcete přepsat stávající údaje daty ze schránky?"));
    QCOMPARE(f.field(1)->text(), QStringLiteral("Něco"));
    f.env.dialogs.plan(MsgAnswer::Yes);
    f.item("miVybratSchranku")->trigger();
    QCOMPARE(f.field(1)->text(), QStringLiteral("Havel Václav"));
    // The record holds CR LF, and the text box gives back a plain LF for it.
    QCOMPARE(f.text()->toPlainText(), QStringLiteral("Prezident.\nDramatik."));
    QCOMPARE(f.field(6)->text(), QStringLiteral("havel.jpg"));
    QVERIFY(f.get<QRadioButton>(QStringLiteral("Option1"))->isChecked());
    QVERIFY(f.get<QLabel>(QStringLiteral("Picture2"))->isVisible());
    // Stored as a new person (after Add) the photo stays the one file.
    f.dialogAnswers = {DuplicateAnswer::Add};
    f.window->storeEntry();
    QCOMPARE(f.table.count(), 5);
    QCOMPARE(f.env.dialogs.messages().size(), 2); // no overwrite question
    QStringList photos;
    for (int i = 1; i <= 5; ++i)
        photos << f.table.at(i).PhotoFile;
    // The old and the new person name the same file. photoCount() gives 2 for them, so it counts
    // persons with a photo, not files.
    QCOMPARE(photos.count(QStringLiteral("havel.jpg")), 2);
    QCOMPARE(f.table.photoCount(), 2);
}

void TestEditorWindow::longStoredDateStaysWhole_data()
{
    QTest::addColumn<bool>("fromBox");
    QTest::newRow("opened for editing") << false;
    QTest::newRow("taken from the transfer box") << true;
}

// Dates longer than the ten characters a user may type come from news files,
// the command-line import and the transfer box: shown whole, stored unchanged.
void TestEditorWindow::longStoredDateStaysWhole()
{
    QFETCH(bool, fromBox);
    // This value has 16 characters, six over the limit for typing.
    const QString vague = QStringLiteral("asi 1.1.1900 (?)");
    QList<PersonRecord> stored = persons();
    // The list counts from 0 and the table from 1, so stored[2] is the person at position 3. The
    // change has to be made before the fixture takes the list.
    stored[2].BirthDate = vague; // Novák Jan
    WindowFixture f(stored);
    if (fromBox) {
        f.table.putInTransferBox(f.table.at(3));
    } else {
        f.show(3);
    }
    f.open(fromBox ? EditorMode::New : EditorMode::Edit);
    if (fromBox) {
        f.item("miVybratSchranku")->trigger();
        // Without another name the person in the table would count as a duplicate. The dialog
        // would then be left by Back and nothing stored.
        f.field(1)->setText(QStringLiteral("Novák Josef"));
    }
    QCOMPARE(f.field(3)->text(), vague);
    // Typing makes it no longer, and a box typed anew takes ten characters.
    f.field(3)->end(false);
    // The box grew to fit the stored 16 characters and no further, so the x finds no room.
    WindowFixture::type(f.field(3), QStringLiteral("x"));
    QCOMPARE(f.field(3)->text(), vague);
    // Eleven characters are typed; the tenth fills the box and the last 0 is dropped.
    WindowFixture::type(f.field(4), QStringLiteral("25.12.19380"));
    QCOMPARE(f.field(4)->text(), QStringLiteral("25.12.1938"));

    f.env.dialogs.plan(MsgAnswer::No); // the age question of an unreadable date
    f.window->storeEntry();
    QCOMPARE(f.window->result(), int(QDialog::Accepted));
    // Looked up by name, since a new person is put in name order among the others. A position of 0
    // or less means not found.
    const int at = f.find(fromBox ? QStringLiteral("Novák Josef") : QStringLiteral("Novák Jan"));
    QVERIFY(at > 0);
    QCOMPARE(f.table.at(at).BirthDate, vague);
    QCOMPARE(f.table.at(at).DeathDate, QStringLiteral("25.12.1938"));
    // saved() is a list counted from 0, hence the - 1. Checking it as well shows that the long
    // date also survives the way through the file.
    QCOMPARE(f.saved().at(at - 1).BirthDate, vague);
}

void TestEditorWindow::storedCharactersComeBackAsTheyWere_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("OK without a change") << Way::Unchanged;
    QTest::newRow("another field changed") << Way::OtherFieldChanged;
    QTest::newRow("the text edited elsewhere") << Way::TextEdited;
    QTest::newRow("the text edited between its line breaks") << Way::TextEditedBetween;
    QTest::newRow("through the transfer box") << Way::TransferBox;
}

// The editor keeps every byte the user did not change: a stored value comes
// back as it was; in an edited text the characters not touched stay.
void TestEditorWindow::storedCharactersComeBackAsTheyWere()
{
    QFETCH(Way, way);
    const PersonRecord original = unusualCharacters();
    QList<PersonRecord> stored = persons();
    stored << original;
    WindowFixture f(stored);
    const int at = f.find(original.Name);
    f.show(at);
    PersonRecord expected = original;
    if (way == Way::TransferBox) {
        // Takes the person the view shows, so it depends on the show(at) above.
        QVERIFY(storeInTransferBox(f.table, f.navigation, f.env.dialogs));
        f.open(EditorMode::New);
        f.item("miVybratSchranku")->trigger();
        // The original is still in the table under the same name, so the duplicate dialog is sure
        // to come and has to be answered with Add.
        f.dialogAnswers = {DuplicateAnswer::Add};
    } else {
        f.open(EditorMode::Edit);
    }
    switch (way) {
    case Way::OtherFieldChanged:
        f.field(4)->setText(QStringLiteral("2.5.1904"));
        expected.DeathDate = QStringLiteral("2.5.1904");
        break;
    case Way::TextEdited: {
        QTextCursor c = f.text()->textCursor();
        // This cursor edits the document directly, so it need not be handed back to the widget.
        c.movePosition(QTextCursor::End);
        c.insertText(QStringLiteral(" Konec."));
        // The CR alone, a line break to the box, stays a CR: the user
        // changed only the end of the text.
        expected.Text = original.Text + QStringLiteral(" Konec.");
        break;
    }
    case Way::TextEditedBetween: {
        // find() selects the word in the box, and the insertion below replaces that selection. The
        // word stands between the CR LF and the lone CR, so both breaks have to keep their own
        // form around the edit.
        QVERIFY(f.text()->find(QStringLiteral("Druhý")));
        f.text()->textCursor().insertText(QStringLiteral("Třetí"));
        expected.Text = original.Text.toString().replace(QStringLiteral("Druhý"), QStringLiteral("Třetí"));
        break;
    }
    case Way::Unchanged:
    case Way::TransferBox: break;
    }
    f.window->storeEntry();
    QCOMPARE(f.window->result(), int(QDialog::Accepted));
    // No question may come up: the odd characters and the lone CR are no reason to warn the user.
    QVERIFY(f.env.dialogs.messages().isEmpty());
    int same = 0;
    // Adds 1 for each person equal to the expected one in all that the comparison covers. Edit has
    // to leave one, in place of the old record, and the transfer box two, the original and its
    // copy.
    for (int i = 1; i <= f.table.count(); ++i)
        same += f.table.at(i) == expected;
    QCOMPARE(same, way == Way::TransferBox ? 2 : 1);
    QCOMPARE(f.table.count(), stored.size() + (way == Way::TransferBox ? 1 : 0));
    const QList<PersonRecord> saved = f.saved();
    QCOMPARE(saved.count(expected), same);
}

void TestEditorWindow::emptyLinesAreToldBeforeStoring_data()
{
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("No: back to the editor") << MsgAnswer::No;
    QTest::newRow("Yes: stored without them") << MsgAnswer::Yes;
}

// The database file cannot hold empty lines inside a value: OK says how
// many go before it stores anything.
void TestEditorWindow::emptyLinesAreToldBeforeStoring()
{
    QFETCH(MsgAnswer, answer);
    WindowFixture f;
    f.open(EditorMode::New);
    f.field(1)->setText(QStringLiteral("Nový Jan"));
    f.get<QRadioButton>(QStringLiteral("Option1"))->setChecked(true);
    // One empty line follows the first word and two follow the second, which makes the 3 in the
    // message. The no-break space shows that the rest of the text stays as typed.
    const QString typedText = QStringLiteral("první\n\ndruhý\n\n\ntřetí\u00a0řádek");
    f.text()->setPlainText(typedText);
    f.env.dialogs.plan(answer);
    f.window->storeEntry();
    QCOMPARE(f.env.dialogs.messages(),
             QStringList{QStringLiteral("V zadaných údajích jsou 3 prázdné řádky. Databázový soubor prázdné řádky "
                                        "neuchová, osoba se uloží bez nich.\nMám osobu přesto uložit?")});
    QCOMPARE(f.env.dialogs.last().buttons, MsgButtons::YesNo);
    QCOMPARE(f.env.dialogs.last().defaultButton, MsgAnswer::No); // as the other "přesto" questions
    if (answer == MsgAnswer::No) {
        QVERIFY(f.window->isVisible());
        // After No the empty lines are still in the window. The check reads currentFields()
        // because the widget's own text would give the no-break space back as an ordinary one.
        QCOMPARE(f.window->currentFields().text, typedText);
        QCOMPARE(f.table.count(), 4);
        QVERIFY(!f.session.unsaved());
        return;
    }
    QCOMPARE(f.window->result(), int(QDialog::Accepted));
    const int at = f.find(QStringLiteral("Nový Jan"));
    QVERIFY(at > 0);
    // Each run of breaks shrinks to a single one, written as CR LF as in other stored texts.
    QCOMPARE(f.table.at(at).Text, QStringLiteral("první\r\ndruhý\r\ntřetí\u00a0řádek"));
    QCOMPARE(f.saved().at(at - 1).Text, f.table.at(at).Text);
}

// Menu and toolbar have to lead to the same editor in the same mode. The callback notes each
// dialog's name and caption, so the four entries also give the order of opening.
void TestEditorWindow::mainWindowOpensTheEditor()
{
    MainWindowFixture f;
    // The file has to be written before the main window opens, which reads it.
    f.writeDatabase(PersonDatabase::csr, persons());
    MainWindow& window = f.open();
    QStringList opened;
    f.onModal = [&opened](QDialog& d) { opened << d.objectName() + u' ' + d.windowTitle(); };
    window.action(QStringLiteral("mi_novy"))->trigger();
    window.toolbarAction(QStringLiteral("novy"))->trigger();
    QCOMPARE(window.action(QStringLiteral("mi_novy"))->shortcut(), QKeySequence(Qt::Key_F2));
    QCOMPARE(window.action(QStringLiteral("mi_edit"))->shortcut(), QKeySequence(Qt::Key_F4));
    // With no person shown there is nothing to edit, so the item stays off until showPerson() is
    // called.
    QVERIFY(!window.action(QStringLiteral("mi_edit"))->isEnabled());
    f.navigation.showPerson(3);
    window.action(QStringLiteral("mi_edit"))->trigger();
    window.toolbarAction(QStringLiteral("edit"))->trigger();
    QCOMPARE(opened,
             (QStringList{QStringLiteral("Form4 Nový záznam"), QStringLiteral("Form4 Nový záznam"),
                          QStringLiteral("Form4 Editace dat"), QStringLiteral("Form4 Editace dat")}));
    // When all four windows have been closed no mode may be left behind, or the program would
    // still count an editor as open.
    QCOMPARE(f.editorRun.mode(), EditorMode::None);
    QVERIFY(!f.session.unsaved());
}

// Follows one edit through the whole program. The new name moves the person from position 2 to 4,
// and the table, the view, the picture file, the menu of recent persons and the database file all
// have to follow.
void TestEditorWindow::mainWindowEditStoresIntoTheRecordView()
{
    MainWindowFixture f;
    f.writeDatabase(PersonDatabase::csr, persons());
    writeJpeg(QDir(f.folder.picturesFolder()).filePath(QStringLiteral("havel.jpg")), {220, 290});
    MainWindow& window = f.open();
    f.navigation.showPerson(2);
    QVERIFY(window.photoShown());
    // Runs while the toolbar call below is still waiting for the modal editor. storeEntry() closes
    // the editor, so the call returns with the person stored.
    f.onModal = [](QDialog& d) {
        auto* editor = qobject_cast<EditorWindow*>(&d);
        if (!editor)
            return;
        editor->findChild<QLineEdit*>(QStringLiteral("Text1(1)"))->setText(QStringLiteral("Zeman Václav"));
        editor->findChild<QLineEdit*>(QStringLiteral("Text1(2)"))->setText(QStringLiteral("dramatik"));
        editor->findChild<QLineEdit*>(QStringLiteral("Text1(6)"))->setText(QStringLiteral("zeman_vaclav"));
        editor->storeEntry();
    };
    window.pressToolbarButton(QStringLiteral("edit"));
    QCOMPARE(f.table.at(4).Name, QStringLiteral("Zeman Václav"));
    // Zeman sorts behind the two Nováks, so the view has to move along from 2 to 4 and not stay on
    // the number it had.
    QCOMPARE(f.navigation.current(), 4);
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Text4(0)"))->text(), QStringLiteral("Zeman Václav"));
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Text4(1)"))->text(), QStringLiteral("dramatik"));
    QVERIFY(window.photoShown());
    QCOMPARE(window.recordView().photoFileName(), QStringLiteral("zeman_vaclav.jpg"));
    // The photo was kept and its name changed, so the file is renamed: the new name exists and the
    // old one is gone.
    QVERIFY(QFile::exists(QDir(f.folder.picturesFolder()).filePath(QStringLiteral("zeman_vaclav.jpg"))));
    QVERIFY(!QFile::exists(QDir(f.folder.picturesFolder()).filePath(QStringLiteral("havel.jpg"))));
    QCOMPARE(window.action(QStringLiteral("miHledej(1)"))->text(), QStringLiteral("1] Zeman Václav"));
    QVERIFY(window.action(QStringLiteral("miHledej(1)"))->isVisible());
    // Read again from the file on disk, where the list counts from 0 and index 3 is position 4.
    QCOMPARE(readPersonFile(f.env.readFile(QStringLiteral("csr230.dat"))).persons.at(3).Name,
             QStringLiteral("Zeman Václav"));
    QCOMPARE(f.editorRun.edited(), 1);
}

// Creates the application object that widgets need and runs the slots. The include below brings in
// the code moc makes for the test class, which is needed because the class is declared in a source
// file.
QTEST_MAIN(TestEditorWindow)
#include "test_editorwindow.moc"
