#pragma once
// The result panel (Picture13): the list List1 of the persons of a letter or
// of the whole database, their number, the selected line, the find box and
// the buttons První, 1 / 2, Posledni, Ukázat, Vybrat vše and Zpět, and the
// print commands of the list (buttons and the list's context menu). The
// lines come from a ResultPanelModel; what the buttons do with them is
// reported.
#include <QFrame>
#include <array>

#include "almanor/printing/outputcommands.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class ResultPanelModel;

class ResultPanel : public QFrame {
    Q_OBJECT
public:
    ResultPanel(ResultPanelModel& model, QWidget* parent);

    // Shows the panel with its lines counted and row selected (-1: none),
    // the focus in the find box.
    void open(int row);
    // Hides it (the find box is emptied either way).
    void close();
    bool isOpen() const { return !isHidden(); }

    int selectedRow() const;
    void selectRow(int row);
    // "&Tisk...", "Uložit jako &PDF...", "Uložit seznam jako CSV...":
    // enabled while the list has lines.
    OutputCommands& output() const { return *m_output; }

Q_SIGNALS:
    void showRequested(int row); // Ukázat, or a double click on a line
    void selectAllRequested();   // Vybrat vše
    void backRequested();        // Zpět
    void outputRequested(OutputCommands::Command command);

private:
    void selectionChanged(int row);
    void findTextChanged();

    ResultPanelModel& m_model;
    QListView* m_list = nullptr;
    QLabel* m_count = nullptr;    // Label1(0)
    QLabel* m_position = nullptr; // Label3(4)
    QLineEdit* m_find = nullptr;  // Text2
    std::array<QPushButton*, 3> m_moves{};
    OutputCommands* m_output = nullptr;
};
