#pragma once
// The main window (Form1): the toolbar with the database buttons, the record
// view, the name box, the alphabet frame with the counters, the navigation
// bar, the go-to box and the result panel; the menu bar. The window lays out
// its parts and binds them: commands come from the rows each folder adds to
// the command registry, which the program fills when it makes the window
// (registerCommands), and the window works with the services it is handed
// (MainWindowServices); the person table, the session and the navigation
// announce their changes and the window shows what their signals report.
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "almanor/commands/commandregistry.h"
#include "almanor/mainwindow/mainwindowservices.h"
#include "almanor/markup/markup.h"
#include "common/recordrules.h"

class AlphabetFrame;
class DatabaseSession;
class Finding;
class GoToBox;
class MagnifierWindow;
class Navigation;
class NavigationBar;
class QAction;
class QDialog;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QTimer;
class RecordView;
class ResultPanel;
class ResultPanelModel;
struct PersonRecord;
enum class PersonDatabase;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Adds the rows of every command to the registry the window builds its
    // menu bar and toolbar from; the commands reach the window through it
    // and through window.
    using CommandRegistration =
        std::function<void(MainWindow& main, CommandRegistry& registry, const CommandWindow& window)>;
    MainWindow(const MainWindowServices& services, const CommandRegistration& registerCommands,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    const MainWindowServices& services() const { return m_services; }

    // A menu item (or a submenu's own item) by its object name, for example
    // "mi_edit", "miHledejObor", "miNajdi(12)", "menu_osobnosti"; nullptr when
    // there is none. The names are the rows of the command registry.
    QAction* action(const QString& objectName) const;
    // The rows the menu bar and the toolbar were built from.
    const CommandRegistry& commandRegistry() const;
    QMenu* menu(const QString& objectName) const;
    // A toolbar button by its key, compared without regard to case.
    QAction* toolbarAction(const QString& key) const;
    // Presses the toolbar button of a key; an unknown key does nothing.
    void pressToolbarButton(const QString& key); // Toolbar1_ButtonClick

    // Shows a window modally through the program's window runner; the
    // caller discards it afterwards.
    void runModal(QDialog& dialog); // ShowModal

    // --- start-up
    // Main window load: maximized when StartPanel, content panel centred.
    void applyLoadState();
    // Chooses the start database by the settings and loads it.
    void loadStartDatabase();
    // The splash window, closed at the first activation.
    void setSplash(QWidget* splash) { m_splash = splash; }
    bool firstActivationDone() const { return m_activated; }
    // Steps of each activation (also run by the activation event).
    void onActivated();
    // The focus into the name box, ready for a name typed (not while the
    // result panel covers it).
    void focusNameBox();

    // --- database
    void setDatabaseCaptions();
    void switchToCzech();     // Cesko
    void switchToWorld();     // Word
    void restoreFromBackup(); // the command "Načíst &data ze záložního souboru "

    // --- record view
    void clearView();
    void emptyRecordView(); // Cisty
    void renderPerson(int index);
    // "Odkazují sem:" of the record view: the persons whose texts link to
    // the person at pos.
    void showLinkingPersons(int pos);
    void showSexIcon(const QString& sex);
    // Edit and Delete on: the view shows a person.
    void enableRecordCommands();
    // Every command's state from the owners (the session: can save, can back
    // up, the active database; the navigation: the person shown, Back) and
    // from the record commands of the view; run on their signals.
    void updateCommandStates();
    void applySexIconPair(); // the pair chosen by Ikony into the record view
    const QPixmap& sexIconPixmap(int pair, bool male) const;
    // The entries of recent persons in the File menu, for the active database.
    void showRecentPersons();

    // The person the record editor stored (its "person stored"): the record
    // view shows it, with its photo and sex icon; stored as a new person the
    // record commands are enabled and the toolbar's Edit button disabled.
    void showStoredPerson(int pos, bool asNew);
    // The record view shows a photo (fitted, read from its file).
    bool photoShown() const;
    const QPixmap& databaseEmblem() const;
    RecordView& recordView() const { return *m_record; }

    // --- magnifier
    void openMagnifier(); // Ukaz_Lupu
    void refreshMagnifier(int index);
    // The magnifier while it is open, nullptr otherwise.
    MagnifierWindow* magnifier() const { return m_magnifier; }

    // --- finding persons: navigation, alphabet, name box, links and Back
    Finding* finding() const { return m_finding; }

    // True while the window is maximized or minimized; stored as StartPanel.
    bool notNormalState() const { return m_notNormal; }

Q_SIGNALS:
    // The window was closed for good: the program ends.
    void programEnds();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void buildToolbar();
    void buildContent();
    void buildNameBox(QWidget* parent);
    void buildPictureStore();
    void buildMenus();
    void connectSession();
    void applyResizeRules();
    void showEmblem();
    void showCounts();
    void resultPanelOpened(bool open);
    void setKeyboardOrder();

    const MainWindowServices m_services;
    DatabaseSession& m_session;
    Navigation& m_navigation;

    // toolbar
    QFrame* m_toolbar = nullptr;  // Toolbar1
    QFrame* m_progress = nullptr; // Picture6, shown while a file is read or a scan runs
    QProgressBar* m_progressBar = nullptr;
    QPushButton* m_czechButton = nullptr; // CommCesko
    QPushButton* m_worldButton = nullptr; // CommSvet
    // content
    QFrame* m_content = nullptr;        // Picture9
    QFrame* m_recordPanel = nullptr;    // Picture7
    QLabel* m_emblem = nullptr;         // Picture1
    QGroupBox* m_recordFrame = nullptr; // Frame2
    RecordView* m_record = nullptr;
    AlphabetFrame* m_alphabet = nullptr;
    QLabel* m_nameCaption = nullptr;          // Label1(10)
    QLineEdit* m_nameBox = nullptr;           // Text1
    QListWidget* m_suggestions = nullptr;     // List2
    QPushButton* m_search = nullptr;          // ComOk
    QPushButton* m_escape = nullptr;          // CommESC
    NavigationBar* m_navigationBar = nullptr; // Picture16
    GoToBox* m_goTo = nullptr;                // Picture11
    ResultPanelModel* m_panelModel = nullptr;
    ResultPanel* m_panel = nullptr; // Picture13
    QTimer* m_timer = nullptr;      // Timer1

    QMap<QString, QAction*> m_actions;
    QMap<QString, QMenu*> m_menus;
    QMap<QString, QAction*> m_toolbarActions; // key in small letters
    QPixmap m_czechEmblem;
    QPixmap m_worldEmblem;
    std::array<QPixmap, 7> m_maleIcons;   // 1..6
    std::array<QPixmap, 7> m_femaleIcons; // 1..6
    QPointer<QWidget> m_splash;
    MagnifierWindow* m_magnifier = nullptr;
    Finding* m_finding = nullptr;
    CommandRegistry* m_registry = nullptr;
    bool m_activated = false;
    bool m_notNormal = false;
    bool m_recordCommands = false; // the view shows a person: Edit and Delete
    bool m_editWaits = false;      // the button Edit after a new person is stored
};
