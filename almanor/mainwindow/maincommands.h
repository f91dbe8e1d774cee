#pragma once
// What the menu items and toolbar buttons of the main window do (their rows
// are in commandtable.cpp). Each command calls into the subsystem that does
// the work; the window shows the result through the signals it observes.
#include <QObject>

#include "database/appstate.h"

class AppState;
class DatabaseSession;
class Finding;
class MainWindow;
class SearchEngine;

class MainCommands : public QObject {
    Q_OBJECT
public:
    MainCommands(MainWindow& window, Finding& finding);

    // --- Sou&bor
    void fileMenuOpens(int);       // the restore item and the news item by their files
    void newRecord(int);           // "&Nový záznam..." and the toolbar "novy": the editor in New mode
    void editRecord(int);          // "&Edit... " and the toolbar "edit": the editor on the current person
    void conversionMenuOpens(int); // the conversion item by the older version's files
    void save(int busyPointer);    // "&Uložit..." with the busy pointer, the toolbar "uloz" without
    void saveBackup(int);
    void restoreBackup(int);
    void switchDatabase(int world); // 0 Česko a Slovensko, 1 svět
    void recentPerson(int entry);   // miHledej(1..10)
    void quit(int);

    // --- the record view and finding
    void magnifier(int);
    void back(int);

    // --- Osobnos&ti; 10 + n: the toolbar "kral" with the busy pointer
    void referenceList(int which);

private:
    void openEditor(EditorMode mode);

    MainWindow& m_window;
    Finding& m_finding;
    AppState& m_state;
    DatabaseSession& m_session;
    SearchEngine& m_engine;
};
