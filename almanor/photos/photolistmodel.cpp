/*
 * Keeps the file names as a flat list for a view and works out which rows the buttons and the line
 * box may reach. Names are replaced through setNames, inside a model reset, so that views drop
 * their old rows.
 */
#include "almanor/photos/photolistmodel.h"

#include "almanor/photos/photofolder.h"
#include "almanor/search/lettergroups.h"

PhotoListModel::PhotoListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void PhotoListModel::readFolder(const QString& folder)
{
    setNames(photoFolderListing(folder));
}

void PhotoListModel::setNames(QStringList names)
{
    beginResetModel();
    m_names = std::move(names);
    endResetModel();
}

PhotoListModel::Buttons PhotoListModel::buttonsAt(int row) const
{
    const int n = count();
    if (n == 0 || row < 0 || row >= n)
        return {};
    // On a single line both the first and the last button are off.
    return {row != 0, !isPanelMiddleLine(row, n), row != n - 1};
}

int PhotoListModel::middleRow() const
{
    return count() > 0 ? panelMiddleLine(count()) : -1;
}

std::optional<int> PhotoListModel::rowOfLineNumber(const QString& text) const
{
    bool ok = false;
    // An empty or non-numeric text clears ok; "7" gives row 6 if there are at least 7 lines.
    const int line = text.trimmed().toInt(&ok);
    if (!ok || line < 1 || line > count())
        return std::nullopt;
    return line - 1;
}

int PhotoListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a line of the list, and lines have no children.
    return parent.isValid() ? 0 : count();
}

QVariant PhotoListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count())
        return {};
    return m_names.at(index.row());
}
