#pragma once
// The editor's side list List1: either the lines of the duplicate names
// while a name is typed (each "*" or " " before the name), or the names of
// every person of the table in table order (NactiList) to choose the target
// of a link. The names of the whole table are read from it as the view asks
// for them, so showing 32 762 names costs no more than showing ten.
#include <QAbstractListModel>
#include <QStringList>

class PersonTable;

class NameListModel : public QAbstractListModel {
    Q_OBJECT
public:
    NameListModel(const PersonTable& table, QObject* parent = nullptr);

    // The lines given, in their order.
    void showLines(const QStringList& lines);
    // The names of positions 1..count of the table, trimmed.
    void showAllNames(int count);
    void clear();

    QString line(int row) const;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    const PersonTable& m_table;
    QStringList m_lines;
    int m_allNames = -1; // the count of the table's names shown; -1: the lines
};
