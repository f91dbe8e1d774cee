/*
 * Copies trimmed names out of the person table into a list of lines, which a Qt view reads through
 * rowCount and data. A fill is a snapshot: a name changed in the table later shows here only after
 * the next fill. Both fill and clear change the lines inside a model reset, so attached views drop
 * their old indexes.
 */
#include "almanor/search/personlinesmodel.h"

#include <algorithm>

#include "almanor/database/collation.h"
#include "almanor/database/persontable.h"
#include "common/textutil.h"

PersonLinesModel::PersonLinesModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void PersonLinesModel::fill(const PersonTable& table, const QList<int>& positions, Order order)
{
    beginResetModel();
    m_lines.clear();
    m_lines.reserve(positions.size());
    // Positions the table does not hold are skipped, so rows can shift against the list given:
    // with 5, 900, 7 and no person 900, row 1 carries 7.
    for (int pos : positions)
        if (table.contains(pos))
            m_lines.append({pos, trimBlanks(table.at(pos).Name)});
    // The sort is stable, so namesakes keep the order they were given in.
    if (order == Order::Names)
        std::stable_sort(m_lines.begin(), m_lines.end(),
                         [](const Line& a, const Line& b) { return nameOrder(a.text, b.text) < 0; });
    endResetModel();
}

void PersonLinesModel::clear()
{
    beginResetModel();
    m_lines.clear();
    endResetModel();
}

int PersonLinesModel::positionAt(int row) const
{
    return row >= 0 && row < m_lines.size() ? m_lines[row].position : 0;
}

QString PersonLinesModel::lineAt(int row) const
{
    return row >= 0 && row < m_lines.size() ? m_lines[row].text : QString();
}

int PersonLinesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant PersonLinesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_lines.size())
        return {};
    const Line& line = m_lines[index.row()];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return line.text;
    if (role == PositionRole)
        return line.position;
    return {};
}
