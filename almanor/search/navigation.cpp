/*
 * Holds the result list, the entry shown and the current person, and announces each change by
 * signals. A search outcome passes through show, which clears the old display, stores the
 * positions and lets installResults go to entry 1; the buttons and the go-to box change the entry
 * and end in goToResult as well. Entries count from 1 and index the result list, while its values
 * are table positions, with 0 for nobody. State is set before the signal that tells of it, since a
 * receiver may read it back at once.
 */
#include "almanor/search/navigation.h"

#include "almanor/database/collation.h"
#include "common/textutil.h"

// The table and the dialogs are kept by reference and must outlive this object.
Navigation::Navigation(const PersonTable& table, Dialogs& dialogs, QObject* parent)
    : QObject(parent)
    , m_table(table)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("Navigation"));
    connect(&table, &PersonTable::changed, this, [this](PersonTable::Change change) { tableChanged(change); });
}

int Navigation::resultAt(int entry) const
{
    return entry >= 1 && entry <= resultCount() ? m_results[entry - 1] : 0;
}

SearchRequest Navigation::request() const
{
    SearchRequest r;
    r.mode = m_mode;
    r.query = m_query;
    r.parameter = m_parameter;
    return r;
}

void Navigation::record(const SearchRequest& request)
{
    m_mode = request.mode;
    m_query = request.query;
    m_parameter = request.parameter;
}

void Navigation::setPanel(const QList<int>& positions)
{
    m_panel = positions;
    Q_EMIT panelChanged();
}

void Navigation::tableChanged(PersonTable::Change change)
{
    if (change == PersonTable::Change::Sorted) {
        // The persons moved: the positions follow them.
        const QList<int>& movedTo = m_table.movedTo();
        // movedTo is indexed by the old position: if its element 4 is 9, an entry 4 becomes 9.
        // Position 0 and positions past the list stay as they are.
        const auto follow = [&movedTo](int pos) { return pos >= 1 && pos < movedTo.size() ? movedTo[pos] : pos; };
        for (int& pos : m_results)
            pos = follow(pos);
        for (int& pos : m_panel)
            pos = follow(pos);
        m_current = follow(m_current);
    } else if (change == PersonTable::Change::Loaded && m_table.count() == 0) {
        m_current = 0; // nobody left to show
    }
}

// ---------------------------------------------------------------- what it shows

void Navigation::clearDisplay()
{
    m_countText.clear();
    m_positionText.clear();
    m_barShown = false;
    m_goToShown = false;
    Q_EMIT goToTextCleared();
    Q_EMIT changed();
}

void Navigation::reset()
{
    // The buttons are cleared first, because clearDisplay emits changed and the widgets then read
    // them.
    m_buttons = {};
    clearDisplay();
}

// Expects m_results to be filled and the bar and go-to box to be hidden already, since it only
// ever shows them.
void Navigation::installResults()
{
    m_countText = QString::number(resultCount());
    const InstallPanels panels = installResultButtons(m_buttons, resultCount());
    if (panels.navigationBar)
        m_barShown = true;
    if (panels.goToPanel)
        m_goToShown = true;
    m_position = 1;
    goToResult();
}

void Navigation::goToResult()
{
    m_positionText = QString::number(m_position);
    // An entry outside the list gives 0, and the view is then asked to show nobody.
    const int pos = resultAt(m_position);
    m_current = pos;
    Q_EMIT changed();
    // Comes before personShown, so that its receivers already find the new name and birth date.
    noteShown(pos);
    Q_EMIT personShown(pos);
    Q_EMIT positionChanged(m_position);
    if (m_similar) {
        // Cleared before the message opens, so that another move made meanwhile does not report it
        // again.
        m_similar = false;
        m_dialogs.message(SearchMessages::SimilarName, MsgButtons::Ok, MsgIcon::Information);
    }
}

// ---------------------------------------------------------------- the operations

SearchOutcome::End Navigation::install(const SearchRequest& request, const SearchOutcome& outcome)
{
    // Must come first: show then replaces the query recorded here with the one the search left.
    record(request);
    return show(outcome);
}

SearchOutcome::End Navigation::show(const SearchOutcome& outcome)
{
    using End = SearchOutcome::End;
    m_query = outcome.query;
    m_similar = false;
    switch (outcome.end) {
    // After a cancelled search or an empty entry, the result list, the buttons and the person
    // shown stay as they were.
    case End::Cancelled: break;
    case End::NothingEntered: m_dialogs.message(outcome.message, MsgButtons::Ok, outcome.icon); break;
    case End::Silent:
        // Nothing is shown: the persons found are kept, the navigation reset.
        reset();
        m_results = outcome.found;
        if (!m_results.isEmpty())
            Q_EMIT personsFound();
        break;
    case End::NotFound:
        reset();
        // Only the list is emptied; the current person remains.
        m_results.clear();
        m_dialogs.message(outcome.message, MsgButtons::Ok, outcome.icon);
        break;
    case End::Found:
        reset();
        m_results = outcome.found;
        // Set before installResults, whose goToResult reports it once the person is shown.
        m_similar = outcome.similar;
        Q_EMIT personsFound();
        installResults();
        break;
    }
    return outcome.end;
}

bool Navigation::showPanelResults()
{
    if (m_panel.isEmpty())
        return false;
    // A copy, so a later setPanel does not change the results being moved through.
    m_results = m_panel;
    m_countText = QString::number(resultCount());
    m_buttons.set({NavButton::Com_vpred, NavButton::Com_vzad, NavButton::Com_vpred10, NavButton::Com_vzad10}, false);
    m_barShown = false;
    m_goToShown = false;
    Q_EMIT goToTextCleared();
    // Not found by a shortened name: nothing similar to report.
    m_similar = false;
    installResults();
    return true;
}

void Navigation::showPerson(int pos)
{
    showPersonMarked(pos, {}, false);
}

void Navigation::showPersonMarked(int pos, const QStringList& terms, bool loose)
{
    // The buttons keep their states here; only the counters, the bar and the go-to box are
    // cleared.
    clearDisplay();
    if (m_table.contains(pos)) {
        holdPerson(pos);
    } else {
        pos = 0; // nobody: the view is emptied
        clearResults();
    }
    // Stored before personShown, so that a receiver asking marksFor gets these words. The empty
    // list from showPerson also removes the marks of an earlier person.
    m_marks = {pos, terms, loose};
    noteShown(pos);
    Q_EMIT personShown(pos);
}

void Navigation::holdPerson(int pos)
{
    m_results = {pos};
    m_current = pos;
}

void Navigation::move(NavButton button)
{
    move(button, m_buttons);
}

// The entry shown is shared by both sets of buttons, so a move in the magnifier also moves the
// main window; only the states passed in are changed.
void Navigation::move(NavButton button, NavButtons& buttons)
{
    if (resultCount() < 1)
        return;
    m_position = pressNavButton(buttons, button, m_position, resultCount());
    goToResult();
}

void Navigation::goTo(const QString& text)
{
    if (resultCount() < 1)
        return;
    m_position = goToPosition(m_buttons, text, resultCount());
    goToResult();
}

void Navigation::showResultsAgain()
{
    reset();
    // The states are built from nothing: the forward buttons by the size of the list, then both
    // directions by the entry. At entry 3 of 3 the forward buttons go on and off again, and the
    // backward ones stay on.
    NavButtons buttons;
    const InstallPanels panels = installResultButtons(buttons, resultCount());
    if (resultCount() > 1)
        m_position = goToPosition(buttons, QString::number(m_position), resultCount());
    m_buttons = buttons;
    m_barShown = panels.navigationBar;
    m_goToShown = panels.goToPanel;
    m_countText = QString::number(resultCount());
    goToResult();
}

// The table must have lost the person already, as the new positions are checked against it. Only
// the list and the entry change; showResultsAgain brings the current person, counters and buttons
// into line.
void Navigation::dropPerson(int pos)
{
    const int shown = m_position;
    QList<int> kept;
    int keptBefore = 0;
    for (int k = 1; k <= resultCount(); ++k) {
        int entry = m_results[k - 1];
        if (entry == pos)
            continue; // the person who left
        if (entry > pos)
            --entry; // moved up with the table
        if (!m_table.contains(entry))
            continue; // never a position past the persons
        kept << entry;
        if (k < shown)
            ++keptBefore;
    }
    m_results = kept;
    // The person after the one shown takes its place; past the end, the one before.
    m_position = kept.isEmpty() ? 0 : qMin(keptBefore + 1, static_cast<int>(kept.size()));
}

void Navigation::clearResults()
{
    m_results.clear();
    m_position = 0;
    m_current = 0;
}

// ---------------------------------------------------------------- the person shown

void Navigation::noteShown(int pos)
{
    // Position 0 passes, and its record supplies the texts for nobody.
    if (pos < 0 || pos > m_table.count())
        return;
    const PersonRecord& p = m_table.at(pos);
    m_shownName = trimBlanks(p.Name);
    m_shownBirth = trimBlanks(p.BirthDate);
    Q_EMIT shownChanged();
}

void Navigation::forgetShown()
{
    m_shownName.clear();
    m_shownBirth.clear();
    Q_EMIT shownChanged();
}

// Must run before the linked person is shown, since noteShown then overwrites the name. A single
// name is kept, so a second link replaces the first.
void Navigation::rememberShownForBack()
{
    m_backName = m_shownName;
    m_canGoBack = true;
    Q_EMIT shownChanged();
}

void Navigation::leaveBack()
{
    // The name itself stays, so backName can still be read afterwards.
    m_canGoBack = false;
    Q_EMIT shownChanged();
}

void Navigation::showStored(int pos)
{
    noteShown(pos);
    // Taken from the name noteShown has just read, so the order of these lines matters.
    m_query = m_shownName;
    m_current = pos;
}

void Navigation::refindShown()
{
    const QString name = trimBlanks(m_shownName);
    const QString birth = trimBlanks(m_shownBirth);
    m_query = name;
    // Both sides are trimmed because noteShown stored the texts trimmed, while the table may hold
    // blanks around them.
    const auto isShown = [&](int i) {
        const PersonRecord& p = m_table.at(i);
        return nameOrder(trimBlanks(QStringView(p.Name)), name) == 0
            && nameOrder(trimBlanks(QStringView(p.BirthDate)), birth) == 0;
    };
    // The current position follows its person through every change of the
    // table: while it holds the person shown, it is that person, also
    // among namesakes of the same birth date.
    if (m_table.contains(m_current) && isShown(m_current))
        return;
    // If no person matches, the current position stays unchanged.
    for (int i = 1; i <= m_table.count(); ++i) {
        if (isShown(i)) {
            m_current = i;
            return;
        }
    }
}
