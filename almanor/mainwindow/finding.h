#pragma once
// Finding persons in the main window: the navigation bar and the go-to box,
// the alphabet with the result panel, the name box with its suggestions,
// following links in the text and going back. The window owns the controls;
// this controller gives them their behaviour and drives them for the search
// engine (it is the engine's display while the window lives).
#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QString>

#include "search/navigation.h"
#include "search/searchengine.h"

class AppState;
class MagnifierWindow;
class MainWindow;
class QToolButton;

class Finding : public QObject, public SearchDisplay {
    Q_OBJECT
public:
    explicit Finding(MainWindow& window);
    ~Finding() override;

    SearchEngine& engine() const { return m_engine; }

    // --- navigation through the result list
    void ResetNavigation() { m_engine.ResetNavigation(); }
    void GoToResult() { m_engine.GoToResult(); }
    void navigate(NavButton button); // one of the six buttons of the main window
    void CommOKporadi_Click();       // the go-to box

    // --- the alphabet and the result panel
    void openLetterGroup(int index); // znak(index)
    void openWholeDatabase();        // znakx
    void UkazNabidku(int mode);      // -1 opens the panel, anything else closes it
    void ComPohyb_Click(int i);
    void ComUkazat_Click();
    void ComVse_Click();
    void ComZpet_Click();
    QString LastLetter;
    int LastPanelIndex = 0;

    // --- the name box
    void Text1_Change();
    void List2_DblClick(int row);
    void ComOk_Click();
    void VymazatVstup();

    // --- links and Back
    // The character of the text area under a point of its viewport (pixels),
    // as a position of the displayed text; -1 when there is no text.
    int CharIndexAt(const QPoint& viewportPoint) const;
    // The link a displayed position is on (both ends count), -1 for none.
    int linkAt(int position) const;
    void FollowLink(const QPoint& viewportPoint);
    void ZpatecniChod();
    QString ReturnName;

    // --- the magnifier's own six buttons
    void navigateMagnifier(MagnifierWindow& magnifier, NavButton button);

    // The question asked before a name with "-ová " in the world database.
    static QString ovaQuestion();

    // --- SearchDisplay: the engine drives the window's controls
    void resetNavigation() override;
    NavButtons navButtons() const override;
    void setNavButtons(const NavButtons& buttons) override;
    void showNavigationBar() override;
    void showGoToPanel() override;
    void setCountText(const QString& text) override;
    void setPositionText(const QString& text) override;
    void showResultPerson(int index) override;
    void clearNameBox() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void fillPanel(const QList<int>& positions, bool testPhotoFiles);
    void panelSelectionChanged(int row);
    void Text2_Change();
    void showSuggestions(const QStringList& lines);
    QToolButton* navButton(NavButton b) const;

    MainWindow& m_window;
    AppState& m_state;
    SearchEngine& m_engine;
    QCursor m_textAreaPointer;
};
