#pragma once
// "Koš" (FormKos): the persons deleted from the active database, deleted last
// first, with the day of their deletion; the one chosen shown as the record
// view shows it, its photo too. "&Obnovit" brings it back into the table in
// name order with its photo and saves; "Vysypat koš" takes every person out
// for good after a question; "&Zpět" closes.
#include <QDialog>
#include <QList>

#include "almanor/history/historyrecords.h"
#include "almanor/historywindows/historyservices.h"

class PersonCard;
class QLabel;
class QListWidget;
class QPushButton;

class TrashWindow : public QDialog {
    Q_OBJECT
public:
    TrashWindow(const HistoryServices& services, QWidget* parent = nullptr);

    // The persons listed, as the list shows them.
    const QList<TrashHead>& persons() const { return m_persons; }
    void choose(int row);
    // "&Obnovit": the chosen person back into the table.
    bool restoreChosen();
    // "Vysypat koš": after the question.
    bool emptyTrash();

private:
    void fill();

    HistoryServices m_services;
    QList<TrashHead> m_persons;
    QLabel* m_note = nullptr;
    QListWidget* m_list = nullptr;
    PersonCard* m_card = nullptr;
    QPushButton* m_restore = nullptr;
    QPushButton* m_empty = nullptr;
};
