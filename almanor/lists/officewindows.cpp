#include "lists/officewindows.h"

#include <QPushButton>

#include "lists/entrydialogs.h"

// ------------------------------------------------------------ shared flows

OfficeListWindow::OfficeListWindow(const ListContext& context, int lastPosition, const QString& fileName,
                                   QWidget* parent)
    : ListWindow<OfficeRecord>(context, lastPosition, fileName, parent)
{
}

void OfficeListWindow::open(const QString& formName, const QString& caption, ListImage image, QSize listSize)
{
    QStringList captions;
    if (m_tabs.size() > 1)
        for (const Tab& t : m_tabs)
            captions << t.caption;
    buildWindow(formName, caption, captions, image, listSize);
    Nacti();
    chooseTab(0);
}

void OfficeListWindow::fillTab(int tab)
{
    showList(content(tab, m_table.records()));
    m_helpText = m_tabs[tab].helpText;
}

void OfficeListWindow::tabChosen(int index)
{
    fillTab(index);
    m_list.ListKind = m_tabs[index].listKind;
    Tlacitka(m_tabs[index].editable);
    applySelectionRule();
}

void OfficeListWindow::applySelectionRule()
{
    const Tab& tab = m_tabs[currentTab()];
    const int row = List1->currentRow();
    const QString text = row >= 0 ? List1->item(row)->text() : QString();
    const ListSelectionRule rule{tab.editable, static_cast<int>(builtinLines(tab.builtin).size()), tab.sectioned};
    TlacitkaEdit(entryLineSelected(rule, row, text) && m_map.at(row) > 0);
}

void OfficeListWindow::newEntry()
{
    if (refuseUnreadable())
        return;
    if (List1->count() >= m_map.capacity()) {
        inform(listFullMessage(), MsgIcon::Exclamation);
        return;
    }
    m_list.EntryAccepted = false;
    OfficeEntryDialog dialog(m_context, m_list, this);
    runModal(dialog);
    if (!m_list.EntryAccepted)
        return;
    m_table.NastavPan();
    Uloz(m_table.count() + 1, dialog.record());
}

void OfficeListWindow::changeEntry()
{
    const int k = selectedRecord();
    if (k <= 0)
        return;
    m_list.EntryAccepted = false;
    OfficeEntryDialog dialog(m_context, m_list, this);
    dialog.fill(m_table.record(k));
    runModal(dialog);
    if (m_list.EntryAccepted)
        Uloz(k, dialog.record());
}

QString OfficeListWindow::deleteQuestion(const OfficeRecord& r) const
{
    return QStringLiteral("Opravdu chcete ") + trimBlanks(r.HolderName) + QStringLiteral(" odstranit ze seznamu?  ");
}

// ------------------------------------------------------------ Form17

RulersWindow::RulersWindow(const ListContext& context, QWidget* parent)
    : OfficeListWindow(context, 100, QStringLiteral("panovnici.dat"), parent)
{
    m_tabs = {
        {QStringLiteral("  Panovníci  "), ListKinds::Rulers, false, false, BuiltinList::Panovnici,
         ListHelpTexts::rulersAndQueens()},
        {QStringLiteral("  Naše královny  "), ListKinds::Rulers, false, false, BuiltinList::Kralovny,
         ListHelpTexts::rulersAndQueens()},
        {QStringLiteral("  Prezidenti  "), ListKinds::Presidents, true, true, BuiltinList::Prezidenti,
         ListHelpTexts::presidents()},
        {QStringLiteral("  Předsedové vlád   "), ListKinds::PrimeMinisters, true, true, BuiltinList::Vlady,
         ListHelpTexts::primeMinisters()},
    };
    open(QStringLiteral("Form17"), QStringLiteral("Panovníci našich zemí..."), ListImage::Crown, QSize(600, 440));
}

FilledList RulersWindow::Panovnici()
{
    return fillBuiltinOnly(BuiltinList::Panovnici);
}
FilledList RulersWindow::Kralovny()
{
    return fillBuiltinOnly(BuiltinList::Kralovny);
}

FilledList RulersWindow::Presidenti(const QList<OfficeRecord>& records)
{
    return fillSectionedList(BuiltinList::Prezidenti, records, ListKinds::Presidents);
}

FilledList RulersWindow::Vlada(const QList<OfficeRecord>& records)
{
    return fillSectionedList(BuiltinList::Vlady, records, ListKinds::PrimeMinisters);
}

FilledList RulersWindow::content(int tab, const QList<OfficeRecord>& records) const
{
    switch (tab) {
    case 0: return Panovnici();
    case 1: return Kralovny();
    case 2: return Presidenti(records);
    default: return Vlada(records);
    }
}

QString RulersWindow::deleteQuestion(const OfficeRecord& r) const
{
    const QString office = m_list.ListKind == ListKinds::PrimeMinisters ? QStringLiteral(" Předsedu vlády ")
                                                                        : QStringLiteral(" Prezidenta ");
    return QStringLiteral("Opravdu chcete") + office + trimBlanks(r.HolderName)
        + QStringLiteral(" odstranit ze seznamu?  ");
}

// ------------------------------------------------------------ Form9

LeadersWindow::LeadersWindow(const ListContext& context, QWidget* parent)
    : OfficeListWindow(context, 100, QStringLiteral("osn.dat"), parent)
{
    m_tabs = {
        {QStringLiteral("    OSN    "), ListKinds::Un, true, false, BuiltinList::Osn, ListHelpTexts::un()},
        {QStringLiteral("    NATO    "), ListKinds::Nato, true, false, BuiltinList::Nato, ListHelpTexts::nato()},
        {QStringLiteral("    SSSR    "), ListKinds::Ussr, false, false, BuiltinList::Sssr, ListHelpTexts::ussr()},
        {QStringLiteral("    USA    "), ListKinds::Usa, true, false, BuiltinList::Usa, ListHelpTexts::usa()},
    };
    open(QStringLiteral("Form9"), QStringLiteral("Generální tajemníci světových organizací a prezidenti států"),
         ListImage::Globe, QSize(600, 440));
}

FilledList LeadersWindow::Osn(const QList<OfficeRecord>& records)
{
    return fillOfficeList(BuiltinList::Osn, records, ListKinds::Un, EntryLineStyle::Organisation);
}

FilledList LeadersWindow::Nato(const QList<OfficeRecord>& records)
{
    return fillOfficeList(BuiltinList::Nato, records, ListKinds::Nato, EntryLineStyle::Organisation);
}

FilledList LeadersWindow::SSSR()
{
    return fillBuiltinOnly(BuiltinList::Sssr);
}

FilledList LeadersWindow::USA(const QList<OfficeRecord>& records)
{
    return fillOfficeList(BuiltinList::Usa, records, ListKinds::Usa, EntryLineStyle::Usa);
}

FilledList LeadersWindow::content(int tab, const QList<OfficeRecord>& records) const
{
    switch (tab) {
    case 0: return Osn(records);
    case 1: return Nato(records);
    case 2: return SSSR();
    default: return USA(records);
    }
}

// ------------------------------------------------------------ Form19

PopesWindow::PopesWindow(const ListContext& context, QWidget* parent)
    : OfficeListWindow(context, 500, QStringLiteral("papez.dat"), parent)
{
    m_tabs = {{QString(), ListKinds::Popes, true, false, BuiltinList::Papezove, ListHelpTexts::popes()}};
    open(QStringLiteral("Form19"), QStringLiteral(" Seznam papežů"), ListImage::Tiara, QSize(440, 480));
}

FilledList PopesWindow::Papezove(const QList<OfficeRecord>& records)
{
    return fillOfficeList(BuiltinList::Papezove, records, ListKinds::Popes, EntryLineStyle::Pope);
}

FilledList PopesWindow::content(int, const QList<OfficeRecord>& records) const
{
    return Papezove(records);
}
