#include "mainwindow/maincommands.h"

#include <QAction>
#include <QApplication>
#include <QDialog>

#include "common/desktopurlopener.h"
#include "common/dialogs.h"
#include "common/helplauncher.h"
#include "common/textutil.h"
#include "common/urlopener.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "database/databasesession.h"
#include "database/newsimport.h"
#include "database/newsmergedialog.h"
#include "database/newssummarywindow.h"
#include "database/oldversion.h"
#include "editing/editorwindow.h"
#include "editing/persondeletion.h"
#include "editing/replacewindow.h"
#include "editing/transferbox.h"
#include "extras/statisticswindow.h"
#include "extras/timelinewindow.h"
#include "lists/referencelists.h"
#include "mainwindow/finding.h"
#include "mainwindow/maineditorhost.h"
#include "mainwindow/mainwindow.h"
#include "photos/mosaicwindow.h"
#include "photos/photolistwindow.h"
#include "search/anniversarieswindow.h"
#include "search/calendar.h"
#include "search/jubileeswindow.h"
#include "search/samedaywindow.h"
#include "search/searchcommands.h"
#include "search/searchengine.h"
#include "settings/aboutwindow.h"
#include "settings/almanorhelp.h"
#include "settings/databaseinfowindow.h"
#include "settings/settingswindow.h"
#include "settings/weblinks.h"

MainCommands::MainCommands(MainWindow& window, Finding& finding)
    : QObject(&window)
    , m_window(window)
    , m_finding(finding)
    , m_state(window.state())
    , m_session(DatabaseSession::of(window.state()))
    , m_engine(SearchEngine::of(window.state()))
    , m_desktop(std::make_unique<DesktopUrlOpener>())
    , m_opener(m_desktop.get())
    , m_help(new HelpLauncher(almanorHelpBook(), window.state().dialogs, *m_opener, this))
{
    setObjectName(QStringLiteral("MainCommands"));
    // The hourglass of a filter covers its scan, not the message that follows.
    connect(&m_state, &AppState::progressFinished, this, [this] { m_scanBusy.reset(); });
    m_help->installF1();
}

MainCommands::~MainCommands() = default;

void MainCommands::setUrlOpener(UrlOpener& opener)
{
    m_opener = &opener;
    m_help->setUrlOpener(opener);
}

void MainCommands::fileMenuOpens(int)
{
    m_window.action(QStringLiteral("mi_obnova"))->setEnabled(m_session.backupExists());
    m_window.action(QStringLiteral("mi_novinky"))->setEnabled(m_session.newsFileExists());
}

void MainCommands::newRecord(int)
{
    openEditor(EditorMode::New);
}

void MainCommands::editRecord(int)
{
    if (m_state.CurrentIndex < 1 || m_state.CurrentIndex > m_state.PersonCount)
        return; // no person shown
    openEditor(EditorMode::Edit);
}

void MainCommands::deleteRecord(int)
{
    PersonDeletion::Hooks hooks;
    hooks.hidePhoto = [this] { m_window.showStoredPhoto(QImage(), QString()); };
    hooks.cisty = [this] { m_window.Cisty(); };
    hooks.busyPointer = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    PersonDeletion(m_state, hooks).ask();
}

void MainCommands::transferBox(int)
{
    UlozDoTrezoru(m_state);
}

void MainCommands::openEditor(EditorMode mode)
{
    MainEditorHost host(m_window);
    EditorWindow editor(m_state, host, mode, &m_window);
    editor.modalRunner = [this](QDialog& dialog) { m_window.ShowModal(dialog); };
    m_window.ShowModal(editor);
}

void MainCommands::conversionMenuOpens(int)
{
    m_window.action(QStringLiteral("mi_prevod"))->setEnabled(m_session.oldVersionExists());
}

void MainCommands::save(int busyPointer)
{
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
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        m_window.ShowModal(dialog);
        QApplication::restoreOverrideCursor();
    };
    NewsImportWindows windows;
    windows.summary = [this, modal](const NewsSummary& summary) {
        NewsSummaryWindow window(summary, &m_window);
        modal(window);
        return !window.cancelled();
    };
    windows.merge = [this, modal](MergeState& merge, const NewsRecord& news) {
        NewsMergeDialog dialog(m_state, merge, news, &m_window);
        modal(dialog);
    };
    windows.busyPointer = [](bool on) {
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    ImportNews(m_state, windows);
}

void MainCommands::convertOldData(int)
{
    ConvertOlderVersions(m_state);
}

void MainCommands::searchMenuOpens(int)
{
    m_window.action(QStringLiteral("miCasovaOsa"))->setEnabled(m_state.ResultCount >= 1);
}

void MainCommands::timeline(int)
{
    if (m_state.ResultCount < 1) {
        m_state.dialogs.message(QStringLiteral("Časová osa ukazuje osoby nalezené posledním hledáním. Nejprve "
                                               "některé osoby vyhledejte."),
                                MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // A click on a bar moves the navigation to that person, so the result
    // set stays for the buttons and for the next opening of the timeline.
    const auto show = [this](int position, int entry) {
        if (entry >= 1 && entry <= m_state.ResultCount && entry < m_state.ResultList.size()
            && m_state.ResultList[entry] == position)
            m_finding.goToPosition(QString::number(entry));
        else
            m_window.showPickedPerson(position);
    };
    std::unique_ptr<TimelineWindow> window;
    {
        BusyPointer busy;
        window = std::make_unique<TimelineWindow>(m_state, show, &m_window);
    }
    centreOverParent(window.get());
    m_window.ShowModal(*window);
}

void MainCommands::recentPerson(int entry)
{
    m_state.SearchQuery.clear();
    const int index = entry + (m_state.ActiveDatabase == PersonDatabase::svet ? 10 : 0);
    const QString name =
        index >= 1 && index <= m_state.RecentPersons.size() ? m_state.RecentPersons[index - 1] : QString();
    m_engine.searchName(trimBlanks(name).toUpper());
}

void MainCommands::search(int mode)
{
    SearchCommands::Hooks hooks;
    hooks.busyPointer = [this](bool on) {
        if (on)
            m_scanBusy.emplace();
        else
            m_scanBusy.reset();
    };
    hooks.closeResultPanel = [this] { m_finding.UkazNabidku(0); };
    SearchCommands(m_state, hooks).run(mode);
}

void MainCommands::sameDay(int)
{
    QList<int> found;
    {
        BusyPointer busy;
        found = sameDayPositions(m_state);
    }
    SameDayWindow window(m_state, found, &m_window);
    window.setWindowTitle(QStringLiteral("Shodné datum narození a úmrtí"));
    centreOverParent(&window);
    m_window.ShowModal(window);
    m_state.SearchMode = SearchModes::NameBeginning;
    // The person chosen is shown by its position; without a choice the
    // engine only empties the query.
    if (const int chosen = window.chosenPosition())
        m_window.showPickedPerson(chosen);
    else
        m_engine.RunSearch();
}

void MainCommands::findAndReplace(int)
{
    ReplaceWindow window(m_state, &m_window);
    centreOverParent(&window);
    m_window.ShowModal(window);
}

void MainCommands::anniversaries(int)
{
    {
        AnniversariesWindow window(m_state, &m_window);
        centreOverParent(&window);
        m_window.ShowModal(window);
    }
    m_state.SilentSearch = false;
    m_window.showPendingPerson();
}

void MainCommands::jubilees(int)
{
    JubileesWindow window(m_state, &m_window);
    centreOverParent(&window);
    m_window.ShowModal(window);
}

void MainCommands::tipOfDay(int)
{
    if (const int pos = TipDnesniDen(m_state, dayMonthQuery(m_engine.today())))
        m_window.showPickedPerson(pos);
}

void MainCommands::photoList(int)
{
    std::unique_ptr<PhotoListWindow> window;
    {
        BusyPointer busy; // while the folder is read
        window = std::make_unique<PhotoListWindow>(m_state, &m_window);
        centreOverParent(window.get());
    }
    m_window.ShowModal(*window);
}

void MainCommands::photoMosaic(int)
{
    std::unique_ptr<MosaicWindow> window;
    {
        BusyPointer busy;
        window = std::make_unique<MosaicWindow>(m_state, &m_window);
        if (m_window.isMaximized())
            window->setWindowState(window->windowState() | Qt::WindowMaximized);
        else
            centreOverParent(window.get());
    }
    m_window.ShowModal(*window);
    const int chosen = window->chosenPosition();
    window.reset();
    if (m_state.SearchQuery.isEmpty())
        return;
    // HledejPodleObrazku: the person of the tile, by its position (never a
    // namesake found by the name), then the menus and the toolbar again.
    m_state.SearchMode = SearchModes::NameBeginning;
    m_state.ResultPosition = 1;
    if (trimBlanks(m_state.SearchQuery).isEmpty()) {
        m_state.dialogs.message(SearchMessages::NothingEntered, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    m_window.showPickedPerson(chosen);
    m_finding.UkazNabidku(0);
}

void MainCommands::settingsWindow(int)
{
    {
        SettingsWindow window(
            m_state.settings, m_state.settingsStore, m_state.dialogs,
            [this](int pair, bool male) { return m_window.sexIconPixmap(pair, male); }, &m_window);
        m_window.ShowModal(window);
    }
    // A change of the colours, of "Sex" or of "Ikony" shows at once; a
    // loose search just turned on gets its folded fields ready.
    if (m_state.settings.VolneHledani)
        m_engine.prepareLooseSearch();
    WindowColours::setScheme(m_state.settings.colourScheme());
    m_window.applySexIconPair();
    if (!trimBlanks(m_state.ViewName).isEmpty() && m_state.CurrentIndex >= 0
        && m_state.CurrentIndex < m_state.Persons.size())
        m_window.ShowSexIcon(m_state.Persons[m_state.CurrentIndex].Sex);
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
    const bool busy = which >= 10;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    static const ReferenceListWindow lists[] = {ReferenceListWindow::Rulers, ReferenceListWindow::Nobel,
                                                ReferenceListWindow::Leaders, ReferenceListWindow::Popes};
    const std::unique_ptr<QDialog> window = createReferenceListWindow(lists[which % 10], m_state, &m_window);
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
    openWebAddress(*m_opener, m_state.dialogs, webLinkUrl(item));
}

void MainCommands::databaseInfo(int)
{
    std::unique_ptr<DatabaseInfoWindow> window;
    {
        BusyPointer busy; // while the files are read; the window shows the arrow again
        window = std::make_unique<DatabaseInfoWindow>(m_state.programFolder, &m_window);
    }
    m_window.ShowModal(*window);
}

void MainCommands::statistics(int)
{
    std::unique_ptr<StatisticsWindow> window;
    {
        BusyPointer busy;
        window = std::make_unique<StatisticsWindow>(m_state, &m_window);
    }
    centreOverParent(window.get());
    m_window.ShowModal(*window);
}

void MainCommands::about(int)
{
    AboutWindow window(m_state.settings, m_state.dialogs, *m_opener, &m_window);
    m_window.ShowModal(window);
}
