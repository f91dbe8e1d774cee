#pragma once
// The lines of a list of links ("Porušené odkazy..."): the person whose text
// holds the link, its visible text, its target and, for a target that finds
// several persons, how many. Each line carries the holder's table position.
#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include "almanor/links/linkindex.h"

class LinkListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Person = 0, Text = 1, Target = 2, Found = 3 };

    // withFound: the fourth column, how many persons the target finds.
    explicit LinkListModel(bool withFound, QObject* parent = nullptr);

    // The links of an outcome, with the holders' names as they stand now.
    void fill(const PersonTable& table, const LinksOutcome& outcome);

    int positionAt(int row) const; // 0 for none
    const FoundLink& linkAt(int row) const { return m_links[row]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    bool m_withFound;
    QList<FoundLink> m_links;
    QStringList m_names;
};
