#pragma once
// The search commands of the menus "&Vyhledat" and "&Obrázky": each asks for
// its input where it needs one, checks it, gives the navigation the search's
// mode, query and parameter, runs the engine and lets the navigation show
// what it found. No widgets: questions go through Dialogs, the
// busy pointer and the result panel through hooks the main window gives.
#include <QString>
#include <functional>
#include <optional>

#include "search/searchengine.h"

class DatabaseSession;
class Dialogs;
class Navigation;

namespace SearchCommandTexts {
inline const QString TooShort = QStringLiteral("Položka je příliš krátká.  min 3 znaky");
inline const QString BadNumber = QStringLiteral("Nastavení věku nemá korektní tvar, nejde zadat!");
inline const QString AboveOne = QStringLiteral("Musí to být číslo větší než jedna!");
// The question asked before a name with "ová " in the world database.
QString ovaQuestion();
} // namespace SearchCommandTexts

// The most characters each input box takes: a pasted page never becomes a
// query that thousands of scans would try.
namespace InputLimits {
inline constexpr int Name = 60;  // a part of a name
inline constexpr int Text = 200; // a field of activity, a part of a text
inline constexpr int Date = 10;  // a date or its beginning
inline constexpr int Number = 8; // an age, a year, a length: digits and a few blanks
} // namespace InputLimits

class SearchCommands {
public:
    struct Hooks {
        std::function<void(bool on)> busyPointer; // around a filter run
        std::function<void()> closeResultPanel;   // UkazNabidku(0)
    };
    SearchCommands(SearchEngine& engine, Navigation& navigation, const DatabaseSession& session, Dialogs& dialogs,
                   Hooks hooks = {});

    // The command of the menu item that sets mode: 30, 31, 32 (a part of
    // the name, the field of activity, the text), 2, 3 (date of birth,
    // death), 0, 5 (with, without a photo), 12 to 16 (living, older,
    // younger, born in, died in), 17, 18 (women, men), 40 to 44 (incomplete
    // data). Nothing when the command ended before searching.
    std::optional<SearchOutcome> run(SearchMode mode);

    std::optional<SearchOutcome> searchInField(SearchMode mode);  // 30, 31, 32
    std::optional<SearchOutcome> searchDate(SearchMode mode);     // 2, 3
    SearchOutcome photos(SearchMode mode);                        // 0, 5
    SearchOutcome sex(SearchMode mode);                           // 17, 18
    std::optional<SearchOutcome> living(SearchMode mode);         // 12 to 16
    std::optional<SearchOutcome> incompleteData(SearchMode mode); // 40 to 44

private:
    // Runs the navigation's search and lets it show the outcome.
    SearchOutcome runSearch();
    SearchOutcome filterRun();
    // The -ová question about an answer; false when the user said No.
    bool ovaQuestionAllows(const QString& answer);
    void badNumber();

    SearchEngine& m_engine;
    Navigation& m_navigation;
    const DatabaseSession& m_session;
    Dialogs& m_dialogs;
    Hooks m_hooks;
};
