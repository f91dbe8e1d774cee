/*
 * Shows the laureates of one discipline per tab, built-in lines first and the user's records below
 * them. tabChosen leads to fillTab, which clears the list, writes the built-in lines, sets
 * m_list.discipline and appends the matching records. appendEntries and applySelectionRule both go
 * by that discipline, so it has to be right before they run. New and changed entries pass through
 * a modal dialog and reach the file through store.
 */
#include "almanor/lists/nobelwindow.h"

#include <QListWidget>
#include <QPushButton>

#include "almanor/lists/entrydialogs.h"

NobelWindow::NobelWindow(const ListContext& context, QWidget* parent)
    : ListWindow<LaureateRecord>(context, 200, QStringLiteral("nobel.dat"), parent)
{
    buildWindow(QStringLiteral("Form2"), QStringLiteral("Nositelé Nobelovy ceny"),
                {QStringLiteral("   Fyzika   "), QStringLiteral("   Chemie   "), QStringLiteral("   Medicína   "),
                 QStringLiteral("   Literatura   "), QStringLiteral("   Cena míru   "),
                 QStringLiteral("   Ekonomika   ")},
                ListImage::Medal, QSize(640, 440));
    // The records must be in m_table before the first tab is chosen, since filling a tab reads
    // them.
    load();
    newButton->setEnabled(true);
    chooseTab(0);
    m_helpText = ListHelpTexts::nobel();
}

void NobelWindow::showBuiltin(BuiltinList list)
{
    clearList();
    appendLines(fillBuiltinOnly(list));
}

void NobelWindow::showPhysics()
{
    showBuiltin(BuiltinList::Physics);
}
void NobelWindow::showChemistry()
{
    showBuiltin(BuiltinList::Chemistry);
}
void NobelWindow::showMedicine()
{
    showBuiltin(BuiltinList::Medicine);
}
void NobelWindow::showLiterature()
{
    showBuiltin(BuiltinList::Literature);
}
void NobelWindow::showPeace()
{
    showBuiltin(BuiltinList::Peace);
}
void NobelWindow::showEconomics()
{
    showBuiltin(BuiltinList::Economics);
}

void NobelWindow::appendEntries()
{
    lineList->setCurrentRow(0);
    appendLines(laureateEntries(m_list.discipline, m_table.records()));
    selectLastLine();
}

FilledList NobelWindow::content(int tab, const QList<LaureateRecord>& records) const
{
    return fillLaureateList(tab + 1, records);
}

void NobelWindow::fillTab(int tab)
{
    switch (tab) {
    case 0: showPhysics(); break;
    case 1: showChemistry(); break;
    case 2: showMedicine(); break;
    case 3: showLiterature(); break;
    case 4: showPeace(); break;
    default: showEconomics(); break;
    }
    // Disciplines count from 1 and tabs from 0, so Physics (tab 0) becomes 1 and Economics (tab 5)
    // becomes 6. appendEntries picks its records by this number.
    m_list.discipline = tab + 1;
    appendEntries();
}

void NobelWindow::tabChosen(int index)
{
    fillTab(index);
}

void NobelWindow::applySelectionRule()
{
    const int row = lineList->currentRow();
    const int builtin = static_cast<int>(builtinLines(nobelBuiltin(m_list.discipline)).size());
    // With nothing selected currentRow is -1 and there is no item to ask for its text.
    const QString text = row >= 0 ? lineList->item(row)->text() : QString();
    // m_map is asked only after the rule has accepted the row; records are numbered from 1, so 0
    // means no record.
    const bool entry = entryLineSelected({true, builtin, false}, row, text) && m_map.at(row) > 0;
    changeButton->setEnabled(entry);
    deleteButton->setEnabled(entry);
}

void NobelWindow::newEntry()
{
    if (refuseUnreadable())
        return;
    // Cleared first, so that a dialog closed without accepting cannot pass for an earlier accepted
    // one.
    m_list.entryAccepted = false;
    LaureateEntryDialog dialog(m_context, m_list, m_table.datPath(), this);
    runModal(dialog);
    if (!m_list.entryAccepted)
        return;
    m_table.reserveRoom();
    // One past the last number appends: with 12 records the new one becomes 13.
    store(m_table.count() + 1, dialog.record());
}

void NobelWindow::changeEntry()
{
    const int k = selectedRecord();
    if (k <= 0)
        return;
    m_list.entryAccepted = false;
    LaureateEntryDialog dialog(m_context, m_list, m_table.datPath(), this);
    dialog.fill(m_table.record(k));
    runModal(dialog);
    if (m_list.entryAccepted)
        store(k, dialog.record());
}

QString NobelWindow::deleteQuestion(const LaureateRecord& r) const
{
    return QStringLiteral("Opravdu chcete ") + trimBlanks(r.Laureates) + QStringLiteral(" odstranit ze seznamu?  ");
}
