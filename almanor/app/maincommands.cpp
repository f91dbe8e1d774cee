/*
 * Fills the command registry and carries out the commands of the main window itself. The
 * constructor sets up the menu and toolbar groups with its own rows, then lets each folder of
 * windows add its commands, and finally installs the F1 help. Handlers are lambdas that call back
 * into this object, which in turn works through the window, the session, the navigation and the
 * services of AlmanorApp. Commands that need a person start from the navigation's current
 * position.
 */
#include "almanor/app/maincommands.h"

#include <QAction>
#include <QDialog>

#include "almanor/app/almanorapp.h"
#include "almanor/database/databasesession.h"
#include "almanor/editing/editingmenu.h"
#include "almanor/editing/editorwindow.h"
#include "almanor/editing/persondeletion.h"
#include "almanor/historywindows/historymenu.h"
#include "almanor/lists/listmenu.h"
#include "almanor/mainwindow/finding.h"
#include "almanor/mainwindow/mainwindow.h"
#include "almanor/mainwindow/recordview.h"
#include "almanor/news/newsmenu.h"
#include "almanor/overview/overviewmenu.h"
#include "almanor/photos/photomenu.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "almanor/searchwindows/searchmenu.h"
#include "almanor/settings/almanorhelp.h"
#include "almanor/settings/settingsmenu.h"
#include "almanor/settings/settingswindow.h"
#include "common/desktopurlopener.h"
#include "common/textutil.h"
#include "common/urlopener.h"
#include "common/windowcolours.h"
#include "common/windowhelpers.h"
#include "help/helplauncher.h"

// The help launcher is built from *m_opener, and m_opener from m_desktop, so these three members
// must stay declared in that order. The object is a child of the window, which deletes it.
MainCommands::MainCommands(AlmanorApp& app, MainWindow& window, CommandRegistry& registry,
                           const CommandWindow& commandWindow)
    : QObject(&window)
    , m_window(window)
    , m_app(app)
    , m_session(app.session())
    , m_navigation(app.navigation())
    , m_registry(registry)
    , m_desktop(std::make_unique<DesktopUrlOpener>())
    , m_opener(m_desktop.get())
    , m_help(new HelpLauncher(almanorHelpBook(), app.dialogs(), *m_opener, this))
{
    setObjectName(QStringLiteral("MainCommands"));
    // Comes before the other registrations because it sets the groups their rows are added to.
    registerOwnCommands();
    // Each folder of windows adds its own commands.
    registerSearchCommands(m_registry, m_app.search(), commandWindow);
    // The editing commands receive editRecord as a callback, so their way into the editor runs
    // through the same check as the menu and the toolbar.
    registerEditingCommands(m_registry, m_app.editing(), commandWindow, [this] { editRecord(); });
    registerHistoryCommands(m_registry, m_app.historyWindows(), commandWindow);
    registerNewsCommands(m_registry, m_app.news(), commandWindow);
    registerPhotoCommands(m_registry, m_app.photoWindows(), commandWindow);
    registerListCommands(m_registry, m_app.lists(), commandWindow);
    registerOverviewCommands(m_registry, m_app.overview(), commandWindow);
    // Settings get a function that returns the opener, not the opener itself, so a later
    // setUrlOpener also takes effect there.
    registerSettingsCommands(
        m_registry, m_app.settingsWindows(), [this]() -> UrlOpener& { return *m_opener; }, commandWindow);
    m_help->installF1();
}

// Defined here, where the full UrlOpener type is known; the header only forward-declares it, and
// the unique_ptr needs the whole type to delete it.
MainCommands::~MainCommands() = default;

// Only the address is kept, so the opener must outlive its use here and stays the caller's to
// delete. The help launcher was given the earlier opener when it was built and has to be told
// separately.
void MainCommands::setUrlOpener(UrlOpener& opener)
{
    m_opener = &opener;
    m_help->setUrlOpener(opener);
}

void MainCommands::registerOwnCommands()
{
    CommandRegistry& r = m_registry;
    // The layout: the menus of the menu bar, the groups of each menu and of
    // the toolbar, which the folders of windows add their rows to.
    r.setGroups(QString(),
                {QStringLiteral("file"), QStringLiteral("search"), QStringLiteral("pictures"),
                 QStringLiteral("persons"), QStringLiteral("help")});
    // The groups news, transfer and recent get no rows in this function.
    r.setGroups(QStringLiteral("menu_soubor"),
                {QStringLiteral("record"), QStringLiteral("print"), QStringLiteral("backup"), QStringLiteral("news"),
                 QStringLiteral("transfer"), QStringLiteral("settings"), QStringLiteral("databases"),
                 QStringLiteral("recent"), QStringLiteral("end")});
    r.setGroups(QStringLiteral("menu_vyhledat"),
                {QStringLiteral("search"), QStringLiteral("overview"), QStringLiteral("result")});
    r.setGroups(QStringLiteral("menu_special"), {QStringLiteral("filters"), QStringLiteral("replace")});
    r.setGroups(QStringLiteral("menu_obrazky"), {QStringLiteral("filters"), QStringLiteral("browse")});
    // "Osobnos&ti": the history's commands above the reference lists.
    r.setGroups(QStringLiteral("menu_osobnosti"), {QStringLiteral("history")});
    r.setGroups(
        QStringLiteral("menu_napoveda"),
        {QStringLiteral("help"), QStringLiteral("links"), QStringLiteral("statistics"), QStringLiteral("about")});
    // Of these groups, only record and view get buttons in this function.
    r.setToolbarGroups({QStringLiteral("record"), QStringLiteral("transfer"), QStringLiteral("view"),
                        QStringLiteral("calendar"), QStringLiteral("photos"), QStringLiteral("lists")});

    // Shortens the rows below: key 0 is for a row without a shortcut, and a row starts enabled
    // unless told otherwise. The texts are decoded as UTF-8 because the captions hold Czech
    // letters.
    const auto item = [&r](const char* menu, const char* group, const char* name, const char* caption, Command handler,
                           int key = 0, bool enabled = true) {
        r.addItem({.menu = QString::fromUtf8(menu),
                   .group = QString::fromUtf8(group),
                   .name = QString::fromUtf8(name),
                   .caption = QString::fromUtf8(caption),
                   .key = key,
                   .enabled = enabled,
                   .handler = std::move(handler)});
    };
    const QString file = QStringLiteral("menu_soubor");

    // Sou&bor
    r.addMenu(QString(), QStringLiteral("file"), file, QStringLiteral("Sou&bor"));
    // The restore item by the backup's file.
    r.onMenuOpening(file, [this] { m_registry.setEnabled(QStringLiteral("mi_obnova"), m_session.backupExists()); });
    // Kept in a variable because the menu row and the toolbar button share it; each takes its own
    // copy.
    const Command newRecordCommand = [this] { newRecord(); };
    item("menu_soubor", "record", "mi_novy", "&Nový záznam...", newRecordCommand, Qt::Key_F2);
    item(
        "menu_soubor", "record", "mi_edit", "&Edit... ", [this] { editRecord(); }, Qt::Key_F4, false);
    item(
        "menu_soubor", "record", "mi_vymazat", "&Vymazat   ", [this] { deleteRecord(); }, Qt::Key_Delete, false);
    item(
        "menu_soubor", "record", "mi_ulozit", "&Uložit...", [this] { save(true); }, 0, false);
    r.addSeparator(file, QStringLiteral("record"), QStringLiteral("mi_sep1"));
    // The person shown, printed or saved as PDF.
    item(
        "menu_soubor", "print", "mi_tisk", "&Tisk...", [this] { printPerson(false); },
        (Qt::CTRL | Qt::Key_P).toCombined(), false);
    item(
        "menu_soubor", "print", "mi_pdf", "Uložit jako &PDF...", [this] { printPerson(true); }, 0, false);
    r.addSeparator(file, QStringLiteral("print"), QStringLiteral("mi_sepTisk"));
    item(
        "menu_soubor", "backup", "mi_zaloha", "&Uložit data jako záložní soubor *.bak", [this] { saveBackup(); }, 0,
        false);
    // Starts disabled; the handler run when the menu opens sets it by whether a backup exists at
    // that moment.
    item(
        "menu_soubor", "backup", "mi_obnova", "Načíst &data ze záložního souboru ",
        [this] { m_window.restoreFromBackup(); }, 0, false);
    item("menu_soubor", "settings", "mi_nastaveni", "Nastavení...            ", [this] { settingsWindow(); });
    r.addSeparator(file, QStringLiteral("settings"), QStringLiteral("mi_sep2"));
    // The argument picks the database: 0 here and 1 for the row below, as switchDatabase reads it.
    item(
        "menu_soubor", "databases", "mi_cesko", "Česko a Slovens&ko", [this] { switchDatabase(0); }, Qt::Key_F5);
    item(
        "menu_soubor", "databases", "mi_svet", "&Svět", [this] { switchDatabase(1); }, Qt::Key_F6);
    r.addSeparator(file, QStringLiteral("databases"), QStringLiteral("mi_sepHledej"), false);
    r.addSeparator(file, QStringLiteral("end"), QStringLiteral("mi_sep3"));
    item("menu_soubor", "end", "mi_konec", "&Konec", [this] { m_window.close(); });

    // &Nápověda
    r.addMenu(QString(), QStringLiteral("help"), QStringLiteral("menu_napoveda"), QStringLiteral("&Nápověda"));
    item(
        "menu_napoveda", "help", "mi_napoveda", "&Nápověda", [this] { m_help->showHelpFor(&m_window); }, Qt::Key_F1);
    r.addSeparator(QStringLiteral("menu_napoveda"), QStringLiteral("help"), QStringLiteral("mi_sep8"));

    // The toolbar; the commands of the record view start disabled and follow the view.
    const auto button = [&r](const char* group, const char* key, const char* tip, bool enabled, Command handler,
                             const char* command = "") {
        r.addToolbarButton({.group = QString::fromUtf8(group),
                            .key = QString::fromUtf8(key),
                            .tip = QString::fromUtf8(tip),
                            .enabled = enabled,
                            .handler = std::move(handler),
                            .command = QString::fromUtf8(command)});
    };
    // The last argument names the menu row this button belongs to; the other buttons here leave it
    // empty.
    button("record", "novy", "Nová položka", true, newRecordCommand, "mi_novy");
    // Edit and save are buttons of their own: the button Edit waits for the
    // next person shown after a new one is stored, the save of the button
    // shows no busy pointer.
    button("record", "edit", "Editace položky", false, [this] { editRecord(); });
    button("record", "uloz", "Uložit databázi", false, [this] { save(false); });
    button("record", "zpet", "Zpět na výchozí stránku", false,
           [this] { m_window.finding()->returnToPreviousPerson(); });
    button("view", "lupa", "Náhled na položku", false, [this] { m_window.openMagnifier(); });
}

void MainCommands::newRecord()
{
    openEditor(EditorMode::New);
}

// Menu, toolbar and the callback of the editing commands all lead here, so the current position is
// checked at this point and not by the callers.
void MainCommands::editRecord()
{
    if (!m_app.table().contains(m_navigation.current()))
        return; // no person shown
    openEditor(EditorMode::Edit);
}

// The question and the deletion are the work of PersonDeletion; the hooks give it what it needs
// from the window without its knowing the window.
void MainCommands::deleteRecord()
{
    PersonDeletion::Hooks hooks;
    hooks.hidePhoto = [this] {
        m_window.recordView().showPhotoImage(QImage(), QString(), m_app.folder().picturesFolder());
    };
    hooks.emptyRecordView = [this] { m_window.emptyRecordView(); };
    hooks.busyPointer = &WindowRunner::busyPointer;
    PersonDeletion(m_app.editing(), hooks).ask();
}

void MainCommands::openEditor(EditorMode mode)
{
    // The editor starts with the photo on show, or with a null image when the window shows none.
    const EditorOpening opening{m_window.photoShown() ? m_window.recordView().shownPhoto() : QImage(),
                                m_window.databaseEmblem()};
    EditorWindow editor(m_app.editing(), m_app.runner(), mode, opening, &m_window);
    // Connected before the window runs, because a person can be stored while the editor is still
    // open and the main window should show that person then.
    connect(&editor.editor(), &RecordEditor::personStored, &m_window, &MainWindow::showStoredPerson);
    // The editor is a local object, so it must be finished with when this call returns; its
    // connection goes with it.
    m_window.runModal(editor);
}

// Both branches do the same work; they differ in the busy pointer, which lasts as long as the
// local object and so covers the search for the shown person too. After a failed save the
// navigation is left as it was.
void MainCommands::save(bool busyPointer)
{
    // The person shown stays shown and current through the save.
    if (busyPointer) {
        BusyPointer busy;
        if (m_session.save())
            m_navigation.refindShown();
    } else if (m_session.save()) {
        m_navigation.refindShown();
    }
}

void MainCommands::printPerson(bool pdf)
{
    // Read once, so the position that was checked is also the one printed.
    const int pos = m_navigation.current();
    if (!m_app.table().contains(pos))
        return; // no person shown
    Printouts& printouts = m_app.printouts();
    if (pdf)
        printouts.savePdf(printouts.person(pos));
    else
        printouts.print(printouts.person(pos));
}

void MainCommands::saveBackup()
{
    // Holds the busy pointer until the function returns.
    BusyPointer busy;
    m_session.saveBackup();
}

// Any value other than 0 means the world database.
void MainCommands::switchDatabase(int world)
{
    if (world)
        m_window.switchToWorld();
    else
        m_window.switchToCzech();
}

// Runs the window, then applies the settings whichever way it was closed, as no result is asked
// for. Applying settings that did not change just repeats the present state.
void MainCommands::settingsWindow()
{
    {
        // The inner block destroys the window before the new settings are applied to the rest of
        // the program.
        SettingsWindow window(
            m_app.settings(), m_app.settingsStore(), m_app.dialogs(),
            [this](int pair, bool male) { return m_window.sexIconPixmap(pair, male); }, &m_window);
        m_window.runModal(window);
    }
    // A change of the colours, of "Sex" or of "Ikony" shows at once; a
    // loose search just turned on gets its folded fields ready.
    if (m_app.settings().looseSearch)
        m_app.engine().prepareLooseSearch();
    // The colour scheme and the icon pair are set first, so the sex icon drawn below already comes
    // from the new pair.
    WindowColours::setScheme(m_app.settings().colourScheme());
    m_window.applySexIconPair();
    // A shown name that is empty or only blanks counts as nobody shown, and the sex icon is then
    // not drawn again.
    if (!trimBlanks(m_navigation.shownName()).isEmpty() && m_navigation.current() >= 0
        && m_navigation.current() <= m_app.table().count())
        m_window.showSexIcon(m_app.table().at(m_navigation.current()).Sex);
}
