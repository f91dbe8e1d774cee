/*
 * Passes the record editor's requests on to the main window and keeps no state besides the
 * reference to it, so the window has to outlive this object.
 */
#include "mainwindow/maineditorhost.h"

#include <QAction>

#include "mainwindow/mainwindow.h"

bool MainEditorHost::photoShown() const
{
    return m_window.photoShown();
}

QImage MainEditorHost::shownPhoto() const
{
    return m_window.shownPhoto();
}

QPixmap MainEditorHost::databaseEmblem() const
{
    return m_window.databaseEmblem();
}

void MainEditorHost::clearView()
{
    m_window.ClearView();
}

void MainEditorHost::showStoredPerson(const PersonRecord& p)
{
    m_window.ukaz(p);
}

void MainEditorHost::showAge(const QString& text)
{
    m_window.showAgeText(text);
}

void MainEditorHost::showPhoto(const QImage& photo, const QString& photoFile)
{
    m_window.showStoredPhoto(photo, photoFile);
}

void MainEditorHost::showSexIcon(const QString& sex)
{
    m_window.ShowSexIcon(sex);
}

void MainEditorHost::enableRecordCommands()
{
    m_window.EnableRecordCommands();
}

void MainEditorHost::disableEditButton()
{
    // Only the toolbar's button is switched off; the menu item "mi_edit" keeps its state.
    // toolbarAction gives null for an unknown key, hence the test.
    if (QAction* edit = m_window.toolbarAction(QStringLiteral("edit")))
        edit->setEnabled(false);
}

void MainEditorHost::showRecentPersons()
{
    m_window.ShowRecentPersons();
}
