/*
 * Shows a titled list of names beside the editor's fields, either the persons who share a typed
 * name or the whole table as link targets. The mode tells the window what a double click means, so
 * it changes together with the lines and the title. Title and list are children of this widget and
 * vanish with it.
 */
#include "almanor/editing/editorsidelist.h"

#include <QLabel>
#include <QListView>

#include "almanor/database/persontable.h"
#include "almanor/editing/namelistmodel.h"
#include "common/windowhelpers.h"

EditorSideList::EditorSideList(const PersonTable& table, QWidget* parent)
    : QWidget(parent)
    , m_table(table)
{
    setObjectName(QStringLiteral("SideList"));
    resize(190, 314);
    m_title = named(new QLabel(this), indexedName("Label1", 6));
    m_title->setGeometry(0, 0, 190, 18);
    m_model = new NameListModel(table, this);
    m_list = named(new QListView(this), QStringLiteral("List1"));
    m_list->setGeometry(0, 18, 186, 296);
    m_list->setModel(m_model);
    m_list->setUniformItemSizes(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_list, &QListView::doubleClicked, this, [this](const QModelIndex& i) { Q_EMIT entryActivated(i.row()); });
    hide();
}

void EditorSideList::showDuplicates(const QStringList& lines)
{
    m_title->setText(QStringLiteral("Seznam dupicitnítch jmen"));
    m_mode = Mode::Duplicates;
    m_model->showLines(lines);
    if (m_model->rowCount() > 0)
        showOnTop();
    else
        hide();
}

void EditorSideList::fillWithAllNames()
{
    // Changes neither mode, title nor visibility; showLinkTargets adds those. An empty table
    // leaves no line to make current.
    m_model->showAllNames(m_table.count());
    if (m_model->rowCount() > 0)
        m_list->setCurrentIndex(m_model->index(0, 0));
}

void EditorSideList::showLinkTargets()
{
    fillWithAllNames();
    m_title->setText(QStringLiteral("Celá databáze jmen"));
    showOnTop();
    m_mode = Mode::Links;
}

void EditorSideList::showOnTop()
{
    show();
    raise();
}
