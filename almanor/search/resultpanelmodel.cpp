#include "search/resultpanelmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "common/recordrules.h"
#include "common/textutil.h"
#include "database/appstate.h"
#include "search/lettergroups.h"
#include "search/searchengine.h"

ResultPanelModel::ResultPanelModel(AppState& state, QObject* parent)
    : QAbstractListModel(parent)
    , m_state(state)
{
}

void ResultPanelModel::fill(const QList<int>& positions, PhotoMark rule)
{
    beginResetModel();
    const int count = static_cast<int>(positions.size());
    m_state.PanelCount = count;
    if (m_state.PanelList.size() <= count)
        m_state.PanelList.resize(count + 1);
    // The photo folder is read once instead of asking for each file.
    QSet<QString> photoFiles;
    if (rule == PhotoMark::FileExists) {
        const QStringList names = QDir(m_state.picturesFolder()).entryList(QDir::Files);
        photoFiles = QSet<QString>(names.cbegin(), names.cend());
    }
    m_marks.assign(static_cast<size_t>(count), false);
    for (int k = 0; k < count; ++k) {
        const int pos = positions[k];
        m_state.PanelList[k + 1] = pos;
        const PersonRecord& p = m_state.table.at(pos);
        bool photo = p.hasPhoto();
        if (photo && rule == PhotoMark::FileExists) {
            const std::optional<QString> path = SafePhotoPath(m_state.picturesFolder(), p.PhotoFile);
            photo = path && photoFiles.contains(QFileInfo(*path).fileName());
        }
        m_marks[static_cast<size_t>(k)] = photo;
    }
    endResetModel();
}

void ResultPanelModel::clear()
{
    beginResetModel();
    m_marks.clear();
    endResetModel();
}

int ResultPanelModel::positionAt(int row) const
{
    if (row < 0 || row >= rowCount() || row + 1 >= m_state.PanelList.size())
        return 0;
    return m_state.PanelList[row + 1];
}

int ResultPanelModel::findRow(const QString& text) const
{
    const QString wanted = trimBlanks(text);
    if (wanted.isEmpty())
        return 0;
    SearchEngine& engine = SearchEngine::of(m_state);
    if (engine.typedNameRule() == NameRule::Loose) {
        const LooseQuery query(wanted);
        engine.foldedCopy().reserveLoose(m_state.table.count());
        for (int row = 0; row < rowCount(); ++row) {
            const int pos = positionAt(row);
            if (m_state.table.contains(pos) && pos < engine.foldedCopy().size() && engine.looseNameHolds(pos, query))
                return row;
        }
        return 0;
    }
    for (int row = 0; row < rowCount(); ++row) {
        const int pos = positionAt(row);
        if (m_state.table.contains(pos) && trimBlanks(m_state.table.at(pos).Name).contains(wanted, Qt::CaseInsensitive))
            return row;
    }
    return 0;
}

int ResultPanelModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_marks.size());
}

QVariant ResultPanelModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount())
        return {};
    const int pos = positionAt(index.row());
    if (!m_state.table.contains(pos))
        return {};
    return markedLine(m_marks[static_cast<size_t>(index.row())], m_state.table.at(pos).Name);
}
