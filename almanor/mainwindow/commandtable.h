#pragma once
// The menus and the toolbar of the main window, one row for each item:
// where it stands, its control name, caption, shortcut, its state at start
// and the command it runs. The window builds its menu bar and toolbar from
// these rows; a new command is a new row and a new MainCommands method.
#include <vector>

class MainCommands;

// A command: a method of MainCommands, given the row's argument (the index
// of an item of a control array, the list a window shows...).
using CommandHandler = void (MainCommands::*)(int);

struct MenuRow {
    enum class Kind { Item, Separator, Menu };
    Kind kind = Kind::Item;
    const char* menu = nullptr;    // object name of the menu it stands in; nullptr: the menu bar
    const char* name = nullptr;    // object name
    const char* caption = nullptr; // exact, "&" before the access key
    int key = 0;                   // shortcut: a Qt key code with its modifiers, 0 none
    bool visible = true;
    bool enabled = true;
    // Item: runs when it is chosen. Menu: runs each time the menu opens.
    CommandHandler handler = nullptr;
    int arg = 0;
};

// Every menu, item and separator, in the order they stand.
const std::vector<MenuRow>& menuRows();

struct ToolbarRow {
    const char* key; // the button's key (and object name); compared without regard to case
    const char* tip; // its tooltip, the only text it has
    bool enabled;    // at start
    CommandHandler handler = nullptr;
    int arg = 0;
};

// The eleven buttons of the toolbar, from left to right.
const std::vector<ToolbarRow>& toolbarRows();
