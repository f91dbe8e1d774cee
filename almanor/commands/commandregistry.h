#pragma once
// The menus and the toolbar of the main window as rows: the group each
// stands in, its control name, caption, shortcut, its state at start and the
// command it runs. Each folder of windows adds the rows of its commands with
// one registration function (registerSearchCommands, registerPhotoCommands...)
// to the named groups the program lays out (setGroups: the groups of each
// menu, of the menu bar and of the toolbar, in order); within a group the
// rows stand in the order they were added. The main window builds its menu
// bar and toolbar from the rows. No widgets.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QDialog;
class QWidget;

using Command = std::function<void()>;

struct MenuRow {
    enum class Kind { Item, Separator, Menu };
    Kind kind = Kind::Item;
    QString menu = {};    // object name of the menu it stands in; empty: the menu bar
    QString group = {};   // the group of that menu it stands in
    QString name = {};    // object name
    QString caption = {}; // exact, "&" before the access key
    int key = 0;          // shortcut: a Qt key code with its modifiers, 0 none
    bool visible = true;
    bool enabled = true;
    Command handler = {}; // Item: runs when it is chosen
};

struct ToolbarRow {
    QString group = {};  // the group of the toolbar it stands in
    QString key = {};    // the button's key (and object name); compared without regard to case
    QString tip = {};    // its tooltip, the only text it has
    bool enabled = true; // at start
    Command handler = {};
    // The menu item whose command the button is: both are one action, with
    // one state. Empty: a command of the button alone.
    QString command = {};
};

// What commands need of the main window: the parent of the windows they
// open, the one way those run modal, whether it is maximised, the closing
// of its result panel and the emptying of its record view.
struct CommandWindow {
    QWidget* window = nullptr;
    std::function<void(QDialog&)> showModal;
    std::function<bool()> maximized;
    Command closeResultPanel;
    // Cisty: the record view emptied when the person it showed is gone.
    Command emptyRecordView;
};

class CommandRegistry : public QObject {
    Q_OBJECT
public:
    explicit CommandRegistry(QObject* parent = nullptr);

    // The groups of a menu (empty: the menu bar) in the order they stand;
    // the rows of a group not named there stand after them.
    void setGroups(const QString& menu, const QStringList& groups);
    // The groups of the toolbar, from left to right.
    void setToolbarGroups(const QStringList& groups);

    void addItem(MenuRow row);
    void addMenu(const QString& parent, const QString& group, const QString& name, const QString& caption);
    void addSeparator(const QString& menu, const QString& group, const QString& name, bool visible = true);
    // Runs each time the menu opens; a menu may have several.
    void onMenuOpening(const QString& menu, Command handler);
    void addToolbarButton(ToolbarRow row);

    // Every menu, item and separator in the order they stand, a menu before
    // its rows.
    std::vector<MenuRow> menuRows() const;
    // The buttons of the toolbar, from left to right.
    std::vector<ToolbarRow> toolbarRows() const;
    // What runs when the menu opens, in the order it was added.
    std::vector<Command> menuOpening(const QString& menu) const;

    // A command turns a menu item on or off (the window follows).
    void setEnabled(const QString& name, bool enabled);
    // A command names what it will do ("Vrátit zpět: …"; the window follows).
    void setCaption(const QString& name, const QString& caption);

Q_SIGNALS:
    void enabledChanged(const QString& name, bool enabled);
    void captionChanged(const QString& name, const QString& caption);

private:
    void appendMenu(const QString& menu, std::vector<MenuRow>& out) const;

    std::vector<std::pair<QString, QStringList>> m_groups; // of each menu
    QStringList m_toolbarGroups;
    std::vector<MenuRow> m_menuRows;
    std::vector<ToolbarRow> m_toolbarRows;
    std::vector<std::pair<QString, Command>> m_openings;
};
