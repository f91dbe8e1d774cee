#pragma once
// The main window (Form1): toolbar with the database buttons, the record
// view with its photo, sex icon and formatted text, the name box, the
// alphabet frame with the counters, the navigation bar, the go-to box and the
// result panel; the menu bar; switching the database and closing.
//
// The window owns the layout and the record view. Commands of other
// subsystems connect to the menu items (action()), the toolbar buttons
// (toolbarAction()) and the controls (controls()); steps of the start and of
// activation that belong to them are the hooks.
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "mainwindow/markup.h"

class AppState;
class Finding;
struct PersonRecord;
class MagnifierWindow;
class QAbstractButton;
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
class QTextEdit;
class QTimer;
class QToolButton;
enum class PersonDatabase;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    AppState& state() const { return m_state; }

    // Every control of the window by its own name; arrays by index.
    struct Controls {
        // toolbar
        QWidget* Toolbar1 = nullptr;
        QFrame* Picture6 = nullptr; // progress panel, hidden
        QProgressBar* ProgressBar1 = nullptr;
        QFrame* Picture8 = nullptr; // database panel
        QPushButton* CommCesko = nullptr;
        QPushButton* CommSvet = nullptr;
        // panels
        QFrame* Picture9 = nullptr; // content panel
        QFrame* Picture7 = nullptr; // record panel
        QLabel* Picture1 = nullptr; // database emblem
        // record view
        QGroupBox* Frame2 = nullptr;
        std::array<QLineEdit*, 5> Text4{};
        QTextEdit* RichTextBox1 = nullptr;
        QLabel* Picture5 = nullptr;  // photo
        QLabel* Picture10 = nullptr; // male icon
        QLabel* Picture12 = nullptr; // female icon
        // alphabet frame with the counters
        QGroupBox* Frame1 = nullptr;
        QMap<int, QToolButton*> znak;    // 97..122 a..z, 8 ch, 9 č, 10 š
        QToolButton* znakx = nullptr;    // whole database
        std::array<QLabel*, 5> Label3{}; // 0 Pořadí, 1 Vybráno, 2 Celkem osob, 3 Celkem foto, 4 result panel Pořadí
        // name box
        QLineEdit* Text1 = nullptr;
        QListWidget* List2 = nullptr;   // suggestions, hidden
        QPushButton* ComOk = nullptr;   // "Hledej", disabled
        QPushButton* CommESC = nullptr; // outside the visible area; clicked by Esc
        // navigation bar and go-to box
        QFrame* Picture16 = nullptr; // hidden
        QToolButton* ComPrvni = nullptr;
        QToolButton* Com_vzad10 = nullptr;
        QToolButton* Com_vzad = nullptr;
        QToolButton* Com_vpred = nullptr;
        QToolButton* Com_vpred10 = nullptr;
        QToolButton* ComPosledni = nullptr;
        QFrame* Picture11 = nullptr; // hidden
        QLineEdit* Text3 = nullptr;  // at most 5 characters
        QPushButton* CommOKporadi = nullptr;
        // result panel
        QFrame* Picture13 = nullptr; // hidden
        QListWidget* List1 = nullptr;
        QLineEdit* Text2 = nullptr; // find box
        std::array<QPushButton*, 3> ComPohyb{};
        QPushButton* ComUkazat = nullptr;
        QPushButton* ComVse = nullptr;
        QPushButton* ComZpet = nullptr;
        // the label group: Label1(0) is the value box beside "Počet", Label1(12)
        // the legend of the photo mark, the others are captions
        QMap<int, QLabel*> Label1;
        QTimer* Timer1 = nullptr; // 500 ms, one tick
    };
    const Controls& controls() const { return m_c; }

    // The six navigation buttons by name ("ComPrvni" .. "ComPosledni").
    QList<QToolButton*> navigationButtons() const;

    // A menu item (or a submenu's own item) by its object name, for example
    // "mi_edit", "miHledejObor", "miNajdi(12)", "menu_osobnosti"; nullptr when
    // there is none. The names are listed where the menus are built.
    QAction* action(const QString& objectName) const;
    QMenu* menu(const QString& objectName) const;
    // A toolbar button by its key, compared without regard to case.
    QAction* toolbarAction(const QString& key) const;
    // Presses the toolbar button of a key; an unknown key does nothing.
    void Toolbar1_ButtonClick(const QString& key);

    // Steps of other subsystems, called where the window reaches them.
    struct Hooks {
        std::function<void()> showRecentPersons;               // fill the recent entries for the active database
        std::function<void()> takePendingAnniversaryPerson;    // at each activation, before the colours
        std::function<void()> openTodaysAnniversaries;         // the tick of Timer1
        std::function<void(MagnifierWindow&)> magnifierOpened; // before the magnifier is shown
    };
    Hooks hooks;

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
    void showCounts();        // PersonCount and PhotoCount beside their captions
    void restoreFromBackup(); // the command "Načíst &data ze záložního souboru "
    void showEmblem();

    // --- record view
    void ShowPerson(int index);
    void ClearView();
    void Cisty();
    void RenderPerson(int index);
    void RenderMarkup(const QString& text);
    void ShowSexIcon(const QString& sex);
    void EnableRecordCommands();
    void applySexIconPair(); // the pair chosen by Ikony into the record view
    const QPixmap& sexIconPixmap(int pair, bool male) const;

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

    // --- colours
    void NastavitBarvy();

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
    void buildRecordView(QWidget* parent);
    void buildAlphabetFrame(QWidget* parent);
    void buildNameBoxAndNavigation(QWidget* parent);
    void buildResultPanel(QWidget* parent);
    void buildPictureStore();
    void buildMenus();
    void connectReferenceLists();
    void connectState();
    void applyResizeRules();
    void switchDatabase(PersonDatabase db);
    void updateFileMenu();
    void updateConversionMenu();
    void Text4_Change();
    void emptyTable();
    QImage loadPhoto(const PersonRecord& person); // sets PhotoPath and PhotoFileName

    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key = {});

    AppState& m_state;
    Controls m_c;
    QMap<QString, QAction*> m_actions;
    QMap<QString, QMenu*> m_menus;
    QMap<QString, QAction*> m_toolbar; // key in small letters
    QList<QWidget*> m_background;      // widgets painted in Pozadi
    QList<QWidget*> m_captions;        // widgets written in Pismo
    QPixmap m_emblemCsr;
    QPixmap m_emblemSvet;
    std::array<QPixmap, 7> m_maleIcons;   // 1..6
    std::array<QPixmap, 7> m_femaleIcons; // 1..6
    QImage m_image1;                      // the last photo loaded, at its natural size
    ParsedMarkup m_markup;
    QPointer<QWidget> m_splash;
    MagnifierWindow* m_magnifier = nullptr;
    Finding* m_finding = nullptr;
    bool m_activated = false;
};
