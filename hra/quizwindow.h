#pragma once
// The quiz window: three yes-or-no games on the persons of the QuizTable.
// The rules live in QuizDraws / QuizFlow; this window shows them.
#include <QImage>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

#include "hra/quizgame.h"
#include "hra/quizphotos.h"

class HelpLauncher;
class QAction;
class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QuizState;
class UrlOpener;

class QuizWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit QuizWindow(QuizState& state, QWidget* parent = nullptr);
    ~QuizWindow() override;

    // Shows one of the window's own dialogs modally; the dialog is discarded
    // afterwards. Tests put a function here that works the dialog instead.
    std::function<void(QDialog&)> showModal;

    const QuizFlow& flow() const { return m_flow; }
    const std::optional<QuizQuestion>& question() const { return m_question; }

    // The colours of the settings on the window, its labels, frames and panels.
    // Counters to 0, question area empty, buttons Ready.
    void startNewGame(); // NovaHra
    // NovaHra and the layout of game 1..3.
    void switchGame(int game);
    // Start / Další: draws the persons of the next question and shows them.
    void nextQuestion();
    // Ano (true) or Ne (false).
    void answer(bool yes);
    // Menu "Nastavení...": the settings dialog, then the persons read again.
    void openSettings();
    // Menu "O programu Hadolin...".
    void openAbout();
    // Shows QuizCount.
    void showQuizCount();
    // The quiz's help, opened by F1 in any of its windows.
    HelpLauncher& help() const { return *m_help; }

Q_SIGNALS:
    // The window became the active one (the splash window closes then).
    void activated();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildControls();
    void buildMenus();
    void updateButtons();
    void showDrawnPersons(); // UkazVyvolene
    void showPictured();
    void vysledek(bool right);
    void applyResultColours();
    bool loadPhoto(const PersonRecord& person, QImage& into) const;
    PhotoFailure loadPhotosOf(const QuizQuestion& q);

    QuizState& m_state;
    QuizFlow m_flow;
    std::optional<QuizQuestion> m_question;
    PhotoShelf m_photos;
    QImage m_Image1;      // the photo of the first person (games 1, 2)
    QImage m_secondImage; // the photo of the second person
    bool m_answerRight = false;
    bool m_identityRevealed = false;

    QWidget* m_central = nullptr;
    QLabel* m_Label9 = nullptr;
    QLabel* m_Label12 = nullptr;
    QLabel* m_Label13 = nullptr;
    QFrame* m_Frame1 = nullptr;
    QLabel* m_Label10 = nullptr;
    QLabel* m_Label1 = nullptr;
    QLabel* m_Label2 = nullptr;
    QLabel* m_Label11 = nullptr;
    QLabel* m_Label3 = nullptr;
    QLabel* m_Label4 = nullptr;
    QLabel* m_Picture1 = nullptr;
    QLabel* m_Picture2 = nullptr;
    QLabel* m_Label5[4] = {};
    QLabel* m_Label6 = nullptr;
    QLabel* m_Label7 = nullptr;
    QFrame* m_Picture5 = nullptr;
    QLabel* m_Label8 = nullptr;
    QFrame* m_Picture3 = nullptr;
    QLabel* m_Label14 = nullptr;
    QLabel* m_Label16 = nullptr;
    QLabel* m_Label15 = nullptr;
    QLabel* m_Picture6 = nullptr;
    QPushButton* m_newGameButton = nullptr;
    QPushButton* m_Com_START = nullptr;
    QPushButton* m_Com_ANO = nullptr;
    QPushButton* m_Com_NE = nullptr;
    QAction* m_Hra[4] = {};
    std::unique_ptr<UrlOpener> m_browser;
    HelpLauncher* m_help = nullptr;
};
