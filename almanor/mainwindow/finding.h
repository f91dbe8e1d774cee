#pragma once
// Finding persons in the main window: the navigation bar and the go-to box,
// the alphabet with the result panel, the name box with its suggestions,
// following the links of the record view and going back. The window owns the parts;
// this controller gives them their behaviour: it hands what the user does to
// the navigation and the search engine, and the parts show what the
// navigation announces.
#include <QObject>
#include <QString>

#include "almanor/mainwindow/mainwindowservices.h"
#include "almanor/printing/outputcommands.h"
#include "almanor/search/navbuttons.h"
#include "almanor/search/searchengine.h"

class AlphabetFrame;
class GoToBox;
class MainWindow;
class Navigation;
class NavigationBar;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QPushButton;
class RecordView;
class ResultPanel;
class ResultPanelModel;

class Finding : public QObject {
    Q_OBJECT
public:
    // The parts of the main window that finding works with.
    struct Parts {
        RecordView* record;
        AlphabetFrame* alphabet;
        NavigationBar* navigation;
        GoToBox* goTo;
        ResultPanel* panel;
        ResultPanelModel* panelModel;
        QLineEdit* nameBox;       // Text1
        QListWidget* suggestions; // List2
        QPushButton* search;      // ComOk, "Hledej"
        QPushButton* escape;      // CommESC
    };
    Finding(MainWindow& window, const Parts& parts);
    ~Finding() override;

    SearchEngine& engine() const { return m_engine; }
    Navigation& navigation() const { return m_navigation; }

    // --- navigation through the result list
    void navigate(NavButton button); // one of the six buttons of the main window
    void goToPosition(const QString& text);
    // One of the magnifier's own six buttons.
    void navigateMagnifier(NavigationBar& magnifierButtons, NavButton button);

    // --- the alphabet and the result panel
    void openLetterGroup(int index); // znak(index)
    void openWholeDatabase();        // znakx
    void showResultPanel(int mode);  // -1 opens the panel, anything else closes it
    void showPanelPerson(int row);   // ComUkazat_Click
    void showAllPanelResults();      // ComVse_Click
    void leaveResultPanel();         // ComZpet_Click
    // The letter whose list the panel showed last, and the row chosen in it.
    const QString& lastLetter() const { return m_lastLetter; }
    // What the panel's list is: "Osoby na písmeno B", "Celý obsah databáze".
    const QString& panelCaption() const { return m_panelCaption; }
    // The panel's list printed, saved as PDF or as CSV.
    void outputPanelList(OutputCommands::Command command);
    int lastPanelRow() const { return m_lastPanelRow; }

    // --- the name box
    // A change of the box suggests the names beginning with its text,
    // except the change that took a suggestion into the box: that one
    // leaves the list as it is.
    void nameBoxChanged();        // Text1_Change
    void takeSuggestion(int row); // List2_DblClick
    bool nextSuggestionSuppressed() const { return m_suppressNextSuggest; }
    void searchTypedName(); // ComOk_Click
    void clearNameBox();    // VymazatVstup
    // The name box got the focus: white, emptied, a name search next.
    void enterNameBox();
    // A name search whose result closes the result panel (links, Back, a
    // person picked elsewhere).
    void searchName(const QString& name);
    // Height in twips of a suggestion list of n lines: 255 a line, at most 7935.
    static int suggestionListHeight(int lines) { return std::min(lines * 255, 7935); }

    // --- links and Back
    // A link of the record view was clicked: the person it leads to is
    // searched by name, the person shown becomes the one Back returns to
    // (the navigation keeps its name).
    void followLink(const QString& target);
    // A person of "Odkazují sem:" was clicked: it is shown, and the person
    // shown becomes the one Back returns to, as a followed link leaves it.
    void showLinkingPerson(int pos);
    void returnToPreviousPerson(); // ZpatecniChod

    // The question asked before a name with "-ová " in the world database.
    static QString ovaQuestion();

Q_SIGNALS:
    // The result panel opened (true) or closed (false).
    void resultPanelOpened(bool open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectParts();
    void showSuggestions(const QStringList& lines);
    // Up, Down and Enter in the name box while suggestions are shown.
    bool suggestionKey(const QKeyEvent& key);

    MainWindow& m_window;
    Parts m_parts;
    const MainWindowServices& m_services;
    SearchEngine& m_engine;
    Navigation& m_navigation;
    QString m_lastLetter;
    QString m_panelCaption;
    int m_lastPanelRow = 0;
    bool m_suppressNextSuggest = false;
};
