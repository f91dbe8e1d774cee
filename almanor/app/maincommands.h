#pragma once
// The commands of the main window itself (the record, the database, the
// settings, the help) and the registration of every folder's commands: each
// adds its rows to the registry the window builds its menu bar and toolbar
// from (see commands/commandregistry.h for the places), with the few
// services it needs.
#include <QObject>
#include <functional>
#include <memory>

#include "almanor/commands/commandregistry.h"
#include "almanor/editing/editorrun.h"

class AlmanorApp;
class DatabaseSession;
class HelpLauncher;
class MainWindow;
class Navigation;
class UrlOpener;

class MainCommands : public QObject {
    Q_OBJECT
public:
    // Adds the rows of every command to registry; a child of window.
    MainCommands(AlmanorApp& app, MainWindow& window, CommandRegistry& registry, const CommandWindow& commandWindow);
    ~MainCommands() override;

    // The program's help; it also opens the page of any other window of
    // the program when F1 is pressed there.
    HelpLauncher& helpLauncher() const { return *m_help; }
    // Web addresses go to the desktop's browser; tests put a recording
    // opener here.
    void setUrlOpener(UrlOpener& opener);

private:
    void registerOwnCommands();

    // --- Sou&bor
    void newRecord();            // "&Nový záznam..." and the toolbar "novy": the editor in New mode
    void editRecord();           // "&Edit... " and the toolbar "edit": the editor on the current person
    void deleteRecord();         // "&Vymazat   " (Del): the question, then the deletion
    void save(bool busyPointer); // "&Uložit..." with the busy pointer, the toolbar "uloz" without
    void saveBackup();
    void printPerson(bool pdf);     // "&Tisk..." (Ctrl+P) and "Uložit jako &PDF...": the person shown
    void switchDatabase(int world); // 0 Česko a Slovensko, 1 svět
    void settingsWindow();          // "Nastavení...": then the colours and the sex icon at once
    void openEditor(EditorMode mode);

    MainWindow& m_window;
    AlmanorApp& m_app;
    DatabaseSession& m_session;
    Navigation& m_navigation;
    CommandRegistry& m_registry;
    std::unique_ptr<UrlOpener> m_desktop;
    UrlOpener* m_opener;
    HelpLauncher* m_help;
};
