#pragma once
// The search commands of the menus "&Vyhledat" and "&Obrázky" in the main
// program: each asks for its input (SearchInput), the navigation records
// the mode, query and parameter it set, and a command that got what it
// needs runs its search with the settings and the session (UserSearch),
// the navigation showing what it found. No widgets: questions go through
// Dialogs, the busy pointer and the result panel through hooks the main
// window gives.
#include <functional>
#include <optional>

#include "almanor/search/searchengine.h"
#include "almanor/search/searchinput.h"
#include "almanor/search/usersearch.h"

class Dialogs;

class SearchCommands {
public:
    struct Hooks {
        std::function<void(bool on)> busyPointer; // around a filter run
        std::function<void()> closeResultPanel;   // UkazNabidku(0)
    };
    SearchCommands(UserSearch search, Dialogs& dialogs, Hooks hooks = {});

    // The command of the menu item that sets mode: 30, 31, 32 (a part of
    // the name, the field of activity, the text), 2, 3 (date of birth,
    // death), 0, 5 (with, without a photo), 12 to 16 (living, older,
    // younger, born in, died in), 17, 18 (women, men), 40 to 44 (incomplete
    // data). Nothing when the command ended before searching.
    std::optional<SearchOutcome> run(SearchMode mode);

private:
    UserSearch m_search;
    Dialogs& m_dialogs;
    Hooks m_hooks;
};
