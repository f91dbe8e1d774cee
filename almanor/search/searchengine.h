#pragma once
// The search engine of the main program. Every search scans the active
// person table and collects the positions of the persons that match into
// the result list; then it installs the result set in the navigation and
// shows the first person found, or reports that nothing was found.
//
// RunSearch compares by SearchMode (name beginning, dates, age, sex, photo,
// incomplete data); SubstringSearch looks for SearchQuery anywhere in the
// name, the field of activity or the text. Both read and write the search
// and navigation state of the AppState. What they show goes through a
// SearchDisplay: the main window installs its own, without one a headless
// NavigationModel records it. Messages go through the state's Dialogs;
// scan progress through the state's progress signals (every 200th position).
//
// One engine belongs to each AppState: SearchEngine::of(state).
#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "common/czechdate.h"
#include "search/foldedcopy.h"
#include "search/loosequery.h"
#include "search/navigation.h"

class AppState;

// The query of a choice window closed without a choice.
inline const QString CancelMarker = QStringLiteral("##$$");
// The placeholder query of the modes that compare no text.
inline const QString PlaceholderQuery = QStringLiteral("najdi");

// Search modes.
namespace SearchModes {
inline constexpr int Photo = 0, NameBeginning = 1, BirthDate = 2, DeathDate = 3, LetterPanel = 4, NoPhoto = 5,
                     Living = 12, LivingOlder = 13, LivingYounger = 14, BornInYear = 15, DiedInYear = 16, Women = 17,
                     Men = 18, InName = 30, InActivity = 31, InText = 32, IncompleteBirth = 40, EmptyBirth = 41,
                     IncompleteDeath = 42, EmptyNote = 43, ShortNote = 44;
}

// How a typed name is compared: its exact beginning, or loosely (LooseQuery:
// no diacritics, word beginnings in any order) where the setting
// VolneHledani lets what the user types in.
enum class NameRule { Beginning, Loose };

// Whether the engines scan for a mode (4, the letter panel, is never scanned).
bool isScannedSearchMode(int mode);

// Messages of the engine and of GoToResult.
namespace SearchMessages {
inline const QString NothingEntered = QStringLiteral("Není zadána žádná položka");
inline const QString NotFound = QStringLiteral("Hledaná položka není v databázi");
inline const QString NotInList = QStringLiteral("Zadaná položka není v seznamu !");
inline const QString SimilarName = QStringLiteral("Našel jsem v databázi podobné jméno.");
} // namespace SearchMessages

// What the navigation of the main window shows; the engine drives it.
class SearchDisplay {
public:
    virtual ~SearchDisplay() = default;
    // Empties the counters "Pořadí:" and "Vybráno:" and the go-to box,
    // hides the navigation bar and the go-to panel, disables the six buttons.
    virtual void resetNavigation() = 0;
    virtual NavButtons navButtons() const = 0;
    virtual void setNavButtons(const NavButtons& buttons) = 0;
    virtual void showNavigationBar() = 0;                  // the six buttons
    virtual void showGoToPanel() = 0;                      // the go-to box
    virtual void setCountText(const QString& text) = 0;    // "Vybráno:"
    virtual void setPositionText(const QString& text) = 0; // "Pořadí:"
    // Enables the record commands and renders the person at index.
    virtual void showResultPerson(int index) = 0;
    // A person was found: the name box is emptied.
    virtual void clearNameBox() = 0;
};

// The display without a window: keeps what a window would show.
class NavigationModel final : public SearchDisplay {
public:
    NavButtons buttons;
    bool navigationBarShown = false;
    bool goToPanelShown = false;
    QString countText, positionText;
    int shownIndex = 0; // the person last shown, 0 none
    int shownCount = 0; // how many times a person was shown
    int nameBoxClears = 0;

    void resetNavigation() override
    {
        buttons = {};
        navigationBarShown = goToPanelShown = false;
        countText.clear();
        positionText.clear();
    }
    NavButtons navButtons() const override { return buttons; }
    void setNavButtons(const NavButtons& b) override { buttons = b; }
    void showNavigationBar() override { navigationBarShown = true; }
    void showGoToPanel() override { goToPanelShown = true; }
    void setCountText(const QString& t) override { countText = t; }
    void setPositionText(const QString& t) override { positionText = t; }
    void showResultPerson(int index) override
    {
        shownIndex = index;
        ++shownCount;
    }
    void clearNameBox() override { ++nameBoxClears; }
};

// How a search ended.
struct SearchOutcome {
    enum class End {
        Cancelled,      // the query was CancelMarker: only the query was emptied
        NothingEntered, // empty query: "Není zadána žádná položka"
        Silent,         // silent run: the result list filled, nothing shown
        NotFound,       // nothing found, reported
        Shown,          // the result set installed, the first person shown
    };
    End end = End::NotFound;
    int count = 0;        // ResultCount
    bool similar = false; // the persons were found by a shortened query
};

class SearchEngine : public QObject {
    Q_OBJECT
public:
    // The engine of a state, made on first use (a child of the state).
    static SearchEngine& of(AppState& state);

    explicit SearchEngine(AppState& state);
    ~SearchEngine() override;

    AppState& state() const { return m_state; }

    // The display the engine drives; nullptr restores the headless model.
    void setDisplay(SearchDisplay* display);
    SearchDisplay& display() const { return *m_display; }
    NavigationModel& headlessModel() { return m_model; }

    // The general engine: SearchMode, SearchQuery, SearchParameter,
    // SilentSearch; with the shortening retry under the setting Chyba for
    // the name and date modes of a run that is not silent. Mode 1 compares
    // the name's beginning, or loosely in a run of searchName with the loose
    // rule (then over the whole table, not a letter's stretch).
    SearchOutcome RunSearch();
    // Modes 30 (Name), 31 (Activity), 32 (Text): SearchQuery exactly as
    // typed anywhere in the field as stored, case ignored; with the setting
    // VolneHledani on, every blank-parted word of it anywhere in the field,
    // diacritics ignored (LooseQuery::occursIn).
    SearchOutcome SubstringSearch();
    // RunSearch or SubstringSearch by the mode.
    SearchOutcome search();
    // The name search of the name box, a link, Back and the recent persons:
    // mode 1, position 1, the query as given. Links, Back and the recent
    // persons name one person and keep the exact beginning; the name box
    // passes typedNameRule().
    SearchOutcome searchName(const QString& query, NameRule rule = NameRule::Beginning);

    // The rule of what the user types (the name box, its suggestions, the
    // find box, the substring searches): Loose while the setting
    // VolneHledani is on.
    NameRule typedNameRule() const;
    // The setting was turned on (or a database loaded with it on): the loose
    // fields are folded when the event loop is idle.
    void prepareLooseSearch();

    // Navigation shared with the window.
    void ResetNavigation();
    // Installs ResultList 1..ResultCount: counters, buttons, panels,
    // ResultPosition := 1 and GoToResult.
    void InstallResultSet();
    // Shows the person at ResultPosition and reports a similar name once.
    void GoToResult();
    // One of the six buttons of the main window.
    void pressNavButton(NavButton button);
    // The go-to button with the text of the go-to box.
    void goToPosition(const QString& text);

    // The names beginning with text (trimmed, any case) as suggestion lines:
    // "*" (photo) or " " followed by the trimmed name. Nothing when the next
    // suggestion was suppressed (the flag is cleared): the list keeps its lines.
    // With the loose rule, the names whose words the words of text begin
    // (LooseQuery::beginsWords), from the whole table in table order.
    std::optional<QStringList> NameSuggestions(const QString& text, NameRule rule = NameRule::Beginning);
    // Whether the person at pos matches text by the loose rule of the name
    // box (beginsWords) or of the find box (occursIn).
    bool looseNameBegins(int pos, const LooseQuery& query);
    bool looseNameHolds(int pos, const LooseQuery& query);
    bool SuppressNextSuggest = false;

    // The folded copy of the searched fields. An editor that changed a
    // person calls refreshPerson; a replaced table rebuilds by itself.
    void refreshPerson(int pos);
    // Many persons' fields changed at once (a replacement over the table):
    // the folded copy notices each changed field by itself and folds them
    // again when the event loop is idle, not while the user waits.
    void fieldsChanged();
    void rebuildFoldedCopy();
    FoldedCopy& foldedCopy() { return m_folded; }

    // The date modes 13, 14 and 42 compare with (today unless set).
    void setToday(std::optional<CzechDate> day) { m_today = day; }
    CzechDate today() const;

    // Whether the person at pos matches the mode (query and parameter as
    // given; the query already folded for the text modes).
    bool matches(int mode, int pos, const QString& foldedQuery, int parameter);

private:
    void ensureResultRoom(int count);
    void startProgress(int maximum);

    AppState& m_state;
    NameRule m_nameRule = NameRule::Beginning; // of the mode 1 run under way
    NavigationModel m_model;
    SearchDisplay* m_display = &m_model;
    FoldedCopy m_folded;
    std::optional<CzechDate> m_today;
};

// The engine of the state, for callers that need only the searches.
inline SearchOutcome RunSearch(AppState& state)
{
    return SearchEngine::of(state).RunSearch();
}
inline SearchOutcome SubstringSearch(AppState& state)
{
    return SearchEngine::of(state).SubstringSearch();
}
