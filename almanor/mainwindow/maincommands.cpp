/*
 * Carries out the commands of the menus and the toolbar; the methods share one signature, so some
 * ignore their argument. A typical command builds a window, runs it through ShowModal() and, if a
 * person was chosen in it, has the navigation show that person. Slow preparation runs under a
 * BusyPointer in an inner block that ends before the window appears. m_scanBusy is the exception:
 * it outlives a block, because callbacks start and end it. The handlers for opening menus refresh
 * which items are enabled.
 */
#include "mainwindow/maincommands.h"

#include <QAction>
#include <QApplication>
#include <QDialog>

#include "common/desktopurlopener.h"
#include "common/dialogs.h"
#include "common/textutil.h"
#include "common/urlopener.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "database/databasesession.h"
#include "database/newsimport.h"
#include "database/oldversion.h"
#include "database/progress.h"
#include "editing/editorwindow.h"
#include "editing/persondeletion.h"
#include "editing/replacewindow.h"
#include "editing/transferbox.h"
#include "help/helplauncher.h"
#include "lists/referencelists.h"
#include "mainwindow/almanorapp.h"
#include "mainwindow/finding.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/recordview.h"
#include "news/newsmergedialog.h"
#include "news/newssummarywindow.h"
#include "overview/statisticswindow.h"
#include "overview/timelinewindow.h"
#include "photos/mosaicwindow.h"
#include "photos/photolistwindow.h"
#include "search/anniversarieswindow.h"
#include "search/calendar.h"
#include "search/jubileeswindow.h"
#include "search/navigation.h"
#include "search/samedaywindow.h"
#include "search/searchcommands.h"
#include "search/searchengine.h"
#include "settings/aboutwindow.h"
#include "settings/almanorhelp.h"
#include "settings/databaseinfowindow.h"
#include "settings/settingswindow.h"
#include "settings/weblinks.h"

// The help launcher is built from *m_opener, and m_opener from m_desktop, so the members must be
// declared in that order.
MainCommands::MainCommands(MainWindow& window, Finding& finding)
    : QObject(&window)
    , m_window(window)
    , m_finding(finding)
    , m_app(window.app())
    , m_session(window.app().session())
    , m_engine(window.app().engine())
    , m_navigation(window.app().navigation())
    , m_desktop(std::make_unique<DesktopUrlOpener>())
    , m_opener(m_desktop.get())
    , m_help(new HelpLauncher(almanorHelpBook(), window.app().dialogs(), *m_opener, this))
{
    setObjectName(QStringLiteral("MainCommands"));
    // The hourglass of a filter covers its scan, not the message that follows.
    connect(&m_app.progress(), &Progress::finished, this, [this] { m_scanBusy.reset(); });
    m_help->installF1();
}

MainCommands::~MainCommands() = default;

// The opener is not owned here and must outlive its use. The help launcher was given its own at
// construction, so both have to be switched together.
void MainCommands::setUrlOpener(UrlOpener& opener)
{
    m_opener = &opener;
    m_help->setUrlOpener(opener);
}

void MainCommands::fileMenuOpens(int)
{
    // Asked each time the menu opens, since these files can come and go while the program runs.
    m_window.action(QStringLiteral("mi_obnova"))->setEnabled(m_session.backupExists());
    m_window.action(QStringLiteral("mi_novinky"))->setEnabled(m_session.newsFileExists());
}

void MainCommands::newRecord(int)
{
    openEditor(EditorMode::New);
}

void MainCommands::editRecord(int)
{
    if (!m_app.table().contains(m_navigation.current()))
        return; // no person shown
    openEditor(EditorMode::Edit);
}

void MainCommands::deleteRecord(int)
{
    // The hooks let the deletion update the window without knowing it; an empty image takes the
    // photo off the record view.
    PersonDeletion::Hooks hooks;
    hooks.hidePhoto = [this] {
        m_window.recordView().showPhotoImage(QImage(), QString(), m_app.folder().picturesFolder());
    };
    hooks.cisty = [this] { m_window.Cisty(); };
    hooks.busyPointer = &WindowRunner::busyPointer;
    PersonDeletion(m_app.editing(), hooks).ask();
}

void MainCommands::transferBox(int)
{
    UlozDoTrezoru(m_app.table(), m_navigation, m_app.dialogs());
}

void MainCommands::openEditor(EditorMode mode)
{
    // The editor gets the photo only while one is shown, and a null image otherwise.
    const EditorOpening opening{m_window.photoShown() ? m_window.recordView().shownPhoto() : QImage(),
                                m_window.databaseEmblem()};
    EditorWindow editor(m_app.editing(), m_app.runner(), mode, opening, &m_window);
    // Connected before the modal run, so a person stored while the editor is still open reaches
    // the main window at once.
    connect(&editor.editor(), &RecordEditor::personStored, &m_window, &MainWindow::showStoredPerson);
    m_window.ShowModal(editor);
}

void MainCommands::conversionMenuOpens(int)
{
    m_window.action(QStringLiteral("mi_prevod"))->setEnabled(m_session.oldVersionExists());
}

void MainCommands::save(int busyPointer)
{
    // The argument of the row decides whether the hourglass shows during the save; the save itself
    // is the same.
    if (busyPointer) {
        BusyPointer busy;
        m_session.save();
    } else {
        m_session.save();
    }
}

void MainCommands::saveBackup(int)
{
    BusyPointer busy;
    m_session.saveBackup();
}

void MainCommands::restoreBackup(int)
{
    m_window.restoreFromBackup();
}

void MainCommands::switchDatabase(int world)
{
    // Nonzero chooses the world database through Word(), 0 the other one through Cesko().
    if (world)
        m_window.Word();
    else
        m_window.Cesko();
}

void MainCommands::importNews(int)
{
    // The normal arrow over the windows the import shows, the busy pointer
    // around the rest.
    const auto modal = [this](QDialog& dialog) {
        // Override cursors form a stack: the arrow is laid over whatever pointer is set, and
        // restoring brings that one back.
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        m_window.ShowModal(dialog);
        QApplication::restoreOverrideCursor();
    };
    NewsImportWindows windows;
    windows.summary = [this, modal](const NewsSummary& summary) {
        NewsSummaryWindow window(summary, &m_window);
        modal(window);
        // A cancelled summary returns false to the import.
        return !window.cancelled();
    };
    windows.merge = [this, modal](MergeState& merge, const NewsRecord& news) {
        // The dialog returns nothing here; it works on the merge state it is given by reference.
        NewsMergeDialog dialog(m_app.table(), merge, news, &m_window);
        modal(dialog);
    };
    windows.busyPointer = &WindowRunner::busyPointer;
    ImportNews(m_app.news(), windows);
}

void MainCommands::convertOldData(int)
{
    ConvertOlderVersions(m_session, m_app.folder(), m_app.dialogs());
}

void MainCommands::searchMenuOpens(int)
{
    m_window.action(QStringLiteral("miCasovaOsa"))->setEnabled(m_navigation.resultCount() >= 1);
}

void MainCommands::timeline(int)
{
    // The menu item is refreshed only when its menu opens, so the count is checked again before a
    // window is built for no one.
    if (m_navigation.resultCount() < 1) {
        m_app.dialogs().message(QStringLiteral("Časová osa ukazuje osoby nalezené posledním hledáním. Nejprve "
                                               "některé osoby vyhledejte."),
                                MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // Declared outside the block so that the window outlives the busy pointer, which ends before
    // the window is shown.
    std::unique_ptr<TimelineWindow> window;
    {
        BusyPointer busy;
        window = std::make_unique<TimelineWindow>(m_app.table(), m_navigation, &m_window);
    }
    centreOverParent(window.get());
    m_window.ShowModal(*window);
}

void MainCommands::recentPerson(int entry)
{
    // The old query is dropped before the recent name is searched, trimmed and in upper case.
    m_navigation.setQuery(QString());
    const QString name = m_app.recent().entry(entry);
    searchName(m_engine, m_navigation, trimBlanks(name).toUpper());
}

void MainCommands::search(int mode)
{
    SearchCommands::Hooks hooks;
    // Resetting an empty m_scanBusy does nothing, so both this hook and Progress::finished may end
    // the hourglass, in either order.
    hooks.busyPointer = [this](bool on) {
        if (on)
            m_scanBusy.emplace();
        else
            m_scanBusy.reset();
    };
    hooks.closeResultPanel = [this] { m_finding.UkazNabidku(0); };
    // The argument is cast unchecked, so the rows that use this handler must carry values of
    // SearchMode.
    SearchCommands(m_engine, m_navigation, m_session, m_app.dialogs(), hooks).run(static_cast<SearchMode>(mode));
}

void MainCommands::sameDay(int)
{
    QList<int> found;
    {
        // The busy pointer covers the scan alone; found is declared outside so that the window can
        // use it.
        BusyPointer busy;
        found = sameDayPositions(m_app.table(), m_app.progress());
    }
    SameDayWindow window(m_app.table(), m_navigation, m_app.progress(), found, &m_window);
    window.setWindowTitle(QStringLiteral("Shodné datum narození a úmrtí"));
    centreOverParent(&window);
    m_window.ShowModal(window);
    // Set before both outcomes below, as the empty search needs the mode as much as the shown
    // person does.
    m_navigation.setMode(SearchMode::NameBeginning);
    // The person chosen is shown by its position; without a choice the
    // search only empties the query.
    if (const int chosen = window.chosenPosition())
        m_navigation.showPerson(chosen);
    else
        runSearch(m_engine, m_navigation);
}

void MainCommands::findAndReplace(int)
{
    ReplaceWindow window(m_app.editing(), &m_window);
    centreOverParent(&window);
    m_window.ShowModal(window);
}

void MainCommands::anniversaries(int)
{
    // The choice is copied out of the block, so the window is gone before the main window shows
    // the person.
    int chosen = 0;
    {
        AnniversariesWindow window(m_engine, m_navigation, m_app.settings(), m_app.settingsStore(), m_app.dialogs(),
                                   &m_window);
        centreOverParent(&window);
        m_window.ShowModal(window);
        chosen = window.chosenPosition();
    }
    // The person chosen is shown by its position, never a namesake.
    if (chosen)
        m_navigation.showPerson(chosen);
}

void MainCommands::jubilees(int)
{
    JubileesWindow window(m_app.table(), m_app.jubilees(), m_engine, &m_window);
    centreOverParent(&window);
    m_window.ShowModal(window);
}

void MainCommands::tipOfDay(int)
{
    // A position of 0 means there is no person to show, and the main window stays as it is.
    if (const int pos = TipDnesniDen(m_engine, m_navigation, m_app.dialogs(), dayMonthQuery(m_engine.today())))
        m_navigation.showPerson(pos);
}

void MainCommands::photoList(int)
{
    std::unique_ptr<PhotoListWindow> window;
    {
        // Building and centring the window both happen under the busy pointer, the modal run does
        // not.
        BusyPointer busy; // while the folder is read
        window = std::make_unique<PhotoListWindow>(m_app.folder(), m_app.thumbnails(), &m_window);
        centreOverParent(window.get());
    }
    m_window.ShowModal(*window);
}

void MainCommands::photoMosaic(int)
{
    std::unique_ptr<MosaicWindow> window;
    {
        BusyPointer busy;
        window = std::make_unique<MosaicWindow>(m_app.table(), m_app.folder(), m_app.mosaic(), m_app.thumbnails(),
                                                m_navigation, m_app.dialogs(), &m_window);
        // The mosaic opens maximized if the main window is; centring would make no sense then, so
        // it is done only otherwise.
        if (m_window.isMaximized())
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
        else
            centreOverParent(window.get());
    }
    m_window.ShowModal(*window);
    // Read before reset() destroys the window.
    const int chosen = window->chosenPosition();
    window.reset();
    // The query decides whether to go on: an empty one ends the command here, one of blanks only
    // gets the message below.
    if (m_navigation.query().isEmpty())
        return;
    // HledejPodleObrazku: the person of the tile, by its position (never a
    // namesake found by the name), then the menus and the toolbar again.
    m_navigation.setMode(SearchMode::NameBeginning);
    m_navigation.setPosition(1);
    if (trimBlanks(m_navigation.query()).isEmpty()) {
        m_app.dialogs().message(SearchMessages::NothingEntered, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    m_navigation.showPerson(chosen);
    m_finding.UkazNabidku(0);
}

void MainCommands::settingsWindow(int)
{
    {
        // The block destroys the settings window before the new settings are applied to the main
        // window.
        SettingsWindow window(
            m_app.settings(), m_app.settingsStore(), m_app.dialogs(),
            [this](int pair, bool male) { return m_window.sexIconPixmap(pair, male); }, &m_window);
        m_window.ShowModal(window);
    }
    // A change of the colours, of "Sex" or of "Ikony" shows at once; a
    // loose search just turned on gets its folded fields ready.
    if (m_app.settings().VolneHledani)
        m_engine.prepareLooseSearch();
    // Applied after every run, whether or not anything was changed, since the window's result is
    // not asked for.
    WindowColours::setScheme(m_app.settings().colourScheme());
    m_window.applySexIconPair();
    // The sex icon is redrawn only when a name is shown and the position does not exceed the
    // table.
    if (!trimBlanks(m_navigation.shownName()).isEmpty() && m_navigation.current() >= 0
        && m_navigation.current() <= m_app.table().count())
        m_window.ShowSexIcon(m_app.table().at(m_navigation.current()).Sex);
}

void MainCommands::quit(int)
{
    m_window.close();
}

void MainCommands::magnifier(int)
{
    m_window.Ukaz_Lupu();
}

void MainCommands::back(int)
{
    m_finding.ZpatecniChod();
}

void MainCommands::referenceList(int which)
{
    // The argument packs two things: 10 or more asks for the hourglass, and the last digit picks
    // the list. So 2 and 12 both open Leaders, 12 with the hourglass; the last digit must be 0 to
    // 3.
    const bool busy = which >= 10;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    static const ReferenceListWindow lists[] = {ReferenceListWindow::Rulers, ReferenceListWindow::Nobel,
                                                ReferenceListWindow::Leaders, ReferenceListWindow::Popes};
    // The result can be null, in which case the pointer is still restored and no window is shown.
    const std::unique_ptr<QDialog> window = createReferenceListWindow(lists[which % 10], m_app.lists(), &m_window);
    // Busy while the window reads its lists; normal again when it shows.
    if (const QCursor* c = QApplication::overrideCursor(); busy && c && c->shape() == Qt::WaitCursor)
        QApplication::restoreOverrideCursor();
    if (window)
        m_window.ShowModal(*window);
}

void MainCommands::help(int)
{
    m_help->showHelpFor(&m_window);
}

void MainCommands::webLink(int item)
{
    // The row's argument selects the address, so a new link needs a number that webLinkUrl()
    // knows.
    openWebAddress(*m_opener, m_app.dialogs(), webLinkUrl(item));
}

void MainCommands::databaseInfo(int)
{
    std::unique_ptr<DatabaseInfoWindow> window;
    {
        BusyPointer busy; // while the files are read; the window shows the arrow again
        window = std::make_unique<DatabaseInfoWindow>(m_app.folder().path(), &m_window);
    }
    m_window.ShowModal(*window);
}

void MainCommands::statistics(int)
{
    std::unique_ptr<StatisticsWindow> window;
    {
        BusyPointer busy;
        // The window gets the table together with the database that is active at this moment.
        window = std::make_unique<StatisticsWindow>(m_app.table(), m_session.active(), m_app.dialogs(), &m_window);
    }
    centreOverParent(window.get());
    m_window.ShowModal(*window);
}

void MainCommands::about(int)
{
    // The opener is read at the time of the call, so one set through setUrlOpener() is used here
    // too.
    AboutWindow window(m_app.settings(), m_app.dialogs(), *m_opener, &m_window);
    m_window.ShowModal(window);
}
