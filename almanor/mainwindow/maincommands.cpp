#include "mainwindow/maincommands.h"

#include <QAction>
#include <QApplication>
#include <QDialog>

#include "common/textutil.h"
#include "common/windowhelpers.h"
#include "database/databasesession.h"
#include "editing/editorwindow.h"
#include "lists/referencelists.h"
#include "mainwindow/finding.h"
#include "mainwindow/maineditorhost.h"
#include "mainwindow/mainwindow.h"
#include "search/searchengine.h"

MainCommands::MainCommands(MainWindow& window, Finding& finding)
    : QObject(&window)
    , m_window(window)
    , m_finding(finding)
    , m_state(window.state())
    , m_session(DatabaseSession::of(window.state()))
    , m_engine(SearchEngine::of(window.state()))
{
    setObjectName(QStringLiteral("MainCommands"));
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

void MainCommands::recentPerson(int entry)
{
    m_state.SearchQuery.clear();
    const int index = entry + (m_state.ActiveDatabase == PersonDatabase::svet ? 10 : 0);
    const QString name =
        index >= 1 && index <= m_state.RecentPersons.size() ? m_state.RecentPersons[index - 1] : QString();
    m_engine.searchName(trimBlanks(name).toUpper());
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
