#pragma once
// "Historie změn" (FormHistorieZmen): the last steps of the active database,
// the newest first, each with its day and hour, what it was and how many
// persons it changed, those undone marked so; "Vrátit zpět až sem" undoes the
// chosen step and every later one, all or none.
#include <QDialog>
#include <QList>

#include "almanor/database/history.h"
#include "almanor/historywindows/historyservices.h"

class QLabel;
class QListWidget;
class QPushButton;

class ChangesWindow : public QDialog {
    Q_OBJECT
public:
    ChangesWindow(const HistoryServices& services, QWidget* parent = nullptr);

    const QList<History::StepInfo>& steps() const { return m_steps; }
    void choose(int row);
    // "Vrátit zpět až sem"; the outcome (done, the person to show).
    History::Outcome undoToChosen();
    // What the last undo of the window did (the main window shows its person
    // once the window closes).
    const History::Outcome& lastUndo() const { return m_last; }

private:
    void fill();

    HistoryServices m_services;
    QList<History::StepInfo> m_steps;
    History::Outcome m_last;
    QLabel* m_note = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_undo = nullptr;
};
