/*
 * Shows the quiz window and leads the player through a game. m_flow decides which buttons may be
 * pressed and keeps the score, while m_question holds the question on show and is empty between
 * games. nextQuestion draws a question, with its photos loaded during the draw, and fills the
 * labels; answer passes the player's choice to m_flow, and showResult displays the outcome.
 * Buttons and result colours are not bound to m_flow: updateButtons and applyResultColours have to
 * be called after it changes.
 */
#include "hra/quizwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "common/desktopurlopener.h"
#include "common/dialogs.h"
#include "common/fitphoto.h"
#include "common/textutil.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"
#include "help/helplauncher.h"
#include "hra/artwork.h"
#include "hra/quizaboutbox.h"
#include "hra/quizhelp.h"
#include "hra/quizrules.h"
#include "hra/quizsettingsdialog.h"
#include "hra/quizstate.h"

namespace {

// The photo boxes, in twips.
constexpr int kSmallPhotoWidth = 1150;
// A twip is 1/1440 of an inch, so at 96 dpi 15 twips make one pixel: 1215 twips are 81 pixels.
constexpr int kSmallPhotoHeight = 1215;
constexpr int kLargePhotoWidth = 2580;
constexpr int kLargePhotoHeight = 3400;

const QColor kRightColour(0, 255, 0);
const QColor kWrongColour(255, 0, 0);

QFont arial(double points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The parent owns the label. A bordered label loses 3 pixels on each side, 1 for the line and 2
// for the margin, so a height of 28 leaves 22 for the text.
QLabel* makeLabel(QWidget* parent, const QString& name, const QRect& geometry, const QFont& font,
                  const QString& text = {}, bool bordered = false,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setFont(font);
    l->setAlignment(align);
    if (bordered) {
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
        l->setMargin(2);
    }
    return l;
}

QLabel* makePictureBox(QWidget* parent, const QString& name, const QPoint& at, int widthTwips, int heightTwips)
{
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    box->setGeometry(QRect(at, QSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips))));
    // Stretches whatever pixmap is set to the size of the box, so the proportions of a photo
    // depend on the size the box has been given.
    box->setScaledContents(true);
    box->hide();
    return box;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setFont(arial(12, true));
    b->setAutoDefault(false);
    return b;
}

} // namespace

// The state is kept by reference and must outlive the window. Its settings and table should be
// loaded beforehand, as the constructor already shows the number of persons and starts a game.
QuizWindow::QuizWindow(QuizState& state, QWidget* parent)
    : QMainWindow(parent,
                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                      | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , showModal([](QDialog& d) { d.exec(); })
    , m_state(state)
    , m_photos(state.picturesFolder())
{
    setObjectName(QStringLiteral("QuizWindow"));
    setWindowTitle(QStringLiteral("Hadolin...      "));
    setWindowIcon(hraIcon());
    // The order matters: buildMenus refers to m_startButton, and switchGame further down changes
    // labels and panels that must exist by then.
    buildControls();
    buildMenus();
    showQuizCount();

    // The game played last, or game 1.
    if (!m_state.settings.startWithLastGame)
        m_state.settings.lastGame = 1;
    // Also puts the window into its starting state, since switchGame begins with startNewGame.
    switchGame(m_state.settings.lastGame);

    adjustSize();
    // The central area has a fixed size, so the hint is that area plus the menu bar. The controls
    // lie at fixed positions and would not follow a resize.
    setFixedSize(sizeHint());

    // F1 in the quiz's windows: its help page.
    m_browser = std::make_unique<DesktopUrlOpener>();
    // m_browser has to be created before this line, which dereferences it.
    m_help = new HelpLauncher(quizHelpBook(), m_state.dialogs, *m_browser, this);
    m_help->installF1();
}

QuizWindow::~QuizWindow() = default;

// Places everything by fixed pixel positions. Controls inside a frame count from the corner of
// that frame, not of the window. The colour roles come last, when all labels exist.
void QuizWindow::buildControls()
{
    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("QuizArea"));
    m_central->setFixedSize(640, 494);
    setCentralWidget(m_central);
    QWidget* c = m_central;

    m_gameTitle = makeLabel(c, QStringLiteral("Label9"), QRect(0, 4, 640, 50), arial(26.25, true),
                            QuizRules::of(1).title(), false, Qt::AlignCenter);
    m_personCountCaption =
        makeLabel(c, QStringLiteral("Label12"), QRect(12, 58, 80, 20), arial(9), QStringLiteral("Počet osob:"));
    m_personCount = makeLabel(c, QStringLiteral("Label13"), QRect(94, 58, 100, 20), arial(9));

    m_questionFrame = new QFrame(c);
    m_questionFrame->setObjectName(QStringLiteral("Frame1"));
    m_questionFrame->setFrameShape(QFrame::Box);
    m_questionFrame->setFrameShadow(QFrame::Sunken);
    m_questionFrame->setGeometry(12, 82, 616, 262);
    m_questionFrame->setFont(arial(9));
    QWidget* f = m_questionFrame;

    m_olderQuestion = makeLabel(f, QStringLiteral("Label10"), QRect(12, 8, 420, 30), arial(15.75, true),
                                QStringLiteral("Co myslíš, je starší:"));
    m_firstPhoto = makePictureBox(f, QStringLiteral("Picture1"), QPoint(12, 42), 1155, 1215);
    m_firstName = makeLabel(f, QStringLiteral("Label1"), QRect(100, 42, 500, 28), arial(11.25), {}, true);
    m_firstDetails = makeLabel(f, QStringLiteral("Label2"), QRect(100, 72, 500, 44), arial(11.25), {}, false,
                               Qt::AlignLeft | Qt::AlignTop);
    m_firstDetails->setWordWrap(true);
    m_thanCaption = makeLabel(f, QStringLiteral("Label11"), QRect(12, 126, 300, 30), arial(15.75, true),
                              QStringLiteral("než ....."));
    m_secondPhoto = makePictureBox(f, QStringLiteral("Picture2"), QPoint(12, 160), 1155, 1215);
    m_secondName = makeLabel(f, QStringLiteral("Label3"), QRect(100, 160, 500, 28), arial(11.25), {}, true);
    m_secondDetails = makeLabel(f, QStringLiteral("Label4"), QRect(100, 190, 500, 44), arial(11.25), {}, false,
                                Qt::AlignLeft | Qt::AlignTop);
    m_secondDetails->setWordWrap(true);

    // Game 3 covers the question area with its own panel.
    m_pictureGame = new QFrame(f);
    m_pictureGame->setObjectName(QStringLiteral("Picture3"));
    // Created after the labels of the other games, the panel lies above them. The inset of 2
    // pixels leaves the border of the 616 by 262 frame visible.
    m_pictureGame->setGeometry(2, 2, 612, 258);
    m_offeredPhoto =
        makePictureBox(m_pictureGame, QStringLiteral("Picture6"), QPoint(14, 12), kLargePhotoWidth, kLargePhotoHeight);
    m_pictureQuestion = makeLabel(m_pictureGame, QStringLiteral("Label14"), QRect(204, 24, 400, 32), arial(15.75, true),
                                  QStringLiteral("Myslíš, že je na obrázku ..."));
    m_offeredName =
        makeLabel(m_pictureGame, QStringLiteral("Label16"), QRect(204, 76, 396, 34), arial(12, true), {}, true);
    m_offeredActivity = makeLabel(m_pictureGame, QStringLiteral("Label15"), QRect(204, 118, 396, 60), arial(12), {},
                                  false, Qt::AlignLeft | Qt::AlignTop);
    m_offeredActivity->setWordWrap(true);
    m_pictureGame->hide();

    const QFont counterFont = arial(15.75, true);
    // The indexes follow the numbers in the object names, Label5(1) to Label5(3).
    m_counterCaptions[1] = makeLabel(c, QStringLiteral("Label5(1)"), QRect(12, 352, 124, 28), counterFont,
                                     QStringLiteral("Dobře"), false, Qt::AlignCenter);
    m_goodCount = makeLabel(c, QStringLiteral("Label6"), QRect(12, 382, 124, 42), counterFont, QStringLiteral("0"),
                            true, Qt::AlignCenter);
    m_counterCaptions[2] = makeLabel(c, QStringLiteral("Label5(2)"), QRect(148, 352, 124, 28), counterFont,
                                     QStringLiteral("Špatně"), false, Qt::AlignCenter);
    m_badCount = makeLabel(c, QStringLiteral("Label7"), QRect(148, 382, 124, 42), counterFont, QStringLiteral("0"),
                           true, Qt::AlignCenter);

    m_resultFrame = new QFrame(c);
    m_resultFrame->setObjectName(QStringLiteral("Picture5"));
    m_resultFrame->setGeometry(300, 350, 328, 80);
    m_counterCaptions[3] = makeLabel(m_resultFrame, QStringLiteral("Label5(3)"), QRect(0, 0, 328, 22), arial(9, true),
                                     QStringLiteral("Správná odpověď"), false, Qt::AlignCenter);
    m_correctAnswer = makeLabel(m_resultFrame, QStringLiteral("Label8"), QRect(74, 24, 180, 54), arial(27.75, true), {},
                                true, Qt::AlignCenter);
    // Hidden until there is a result; from then on updateButtons shows and hides it with
    // m_flow.resultShown().
    m_resultFrame->hide();

    m_newGameButton = makeButton(c, QStringLiteral("ComNovaHra"), QStringLiteral("Nová &hra"), QRect(12, 444, 146, 38));
    m_startButton = makeButton(c, QStringLiteral("Com_START"), QStringLiteral("&Start"), QRect(166, 444, 146, 38));
    m_yesButton = makeButton(c, QStringLiteral("Com_ANO"), QStringLiteral("&Ano"), QRect(320, 444, 146, 38));
    m_noButton = makeButton(c, QStringLiteral("Com_NE"), QStringLiteral("&Ne"), QRect(474, 444, 154, 38));

    connect(m_newGameButton, &QPushButton::clicked, this, &QuizWindow::startNewGame);
    connect(m_startButton, &QPushButton::clicked, this, &QuizWindow::nextQuestion);
    connect(m_yesButton, &QPushButton::clicked, this, [this] { answer(true); });
    connect(m_noButton, &QPushButton::clicked, this, [this] { answer(false); });
    // Enter presses the focused button, and "&Start" when the focus is
    // elsewhere; Esc does not end the program.
    installWindowKeys(this, {.defaultButton = m_startButton, .escapeCloses = false});

    // The area, its frames and its labels on the background of the scheme;
    // the photos keep their own colours, the right answer its black letters.
    WindowColours::setRole(m_central, ColourRole::Background);
    // findChildren searches the nested frames too, so labels in the question frame, the game 3
    // panel and the result frame are all reached. A label created after this loop would get no
    // role.
    for (QLabel* l : m_central->findChildren<QLabel*>())
        if (l != m_firstPhoto && l != m_secondPhoto && l != m_offeredPhoto)
            WindowColours::setRole(l, ColourRole::Panel);
    WindowColours::setRole(m_questionFrame, ColourRole::Panel);
    WindowColours::setRole(m_pictureGame, ColourRole::Background);
    WindowColours::setRole(m_resultFrame, ColourRole::Background);
    // Must come after the loop, which has just given this label the Panel role.
    WindowColours::setRole(m_correctAnswer, ColourRole::Background);
    applyTextColor(m_correctAnswer, Qt::black);
    updateButtons();
}

void QuizWindow::buildMenus()
{
    QMenu* soubor = menuBar()->addMenu(QStringLiteral("&Soubor"));
    soubor->setObjectName(QStringLiteral("menu_soubor"));
    QAction* settings = soubor->addAction(QStringLiteral("Nastavení...            "));
    settings->setObjectName(QStringLiteral("menunNastavProgram"));
    connect(settings, &QAction::triggered, this, &QuizWindow::openSettings);
    QAction* about = soubor->addAction(QStringLiteral("&O programu Hadolin..."));
    about->setObjectName(QStringLiteral("menuOProgramu"));
    connect(about, &QAction::triggered, this, &QuizWindow::openAbout);
    QAction* line = soubor->addSeparator();
    line->setObjectName(QStringLiteral("cara"));
    QAction* end = soubor->addAction(QStringLiteral("&Konec"));
    end->setObjectName(QStringLiteral("konec"));
    connect(end, &QAction::triggered, this, &QWidget::close);

    QMenu* hry = menuBar()->addMenu(QStringLiteral("Hry"));
    hry->setObjectName(QStringLiteral("menu_hry"));
    for (int game = 1; game <= 3; ++game) {
        m_gameActions[game] = hry->addAction(QuizRules::of(game).menuCaption());
        m_gameActions[game]->setObjectName(QStringLiteral("Hra%1").arg(game));
        // game is captured by value, so each menu item keeps its own number after the loop
        // variable has moved on and gone.
        connect(m_gameActions[game], &QAction::triggered, this, [this, game] { switchGame(game); });
    }
    // Alt+S, shared with the menu "&Soubor", presses "&Start".
    preferAccessKey(m_startButton, {menuBar()});
}

void QuizWindow::showQuizCount()
{
    m_personCount->setText(QString::number(m_state.quizCount()));
}

// The colours that belong to the result shown stay over the scheme: the
// answer in green or red, the revealed identity of game 3 in white.
void QuizWindow::applyResultColours()
{
    // Role None takes the label out of the scheme, so a later change of scheme does not paint over
    // the green or red. The other branch puts it back, which makes the method fit for calling both
    // when a result appears and when it goes.
    if (m_flow.resultShown()) {
        WindowColours::setRole(m_correctAnswer, ColourRole::None);
        applyBackground(m_correctAnswer, m_answerRight ? kRightColour : kWrongColour);
    } else {
        WindowColours::setRole(m_correctAnswer, ColourRole::Background);
    }
    // The white is for a corrected name only. When the name offered was the right one,
    // m_identityRevealed stays false and the label keeps the colours of the scheme.
    if (m_flow.gameNumber == 3 && m_question && m_identityRevealed) {
        WindowColours::setRole(m_offeredName, ColourRole::None);
        applyBackground(m_offeredName, Qt::white);
        applyTextColor(m_offeredName, Qt::black);
    } else {
        WindowColours::setRole(m_offeredName, ColourRole::Panel);
    }
}

// Takes everything from m_flow and decides nothing itself, so it can be called at any time and
// gives the same outcome when repeated.
void QuizWindow::updateButtons()
{
    m_startButton->setText(m_flow.startCaption());
    m_startButton->setEnabled(m_flow.startEnabled());
    m_yesButton->setEnabled(m_flow.answersEnabled());
    m_noButton->setEnabled(m_flow.answersEnabled());
    m_newGameButton->setEnabled(m_flow.newGameEnabled());
    m_resultFrame->setVisible(m_flow.resultShown());
}

// Returns the window to the state before the first question while keeping the chosen game. m_flow
// is reset first because updateButtons and applyResultColours read it at the end.
void QuizWindow::startNewGame()
{
    m_flow.startNewGame();
    // With no question held, answer() returns at once.
    m_question.reset();
    m_identityRevealed = false;
    for (QLabel* l : {m_firstName, m_firstDetails, m_secondName, m_secondDetails, m_offeredActivity, m_offeredName})
        l->clear();
    m_goodCount->setText(QStringLiteral("0"));
    m_badCount->setText(QStringLiteral("0"));
    m_firstPhoto->hide();
    m_secondPhoto->hide();
    m_offeredPhoto->hide();
    updateButtons();
    applyResultColours();
}

// Clears the old game before changing the number, so choosing the game already in play also starts
// it afresh with the score at zero.
void QuizWindow::switchGame(int game)
{
    startNewGame();
    m_flow.switchGame(game);
    // The number is read back from m_flow, so the title and the panels agree with what the rest of
    // the window uses.
    m_gameTitle->setText(QuizRules::of(m_flow.gameNumber).title());
    // The two captions belong to the question who is older. Game 1 shows the same two persons
    // without them, and game 3 covers them with its panel.
    m_olderQuestion->setVisible(m_flow.gameNumber == 2);
    m_thanCaption->setVisible(m_flow.gameNumber == 2);
    m_pictureGame->setVisible(m_flow.gameNumber == 3);
}

// False covers a refused or missing name as well as a file that cannot be decoded. Only in the
// second case is into overwritten, with a null image.
bool QuizWindow::loadPhoto(const PersonRecord& person, QImage& into) const
{
    const QString path = m_photos.pathOf(person.PhotoFile);
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    // Applies the orientation stored in the file; without it, photos taken with a turned camera
    // would lie on their side.
    reader.setAutoTransform(true);
    into = reader.read();
    return !into.isNull();
}

// Runs as a callback while a question is being drawn and reports whose photo failed. The images
// stay in m_firstImage and m_secondImage, from where the display methods take them without reading
// the files again.
PhotoFailure QuizWindow::loadPhotosOf(const QuizQuestion& q)
{
    // Game 3 shows a single photo, that of the second person, whatever the photo option says.
    if (q.game == 3)
        return loadPhoto(q.secondPerson, m_secondImage) ? PhotoFailure::None : PhotoFailure::Second;
    // Nothing is loaded here, so the image members may still hold photos of an earlier question;
    // showDrawnPersons hides the boxes in this case.
    if (!m_state.settings.onlyWithPhoto)
        return PhotoFailure::None;
    if (!loadPhoto(q.firstPerson, m_firstImage))
        return PhotoFailure::First;
    if (!loadPhoto(q.secondPerson, m_secondImage))
        return PhotoFailure::Second;
    return PhotoFailure::None;
}

// Draws into a local question and takes it over only on success, so a failed draw leaves
// m_question, the score and the buttons as they were.
void QuizWindow::nextQuestion()
{
    if (!m_flow.startEnabled())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Has to come before the draw, which asks the shelf through has() whether a person's photo
    // exists.
    m_photos.rescan();
    const PhotoShelf& shelf = m_photos;
    // The lambda refers to the local shelf, which is fine because draws does not outlive this
    // call.
    QuizDraws draws(m_state.table.persons, m_state.random, m_state.today(), m_state.settings.onlyWithPhoto,
                    [&shelf](const PersonRecord& p) { return shelf.has(p.PhotoFile); });
    QuizQuestion q;
    const bool drawn =
        draws.drawShown(m_flow.gameNumber, q, [this](const QuizQuestion& shown) { return loadPhotosOf(shown); });
    // Restored before any message appears, so the player does not face a message box with the wait
    // cursor.
    QApplication::restoreOverrideCursor();
    if (!drawn) {
        // Nobody fits: the window stays as it was, ready for another try.
        m_state.dialogs.message(draws.failure(), MsgButtons::Ok, MsgIcon::Information);
        return;
    }

    // Set before the display methods, which dereference m_question without checking it.
    m_question = q;
    m_identityRevealed = false;
    m_flow.asked();
    updateButtons();
    if (q.game == 3)
        showPictured();
    else
        showDrawnPersons();
    // Takes away the green, red or white left by the previous answer.
    applyResultColours();
}

// Games 1 and 2. The details lines hold the activities while the question is open; showResult
// replaces them with the dates, which would give away the answer to who is older.
void QuizWindow::showDrawnPersons()
{
    const QuizQuestion& q = *m_question;
    m_firstName->setText(trimBlanks(q.firstPerson.Name));
    m_firstDetails->setText(trimBlanks(q.firstPerson.Activity));
    m_secondName->setText(trimBlanks(q.secondPerson.Name));
    m_secondDetails->setText(trimBlanks(q.secondPerson.Activity));
    if (m_state.settings.onlyWithPhoto) {
        fitPhoto(m_firstPhoto, m_firstImage, kSmallPhotoWidth, kSmallPhotoHeight);
        fitPhoto(m_secondPhoto, m_secondImage, kSmallPhotoWidth, kSmallPhotoHeight);
        m_firstPhoto->show();
        m_secondPhoto->show();
    } else {
        m_firstPhoto->hide();
        m_secondPhoto->hide();
    }
}

// The photo is that of the second person, as loadPhotosOf loaded it, while name and activity come
// from q.offered(), which may be someone else. That difference is what the player has to judge.
void QuizWindow::showPictured()
{
    const QuizQuestion& q = *m_question;
    m_offeredName->setText(trimBlanks(q.offered().Name));
    m_offeredActivity->setText(trimBlanks(q.offered().Activity));
    fitPhoto(m_offeredPhoto, m_secondImage, kLargePhotoWidth, kLargePhotoHeight);
    m_offeredPhoto->show();
}

void QuizWindow::answer(bool yes)
{
    // Keeps a second answer to the same question from being counted, and protects the dereference
    // below.
    if (!m_flow.answersEnabled() || !m_question)
        return;
    const QuizQuestion& q = *m_question;
    const QString correct = correctAnswer(q);
    if (q.game == 3 && q.mismatch == 1) {
        // The name offered was another person's: show who is in the photo.
        m_identityRevealed = true;
        m_offeredName->setText(trimBlanks(q.secondPerson.Name));
        m_offeredActivity->setText(trimBlanks(q.secondPerson.Activity));
    }
    // m_flow judges and counts the answer here, and showResult reads the expected answer and the
    // counts from it, so the two calls cannot change places.
    const bool right = m_flow.answer(yes ? kAnswerYes : kAnswerNo, correct);
    showResult(right);
}

void QuizWindow::showResult(bool right)
{
    const QuizQuestion& q = *m_question;
    // Stored because applyResultColours, called at the end, picks green or red by it.
    m_answerRight = right;
    m_correctAnswer->setText(m_flow.expectedAnswer);
    // In game 3 these two labels lie beneath m_pictureGame, so the dates are seen only in games 1
    // and 2.
    m_firstDetails->setText(datesLine(q.firstPerson));
    m_secondDetails->setText(datesLine(q.secondPerson));
    m_goodCount->setText(QString::number(m_flow.goodCount));
    m_badCount->setText(QString::number(m_flow.badCount));
    updateButtons();
    applyResultColours();
}

void QuizWindow::openSettings()
{
    {
        QuizSettingsDialog dialog(m_state.settings, m_state.settingsStore, m_state.dialogs, this);
        showModal(dialog);
    }
    // Runs after "Zpět" as well, since the outcome of the dialog is not asked for; the files are
    // then read again with unchanged settings. The count must follow the reload, because it comes
    // from the new table.
    m_state.loadQuizTable();
    showQuizCount();
    WindowColours::setScheme(m_state.settings.colourScheme());
}

void QuizWindow::openAbout()
{
    QuizAboutBox box(m_state.settings, this);
    showModal(box);
}

bool QuizWindow::event(QEvent* e)
{
    // Emitted each time the window becomes active, not just the first time. The event still goes
    // on to QMainWindow.
    if (e->type() == QEvent::WindowActivate)
        Q_EMIT activated();
    return QMainWindow::event(e);
}

void QuizWindow::closeEvent(QCloseEvent* e)
{
    // Saved even when the quiz is set not to start with the last game, so the number is at hand
    // once that option is turned on.
    m_state.settings.lastGame = m_flow.gameNumber;
    m_state.settings.saveGameNumber(m_state.settingsStore);
    QMainWindow::closeEvent(e);
}
