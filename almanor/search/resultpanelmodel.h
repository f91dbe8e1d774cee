#pragma once
// The lines of the result panel: one for each entry 1..PanelCount of the
// state's PanelList, "*" (the person has a photo) or " " followed by the
// name as stored. The panel's view shows it; filling it fills the PanelList.
#include <QAbstractListModel>
#include <QList>
#include <vector>

class AppState;

class ResultPanelModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit ResultPanelModel(AppState& state, QObject* parent = nullptr);

    // How the photo mark of a line is decided.
    enum class PhotoMark {
        FileExists, // the person names a photo and the file is in Pictures (letter buttons)
        NameGiven,  // the person names a photo (the whole database)
    };
    // Makes positions the PanelList (PanelCount := their number).
    void fill(const QList<int>& positions, PhotoMark rule);
    void clear();

    // The table position of a line, 0 for none.
    int positionAt(int row) const;
    // The first line whose person's trimmed name holds text (trimmed, any
    // case); 0 when none does or text is empty. With the loose search on,
    // the first line whose name holds every word of text, diacritics ignored.
    int findRow(const QString& text) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    AppState& m_state;
    std::vector<bool> m_marks;
};
