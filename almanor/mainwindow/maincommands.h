#pragma once
// What the menu items and toolbar buttons of the main window do (their rows
// are in commandtable.cpp). Each command calls into the subsystem that does
// the work; the window shows the result through the signals it observes.
#include <QObject>
#include <memory>
#include <optional>

#include "common/windowhelpers.h"

#include "database/appstate.h"

class AppState;
class DatabaseSession;
class Finding;
class HelpLauncher;
class MainWindow;
class SearchEngine;
class UrlOpener;

class MainCommands : public QObject {
    Q_OBJECT
public:
    MainCommands(MainWindow& window, Finding& finding);
    ~MainCommands() override;

    // --- Sou&bor
    void fileMenuOpens(int);       // the restore item and the news item by their files
    void newRecord(int);           // "&Nový záznam..." and the toolbar "novy": the editor in New mode
    void editRecord(int);          // "&Edit... " and the toolbar "edit": the editor on the current person
    void deleteRecord(int);        // "&Vymazat   " (Del): the question, then vymazat
    void transferBox(int);         // "Uložit data do schránky" and the toolbar "taska": UlozDoTrezoru
    void conversionMenuOpens(int); // the conversion item by the older version's files
    void save(int busyPointer);    // "&Uložit..." with the busy pointer, the toolbar "uloz" without
    void saveBackup(int);
    void restoreBackup(int);
    void switchDatabase(int world); // 0 Česko a Slovensko, 1 svět
    void importNews(int);           // "Nahrát novinky"
    void convertOldData(int);       // "Převod dat za starší verze "
    void recentPerson(int entry);   // miHledej(1..10)
    void settingsWindow(int);       // "Nastavení...": then the colours and the sex icon at once
    void quit(int);

    // --- &Vyhledat and &Obrázky
    void searchMenuOpens(int); // the timeline item by the result set
    // The search command of the item that sets mode (30, 31, 32, 2, 3, 0, 5,
    // 12 to 18, 40 to 44).
    void search(int mode);
    void sameDay(int);        // miShoda with its result window
    void findAndReplace(int); // "Přepsat - Nahradit ": the window Form25
    void anniversaries(int);  // mi_vyroci, the toolbar "vyroci" and the start-up timer
    void jubilees(int);       // miJubilanti
    void tipOfDay(int);       // the toolbar "tip"
    void photoList(int);      // mi_fotky and the toolbar "foto"
    void photoMosaic(int);    // mi_mozaika and the toolbar "sachy"
    void timeline(int);       // "Č&asová osa...": the lifespan timeline of the result set

    // --- the record view and finding
    void magnifier(int);
    void back(int);

    // --- Osobnos&ti; 10 + n: the toolbar "kral" with the busy pointer
    void referenceList(int which);

    // --- &Nápověda
    void help(int);         // "&Nápověda" (F1): the help at the main window's page
    void webLink(int item); // "Odkazy na Internetu", items 1..5
    void databaseInfo(int); // "Info panel..."
    void about(int);        // "&O programu Almanor..."
    void statistics(int);   // "&Statistika databáze..."

    // The program's help; it also opens the page of any other window of
    // the program when F1 is pressed there.
    HelpLauncher& helpLauncher() const { return *m_help; }
    // Web addresses go to the desktop's browser; tests put a recording
    // opener here.
    void setUrlOpener(UrlOpener& opener);

private:
    void openEditor(EditorMode mode);

    MainWindow& m_window;
    Finding& m_finding;
    AppState& m_state;
    DatabaseSession& m_session;
    SearchEngine& m_engine;
    std::optional<BusyPointer> m_scanBusy; // while a filter scans
    std::unique_ptr<UrlOpener> m_desktop;
    UrlOpener* m_opener;
    HelpLauncher* m_help;
};
