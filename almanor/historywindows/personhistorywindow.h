#pragma once
// "Historie osoby" (FormHistorieOsoby): the versions of the person shown, the
// newest first, each with the day and hour and the change that made it (a
// store, a replacement, the news, the transfer box, a restore), the fields
// that differ from the version before marked in light red. "&Obnovit tuto
// verzi" makes the chosen version the person's values again as a new step
// (saved as the editor saves, under Auto), which can be undone in turn.
#include <QDialog>
#include <QList>

#include "almanor/database/history.h"
#include "almanor/historywindows/historyservices.h"

class PersonCard;
class QLabel;
class QListWidget;
class QPushButton;

class PersonHistoryWindow : public QDialog {
    Q_OBJECT
public:
    // position: the person shown.
    PersonHistoryWindow(const HistoryServices& services, int position, QWidget* parent = nullptr);

    const QList<History::PersonVersion>& versions() const { return m_versions; }
    void choose(int row);
    // "&Obnovit tuto verzi".
    bool restoreChosen();

private:
    void fill();

    HistoryServices m_services;
    int m_position;
    QList<History::PersonVersion> m_versions;
    QLabel* m_title = nullptr;
    QListWidget* m_list = nullptr;
    PersonCard* m_card = nullptr;
    QPushButton* m_restore = nullptr;
};
