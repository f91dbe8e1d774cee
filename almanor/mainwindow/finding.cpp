/*
 * Turns what the user does in the main window's search parts into calls on the navigation and the
 * search, then opens or closes the result panel to suit. Requests arrive as signals wired in
 * connectParts() and, for the name box, through the event filter. Results come back by way of the
 * navigation: its personShown signal has the window render the person, and personsFound empties
 * the name box. Panel lists and results are table positions counted from 1, with 0 for no person.
 * The last letter, the last panel row and the suppression flag carry state from one user action to
 * the next.
 */
#include "almanor/mainwindow/finding.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "almanor/database/databasesession.h"
#include "almanor/database/persontable.h"
#include "almanor/mainwindow/alphabetframe.h"
#include "almanor/mainwindow/gotobox.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/navigationbar.h"
#include "almanor/mainwindow/recordview.h"
#include "almanor/mainwindow/resultpanel.h"
#include "almanor/printing/printouts.h"
#include "almanor/printing/resultlists.h"
#include "almanor/search/lettergroups.h"
#include "almanor/search/namesuggestions.h"
#include "almanor/search/navigation.h"
#include "almanor/search/resultpanelmodel.h"
#include "almanor/search/searchcommands.h"
#include "common/dialogs.h"
#include "common/textutil.h"
#include "common/twips.h"
#include "common/windowhelpers.h"

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kLightGrey(0xE0, 0xE0, 0xE0); // &HE0E0E0

} // namespace

// The parts and services are held by pointer or reference and not owned; the window is the QObject
// parent and deletes this controller.
Finding::Finding(MainWindow& window, const Parts& parts)
    : QObject(&window)
    , m_window(window)
    , m_parts(parts)
    , m_services(window.services())
    , m_engine(window.services().engine)
    , m_navigation(window.services().navigation)
{
    setObjectName(QStringLiteral("Finding"));
    connectParts();
}

Finding::~Finding() = default;

void Finding::connectParts()
{
    const Parts& p = m_parts;
    // The parts show what the navigation holds.
    p.navigation->follow(m_navigation);
    p.goTo->follow(m_navigation);
    p.alphabet->follow(m_navigation);
    // The lambda enables the record commands before it renders the person at the announced
    // position.
    connect(&m_navigation, &Navigation::personShown, this, [this](int pos) {
        m_window.enableRecordCommands();
        m_window.renderPerson(pos);
    });
    // Emptying the box also runs nameBoxChanged(), so a successful search hides the suggestions
    // and disables the search button as well.
    connect(&m_navigation, &Navigation::personsFound, this, &Finding::clearNameBox);
    connect(p.navigation, &NavigationBar::pressed, this, &Finding::navigate);
    connect(p.goTo, &GoToBox::goTo, this, &Finding::goToPosition);

    connect(p.alphabet, &AlphabetFrame::letterClicked, this, &Finding::openLetterGroup);
    connect(p.alphabet, &AlphabetFrame::wholeDatabaseClicked, this, &Finding::openWholeDatabase);
    connect(p.panel, &ResultPanel::showRequested, this, &Finding::showPanelPerson);
    connect(p.panel, &ResultPanel::selectAllRequested, this, &Finding::showAllPanelResults);
    connect(p.panel, &ResultPanel::backRequested, this, &Finding::leaveResultPanel);
    connect(p.panel, &ResultPanel::outputRequested, this, &Finding::outputPanelList);

    p.nameBox->installEventFilter(this);
    connect(p.nameBox, &QLineEdit::textChanged, this, &Finding::nameBoxChanged);
    // Enter obeys the state of the search button, so a box holding only blanks starts no search.
    connect(p.nameBox, &QLineEdit::returnPressed, this, [this] {
        if (m_parts.search->isEnabled())
            searchTypedName();
    });
    // The suggestions never take the focus: typing goes on in the name box.
    p.suggestions->setFocusPolicy(Qt::NoFocus);
    // With uniform sizes the view measures one item for all, which is why showSuggestions() sets a
    // size hint on the first line only.
    p.suggestions->setUniformItemSizes(true);
    connect(p.suggestions, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { takeSuggestion(m_parts.suggestions->row(item)); });
    connect(p.search, &QPushButton::clicked, this, &Finding::searchTypedName);
    connect(p.escape, &QPushButton::clicked, this, &Finding::clearNameBox);

    connect(p.record, &RecordView::linkActivated, this, &Finding::followLink);
    connect(p.record, &RecordView::linkingPersonActivated, this, &Finding::showLinkingPerson);
}

// ---------------------------------------------------------------- navigation

void Finding::navigate(NavButton button)
{
    m_navigation.move(button);
}

void Finding::goToPosition(const QString& text)
{
    m_navigation.goTo(text);
}

void Finding::navigateMagnifier(NavigationBar& magnifierButtons, NavButton button)
{
    // The magnifier's bar has button states of its own: they are read from it, passed to move()
    // and written back, so the bar does not depend on the main window's buttons.
    NavButtons b = magnifierButtons.buttons();
    m_navigation.move(button, b);
    magnifierButtons.setButtons(b);
}

// ---------------------------------------------------------------- alphabet and result panel

void Finding::openLetterGroup(int index)
{
    // An index without a letter group returns before the mode, the caption or the remembered
    // letter is touched.
    const LetterGroup* group = letterGroupByIndex(index);
    if (!group)
        return;
    BusyPointer busy;
    m_navigation.setMode(SearchMode::LetterPanel);
    const QList<int> positions = letterGroupPositions(m_services.table, *group, m_services.session.unsaved());
    if (positions.isEmpty()) {
        // The busy pointer ends before the message, or the hourglass would stand over a box that
        // waits for an answer.
        busy.end();
        m_services.dialogs.message(QStringLiteral("Hledaná položka není v databázi."), MsgButtons::Ok,
                                   MsgIcon::Information);
    } else {
        // Only the first character is raised, so "ch" becomes "Ch" and not "CH".
        m_panelCaption = QStringLiteral("Osoby na písmeno ") + group->letter.left(1).toUpper() + group->letter.mid(1);
        m_parts.panelModel->fill(positions, ResultPanelModel::PhotoMark::FileExists);
        // Back to the same letter: the line last shown from it.
        const int row = m_lastLetter != group->letter ? 0 : m_lastPanelRow;
        // The remembered row may lie past the end of the list now: row 40 of a list of 35 lines is
        // passed as -1, no selection.
        m_parts.panel->open(row < m_parts.panelModel->rowCount() ? row : -1);
        Q_EMIT resultPanelOpened(true);
    }
    // Stored last, because the choice of the row above compares with the letter of the previous
    // call.
    m_lastLetter = group->letter;
}

void Finding::openWholeDatabase()
{
    BusyPointer busy;
    m_navigation.setMode(SearchMode::LetterPanel);
    QList<int> all;
    all.reserve(m_services.table.count());
    // Positions run from 1 to count() inclusive, so a table of three persons gives 1, 2, 3.
    for (int i = 1; i <= m_services.table.count(); ++i)
        all << i;
    m_panelCaption = QStringLiteral("Celý obsah databáze");
    m_parts.panelModel->fill(all, ResultPanelModel::PhotoMark::NameGiven);
    m_parts.panel->open(m_parts.panelModel->rowCount() > 0 ? 0 : -1);
    Q_EMIT resultPanelOpened(true);
}

void Finding::showResultPanel(int mode)
{
    // Mode -1 reopens the panel on the row already selected, without refilling the model. The
    // other modes close it, and the searches call that way whether or not the panel is open.
    if (mode == -1) {
        m_parts.panel->open(m_parts.panel->selectedRow());
        Q_EMIT resultPanelOpened(true);
    } else {
        m_parts.panel->close();
        Q_EMIT resultPanelOpened(false);
    }
}

void Finding::showPanelPerson(int row)
{
    // Without a selected line there is no person to show.
    const int pos = m_parts.panelModel->positionAt(row);
    if (row < 0 || pos == 0)
        return;
    // Kept so that openLetterGroup() can return to this row when the same letter is opened again.
    m_lastPanelRow = row;
    m_navigation.showPerson(pos);
    showResultPanel(0);
}

void Finding::showAllPanelResults()
{
    // The panel is closed but its model keeps its rows; only leaveResultPanel() empties it.
    m_navigation.showPanelResults();
    showResultPanel(0);
}

void Finding::outputPanelList(OutputCommands::Command command)
{
    Printouts& printouts = m_services.printouts;
    const QList<int>& positions = m_navigation.panel();
    // The document is built on demand: printing and PDF call the lambda, while CSV works straight
    // from the positions and needs no laid-out list.
    const auto document = [&] {
        return printouts.list(panelList(m_services.table, m_panelCaption, positions), m_panelCaption);
    };
    switch (command) {
    case OutputCommands::Command::Print: printouts.print(document()); break;
    case OutputCommands::Command::SavePdf: printouts.savePdf(document()); break;
    case OutputCommands::Command::SaveCsv: printouts.saveCsv(positions, m_panelCaption); break;
    }
}

void Finding::leaveResultPanel()
{
    showResultPanel(0);
    m_parts.panelModel->clear();
}

// ---------------------------------------------------------------- name box

void Finding::clearNameBox()
{
    // QLineEdit emits textChanged only on a real change, so clearing an empty box does not run
    // nameBoxChanged().
    m_parts.nameBox->clear();
}

void Finding::enterNameBox()
{
    setBaseColor(m_parts.nameBox, kWhite);
    clearNameBox();
    m_navigation.setMode(SearchMode::NameBeginning);
}

void Finding::nameBoxChanged()
{
    // The search button goes by the trimmed text, the hiding of the list by the raw text.
    const QString text = m_parts.nameBox->text();
    const QString trimmed = trimBlanks(text);
    m_parts.search->setEnabled(!trimmed.isEmpty());
    if (text.isEmpty()) {
        m_parts.suggestions->hide();
        return;
    }
    // Reached only with text in the box; the flag is spent on this one change, and the next
    // keystroke suggests again.
    if (m_suppressNextSuggest) {
        m_suppressNextSuggest = false;
        return;
    }
    showSuggestions(nameSuggestions(m_engine, trimmed.toUpper(), typedNameRule(m_services.settings)));
}

void Finding::showSuggestions(const QStringList& lines)
{
    QListWidget* list = m_parts.suggestions;
    // Repainting is held back while the lines are replaced and the list resized, so the half-built
    // state does not flicker.
    list->setUpdatesEnabled(false);
    list->clear();
    list->addItems(lines);
    // Row -1 means the user is still on the typed text; the first Down then goes to row 0.
    list->setCurrentRow(-1);
    // Five lines ask for 1275 twips, while 40 would ask for 10200 and are held at 7935; the result
    // is then turned into pixels.
    const int height = suggestionListHeight(static_cast<int>(lines.size())) / kTwipsPerPixel;
    if (list->count() > 0)
        list->item(0)->setSizeHint(QSize(0, 255 / kTwipsPerPixel));
    list->resize(list->width(), height);
    list->setUpdatesEnabled(true);
    // An empty list is not left standing under the box.
    list->setVisible(!lines.isEmpty());
    // The list lies over its sibling widgets, so it has to be brought to the front to be seen.
    if (!lines.isEmpty())
        list->raise();
}

void Finding::takeSuggestion(int row)
{
    // item() gives null for a row outside the list, and the call then changes nothing.
    QListWidgetItem* item = m_parts.suggestions->item(row);
    if (!item)
        return;
    m_parts.suggestions->hide();
    // The first character of a suggestion line is not part of the name: " NOVÁK" puts "NOVÁK" into
    // the box.
    const QString name = item->text().mid(1);
    // Only a change of the box consumes the flag; an equal text would leave
    // it set for the next keystroke.
    m_suppressNextSuggest = m_parts.nameBox->text() != name;
    // When the text differs this runs nameBoxChanged() at once, which enables the search button
    // and consumes the flag before the search starts.
    m_parts.nameBox->setText(name);
    searchTypedName();
}

QString Finding::ovaQuestion()
{
    return SearchCommandTexts::ovaQuestion();
}

void Finding::searchTypedName()
{
    // Mode, position and query are reset before the checks below, so they stay reset even when the
    // user declines the question or has typed nothing.
    m_navigation.setMode(SearchMode::NameBeginning);
    m_navigation.setPosition(1);
    m_navigation.setQuery(QString());
    m_parts.suggestions->hide();
    const QString typed = trimBlanks(m_parts.nameBox->text());
    // The text is already trimmed, so the blank after "ová" matches only when more follows:
    // "Nováková Jana" asks the question, "Nováková" does not.
    if (m_services.session.active() == PersonDatabase::svet
        && typed.toLower().contains(QStringLiteral("ová "), Qt::CaseInsensitive)) {
        // No is the default answer, and anything but Yes gives up the search.
        const MsgAnswer a = m_services.dialogs.message(ovaQuestion(), MsgButtons::YesNo, MsgIcon::Information,
                                                       QString(), MsgAnswer::No);
        if (a != MsgAnswer::Yes)
            return;
    }
    if (typed.isEmpty()) {
        m_services.dialogs.message(SearchMessages::NothingEntered, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // The name goes in upper case, with the matching rule from the settings that the suggestions
    // use too.
    m_services.userSearch().searchName(typed.toUpper(), typedNameRule(m_services.settings));
    showResultPanel(0);
}

void Finding::searchName(const QString& name)
{
    m_services.userSearch().searchName(name);
    showResultPanel(0);
}

// ---------------------------------------------------------------- links and Back

void Finding::followLink(const QString& target)
{
    // The person shown must be remembered first, since the search that follows may replace it.
    m_navigation.rememberShownForBack();
    searchName(target.toUpper());
}

void Finding::showLinkingPerson(int pos)
{
    // The position is checked before the Back state changes, so a stale one leaves both the view
    // and Back alone.
    if (!m_services.table.contains(pos))
        return;
    m_navigation.rememberShownForBack();
    m_navigation.showPerson(pos);
    showResultPanel(0);
}

void Finding::returnToPreviousPerson()
{
    // The name has to be read and searched before leaveBack() ends the Back state.
    searchName(m_navigation.backName());
    m_navigation.leaveBack();
}

// ---------------------------------------------------------------- events

bool Finding::suggestionKey(const QKeyEvent& key)
{
    // Down goes into the suggestions and through them, Up back to the
    // typed text; typing goes on in the box all the while, and Enter on a
    // suggestion searches it as a double click does.
    QListWidget* list = m_parts.suggestions;
    // The keypad flag is masked out so that the keypad's Enter and arrows count, while
    // combinations such as Shift+Down are left to the box.
    if (!list->isVisible() || list->count() == 0 || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const int row = list->currentRow();
    switch (key.key()) {
    // The step stops at the last line and does not wrap: from -1 it goes to 0, and from row 4 of
    // five it stays at 4.
    case Qt::Key_Down: list->setCurrentRow(std::min(row + 1, list->count() - 1)); return true;
    case Qt::Key_Up:
        // From the first line, or with none chosen, Up goes back to the typed text.
        if (row <= 0)
            list->setCurrentRow(-1);
        else
            list->setCurrentRow(row - 1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no line chosen Enter is passed on, so the box emits returnPressed and the typed
        // text is searched.
        if (row < 0)
            return false;
        // Returning true afterwards swallows the key; otherwise returnPressed would start a second
        // search.
        takeSuggestion(row);
        return true;
    default: return false;
    }
}

bool Finding::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_parts.nameBox && event->type() == QEvent::KeyPress
        && suggestionKey(*static_cast<QKeyEvent*>(event)))
        return true;
    if (watched == m_parts.nameBox) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // Only focus moved inside the program counts, not the window
            // being activated again or a menu opening.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Gaining the focus empties the box, so counting these reasons would wipe half-typed
            // text whenever the user came back from another program or a menu.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                if (event->type() == QEvent::FocusIn) {
                    enterNameBox();
                } else {
                    setBaseColor(m_parts.nameBox, kLightGrey);
                }
            }
        }
    }
    // Focus events are only observed; they still have to reach the line edit for its cursor and
    // selection.
    return QObject::eventFilter(watched, event);
}
