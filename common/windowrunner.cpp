/*
 * Runs a dialog through the handler if one is set, else through exec(), and pushes or pops Qt's
 * override cursor.
 */
#include "common/windowrunner.h"

#include <QApplication>
#include <QDialog>

void WindowRunner::runModal(QDialog& dialog) const
{
    if (m_modal)
        m_modal(dialog);
    else
        dialog.exec();
}

void WindowRunner::busyPointer(bool on)
{
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}
