/*
 * Turns the navigation's panel list into lines with a photo mark. The list stays in the
 * navigation; of each line only the mark is kept here, at the same index as its position, and the
 * name is read from the table whenever the view asks for it. A fill stores the mark rule and hands
 * the positions to the navigation, whose panelChanged signal runs the rebuild of the marks.
 */
#include "almanor/search/resultpanelmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include "almanor/database/persontable.h"
#include "almanor/search/lettergroups.h"
#include "almanor/search/navigation.h"
#include "almanor/search/searchengine.h"
#include "almanor/search/usersearch.h"
#include "common/recordrules.h"
#include "common/textutil.h"

ResultPanelModel::ResultPanelModel(SearchEngine& engine, Navigation& navigation, const Settings& settings,
                                   QString picturesFolder, QObject* parent)
    : QAbstractListModel(parent)
    , m_engine(engine)
    , m_navigation(navigation)
    , m_settings(settings)
    , m_picturesFolder(std::move(picturesFolder))
{
    connect(&navigation, &Navigation::panelChanged, this, &ResultPanelModel::panelChanged);
}

void ResultPanelModel::fill(const QList<int>& positions, PhotoMark rule)
{
    // The rule is set before the list because the rebuild run by panelChanged reads it. It also
    // stays in force for later changes of the panel list that do not come through here.
    m_rule = rule;
    m_navigation.setPanel(positions);
}

void ResultPanelModel::panelChanged()
{
    beginResetModel();
    const QList<int>& positions = m_navigation.panel();
    const int count = static_cast<int>(positions.size());
    // The photo folder is read once instead of asking for each file.
    QSet<QString> photoFiles;
    if (m_rule == PhotoMark::FileExists) {
        const QStringList names = QDir(m_picturesFolder).entryList(QDir::Files);
        photoFiles = QSet<QString>(names.cbegin(), names.cend());
    }
    m_marks.assign(static_cast<size_t>(count), false);
    for (int k = 0; k < count; ++k) {
        const PersonRecord& p = m_engine.table().at(positions[k]);
        bool photo = p.hasPhoto();
        // The path's bare file name is looked up, since entryList gives names without their
        // folder. A photo for which safePhotoPath yields no path gets no mark.
        if (photo && m_rule == PhotoMark::FileExists) {
            const std::optional<QString> path = safePhotoPath(m_picturesFolder, p.PhotoFile);
            photo = path && photoFiles.contains(QFileInfo(*path).fileName());
        }
        m_marks[static_cast<size_t>(k)] = photo;
    }
    endResetModel();
}

void ResultPanelModel::clear()
{
    beginResetModel();
    // The navigation keeps its panel list; rowCount follows the marks, so emptying them is enough
    // to show no lines.
    m_marks.clear();
    endResetModel();
}

int ResultPanelModel::positionAt(int row) const
{
    // Marks and panel list are separate and can differ in length: after clear the list may still
    // hold persons while there are no rows. Both bounds are therefore checked.
    if (row < 0 || row >= rowCount() || row >= m_navigation.panel().size())
        return 0;
    return m_navigation.panel()[row];
}

int ResultPanelModel::findRow(const QString& text) const
{
    const QString wanted = trimBlanks(text);
    if (wanted.isEmpty())
        return 0;
    SearchEngine& engine = m_engine;
    if (typedNameRule(m_settings) == NameRule::Loose) {
        const LooseQuery query(wanted);
        // looseNameHolds reads the loose fields of the folded copy, so room for them is made
        // before the loop.
        engine.foldedCopy().reserveLoose(m_engine.table().count());
        for (int row = 0; row < rowCount(); ++row) {
            const int pos = positionAt(row);
            if (m_engine.table().contains(pos) && pos < engine.foldedCopy().size() && engine.looseNameHolds(pos, query))
                return row;
        }
        return 0;
    }
    for (int row = 0; row < rowCount(); ++row) {
        const int pos = positionAt(row);
        if (m_engine.table().contains(pos)
            && trimBlanks(m_engine.table().at(pos).Name).contains(wanted, Qt::CaseInsensitive))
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
    // A position the table does not hold gives an empty value, though its row still counts.
    if (!m_engine.table().contains(pos))
        return {};
    return markedLine(m_marks[static_cast<size_t>(index.row())], m_engine.table().at(pos).Name);
}
