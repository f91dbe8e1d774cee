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
    void showResult(bool right); // vysledek
    void applyResultColours();
    bool loadPhoto(const PersonRecord& person, QImage& into) const;
    PhotoFailure loadPhotosOf(const QuizQuestion& q);

    QuizState& m_state;
    QuizFlow m_flow;
    std::optional<QuizQuestion> m_question;
    PhotoShelf m_photos;
    QImage m_firstImage;  // the photo of the first person (games 1, 2)
    QImage m_secondImage; // the photo of the second person
    bool m_answerRight = false;
    bool m_identityRevealed = false;

    QWidget* m_central = nullptr;
    QLabel* m_gameTitle = nullptr;          // Label9
    QLabel* m_personCountCaption = nullptr; // Label12
    QLabel* m_personCount = nullptr;        // Label13
    QFrame* m_questionFrame = nullptr;      // Frame1
    QLabel* m_olderQuestion = nullptr;      // Label10
    QLabel* m_firstName = nullptr;          // Label1
    QLabel* m_firstDetails = nullptr;       // Label2
    QLabel* m_thanCaption = nullptr;        // Label11
    QLabel* m_secondName = nullptr;         // Label3
    QLabel* m_secondDetails = nullptr;      // Label4
    QLabel* m_firstPhoto = nullptr;         // Picture1
    QLabel* m_secondPhoto = nullptr;        // Picture2
    QLabel* m_counterCaptions[4] = {};      // Label5
    QLabel* m_goodCount = nullptr;          // Label6
    QLabel* m_badCount = nullptr;           // Label7
    QFrame* m_resultFrame = nullptr;        // Picture5
    QLabel* m_correctAnswer = nullptr;      // Label8
    QFrame* m_pictureGame = nullptr;        // Picture3
    QLabel* m_pictureQuestion = nullptr;    // Label14
    QLabel* m_offeredName = nullptr;        // Label16
    QLabel* m_offeredActivity = nullptr;    // Label15
    QLabel* m_offeredPhoto = nullptr;       // Picture6
    QPushButton* m_newGameButton = nullptr;
    QPushButton* m_startButton = nullptr; // Com_START
    QPushButton* m_yesButton = nullptr;   // Com_ANO
    QPushButton* m_noButton = nullptr;    // Com_NE
    QAction* m_gameActions[4] = {};       // Hra
    std::unique_ptr<UrlOpener> m_browser;
    HelpLauncher* m_help = nullptr;
};
