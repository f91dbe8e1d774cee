/*
 * Drives every office window from a table of tabs: a derived constructor fills m_tabs and calls
 * open, and the shared code takes captions, list kinds, edit permission and help texts from there.
 * The lines of a tab come from the virtual content, where each window picks a list by tab number,
 * so the order of m_tabs and the cases in content must agree. The tabs of a window share one list
 * file, and the kind tells their records apart. m_list.listKind holds the kind of the chosen tab.
 */
#include "almanor/lists/officewindows.h"

#include <QPushButton>

#include "almanor/lists/entrydialogs.h"

// ------------------------------------------------------------ shared flows

OfficeListWindow::OfficeListWindow(const ListContext& context, int lastPosition, const QString& fileName,
                                   QWidget* parent)
    : ListWindow<OfficeRecord>(context, lastPosition, fileName, parent)
{
}

// Cannot be called from the base constructor: m_tabs is still empty there, and the virtual content
// would not yet reach the derived class.
void OfficeListWindow::open(const QString& formName, const QString& caption, ListImage image, QSize listSize)
{
    QStringList captions;
    // A window with a single tab passes no captions at all, as the popes window does.
    if (m_tabs.size() > 1)
        for (const Tab& t : m_tabs)
            captions << t.caption;
    buildWindow(formName, caption, captions, image, listSize);
    // Read before the first tab is chosen, because fillTab hands the table's records to content.
    load();
    chooseTab(0);
}

void OfficeListWindow::fillTab(int tab)
{
    // content is given the records of the whole file; the fill functions also receive the kind
    // they are to show.
    showList(content(tab, m_table.records()));
    m_helpText = m_tabs[tab].helpText;
}

void OfficeListWindow::tabChosen(int index)
{
    fillTab(index);
    m_list.listKind = m_tabs[index].listKind;
    enableButtons(m_tabs[index].editable);
    // Has to follow fillTab, since it judges the row selected in the newly filled list.
    applySelectionRule();
}

void OfficeListWindow::applySelectionRule()
{
    const Tab& tab = m_tabs[currentTab()];
    const int row = lineList->currentRow();
    // Row -1 means nothing is selected, so there is no item to read.
    const QString text = row >= 0 ? lineList->item(row)->text() : QString();
    // The number of built-in lines tells the rule where they end. The USSR tab passes editable as
    // false, the presidents tab passes both flags as true.
    const ListSelectionRule rule{tab.editable, static_cast<int>(builtinLines(tab.builtin).size()), tab.sectioned};
    // The map is consulted only for a row the rule accepts, and only a number above 0 stands for a
    // record in the table.
    enableChangeButtons(entryLineSelected(rule, row, text) && m_map.at(row) > 0);
}

void OfficeListWindow::newEntry()
{
    if (refuseUnreadable())
        return;
    // Checked before the dialog opens, so that nobody fills in an entry that has no place. Lines
    // are counted here, not records, so built-in lines use up room too: at a capacity of 100, a
    // list of 99 lines still admits an entry and one of 100 does not.
    if (lineList->count() >= m_map.capacity()) {
        inform(listFullMessage(), MsgIcon::Exclamation);
        return;
    }
    // m_list outlives the dialog, so an acceptance left from an earlier entry must be cleared
    // before this one is judged.
    m_list.entryAccepted = false;
    OfficeEntryDialog dialog(m_context, m_list, m_table.datPath(), this);
    runModal(dialog);
    if (!m_list.entryAccepted)
        return;
    m_table.reserveRoom();
    // The number after the last one makes the table append instead of replace.
    store(m_table.count() + 1, dialog.record());
}

void OfficeListWindow::changeEntry()
{
    const int k = selectedRecord();
    // Record numbers start at 1; anything lower means there is no record to change.
    if (k <= 0)
        return;
    m_list.entryAccepted = false;
    OfficeEntryDialog dialog(m_context, m_list, m_table.datPath(), this);
    dialog.fill(m_table.record(k));
    runModal(dialog);
    // Storing under the same number replaces the record in place, so the file order stays as it
    // was.
    if (m_list.entryAccepted)
        store(k, dialog.record());
}

QString OfficeListWindow::deleteQuestion(const OfficeRecord& r) const
{
    // Stored fields are padded to their fixed width, and the padding would leave a gap in the
    // question.
    return QStringLiteral("Opravdu chcete ") + trimBlanks(r.HolderName) + QStringLiteral(" odstranit ze seznamu?  ");
}

// ------------------------------------------------------------ Form17

RulersWindow::RulersWindow(const ListContext& context, QWidget* parent)
    : OfficeListWindow(context, 100, QStringLiteral("panovnici.dat"), parent)
{
    // The positions here are the tab numbers that content switches on. The first two tabs share
    // one kind, which is harmless as neither is editable or shows records from the file.
    m_tabs = {
        {QStringLiteral("  Panovníci  "), ListKinds::Rulers, false, false, BuiltinList::Rulers,
         ListHelpTexts::rulersAndQueens()},
        {QStringLiteral("  Naše královny  "), ListKinds::Rulers, false, false, BuiltinList::Queens,
         ListHelpTexts::rulersAndQueens()},
        {QStringLiteral("  Prezidenti  "), ListKinds::Presidents, true, true, BuiltinList::Presidents,
         ListHelpTexts::presidents()},
        {QStringLiteral("  Předsedové vlád   "), ListKinds::PrimeMinisters, true, true, BuiltinList::PrimeMinisters,
         ListHelpTexts::primeMinisters()},
    };
    open(QStringLiteral("Form17"), QStringLiteral("Panovníci našich zemí..."), ListImage::Crown, QSize(600, 440));
}

FilledList RulersWindow::rulersList()
{
    return fillBuiltinOnly(BuiltinList::Rulers);
}
FilledList RulersWindow::queensList()
{
    return fillBuiltinOnly(BuiltinList::Queens);
}

FilledList RulersWindow::presidentsList(const QList<OfficeRecord>& records)
{
    return fillSectionedList(BuiltinList::Presidents, records, ListKinds::Presidents);
}

FilledList RulersWindow::primeMinistersList(const QList<OfficeRecord>& records)
{
    return fillSectionedList(BuiltinList::PrimeMinisters, records, ListKinds::PrimeMinisters);
}

FilledList RulersWindow::content(int tab, const QList<OfficeRecord>& records) const
{
    switch (tab) {
    case 0: return rulersList();
    case 1: return queensList();
    case 2: return presidentsList(records);
    // The default takes tab 3, so a tab added to m_tabs needs a case of its own or it would show
    // the prime ministers.
    default: return primeMinistersList(records);
    }
}

QString RulersWindow::deleteQuestion(const OfficeRecord& r) const
{
    // Only presidents and prime ministers are editable in this window, so every kind but the
    // latter can be worded as president. The office text brings the blanks on both sides.
    const QString office = m_list.listKind == ListKinds::PrimeMinisters ? QStringLiteral(" Předsedu vlády ")
                                                                        : QStringLiteral(" Prezidenta ");
    return QStringLiteral("Opravdu chcete") + office + trimBlanks(r.HolderName)
        + QStringLiteral(" odstranit ze seznamu?  ");
}

// ------------------------------------------------------------ Form9

LeadersWindow::LeadersWindow(const ListContext& context, QWidget* parent)
    : OfficeListWindow(context, 100, QStringLiteral("osn.dat"), parent)
{
    // The order must match the switch in content. The USSR is the one tab that is not editable, in
    // line with ussrList, which takes no records.
    m_tabs = {
        {QStringLiteral("    OSN    "), ListKinds::Un, true, false, BuiltinList::Un, ListHelpTexts::un()},
        {QStringLiteral("    NATO    "), ListKinds::Nato, true, false, BuiltinList::Nato, ListHelpTexts::nato()},
        {QStringLiteral("    SSSR    "), ListKinds::Ussr, false, false, BuiltinList::Ussr, ListHelpTexts::ussr()},
        {QStringLiteral("    USA    "), ListKinds::Usa, true, false, BuiltinList::Usa, ListHelpTexts::usa()},
    };
    open(QStringLiteral("Form9"), QStringLiteral("Generální tajemníci světových organizací a prezidenti států"),
         ListImage::Globe, QSize(600, 440));
}

FilledList LeadersWindow::unList(const QList<OfficeRecord>& records)
{
    return fillOfficeList(BuiltinList::Un, records, ListKinds::Un, EntryLineStyle::Organisation);
}

FilledList LeadersWindow::natoList(const QList<OfficeRecord>& records)
{
    return fillOfficeList(BuiltinList::Nato, records, ListKinds::Nato, EntryLineStyle::Organisation);
}

FilledList LeadersWindow::ussrList()
{
    return fillBuiltinOnly(BuiltinList::Ussr);
}

FilledList LeadersWindow::usaList(const QList<OfficeRecord>& records)
{
    // Same flow as the UN and NATO lists, but the entry lines have a style of their own.
    return fillOfficeList(BuiltinList::Usa, records, ListKinds::Usa, EntryLineStyle::Usa);
}

FilledList LeadersWindow::content(int tab, const QList<OfficeRecord>& records) const
{
    switch (tab) {
    case 0: return unList(records);
    case 1: return natoList(records);
    case 2: return ussrList();
    // The last tab, number 3, is the USA.
    default: return usaList(records);
    }
}

// ------------------------------------------------------------ Form19

PopesWindow::PopesWindow(const ListContext& context, QWidget* parent)
    : OfficeListWindow(context, 500, QStringLiteral("papez.dat"), parent)
{
    // The only tab, so its empty caption is never passed on by open.
    m_tabs = {{QString(), ListKinds::Popes, true, false, BuiltinList::Popes, ListHelpTexts::popes()}};
    open(QStringLiteral("Form19"), QStringLiteral(" Seznam papežů"), ListImage::Tiara, QSize(440, 480));
}

FilledList PopesWindow::popesList(const QList<OfficeRecord>& records)
{
    return fillOfficeList(BuiltinList::Popes, records, ListKinds::Popes, EntryLineStyle::Pope);
}

FilledList PopesWindow::content(int, const QList<OfficeRecord>& records) const
{
    // With a single tab the tab number has nothing to decide.
    return popesList(records);
}
