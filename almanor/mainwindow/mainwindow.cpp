/*
 * Builds the main window and keeps its menus, toolbar, record view, magnifier and captions in step
 * with the active database and the person shown. Command rows registered in the constructor become
 * actions that are looked up by name, and triggering one runs the registry's handler. Finding
 * receives pointers to the widgets built here and works on them. Signals of the session, the
 * table, the progress and the navigation come back as refreshes, and updateCommandStates derives
 * what is enabled from that shared state. Build order matters: menus before the toolbar, content
 * before Finding, and Finding before connectSession.
 */
#include "almanor/mainwindow/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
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
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "almanor/database/databasesession.h"
#include "almanor/database/progress.h"
#include "almanor/database/recentpersons.h"
#include "almanor/links/linkindex.h"
#include "almanor/mainwindow/alphabetframe.h"
#include "almanor/mainwindow/artwork.h"
#include "almanor/mainwindow/finding.h"
#include "almanor/mainwindow/gotobox.h"
#include "almanor/mainwindow/magnifier.h"
#include "almanor/mainwindow/navigationbar.h"
#include "almanor/mainwindow/recordview.h"
#include "almanor/mainwindow/resultpanel.h"
#include "almanor/search/fulltextsearch.h"
#include "almanor/search/navigation.h"
#include "almanor/search/resultpanelmodel.h"
#include "almanor/settings/settings.h"
#include "common/settingsstore.h"
#include "common/textutil.h"
#include "common/undokeys.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "common/windowkeys.h"
#include "common/windowrunner.h"

namespace {

// Design sizes in pixels (15 twips each).
constexpr int kToolbarHeight = 28;         // 420
constexpr int kContentWidth = 803;         // 12045
constexpr int kContentHeight = 592;        // 8880
constexpr int kRecordPanelWidth = 799;     // 11985
constexpr int kRecordPanelHeight = 587;    // 8800
// Subtracted from the centred top edge, so the content sits 13 pixels above the true middle.
constexpr int kCentreLift = 13;            // 200
const QColor kLightGrey(0xE0, 0xE0, 0xE0); // &HE0E0E0

} // namespace

// The steps below depend on one another. The registry must be filled before the menus are built,
// the toolbar looks up actions the menus created, and Finding needs the finished widgets. The
// first refresh of states, icons and captions comes last, when the widgets it writes to exist.
MainWindow::MainWindow(const MainWindowServices& services, const CommandRegistration& registerCommands, QWidget* parent)
    : QMainWindow(parent)
    , m_services(services)
    , m_session(services.session)
    , m_navigation(services.navigation)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(Artwork::programIcon());
    setFont(arialFont(12));

    auto* central = named(new QWidget(this), QStringLiteral("Form1Client"));
    setCentralWidget(central);

    // The commands of every folder; they reach the finding when they run.
    CommandWindow commandWindow;
    commandWindow.window = this;
    commandWindow.showModal = [this](QDialog& dialog) { runModal(dialog); };
    commandWindow.maximized = [this] { return isMaximized(); };
    commandWindow.closeResultPanel = [this] { m_finding->showResultPanel(0); };
    // The navigation is reset before the view is emptied, and the result set goes last.
    // emptyRecordView by itself does not call clearResults, so a command that needs the results
    // gone as well uses this callback.
    commandWindow.emptyRecordView = [this] {
        m_navigation.reset();
        emptyRecordView();
        m_navigation.clearResults();
    };
    // Filled before buildMenus and buildToolbar, which walk its rows once. A row registered after
    // that would get no action.
    m_registry = new CommandRegistry(this);
    registerCommands(*this, *m_registry, commandWindow);
    connect(m_registry, &CommandRegistry::enabledChanged, this,
            [this](const QString& name, bool on) { action(name)->setEnabled(on); });
    connect(m_registry, &CommandRegistry::captionChanged, this, [this](const QString& name, const QString& caption) {
        if (QAction* a = action(name))
            a->setText(caption);
    });

    buildPictureStore();
    buildMenus();
    buildToolbar();
    buildContent();
    // The record view's context menu: the history of the person it shows.
    m_record->addContextAction(action(QStringLiteral("mi_historieOsoby")));
    // Ctrl+Z and Ctrl+Y reach "Vrátit zpět" and "Znovu" from the boxes too.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        passUndoKeysWhenIdle(box);

    // The members are filled by position, so this list must keep the order in which Finding::Parts
    // declares them. The pointers are valid because buildContent has already created the widgets.
    const Finding::Parts parts{m_record,     m_alphabet, m_navigationBar, m_goTo,   m_panel,
                               m_panelModel, m_nameBox,  m_suggestions,   m_search, m_escape};
    // Must exist before connectSession, which connects to its resultPanelOpened signal.
    m_finding = new Finding(*this, parts);
    connectSession();

    m_timer = named(new QTimer(this), QStringLiteral("Timer1"));
    m_timer->setInterval(500);
    // One shot per start: onActivated starts it at the first activation, and the half second
    // passes before the anniversaries open.
    m_timer->setSingleShot(true);
    // Today's anniversaries, as the menu item opens them; when they close,
    // the window is ready for a name typed.
    connect(m_timer, &QTimer::timeout, this, [this] {
        action(QStringLiteral("mi_vyroci"))->trigger();
        focusNameBox();
    });

    // Esc anywhere in the window presses the cancel button; in the result
    // panel it also leaves the panel as " &Zpět" does.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, [this] {
        // The panel is asked after the click, so a panel that the click has already closed is not
        // left a second time.
        m_escape->click();
        if (m_panel->isOpen())
            m_finding->leaveResultPanel();
    });
    // Alt+H reaches the name box ("Hledat v databázi podle jména "); no
    // menu or control of the window uses it.
    auto* toNameBox = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_H), this);
    connect(toNameBox, &QShortcut::activated, this, [this] {
        if (m_nameBox->isEnabled() && !m_panel->isOpen())
            m_nameBox->setFocus(Qt::ShortcutFocusReason);
    });
    setKeyboardOrder();

    // The normal window shows the whole content panel below the menu bar.
    const int menuHeight = menuBar()->sizeHint().height();
    // With a menu bar 22 pixels high this gives 803 by 28 + 592 + 22 = 642.
    resize(kContentWidth, kToolbarHeight + kContentHeight + menuHeight);
    setMinimumSize(400, 300);

    connect(&m_navigation, &Navigation::shownChanged, this, &MainWindow::updateCommandStates);
    // Run once directly, because no signal has arrived yet to set the first states.
    updateCommandStates();

    applySexIconPair();
    setDatabaseCaptions();
    showEmblem();
}

MainWindow::~MainWindow() = default;

// ---------------------------------------------------------------- building

void MainWindow::buildPictureStore()
{
    // The hidden picture store: database emblems and the six icon pairs.
    auto* store = named(new QWidget(centralWidget()), QStringLiteral("PictureStore"));
    store->hide();
    m_czechEmblem = Artwork::picture(QStringLiteral("emblem_csr"), QSize(72, 33));
    m_worldEmblem = Artwork::picture(QStringLiteral("emblem_svet"), QSize(72, 33));
    named(new QLabel(store), QStringLiteral("Picture2"))->setPixmap(m_czechEmblem);
    named(new QLabel(store), QStringLiteral("Picture3"))->setPixmap(m_worldEmblem);
    // The pairs are stored at indexes 1 to 6 and nothing is filled in at 0, which is why the
    // readers clamp the setting to 1..6 first.
    for (int k = 1; k <= 6; ++k) {
        m_maleIcons[k] = Artwork::picture(QStringLiteral("sex%1_m").arg(k), QSize(32, 32));
        m_femaleIcons[k] = Artwork::picture(QStringLiteral("sex%1_f").arg(k), QSize(32, 32));
        named(new QLabel(store), indexedName("Picture14", k))->setPixmap(m_maleIcons[k]);
        named(new QLabel(store), indexedName("Picture15", k))->setPixmap(m_femaleIcons[k]);
    }
}

void MainWindow::buildToolbar()
{
    m_toolbar = named(new QFrame(centralWidget()), QStringLiteral("Toolbar1"));
    m_toolbar->setGeometry(0, 0, kContentWidth, kToolbarHeight);
    // The toolbar keeps the system's colour whatever the window's scheme.
    applyBackground(m_toolbar, QApplication::palette().color(QPalette::Button));
    m_toolbar->setFrameShape(QFrame::NoFrame);

    int x = 2;
    // The rows are placed from left to right in registration order, so that order is the order on
    // the screen.
    for (const ToolbarRow& row : m_registry->toolbarRows()) {
        const QString& key = row.key;
        const QString& tip = row.tip;
        const QIcon icon = Artwork::icon(QStringLiteral("tb_") + key, QSize(20, 20));
        // A button of a menu item's command is that item's action: one
        // command, one action, one state.
        QAction* act = row.command.isEmpty() ? nullptr : action(row.command);
        // The menu action already has its handler connected in buildMenus. Connecting row.handler
        // again here would run the command twice for one press, so that happens only in the other
        // branch, as does taking the enabled state from the row.
        if (act) {
            act->setIcon(icon);
            // The icon now belongs to an action that the menu shows too; this keeps it out of the
            // menu.
            act->setIconVisibleInMenu(false);
        } else {
            act = named(new QAction(icon, tip, this), key);
            act->setEnabled(row.enabled);
            if (row.handler)
                connect(act, &QAction::triggered, m_registry, row.handler);
        }
        act->setToolTip(tip);
        auto* button = named(new QToolButton(m_toolbar), key);
        button->setDefaultAction(act);
        button->setAutoRaise(true);
        raiseWhileFocused(button);
        button->setIconSize(QSize(20, 20));
        button->setAccessibleName(tip);
        button->setGeometry(x, 2, 24, 24);
        // Button n, counted from 0, starts at 2 + 24n. Eleven buttons end at 266, just before the
        // progress frame at 272; a twelfth would run under it.
        x += 24;
        m_toolbarActions.insert(key, act);
    }

    m_progress = named(new QFrame(m_toolbar), QStringLiteral("Picture6"));
    m_progress->setGeometry(272, 4, 173, 21);
    m_progressBar = named(new QProgressBar(m_progress), QStringLiteral("ProgressBar1"));
    m_progressBar->setGeometry(8, 0, 161, 19);
    m_progressBar->setTextVisible(false);
    m_progress->hide();

    // Starts after the progress frame, which ends at 272 + 173 = 445, and reaches 459 + 340 = 799.
    auto* databases = named(new QFrame(m_toolbar), QStringLiteral("Picture8"));
    databases->setGeometry(459, 0, 340, 28);
    m_czechButton =
        named(new QPushButton(QStringLiteral("Čes&ko a Slovenslo"), databases), QStringLiteral("CommCesko"));
    m_czechButton->setGeometry(4, 1, 160, 25);
    m_czechButton->setToolTip(QStringLiteral("Přepnout na databázi Česka a Slovenska "));
    m_worldButton = named(new QPushButton(QStringLiteral("&Svět"), databases), QStringLiteral("CommSvet"));
    m_worldButton->setGeometry(168, 1, 160, 25);
    m_worldButton->setToolTip(QStringLiteral("Přepnout na databázi svět"));
    for (QPushButton* b : {m_czechButton, m_worldButton}) {
        b->setFont(arialFont(15, true));
        // A mouse click does not give these buttons the focus; Tab still reaches them.
        b->setFocusPolicy(Qt::TabFocus);
    }
    // The buttons put the focus into the name box; the menu items do not.
    connect(m_czechButton, &QPushButton::clicked, this, [this] {
        switchToCzech();
        m_nameBox->setFocus();
    });
    connect(m_worldButton, &QPushButton::clicked, this, [this] {
        switchToWorld();
        m_nameBox->setFocus();
    });
}

void MainWindow::buildContent()
{
    m_content = named(new QFrame(centralWidget()), QStringLiteral("Picture9"));
    m_content->setGeometry(0, kToolbarHeight, kContentWidth, kContentHeight);
    m_recordPanel = named(new QFrame(m_content), QStringLiteral("Picture7"));
    m_recordPanel->setGeometry(2, 2, kRecordPanelWidth, kRecordPanelHeight);
    m_emblem = named(new QLabel(m_recordPanel), QStringLiteral("Picture1"));
    m_emblem->setGeometry(16, 8, 72, 33);
    m_emblem->setAlignment(Qt::AlignCenter);

    m_recordFrame = named(new QGroupBox(m_recordPanel), QStringLiteral("Frame2"));
    m_recordFrame->setGeometry(8, 148, 783, 434);
    m_record = new RecordView(RecordView::Kind::Main, m_recordFrame);
    m_record->move(0, 0);

    m_alphabet = new AlphabetFrame(m_recordPanel);
    m_alphabet->move(491, 2);

    buildNameBox(m_recordPanel);

    m_navigationBar =
        named(new NavigationBar(QSize(30, 28), 31, QSize(22, 22), m_recordPanel), QStringLiteral("Picture16"));
    m_navigationBar->setGeometry(104, 58, 192, 34);
    m_navigationBar->hide();
    m_goTo = new GoToBox(m_recordPanel);
    m_goTo->move(302, 58);
    m_goTo->hide();
    // Suggestions lie over everything below the name box.
    m_suggestions->raise();

    m_panelModel = new ResultPanelModel(m_services.engine, m_navigation, m_services.settings,
                                        m_services.folder.picturesFolder(), this);
    // A child of the central widget, not of m_content, so it does not move along with the content:
    // applyResizeRules has to place both. Created after m_content, it lies above it.
    m_panel = new ResultPanel(*m_panelModel, centralWidget());
    m_panel->move(3, kToolbarHeight + 2);

    // The panels the record, the alphabet and the name box lie on take the
    // background colour, the name box's caption the text colour.
    for (QWidget* w : std::initializer_list<QWidget*>{centralWidget(), m_content, m_recordPanel, m_emblem,
                                                      m_recordFrame, m_navigationBar})
        WindowColours::setRole(w, ColourRole::Background);
    WindowColours::setRole(m_nameCaption, ColourRole::Caption);
}

void MainWindow::buildNameBox(QWidget* parent)
{
    m_nameCaption =
        named(new QLabel(QStringLiteral("Hledat v databázi podle jména "), parent), indexedName("Label1", 10));
    m_nameCaption->move(104, 6);
    m_nameCaption->adjustSize();

    m_nameBox = named(new QLineEdit(parent), QStringLiteral("Text1"));
    m_nameBox->setGeometry(104, 22, 252, 24);
    m_nameBox->setFont(arialFont(13, true));
    m_nameBox->setToolTip(QStringLiteral("Zde napište příjmení a jméno osoby, kterou hledáte"));
    setBaseColor(m_nameBox, kLightGrey);

    m_search = named(new QPushButton(QStringLiteral("Hledej"), parent), QStringLiteral("ComOk"));
    m_search->setGeometry(362, 21, 80, 26);
    m_search->setToolTip(QStringLiteral("Start hledání v databázi"));
    m_search->setEnabled(false);

    m_escape = named(new QPushButton(QStringLiteral("ESC"), parent), QStringLiteral("CommESC"));
    // It has to exist although nobody sees it, because the Esc shortcut works by clicking it.
    // Without a focus policy it also stays out of the Tab order.
    m_escape->setGeometry(-200, -200, 40, 20); // outside the visible area
    m_escape->setFocusPolicy(Qt::NoFocus);

    m_suggestions = named(new QListWidget(parent), QStringLiteral("List2"));
    m_suggestions->setGeometry(104, 46, 252, 100);
    m_suggestions->setFont(arialFont(12));
    m_suggestions->hide();
}

void MainWindow::buildMenus()
{
    const CommandRegistry& registry = *m_registry;
    // The rows must come parents first, since a row finds its menu among those already inserted in
    // m_menus. An empty menu name is meant for top-level menus, which go to the menu bar;
    // separators and items need an existing parent.
    for (const MenuRow& row : registry.menuRows()) {
        QMenu* parent = row.menu.isEmpty() ? nullptr : m_menus.value(row.menu);
        const QString& name = row.name;
        QAction* act = nullptr;
        switch (row.kind) {
        case MenuRow::Kind::Menu: {
            QMenu* m = parent ? parent->addMenu(row.caption) : menuBar()->addMenu(row.caption);
            m->setObjectName(name);
            m_menus.insert(name, m);
            act = m->menuAction();
            // These commands run each time the menu is about to drop down, so they can set its
            // items by the state of that moment. They are read here once and must be registered by
            // then.
            for (const Command& opening : registry.menuOpening(name))
                connect(m, &QMenu::aboutToShow, m_registry, opening);
            break;
        }
        case MenuRow::Kind::Separator: act = parent->addSeparator(); break;
        case MenuRow::Kind::Item:
            act = parent->addAction(row.caption);
            if (row.key)
                act->setShortcut(QKeySequence(row.key));
            if (row.handler)
                connect(act, &QAction::triggered, m_registry, row.handler);
            break;
        }
        // Shared by the three kinds of row, so a menu's own action and a separator can also be
        // found by name, shown, hidden or disabled later.
        act->setObjectName(name);
        act->setVisible(row.visible);
        act->setEnabled(row.enabled);
        m_actions.insert(name, act);
    }
}

void MainWindow::connectSession()
{
    // Whether saving or backing up is possible changes outside this window, so the states are
    // computed again on the session's signal.
    connect(&m_session, &DatabaseSession::canSaveChanged, this, &MainWindow::updateCommandStates);
    connect(&m_session, &DatabaseSession::canBackUpChanged, this, &MainWindow::updateCommandStates);
    connect(&m_services.progress, &Progress::started, this, [this](int maximum) {
        // A maximum of 0 becomes 1, because QProgressBar takes the range 0 to 0 as a sign to show
        // an endless busy bar.
        m_progressBar->setRange(0, qMax(1, maximum));
        m_progressBar->setValue(0);
        m_progress->show();
        // repaint draws at once, without waiting for the event loop, which may not run while the
        // work is going on.
        m_progress->repaint();
    });
    connect(&m_services.progress, &Progress::moved, this, [this](int value) {
        // QProgressBar ignores a value above its maximum. Cut to it, a step of 120 out of 100
        // shows a full bar instead of leaving the old value standing.
        m_progressBar->setValue(qMin(value, m_progressBar->maximum()));
        m_progressBar->repaint();
    });
    connect(&m_services.progress, &Progress::finished, this, [this] { m_progress->hide(); });

    connect(&m_services.table, &PersonTable::changed, this, &MainWindow::showCounts);
    connect(&m_services.recent, &RecentPersons::changed, this, &MainWindow::showRecentPersons);
    connect(&m_session, &DatabaseSession::switching, this, [this] {
        emptyRecordView();
        // Qt keeps override pointers on a stack, so this one stays until the switched signal takes
        // it off. The two signals have to come in pairs.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The emblem and the captions ask the session for its active database at this moment,
        // before the switched signal arrives.
        showEmblem();
        setDatabaseCaptions();
    });
    connect(&m_session, &DatabaseSession::switched, this, [this] {
        // emptyRecordView already did this when the switch began; here it is done again for the
        // newly active database, together with its own list of recent persons.
        m_navigation.clearDisplay();
        m_nameBox->clear();
        showRecentPersons();
        QApplication::restoreOverrideCursor();
    });
    connect(m_finding, &Finding::resultPanelOpened, this, &MainWindow::resultPanelOpened);
}

// ---------------------------------------------------------------- lookups

QAction* MainWindow::action(const QString& objectName) const
{
    // An unknown name gives null. Callers that use the result directly must pass the name of a
    // registered menu row.
    return m_actions.value(objectName, nullptr);
}

QMenu* MainWindow::menu(const QString& objectName) const
{
    return m_menus.value(objectName, nullptr);
}

QAction* MainWindow::toolbarAction(const QString& key) const
{
    // Only the key asked for is turned to lower case, not the stored one, so toolbar rows must be
    // registered with lower-case keys. "Lupa" then finds "lupa".
    return m_toolbarActions.value(key.toLower(), nullptr);
}

const CommandRegistry& MainWindow::commandRegistry() const
{
    return *m_registry;
}

void MainWindow::pressToolbarButton(const QString& key)
{
    // An unknown key and a disabled button both do nothing, as a press on the real toolbar would.
    if (QAction* act = toolbarAction(key); act && act->isEnabled())
        act->trigger();
}

void MainWindow::runModal(QDialog& dialog)
{
    m_services.runner.runModal(dialog);
}

// ---------------------------------------------------------------- start, size, activation

void MainWindow::applyLoadState()
{
    // Changes just the maximised and minimised bits and leaves the other state flags as they are.
    if (m_services.settings.startMaximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    else
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    const QScreen* s = screen();
    const QSize sz = s ? s->availableSize() : QSize(kContentWidth, kContentHeight);
    // A first place worked out from the screen, before the window has its final size. On 1920 by
    // 1040 it is x = (1920 - 799) / 2 = 560 and y = (1040 - 592) / 2 - 13 = 211. The next resize
    // places the content again by the client area.
    m_content->move(qMax(0, (sz.width() - kRecordPanelWidth) / 2),
                    qMax(kToolbarHeight, (sz.height() - kContentHeight) / 2 - kCentreLift));
}

void MainWindow::loadStartDatabase()
{
    // Loading comes first, because the emblem, the captions and the recent persons below depend on
    // which database is active afterwards.
    m_session.loadStart(m_services.settings.startWithCzechDatabase() ? PersonDatabase::csr : PersonDatabase::svet);
    showCounts(); // also when nothing could be loaded
    showEmblem();
    setDatabaseCaptions();
    showRecentPersons();
}

void MainWindow::applyResizeRules()
{
    const Qt::WindowStates ws = windowState();
    if (ws & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) {
        // Centred on the screen, never under the toolbar.
        const QSize client = centralWidget()->size();
        // For a client area of 1920 by 1040: x = 1121 / 2 = 560 and y = 453 / 2 - 13 = 213, with
        // the result panel at 563, 216. In a small area the lower bounds 0 and 28 hold instead.
        const int x = qMax(0, (client.width() - kRecordPanelWidth) / 2);
        const int y = qMax(kToolbarHeight, (client.height() - kRecordPanelHeight) / 2 - kCentreLift);
        m_content->move(x, y);
        m_panel->move(x + 3, y + 3);
        m_notNormal = true;
    } else {
        // In the normal state the content stays at the left edge under the toolbar, and the window
        // itself is centred on the screen instead.
        m_content->move(0, kToolbarHeight);
        m_panel->move(3, kToolbarHeight + 2);
        if (const QScreen* s = screen()) {
            // The frame includes the title bar and borders. A frame of 819 by 680 on an available
            // 1920 by 1040 moves to 550, 180 from the corner of that area; a frame larger than the
            // area starts at its corner, so the title bar stays reachable.
            const QRect avail = s->availableGeometry();
            const QRect frame = frameGeometry();
            move(avail.x() + qMax(0, (avail.width() - frame.width()) / 2),
                 avail.y() + qMax(0, (avail.height() - frame.height()) / 2));
        }
        m_notNormal = false;
    }
    // The toolbar spans a wider window but never shrinks below the design width, where the
    // database buttons stand.
    m_toolbar->resize(qMax(kContentWidth, centralWidget()->width()), kToolbarHeight);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    applyResizeRules();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // The rules depend on the state as well as on the size, so they are applied again here, not
    // just in resizeEvent.
    if (event->type() == QEvent::WindowStateChange)
        applyResizeRules();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        onActivated();
    // The event still goes on to the base class, which does its own work on activation.
    return QMainWindow::event(event);
}

void MainWindow::onActivated()
{
    // The splash window goes at the first activation. The pointer is cleared, so later activations
    // skip this.
    if (m_splash) {
        m_splash->close();
        m_splash->deleteLater();
        m_splash = nullptr;
    }
    // m_activated is still false only on the first pass, so coming back from another window
    // neither opens the anniversaries again nor moves the focus.
    if (m_services.settings.anniversariesAtStart && !m_activated)
        m_timer->start();
    // Ready for typing at once, unless the anniversaries open first (the
    // name box takes the focus when they close).
    if (!m_activated && !m_services.settings.anniversariesAtStart)
        focusNameBox();
    m_activated = true;
    restoreNormalPointer();
    // Done on each activation, so a pair chosen while another window was in front shows on return.
    applySexIconPair();
}

void MainWindow::focusNameBox()
{
    if (m_panel->isOpen())
        return;
    // enterNameBox is called directly only when the box neither had the focus before nor got it
    // now. Calling it in the other cases would enter the box a second time.
    const bool had = m_nameBox->hasFocus();
    m_nameBox->setFocus(Qt::OtherFocusReason);
    // An inactive window takes the focus only when it is activated again,
    // as a return that leaves the box as it was: the box is entered now.
    if (!had && !m_nameBox->hasFocus())
        m_finding->enterNameBox();
}

void MainWindow::setKeyboardOrder()
{
    // Enter presses the focused button; Esc stays the window's own key.
    installWindowKeys(this, {.escapeCloses = false});
    // Tab goes in reading order: the toolbar with the two databases, the
    // name box and "Hledej", the letters row by row, the navigation, the
    // go-to box and the person's text.
    QList<QWidget*> order;
    // Children come back in the order they were created, which here is left to right. The
    // direct-children option leaves out buttons nested in the inner frames.
    for (QToolButton* b : m_toolbar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        order << b;
    order << m_czechButton << m_worldButton << m_nameBox << m_search;
    for (QToolButton* letter : m_alphabet->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        order << letter;
    for (QToolButton* b : m_navigationBar->findChildren<QToolButton*>())
        order << b;
    for (QWidget* w : m_goTo->findChildren<QWidget*>())
        if (w->focusPolicy() & Qt::TabFocus)
            order << w;
    order << m_record->textArea() << m_record->linkingList();
    // Qt takes the order in pairs: for A, B, C the calls are A to B, then B to C. The pairs must
    // run from front to back, as each call relies on the place the one before it gave.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The go-to box's "&OK" goes before the menu "&Obrázky" on Alt+O.
    if (auto* goToOk = m_goTo->findChild<QPushButton*>(QStringLiteral("CommOKporadi")))
        preferAccessKey(goToOk, {menuBar()});
    // In the result panel " &Vybrat vše" goes before the menu "&Vyhledat".
    if (auto* all = m_panel->findChild<QPushButton*>(QStringLiteral("ComVse")))
        preferAccessKey(all, {menuBar()});
}

// ---------------------------------------------------------------- database

void MainWindow::showEmblem()
{
    m_emblem->setPixmap(m_services.session.active() == PersonDatabase::csr ? m_czechEmblem : m_worldEmblem);
}

void MainWindow::showCounts()
{
    m_alphabet->setTotals(m_services.table.count(), m_services.table.photoCount());
}

void MainWindow::setDatabaseCaptions()
{
    const bool csr = m_services.session.active() == PersonDatabase::csr;
    // The captions change with the active database, and so do the commands that switch it; both
    // are refreshed together.
    updateCommandStates();
    setWindowTitle(csr ? QStringLiteral("Almanor v Česku a Slovensku") : QStringLiteral("Almanor ve světe"));
    update();
}

void MainWindow::switchToCzech()
{
    m_session.switchTo(PersonDatabase::csr);
}

void MainWindow::switchToWorld()
{
    m_session.switchTo(PersonDatabase::svet);
}

void MainWindow::restoreFromBackup()
{
    // The view is emptied before the restore, so it does not go on showing a person of the data
    // being replaced. The counters are cleared once more afterwards.
    emptyRecordView();
    m_session.restoreBackup();
    m_navigation.clearDisplay();
}

void MainWindow::showRecentPersons()
{
    // Both databases share one list: places 0 to 9 for the Czech one, 10 to 19 for the other.
    // Entry n = 3 reads place 2 or place 12. value() gives an empty name past the end, so a short
    // list needs no check.
    const int first = m_services.session.active() == PersonDatabase::csr ? 0 : 10;
    for (int n = 1; n <= 10; ++n) {
        const QString name = m_services.recent.entries().value(first + n - 1);
        QAction* entry = action(indexedName("miHledej", n));
        // An "&" of a name is shown as it is, never taken for an access key.
        QString caption = recentMenuCaption(n, name);
        caption.replace(u'&', QStringLiteral("&&"));
        entry->setText(caption);
        entry->setVisible(recentEntryShown(name));
    }
    // The separator above the entries stands with the first of them.
    action(QStringLiteral("mi_sepHledej"))->setVisible(action(indexedName("miHledej", 1))->isVisible());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The busy pointer around the save when the answer is Yes.
    if (!m_session.settleBeforeClose(&WindowRunner::busyPointer)) { // Cancel, or the save failed (the user was told)
        // An ignored close event keeps the window open. Returning here also means no settings are
        // written and programEnds is not emitted.
        event->ignore();
        return;
    }
    // Start (the active database) and StartPanel.
    Settings& settings = m_services.settings;
    settings.lastDatabaseCzech = m_session.active() == PersonDatabase::csr;
    // m_notNormal is what applyResizeRules decided last; the next start reads it back in
    // applyLoadState.
    settings.startMaximized = m_notNormal;
    settings.save(m_services.settingsStore, QStringLiteral("Start"));
    settings.save(m_services.settingsStore, QStringLiteral("StartPanel"));
    // Written out before the event is accepted and programEnds is emitted, so the settings do not
    // depend on what happens after that.
    m_services.settingsStore.sync();
    event->accept();
    Q_EMIT programEnds();
}

void MainWindow::resultPanelOpened(bool open)
{
    // While the panel is open, the five menus and the toolbar are disabled.
    for (const char* name : {"menu_soubor", "menu_vyhledat", "menu_obrazky", "menu_napoveda", "menu_osobnosti"}) {
        if (QMenu* m = menu(QString::fromLatin1(name))) {
            m->menuAction()->setEnabled(!open);
            m->setEnabled(!open);
        }
    }
    // Disabling the frame disables the buttons on it, the two database buttons included. When it
    // is enabled again, Qt leaves those disabled that were disabled on their own account, so the
    // states need not be computed anew.
    m_toolbar->setEnabled(!open);
}

// ---------------------------------------------------------------- record view

void MainWindow::enableRecordCommands()
{
    // Also ends the waiting of the Edit button. showStoredPerson therefore has to set m_editWaits
    // after calling this, not before.
    m_recordCommands = true;
    m_editWaits = false;
    updateCommandStates();
}

void MainWindow::updateCommandStates()
{
    // Neither helper tests for null: each name used below must belong to a registered menu row or
    // toolbar button.
    const auto item = [this](const char* name, bool on) { action(QString::fromLatin1(name))->setEnabled(on); };
    const auto button = [this](const char* key, bool on) { toolbarAction(QString::fromLatin1(key))->setEnabled(on); };
    // The record: Edit and Delete while the view shows a person; the
    // button Edit waits for the next one after a new person is stored.
    item("mi_edit", m_recordCommands);
    item("mi_vymazat", m_recordCommands);
    // The one case where item and button differ: after a new person is stored, the menu item is on
    // and the button off. They must be separate actions, or this call would override the one for
    // the item.
    button("edit", m_recordCommands && !m_editWaits);
    // The database: its save, its backup, the other database.
    item("mi_ulozit", m_session.canSave());
    button("uloz", m_session.canSave());
    item("mi_zaloha", m_session.canBackUp());
    // Exactly one of the two databases can be switched to: while the Czech one is active, its own
    // item and button are off and the other pair is on.
    const bool csr = m_session.active() == PersonDatabase::csr;
    item("mi_cesko", !csr);
    m_czechButton->setEnabled(!csr);
    item("mi_svet", csr);
    m_worldButton->setEnabled(csr);
    // The magnifier and the transfer box need a person shown, Back a link
    // followed.
    const bool shown = !m_navigation.shownName().isEmpty();
    button("lupa", shown);
    item("miTrezor", shown); // and its button "taska"
    item("mi_tisk", shown);
    item("mi_pdf", shown);
    button("zpet", m_navigation.canGoBack());
    update();
}

void MainWindow::clearView()
{
    // This clears what is shown but leaves m_recordCommands, the record's fields and the photo
    // alone; emptyRecordView adds those.
    m_navigation.clearDisplay(); // the counters, the bar and the go-to box
    m_navigation.forgetShown();
    m_record->clearPerson();
    m_nameBox->clear();
}

void MainWindow::emptyRecordView()
{
    m_record->hidePhoto();
    clearView();
    m_record->clearFields();
    // Set before updateCommandStates runs, which then turns Edit and Delete off.
    m_recordCommands = false;
    updateCommandStates();
    m_progress->hide();
    m_record->showSexIcon(SexIcon::None);
    restoreNormalPointer();
}

void MainWindow::showSexIcon(const QString& sex)
{
    m_record->showSexIcon(sexIconFor(sex, m_services.settings.showSexIcon));
}

void MainWindow::applySexIconPair()
{
    // A setting outside the range takes the nearest pair: 0 gives pair 1 and 9 gives pair 6.
    const int k = qBound(1, m_services.settings.sexIconPair, 6);
    m_record->setSexIcons(m_maleIcons[k], m_femaleIcons[k]);
}

const QPixmap& MainWindow::sexIconPixmap(int pair, bool male) const
{
    const int k = qBound(1, pair, 6);
    return male ? m_maleIcons[k] : m_femaleIcons[k];
}

void MainWindow::renderPerson(int index)
{
    // The old person's links, suggestions, typed name and photo go before the index is tested, so
    // an index out of range still leaves these cleared. Edit and Delete are not touched here;
    // enableRecordCommands does that.
    m_record->forgetLinks();
    m_suggestions->hide();
    m_nameBox->clear();
    setBaseColor(m_nameBox, kLightGrey);
    m_record->focusName();
    m_record->hidePhoto();
    if (index < 0 || index > m_services.table.count())
        return;
    const PersonRecord& p = m_services.table.at(index);

    m_record->showPerson(p);
    showLinkingPersons(index);
    // The words "Hledat všude" found, marked in the text.
    const Navigation::TextMarks marks = m_services.navigation.marksFor(index);
    // The marks are start and length in the text as displayed, so they can be worked out only
    // after showPerson has put that text in place. Without search words the text stays unmarked.
    if (!marks.terms.isEmpty()) {
        QList<QPair<int, int>> stretches;
        for (const TextMark& m : FullTextSearch::marksIn(m_record->markup().displayed, marks.terms, marks.loose))
            stretches << qMakePair(m.start, m.length);
        m_record->markDisplayed(stretches);
    }
    showSexIcon(p.Sex);
    m_record->showPhotoOf(p, m_services.folder.picturesFolder());
    // Last, because the magnifier copies the text from this view, which has to show the new person
    // by then.
    if (m_magnifier)
        refreshMagnifier(index);
}

void MainWindow::showLinkingPersons(int pos)
{
    // The links lead where a click's search would find: over the whole
    // table while it has unsaved changes.
    const SearchScope scope = m_services.session.unsaved() ? SearchScope::WholeTable : SearchScope::LetterStretch;
    // Table positions are kept beside the names, so a choice in the list leads to the right person
    // even when two names are the same.
    QList<RecordView::LinkingPerson> persons;
    for (int holder : m_services.links.find({LinksRequest::Kind::ToPerson, pos, scope}).holders())
        persons.append({holder, trimBlanks(m_services.table.at(holder).Name)});
    m_record->showLinkingPersons(persons);
}

void MainWindow::showStoredPerson(int pos, bool asNew)
{
    const PersonRecord& p = m_services.table.at(pos);
    if (asNew) {
        // The order counts: enableRecordCommands resets m_editWaits, so the flag is set after it
        // and the states computed again. clearView must come before showPerson, or it would wipe
        // the person just stored.
        enableRecordCommands();
        // Back when the window next shows a person.
        m_editWaits = true;
        updateCommandStates();
        clearView();
    }
    m_record->showPerson(p);
    showLinkingPersons(pos);
    showSexIcon(p.Sex);
    m_record->showPhotoOf(p, m_services.folder.picturesFolder());
}

bool MainWindow::photoShown() const
{
    // Callers copy the photo when this is true, so a photo area that is shown but holds no image
    // counts as no photo.
    return m_record->photoShown() && !m_record->shownPhoto().isNull();
}

const QPixmap& MainWindow::databaseEmblem() const
{
    return m_services.session.active() == PersonDatabase::csr ? m_czechEmblem : m_worldEmblem;
}

// ---------------------------------------------------------------- magnifier

void MainWindow::openMagnifier()
{
    MagnifierWindow window(this);
    // Points to a window on the stack, so it is valid only until runModal returns. While it is
    // set, renderPerson refreshes the magnifier along with the main view.
    m_magnifier = &window;

    // The main view copied as it stands.
    RecordView& view = window.record();
    // Taken from the main view's widgets and not from the table, so the magnifier opens with the
    // fields and the text exactly as they are displayed.
    for (int i = 0; i < 5; ++i)
        view.setField(i, m_record->field(i));
    view.showPlainText(m_record->displayedText());
    if (photoShown())
        view.showPhoto(m_record->shownPhoto());
    // The buttons enabled in the main window are enabled in the magnifier.
    window.navigation().setButtons(m_navigation.buttons());
    // Capturing the window by reference is sound because the sender is its own navigation bar: the
    // connection ends when the window is destroyed.
    connect(&window.navigation(), &NavigationBar::pressed, m_finding,
            [this, &window](NavButton b) { m_finding->navigateMagnifier(window.navigation(), b); });

    centreOverParent(&window);
    runModal(window);

    // Cleared before the window leaves scope; otherwise the next renderPerson would write into a
    // destroyed window.
    m_magnifier = nullptr;
}

void MainWindow::refreshMagnifier(int index)
{
    if (!m_magnifier || index < 0 || index > m_services.table.count())
        return;
    const PersonRecord& p = m_services.table.at(index);
    RecordView& view = m_magnifier->record();
    view.fill(p, {.prefix = QStringLiteral(" "), .formattedText = false});
    // The text comes from the main view while the fields and the photo come from the record. The
    // main view must therefore already show this same person, as it does when renderPerson makes
    // the call.
    view.showPlainText(m_record->displayedText());
    view.showPhotoOf(p, m_services.folder.picturesFolder());
}
