/*
 * Copies the links of an outcome into the model and answers a view's questions about them. fill()
 * builds two parallel lists, the links and their holders' trimmed names, which data() reads by the
 * same row. Names are looked up only during a fill, so a later change in the table shows after the
 * next one.
 */
#include "almanor/links/linklistmodel.h"

#include "common/textutil.h"

LinkListModel::LinkListModel(bool withFound, QObject* parent)
    : QAbstractTableModel(parent)
    , m_withFound(withFound)
{
}

void LinkListModel::fill(const PersonTable& table, const LinksOutcome& outcome)
{
    // Both lists change inside the reset, because data() checks the row against m_links alone and
    // then indexes m_names with it.
    beginResetModel();
    m_links = outcome.links;
    m_names.clear();
    m_names.reserve(m_links.size());
    for (const FoundLink& l : std::as_const(m_links))
        m_names << trimBlanks(table.at(l.holder).Name);
    endResetModel();
}

int LinkListModel::positionAt(int row) const
{
    return row >= 0 && row < m_links.size() ? m_links[row].holder : 0;
}

int LinkListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and in a flat table cells have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_links.size());
}

int LinkListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : (m_withFound ? 4 : 3);
}

QVariant LinkListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_links.size())
        return {};
    const FoundLink& l = m_links[index.row()];
    switch (index.column()) {
    case Person: return m_names[index.row()];
    case Text: return l.text;
    case Target: return l.target;
    case Found: return l.found;
    default: return {};
    }
}

QVariant LinkListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Person: return QStringLiteral("Osoba");
    case Text: return QStringLiteral("Text odkazu");
    case Target: return QStringLiteral("Cíl odkazu");
    case Found: return QStringLiteral("Nalezeno osob");
    default: return {};
    }
}
