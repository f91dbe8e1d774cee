/*
 * Feeds a flat list from one of two sources, stored lines or names read from the table on demand,
 * with m_allNames choosing between them and a model reset around each switch.
 */
#include "almanor/editing/namelistmodel.h"

#include "almanor/database/persontable.h"
#include "common/textutil.h"

NameListModel::NameListModel(const PersonTable& table, QObject* parent)
    : QAbstractListModel(parent)
    , m_table(table)
{
}

void NameListModel::showLines(const QStringList& lines)
{
    beginResetModel();
    m_lines = lines;
    m_allNames = -1;
    endResetModel();
}

void NameListModel::showAllNames(int count)
{
    beginResetModel();
    m_lines.clear();
    // The count is capped to the table's size only here, so call this again after the table
    // changes size.
    m_allNames = qBound(0, count, m_table.count());
    endResetModel();
}

void NameListModel::clear()
{
    showLines({});
}

QString NameListModel::line(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // Rows start at 0 and table positions at 1, so row 0 reads position 1.
    if (m_allNames >= 0)
        return trimBlanks(m_table.at(row + 1).Name);
    return m_lines[row];
}

int NameListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return m_allNames >= 0 ? m_allNames : static_cast<int>(m_lines.size());
}

QVariant NameListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return line(index.row());
}
