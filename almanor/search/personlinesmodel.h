#pragma once
// The lines of a list of persons in the calendar windows: each line shows a
// person's trimmed name and carries the person's table position, so a
// click shows that very person and never a namesake.
#include <QAbstractListModel>
#include <QList>
#include <QString>

class PersonTable;

class PersonLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Roles { PositionRole = Qt::UserRole + 1 };
    enum class Order { Table, Names }; // as given, or by the Czech name order

    explicit PersonLinesModel(QObject* parent = nullptr);

    // The persons at positions, with their names as they stand now.
    void fill(const PersonTable& table, const QList<int>& positions, Order order);
    void clear();

    int positionAt(int row) const; // 0 for none
    QString lineAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Line {
        int position = 0;
        QString text;
    };
    QList<Line> m_lines;
};
