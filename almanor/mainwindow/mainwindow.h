#pragma once
// The main window (Form1): the toolbar with the database buttons, the record
// view, the name box, the alphabet frame with the counters, the navigation
// bar, the go-to box and the result panel; the menu bar. The window lays out
// its parts and binds them: commands come from the rows of commandtable.cpp
// and run in MainCommands; the database session and the search engine change
// the state, and the window shows what their signals report.
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "common/recordrules.h"
#include "mainwindow/markup.h"

class AlphabetFrame;
class AppState;
class DatabaseSession;
class Finding;
class GoToBox;
class MagnifierWindow;
class MainCommands;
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
    explicit MainWindow(AppState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() const { return m_state; }

    // A menu item (or a submenu's own item) by its object name, for example
    // "mi_edit", "miHledejObor", "miNajdi(12)", "menu_osobnosti"; nullptr when
    // there is none. The names are the rows of commandtable.cpp.
    QAction* action(const QString& objectName) const;
    QMenu* menu(const QString& objectName) const;
    // A toolbar button by its key, compared without regard to case.
    QAction* toolbarAction(const QString& key) const;
    // Presses the toolbar button of a key; an unknown key does nothing.
    void Toolbar1_ButtonClick(const QString& key);

    // Shows a window modally; the caller discards it afterwards. A test may
    // replace the runner so that nothing blocks.
    std::function<void(QDialog&)> modalRunner;
    void ShowModal(QDialog& dialog);

    // --- start-up
    // Main window load: maximized when StartPanel, content panel centred.
    void applyLoadState();
    // Chooses the start database by the settings and loads it.
    void LoadStartDatabase();
    // The splash window, closed at the first activation.
    void setSplash(QWidget* splash) { m_splash = splash; }
    bool firstActivationDone() const { return m_activated; }
    // Steps of each activation (also run by the activation event).
    void onActivated();

    // --- database
    void SetDatabaseCaptions();
    void Cesko();
    void Word();
    void restoreFromBackup(); // the command "Načíst &data ze záložního souboru "

    // --- record view
    void ShowPerson(int index);
    // A person picked in another window (the anniversaries, the same-date
    // list, the tip of the day): the only entry of the result list, shown.
    void showPickedPerson(int index);
    // The person picked in the anniversaries window, when there is one.
    void showPendingPerson();
    void ClearView();
    void Cisty();
    void RenderPerson(int index);
    void RenderMarkup(const QString& text);
    void ShowSexIcon(const QString& sex);
    void EnableRecordCommands();
    void applySexIconPair(); // the pair chosen by Ikony into the record view
    const QPixmap& sexIconPixmap(int pair, bool male) const;
    // The entries of recent persons in the File menu, for the active database.
    void ShowRecentPersons();

    // --- what the record editor writes into the record view (MainEditorHost)
    // ukaz: the name, field of activity, dates and formatted text of a
    // stored person.
    void ukaz(const PersonRecord& person);
    void showAgeText(const QString& text); // Text4(4)
    // The photo box shows photo as the current photo image (fitted); a null
    // photo hides it.
    void showStoredPhoto(const QImage& photo, const QString& photoFile);
    bool photoShown() const;
    const QImage& shownPhoto() const { return m_image1; }
    const QPixmap& databaseEmblem() const;

    QList<MarkupSpan> LinkTable;
    QList<MarkupSpan> BoldTable;
    const ParsedMarkup& shownMarkup() const { return m_markup; }
    QString ShownName;
    QString PhotoPath;
    QString PhotoFileName;

    // --- magnifier
    void Ukaz_Lupu();
    void RefreshMagnifier(int index);
    bool MagnifierOpen = false;
    MagnifierWindow* magnifier() const { return m_magnifier; }

    // --- finding persons: navigation, alphabet, name box, links and Back
    Finding* finding() const { return m_finding; }

    // True while the window is maximized or minimized; stored as StartPanel.
    bool notNormalState = false;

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
    void showCounts(int persons, int photos);
    void resultPanelOpened(bool open);
    QImage loadPhoto(const PersonRecord& person); // sets PhotoPath and PhotoFileName

    AppState& m_state;
    DatabaseSession& m_session;

    // toolbar
    QFrame* m_toolbar = nullptr;  // Toolbar1
    QFrame* m_progress = nullptr; // Picture6, shown while a file is read or a scan runs
    QProgressBar* m_progressBar = nullptr;
    QPushButton* m_csrButton = nullptr;  // CommCesko
    QPushButton* m_svetButton = nullptr; // CommSvet
    // content
    QFrame* m_content = nullptr;        // Picture9
    QFrame* m_recordPanel = nullptr;    // Picture7
    QLabel* m_emblem = nullptr;         // Picture1
    QGroupBox* m_recordFrame = nullptr; // Frame2
    RecordView* m_record = nullptr;
    AlphabetFrame* m_alphabet = nullptr;
    QLabel* m_nameCaption = nullptr;       // Label1(10)
    QLineEdit* m_nameBox = nullptr;        // Text1
    QListWidget* m_suggestions = nullptr;  // List2
    QPushButton* m_search = nullptr;       // ComOk
    QPushButton* m_escape = nullptr;       // CommESC
    NavigationBar* m_navigation = nullptr; // Picture16
    GoToBox* m_goTo = nullptr;             // Picture11
    ResultPanelModel* m_panelModel = nullptr;
    ResultPanel* m_panel = nullptr; // Picture13
    QTimer* m_timer = nullptr;      // Timer1

    QMap<QString, QAction*> m_actions;
    QMap<QString, QMenu*> m_menus;
    QMap<QString, QAction*> m_toolbarActions; // key in small letters
    QPixmap m_emblemCsr;
    QPixmap m_emblemSvet;
    std::array<QPixmap, 7> m_maleIcons;   // 1..6
    std::array<QPixmap, 7> m_femaleIcons; // 1..6
    QImage m_image1;                      // the last photo loaded, at its natural size
    ParsedMarkup m_markup;
    QPointer<QWidget> m_splash;
    MagnifierWindow* m_magnifier = nullptr;
    Finding* m_finding = nullptr;
    MainCommands* m_commands = nullptr;
    bool m_activated = false;
};
