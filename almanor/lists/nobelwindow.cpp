#include "lists/nobelwindow.h"

#include <QListWidget>
#include <QPushButton>

#include "lists/entrydialogs.h"

NobelWindow::NobelWindow(const ListContext& context, QWidget* parent)
    : ListWindow<LaureateRecord>(context, 200, QStringLiteral("nobel.dat"), parent)
{
    buildWindow(QStringLiteral("Form2"), QStringLiteral("Nositelé Nobelovy ceny"),
                {QStringLiteral("   Fyzika   "), QStringLiteral("   Chemie   "), QStringLiteral("   Medicína   "),
                 QStringLiteral("   Literatura   "), QStringLiteral("   Cena míru   "),
                 QStringLiteral("   Ekonomika   ")},
                ListImage::Medal, QSize(640, 440));
    Nacti();
    ComNovy->setEnabled(true);
    chooseTab(0);
    m_helpText = ListHelpTexts::nobel();
}

void NobelWindow::showBuiltin(BuiltinList list)
{
    clearList();
    appendLines(fillBuiltinOnly(list));
}

void NobelWindow::Fyzika()
{
    showBuiltin(BuiltinList::Fyzika);
}
void NobelWindow::Chemie()
{
    showBuiltin(BuiltinList::Chemie);
}
void NobelWindow::Medicina()
{
    showBuiltin(BuiltinList::Medicina);
}
void NobelWindow::Literatura()
{
    showBuiltin(BuiltinList::Literatura);
}
void NobelWindow::Mir()
{
    showBuiltin(BuiltinList::Mir);
}
void NobelWindow::Ekonomika()
{
    showBuiltin(BuiltinList::Ekonomika);
}

void NobelWindow::PridejData()
{
    List1->setCurrentRow(0);
    appendLines(laureateEntries(m_list.IndexOsobnosti, m_table.records()));
    selectLastLine();
}

FilledList NobelWindow::content(int tab, const QList<LaureateRecord>& records) const
{
    return fillLaureateList(tab + 1, records);
}

void NobelWindow::fillTab(int tab)
{
    switch (tab) {
    case 0: Fyzika(); break;
    case 1: Chemie(); break;
    case 2: Medicina(); break;
    case 3: Literatura(); break;
    case 4: Mir(); break;
    default: Ekonomika(); break;
    }
    m_list.IndexOsobnosti = tab + 1;
    PridejData();
}

void NobelWindow::tabChosen(int index)
{
    fillTab(index);
}

void NobelWindow::applySelectionRule()
{
    const int row = List1->currentRow();
    const int builtin = static_cast<int>(builtinLines(nobelBuiltin(m_list.IndexOsobnosti)).size());
    const QString text = row >= 0 ? List1->item(row)->text() : QString();
    const bool entry = entryLineSelected({true, builtin, false}, row, text) && m_map.at(row) > 0;
    ComEdit->setEnabled(entry);
    ComDel->setEnabled(entry);
}

void NobelWindow::newEntry()
{
    if (refuseUnreadable())
        return;
    m_list.EntryAccepted = false;
    LaureateEntryDialog dialog(m_context, m_list, this);
    runModal(dialog);
    if (!m_list.EntryAccepted)
        return;
    m_table.NastavPan();
    Uloz(m_table.count() + 1, dialog.record());
}

void NobelWindow::changeEntry()
{
    const int k = selectedRecord();
    if (k <= 0)
        return;
    m_list.EntryAccepted = false;
    LaureateEntryDialog dialog(m_context, m_list, this);
    dialog.fill(m_table.record(k));
    runModal(dialog);
    if (m_list.EntryAccepted)
        Uloz(k, dialog.record());
}

QString NobelWindow::deleteQuestion(const LaureateRecord& r) const
{
    return QStringLiteral("Opravdu chcete ") + trimBlanks(r.Laureates) + QStringLiteral(" odstranit ze seznamu?  ");
}
