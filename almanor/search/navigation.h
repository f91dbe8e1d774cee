#pragma once
// The navigation of the main program through what was found: the result
// list (the persons the last search found, in table order) with the entry
// shown, the person shown, the list of the result panel, the search being
// made (mode, query, parameter), whether a shortened name found the
// persons, and what the navigation shows: the six buttons, the navigation
// bar, the go-to box and the counters "Pořadí:" and "Vybráno:".
//
// It keeps their rules: a search's outcome installs the result set and goes
// to its first person, the buttons and the go-to box move through it, a
// person picked anywhere (a letter's list, the anniversaries, the same
// dates, the mosaic, the timeline, the tip) becomes the one entry of the
// result list. The navigation bar, the go-to box, the alphabet's counters
// and the result panel show what it announces (changed, panelChanged); the
// main window shows the person it goes to (personShown). It calls no window;
// its messages go through Dialogs. When the table is sorted the positions
// follow their persons.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include "almanor/database/persontable.h"
#include "almanor/search/navbuttons.h"
#include "almanor/search/searchengine.h"
#include "almanor/search/searchmode.h"
#include "common/dialogs.h"

class Navigation : public QObject {
    Q_OBJECT
public:
    Navigation(const PersonTable& table, Dialogs& dialogs, QObject* parent = nullptr);

    // --- the result set
    // Entry k of the result list at index k - 1: table positions.
    const QList<int>& results() const { return m_results; }
    int resultCount() const { return static_cast<int>(m_results.size()); }
    // The table position of entry 1..resultCount, 0 for any other entry.
    int resultAt(int entry) const;
    // The entry shown (1-based), 0 before any.
    int position() const { return m_position; }
    // The entry the next installed result set would not change, as the
    // searches of a name and a date set it to 1 before they run.
    void setPosition(int entry) { m_position = entry; }
    // The table position of the person shown, 0 for none.
    int current() const { return m_current; }
    void setCurrent(int pos) { m_current = pos; }

    // --- the search being made
    SearchMode mode() const { return m_mode; }
    void setMode(SearchMode mode) { m_mode = mode; }
    const QString& query() const { return m_query; }
    void setQuery(const QString& query) { m_query = query; }
    const QString& parameter() const { return m_parameter; }
    void setParameter(const QString& parameter) { m_parameter = parameter; }
    // The search as the navigation holds it (mode, query, parameter); the
    // rest of the request as it stands by default.
    SearchRequest request() const;
    // A search's mode, query and parameter become the search being made
    // (a command that ended before searching keeps what it set).
    void record(const SearchRequest& request);
    // Persons were found by a shortened name and that is not reported yet.
    bool similarName() const { return m_similar; }

    // --- what it shows
    const NavButtons& buttons() const { return m_buttons; }
    bool barShown() const { return m_barShown; }                   // the six buttons (Picture16)
    bool goToShown() const { return m_goToShown; }                 // the go-to box (Picture11)
    const QString& countText() const { return m_countText; }       // "Vybráno:"
    const QString& positionText() const { return m_positionText; } // "Pořadí:"

    // --- the result panel's list (a letter, the whole database)
    const QList<int>& panel() const { return m_panel; }
    void setPanel(const QList<int>& positions);

    // --- the operations
    // A search made: its request recorded as the search being made (the
    // query as the search left it) and its outcome installed (show). Gives
    // the outcome's end.
    SearchOutcome::End install(const SearchRequest& request, const SearchOutcome& outcome);
    // A search's outcome: its query as the search left it; the result set
    // installed and its first person shown (a shortened name reported once
    // it is shown), or the search's message, or, for a silent run, the
    // persons found kept without showing anything. Gives the outcome's end.
    SearchOutcome::End show(const SearchOutcome& outcome);
    // "Vybrat vše" of the result panel: its list becomes the result set and
    // its first person is shown. False when the list is empty.
    bool showPanelResults();
    // A person picked in the program becomes the one entry of the result
    // list and is shown; the counters, the bar and the go-to box are
    // cleared. For a position outside the table nobody is shown.
    void showPerson(int pos);
    // The same, with the words of "Hledat všude" to be marked in the text
    // (as FullTextSearch finds them there, loosely or not).
    void showPersonMarked(int pos, const QStringList& terms, bool loose);
    // The words to mark in the text of the person at pos: those of the last
    // person shown marked, if it is pos; none for anybody else.
    struct TextMarks {
        int position = 0;
        QStringList terms;
        bool loose = false;
    };
    TextMarks marksFor(int pos) const { return pos && m_marks.position == pos ? m_marks : TextMarks(); }
    // The same without showing anything (a person just stored).
    void holdPerson(int pos);
    // One of the six buttons of the main window.
    void move(NavButton button);
    // One of the magnifier's six buttons: its own button states move.
    void move(NavButton button, NavButtons& buttons);
    // The go-to button with the box's text.
    void goTo(const QString& text);
    // Shows the person of the entry at position (GoToResult).
    void goToResult();
    // The result set shown again from the entry at position, its buttons
    // and panels set anew (the list of a letter after a deletion).
    void showResultsAgain();
    // The person at pos left the table: the result list loses it and the
    // later positions move up; the entry shown is the one after it, or the
    // one before it at the end.
    void dropPerson(int pos);
    // No result set and no person shown.
    void clearResults();
    // ResetNavigation: the counters and the go-to box empty, the bar and the
    // go-to box hidden, the six buttons disabled.
    void reset();
    // The same but for the buttons, which keep their states (the record
    // view emptied).
    void clearDisplay();

    // --- the person the record view shows: the one the navigation asked it
    // to show (personShown), or the one the editor stored, with the name and
    // birth date it had then; empty while the view shows nobody.
    const QString& shownName() const { return m_shownName; }
    const QString& shownBirthDate() const { return m_shownBirth; }
    // The record view was emptied: nobody is shown.
    void forgetShown();
    // The person the editor just stored at pos is shown and current, its
    // name the search text.
    void showStored(int pos);
    // The step of a save that keeps the person shown: it is found again by
    // its name and birth date, and its name becomes the query. The current
    // person stays when it is the one shown (namesakes of one birth date
    // stay apart); otherwise the first of the name and birth date becomes
    // current.
    void refindShown();

    // --- Back: the name a followed link leaves, which Back searches again
    const QString& backName() const { return m_backName; }
    // Back has a person to return to (a link was followed since the last Back).
    bool canGoBack() const { return m_canGoBack; }
    // A link is followed: the person shown is the one Back returns to.
    void rememberShownForBack();
    // Back was taken: its name is searched, Back waits for the next link.
    void leaveBack();

Q_SIGNALS:
    // What the navigation shows changed (buttons, bar, go-to box, counters).
    void changed();
    // The text of the go-to box is to be emptied.
    void goToTextCleared();
    // The person at pos is to be shown (record commands on); 0: nobody.
    void personShown(int pos);
    // The navigation went to an entry of the result list.
    void positionChanged(int entry);
    // A search found persons (the name box is emptied).
    void personsFound();
    // The person shown, or whether Back has a person to return to, changed.
    void shownChanged();
    void panelChanged();

private:
    void tableChanged(PersonTable::Change change);
    void installResults();
    // The view is asked to show the person at pos (0: the transfer box's
    // empty record); a position outside the table changes nothing.
    void noteShown(int pos);

    const PersonTable& m_table;
    Dialogs& m_dialogs;
    QList<int> m_results;
    int m_position = 0;
    int m_current = 0;
    QList<int> m_panel;
    SearchMode m_mode = SearchMode::Photo;
    QString m_query;
    QString m_parameter;
    bool m_similar = false;
    NavButtons m_buttons;
    bool m_barShown = false;
    bool m_goToShown = false;
    QString m_countText;
    QString m_positionText;
    TextMarks m_marks;
    QString m_shownName;
    QString m_shownBirth;
    QString m_backName;
    bool m_canGoBack = false;
};
