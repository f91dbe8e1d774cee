#include "mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "common/colors.h"
#include "common/fitphoto.h"
#include "common/settingsstore.h"
#include "common/textutil.h"
#include "database/appstate.h"
#include "database/store.h"
#include "lists/referencelists.h"
#include "mainwindow/artwork.h"
#include "mainwindow/finding.h"
#include "mainwindow/magnifier.h"
#include "mainwindow/recordlogic.h"

namespace {

// Design sizes in pixels (15 twips each).
constexpr int kToolbarHeight = 28;       // 420
constexpr int kContentWidth = 803;       // 12045
constexpr int kContentHeight = 592;      // 8880
constexpr int kRecordPanelWidth = 799;   // 11985
constexpr int kRecordPanelHeight = 587;  // 8800
constexpr int kResultPanelWidth = 789;   // 11835
constexpr int kResultPanelHeight = 581;  // 8715
constexpr int kCentreLift = 13;          // 200
constexpr int kPhotoAreaWidth = 290;     // a square photo may take 4350 x 4350
constexpr int kMainPhotoMaxWidth = 3350; // twips
constexpr int kMainPhotoMaxHeight = 4350;
constexpr int kMagnifierPhotoMaxWidth = 3300;
constexpr int kMagnifierPhotoMaxHeight = 4300;
const QColor kLightGrey(0xE0, 0xE0, 0xE0);   // &HE0E0E0
const QColor kLightOrange(0xFF, 0xE0, 0xC0); // &HC0E0FF

QFont arial(int pixelSize, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Arial 9 = 12 px, 9.75 = 13 px, 11.25 = 15 px at 96 dpi.
const int kArial9 = 12;
const int kArial975 = 13;
const int kArial1125 = 15;

class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

template <typename W> W* named(W* widget, const QString& name)
{
    widget->setObjectName(name);
    return widget;
}

QString indexed(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

void setBase(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
}

} // namespace

MainWindow::MainWindow(AppState& state, QWidget* parent)
    : QMainWindow(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(Artwork::programIcon());
    setFont(arial(kArial9));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(central);
    m_background << central;

    buildPictureStore();
    buildToolbar();
    buildContent();
    buildMenus();
    connectState();

    m_c.Timer1 = named(new QTimer(this), QStringLiteral("Timer1"));
    m_c.Timer1->setInterval(500);
    m_c.Timer1->setSingleShot(true);
    connect(m_c.Timer1, &QTimer::timeout, this, [this] {
        m_c.Timer1->stop();
        if (hooks.openTodaysAnniversaries)
            hooks.openTodaysAnniversaries();
    });

    // Esc anywhere in the window presses the cancel button.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, m_c.CommESC, &QPushButton::click);

    // The normal window shows the whole content panel below the menu bar.
    const int menuHeight = menuBar()->sizeHint().height();
    resize(kContentWidth, kToolbarHeight + kContentHeight + menuHeight);
    setMinimumSize(400, 300);

    state.shownNameAndBirth = [this]() -> std::pair<QString, QString> {
        return {m_c.Text4[0]->text(), m_c.Text4[2]->text()};
    };

    applySexIconPair();
    SetDatabaseCaptions();
    showEmblem();
    NastavitBarvy();
    Text4_Change();
    m_finding = new Finding(*this);
}

MainWindow::~MainWindow()
{
    // The state outlives the window: give the record view hook back.
    AppState* s = &m_state;
    m_state.shownNameAndBirth = [s]() -> std::pair<QString, QString> {
        if (s->CurrentIndex >= 1 && s->CurrentIndex <= s->PersonCount)
            return {s->Persons[s->CurrentIndex].Name, s->Persons[s->CurrentIndex].BirthDate};
        return {};
    };
}

// ---------------------------------------------------------------- building

void MainWindow::buildPictureStore()
{
    // The hidden picture store: database emblems and the six icon pairs.
    auto* store = named(new QWidget(centralWidget()), QStringLiteral("PictureStore"));
    store->hide();
    m_emblemCsr = Artwork::picture(QStringLiteral("emblem_csr"), QSize(72, 33));
    m_emblemSvet = Artwork::picture(QStringLiteral("emblem_svet"), QSize(72, 33));
    named(new QLabel(store), QStringLiteral("Picture2"))->setPixmap(m_emblemCsr);
    named(new QLabel(store), QStringLiteral("Picture3"))->setPixmap(m_emblemSvet);
    for (int k = 1; k <= 6; ++k) {
        m_maleIcons[k] = Artwork::picture(QStringLiteral("sex%1_m").arg(k), QSize(32, 32));
        m_femaleIcons[k] = Artwork::picture(QStringLiteral("sex%1_f").arg(k), QSize(32, 32));
        named(new QLabel(store), indexed("Picture14", k))->setPixmap(m_maleIcons[k]);
        named(new QLabel(store), indexed("Picture15", k))->setPixmap(m_femaleIcons[k]);
    }
}

void MainWindow::buildToolbar()
{
    auto* bar = named(new QFrame(centralWidget()), QStringLiteral("Toolbar1"));
    m_c.Toolbar1 = bar;
    bar->setGeometry(0, 0, kContentWidth, kToolbarHeight);
    // The toolbar keeps the system's colour whatever the window's scheme.
    applyBackground(bar, QApplication::palette().color(QPalette::Button));
    bar->setFrameShape(QFrame::NoFrame);

    struct Button {
        const char* key;
        const char* tip;
    };
    static const Button buttons[] = {
        {"novy", "Nová položka"},
        {"edit", "Editace položky"},
        {"uloz", "Uložit databázi"},
        {"zpet", "Zpět na výchozí stránku"},
        {"taska", "Uložit data do přchodné schránky"},
        {"lupa", "Náhled na položku"},
        {"vyroci", "Výročí dnešního dne"},
        {"tip", "Tip pro dnešní den"},
        {"foto", "Zobrazit všechny fotky"},
        {"sachy", "Mozaika obrázků "},
        {"kral", "Panovníci Českých zemí"},
    };
    int x = 2;
    for (const Button& b : buttons) {
        const QString key = QString::fromUtf8(b.key);
        auto* act = named(
            new QAction(Artwork::icon(QStringLiteral("tb_") + key, QSize(20, 20)), QString::fromUtf8(b.tip), this),
            key);
        act->setToolTip(QString::fromUtf8(b.tip));
        auto* button = named(new QToolButton(bar), key);
        button->setDefaultAction(act);
        button->setAutoRaise(true);
        button->setIconSize(QSize(20, 20));
        button->setGeometry(x, 2, 24, 24);
        x += 24;
        m_toolbar.insert(key, act);
    }
    // Commands of the record view start disabled; they follow the view.
    for (const char* key : {"edit", "uloz", "zpet", "taska", "lupa"})
        m_toolbar.value(QString::fromUtf8(key))->setEnabled(false);

    m_c.Picture6 = named(new QFrame(bar), QStringLiteral("Picture6"));
    m_c.Picture6->setGeometry(272, 4, 173, 21);
    m_c.ProgressBar1 = named(new QProgressBar(m_c.Picture6), QStringLiteral("ProgressBar1"));
    m_c.ProgressBar1->setGeometry(8, 0, 161, 19);
    m_c.ProgressBar1->setTextVisible(false);
    m_c.Picture6->hide();

    m_c.Picture8 = named(new QFrame(bar), QStringLiteral("Picture8"));
    m_c.Picture8->setGeometry(459, 0, 340, 28);
    m_c.CommCesko =
        named(new QPushButton(QStringLiteral("Čes&ko a Slovenslo"), m_c.Picture8), QStringLiteral("CommCesko"));
    m_c.CommCesko->setGeometry(4, 1, 160, 25);
    m_c.CommCesko->setFont(arial(kArial1125, true));
    m_c.CommCesko->setToolTip(QStringLiteral("Přepnout na databázi Česka a Slovenska "));
    m_c.CommSvet = named(new QPushButton(QStringLiteral("&Svět"), m_c.Picture8), QStringLiteral("CommSvet"));
    m_c.CommSvet->setGeometry(168, 1, 160, 25);
    m_c.CommSvet->setFont(arial(kArial1125, true));
    m_c.CommSvet->setToolTip(QStringLiteral("Přepnout na databázi svět"));
    for (QPushButton* b : {m_c.CommCesko, m_c.CommSvet})
        b->setFocusPolicy(Qt::TabFocus);

    connect(m_c.CommCesko, &QPushButton::clicked, this, [this] {
        Cesko();
        m_c.Text1->setFocus();
    });
    connect(m_c.CommSvet, &QPushButton::clicked, this, [this] {
        Word();
        m_c.Text1->setFocus();
    });
    connect(m_toolbar.value(QStringLiteral("uloz")), &QAction::triggered, this, [this] { SaveDatabase(m_state); });
    connect(m_toolbar.value(QStringLiteral("lupa")), &QAction::triggered, this, &MainWindow::Ukaz_Lupu);
}

void MainWindow::buildContent()
{
    m_c.Picture9 = named(new QFrame(centralWidget()), QStringLiteral("Picture9"));
    m_c.Picture9->setGeometry(0, kToolbarHeight, kContentWidth, kContentHeight);
    m_background << m_c.Picture9;

    m_c.Picture7 = named(new QFrame(m_c.Picture9), QStringLiteral("Picture7"));
    m_c.Picture7->setGeometry(2, 2, kRecordPanelWidth, kRecordPanelHeight);
    m_background << m_c.Picture7;

    m_c.Picture1 = named(new QLabel(m_c.Picture7), QStringLiteral("Picture1"));
    m_c.Picture1->setGeometry(16, 8, 72, 33);
    m_c.Picture1->setAlignment(Qt::AlignCenter);
    m_background << m_c.Picture1;

    buildRecordView(m_c.Picture7);
    buildAlphabetFrame(m_c.Picture7);
    buildNameBoxAndNavigation(m_c.Picture7);
    buildResultPanel(centralWidget());
}

void MainWindow::buildRecordView(QWidget* parent)
{
    m_c.Frame2 = named(new QGroupBox(parent), QStringLiteral("Frame2"));
    m_c.Frame2->setGeometry(8, 148, 783, 434);
    m_background << m_c.Frame2;
    QWidget* f = m_c.Frame2;

    auto caption = [this, f](int index, const QString& text, int x, int y) {
        auto* label = named(new QLabel(text, f), indexed("Label1", index));
        label->move(x, y);
        label->adjustSize();
        m_c.Label1.insert(index, label);
        m_captions << label;
    };
    auto box = [this, f](int i, const QRect& r, bool bold) {
        auto* t = named(new QLineEdit(f), indexed("Text4", i));
        t->setGeometry(r);
        t->setReadOnly(true);
        t->setFrame(false);
        t->setFont(bold ? arial(kArial975, true) : arial(kArial9));
        t->setFocusPolicy(Qt::ClickFocus);
        m_c.Text4[i] = t;
        connect(t, &QLineEdit::textChanged, this, &MainWindow::Text4_Change);
    };

    const int x0 = 14 + kPhotoAreaWidth + 10; // right of the photo area
    const int w = 783 - x0 - 12;
    caption(1, QStringLiteral("Příjmení a jméno - obor působení "), x0, 10);
    box(0, QRect(x0, 26, w, 22), true);
    box(1, QRect(x0, 50, w, 20), false);
    caption(2, QStringLiteral("Narození"), x0, 78);
    caption(3, QStringLiteral("Úmrtí"), x0 + 140, 78);
    caption(4, QStringLiteral("Věk"), x0 + 280, 78);
    box(2, QRect(x0, 94, 130, 20), false);
    box(3, QRect(x0 + 140, 94, 130, 20), false);
    box(4, QRect(x0 + 280, 94, 90, 20), false);
    caption(5, QStringLiteral("Text"), x0, 124);

    m_c.RichTextBox1 = named(new QTextEdit(f), QStringLiteral("RichTextBox1"));
    m_c.RichTextBox1->setGeometry(x0, 140, w, 434 - 140 - 12);
    m_c.RichTextBox1->setReadOnly(true);
    m_c.RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_c.RichTextBox1->setFont(arial(kArial9));
    m_c.RichTextBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_c.RichTextBox1->setAcceptRichText(false);

    m_c.Picture5 = named(new QLabel(f), QStringLiteral("Picture5"));
    m_c.Picture5->setGeometry(14, 14, 223, 290);
    m_c.Picture5->hide();

    m_c.Picture10 = named(new QLabel(f), QStringLiteral("Picture10"));
    m_c.Picture12 = named(new QLabel(f), QStringLiteral("Picture12"));
    for (QLabel* icon : {m_c.Picture10, m_c.Picture12}) {
        icon->setGeometry(783 - 12 - 32, 84, 32, 32);
        icon->hide();
    }
}

void MainWindow::buildAlphabetFrame(QWidget* parent)
{
    m_c.Frame1 = named(new QGroupBox(parent), QStringLiteral("Frame1"));
    m_c.Frame1->setGeometry(491, 2, 300, 142);
    m_background << m_c.Frame1;
    QWidget* f = m_c.Frame1;

    // Three rows of ten: a b c č d e f g h ch / i .. r / s š t .. z, whole database.
    struct Letter {
        int index;
        const char* text;
    };
    static const Letter letters[] = {
        {97, "A"},  {98, "B"},  {99, "C"},  {9, "Č"},   {100, "D"}, {101, "E"}, {102, "F"}, {103, "G"},
        {104, "H"}, {8, "Ch"},  {105, "I"}, {106, "J"}, {107, "K"}, {108, "L"}, {109, "M"}, {110, "N"},
        {111, "O"}, {112, "P"}, {113, "Q"}, {114, "R"}, {115, "S"}, {10, "Š"},  {116, "T"}, {117, "U"},
        {118, "V"}, {119, "W"}, {120, "X"}, {121, "Y"}, {122, "Z"},
    };
    int i = 0;
    for (const Letter& l : letters) {
        auto* b = named(new QToolButton(f), indexed("znak", l.index));
        const QString text = QString::fromUtf8(l.text);
        b->setIcon(QIcon(Artwork::letterTile(text, QSize(24, 24))));
        b->setIconSize(QSize(24, 24));
        b->setAutoRaise(true);
        b->setCursor(Qt::PointingHandCursor);
        b->setAccessibleName(text);
        b->setGeometry(10 + (i % 10) * 28, 10 + (i / 10) * 26, 26, 26);
        b->setFocusPolicy(Qt::NoFocus);
        m_c.znak.insert(l.index, b);
        ++i;
    }
    m_c.znakx = named(new QToolButton(f), QStringLiteral("znakx"));
    m_c.znakx->setIcon(Artwork::icon(QStringLiteral("znakx"), QSize(24, 24)));
    m_c.znakx->setIconSize(QSize(24, 24));
    m_c.znakx->setAutoRaise(true);
    m_c.znakx->setCursor(Qt::PointingHandCursor);
    m_c.znakx->setToolTip(QStringLiteral("Zobrazit celý obsah databáze"));
    m_c.znakx->setGeometry(10 + 9 * 28, 10 + 2 * 26, 26, 26);
    m_c.znakx->setFocusPolicy(Qt::NoFocus);

    auto caption = [this, f](int index, const QString& text, int x, int y) {
        auto* label = named(new QLabel(text, f), indexed("Label1", index));
        label->move(x, y);
        label->adjustSize();
        m_c.Label1.insert(index, label);
        m_captions << label;
    };
    auto counter = [this, f](int index, int x, int y, bool onBackground) {
        auto* label = named(new QLabel(f), indexed("Label3", index));
        label->setGeometry(x, y, 60, 20);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(arial(kArial975, true));
        if (onBackground) {
            m_captions << label;
        } else {
            label->setAutoFillBackground(true);
            QPalette pal = label->palette();
            pal.setColor(QPalette::Window, Qt::white);
            pal.setColor(QPalette::WindowText, Qt::black);
            label->setPalette(pal);
        }
        m_c.Label3[index] = label;
    };
    caption(6, QStringLiteral("Celkem osob:"), 10, 96);
    counter(2, 88, 93, false);
    caption(7, QStringLiteral("Celkem foto:"), 156, 96);
    counter(3, 230, 93, false);
    caption(8, QStringLiteral("Pořadí:"), 10, 119);
    counter(0, 88, 116, true);
    caption(9, QStringLiteral("Vybráno:"), 156, 119);
    counter(1, 230, 116, true);
}

void MainWindow::buildNameBoxAndNavigation(QWidget* parent)
{
    auto* caption = named(new QLabel(QStringLiteral("Hledat v databázi podle jména "), parent), indexed("Label1", 10));
    caption->move(104, 6);
    caption->adjustSize();
    m_c.Label1.insert(10, caption);
    m_captions << caption;

    m_c.Text1 = named(new QLineEdit(parent), QStringLiteral("Text1"));
    m_c.Text1->setGeometry(104, 22, 252, 24);
    m_c.Text1->setFont(arial(kArial975, true));
    m_c.Text1->setToolTip(QStringLiteral("Zde napište příjmení a jméno osoby, kterou hledáte"));
    setBase(m_c.Text1, kLightGrey);

    m_c.ComOk = named(new QPushButton(QStringLiteral("Hledej"), parent), QStringLiteral("ComOk"));
    m_c.ComOk->setGeometry(362, 21, 80, 26);
    m_c.ComOk->setToolTip(QStringLiteral("Start hledání v databázi"));
    m_c.ComOk->setEnabled(false);

    m_c.CommESC = named(new QPushButton(QStringLiteral("ESC"), parent), QStringLiteral("CommESC"));
    m_c.CommESC->setGeometry(-200, -200, 40, 20); // outside the visible area
    m_c.CommESC->setFocusPolicy(Qt::NoFocus);

    // Navigation bar
    m_c.Picture16 = named(new QFrame(parent), QStringLiteral("Picture16"));
    m_c.Picture16->setGeometry(104, 58, 192, 34);
    m_background << m_c.Picture16;
    Artwork::navigationButtons(
        m_c.Picture16,
        {&m_c.ComPrvni, &m_c.Com_vzad10, &m_c.Com_vzad, &m_c.Com_vpred, &m_c.Com_vpred10, &m_c.ComPosledni},
        QPoint(4, 3), QSize(30, 28), 31, QSize(22, 22));
    m_c.Picture16->hide();

    // Go-to box
    m_c.Picture11 = named(new QFrame(parent), QStringLiteral("Picture11"));
    m_c.Picture11->setGeometry(302, 58, 184, 34);
    m_background << m_c.Picture11;
    auto* goCaption = named(new QLabel(QStringLiteral("Jdi na pořadí:"), m_c.Picture11), indexed("Label1", 11));
    goCaption->move(4, 10);
    goCaption->adjustSize();
    m_c.Label1.insert(11, goCaption);
    m_captions << goCaption;
    m_c.Text3 = named(new QLineEdit(m_c.Picture11), QStringLiteral("Text3"));
    m_c.Text3->setGeometry(88, 6, 48, 22);
    m_c.Text3->setMaxLength(5);
    m_c.Text3->setFont(arial(kArial975, true));
    m_c.CommOKporadi = named(new QPushButton(QStringLiteral("&OK"), m_c.Picture11), QStringLiteral("CommOKporadi"));
    m_c.CommOKporadi->setGeometry(140, 5, 40, 24);
    m_c.Picture11->hide();

    // Suggestions lie over everything below the name box.
    m_c.List2 = named(new QListWidget(parent), QStringLiteral("List2"));
    m_c.List2->setGeometry(104, 46, 252, 100);
    m_c.List2->setFont(arial(kArial9));
    m_c.List2->hide();
    m_c.List2->raise();
}

void MainWindow::buildResultPanel(QWidget* parent)
{
    m_c.Picture13 = named(new QFrame(parent), QStringLiteral("Picture13"));
    m_c.Picture13->setGeometry(3, kToolbarHeight + 2, kResultPanelWidth, kResultPanelHeight);
    m_c.Picture13->setFrameShape(QFrame::Panel);
    m_c.Picture13->setFrameShadow(QFrame::Raised);
    applyBackground(m_c.Picture13, kLightOrange);
    m_background << m_c.Picture13;
    QWidget* p = m_c.Picture13;

    m_c.List1 = named(new QListWidget(p), QStringLiteral("List1"));
    m_c.List1->setGeometry(12, 12, 480, kResultPanelHeight - 24);
    m_c.List1->setFont(arial(kArial9));

    auto caption = [this, p](int index, const QString& text, int x, int y) {
        auto* label = named(new QLabel(text, p), indexed("Label1", index));
        label->move(x, y);
        label->adjustSize();
        m_c.Label1.insert(index, label);
        m_captions << label;
        return label;
    };
    auto valueBox = [p](const QString& name, int x, int y) {
        auto* label = named(new QLabel(p), name);
        label->setGeometry(x, y, 80, 20);
        label->setFrameShape(QFrame::Box);
        label->setAlignment(Qt::AlignCenter);
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, Qt::white);
        pal.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(pal);
        return label;
    };
    const int x0 = 508;
    caption(12, QStringLiteral("(* osobnosti s připojenou fotkou )"), x0, 14)->setFont(arial(kArial9, false, true));
    caption(13, QStringLiteral("Počet"), x0, 47);
    m_c.Label1.insert(0, valueBox(indexed("Label1", 0), x0 + 60, 44));
    caption(14, QStringLiteral("Pořadí"), x0, 73);
    m_c.Label3[4] = valueBox(indexed("Label3", 4), x0 + 60, 70);
    caption(15, QStringLiteral("Hledat v databázi"), x0, 106);
    m_c.Text2 = named(new QLineEdit(p), QStringLiteral("Text2"));
    m_c.Text2->setGeometry(x0, 122, 262, 24);

    const char* moves[] = {"První", "1 / 2 ", "Posledni"};
    for (int i = 0; i < 3; ++i) {
        m_c.ComPohyb[i] = named(new QPushButton(QString::fromUtf8(moves[i]), p), indexed("ComPohyb", i));
        m_c.ComPohyb[i]->setGeometry(x0 + i * 90, 162, 82, 26);
    }
    m_c.ComUkazat = named(new QPushButton(QStringLiteral(" &Ukázat"), p), QStringLiteral("ComUkazat"));
    m_c.ComUkazat->setGeometry(x0, 214, 262, 30);
    m_c.ComVse = named(new QPushButton(QStringLiteral(" &Vybrat vše"), p), QStringLiteral("ComVse"));
    m_c.ComVse->setGeometry(x0, 250, 262, 30);
    m_c.ComZpet = named(new QPushButton(QStringLiteral(" &Zpět"), p), QStringLiteral("ComZpet"));
    m_c.ComZpet->setGeometry(x0, 286, 262, 30);
    m_c.Picture13->hide();
}

QAction* MainWindow::addItem(QMenu* menu, const QString& name, const QString& caption, const QKeySequence& key)
{
    auto* act = named(menu->addAction(caption), name);
    if (!key.isEmpty())
        act->setShortcut(key);
    m_actions.insert(name, act);
    return act;
}

void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    auto topMenu = [this, bar](const QString& name, const QString& caption) {
        QMenu* m = named(bar->addMenu(caption), name);
        m->menuAction()->setObjectName(name);
        m_menus.insert(name, m);
        m_actions.insert(name, m->menuAction());
        return m;
    };
    auto subMenu = [this](QMenu* parent, const QString& name, const QString& caption) {
        QMenu* m = named(parent->addMenu(caption), name);
        m->menuAction()->setObjectName(name);
        m_menus.insert(name, m);
        m_actions.insert(name, m->menuAction());
        return m;
    };
    auto separator = [this](QMenu* m, const QString& name) {
        QAction* s = named(m->addSeparator(), name);
        m_actions.insert(name, s);
        return s;
    };

    // File
    QMenu* file = topMenu(QStringLiteral("menu_soubor"), QStringLiteral("Sou&bor"));
    addItem(file, QStringLiteral("mi_novy"), QStringLiteral("&Nový záznam..."), QKeySequence(Qt::Key_F2));
    addItem(file, QStringLiteral("mi_edit"), QStringLiteral("&Edit... "), QKeySequence(Qt::Key_F4))->setEnabled(false);
    addItem(file, QStringLiteral("mi_vymazat"), QStringLiteral("&Vymazat   "), QKeySequence(Qt::Key_Delete))
        ->setEnabled(false);
    addItem(file, QStringLiteral("mi_ulozit"), QStringLiteral("&Uložit..."))->setEnabled(false);
    separator(file, QStringLiteral("mi_sep1"));
    addItem(file, QStringLiteral("mi_zaloha"), QStringLiteral("&Uložit data jako záložní soubor *.bak"))
        ->setEnabled(false);
    addItem(file, QStringLiteral("mi_obnova"), QStringLiteral("Načíst &data ze záložního souboru "))->setEnabled(false);
    QMenu* conversion = subMenu(file, QStringLiteral("menu_prevod"), QStringLiteral("Převod dat a novinky    "));
    addItem(conversion, QStringLiteral("mi_novinky"), QStringLiteral("Nahrát novinky"))->setEnabled(false);
    addItem(conversion, QStringLiteral("mi_prevod"), QStringLiteral("Převod dat za starší verze "))->setEnabled(false);
    addItem(file, QStringLiteral("miTrezor"), QStringLiteral("Uložit data do schránky"));
    addItem(file, QStringLiteral("mi_nastaveni"), QStringLiteral("Nastavení...            "));
    separator(file, QStringLiteral("mi_sep2"));
    addItem(file, QStringLiteral("mi_cesko"), QStringLiteral("Česko a Slovens&ko"), QKeySequence(Qt::Key_F5));
    addItem(file, QStringLiteral("mi_svet"), QStringLiteral("&Svět"), QKeySequence(Qt::Key_F6));
    separator(file, QStringLiteral("mi_sepHledej"))->setVisible(false);
    for (int n = 1; n <= 10; ++n)
        addItem(file, indexed("miHledej", n), QString())->setVisible(false);
    separator(file, QStringLiteral("mi_sep3"));
    addItem(file, QStringLiteral("mi_konec"), QStringLiteral("&Konec"));
    connect(file, &QMenu::aboutToShow, this, &MainWindow::updateFileMenu);
    connect(conversion, &QMenu::aboutToShow, this, &MainWindow::updateConversionMenu);

    // Search
    QMenu* search = topMenu(QStringLiteral("menu_vyhledat"), QStringLiteral("&Vyhledat"));
    addItem(search, QStringLiteral("mi_vyroci"), QStringLiteral("&Výročí dnešního dne..."));
    addItem(search, QStringLiteral("miJubilanti"), QStringLiteral("&Jubilanty..."));
    separator(search, QStringLiteral("mi_sep4"));
    addItem(search, QStringLiteral("jmeno_all"), QStringLiteral("&Hledat uprostřed jména           "),
            QKeySequence(Qt::CTRL | Qt::Key_U));
    addItem(search, QStringLiteral("miHledejObor"), QStringLiteral("Hledat v &oboru"),
            QKeySequence(Qt::CTRL | Qt::Key_O));
    addItem(search, QStringLiteral("miHledejNarozeni"), QStringLiteral("Hledat podle data narození "));
    addItem(search, QStringLiteral("miHledejUmrti"), QStringLiteral("Hledat podle data úmrtí"));
    addItem(search, QStringLiteral("miHledejPoznamku"), QStringLiteral("Hledat v &textu"),
            QKeySequence(Qt::CTRL | Qt::Key_T));
    separator(search, QStringLiteral("mi_sep5"));
    addItem(search, indexed("miSex", 17), QStringLiteral("Zobrazit pouze  ženy"));
    addItem(search, indexed("miSex", 18), QStringLiteral("Zobrazit pouze muže"));
    addItem(search, QStringLiteral("miShoda"), QStringLiteral("&Shodné datum narození a úmrtí"));
    addItem(search, indexed("miNajdi", 12), QStringLiteral("&Všechny žijící osoby"));
    addItem(search, indexed("miNajdi", 13), QStringLiteral("Všechny žijící &osoby starší než..."));
    addItem(search, indexed("miNajdi", 14), QStringLiteral("Všechny žijící osoby &mladší než..."));
    addItem(search, indexed("miNajdi", 15), QStringLiteral("Osoby, které se narodily v roce...    "));
    addItem(search, indexed("miNajdi", 16), QStringLiteral("Osoby, které zemřely v roce...     "));
    separator(search, QStringLiteral("mi_sep6"));
    QMenu* special = subMenu(search, QStringLiteral("menu_special"), QStringLiteral("Speciál edit  "));
    addItem(special, indexed("miNajdiSpec", 40), QStringLiteral("Neúplné datum narození              "));
    addItem(special, indexed("miNajdiSpec", 41), QStringLiteral("Prázdné datum narození "));
    addItem(special, indexed("miNajdiSpec", 42), QStringLiteral("Neúplné datum úmrtí"));
    addItem(special, indexed("miNajdiSpec", 43), QStringLiteral("Prázdná poznámka"));
    addItem(special, indexed("miNajdiSpec", 44), QStringLiteral("Krátká poznámka"));
    separator(special, QStringLiteral("mi_sep7"));
    addItem(special, QStringLiteral("mi_nahradit"), QStringLiteral("Přepsat - Nahradit "));

    // Pictures
    QMenu* pictures = topMenu(QStringLiteral("menu_obrazky"), QStringLiteral("&Obrázky"));
    addItem(pictures, QStringLiteral("miOsobnostiFoto"), QStringLiteral("&Osobnosti s fotem     "));
    addItem(pictures, QStringLiteral("miOsobnostiNoneFota"), QStringLiteral("Osobnosti bez fota"));
    addItem(pictures, QStringLiteral("mi_fotky"), QStringLiteral("&Seznam všech fotek...           "));
    addItem(pictures, QStringLiteral("mi_mozaika"), QStringLiteral("Mozaika obrázků"));

    // Reference lists
    QMenu* lists = topMenu(QStringLiteral("menu_osobnosti"), QStringLiteral("Osobnos&ti"));
    addItem(lists, QStringLiteral("miPanovnici"), QStringLiteral("&Panovníci našich zemí..."));
    addItem(lists, QStringLiteral("miNobel"), QStringLiteral("&Nositelé Nobelovy ceny..."));
    addItem(lists, QStringLiteral("miTajemník"), QStringLiteral("&Generální tajemníci a prezidenti..."));
    addItem(lists, QStringLiteral("miPapež"), QStringLiteral("&Seznam papežů..."));

    // Help
    QMenu* help = topMenu(QStringLiteral("menu_napoveda"), QStringLiteral("&Nápověda"));
    addItem(help, QStringLiteral("mi_napoveda"), QStringLiteral("&Nápověda"), QKeySequence(Qt::Key_F1));
    separator(help, QStringLiteral("mi_sep8"));
    QMenu* links = subMenu(help, QStringLiteral("menu_odkazy"), QStringLiteral("Odkazy na Internetu"));
    addItem(links, indexed("mi_odkaz", 1), QStringLiteral("Kosmonautika"));
    addItem(links, indexed("mi_odkaz", 2), QStringLiteral("Nobelovy ceny"));
    addItem(links, indexed("mi_odkaz", 3), QStringLiteral("Osobnosti - životopisy   "));
    addItem(links, indexed("mi_odkaz", 4), QStringLiteral("České filmové nebe            "));
    addItem(links, indexed("mi_odkaz", 5), QStringLiteral("Filmová databáze"));
    addItem(help, QStringLiteral("mi_info"), QStringLiteral("Info panel..."));
    addItem(help, QStringLiteral("mi_oprogramu"), QStringLiteral("&O programu Almanor..."));

    // Commands of this window
    connect(action(QStringLiteral("mi_ulozit")), &QAction::triggered, this, [this] {
        BusyPointer busy;
        SaveDatabase(m_state);
    });
    connect(action(QStringLiteral("mi_zaloha")), &QAction::triggered, this, [this] {
        BusyPointer busy;
        SaveBackup(m_state);
    });
    connect(action(QStringLiteral("mi_obnova")), &QAction::triggered, this, &MainWindow::restoreFromBackup);
    connect(action(QStringLiteral("mi_cesko")), &QAction::triggered, this, &MainWindow::Cesko);
    connect(action(QStringLiteral("mi_svet")), &QAction::triggered, this, &MainWindow::Word);
    connect(action(QStringLiteral("mi_konec")), &QAction::triggered, this, &MainWindow::close);
    connectReferenceLists();
}

void MainWindow::connectReferenceLists()
{
    const auto open = [this](ReferenceListWindow which, bool busy) {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        const std::unique_ptr<QDialog> window = createReferenceListWindow(which, m_state, this);
        // Busy while the window reads its lists; normal again when it shows.
        if (const QCursor* c = QApplication::overrideCursor(); busy && c && c->shape() == Qt::WaitCursor)
            QApplication::restoreOverrideCursor();
        if (window)
            ShowModal(*window);
    };
    connect(action(QStringLiteral("miPanovnici")), &QAction::triggered, this,
            [open] { open(ReferenceListWindow::Rulers, false); });
    connect(action(QStringLiteral("miNobel")), &QAction::triggered, this,
            [open] { open(ReferenceListWindow::Nobel, false); });
    connect(action(QStringLiteral("miTajemník")), &QAction::triggered, this,
            [open] { open(ReferenceListWindow::Leaders, false); });
    connect(action(QStringLiteral("miPapež")), &QAction::triggered, this,
            [open] { open(ReferenceListWindow::Popes, false); });
    connect(toolbarAction(QStringLiteral("kral")), &QAction::triggered, this,
            [open] { open(ReferenceListWindow::Rulers, true); });
}

void MainWindow::connectState()
{
    connect(&m_state, &AppState::saveCommandsEnabledChanged, this, [this](bool on) {
        action(QStringLiteral("mi_ulozit"))->setEnabled(on);
        toolbarAction(QStringLiteral("uloz"))->setEnabled(on);
    });
    connect(&m_state, &AppState::backupCommandEnabledChanged, this,
            [this](bool on) { action(QStringLiteral("mi_zaloha"))->setEnabled(on); });
    connect(&m_state, &AppState::progressStarted, this, [this](int maximum) {
        m_c.ProgressBar1->setRange(0, qMax(1, maximum));
        m_c.ProgressBar1->setValue(0);
        m_c.Picture6->show();
        m_c.Picture6->repaint();
    });
    connect(&m_state, &AppState::progressMoved, this, [this](int value) {
        m_c.ProgressBar1->setValue(qMin(value, m_c.ProgressBar1->maximum()));
        m_c.ProgressBar1->repaint();
    });
    connect(&m_state, &AppState::progressFinished, this, [this] { m_c.Picture6->hide(); });
}

// ---------------------------------------------------------------- lookups

QList<QToolButton*> MainWindow::navigationButtons() const
{
    return {m_c.ComPrvni, m_c.Com_vzad10, m_c.Com_vzad, m_c.Com_vpred, m_c.Com_vpred10, m_c.ComPosledni};
}

QAction* MainWindow::action(const QString& objectName) const
{
    return m_actions.value(objectName, nullptr);
}

QMenu* MainWindow::menu(const QString& objectName) const
{
    return m_menus.value(objectName, nullptr);
}

QAction* MainWindow::toolbarAction(const QString& key) const
{
    return m_toolbar.value(key.toLower(), nullptr);
}

void MainWindow::Toolbar1_ButtonClick(const QString& key)
{
    if (QAction* act = toolbarAction(key); act && act->isEnabled())
        act->trigger();
}

void MainWindow::ShowModal(QDialog& dialog)
{
    if (modalRunner)
        modalRunner(dialog);
    else
        dialog.exec();
}

// ---------------------------------------------------------------- start, size, activation

void MainWindow::applyLoadState()
{
    if (m_state.settings.StartPanel)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    const QScreen* s = screen();
    const QSize sz = s ? s->availableSize() : QSize(kContentWidth, kContentHeight);
    m_c.Picture9->move(qMax(0, (sz.width() - kRecordPanelWidth) / 2),
                       qMax(kToolbarHeight, (sz.height() - kContentHeight) / 2 - kCentreLift));
}

void MainWindow::LoadStartDatabase()
{
    const PersonDatabase db = m_state.settings.startWithCzechDatabase() ? PersonDatabase::csr : PersonDatabase::svet;
    m_state.setActiveDatabase(db);
    LoadDatabase(m_state, m_state.ActiveFilePath);
    showEmblem();
    showCounts();
    SetDatabaseCaptions();
    if (hooks.showRecentPersons)
        hooks.showRecentPersons();
}

void MainWindow::applyResizeRules()
{
    const Qt::WindowStates ws = windowState();
    if (ws & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
        // Centred on the screen, never under the toolbar.
        const QSize client = centralWidget()->size();
        const int x = qMax(0, (client.width() - kRecordPanelWidth) / 2);
        const int y = qMax(kToolbarHeight, (client.height() - kRecordPanelHeight) / 2 - kCentreLift);
        m_c.Picture9->move(x, y);
        m_c.Picture13->move(x + 3, y + 3);
        notNormalState = true;
    } else {
        m_c.Picture9->move(0, kToolbarHeight);
        m_c.Picture13->move(3, kToolbarHeight + 2);
        if (const QScreen* s = screen()) {
            const QRect avail = s->availableGeometry();
            const QRect frame = frameGeometry();
            move(avail.x() + qMax(0, (avail.width() - frame.width()) / 2),
                 avail.y() + qMax(0, (avail.height() - frame.height()) / 2));
        }
        notNormalState = false;
    }
    m_c.Toolbar1->resize(qMax(kContentWidth, centralWidget()->width()), kToolbarHeight);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    applyResizeRules();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        applyResizeRules();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        onActivated();
    return QMainWindow::event(event);
}

void MainWindow::onActivated()
{
    if (m_splash) {
        m_splash->close();
        m_splash->deleteLater();
        m_splash = nullptr;
    }
    if (hooks.takePendingAnniversaryPerson)
        hooks.takePendingAnniversaryPerson();
    if (m_state.settings.Panel && !m_activated)
        m_c.Timer1->start();
    NastavitBarvy();
    m_activated = true;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    applySexIconPair();
}

// ---------------------------------------------------------------- colours

void MainWindow::NastavitBarvy()
{
    const QColor back = colorFromStored(m_state.settings.Pozadi);
    const QColor text = colorFromStored(m_state.settings.Pismo);
    for (QWidget* w : std::as_const(m_background))
        applyBackground(w, back);
    for (QWidget* w : std::as_const(m_captions))
        applyTextColor(w, text);
}

// ---------------------------------------------------------------- database

void MainWindow::showEmblem()
{
    m_c.Picture1->setPixmap(m_state.ActiveDatabase == PersonDatabase::csr ? m_emblemCsr : m_emblemSvet);
}

void MainWindow::showCounts()
{
    m_c.Label3[2]->setText(QString::number(m_state.PersonCount));
    m_c.Label3[3]->setText(QString::number(m_state.PhotoCount));
}

void MainWindow::SetDatabaseCaptions()
{
    const bool csr = m_state.ActiveDatabase == PersonDatabase::csr;
    action(QStringLiteral("mi_cesko"))->setEnabled(!csr);
    m_c.CommCesko->setEnabled(!csr);
    action(QStringLiteral("mi_svet"))->setEnabled(csr);
    m_c.CommSvet->setEnabled(csr);
    setWindowTitle(csr ? QStringLiteral("Almanor v Česku a Slovensku") : QStringLiteral("Almanor ve světe"));
    update();
}

void MainWindow::Cesko()
{
    switchDatabase(PersonDatabase::csr);
}

void MainWindow::Word()
{
    switchDatabase(PersonDatabase::svet);
}

void MainWindow::emptyTable()
{
    // The other database's persons must not stay in memory under this
    // database's file name.
    m_state.PersonCount = 0;
    m_state.PhotoCount = 0;
    m_state.CurrentIndex = 0;
    GrowPersonTable(m_state);
    for (int i = 1; i < m_state.Persons.size(); ++i)
        m_state.Persons[i] = PersonRecord();
    m_state.LetterIndex = BuildLetterIndex(m_state.Persons, 0);
    Q_EMIT m_state.tableReplaced();
}

void MainWindow::switchDatabase(PersonDatabase db)
{
    if (!SettleUnsavedChanges(m_state))
        return;
    m_state.setActiveDatabase(db);
    Cisty();
    BusyPointer busy;
    showEmblem();
    action(QStringLiteral("mi_edit"))->setEnabled(false);
    action(QStringLiteral("mi_vymazat"))->setEnabled(false);
    toolbarAction(QStringLiteral("edit"))->setEnabled(false);
    m_state.setSaveCommandsEnabled(false);
    SetDatabaseCaptions();
    if (!LoadDatabase(m_state, m_state.ActiveFilePath))
        emptyTable();
    m_c.Label3[0]->clear();
    m_c.Label3[1]->clear();
    showCounts();
    m_c.Text1->clear();
    if (hooks.showRecentPersons)
        hooks.showRecentPersons();
}

void MainWindow::restoreFromBackup()
{
    Cisty();
    RestoreBackup(m_state);
    m_c.Label3[0]->clear();
    m_c.Label3[1]->clear();
    showCounts();
}

void MainWindow::updateFileMenu()
{
    action(QStringLiteral("mi_obnova"))->setEnabled(QFile::exists(m_state.backupPath()));
    action(QStringLiteral("mi_novinky"))
        ->setEnabled(QFile::exists(QDir(m_state.programFolder).filePath(QStringLiteral("novinky230.dat"))));
}

void MainWindow::updateConversionMenu()
{
    const QDir folder(m_state.programFolder);
    action(QStringLiteral("mi_prevod"))
        ->setEnabled(QFile::exists(folder.filePath(QStringLiteral("csr204.dat")))
                     || QFile::exists(folder.filePath(QStringLiteral("svet204.dat"))));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_state.DatabaseChanged) {
        switch (AskSaveChanges(m_state)) {
        case MsgAnswer::Yes: {
            BusyPointer busy;
            if (!SaveDatabase(m_state)) { // the user was told; nothing is lost
                event->ignore();
                return;
            }
            break;
        }
        case MsgAnswer::No: break;
        default: event->ignore(); return;
        }
    }
    m_state.settings.Start = m_state.ActiveDatabase == PersonDatabase::csr;
    m_state.settings.StartPanel = notNormalState;
    m_state.settings.save(m_state.settingsStore, QStringLiteral("Start"));
    m_state.settings.save(m_state.settingsStore, QStringLiteral("StartPanel"));
    m_state.settingsStore.sync();
    event->accept();
    Q_EMIT programEnds();
}

// ---------------------------------------------------------------- record view

void MainWindow::Text4_Change()
{
    const bool shown = !trimBlanks(m_c.Text4[0]->text()).isEmpty();
    toolbarAction(QStringLiteral("lupa"))->setEnabled(shown);
    toolbarAction(QStringLiteral("taska"))->setEnabled(shown);
    action(QStringLiteral("miTrezor"))->setEnabled(shown);
    update();
}

void MainWindow::EnableRecordCommands()
{
    action(QStringLiteral("mi_edit"))->setEnabled(true);
    toolbarAction(QStringLiteral("edit"))->setEnabled(true);
    action(QStringLiteral("mi_vymazat"))->setEnabled(true);
}

void MainWindow::ClearView()
{
    m_c.Label3[0]->clear();
    m_c.Label3[1]->clear();
    for (QLineEdit* t : m_c.Text4)
        t->clear();
    m_c.RichTextBox1->clear();
    m_markup = ParsedMarkup();
    LinkTable.clear();
    BoldTable.clear();
    m_c.Text1->clear();
    m_c.Text3->clear();
    m_c.Picture5->hide();
    m_c.Picture16->hide();
    m_c.Picture11->hide();
}

void MainWindow::Cisty()
{
    m_c.Picture5->hide();
    ClearView();
    for (QLineEdit* t : m_c.Text4)
        t->clear();
    action(QStringLiteral("mi_edit"))->setEnabled(false);
    toolbarAction(QStringLiteral("edit"))->setEnabled(false);
    action(QStringLiteral("mi_vymazat"))->setEnabled(false);
    m_c.Picture6->hide();
    m_c.Picture10->hide();
    m_c.Picture12->hide();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void MainWindow::ShowPerson(int index)
{
    ClearView();
    EnableRecordCommands();
    m_state.CurrentIndex = index;
    if (m_state.ResultCount >= 0 && m_state.ResultCount < m_state.ResultList.size())
        m_state.ResultList[m_state.ResultCount] = index;
    RenderPerson(index);
}

void MainWindow::RenderMarkup(const QString& text)
{
    m_markup = parseMarkup(text);
    formatMarkup(*m_c.RichTextBox1->document(), m_markup);
    LinkTable = m_markup.links;
    BoldTable = m_markup.bolds;
    QTextCursor caret = m_c.RichTextBox1->textCursor();
    caret.setPosition(0);
    m_c.RichTextBox1->setTextCursor(caret);
}

void MainWindow::ShowSexIcon(const QString& sex)
{
    const SexIcon icon = SexIconFor(sex, m_state.settings.Sex);
    m_c.Picture10->setVisible(icon == SexIcon::Male);
    m_c.Picture12->setVisible(icon == SexIcon::Female);
}

void MainWindow::applySexIconPair()
{
    const int k = qBound(1, m_state.settings.Ikony, 6);
    m_c.Picture10->setPixmap(m_maleIcons[k]);
    m_c.Picture12->setPixmap(m_femaleIcons[k]);
}

const QPixmap& MainWindow::sexIconPixmap(int pair, bool male) const
{
    const int k = qBound(1, pair, 6);
    return male ? m_maleIcons[k] : m_femaleIcons[k];
}

void MainWindow::RenderPerson(int index)
{
    LinkTable.clear();
    m_c.List2->hide();
    m_c.Text1->clear();
    setBase(m_c.Text1, kLightGrey);
    m_c.Text4[0]->setFocus();
    m_c.Picture5->hide();
    if (index < 0 || index >= m_state.Persons.size())
        return;
    const PersonRecord& p = m_state.Persons[index];

    m_c.Text4[0]->setText(trimBlanks(p.Name));
    m_c.Text4[1]->setText(trimBlanks(p.Activity));
    m_c.Text4[2]->setText(trimBlanks(p.BirthDate));
    m_c.Text4[3]->setText(trimBlanks(p.DeathDate));
    for (QLineEdit* t : m_c.Text4)
        t->setCursorPosition(0);
    RenderMarkup(trimBlanks(p.Text));
    ShownName = trimBlanks(p.Name);
    ShowSexIcon(p.Sex);
    m_c.Text4[4]->setText(AgeText(p));

    m_image1 = loadPhoto(p);
    if (!PhotoFileName.isEmpty()) {
        if (!m_image1.isNull()) {
            FitPhoto(m_c.Picture5, m_image1, kMainPhotoMaxWidth, kMainPhotoMaxHeight);
            // centred in the photo area
            m_c.Picture5->move(14 + (kPhotoAreaWidth - m_c.Picture5->width()) / 2, 14);
            m_c.Picture5->show();
        }
    }
    if (MagnifierOpen)
        RefreshMagnifier(index);
}

QImage MainWindow::loadPhoto(const PersonRecord& p)
{
    PhotoFileName = trimBlanks(p.PhotoFile);
    if (PhotoFileName.isEmpty())
        return {};
    const std::optional<QString> path = SafePhotoPath(m_state.picturesFolder(), p.PhotoFile);
    PhotoPath = path.value_or(QString());
    if (!path)
        return {};
    QImageReader reader(*path);
    reader.setAutoTransform(true);
    return reader.read();
}

// ---------------------------------------------------------------- magnifier

void MainWindow::Ukaz_Lupu()
{
    MagnifierWindow window(this);
    const QColor back = colorFromStored(m_state.settings.Pozadi);
    const QColor text = colorFromStored(m_state.settings.Pismo);
    window.NastavitBarvy(back, text);
    MagnifierOpen = true;
    m_magnifier = &window;

    const MagnifierWindow::Controls& mc = window.controls();
    for (int i = 0; i < 5; ++i) {
        mc.Text4[i]->setText(m_c.Text4[i]->text());
        mc.Text4[i]->setCursorPosition(0);
    }
    mc.RichTextBox1->setPlainText(m_c.RichTextBox1->toPlainText());
    if (!m_image1.isNull())
        window.showPhoto(m_image1, kMagnifierPhotoMaxWidth, kMagnifierPhotoMaxHeight);
    mc.Picture5->setVisible(m_c.Picture5->isVisible() && !m_image1.isNull());
    const QList<QToolButton*> mine = navigationButtons();
    for (QToolButton* b : mine)
        if (b->isEnabled())
            if (QToolButton* theirs = window.navigationButton(b->objectName()))
                theirs->setEnabled(true);
    if (hooks.magnifierOpened)
        hooks.magnifierOpened(window);

    window.move(geometry().center() - window.rect().center());
    ShowModal(window);

    m_magnifier = nullptr;
    MagnifierOpen = false;
}

void MainWindow::RefreshMagnifier(int index)
{
    if (!m_magnifier || index < 0 || index >= m_state.Persons.size())
        return;
    const PersonRecord& p = m_state.Persons[index];
    const MagnifierWindow::Controls& mc = m_magnifier->controls();
    mc.Text4[0]->setText(QStringLiteral(" ") + trimBlanks(p.Name));
    mc.Text4[1]->setText(QStringLiteral(" ") + trimBlanks(p.Activity));
    mc.Text4[2]->setText(QStringLiteral(" ") + trimBlanks(p.BirthDate));
    mc.Text4[3]->setText(QStringLiteral(" ") + trimBlanks(p.DeathDate));
    mc.Text4[4]->setText(AgeText(p));
    for (QLineEdit* t : mc.Text4)
        t->setCursorPosition(0);
    mc.RichTextBox1->setPlainText(m_c.RichTextBox1->toPlainText());
    const QImage photo = loadPhoto(p);
    if (!photo.isNull()) {
        m_magnifier->showPhoto(photo, kMagnifierPhotoMaxWidth, kMagnifierPhotoMaxHeight);
        mc.Picture5->show();
    } else {
        mc.Picture5->hide();
    }
}
