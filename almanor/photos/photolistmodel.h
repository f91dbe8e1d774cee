#pragma once
// The lines of the photo list (Form13): the file names of the photo folder,
// and the rules of its buttons "První", "1 / 2 ", "Posledni" and of the box
// "Jdi na řádek:".
#include <QAbstractListModel>
#include <QStringList>
#include <optional>

class PhotoListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit PhotoListModel(QObject* parent = nullptr);

    // Reads the folder anew: its ".jpg" files, sorted.
    void readFolder(const QString& folder);
    void setNames(QStringList names);

    int count() const { return static_cast<int>(m_names.size()); }
    QString nameAt(int row) const { return row >= 0 && row < count() ? m_names.at(row) : QString(); }

    // Which of the three buttons may be pressed with the line row (from 0)
    // selected: "První" away from the first line, "Posledni" away from the
    // last, "1 / 2 " away from the middle (count / 2 - 1 exactly, so never
    // with an odd count). None with an empty list.
    struct Buttons {
        bool first = false;
        bool middle = false;
        bool last = false;
        friend bool operator==(const Buttons&, const Buttons&) = default;
    };
    Buttons buttonsAt(int row) const;
    // The line "1 / 2 " selects: count / 2 - 1 rounded, a half to the even
    // neighbour.
    int middleRow() const;
    // The line a text of "Jdi na řádek:" names (1-based in the box, a row
    // from 0 here); nothing for an empty text, 0 or a number past the end.
    std::optional<int> rowOfLineNumber(const QString& text) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QStringList m_names;
};
