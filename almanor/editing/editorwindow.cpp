/*
 * Runs the window in which a person's record is typed, corrected and stored. The widgets hold what
 * the user sees, while the RecordEditor member decides about dates, duplicates, photos and
 * storing; the window passes it the fields and shows what comes back. Typing goes through
 * fieldChanged, which keeps the buttons, menu items and side list in step with the boxes.
 * m_loading marks text set by the program, so that filling the boxes does not open the list of
 * duplicates. OK goes through storeEntry, which closes the window, keeps it open or moves the
 * focus by the result, and may ask the duplicate question on the way.
 */
#include "almanor/editing/editorwindow.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "almanor/database/persontable.h"
#include "almanor/editing/duplicatedialog.h"
#include "almanor/editing/editorphotoframe.h"
#include "almanor/editing/markupedit.h"
#include "almanor/editing/namelistmodel.h"
#include "almanor/editing/photonaming.h"
#include "almanor/settings/settings.h"
#include "common/czechdate.h"
#include "common/fitphoto.h"
#include "common/svgpixmap.h"
#include "common/textutil.h"
#include "common/typinglimit.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"
#include "common/windowrunner.h"

// Stands outside the namespaces because Qt requires Q_INIT_RESOURCE to be used in a function of
// the global namespace.
static void initEditingResources()
{
    Q_INIT_RESOURCE(editing);
}

namespace {

constexpr Qt::WindowFlags kFixedDialog =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Design sizes in pixels (15 twips each).
constexpr QSize kContent(790, 520);
constexpr int kColumnLeft = 600;  // 9000 twips from the left edge of the content
constexpr int kColumnWidth = 133; // 2000 twips
constexpr int kThumbnailTop = 48;

QIcon calendarIcon()
{
    // The resource has to be registered before the picture is read from it. The static makes that
    // happen once, on the first call; the comma expression merely gives the call a value to store.
    static const bool loaded = (initEditingResources(), true);
    Q_UNUSED(loaded);
    QIcon icon;
    // One pixmap for normal screens and one for double density, so the icon stays sharp on both.
    for (const qreal dpr : {1.0, 2.0})
        icon.addPixmap(svgPixmap(QStringLiteral(":/editing/kalendar.svg"), QSize(22, 22), dpr));
    return icon;
}

// The text of the text box with every character as the box holds it: its
// paragraph and line breaks as "\n", no-break spaces, soft hyphens, tabs
// and other controls as they are (toPlainText would turn a no-break space
// into a blank).
QString documentText(const QPlainTextEdit& box)
{
    // A separator is replaced by exactly one character, so offsets in the result equal the
    // positions of a QTextCursor: with "ab" and "c" on two lines, "c" is at 3 in both. The link
    // and bold commands cut the selected text out by cursor positions and rely on this.
    QString text = box.document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    return text;
}

QLabel* caption(QWidget* parent, const QString& name, const QString& text, QPoint at)
{
    auto* l = named(new QLabel(text, parent), name);
    l->move(at);
    l->adjustSize();
    WindowColours::setRole(l, ColourRole::Caption);
    return l;
}

// With autoDefault off, QDialog does not make a focused button its default by itself; what Enter
// presses is settled by installWindowKeys.
QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& r)
{
    auto* b = named(new QPushButton(text, parent), name);
    b->setGeometry(r);
    b->setAutoDefault(false);
    return b;
}

QLabel* counter(QWidget* parent, const QString& name, const QRect& r)
{
    auto* l = named(new QLabel(parent), name);
    l->setGeometry(r);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(arialFont(13, true));
    return l;
}

} // namespace

// Builds the widgets first and fills them last. Setting a text runs fieldChanged, which touches
// the OK and photo buttons, the menu items and the side list, so these must exist before
// fillFromOpening is called.
EditorWindow::EditorWindow(const EditorServices& services, const WindowRunner& runner, EditorMode mode,
                           const EditorOpening& opening, QWidget* parent)
    : QDialog(parent, kFixedDialog)
    , m_services(services)
    , m_runner(runner)
    , m_editor(services, mode, opening.shownPhoto)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(mode == EditorMode::New ? QStringLiteral("Nový záznam") : QStringLiteral("Editace dat"));
    setFont(arialFont(12));

    auto* bar = named(new QMenuBar(this), QStringLiteral("Form4Menu"));
    auto* content = named(new QWidget(this), QStringLiteral("Form4Client"));
    content->setFixedSize(kContent);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(bar);
    layout->addWidget(content);
    // The window takes its size from the layout, the menu bar above the 790 by 520 content, and
    // the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    m_emblem = named(new QLabel(content), QStringLiteral("Image1"));
    m_emblem->setGeometry(12, 8, 72, 33);
    m_emblem->setAlignment(Qt::AlignCenter);
    m_emblem->setPixmap(opening.databaseEmblem);
    m_number = counter(content, QStringLiteral("Label3"), QRect(96, 13, 70, 22));
    m_addedCaption = caption(content, QStringLiteral("Label2(0)"), QStringLiteral("Novinky dnes: "), QPoint(250, 16));
    m_added = counter(content, QStringLiteral("Label4"), QRect(348, 13, 44, 22));
    m_editedCaption = caption(content, QStringLiteral("Label2(1)"), QStringLiteral("Editace dnes:"), QPoint(420, 16));
    m_edited = counter(content, QStringLiteral("Label5"), QRect(512, 13, 44, 22));

    m_fieldPanel = named(new QFrame(content), QStringLiteral("FieldPanel"));
    m_fieldPanel->setGeometry(8, 48, 572, 464);
    m_fieldPanel->setFrameShape(QFrame::StyledPanel);
    buildFields(m_fieldPanel);
    buildRightColumn(content);
    m_photoFrame = new EditorPhotoFrame(m_editor, content);
    // The frame reaches from 282 to 782 across and from 44 to 370 down. It covers the thumbnail
    // and the place of the side list but ends above the buttons of the right column, which begin
    // at 376.
    m_photoFrame->setGeometry(282, 44, 500, 326);
    m_photoFrame->hide();
    connect(m_photoFrame, &EditorPhotoFrame::accepted, this, &EditorWindow::photoAccepted);
    connect(m_photoFrame, &EditorPhotoFrame::leaveRequested, this, &EditorWindow::closePhotoFrame);
    buildMenu(bar);

    // Placed outside the visible content: it is there to be pressed through Esc, not with the
    // mouse, and without focus Tab does not stop on it.
    m_escape = button(content, QStringLiteral("CommESC"), QStringLiteral("ESC"), QRect(-200, -200, 40, 20));
    m_escape->setFocusPolicy(Qt::NoFocus);
    connect(m_escape, &QPushButton::clicked, this, &EditorWindow::closeSideList);
    // Enter presses " &OK" (or the focused button; in the text it starts a
    // new line, on a line of the side list it does what a double click
    // does); Esc presses CommESC while the side list is shown and "&Zpět"
    // otherwise. "&Schovat odkaz" goes before the menu "&Soubor" on Alt+S.
    installWindowKeys(this,
                      {.defaultButton = m_ok,
                       .cancelButton = m_escape,
                       .cancelApplies = [this] { return sideListShown(); },
                       .closeButton = m_back});
    enterLikeDoubleClick(m_sideList->view());
    preferAccessKey(m_hideLinks, {bar});
    // While the photo frame is open, Esc and Alt+Z close the frame with its
    // own "&Zpět", not the editor.
    installWindowKeys(this,
                      {.cancelButton = m_photoFrame->backButton(),
                       .cancelApplies = [this] { return !m_photoFrame->isHidden(); },
                       .escapeCloses = false});
    preferAccessKey(m_photoFrame->backButton(), {m_back});

    // Called back from inside m_editor.ok(), so the question runs as a nested dialog while
    // storeEntry is still waiting for its result.
    m_editor.askDuplicate = [this](int position) { return askDuplicate(position); };
    // Qt keeps override cursors on a stack, so a call with true needs its matching call with false
    // or the wait cursor stays.
    m_editor.busyPointer = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };

    // Leaves m_loading set; the first activate() clears it.
    fillFromOpening();
    for (QWidget* w : std::initializer_list<QWidget*>{this, content, m_fieldPanel})
        WindowColours::setRole(w, ColourRole::Background);
    // The list's title covers the thumbnail under it; the preview stays white
    // inside the photo frame.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_photoFrame, m_added, m_edited, m_sideList->title(), m_male, m_female})
        WindowColours::setRole(w, ColourRole::Panel);
    WindowColours::setRole(m_number, ColourRole::Caption);
}

EditorWindow::~EditorWindow() = default;

// ---------------------------------------------------------------- building

void EditorWindow::buildFields(QWidget* panel)
{
    // Makes the line edit of index i and ties it to fieldChanged(i) and to the event filter, which
    // watches its focus. The indexes in use are 1 to 4 and 6; index 5 is the multi-line text,
    // which lives in m_text and has to be handled apart wherever fields are reached by number.
    const auto field = [this, panel](int i, const QRect& r) {
        auto* e = named(new QLineEdit(panel), indexedName("Text1", i));
        e->setGeometry(r);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, [this, i] { fieldChanged(i); });
        m_fields[static_cast<size_t>(i)] = e;
        return e;
    };
    m_labels[1] = caption(panel, indexedName("Label1", 1), QStringLiteral("Příjmení a jméno"), QPoint(10, 6));
    field(1, QRect(10, 22, 550, 24))->setFont(arialFont(13, true));
    m_labels[2] = caption(panel, indexedName("Label1", 2), QStringLiteral("Obor působení"), QPoint(10, 54));
    field(2, QRect(10, 70, 550, 22));
    m_labels[3] = caption(panel, indexedName("Label1", 3), QStringLiteral("Narození"), QPoint(10, 102));
    TypingLimit::apply(*field(3, QRect(10, 118, 96, 22)), 10);
    m_labels[4] = caption(panel, indexedName("Label1", 4), QStringLiteral("Úmrtí"), QPoint(118, 102));
    TypingLimit::apply(*field(4, QRect(118, 118, 96, 22)), 10);

    m_calendar = named(new QToolButton(panel), QStringLiteral("Image2"));
    m_calendar->setGeometry(216, 117, 26, 24);
    m_calendar->setIcon(calendarIcon());
    m_calendar->setIconSize(QSize(22, 22));
    m_calendar->setAutoRaise(true);
    m_calendar->setFocusPolicy(Qt::NoFocus);
    m_calendar->setCursor(Qt::PointingHandCursor);
    m_calendar->setToolTip(QStringLiteral("Kalendář - zapíše dnešní datum"));
    m_calendar->setAccessibleName(m_calendar->toolTip());
    connect(m_calendar, &QToolButton::clicked, this, &EditorWindow::deathDateToday);

    // The caption of field 6 has the number 7, because Label1(6) is the title of the side list.
    m_labels[7] = caption(panel, indexedName("Label1", 7), QStringLiteral("Jméno obrázku (*.jpg)"), QPoint(254, 102));
    field(6, QRect(254, 118, 186, 22));

    m_male = named(new QRadioButton(QStringLiteral("Muž "), panel), QStringLiteral("Option1"));
    m_male->setGeometry(456, 104, 100, 18);
    m_female = named(new QRadioButton(QStringLiteral("Žena"), panel), QStringLiteral("Option2"));
    m_female->setGeometry(456, 124, 100, 18);
    // Selected when neither visible option is.
    m_noSex = named(new QRadioButton(panel), QStringLiteral("Option3"));
    m_noSex->hide();
    // Radio buttons of one parent exclude one another, and a click or setChecked(false) cannot
    // leave such a group without a choice. Clearing the sex therefore means checking this hidden
    // third button.
    m_noSex->setChecked(true);

    m_labels[5] = caption(panel, indexedName("Label1", 5), QStringLiteral("Text"), QPoint(10, 156));
    m_link = button(panel, QStringLiteral("Command1"), QStringLiteral("A"), QRect(496, 148, 30, 26));
    QFont underlined = arialFont(15, true);
    underlined.setUnderline(true);
    m_link->setFont(underlined);
    m_link->setToolTip(QStringLiteral("Vybraný text označit jako odkaz na jiné jméno "));
    m_bold = button(panel, QStringLiteral("ComTucnePismo"), QStringLiteral("A"), QRect(530, 148, 30, 26));
    m_bold->setFont(arialFont(15, true));
    m_bold->setToolTip(QStringLiteral("Vybraný text označit tučně "));
    for (QPushButton* b : {m_link, m_bold}) {
        b->setAccessibleName(b->toolTip());
        b->setFocusPolicy(Qt::NoFocus); // the selection in the text stays where it is
    }
    connect(m_link, &QPushButton::clicked, this, &EditorWindow::startLink);
    connect(m_bold, &QPushButton::clicked, this, &EditorWindow::boldSelection);

    m_text = named(new QPlainTextEdit(panel), indexedName("Text1", 5));
    m_text->setGeometry(10, 178, 550, 276);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of writing a tab into the text.
    m_text->setTabChangesFocus(true);
    m_text->installEventFilter(this);
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { fieldChanged(5); });
}

void EditorWindow::buildRightColumn(QWidget* content)
{
    m_thumbnail = named(new QLabel(content), QStringLiteral("Picture2"));
    m_thumbnail->setGeometry(kColumnLeft, kThumbnailTop, kColumnWidth, 100);
    m_thumbnail->hide();

    m_sideList = new EditorSideList(m_services.table, content);
    // The list starts at the height of the thumbnail and lies over it. It is 314 high and so ends
    // at 362, above the buttons at 376.
    m_sideList->move(kColumnLeft - 4, 48);
    connect(m_sideList, &EditorSideList::entryActivated, this, &EditorWindow::takeSideListEntry);

    m_photo = button(content, QStringLiteral("ComObrazek"), QStringLiteral(" &Vložit foto"),
                     QRect(kColumnLeft, 376, kColumnWidth, 30));
    // Starts disabled and is enabled by the first change of a field. Filling the boxes of an
    // existing person counts as such a change; an empty new record sends none, so the button waits
    // for the user to type.
    m_photo->setEnabled(false);
    connect(m_photo, &QPushButton::clicked, this, &EditorWindow::openPhotoFrame);
    // Has the same rectangle as m_photo. startLink shows this button in place of the other, and
    // takeSideListEntry and closeLinkList swap them back.
    m_hideLinks = button(content, QStringLiteral("ComOdkaz"), QStringLiteral("&Schovat odkaz"),
                         QRect(kColumnLeft, 376, kColumnWidth, 30));
    m_hideLinks->hide();
    m_hideLinks->setEnabled(false);
    connect(m_hideLinks, &QPushButton::clicked, this, &EditorWindow::closeLinkList);
    m_back =
        button(content, QStringLiteral("ComZpet"), QStringLiteral("&Zpět"), QRect(kColumnLeft, 416, kColumnWidth, 30));
    // Leaving without storing asks nothing about a date typed half.
    m_back->setFocusPolicy(Qt::NoFocus);
    connect(m_back, &QPushButton::clicked, this, &EditorWindow::leaveEditor);
    m_ok = button(content, QStringLiteral("ComOk"), QStringLiteral(" &OK"), QRect(kColumnLeft, 462, kColumnWidth, 44));
    m_ok->setFont(arialFont(15, true));
    m_ok->setEnabled(false);
    connect(m_ok, &QPushButton::clicked, this, &EditorWindow::storeEntry);
}

void EditorWindow::buildMenu(QMenuBar* bar)
{
    QMenu* menu = bar->addMenu(QStringLiteral("&Soubor"));
    menu->setObjectName(QStringLiteral("menu_soubor"));
    const auto item = [this, menu](const char* name, const QString& text, QKeySequence key,
                                   void (EditorWindow::*run)()) {
        QAction* a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcut(key);
        // The items start disabled and are enabled from different places: m_newData by
        // fieldChanged, m_removePhoto and m_proposeName by updatePhotoCommands, and m_fromBox by
        // activate.
        a->setEnabled(false);
        connect(a, &QAction::triggered, this, run);
        return a;
    };
    m_newData = item("miNovaData", QStringLiteral("&Nová data"), QKeySequence(Qt::Key_F2), &EditorWindow::startNewData);
    m_removePhoto = item("miZrusitFoto", QStringLiteral("&Zrušit foto"), QKeySequence(), &EditorWindow::removePhoto);
    m_proposeName = item("miVlozitJmeno", QStringLiteral("Vložit jmeno "), QKeySequence(Qt::CTRL | Qt::Key_J),
                         &EditorWindow::insertPhotoName);
    m_fromBox = item("miVybratSchranku", QStringLiteral("&Vybrat data ze schránky        "), QKeySequence(),
                     &EditorWindow::takeFromTransferBox);
}

void EditorWindow::fillFromOpening()
{
    // Stays set beyond the end of this method, until activate() runs when the window is shown. The
    // name filled in here must not bring up the list of duplicates.
    m_loading = true;
    setFields(m_editor.openingFields());
    // Has to follow setFields: setting a name with a female ending makes fieldChanged check
    // m_female, and this call puts the stored choice back.
    setSex(m_editor.openingFields().sex);
    showThumbnail();
    updatePhotoCommands();
    m_added->setText(QString::number(m_services.run.added()));
    m_edited->setText(QString::number(m_services.run.edited()));
    // The number the next new person would get, one more than the table holds: 120 persons give
    // 121. It is shown for a new record alone.
    m_number->setText(QString::number(m_services.table.count() + 1));
    m_number->setVisible(m_editor.mode() == EditorMode::New);
}

// Fills the boxes and notes for fields 1 to 6 both the value given and what the box then shows.
// fieldText compares against this pair later. The sex is not set here; callers that change it call
// setSex afterwards.
void EditorWindow::setFields(const EditorFields& f)
{
    // A stored value stands whole, also beyond what the box lets the user type.
    TypingLimit::setText(*m_fields[1], f.name);
    TypingLimit::setText(*m_fields[2], f.activity);
    TypingLimit::setText(*m_fields[3], f.birth);
    TypingLimit::setText(*m_fields[4], f.death);
    TypingLimit::setText(*m_fields[6], f.photoName);
    // An equal text is not set again, which keeps the cursor and the undo history, as setPlainText
    // would reset both.
    if (documentText(*m_text) != f.text)
        m_text->setPlainText(f.text);
    // Setting a text puts the cursor at its end; at 0 a long value shows its beginning.
    for (int i : {1, 2, 3, 4, 6})
        m_fields[static_cast<size_t>(i)]->setCursorPosition(0);
    // The position in the array is the field number, so the order here must match the numbering of
    // the boxes, with the multi-line text at 5. Entry 0 is unused and the loop starts at 1.
    const std::array<const QString*, 7> values{nullptr,  &f.name, &f.activity, &f.birth,
                                               &f.death, &f.text, &f.photoName};
    // Runs after the boxes are filled, because shownText reads back what the box made of the
    // value.
    for (int i = 1; i <= 6; ++i)
        m_filled[static_cast<size_t>(i)] = {*values[static_cast<size_t>(i)], shownText(i)};
}

QString EditorWindow::shownText(int index) const
{
    return index == 5 ? documentText(*m_text) : m_fields[static_cast<size_t>(index)]->text();
}

// The value of a field for storing. While the box still shows what it showed after filling, the
// value it was filled with is returned, so a difference made by the box alone does not count as an
// edit. A text filled in with "\r\n" reads "\n" in the box: untouched, it comes back with "\r\n";
// after an edit the box's own text is returned.
QString EditorWindow::fieldText(int index) const
{
    const QString shown = shownText(index);
    const Filled& filled = m_filled[static_cast<size_t>(index)];
    return shown == filled.shown ? filled.value : shown;
}

void EditorWindow::setSex(EditorSex sex)
{
    switch (sex) {
    case EditorSex::Male: m_male->setChecked(true); break;
    case EditorSex::Female: m_female->setChecked(true); break;
    case EditorSex::None: m_noSex->setChecked(true); break;
    }
}

// Reads the boxes through fieldText rather than directly, so untouched fields keep the value they
// were filled with.
EditorFields EditorWindow::currentFields() const
{
    EditorFields f;
    f.name = fieldText(1);
    f.activity = fieldText(2);
    f.birth = fieldText(3);
    f.death = fieldText(4);
    f.text = fieldText(5);
    f.photoName = fieldText(6);
    f.sex = m_male->isChecked() ? EditorSex::Male : m_female->isChecked() ? EditorSex::Female : EditorSex::None;
    return f;
}

// ---------------------------------------------------------------- activation

bool EditorWindow::event(QEvent* e)
{
    // Runs on each return to the window, so the transfer box item and the number follow changes
    // made in the meantime.
    if (e->type() == QEvent::WindowActivate)
        activate();
    return QDialog::event(e);
}

void EditorWindow::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Also called on showing, since a window can be shown without becoming the active one.
    activate();
}

// Brings the parts that depend on outside state up to date and ends the loading that
// fillFromOpening began. From here on a change of the name may open the side list.
void EditorWindow::activate()
{
    m_fromBox->setEnabled(m_editor.transferBoxFilled());
    m_number->setText(QString::number(m_services.table.count() + 1));
    m_number->setVisible(m_editor.mode() == EditorMode::New);
    centreThumbnail();
    m_loading = false;
}

// ---------------------------------------------------------------- typing

void EditorWindow::fieldChanged(int index)
{
    // The name is read whichever field changed, because OK depends on it: a name of nothing but
    // blanks keeps OK disabled.
    const QString name = m_fields[1]->text();
    const bool hasName = !trimBlanks(name).isEmpty();
    m_ok->setEnabled(hasName);
    // Checks m_female for a female ending; a name without one leaves the choice of sex as it was.
    if (hasName && RecordEditor::hasFemaleEnding(name))
        m_female->setChecked(true);
    updatePhotoCommands();
    m_photo->setEnabled(true);
    m_newData->setEnabled(true);
    m_hideLinks->setEnabled(!trimBlanks(documentText(*m_text)).isEmpty());
    // The commands above are brought up to date during loading too; just the side list is left
    // alone.
    if (m_loading)
        return;
    // Typing a name lists the persons who have it already. A change in another field, or an
    // emptied name, closes the list.
    if (index == 1 && hasName) {
        m_sideList->showDuplicates(m_editor.duplicateLines(name));
    } else {
        hideSideList();
    }
}

// Watches the focus of the line edits and of the text. The side list belongs to the name, so focus
// in another watched field hides it; the list view itself is not watched and can take the focus
// while it stays open. Leaving a date box has its date checked. The events are passed on to
// QDialog, not swallowed.
bool EditorWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusIn && watched != m_fields[1])
        hideSideList();
    // m_checkingDate keeps a check from starting another. When a refused birth date pulls the
    // focus back from the death date, that box loses the focus too and would otherwise be checked
    // in turn.
    if (e->type() == QEvent::FocusOut && !m_checkingDate) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Switching to another window or opening a popup, such as the context menu, takes the
        // focus without the user having left the field, so the date is not checked then.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == m_fields[3])
                dateFieldLeft(3);
            else if (watched == m_fields[4])
                dateFieldLeft(4);
        }
    }
    return QDialog::eventFilter(watched, e);
}

// Asks the editor whether the date may stay. If not, the box gets the focus back with its whole
// text selected, so that typing replaces it. Returns whether the date was kept.
bool EditorWindow::dateFieldLeft(int index)
{
    QLineEdit* box = m_fields[static_cast<size_t>(index)];
    m_checkingDate = true;
    const bool keep = m_editor.keepDate(box->text());
    if (!keep) {
        box->selectAll();
        box->setFocus();
    }
    m_checkingDate = false;
    return keep;
}

void EditorWindow::deathDateToday()
{
    // Setting the text runs fieldChanged, like typing; the button takes no focus, so the field
    // being edited stays the same.
    m_fields[4]->setText(CzechDate::today().toText());
}

void EditorWindow::startNewData()
{
    // No is the default answer, so a hasty Enter does not clear the record.
    const MsgAnswer a = m_services.dialogs.message(QStringLiteral("Opravdu chcete vymazat celý záznam?"),
                                                   MsgButtons::YesNo, MsgIcon::Exclamation, QString(), MsgAnswer::No);
    if (a != MsgAnswer::Yes)
        return;
    // Also replaces the values noted for fieldText, so nothing of the cleared record can come back
    // when storing.
    setFields(EditorFields());
    // Boxes that were empty already send no change, and fieldChanged then would not have disabled
    // OK.
    m_ok->setEnabled(false);
    m_editor.hideThumbnail();
    showThumbnail();
    updatePhotoCommands();
    setSex(EditorSex::None);
    m_fields[1]->setFocus();
}

// ---------------------------------------------------------------- the side list, links and bold

bool EditorWindow::sideListShown() const
{
    return !m_sideList->isHidden();
}

void EditorWindow::hideSideList()
{
    // Hides the list alone. Whoever ends the choice of a link target also swaps m_hideLinks and
    // m_photo back.
    m_sideList->hide();
}

void EditorWindow::fillNameList()
{
    m_sideList->fillWithAllNames();
}

void EditorWindow::inform(const QString& text)
{
    m_services.dialogs.message(text, MsgButtons::Ok, MsgIcon::Information);
}

// First step of making a link: checks the selection, then offers the names to choose from. The
// selection stays in the text while the list has the focus, and takeSideListEntry reads it from
// there.
void EditorWindow::startLink()
{
    const QTextCursor c = m_text->textCursor();
    if (!c.hasSelection()) {
        inform(QStringLiteral("Pro vytvoření odkazu je nejprve nutné označit nějaký text v poznámce. "));
        return;
    }
    const int start = c.selectionStart();
    // A refusal is the message to show; an empty string means the selection can become a link.
    // Checking now spares the user a choice that would be turned down afterwards.
    if (const QString refusal = linkRefusal(documentText(*m_text), start, c.selectionEnd() - start);
        !refusal.isEmpty()) {
        inform(refusal);
        return;
    }
    m_sideList->showLinkTargets();
    m_hideLinks->show();
    m_photo->hide();
    m_sideList->view()->setFocus();
}

// Second step of making a link, for the line double-clicked. In the list of duplicates there is
// nothing to choose, so the double click just closes it.
void EditorWindow::takeSideListEntry(int row)
{
    if (m_sideList->mode() == ListMode::Duplicates) {
        hideSideList();
        return;
    }
    QTextCursor c = m_text->textCursor();
    if (!c.hasSelection()) {
        inform(
            QStringLiteral("Pro přidání odkazu je nutné nejprve označit nějaký text. Odkaz je možný pouze v Textu!"));
        return;
    }
    const QString text = documentText(*m_text);
    const int start = c.selectionStart();
    const int length = c.selectionEnd() - start;
    const QString target = m_sideList->model().line(row);
    // The selection is checked once more, as the list may be used without a fresh startLink check
    // of the present text. The target is looked at when the selection passes, so one message
    // appears at most, and after a refusal the list stays open for another choice.
    QString refusal = linkRefusal(text, start, length);
    if (refusal.isEmpty())
        refusal = linkTargetRefusal(target);
    if (!refusal.isEmpty()) {
        inform(refusal);
        return;
    }
    // insertText replaces the selected text with the markup around it. The cursor is a copy of the
    // box's own, so setTextCursor is needed to put the box's cursor behind the markup.
    c.insertText(linkMarkup(text.mid(start, length), target));
    m_text->setTextCursor(c);
    m_hideLinks->hide();
    hideSideList();
    m_photo->show();
}

void EditorWindow::closeLinkList()
{
    hideSideList();
    m_hideLinks->hide();
    m_photo->show();
}

void EditorWindow::closeSideList()
{
    // Bound to Esc through m_escape: the first Esc closes the list, and the window closes on a
    // later one, once sideListShown is false.
    hideSideList();
}

// Works like the link commands but in one step: the selection is checked, then replaced by its
// bold markup, and the cursor ends up behind it.
void EditorWindow::boldSelection()
{
    QTextCursor c = m_text->textCursor();
    if (!c.hasSelection()) {
        inform(QStringLiteral("Pro zvýraznění textu je nejprve nutné označit nějaký text v poznámce. "));
        return;
    }
    const QString text = documentText(*m_text);
    const int start = c.selectionStart();
    const int length = c.selectionEnd() - start;
    if (const QString refusal = boldRefusal(text, start, length); !refusal.isEmpty()) {
        inform(refusal);
        return;
    }
    c.insertText(boldMarkup(text.mid(start, length)));
    m_text->setTextCursor(c);
}

// ---------------------------------------------------------------- the photo

void EditorWindow::openPhotoFrame()
{
    // The fields and the photo button are disabled while the frame is open, so the record does not
    // change behind it and the frame is not opened twice. closePhotoFrame and photoAccepted both
    // undo this.
    hideSideList();
    m_photoFrame->open();
    m_fieldPanel->setEnabled(false);
    m_photo->setEnabled(false);
}

void EditorWindow::closePhotoFrame()
{
    m_photoFrame->hide();
    m_fieldPanel->setEnabled(true);
    m_photo->setEnabled(true);
}

void EditorWindow::pickPhoto()
{
    m_photoFrame->pick();
}

void EditorWindow::acceptPreviewedPhoto()
{
    m_photoFrame->accept();
}

void EditorWindow::photoAccepted()
{
    // The frame has hidden itself before its signal arrives, so what remains is to enable the
    // controls again and show the new photo.
    m_fieldPanel->setEnabled(true);
    m_photo->setEnabled(true);
    showThumbnail();
    updatePhotoCommands();
    showChosenPhoto();
}

void EditorWindow::showChosenPhoto()
{
    if (m_editor.newPhotoAccepted()) {
        // Lets a new photo be stored without typing in a field. If the photo name set below
        // changes its box, fieldChanged runs and OK depends on the name again.
        m_ok->setEnabled(true);
        showThumbnail();
        // By the setting, the photo name is made from the person's name, or it is the chosen
        // file's own name, selected so that the user can type over it.
        if (m_services.settings.photoNamesFromPerson) {
            insertPhotoName();
        } else {
            m_fields[6]->setText(m_editor.acceptedFileName());
            m_fields[6]->selectAll();
            m_fields[6]->setFocus();
        }
    }
    centreThumbnail();
}

void EditorWindow::insertPhotoName()
{
    m_fields[6]->setText(photoNameOf(m_fields[1]->text()));
}

void EditorWindow::removePhoto()
{
    // If the editor did not remove a photo, the thumbnail and the photo name stay as they are.
    if (!m_editor.removePhoto())
        return;
    showThumbnail();
    m_fields[6]->clear();
    updatePhotoCommands();
}

void EditorWindow::showThumbnail()
{
    const QImage& image = m_editor.thumbnail();
    if (image.isNull()) {
        m_thumbnail->hide();
        return;
    }
    // The limits are in twips: 2600 by 1800 are about 173 by 120 pixels, which may be wider than
    // the column of 133.
    fitPhoto(m_thumbnail, image, 2600, 1800);
    centreThumbnail();
    m_thumbnail->show();
}

void EditorWindow::centreThumbnail()
{
    // Centres by the label's present width, so it has to follow each fit. A label 100 wide starts
    // at 616; one 173 wide starts at 580 and stands out on both sides of the column.
    m_thumbnail->move(kColumnLeft + (kColumnWidth - m_thumbnail->width()) / 2, kThumbnailTop);
}

void EditorWindow::updatePhotoCommands()
{
    m_removePhoto->setEnabled(m_editor.canRemovePhoto());
    // Proposing a photo name needs both a thumbnail and a name that is not blank, since the
    // proposal is made from the name.
    m_proposeName->setEnabled(m_editor.thumbnailShown() && !trimBlanks(m_fields[1]->text()).isEmpty());
}

// ---------------------------------------------------------------- the transfer box

void EditorWindow::takeFromTransferBox()
{
    // The editor gets the present fields and changes this copy. If it returns false the copy is
    // dropped and the window keeps what it showed.
    EditorFields f = currentFields();
    if (!m_editor.takeFromTransferBox(f))
        return;
    setFields(f);
    setSex(f.sex);
    showThumbnail();
    updatePhotoCommands();
}

// ---------------------------------------------------------------- OK, Back and the duplicate dialog

void EditorWindow::runModal(QDialog& dialog)
{
    m_runner.runModal(dialog);
}

// Shows the duplicate question for the person at this position in the table and returns the
// answer. The dialog lives on the stack, so its answer is read before it goes; closed without a
// button, it gives Back.
DuplicateAnswer EditorWindow::askDuplicate(int position)
{
    DuplicateDialog dialog(m_services.table.at(position), this);
    runModal(dialog);
    activate(); // the editor is active again
    return dialog.answer();
}

// Hands the fields to the editor and acts on how it ended. Refused changes nothing here, Back
// returns to the name, Cancelled closes the window as rejected and Stored as accepted, so the
// caller can tell the two apart by the dialog's result.
void EditorWindow::storeEntry()
{
    switch (m_editor.ok(currentFields())) {
    case OkEnd::Refused: break;
    case OkEnd::Back: m_fields[1]->setFocus(); break;
    case OkEnd::Cancelled: reject(); break;
    case OkEnd::StoredStayOpen: afterStore(); break;
    case OkEnd::Stored: accept(); break;
    }
}

void EditorWindow::afterStore()
{
    // The editor now works on the stored person, and its fields show what
    // was stored (trimmed, without the empty lines the file cannot keep).
    setWindowTitle(QStringLiteral("Editace dat"));
    // Without this a name that storing had trimmed would count as typed and open the list of
    // duplicates, with the person just stored in it. It is cleared by hand because no activation
    // need follow.
    m_loading = true;
    setFields(m_editor.openingFields());
    m_loading = false;
    showThumbnail();
    updatePhotoCommands();
    hideSideList();
    m_added->setText(QString::number(m_services.run.added()));
    m_edited->setText(QString::number(m_services.run.edited()));
    // The person now has a place in the table, so the number for a new one no longer applies.
    m_number->setVisible(false);
    // The user stayed to correct the dates, and the birth date is the first of them.
    m_fields[3]->setFocus();
}

void EditorWindow::leaveEditor()
{
    reject();
}
