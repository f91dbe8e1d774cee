#pragma once
// The positions of each name of a loaded table (trimmed as shown, case
// counts), in table order: the person pages find their person by it.
#include <QHash>
#include <QList>
#include <QString>

class PersonTable;

class NameIndex {
public:
    explicit NameIndex(const PersonTable& table);
    QList<int> positionsOf(const QString& name) const { return m_positions.value(name); }

private:
    QHash<QString, QList<int>> m_positions;
};
