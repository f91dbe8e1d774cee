#pragma once
// The menus and the toolbar of the main window as rows: where each stands,
// its control name, caption, shortcut, its state at start and the command
// it runs. Each folder of windows adds the rows of its commands with one
// registration function (registerSearchCommands, registerPhotoCommands...);
// the main window builds its menu bar and toolbar from the rows in the
// order of their places. No widgets.
//
// Places, by menu: Sou&bor 1000-1999, &Vyhledat 2000-2999, &Obrázky
// 3000-3999, Osobnos&ti 4000-4999, &Nápověda 5000-5999; the toolbar's
// buttons from left to right 10, 20, ... 110.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

using Command = std::function<void()>;

struct MenuRow {
    enum class Kind { Item, Separator, Menu };
    int place = 0; // rows stand in the order of their places
    Kind kind = Kind::Item;
    QString menu = {};    // object name of the menu it stands in; empty: the menu bar
    QString name = {};    // object name
    QString caption = {}; // exact, "&" before the access key
    int key = 0;          // shortcut: a Qt key code with its modifiers, 0 none
    bool visible = true;
    bool enabled = true;
    Command handler = {}; // Item: runs when it is chosen
};

struct ToolbarRow {
    int place = 0;
    QString key = {};    // the button's key (and object name); compared without regard to case
    QString tip = {};    // its tooltip, the only text it has
    bool enabled = true; // at start
    Command handler = {};
};

// What commands need of the main window: the parent of the windows they
// open, the one way those run modal, whether it is maximised and the
// closing of its result panel.
struct CommandWindow {
    QWidget* window = nullptr;
    std::function<void(QDialog&)> showModal;
    std::function<bool()> maximized;
    Command closeResultPanel;
};

class CommandRegistry : public QObject {
    Q_OBJECT
public:
    explicit CommandRegistry(QObject* parent = nullptr);

    void addItem(MenuRow row);
    void addMenu(int place, const QString& parent, const QString& name, const QString& caption);
    void addSeparator(int place, const QString& menu, const QString& name, bool visible = true);
    // Runs each time the menu opens; a menu may have several.
    void onMenuOpening(const QString& menu, Command handler);
    void addToolbarButton(ToolbarRow row);

    // Every menu, item and separator in the order they stand.
    std::vector<MenuRow> menuRows() const;
    // The buttons of the toolbar, from left to right.
    std::vector<ToolbarRow> toolbarRows() const;
    // What runs when the menu opens, in the order it was added.
    std::vector<Command> menuOpening(const QString& menu) const;

    // A command turns a menu item on or off (the window follows).
    void setEnabled(const QString& name, bool enabled);

Q_SIGNALS:
    void enabledChanged(const QString& name, bool enabled);

private:
    std::vector<MenuRow> m_menuRows;
    std::vector<ToolbarRow> m_toolbarRows;
    std::vector<std::pair<QString, Command>> m_openings;
};
